#pragma once
// Reading a drawn 720 x 1280 frame in tests: a ui rectangle's pixel box on
// the screen, a pixel, and the median colour of a set of pixels.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render_image.hpp"
#include "ui/color.hpp"
#include "ui/rect.hpp"

namespace frame_pixels {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, x1 and y1 one past
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
    float cx() const { return (x0 + x1) * 0.5f; }
    float cy() const { return (y0 + y1) * 0.5f; }
};

// The screen pixels a ui rectangle covers, cut to the screen.
Box screen_box(const ui::Rect& r);

inline const std::uint8_t* px(const eng::Image& im, int x, int y) {
    return im.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(im.width) + x) * 4u;
}

// Each channel's median over the pixels at `at`.
ui::Color median(const eng::Image& im, const std::vector<std::pair<int, int>>& at);

}  // namespace frame_pixels
