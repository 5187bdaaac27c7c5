#pragma once

// Private to engine/: the frame's RGBA rows into a window surface's rows,
// where the surface keeps the same bytes or the same with red and blue
// swapped (the X servers' usual 32-bit formats). A plain loop the compiler
// turns into vector steps, several times faster than a general conversion.

#include <cstddef>
#include <cstdint>

namespace eng::detail {

enum class RowOrder {
    Same,         // R, G, B, A in memory
    SwapRedBlue,  // B, G, R, A (or unused) in memory
};

void copy_rows(const std::uint8_t* src, std::size_t src_pitch, std::uint8_t* dst, std::size_t dst_pitch, int width,
               int height, RowOrder order);

}  // namespace eng::detail
