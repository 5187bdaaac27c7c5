// The software back end's row blending against pixman's (where pixman is
// installed), on the rows the game draws: a sprite's rows source-over onto
// the opaque frame, plain and faded by an alpha. Both loops blend the same
// rows in the same run; the counter "pixman_over_own" is pixman's time over
// ours (above 1: ours is faster). Pixman takes its source with colour
// multiplied by alpha, so its copy of the art is converted once beforehand,
// as a kept atlas would be.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render_blend.hpp"

#ifdef IDLE_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

constexpr int kFrameW = 450, kRows = 96;

// A sprite's pixels as the art makers give them: an opaque middle, a soft
// edge and a clear border (RGBA bytes, colour not multiplied by alpha).
std::vector<std::uint32_t> sprite(int w, int h) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            const std::uint8_t a = edge < 2 ? 0 : edge < 6 ? static_cast<std::uint8_t>(edge * 40) : 255;
            const std::uint8_t p[4] = {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
                                       static_cast<std::uint8_t>(x ^ y), a};
            std::memcpy(&px[static_cast<std::size_t>(y * w + x)], p, 4);
        }
    return px;
}

std::vector<std::uint32_t> premultiplied(const std::vector<std::uint32_t>& src) {
    std::vector<std::uint32_t> out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::uint8_t p[4];
        std::memcpy(p, &src[i], 4);
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255);
        std::memcpy(&out[i], p, 4);
    }
    return out;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Rows of `width` pixels with alpha `alpha` (255: plain), blended by both
// loops in turn, many rows per timing so the clock's cost is nothing.
void blend_rows(benchmark::State& state, int width, std::uint8_t alpha) {
    const std::vector<std::uint32_t> src = sprite(width, kRows);
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kFrameW) * kRows, 0xFF402010u);
    constexpr int kRepeats = 20;
    double own = 0;
#ifdef IDLE_HAVE_PIXMAN
    std::vector<std::uint32_t> pre = premultiplied(src);
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8b8g8r8, width, kRows, pre.data(), width * 4);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_x8b8g8r8, kFrameW, kRows, frame.data(), kFrameW * 4);
    const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    pixman_image_t* mask = alpha == 255 ? nullptr : pixman_image_create_solid_fill(&fade);
    double theirs = 0;
#endif
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRepeats; ++r)
            for (int y = 0; y < kRows; ++y)
                eng::detail::blend_span(
                    reinterpret_cast<std::uint8_t*>(&frame[static_cast<std::size_t>(y * kFrameW + 7)]),
                    &src[static_cast<std::size_t>(y * width)], width, 255, 255, 255, alpha);
        own += seconds_since(t0);
        benchmark::DoNotOptimize(frame.data());
#ifdef IDLE_HAVE_PIXMAN
        t0 = std::chrono::steady_clock::now();
        // Row by row, as the back end draws a clipped sprite.
        for (int r = 0; r < kRepeats; ++r)
            for (int y = 0; y < kRows; ++y)
                pixman_image_composite32(PIXMAN_OP_OVER, s, mask, d, 0, y, 0, 0, 7, y, width, 1);
        theirs += seconds_since(t0);
        benchmark::DoNotOptimize(frame.data());
#endif
    }
    const double rows = double(state.iterations()) * kRepeats * kRows;
    state.counters["own_ns_per_row"] = own / rows * 1e9;
#ifdef IDLE_HAVE_PIXMAN
    state.counters["pixman_ns_per_row"] = theirs / rows * 1e9;
    state.counters["pixman_over_own"] = theirs / own;
    if (mask != nullptr) pixman_image_unref(mask);
    pixman_image_unref(d);
    pixman_image_unref(s);
#endif
}

void BM_BlendRows(benchmark::State& state) {
    blend_rows(state, static_cast<int>(state.range(0)), static_cast<std::uint8_t>(state.range(1)));
}
// A pickup, a zombie, a panel-wide row; each plain and faded.
BENCHMARK(BM_BlendRows)->ArgsProduct({{24, 96, 420}, {255, 128}})->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
