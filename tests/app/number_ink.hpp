#pragma once
// Where floating numbers put their ink on the interface, on the drawn frame:
// the pixels the shown numbers change (the frame with them against the same
// frame without them) inside each drawn caption's text and each drawn
// button's plate under an interface root.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "combat/ItemManager.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/widget.hpp"

namespace number_ink {

struct Mark {
    std::string name;
    eng::Rect box;  // screen
};

// Every drawn caption (its text) and every drawn button plate of the frame.
inline std::vector<Mark> interface_marks(eng::Node& root) {
    std::vector<Mark> out;
    std::vector<eng::Node*> stack{&root};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (!n->active_in_hierarchy()) continue;
        for (eng::Node* c : n->children()) stack.push_back(c);
        if (const auto* l = n->get<ui::Label>(); l != nullptr && l->draw_visible() && !l->plain_text().empty())
            out.push_back({"caption \"" + l->plain_text() + "\"", ui::Widget::to_screen(drawn_boxes::drawn_box(*l))});
        const auto* b = n->get<ui::Button>();
        const auto* plate = n->get<ui::Sprite>();
        if (b != nullptr && b->shown() && plate != nullptr && plate->draw_visible())
            out.push_back({"button " + n->name(), ui::Widget::to_screen(b->clipped_rect())});
    }
    return out;
}

inline std::vector<eng::Node*> numbers(eng::World& w) {
    std::vector<eng::Node*> out;
    for (eng::Node* r : w.roots())
        if (!r->is_destroyed() && r->active_self() && r->name().rfind("Num_", 0) == 0) out.push_back(r);
    return out;
}

// The marks under `interface` that the shown numbers draw into, one a line.
inline std::string covered_marks(eng::World& w, eng::Node& interface) {
    const std::vector<eng::Node*> shown = numbers(w);
    if (shown.empty()) return "";
    eng::Image with, without;
    if (!eng::capture_world(w, with)) return "no frame";
    for (eng::Node* n : shown) n->set_active(false);
    const bool ok = eng::capture_world(w, without);
    for (eng::Node* n : shown) n->set_active(true);
    if (!ok) return "no frame";
    std::set<std::string> out;
    for (const Mark& m : interface_marks(interface)) {
        const int x0 = std::max(0, static_cast<int>(m.box.x)), y0 = std::max(0, static_cast<int>(m.box.y));
        const int x1 = std::min(with.width, static_cast<int>(std::ceil(m.box.x + m.box.w))),
                  y1 = std::min(with.height, static_cast<int>(std::ceil(m.box.y + m.box.h)));
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const eng::Rgba a = with.pixel(x, y), b = without.pixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= 48) ++ink;
            }
        }
        if (ink > 0) out.insert(m.name);
    }
    std::string lines;
    for (const std::string& s : out) lines += s + "\n";
    return lines;
}

// Six-digit numbers of each kind a hit shows, made at once on a grid over
// the box from `lo` to `hi` (world units), then looked at through their
// float (popping, risen, near their end, `step` running the frames): the
// marks under `interface` they drew into, one a line ("" when none).
template <class Step>
std::string big_numbers_over(eng::World& w, eng::Node& interface, eng::Vec2 lo, eng::Vec2 hi, Step step) {
    ItemManager* items = ItemManager::instance;
    if (items == nullptr) return "no drop spawner";
    for (float y = lo.y; y <= hi.y + 0.01f; y += (hi.y - lo.y) / 4.0f) {
        for (float x = lo.x; x <= hi.x + 0.01f; x += (hi.x - lo.x) / 3.0f) {
            items->Make_Txt_Damage(0, 999999, {x, y});
            items->Make_Txt_Damage(1, 999999, {x, y});
            items->Make_Txt_Damage_Condition(3, 999999, {x, y});
            items->Make_DamTxt_LastHit(999999, {x, y});
        }
    }
    std::set<std::string> faults;
    for (int f : {1, 10, 20, 15}) {
        step(f);
        const std::string c = covered_marks(w, interface);
        for (std::size_t at = 0; at < c.size();) {
            const std::size_t end = c.find('\n', at);
            faults.insert(c.substr(at, end - at));
            at = end + 1;
        }
    }
    std::string out;
    for (const std::string& f : faults) out += f + "\n";
    return out;
}

}  // namespace number_ink
