// The window's scaled copy: a whole virtual frame (720 x 1280, RGBA) into a
// window surface of each size players give the window, through the
// reference scaler (tests/support/reference_scale.hpp: the first loop, one
// channel at a time), the engine's (engine/render_scale.hpp: rows across
// once, then down, the same numbers in vector steps) and SDL's own SDL_SoftStretchLinear (no letter-box
// sums of its own: it stretches the frame into the box's rectangle). One
// core; under `valgrind --tool=callgrind` the instruction counts compare
// them on a loaded machine. BM_CopyExact is the window at the frame's own
// size: its rows only converted.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render_image.hpp"
#include "engine/render_rows.hpp"
#include "engine/render_scale.hpp"
#include "engine/window_letterbox.hpp"
#include "tests/support/reference_scale.hpp"

namespace {

// A frame with edges and gradients in every channel, as the lobby's are.
eng::Image busy_frame() {
    eng::Image f(720, 1280);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            std::uint8_t* p = f.rgba.data() + (static_cast<std::size_t>(y) * 720 + x) * 4u;
            p[0] = static_cast<std::uint8_t>(x * 3 + y);
            p[1] = static_cast<std::uint8_t>((x / 7 + y / 5) % 2 ? 230 : 20);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 255;
        }
    return f;
}

const eng::Image& frame() {
    static const eng::Image f = busy_frame();
    return f;
}

// The engine's copy of the whole frame into a w x h surface, as the window
// does it (out of line, for callgrind's --toggle-collect='*engine_scale*').
[[gnu::noinline]] void engine_scale(const eng::Image& f, std::vector<std::uint8_t>& surface, int w, int h,
                                    eng::detail::ScaleBuffers& buffers) {
    const eng::Letterbox box = eng::compute_letterbox(w, h);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(box.x + box.w)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(box.y + box.h)));
    eng::detail::scale_rect(f, box.x, box.y, box.scale, x0, y0, x1 - x0, y1 - y0,
                            surface.data() + (static_cast<std::size_t>(y0) * w + x0) * 4u,
                            static_cast<std::size_t>(w) * 4u, eng::detail::RowOrder::SwapRedBlue, buffers);
}

void BM_ScaleReference(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    eng::Image surface(w, h);
    for (auto _ : state) {
        reference_scale::scale_into(frame(), surface);
        benchmark::DoNotOptimize(surface.rgba.data());
    }
}

void BM_ScaleEngine(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::vector<std::uint8_t> surface(static_cast<std::size_t>(w) * h * 4u);
    eng::detail::ScaleBuffers buffers;
    for (auto _ : state) {
        engine_scale(frame(), surface, w, h, buffers);
        benchmark::DoNotOptimize(surface.data());
    }
    // The same pixels as the reference, bars aside (they are the window's fill).
    const eng::Image ref = reference_scale::window(frame(), w, h);
    std::size_t off = 0;
    const eng::Letterbox box = eng::compute_letterbox(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x < std::floor(box.x) || x >= std::ceil(box.x + box.w) || y < std::floor(box.y) ||
                y >= std::ceil(box.y + box.h))
                continue;
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4u;
            off += surface[i] != ref.rgba[i + 2] || surface[i + 1] != ref.rgba[i + 1] || surface[i + 2] != ref.rgba[i];
        }
    state.counters["pixels_unlike_reference"] = static_cast<double>(off);
}

void BM_ScaleSdlSoftStretchLinear(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const eng::Image& f = frame();
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(f.rgba.data()), f.width, f.height,
                                                          32, f.width * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    const eng::Letterbox box = eng::compute_letterbox(w, h);
    SDL_Rect into{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                  static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
    for (auto _ : state) {
        if (SDL_SoftStretchLinear(src, nullptr, dst, &into) != 0) {
            state.SkipWithError(SDL_GetError());
            break;
        }
        benchmark::DoNotOptimize(dst->pixels);
    }
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
}

// The exact copy for comparison: the frame's rows into a 720 x 1280
// surface of the X server's order (red and blue swapped), as the window at
// the frame's own size sends them.
void BM_CopyExact(benchmark::State& state) {
    const eng::Image& f = frame();
    std::vector<std::uint8_t> surface(f.rgba.size());
    for (auto _ : state) {
        eng::detail::copy_rows(f.rgba.data(), static_cast<std::size_t>(f.width) * 4u, surface.data(),
                               static_cast<std::size_t>(f.width) * 4u, f.width, f.height,
                               eng::detail::RowOrder::SwapRedBlue);
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK(BM_CopyExact)->Unit(benchmark::kMillisecond);

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h"})->Args({450, 800})->Args({1920, 1080})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ScaleReference)->Apply(sizes);
BENCHMARK(BM_ScaleEngine)->Apply(sizes);
BENCHMARK(BM_ScaleSdlSoftStretchLinear)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
