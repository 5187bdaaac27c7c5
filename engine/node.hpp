#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {

class World;

namespace detail {
// Marks the node behaviours are being constructed for; restores the previous one.
class ConstructingNodeScope {
public:
    explicit ConstructingNodeScope(Node* node);
    ~ConstructingNodeScope();
    ConstructingNodeScope(const ConstructingNodeScope&) = delete;
    ConstructingNodeScope& operator=(const ConstructingNodeScope&) = delete;

private:
    Node* previous_;
};
}  // namespace detail

// An object of the world: name, tag, active flag, parent and children,
// transform, and behaviours. Owned by its World; hold an id (World::by_id)
// rather than a pointer across frames when it may be destroyed.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return *tag_; }
    // Tags are few and shared by many nodes: each is kept once for the process.
    void set_tag(std::string_view tag);
    std::uint64_t id() const { return id_; }
    World& world() const { return *world_; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    // Runs enable/disable steps on the subtree when its active state changes.
    void set_active(bool active);

    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    // nullptr makes it a root. Refused (logged) if p is this node or below it.
    void set_parent(Node* p, bool keep_world_position = true);
    // Child whose name is the path's first part, then its child, ... ("a/b/c");
    // inactive children included.
    Node* find_child(std::string_view path) const;
    bool is_ancestor_of(const Node& other) const;

    bool is_destroyed() const { return destroyed_; }
    // Deferred to the end of the frame; from now on its steps no longer run.
    void destroy();
    // Survives scene loads (root nodes only).
    void set_persistent();
    bool persistent() const { return persistent_; }

    template <class T, class... A>
    T* add(A&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "add<T>: T must be a Behaviour");
        std::unique_ptr<T> b;
        {
            detail::ConstructingNodeScope scope(this);
            b = std::make_unique<T>(std::forward<A>(args)...);
        }
        T* raw = b.get();
        attach(std::move(b));
        return raw;
    }
    // First behaviour that is a T (dynamic_cast, so interfaces work too).
    template <class T>
    T* get() const {
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> out;
        for (const auto& b : behaviours_) {
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        }
        return out;
    }
    // This node first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* get_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        if (T* t = get<T>()) return t;
        for (Node* c : children_) {
            if (!include_inactive && !c->active_self()) continue;
            if (T* t = c->get_in_children<T>(include_inactive)) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Transform. Rotation in degrees, counter-clockwise. World values go
    // through every parent (position, rotation and scale).
    Vec2 local_position() const { return local_position_; }
    void set_local_position(Vec2 p) { local_position_ = p; }
    Vec2 position() const;
    void set_position(Vec2 p);
    Vec2 local_scale() const { return local_scale_; }
    void set_local_scale(Vec2 s) { local_scale_ = s; }
    Vec2 scale() const;  // lossy world scale (products of the local scales)
    float local_rotation() const { return local_rotation_; }
    void set_local_rotation(float degrees) { local_rotation_ = degrees; }
    float rotation() const;
    void set_rotation(float degrees);
    // Maps a point between this node's local space and world space.
    Vec2 transform_point(Vec2 local) const;
    Vec2 inverse_transform_point(Vec2 world) const;
    // Sorting depth for drawing and hit testing: larger is nearer the viewer.
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }

    // Position among the parent's children (or among the roots).
    std::size_t sibling_index() const;

private:
    friend class World;
    Node(World& world, std::uint64_t id, std::string name);
    void attach(std::unique_ptr<Behaviour> b);

    // A lobby holds tens of thousands of nodes: the flags sit in the last
    // floats' padding, and the tag is a pointer to its one kept copy.
    World* world_;
    std::uint64_t id_;
    std::string name_;
    const std::string* tag_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Vec2 local_position_{};
    Vec2 local_scale_{1.0f, 1.0f};
    float local_rotation_ = 0.0f;
    float depth_ = 0.0f;
    bool active_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
};

}  // namespace eng
