#pragma once

#include <cstdint>

#include "engine/vec2.hpp"

namespace eng {

// The virtual portrait screen every frame is drawn on, in screen units
// (origin top-left, y down), scaled and letter-boxed to the window.
inline constexpr int kVirtualWidth = 720;
inline constexpr int kVirtualHeight = 1280;

// Straight (not premultiplied) 8-bit colour.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
};

// Axis-aligned rectangle in screen units: x, y is the top-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool empty() const { return !(w > 0.0f) || !(h > 0.0f); }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// Overlap of two rectangles (an empty rectangle when they do not meet).
constexpr Rect intersect(const Rect& a, const Rect& b) {
    float x0 = a.x > b.x ? a.x : b.x;
    float y0 = a.y > b.y ? a.y : b.y;
    float x1 = (a.x + a.w) < (b.x + b.w) ? (a.x + a.w) : (b.x + b.w);
    float y1 = (a.y + a.h) < (b.y + b.h) ? (a.y + a.h) : (b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

enum class TextAlign { Left, Center, Right };

// How one run of text is drawn. `language` is the game's language index
// (0 English, 1 Korean, 2 Japanese, 3 simplified Chinese, 4 traditional
// Chinese, 5..9 European): it picks the font face that shows that script.
struct TextStyle {
    int font_size = 24;  // pixel size in screen units
    Rgba color{};
    int language = 0;
    TextAlign align = TextAlign::Left;  // about the x given to draw_text
};

// Which part of a sprite shows when it is only partly filled.
enum class FillDirection {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
};

// How a sprite is drawn into its rectangle.
struct SpriteLook {
    Rgba tint{};         // multiplies the art's colours and alpha
    float alpha = 1.0f;  // further multiplies the alpha, 0..1
    bool flip_x = false;
    bool flip_y = false;
    float rotation = 0.0f;  // degrees counter-clockwise about the centre
    float fill = 1.0f;      // 0..1 of the sprite shown, from FillDirection's edge
    FillDirection fill_direction = FillDirection::Horizontal;
};

}  // namespace eng
