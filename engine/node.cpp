/*
 * Implements the scene tree's nodes: active state, parenting, lookup by path, attached behaviours
 * and 2D transforms. Only local transforms are stored; world values are worked out through the
 * parent chain on each call. Changes that switch a subtree on or off are passed to the World,
 * which also holds the list of roots. The order of flag changes and World calls matters, because
 * the steps run there can look at the node.
 */
#include "engine/node.hpp"

#include <cmath>
#include <mutex>
#include <numbers>
#include <string>
#include <unordered_set>

#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/world.hpp"

namespace eng {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    // Skips the trigonometry, so unrotated points come back exactly as they were.
    if (degrees == 0.0f) return v;
    const float r = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A zero scale has no inverse; giving 0 keeps infinities and NaN out of positions.
float safe_div(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

const std::string kUntagged = "Untagged";

// Every tag met, kept once for the process (a set's elements never move).
const std::string* intern_tag(std::string_view tag) {
    // The default tag needs no lock. Equal tags always yield the same pointer.
    if (tag == kUntagged) return &kUntagged;
    static std::mutex mutex;
    static std::unordered_set<std::string> tags;
    std::lock_guard lock(mutex);
    return &*tags.emplace(tag).first;
}

}  // namespace

Node::Node(World& world, std::uint64_t id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), tag_(&kUntagged) {}

void Node::set_tag(std::string_view tag) { tag_ = intern_tag(tag); }

Node::~Node() = default;

bool Node::active_in_hierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

// Under an inactive parent, or once destroyed, only the flag changes, since the subtree's
// effective state stays the same.
void Node::set_active(bool active) {
    if (active_ == active) return;
    const bool parent_active = parent_ == nullptr || parent_->active_in_hierarchy();
    if (!active && parent_active && !destroyed_) {
        // Disable steps see the node still active, as it was.
        world_->deactivate_subtree(this);
        active_ = false;
        return;
    }
    // Set before the call, so that enable steps see the node active.
    active_ = active;
    if (active && parent_active && !destroyed_) world_->activate_subtree(this);
}

bool Node::is_ancestor_of(const Node& other) const {
    for (const Node* n = other.parent_; n != nullptr; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

// Moves the node to the end of p's children, or of the roots when p is null. Position and rotation
// can be kept in world terms; the local scale is left alone, so the world scale may change with
// the parent.
void Node::set_parent(Node* p, bool keep_world_position) {
    if (p == parent_) return;
    // A cycle would make every walk up the parent chain endless.
    if (p == this || (p != nullptr && is_ancestor_of(*p))) {
        log_error("set_parent: '" + name_ + "' cannot become a child of itself or of its own descendant");
        return;
    }
    if (p != nullptr && p->world_ != world_) {
        log_error("set_parent: nodes of different worlds");
        return;
    }
    // Read before the links change, as they depend on the old parent.
    const Vec2 world_pos = position();
    const float world_rot = rotation();
    const bool was_active = active_in_hierarchy();
    // Going under an inactive parent switches the subtree off while it still hangs in its old,
    // active place.
    if (was_active && p != nullptr && !p->active_in_hierarchy() && !destroyed_) {
        world_->deactivate_subtree(this);
    }
    world_->detach(this);
    parent_ = p;
    if (p != nullptr) {
        p->children_.push_back(this);
        if (p->destroyed_) world_->mark_destroyed(this);
        // Only roots can be persistent. Going back to the root later does not restore the flag.
        persistent_ = false;
    } else {
        world_->roots_.push_back(this);
    }
    if (keep_world_position) {
        // Runs after parent_ is replaced, so the world values are converted into the new parent's
        // space.
        set_position(world_pos);
        set_rotation(world_rot);
    }
    if (!was_active && active_in_hierarchy() && !destroyed_) world_->activate_subtree(this);
}

// Walks down one name at a time and takes the first live child that matches, without backtracking:
// if the first of two children "a" has no "b", "a/b" gives null. Empty parts are skipped, so
// "a//b" equals "a/b" and an empty path gives the node itself.
Node* Node::find_child(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const Node* c : current->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Node*>(current);
}

void Node::destroy() { world_->destroy(this); }

void Node::set_persistent() {
    if (parent_ != nullptr) {
        log_warn("set_persistent: only root nodes survive scene loads ('" + name_ + "' has a parent)");
        return;
    }
    persistent_ = true;
}

// b must not be null. The casts are done once here and their results stored, and the World is told
// last, when the node already owns the behaviour.
void Node::attach(std::unique_ptr<Behaviour> b) {
    b->node_ = this;
    b->drawable_ = dynamic_cast<Drawable*>(b.get());
    b->clip_region_ = dynamic_cast<ClipRegion*>(b.get());
    if (b->clip_region_ != nullptr) ++world_->tree_version_;
    Behaviour* raw = b.get();
    behaviours_.push_back(std::move(b));
    world_->on_attached(raw);
}

// Scale, then rotate, then shift, then on through the parents. With scale 2, rotation 90 and
// position (5, 5), the point (1, 0) becomes (2, 0), (0, 2) and (5, 7).
Vec2 Node::transform_point(Vec2 local) const {
    Vec2 p{local.x * local_scale_.x, local.y * local_scale_.y};
    p = rotate(p, local_rotation_) + local_position_;
    return parent_ == nullptr ? p : parent_->transform_point(p);
}

// Undoes transform_point in reverse order, outermost parent first. An axis with zero scale comes
// back as 0.
Vec2 Node::inverse_transform_point(Vec2 world) const {
    Vec2 p = parent_ == nullptr ? world : parent_->inverse_transform_point(world);
    p = rotate(p - local_position_, -local_rotation_);
    return {safe_div(p.x, local_scale_.x), safe_div(p.y, local_scale_.y)};
}

Vec2 Node::position() const { return parent_ == nullptr ? local_position_ : parent_->transform_point(local_position_); }

void Node::set_position(Vec2 p) { local_position_ = parent_ == nullptr ? p : parent_->inverse_transform_point(p); }

// Multiplies per axis and ignores rotations in between.
Vec2 Node::scale() const {
    if (parent_ == nullptr) return local_scale_;
    const Vec2 ps = parent_->scale();
    return {ps.x * local_scale_.x, ps.y * local_scale_.y};
}

// A plain sum, not wrapped to one turn: 270 under 180 gives 450.
float Node::rotation() const { return parent_ == nullptr ? local_rotation_ : parent_->rotation() + local_rotation_; }

void Node::set_rotation(float degrees) {
    local_rotation_ = parent_ == nullptr ? degrees : degrees - parent_->rotation();
}

// A linear search. 0 is also the answer if the node is not in the list.
std::size_t Node::sibling_index() const {
    const std::vector<Node*>& list = parent_ != nullptr ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == this) return i;
    }
    return 0;
}

}  // namespace eng
