#pragma once
// Where the people of a field draw, on screen: the hero's or a mercenary's
// looks part by part (head, body, arms, feet, the shown gun) and as one box,
// for tests that the people stand apart, clear of the wall and of the
// interface.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/art_atlas.hpp"
#include "engine/render_image.hpp"

#include "engine/node.hpp"
#include "engine/render_types.hpp"
#include "engine/sprite.hpp"

namespace figures {

struct Part {
    std::string name;  // the part's node ("Head", "Body", ... or "Gun_3")
    eng::Rect box;     // screen rectangle of its ink
    int order = 0;     // sorting order: a higher one is drawn over a lower
};

// The part of a picture's box its ink covers (alpha above a quarter), as
// fractions of the box, from the generated art of its name.
inline eng::Rect ink_share(const std::string& sprite) {
    static std::map<std::string, eng::Rect> known;
    if (auto it = known.find(sprite); it != known.end()) return it->second;
    const eng::Image img = eng::generate_art(sprite);
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         3] < 64)
                continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    eng::Rect share{0.0f, 0.0f, 1.0f, 1.0f};
    if (x1 >= x0 && img.width > 0 && img.height > 0) {
        const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
        share = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1 + 1 - x0) / w,
                 static_cast<float>(y1 + 1 - y0) / h};
    }
    known.emplace(sprite, share);
    return share;
}

// Where a shown sprite's ink lies on screen.
inline eng::Rect ink_box(const eng::Sprite& s) {
    const eng::Rect r = s.screen_rect();
    eng::Rect f = ink_share(s.sprite_name());
    if (s.node().scale().x < 0.0f) f.x = 1.0f - f.x - f.w;  // drawn mirrored
    return {r.x + f.x * r.w, r.y + f.y * r.h, f.w * r.w, f.h * r.h};
}

inline void collect_parts(eng::Node* n, const std::string& part, std::vector<Part>& out) {
    if (n == nullptr || n->is_destroyed() || !n->active_in_hierarchy()) return;
    if (const auto* s = n->get<eng::Sprite>(); s != nullptr && s->active_and_enabled() && s->draw_visible())
        out.push_back({part, ink_box(*s), s->sorting_order()});
    for (eng::Node* c : n->children()) collect_parts(c, part, out);
}

// Every shown picture of the figure's looks (its "Player_HR" child), each
// named by the part it belongs to; a shown gun is named "Guns".
inline std::vector<Part> parts_of(eng::Node* figure) {
    std::vector<Part> out;
    if (figure == nullptr) return out;
    eng::Node* looks = figure->find_child("Player_HR");
    if (looks == nullptr) return out;
    for (eng::Node* c : looks->children()) collect_parts(c, c->name(), out);
    return out;
}

inline eng::Rect join(const eng::Rect& a, const eng::Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The box of the named parts ("" for all of them).
inline eng::Rect box_of(const std::vector<Part>& parts, const std::vector<std::string>& names = {}) {
    eng::Rect r{};
    for (const Part& p : parts) {
        if (!names.empty() && std::find(names.begin(), names.end(), p.name) == names.end()) continue;
        r = join(r, p.box);
    }
    return r;
}

// The named parts alone.
inline std::vector<Part> only(const std::vector<Part>& parts, const std::vector<std::string>& names) {
    std::vector<Part> out;
    for (const Part& p : parts)
        if (std::find(names.begin(), names.end(), p.name) != names.end()) out.push_back(p);
    return out;
}

inline bool meet(const eng::Rect& a, const eng::Rect& b) { return !eng::intersect(a, b).empty(); }

// The parts of `front` drawn over a part of `back` they meet, one a line
// ("" when none is).
inline std::string drawn_over(const std::vector<Part>& front, const std::vector<Part>& back) {
    std::string out;
    for (const Part& f : front) {
        for (const Part& b : back) {
            if (f.order > b.order && meet(f.box, b.box)) out += f.name + " over " + b.name + "\n";
        }
    }
    return out;
}

}  // namespace figures
