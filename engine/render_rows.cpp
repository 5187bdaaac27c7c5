/*
 * Copies a block of 4-byte pixels between two buffers, each with its own row pitch, either as it
 * is or with bytes 0 and 2 of each pixel exchanged.
 */
#include "engine/render_rows.hpp"

#include <cstring>

namespace eng::detail {

namespace {

using U32x4 = std::uint32_t __attribute__((vector_size(16)));

// Little-endian words of R, G, B, A bytes: red is the low byte, blue the third.
inline std::uint32_t swap_red_blue(std::uint32_t v) {
    // 0x44332211 becomes 0x44112233: bytes 1 and 3 stay where they are.
    return (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
}

void swap_row(const std::uint8_t* src, std::uint8_t* dst, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        U32x4 v;
        // memcpy lets the rows start at any address; a direct vector load would need 16-byte
        // alignment.
        std::memcpy(&v, src + static_cast<std::size_t>(x) * 4u, 16);
        v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        std::memcpy(dst + static_cast<std::size_t>(x) * 4u, &v, 16);
    }
    for (; x < width; ++x) {
        std::uint32_t v;
        std::memcpy(&v, src + static_cast<std::size_t>(x) * 4u, 4);
        v = swap_red_blue(v);
        std::memcpy(dst + static_cast<std::size_t>(x) * 4u, &v, 4);
    }
}

}  // namespace

void copy_rows(const std::uint8_t* src, std::size_t src_pitch, std::uint8_t* dst, std::size_t dst_pitch, int width,
               int height, RowOrder order) {
    // A negative width would become a huge byte count below.
    if (width <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(width) * 4u;
    for (int y = 0; y < height; ++y, src += src_pitch, dst += dst_pitch) {
        if (order == RowOrder::Same) std::memcpy(dst, src, bytes);
        else swap_row(src, dst, width);
    }
}

}  // namespace eng::detail
