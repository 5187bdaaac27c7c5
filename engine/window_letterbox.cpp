/*
 * Fits the virtual screen into a window and maps points both ways with the offset and scale found
 * there.
 */
#include "engine/window_letterbox.hpp"

#include <algorithm>

namespace eng {

Letterbox compute_letterbox(int window_width, int window_height) {
    if (window_width <= 0 || window_height <= 0) return {};
    float ww = static_cast<float>(window_width);
    float wh = static_cast<float>(window_height);
    // The tighter axis decides: 450 x 1000 gives min(0.625, 0.781) = 0.625, so a 450 x 800 picture
    // with bars of 100.
    float scale = std::min(ww / static_cast<float>(kVirtualWidth), wh / static_cast<float>(kVirtualHeight));
    float w = static_cast<float>(kVirtualWidth) * scale;
    float h = static_cast<float>(kVirtualHeight) * scale;
    return {(ww - w) * 0.5f, (wh - h) * 0.5f, w, h, scale};
}

Vec2 Letterbox::window_to_screen(Vec2 window) const {
    if (scale <= 0.0f) return {};
    return {(window.x - x) / scale, (window.y - y) / scale};
}

Vec2 Letterbox::screen_to_window(Vec2 screen) const { return {x + screen.x * scale, y + screen.y * scale}; }

}  // namespace eng
