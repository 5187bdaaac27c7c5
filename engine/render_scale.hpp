#pragma once

// Private to engine/: the window's bilinear scaling of the frame, in two
// passes. A frame row is blended across to the window's columns once
// (scale_across) and kept while the window rows that need it are made; each
// window row is then blended down from two such rows (scale_down) straight
// into the surface. Vector steps where the machine has them, with the same
// numbers to the last bit as a plain loop: across, a (256 - wx) + b wx;
// down, (top (256 - wy) + bottom wy + 2^15) >> 16.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render_image.hpp"
#include "engine/render_rows.hpp"

namespace eng::detail {

// One window column: its first texel and the weights of it and the next,
// four times each, for the vector steps (256 - w then w, w in 0..256).
struct ScaleColumn {
    std::uint16_t weights[8];
    std::int32_t texel;
};

// A window pixel's taps: `d` the pixel, `origin` where the frame begins in
// the window, `scale` window pixels per texel, `size` the frame's texels
// that way (at least 2). Returns the first texel; `weight` gets the
// second's share, 0..256.
int scale_tap(int d, float origin, float scale, int size, int* weight);
ScaleColumn scale_column(int d, float origin, float scale, int size);

// Frame row `row` blended across to `w` window columns: four 16-bit lanes a
// pixel, each a channel times 256 less 2^15, in the surface's byte order.
void scale_across(const std::uint8_t* row, const ScaleColumn* columns, int w, std::int16_t* out, RowOrder order);

// A window row of `w` pixels from two rows made across, the second weighted
// `wy` of 256; alpha opaque.
void scale_down(const std::int16_t* top, const std::int16_t* bottom, int wy, int w, std::uint8_t* dst);

// What scale_rect keeps between calls, so a frame allocates nothing.
struct ScaleBuffers {
    std::vector<ScaleColumn> columns;
    std::vector<std::int16_t> across[2];  // two frame rows made across, kept by the row's parity
};

// Window pixels x0 .. x0 + w - 1 of rows y0 .. y0 + h - 1, the frame placed
// at (origin_x, origin_y) at `scale` window pixels a texel, into `dst`
// (window pixel (x0, y0)), rows `pitch` bytes apart.
void scale_rect(const Image& frame, float origin_x, float origin_y, float scale, int x0, int y0, int w, int h,
                std::uint8_t* dst, std::size_t pitch, RowOrder order, ScaleBuffers& buffers);

}  // namespace eng::detail
