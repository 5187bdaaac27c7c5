// Private to engine/: one row of a draw blended onto the frame, the software
// back end's innermost loop (its own file so the benches can measure it).
#pragma once

#include <cstdint>

namespace eng::detail {

// dst[0, n) = src[0, n) tinted by (r, g, b, a), over dst; dst's alpha stays.
// Pixels are RGBA bytes, the source's colour not multiplied by its alpha.
void blend_span(std::uint8_t* dst, const std::uint32_t* src, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                std::uint32_t a);

// dst[0, n) = a fill of (r, g, b) at alpha a over dst; dst's alpha stays.
// What blend_span gives for a span of white, with the colour's part worked
// out once for the row.
void blend_fill(std::uint8_t* dst, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a);

// dst[0, n) = the opaque texels src + 4 * columns[i] tinted by (r, g, b):
// what blend_span gives for them at full alpha, without reading dst.
void tint_opaque(std::uint8_t* dst, const std::uint8_t* src, const int* columns, int n, std::uint32_t r,
                 std::uint32_t g, std::uint32_t b);

}  // namespace eng::detail
