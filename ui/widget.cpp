/*
 * Works out a widget's box, alpha, clipping and sort key from its node and the chain of panels
 * above it. The panel queries start at first_panel() and follow Panel::above(), skipping disabled
 * panels, and hit() combines the results for the ui system.
 */
#include "ui/widget.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/panel.hpp"
#include "ui/ui_space.hpp"

namespace ui {

Widget& Widget::set_size(eng::Vec2 size) {
    // A negative or NaN size would turn the box inside out.
    size_.x = size.x > 0.0f ? size.x : 0.0f;
    size_.y = size.y > 0.0f ? size.y : 0.0f;
    return *this;
}

Widget& Widget::set_alpha(float alpha) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(alpha > 0.0f)) alpha = 0.0f;
    color_.a = alpha > 1.0f ? 1.0f : alpha;
    return *this;
}

Rect Widget::rect() const { return pivot_rect(node().position(), size_, pivot_, node().scale()); }

Panel* Widget::first_panel() const {
    const std::uint64_t version = world().tree_version();
    // Only the first panel is cached, whether enabled or not. Enabling a panel need not change the
    // tree version, so callers check enabled() on each walk.
    if (first_panel_version_ != version) {
        first_panel_ = Panel::nearest(&node());
        first_panel_version_ = version;
    }
    return first_panel_;
}

Panel* Widget::panel() const {
    for (Panel* p = first_panel(); p != nullptr; p = p->above()) {
        if (p->enabled()) return p;
    }
    return nullptr;
}

int Widget::panel_depth() const {
    const Panel* p = panel();
    return p != nullptr ? p->depth() : 0;
}

float Widget::final_alpha() const {
    float a = color().a;
    for (const Panel* p = first_panel(); p != nullptr; p = p->above()) {
        // Own alpha 0.8 under an enabled panel at 0.5 and a disabled one at 0.1 gives 0.4.
        if (p->enabled()) a *= p->alpha();
    }
    return a;
}

bool Widget::inside_clip(eng::Vec2 p) const {
    for (const Panel* panel = first_panel(); panel != nullptr; panel = panel->above()) {
        if (panel->enabled() && panel->clipping() && !panel->clip_rect().contains(p)) return false;
    }
    return true;
}

Rect Widget::clipped_rect() const {
    Rect r = rect();
    for (const Panel* panel = first_panel(); panel != nullptr; panel = panel->above()) {
        if (panel->enabled() && panel->clipping()) r = r.intersect(panel->clip_rect());
    }
    return r;
}

bool Widget::hit(eng::Vec2 p) const { return shown() && interactive() && rect().contains(p) && inside_clip(p); }

float Widget::sort_order() const {
    // One float for the renderer's key: exact while the panel depth stays
    // within +-8000 and the widget depth within +-999.
    int panel = std::clamp(panel_depth(), -8000, 8000);
    int own = std::clamp(depth_, -999, 999);
    // The largest size, 8000999, is below 2^24, up to which a float holds each integer exactly.
    // Panel depth 2 and widget depth 5 give 2005.
    return static_cast<float>(panel * 1000 + own);
}

eng::Rect Widget::to_screen(const Rect& r) {
    // The y axis flips, so the ui box's top edge becomes the screen rectangle's y; width and
    // height stay the same.
    eng::Vec2 top_left = ui_to_screen({r.x, r.top()});
    return {top_left.x, top_left.y, r.w, r.h};
}

// Must stay strict: best_hit relies on equal keys giving false to let the later widget win.
bool above(const Widget& a, const Widget& b) { return a.sort_order() > b.sort_order(); }

eng::Rgba to_rgba(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

}  // namespace ui
