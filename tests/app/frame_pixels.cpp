/*
 * Turns ui rectangles into whole-pixel boxes and reduces sampled pixels to one colour.
 */
#include "tests/app/frame_pixels.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ui/ui_space.hpp"

namespace frame_pixels {

Box screen_box(const ui::Rect& r) {
    // The ui's y runs upward, so the rectangle's top edge gives the smaller screen y.
    const eng::Vec2 tl = ui::ui_to_screen({r.x, r.top()});
    Box b{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
          static_cast<int>(std::ceil(tl.x + r.w)), static_cast<int>(std::ceil(tl.y + r.h))};
    // A rectangle wholly off screen ends with x1 <= x0 or y1 <= y0, which empty() reports.
    b.x0 = std::max(b.x0, 0), b.y0 = std::max(b.y0, 0), b.x1 = std::min(b.x1, 720), b.y1 = std::min(b.y1, 1280);
    return b;
}

ui::Color median(const eng::Image& im, const std::vector<std::pair<int, int>>& at) {
    std::vector<int> ch[3];
    for (auto [x, y] : at)
        for (int k = 0; k < 3; ++k) ch[k].push_back(px(im, x, y)[k]);
    float out[3] = {0.0f, 0.0f, 0.0f};
    // With no pixels the result stays opaque black.
    for (int k = 0; k < 3 && !ch[k].empty(); ++k) {
        // An even count takes the upper middle: index 2 of 4.
        auto mid = ch[k].begin() + static_cast<std::ptrdiff_t>(ch[k].size() / 2);
        std::nth_element(ch[k].begin(), mid, ch[k].end());
        out[k] = static_cast<float>(*mid) / 255.0f;
    }
    return {out[0], out[1], out[2], 1.0f};
}

}  // namespace frame_pixels
