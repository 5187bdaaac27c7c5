#pragma once
// Small drawing steps the stage rows and the dungeon panel share: show or
// hide a linked object, write a label or a sprite, hand a button its number.
// A link that is empty or gone is skipped.

#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/world.hpp"
#include "ui/color.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/widget_ref.hpp"

namespace row_draw {

inline void show(const eng::World& w, const NodeRef& r, bool on) {
    if (eng::Node* n = r.get(w)) n->set_active(on);
}
inline void text(const eng::World& w, const ui::WidgetRef<ui::Label>& l, const std::string& s) {
    if (ui::Label* x = l.get(w)) x->set_text(s);
}
inline void sprite(const eng::World& w, const ui::WidgetRef<ui::Sprite>& s, const std::string& name) {
    if (ui::Sprite* x = s.get(w)) x->set_sprite_name(name);
}
inline void tint(const eng::World& w, const ui::WidgetRef<ui::Sprite>& s, ui::Color c) {
    if (ui::Sprite* x = s.get(w)) x->set_color(c);
}
inline void tint_all(const eng::World& w, const std::vector<ui::WidgetRef<ui::Sprite>>& v, ui::Color c) {
    for (const auto& s : v) tint(w, s, c);
}
// Each of the plates dimmed to `a` in the unavailable look, or whole.
inline void dim_all(const eng::World& w, const std::vector<ui::WidgetRef<ui::Sprite>>& v, bool dimmed, float a) {
    for (const auto& s : v) {
        if (ui::Sprite* x = s.get(w)) x->set_dimmed(dimmed, a);
    }
}
// "SetNum" to a message button (BTN_MSG_INT).
inline void set_num(eng::World& w, const NodeRef& r, int n) {
    if (eng::Node* b = r.get(w)) w.send(b, "SetNum", n);
}

}  // namespace row_draw
