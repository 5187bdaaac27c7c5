#pragma once

#include <algorithm>

#include "engine/vec2.hpp"

namespace ui {

// Axis-aligned rectangle in ui space (x right, y up): left, bottom, width, height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float right() const { return x + w; }
    constexpr float top() const { return y + h; }
    constexpr bool empty() const { return !(w > 0.0f) || !(h > 0.0f); }
    // Edges included, so a tap on a border between two cells hits one of them.
    constexpr bool contains(eng::Vec2 p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    // The overlap (empty when none).
    Rect intersect(const Rect& o) const {
        float l = std::max(x, o.x);
        float b = std::max(y, o.y);
        float r = std::min(right(), o.right());
        float t = std::min(top(), o.top());
        if (r <= l || t <= b) return {l, b, 0.0f, 0.0f};
        return {l, b, r - l, t - b};
    }
};

// The rectangle of a box of `size` whose pivot (0..1 per axis, 0.5 = centre)
// sits at `position`, scaled; a negative scale (a flip) covers the same area.
inline Rect pivot_rect(eng::Vec2 position, eng::Vec2 size, eng::Vec2 pivot, eng::Vec2 scale) {
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    Rect r{position.x - pivot.x * w, position.y - pivot.y * h, w, h};
    if (r.w < 0.0f) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0.0f) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

}  // namespace ui
