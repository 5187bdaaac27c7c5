#include "engine/render_warm_up.hpp"

#include <algorithm>

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render_context.hpp"
#include "engine/systems.hpp"
#include "engine/world.hpp"

namespace eng {

bool RenderWarmUp::idle() {
    const Input& in = world().input();
    const bool input = in.pointer_down() || in.pointer_held() || in.pointer_up() || in.back_pressed() ||
                       in.wheel() != 0.0f || !in.text().empty();
    quiet_ = input ? 0 : quiet_ + 1;
    return quiet_ >= kQuietFrames;
}

bool RenderWarmUp::prepare_node(Node& node, PrepareContext& context, Slice& slice) {
    // Only rows never shown are asked: one shown before keeps what it showed.
    for (std::size_t i = 0; i < node.behaviours().size(); ++i) {
        Behaviour* b = node.behaviours()[i].get();
        if (b == nullptr || !b->enabled() || b->started() || b->as_drawable() != nullptr) continue;
        if (auto* fills = dynamic_cast<FillsWhenShown*>(b)) {
            fills->fill_ahead();
            ++slice.filled;
        }
    }
    for (std::size_t i = 0; i < node.behaviours().size(); ++i) {
        Behaviour* b = node.behaviours()[i].get();
        if (b == nullptr || !b->enabled()) continue;
        Drawable* d = b->as_drawable();
        if (d == nullptr || d->draw_key().layer < DrawKey::kUiLayer) continue;
        if (context.spent()) return false;
        ++slice.drawables;
        if (!d->prepare(context)) return false;
    }
    return true;
}

namespace {

// Whether opening the area takes one more press: an inactive node counts,
// unless it has children and none of them is active (a group, such as the
// menus' panel, shown only with one of its children, which then counts).
int closes(const Node& node) {
    if (node.active_self()) return 0;
    for (const Node* c : node.children())
        if (c != nullptr && c->active_self()) return 1;
    return node.children().empty() ? 1 : 0;
}

}  // namespace

void RenderWarmUp::visit(Node& node, bool hidden, int closed, PrepareContext& context, Slice& slice) {
    ++slice.nodes;
    hidden = hidden || !node.active_self();
    closed = std::min(2, closed + closes(node));
    // The short pass stays out of what opening one area would not show.
    if (pass_ == Pass::Open && closed > 1) return;
    stack_.push_back({node.id(), 0, hidden, closed});
    if (!hidden) return;
    // After the short pass its nodes are not asked again in the same round;
    // one it did not reach (under a node opened since) still is.
    if (pass_ == Pass::Rest && std::binary_search(opened_.begin(), opened_.end(), node.id())) return;
    if (pass_ == Pass::Open) opened_.push_back(node.id());
    if (!prepare_node(node, context, slice)) resume_ = node.id();
}

void RenderWarmUp::late_update() {
    const bool quiet = idle();
    if (wait_ > 0) {
        --wait_;
        return;
    }
    PrepareContext* context = world().renderer() ? world().renderer()->prepare_context() : nullptr;
    if (context == nullptr || !quiet) return;
    const std::size_t drawn = context->last_frame_pixels();
    if (drawn > kHeavyFramePixels) {
        ++heavy_skipped_;
        return;
    }
    Slice slice;
    const std::size_t made_before = context->made(), measured_before = context->measured();
    context->begin_slice(drawn > kLightFramePixels ? kMadePerBusyFrame : kMadePerFrame, kMeasuredPerFrame);
    auto more = [&] {
        return resume_ == 0 && slice.nodes < kNodesPerFrame && slice.drawables < kDrawablesPerFrame &&
               !context->spent();
    };
    // A node whose drawables stopped last time goes on first; its children wait on the stack.
    if (resume_ != 0) {
        Node* n = world().by_id(resume_);
        resume_ = 0;
        if (n != nullptr && !n->is_destroyed()) {
            ++slice.nodes;
            if (!prepare_node(*n, *context, slice)) resume_ = n->id();
        }
    }
    const std::vector<Node*>& roots = world().roots();
    while (more()) {
        if (stack_.empty()) {
            if (next_root_ >= roots.size()) {
                next_root_ = 0;
                if (pass_ == Pass::Open) {
                    // What a player opens first is made; the rest of the tree follows.
                    pass_ = Pass::Rest;
                    first_done_ = true;
                    std::sort(opened_.begin(), opened_.end());
                    break;
                }
                // The pass is done; the next starts after a while.
                pass_ = Pass::Whole;
                opened_.clear();
                opened_.shrink_to_fit();
                ++passes_;
                wait_ = kPassFrames;
                break;
            }
            Node* root = roots[next_root_++];
            if (root != nullptr && !root->is_destroyed()) visit(*root, false, 0, *context, slice);
            continue;
        }
        // Nodes are found again by id: the tree may have changed since the last frame.
        Step& top = stack_.back();
        Node* n = world().by_id(top.id);
        if (n == nullptr || n->is_destroyed() || top.next_child >= n->children().size()) {
            stack_.pop_back();
            continue;
        }
        Node* child = n->children()[top.next_child++];
        const bool hidden = top.hidden;
        const int closed = top.closed;
        if (child != nullptr && !child->is_destroyed()) visit(*child, hidden, closed, *context, slice);
    }
    context->begin_slice(static_cast<std::size_t>(-1), static_cast<std::size_t>(-1));  // drawing itself is not bounded
    slice.made = context->made() - made_before;
    slice.measured = context->measured() - measured_before;
    most_made_ = std::max(most_made_, slice.made);
    most_measured_ = std::max(most_measured_, slice.measured);
    if (slice.nodes > 0) {
        last_ = slice;
        ++slices_;
    }
}

RenderWarmUp& start_render_warm_up(World& world) { return *world.create("RenderWarmUp")->add<RenderWarmUp>(); }

}  // namespace eng
