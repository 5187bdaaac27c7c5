#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim_target.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_context.hpp"
#include "engine/render_types.hpp"
#include "engine/vec2.hpp"
#include "ui/color.hpp"
#include "ui/rect.hpp"

namespace ui {

class Panel;

// Base of every widget: a box of `size` around the node's position (placed
// by `pivot`, 0..1 per axis), a depth for sorting within its panel, and a
// colour whose alpha is the widget's alpha. Everything is readable without
// drawing. An animation clip's alpha key sets the widget's alpha; its
// sprite key reaches widgets that show a sprite.
class Widget : public eng::Behaviour, public eng::Animatable {
public:
    eng::Vec2 size() const { return size_; }
    Widget& set_size(eng::Vec2 size);
    eng::Vec2 pivot() const { return pivot_; }
    Widget& set_pivot(eng::Vec2 pivot) {
        pivot_ = pivot;
        return *this;
    }
    int depth() const { return depth_; }
    Widget& set_depth(int depth) {
        depth_ = depth;
        return *this;
    }
    Color color() const { return color_; }
    Widget& set_color(Color color) {
        color_ = color;
        return *this;
    }
    float alpha() const { return color_.a; }
    Widget& set_alpha(float alpha);

    // Whether taps stop at this widget (and do not reach widgets behind it).
    // Off for plain labels and sprites, on for buttons and the like; turn it on
    // for a popup's backdrop.
    bool hit_target() const { return hit_target_; }
    Widget& set_hit_target(bool on) {
        hit_target_ = on;
        return *this;
    }
    // Takes taps right now (a disabled button does not: taps go through it).
    virtual bool interactive() const { return hit_target_; }

    // Box in ui space, from the node's world position and scale.
    Rect rect() const;
    // Nearest enabled panel at or above the node.
    Panel* panel() const;
    int panel_depth() const;
    // Own alpha times every panel above.
    float final_alpha() const;
    // Inside the clip area of every clipping panel above (true when none clips).
    bool inside_clip(eng::Vec2 p) const;
    // The visible part: rect() cut by every clipping panel above.
    Rect clipped_rect() const;
    // Shown: node active and this widget enabled.
    bool shown() const { return active_and_enabled(); }
    // Would a tap at p (ui space) land here, ignoring what lies above it?
    bool hit(eng::Vec2 p) const;

    // Pointer events, sent by the ui system to the widget under the pointer.
    virtual void on_hover(bool /*over*/) {}
    virtual void on_press(bool /*down*/) {}
    virtual void on_click() {}
    // A second click on the same widget soon after the first (after its on_click).
    virtual void on_double_click() {}
    // Sort key within the ui layer: panel depth first, then widget depth.
    float sort_order() const;
    // Screen rectangle (what the renderer draws in) of a ui-space one.
    static eng::Rect to_screen(const Rect& r);

    // Keyboard focus, for widgets that want it (text input).
    virtual bool wants_focus() const { return false; }
    virtual void on_focus(bool /*focused*/) {}

    // What the script command "tree" prints for a widget the toolkit does not
    // know (its kind, then its state); the toolkit's own widgets are described there.
    virtual std::string tree_info() const { return "Widget"; }

    void anim_set_alpha(float alpha) override { set_alpha(alpha); }
    void anim_set_sprite(std::string_view /*name*/) override {}

protected:
    explicit Widget(bool hit_target = false) : hit_target_(hit_target) {}
    // For widgets that draw: the ui layer at sort_order(), and whether to
    // draw at all (shown and not fully transparent).
    eng::DrawKey ui_draw_key() const { return {eng::DrawKey::kUiLayer, sort_order()}; }
    bool draw_shown() const { return shown() && final_alpha() > 0.0f; }

private:
    // The first of the panels at or above the node (Panel::above gives the
    // rest), kept while the world's tree stays as it is.
    Panel* first_panel() const;

    eng::Vec2 size_{100.0f, 100.0f};
    eng::Vec2 pivot_{0.5f, 0.5f};
    int depth_ = 0;
    Color color_ = Color::white();
    bool hit_target_ = false;
    mutable Panel* first_panel_ = nullptr;
    mutable std::uint64_t first_panel_version_ = 0;  // the tree version it was found in (0: never)
};

// Draw and hit order by panel depth, then widget depth: true when a sorts
// strictly above b. Between equal keys the one met later walking the node
// tree (drawn later) is on top.
bool above(const Widget& a, const Widget& b);

// A ui colour as the renderer takes it.
eng::Rgba to_rgba(Color c);

}  // namespace ui
