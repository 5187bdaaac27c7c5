/*
 * Resamples a rectangle of the frame bilinearly, across first and then down, with SSE2 steps or a
 * plain loop that gives the same bytes. scale_rect works out each window column's tap once, then
 * for each window row asks scale_tap for two frame rows, has scale_across make those not already
 * held, and has scale_down blend them into the destination. Rows go from one pass to the next as
 * signed 16-bit lanes lowered by kBias, which scale_down must add back. The caller's ScaleBuffers
 * hold the columns and the two rows.
 */
#include "engine/render_scale.hpp"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::detail {

// Works from pixel centres: at scale 2 and origin 0, pixel 3 gives u = 3.5 / 2 - 0.5 = 1.25, so
// texel 1 with weight 64. The scale must not be zero.
int scale_tap(int d, float origin, float scale, int size, int* weight) {
    float u = (static_cast<float>(d) + 0.5f - origin) / scale - 0.5f;
    u = std::clamp(u, 0.0f, static_cast<float>(size - 1));
    // Stopping at size - 2 keeps the next texel in range: on the last texel the weight becomes 256
    // instead.
    const int i = std::min(static_cast<int>(u), size - 2);
    *weight = static_cast<int>((u - static_cast<float>(i)) * 256.0f + 0.5f);
    return i;
}

ScaleColumn scale_column(int d, float origin, float scale, int size) {
    int w = 0;
    ScaleColumn c{};
    c.texel = scale_tap(d, origin, scale, size, &w);
    for (int k = 0; k < 4; ++k) {
        // The two weights sum to 256, so a blended channel is at most 255 * 256 = 65280.
        c.weights[k] = static_cast<std::uint16_t>(256 - w);
        c.weights[k + 4] = static_cast<std::uint16_t>(w);
    }
    return c;
}

namespace {

// Stored less 2^15 so that a blended channel (0..65280) fits a signed
// 16-bit lane, as the down pass's multiply-adds take it.
constexpr int kBias = 32768;

#if defined(__SSE2__)

// Takes eight bytes, a texel and its right neighbour, so the texel must not be the row's last.
inline __m128i load8(const std::uint8_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i weights(const ScaleColumn& c) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(c.weights)); }

// Two window pixels across: each column's two texels widened and weighted,
// then each pair summed; the lanes of the first pixel, then the second's.
template <bool Swap>
inline __m128i across_two(const std::uint8_t* row, const ScaleColumn& c0, const ScaleColumn& c1) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i both = _mm_unpacklo_epi64(load8(row + static_cast<std::size_t>(c0.texel) * 4u),
                                            load8(row + static_cast<std::size_t>(c1.texel) * 4u));
    // Only the low 16 bits of each product are kept, and 65280 fits them unsigned.
    const __m128i first = _mm_mullo_epi16(_mm_unpacklo_epi8(both, zero), weights(c0));
    const __m128i second = _mm_mullo_epi16(_mm_unpackhi_epi8(both, zero), weights(c1));
    __m128i v = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
    // Flipping the top bit subtracts 2^15: 0 becomes -32768 and 65280 becomes 32512.
    v = _mm_xor_si128(v, _mm_set1_epi16(static_cast<short>(0x8000)));  // less 2^15
    // Exchanges lanes 0 and 2 of each pixel, which can wait until after the weighting because the
    // four channels share their weights.
    if (Swap) v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    return v;
}

template <bool Swap>
void across(const std::uint8_t* row, const ScaleColumn* columns, int w, std::int16_t* out) {
    int x = 0;
    for (; x + 2 <= w; x += 2)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<std::size_t>(x) * 4u),
                         across_two<Swap>(row, columns[x], columns[x + 1]));
    // An odd last column is computed twice over and only its low half stored, so out needs no more
    // than w * 4 lanes.
    if (x < w)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + static_cast<std::size_t>(x) * 4u),
                         across_two<Swap>(row, columns[x], columns[x]));
}

// One pixel's four channels down, as 32-bit lanes: each top and bottom lane
// paired and multiply-added with (256 - wy, wy), the bias given back.
inline __m128i down_one(__m128i paired, __m128i wy) {
    const __m128i sum = _mm_madd_epi16(paired, wy);
    // The weights sum to 256, so the bias comes back as kBias * 256; the further 32768 rounds the
    // shift to nearest.
    return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(kBias * 256 + 32768)), 16);
}

#endif

}  // namespace

void scale_across(const std::uint8_t* row, const ScaleColumn* columns, int w, std::int16_t* out, RowOrder order) {
#if defined(__SSE2__)
    if (order == RowOrder::Same) across<false>(row, columns, w, out);
    else across<true>(row, columns, w, out);
#else
    for (int x = 0; x < w; ++x) {
        const std::uint8_t* t = row + static_cast<std::size_t>(columns[x].texel) * 4u;
        const int wx = columns[x].weights[4];
        for (int c = 0; c < 4; ++c) {
            const int from = order == RowOrder::SwapRedBlue && c < 3 ? 2 - c : c;
            out[static_cast<std::size_t>(x) * 4u + static_cast<std::size_t>(c)] =
                static_cast<std::int16_t>(t[from] * (256 - wx) + t[from + 4] * wx - kBias);
        }
    }
#endif
}

void scale_down(const std::int16_t* top, const std::int16_t* bottom, int wy, int w, std::uint8_t* dst) {
#if defined(__SSE2__)
    const auto a = static_cast<short>(256 - wy), b = static_cast<short>(wy);
    const __m128i wyv = _mm_setr_epi16(a, b, a, b, a, b, a, b);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto two = [&](int x) {  // pixels x and x + 1, packed to 16-bit lanes
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + static_cast<std::size_t>(x) * 4u));
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + static_cast<std::size_t>(x) * 4u));
        return _mm_packs_epi32(down_one(_mm_unpacklo_epi16(t, u), wyv), down_one(_mm_unpackhi_epi16(t, u), wyv));
    };
    int x = 0;
    for (; x + 4 <= w; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + static_cast<std::size_t>(x) * 4u),
                         _mm_or_si128(_mm_packus_epi16(two(x), two(x + 2)), opaque));
    // The last one to three pixels load and store only their own bytes, so nothing past the row is
    // touched.
    for (; x < w; ++x) {
        const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + static_cast<std::size_t>(x) * 4u));
        const __m128i u = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + static_cast<std::size_t>(x) * 4u));
        const __m128i p = down_one(_mm_unpacklo_epi16(t, u), wyv);
        const __m128i packed = _mm_or_si128(_mm_packus_epi16(_mm_packs_epi32(p, p), p), opaque);
        const auto v = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
        std::memcpy(dst + static_cast<std::size_t>(x) * 4u, &v, 4);
    }
#else
    for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 3; ++c) {
            const std::size_t i = static_cast<std::size_t>(x) * 4u + static_cast<std::size_t>(c);
            const int t = top[i] + kBias, u = bottom[i] + kBias;
            dst[i] = static_cast<std::uint8_t>((t * (256 - wy) + u * wy + 32768) >> 16);
        }
        dst[static_cast<std::size_t>(x) * 4u + 3u] = 255;
    }
#endif
}

void scale_rect(const Image& frame, float origin_x, float origin_y, float scale, int x0, int y0, int w, int h,
                std::uint8_t* dst, std::size_t pitch, RowOrder order, ScaleBuffers& buffers) {
    // Each tap reads a texel and the next one, so a frame under two texels either way leaves dst
    // untouched.
    if (w <= 0 || h <= 0 || frame.width < 2 || frame.height < 2) return;
    buffers.columns.resize(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        buffers.columns[static_cast<std::size_t>(x)] = scale_column(x0 + x, origin_x, scale, frame.width);
    for (auto& a : buffers.across) a.resize(static_cast<std::size_t>(w) * 4u);
    // A window row takes frame rows r and r + 1, and the next window row
    // mostly the same or the next ones: each is made across once.
    int kept[2] = {-1, -1};
    const std::size_t frame_pitch = static_cast<std::size_t>(frame.width) * 4u;
    // Rows r and r + 1 differ in parity, so making the second never overwrites the first. Moving
    // from rows 4 and 5 to 5 and 6 replaces only slot 0.
    auto across = [&](int r) {
        const auto slot = static_cast<std::size_t>(r & 1);
        // kept starts at -1 in each call, because the buffers may still hold rows of an earlier
        // frame.
        if (kept[slot] != r) {
            scale_across(frame.rgba.data() + static_cast<std::size_t>(r) * frame_pitch, buffers.columns.data(), w,
                         buffers.across[slot].data(), order);
            kept[slot] = r;
        }
        return buffers.across[slot].data();
    };
    for (int y = 0; y < h; ++y) {
        int wy = 0;
        const int row = scale_tap(y0 + y, origin_y, scale, frame.height, &wy);
        const std::int16_t* top = across(row);
        scale_down(top, across(row + 1), wy, w, dst + static_cast<std::size_t>(y) * pitch);
    }
}

}  // namespace eng::detail
