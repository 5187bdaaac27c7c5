#include "engine/art_targets.hpp"

#include <cmath>
#include <vector>

namespace eng::art {

namespace {

constexpr Rgba kInk{30, 28, 36, 255};
constexpr Rgba kShell{250, 246, 236, 255};

// An egg outline: narrower at the top than at the bottom.
bool in_egg(float x, float y, float cx, float cy, float rx, float ry) {
    const float dy = (y - cy) / ry;
    const float widen = 1.0f + 0.18f * dy;  // wider below the middle
    const float dx = (x - cx) / (rx * widen);
    return dx * dx + dy * dy <= 1.0f;
}

// A jagged crack from the top edge down, longer and forked on the second stage.
void paint_crack(Painter& p, float cx, float top, std::uint32_t crack, std::uint32_t n) {
    if (crack == 0u) return;
    const float lean = (n % 2u == 0u) ? 1.0f : -1.0f;
    std::vector<Vec2> line = {{cx - 2.0f * lean, top},
                              {cx + 4.0f * lean, top + 8.0f},
                              {cx - 3.0f * lean, top + 15.0f},
                              {cx + 3.0f * lean, top + 21.0f}};
    if (crack >= 2u) {
        line.push_back({cx - 4.0f * lean, top + 30.0f});
        line.push_back({cx + 2.0f * lean, top + 38.0f});
    }
    p.stroke(line, 1.4f, kInk);
    if (crack >= 2u) {
        p.stroke({{cx - 3.0f * lean, top + 15.0f}, {cx - 12.0f * lean, top + 20.0f}, {cx - 15.0f * lean, top + 28.0f}},
                 1.2f, kInk);
        p.stroke({{cx + 3.0f * lean, top + 21.0f}, {cx + 12.0f * lean, top + 25.0f}}, 1.2f, kInk);
    }
}

}  // namespace

void paint_egg(Painter& p, std::uint32_t n, std::uint32_t crack, const Palette& pal) {
    constexpr float cx = 32.0f, cy = 34.0f, rx = 19.0f, ry = 26.0f;
    p.fill([&](float x, float y) { return in_egg(x, y, cx, cy, rx + 1.6f, ry + 1.6f); }, kInk);
    p.fill([&](float x, float y) { return in_egg(x, y, cx, cy, rx, ry); }, kShell);
    // The pattern, clipped to the shell: spots, bands, zigzag or speckles.
    auto on_shell = [&](auto&& shape) {
        p.fill([&](float x, float y) { return in_egg(x, y, cx, cy, rx, ry) && shape(x, y); }, pal.main);
    };
    switch (n % 4u) {
        case 0:  // big spots
            on_shell([&](float x, float y) {
                const float s[4][3] = {{24, 22, 5}, {40, 30, 6}, {28, 44, 7}, {44, 50, 4}};
                for (const auto& c : s)
                    if ((x - c[0]) * (x - c[0]) + (y - c[1]) * (y - c[1]) <= c[2] * c[2]) return true;
                return false;
            });
            break;
        case 1:  // two bands
            on_shell([](float, float y) { return (y > 26.0f && y < 32.0f) || (y > 42.0f && y < 48.0f); });
            break;
        case 2:  // a zigzag belt
            on_shell([](float x, float y) {
                const float t = std::fmod(x, 10.0f);
                const float edge = 34.0f + (t < 5.0f ? t : 10.0f - t) * 1.4f;
                return y > edge - 5.0f && y < edge + 2.0f;
            });
            break;
        default:  // speckles and a dark crown
            on_shell([](float x, float y) {
                const int gx = static_cast<int>(x) / 6, gy = static_cast<int>(y) / 6;
                const float ox = static_cast<float>(gx * 6 + 3 + (gy % 2) * 2), oy = static_cast<float>(gy * 6 + 3);
                return y < 18.0f || (x - ox) * (x - ox) + (y - oy) * (y - oy) <= 2.2f;
            });
            break;
    }
    // Higher eggs of the chain carry more of the dark colour at the foot.
    const float foot = 60.0f - 4.0f * static_cast<float>(n % 4u);
    p.fill([&](float x, float y) { return in_egg(x, y, cx, cy, rx, ry) && y > foot; }, pal.dark);
    p.circle({25, 20}, 4.0f, {255, 255, 255, 200});
    paint_crack(p, cx, cy - ry + 1.0f, crack, n);
    if (crack >= 2u) {  // a chip out of the shell
        p.polygon({{cx + 6, cy - ry + 6}, {cx + 14, cy - ry + 10}, {cx + 9, cy - ry + 15}}, kInk);
    }
}

void paint_orb(Painter& p, std::uint32_t n, std::uint32_t crack, const Palette& pal) {
    const Vec2 c{32.0f, 32.0f};
    p.glow(c, 31.0f, pal.light);
    p.circle(c, 25.0f, kInk);
    p.circle(c, 23.0f, pal.dark);
    p.circle(c, 19.0f, pal.main);
    // The core: a star whose points grow with the item.
    const int points = 3 + static_cast<int>(n % 5u);
    std::vector<Vec2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points) - 1.5707963f;
        const float r = (i % 2 == 0) ? 12.0f : 5.0f;
        star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    p.polygon(star, pal.light);
    p.ring(c, 21.0f, 19.5f, {255, 255, 255, 120});
    p.circle({24, 22}, 4.5f, {255, 255, 255, 210});
    paint_crack(p, c.x, c.y - 23.0f, crack, n);
}

}  // namespace eng::art
