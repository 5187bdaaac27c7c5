/*
 * Keeps a panel's alpha and clip area, and finds the panels that govern a node by walking up
 * through its parents. The walk takes in disabled panels, and the search for an effective one
 * steps over them afterwards.
 */
#include "ui/panel.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/widget.hpp"

namespace ui {

Panel& Panel::set_alpha(float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;  // NaN too
    alpha_ = alpha > 1.0f ? 1.0f : alpha;
    return *this;
}

void Panel::anim_set_alpha(float alpha) {
    if (node().get<Widget>() == nullptr) set_alpha(alpha);
}

Panel& Panel::set_clipping(eng::Vec2 size, eng::Vec2 offset) {
    clipping_ = true;
    clip_size_ = size;
    clip_offset_ = offset;
    return *this;
}

Rect Panel::clip_rect() const {
    eng::Vec2 scale = node().scale();
    eng::Vec2 centre = node().position() + eng::Vec2{clip_offset_.x * scale.x, clip_offset_.y * scale.y};
    return pivot_rect(centre, clip_size_, {0.5f, 0.5f}, scale);
}

bool Panel::clip_rect(eng::Rect& out) const {
    if (!clipping_ || !enabled()) return false;
    out = Widget::to_screen(clip_rect());
    return true;
}

Panel* Panel::on(const eng::Node& node) {
    for (const auto& b : node.behaviours()) {
        // The cheaper virtual call sorts out most candidates, leaving the dynamic_cast to
        // behaviours that give a clip region.
        if (eng::ClipRegion* region = b->as_clip_region()) {
            if (auto* p = dynamic_cast<Panel*>(region)) return p;
        }
    }
    return nullptr;
}

Panel* Panel::nearest(const eng::Node* node) {
    for (const eng::Node* n = node; n != nullptr; n = n->parent()) {
        if (Panel* p = on(*n)) return p;
    }
    return nullptr;
}

Panel* Panel::above() const {
    // above_ is a raw pointer, reused only while the tree version matches; a null result is kept
    // as well.
    const std::uint64_t version = world().tree_version();
    if (above_version_ != version) {
        above_ = nearest(node().parent());
        above_version_ = version;
    }
    return above_;
}

Panel* Panel::find_for(const eng::Node& node) {
    // Enabled is tested at each call, so switching a panel on or off needs no new tree version.
    for (Panel* p = nearest(&node); p != nullptr; p = p->above()) {
        if (p->enabled()) return p;
    }
    return nullptr;
}

}  // namespace ui
