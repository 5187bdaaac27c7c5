#include "engine/render_warm_up.hpp"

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

void RenderWarmUp::visit(Node& node, bool hidden, PrepareContext& context, Slice& slice) {
    ++slice.nodes;
    stack_.push_back({node.id(), 0, hidden});
    if (!hidden) return;
    for (const auto& b : node.behaviours()) {
        if (!b || !b->enabled()) continue;
        Drawable* d = b->as_drawable();
        if (d == nullptr || d->draw_key().layer < DrawKey::kUiLayer) continue;
        d->prepare(context);
        ++slice.drawables;
    }
}

void RenderWarmUp::late_update() {
    const bool quiet = idle();
    if (wait_ > 0) {
        --wait_;
        return;
    }
    PrepareContext* context = world().renderer() ? world().renderer()->prepare_context() : nullptr;
    if (context == nullptr || !quiet) return;
    Slice slice;
    const std::size_t made_before = context->made();
    auto more = [&] {
        slice.made = context->made() - made_before;
        return slice.nodes < kNodesPerFrame && slice.drawables < kDrawablesPerFrame && slice.made < kMadePerFrame;
    };
    const std::vector<Node*>& roots = world().roots();
    while (more()) {
        if (stack_.empty()) {
            if (next_root_ >= roots.size()) {
                // The pass is done; the next starts after a while.
                next_root_ = 0;
                ++passes_;
                wait_ = kPassFrames;
                break;
            }
            Node* root = roots[next_root_++];
            if (root != nullptr && !root->is_destroyed()) visit(*root, !root->active_self(), *context, slice);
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
        if (child != nullptr && !child->is_destroyed()) visit(*child, hidden || !child->active_self(), *context, slice);
    }
    slice.made = context->made() - made_before;
    if (slice.nodes > 0) last_ = slice;
}

RenderWarmUp& start_render_warm_up(World& world) { return *world.create("RenderWarmUp")->add<RenderWarmUp>(); }

}  // namespace eng
