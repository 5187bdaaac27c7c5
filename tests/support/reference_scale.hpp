#pragma once
// The window's picture as the first scaler made it: the frame letter-boxed
// into a window of that size, each window pixel blended bilinearly from its
// four texels one channel at a time, the bars black. The window tests hold
// the window's scaled copy to it, and bench_scale times the copy against it.
//
//   eng::Image shown = reference_scale::window(frame, 1080, 1920);

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render_image.hpp"
#include "engine/window_letterbox.hpp"

namespace reference_scale {

// First texel and the second's weight (0..256) of window pixel d.
inline int tap(int d, float origin, float scale, int size, int* weight) {
    float u = (static_cast<float>(d) + 0.5f - origin) / scale - 0.5f;
    u = std::clamp(u, 0.0f, static_cast<float>(size - 1));
    const int i = std::min(static_cast<int>(u), size - 2);
    *weight = static_cast<int>((u - static_cast<float>(i)) * 256.0f + 0.5f);
    return i;
}

// Into `out`, an opaque black image of the window's size.
inline void scale_into(const eng::Image& frame, eng::Image& out) {
    const int win_w = out.width, win_h = out.height;
    const eng::Letterbox box = eng::compute_letterbox(win_w, win_h);
    const int fw = frame.width, fh = frame.height;
    const int bx0 = static_cast<int>(std::floor(box.x)), by0 = static_cast<int>(std::floor(box.y));
    if (box.scale == 1.0f && static_cast<float>(bx0) == box.x && static_cast<float>(by0) == box.y) {
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                const int wx = bx0 + x, wy = by0 + y;
                if (wx < 0 || wy < 0 || wx >= win_w || wy >= win_h) continue;
                for (int c = 0; c < 3; ++c)
                    out.rgba[(static_cast<std::size_t>(wy) * win_w + wx) * 4u + c] =
                        frame.rgba[(static_cast<std::size_t>(y) * fw + x) * 4u + c];
            }
        return;
    }
    const int x0 = std::max(0, bx0), y0 = std::max(0, by0);
    const int x1 = std::min(win_w, static_cast<int>(std::ceil(box.x + box.w)));
    const int y1 = std::min(win_h, static_cast<int>(std::ceil(box.y + box.h)));
    std::vector<int> cols(static_cast<std::size_t>(std::max(0, x1 - x0)) * 2u);
    for (int x = x0; x < x1; ++x) {
        const std::size_t k = static_cast<std::size_t>(x - x0) * 2u;
        cols[k] = tap(x, box.x, box.scale, fw, &cols[k + 1]);
    }
    for (int y = y0; y < y1; ++y) {
        int wy = 0;
        const int row = tap(y, box.y, box.scale, fh, &wy);
        const std::uint8_t* r0 = frame.rgba.data() + static_cast<std::size_t>(row) * fw * 4u;
        const std::uint8_t* r1 = r0 + static_cast<std::size_t>(fw) * 4u;
        for (int x = x0; x < x1; ++x) {
            const std::size_t k = static_cast<std::size_t>(x - x0) * 2u;
            const std::size_t i = static_cast<std::size_t>(cols[k]) * 4u;
            const int wx = cols[k + 1];
            std::uint8_t* d = out.rgba.data() + (static_cast<std::size_t>(y) * win_w + x) * 4u;
            for (int c = 0; c < 3; ++c) {
                const int top = r0[i + c] * 256 + (r0[i + 4 + c] - r0[i + c]) * wx;
                const int bottom = r1[i + c] * 256 + (r1[i + 4 + c] - r1[i + c]) * wx;
                d[c] = static_cast<std::uint8_t>((top * 256 + (bottom - top) * wy + 32768) >> 16);
            }
        }
    }
}

inline eng::Image window(const eng::Image& frame, int win_w, int win_h) {
    eng::Image out(win_w, win_h);
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    scale_into(frame, out);
    return out;
}

}  // namespace reference_scale
