/*
 * Flattens the node tree into a sorted list of what to draw. Each collect starts afresh, walks
 * down from the roots and then sorts what the walk gathered. An inactive or destroyed node hides
 * its whole subtree. Items hold plain pointers, so they must not outlive their drawables.
 */
#include "engine/render_collect.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {

void DrawList::collect(World& world) {
    items_.clear();
    sequence_ = 0;
    for (Node* root : world.roots()) {
        if (root && root->active_self() && !root->is_destroyed()) visit(*root, false, {});
    }
    // std::sort may reorder equal items, so the sequence number settles ties.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        return a.sequence < b.sequence;
    });
}

void DrawList::visit(Node& node, bool clipped, Rect clip) {
    const auto& behaviours = node.behaviours();
    // Regions go first, so they also clip drawables listed before them on this node.
    for (const auto& b : behaviours) {
        if (!b || !b->enabled()) continue;
        if (ClipRegion* region = b->as_clip_region()) {
            Rect r;
            if (region->clip_rect(r)) {
                clip = clipped ? intersect(clip, r) : r;
                clipped = true;
            }
        }
    }
    for (const auto& b : behaviours) {
        if (!b || !b->enabled()) continue;
        Drawable* d = b->as_drawable();
        if (!d || !d->draw_visible()) continue;
        items_.push_back({d, d->draw_key(), sequence_++, clipped, clip});
    }
    for (Node* child : node.children()) {
        if (child && child->active_self() && !child->is_destroyed()) visit(*child, clipped, clip);
    }
}

}  // namespace eng
