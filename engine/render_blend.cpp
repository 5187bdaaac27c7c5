#include "engine/render_blend.hpp"

#include <bit>
#include <cstddef>
#include <cstring>

namespace eng::detail {

namespace {

inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

// Two pixels at a time in 16-bit lanes (a product of two bytes plus the
// rounding fits), exactly the per-pixel formulas: the source's colour and
// alpha tinted, then source-over onto the opaque frame. With alpha 255 the
// mix gives the source, with 0 the frame, so no pixel needs a branch.
using U8x8 = std::uint8_t __attribute__((vector_size(8)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));

inline U16x8 mul255v(U16x8 a, U16x8 b) {
    U16x8 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline void blend_two(std::uint8_t* dst, const std::uint32_t* src, U16x8 tint) {
    const U16x8 alpha_lanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    U8x8 s8, d8;
    std::memcpy(&s8, src, 8);
    std::memcpy(&d8, dst, 8);
    const U16x8 s = mul255v(__builtin_convertvector(s8, U16x8), tint);
    const U16x8 d = __builtin_convertvector(d8, U16x8);
    U64x2 spread = std::bit_cast<U64x2>(s) >> 48;  // each pixel's alpha into its four lanes
    spread |= spread << 16;
    spread |= spread << 32;
    const U16x8 sa = std::bit_cast<U16x8>(spread);
    U16x8 out = mul255v(s, sa) + mul255v(d, 255 - sa);
    out = (out & ~alpha_lanes) | (d & alpha_lanes);
    d8 = __builtin_convertvector(out, U8x8);
    std::memcpy(dst, &d8, 8);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define IDLE_BLEND_AVX2 1
// Four pixels a step where the processor has AVX2: the same lanes and
// formulas, twice as wide. Written out here (no vector arguments), so
// nothing of it crosses a function boundary without AVX.
using V8x16 = std::uint8_t __attribute__((vector_size(16)));
using V16x16 = std::uint16_t __attribute__((vector_size(32)));
using V64x4 = std::uint64_t __attribute__((vector_size(32)));

__attribute__((target("avx2"))) int blend_fours_avx2(std::uint8_t* dst, const std::uint32_t* src, int n,
                                                     std::uint16_t R, std::uint16_t G, std::uint16_t B,
                                                     std::uint16_t A) {
    const V16x16 tint{R, G, B, A, R, G, B, A, R, G, B, A, R, G, B, A};
    const V16x16 alpha_lanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        V8x16 s8, d8;
        std::memcpy(&s8, src + i, 16);
        std::memcpy(&d8, dst + static_cast<std::size_t>(i) * 4u, 16);
        V16x16 t = __builtin_convertvector(s8, V16x16) * tint + 128;
        const V16x16 s = (t + (t >> 8)) >> 8;
        const V16x16 d = __builtin_convertvector(d8, V16x16);
        V64x4 spread = __builtin_bit_cast(V64x4, s) >> 48;
        spread |= spread << 16;
        spread |= spread << 32;
        const V16x16 sa = __builtin_bit_cast(V16x16, spread);
        V16x16 u = s * sa + 128;
        V16x16 v = d * (255 - sa) + 128;
        V16x16 out = ((u + (u >> 8)) >> 8) + ((v + (v >> 8)) >> 8);
        out = (out & ~alpha_lanes) | (d & alpha_lanes);
        d8 = __builtin_convertvector(out, V8x16);
        std::memcpy(dst + static_cast<std::size_t>(i) * 4u, &d8, 16);
    }
    return i;
}

__attribute__((target("avx2"))) int blend_fill_fours_avx2(std::uint8_t* dst, int n, std::uint16_t ia,
                                                          const std::uint16_t (&part)[4]) {
    const V16x16 keep{ia, ia, ia, 0, ia, ia, ia, 0, ia, ia, ia, 0, ia, ia, ia, 0};
    const V16x16 add{part[0], part[1], part[2], 0, part[0], part[1], part[2], 0,
                     part[0], part[1], part[2], 0, part[0], part[1], part[2], 0};
    const V16x16 alpha_lanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        V8x16 d8;
        std::memcpy(&d8, dst + static_cast<std::size_t>(i) * 4u, 16);
        const V16x16 d = __builtin_convertvector(d8, V16x16);
        V16x16 v = d * keep + 128;
        V16x16 out = ((v + (v >> 8)) >> 8) + add;
        out = (out & ~alpha_lanes) | (d & alpha_lanes);
        d8 = __builtin_convertvector(out, V8x16);
        std::memcpy(dst + static_cast<std::size_t>(i) * 4u, &d8, 16);
    }
    return i;
}

// tint_opaque's texels four at a time: gathered by their columns, each
// channel tinted by the same formula, the alpha left full.
__attribute__((target("avx2"))) int tint_fours_avx2(std::uint8_t* dst, const std::uint8_t* src, const int* columns,
                                                    int n, std::uint16_t R, std::uint16_t G, std::uint16_t B) {
    const V16x16 tint{R, G, B, 255, R, G, B, 255, R, G, B, 255, R, G, B, 255};
    const V16x16 alpha_lanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    const V16x16 full{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint8_t texels[16];
        for (int k = 0; k < 4; ++k) std::memcpy(texels + k * 4, src + static_cast<std::size_t>(columns[i + k]) * 4u, 4);
        V8x16 s8;
        std::memcpy(&s8, texels, 16);
        V16x16 t = __builtin_convertvector(s8, V16x16) * tint + 128;
        V16x16 out = (t + (t >> 8)) >> 8;
        out = (out & ~alpha_lanes) | full;
        s8 = __builtin_convertvector(out, V8x16);
        std::memcpy(dst + static_cast<std::size_t>(i) * 4u, &s8, 16);
    }
    return i;
}

const bool kHaveAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

void blend_span(std::uint8_t* dst, const std::uint32_t* src, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                std::uint32_t a) {
    const auto R = static_cast<std::uint16_t>(r), G = static_cast<std::uint16_t>(g), B = static_cast<std::uint16_t>(b),
               A = static_cast<std::uint16_t>(a);
    int i = 0;
#ifdef IDLE_BLEND_AVX2
    if (kHaveAvx2) i = blend_fours_avx2(dst, src, n, R, G, B, A);
#endif
    const U16x8 tint{R, G, B, A, R, G, B, A};
    for (; i + 4 <= n; i += 4) {
        blend_two(dst + static_cast<std::size_t>(i) * 4u, src + i, tint);
        blend_two(dst + static_cast<std::size_t>(i) * 4u + 8u, src + i + 2, tint);
    }
    for (; i < n; ++i) {
        std::uint8_t px[4];
        std::memcpy(px, src + i, 4);
        const std::uint32_t sa = mul255(px[3], a);
        std::uint8_t* d = dst + static_cast<std::size_t>(i) * 4u;
        const std::uint32_t ia = 255u - sa;
        d[0] = static_cast<std::uint8_t>(mul255(mul255(px[0], r), sa) + mul255(d[0], ia));
        d[1] = static_cast<std::uint8_t>(mul255(mul255(px[1], g), sa) + mul255(d[1], ia));
        d[2] = static_cast<std::uint8_t>(mul255(mul255(px[2], b), sa) + mul255(d[2], ia));
    }
}

void blend_fill(std::uint8_t* dst, int n, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    // White tinted is the colour itself, so each channel is the colour's
    // share, the same for the whole row, plus the frame's share.
    const std::uint32_t ia = 255u - a;
    const std::uint16_t part[4] = {static_cast<std::uint16_t>(mul255(r, a)), static_cast<std::uint16_t>(mul255(g, a)),
                                   static_cast<std::uint16_t>(mul255(b, a)), 0};
    int i = 0;
#ifdef IDLE_BLEND_AVX2
    if (kHaveAvx2) i = blend_fill_fours_avx2(dst, n, static_cast<std::uint16_t>(ia), part);
#endif
    for (; i < n; ++i) {
        std::uint8_t* d = dst + static_cast<std::size_t>(i) * 4u;
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(part[c] + mul255(d[c], ia));
    }
}

void tint_opaque(std::uint8_t* dst, const std::uint8_t* src, const int* columns, int n, std::uint32_t r,
                 std::uint32_t g, std::uint32_t b) {
    // Four at a time where the processor has AVX2; the rest one by one, a
    // texel that a stretched sprite repeats over several pixels tinted once.
    int column = -1;
    std::uint8_t px[4] = {0, 0, 0, 255};
    int i = 0;
#ifdef IDLE_BLEND_AVX2
    if (kHaveAvx2)
        i = tint_fours_avx2(dst, src, columns, n, static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(g),
                            static_cast<std::uint16_t>(b));
#endif
    for (; i < n; ++i) {
        if (columns[i] != column) {
            column = columns[i];
            const std::uint8_t* s = src + static_cast<std::size_t>(column) * 4u;
            px[0] = static_cast<std::uint8_t>(mul255(s[0], r));
            px[1] = static_cast<std::uint8_t>(mul255(s[1], g));
            px[2] = static_cast<std::uint8_t>(mul255(s[2], b));
        }
        std::memcpy(dst + static_cast<std::size_t>(i) * 4u, px, 4);
    }
}

}  // namespace eng::detail
