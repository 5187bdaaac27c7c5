#pragma once
// What a frame's drawing calls were, as the software back end hands them to
// a test that reads the drawn frame: where each may touch the frame and, for
// a line of text, what it says, in what colour and at what size, with its
// glyphs' coverage, so the glyphs can be found in the frame's own pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render_types.hpp"

namespace eng {

struct DrawnOp {
    // The frame pixels it may touch, inside its clip (x1, y1 one past).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool text = false;
    // A line of text's: the words, the font's pixel size, the colour (with
    // its alpha), and its picture's place in the frame (unclipped) with the
    // coverage of each of its pixels, a byte each, row by row.
    std::string utf8;
    int font_size = 0;
    Rgba color{};
    int ox = 0, oy = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t coverage_at(int x, int y) const {
        x -= ox, y -= oy;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
    bool touches(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

}  // namespace eng
