#pragma once
// Where widgets draw, for tests that two marks of a screen never cover each
// other: a sprite fills its box, a label's lines sit in the middle of its box,
// aligned in it as the label draws them.

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "ui/label.hpp"
#include "ui/rect.hpp"
#include "ui/sprite.hpp"

namespace drawn_boxes {

inline ui::Rect drawn_box(const ui::Widget& w) {
    const ui::Rect box = w.rect();
    const auto* l = dynamic_cast<const ui::Label*>(&w);
    if (l == nullptr) return box;
    const eng::Vec2 text = l->text_size();
    float x = box.x + (box.w - text.x) * 0.5f;
    if (l->alignment() == ui::Align::Left) x = box.x;
    if (l->alignment() == ui::Align::Right) x = box.right() - text.x;
    return {x, box.y + (box.h - text.y) * 0.5f, text.x, text.y};
}

inline bool overlap(const ui::Widget& a, const ui::Widget& b) { return !drawn_box(a).intersect(drawn_box(b)).empty(); }

// Every shown sprite and every shown label with text under `root` (itself included).
inline std::vector<ui::Widget*> shown_marks(eng::Node& root) {
    std::vector<ui::Widget*> out;
    std::vector<eng::Node*> stack{&root};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (!n->active_in_hierarchy()) continue;
        if (auto* s = n->get<ui::Sprite>(); s != nullptr && s->shown()) out.push_back(s);
        if (auto* l = n->get<ui::Label>(); l != nullptr && l->shown() && !l->plain_text().empty()) out.push_back(l);
        for (eng::Node* c : n->children()) stack.push_back(c);
    }
    return out;
}

inline std::string describe(const ui::Widget& w) {
    const auto* l = dynamic_cast<const ui::Label*>(&w);
    return w.node().name() + (l != nullptr ? " \"" + l->plain_text() + "\"" : std::string{});
}

}  // namespace drawn_boxes
