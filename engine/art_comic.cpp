/*
 * Paints the story's 300 by 110 panels, each a small scene built from back to front.
 * paint_comic_panel reads a page and a panel number from the name, turns them into one scene
 * number and runs that scene's case. Backdrops are drawn straight through the Painter, while icon
 * has another picture generated by name and blit copies it, scaled, into the same image. Later
 * calls cover earlier ones, so the order of calls within a case is the depth order, and the border
 * comes last. No state is kept here between calls; even the skylines follow from fixed seeds.
 */
#include "engine/art_comic.hpp"

#include <cmath>
#include <string>

#include "engine/art_atlas.hpp"

namespace eng::art {

namespace {

// The scenes below place everything in absolute pixels for this size, so changing either number
// means laying out every scene again.
constexpr int kW = 300;
constexpr int kH = 110;

void sky(Painter& p, Rgba top, Rgba bottom) {
    for (int y = 0; y < kH; ++y) {
        // Dividing by kH - 1 makes t exactly 0 on the first row and 1 on the last, so both given
        // colours really appear.
        const float t = static_cast<float>(y) / static_cast<float>(kH - 1);
        // The channel differences are taken as int, so a channel may fall as well as rise from top
        // to bottom.
        const Rgba row{static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                       static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                       static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t), 255};
        p.rect(0.0f, static_cast<float>(y), static_cast<float>(kW), 1.0f, row);
    }
}

// Lays buildings side by side from the left edge until the width is covered, all standing on base.
// Shapes come from a number sequence started by seed, so the same seed gives the same skyline each
// time.
void skyline(Painter& p, Rgba color, float base, std::uint32_t seed) {
    float x = 0.0f;
    std::uint32_t s = seed;
    while (x < static_cast<float>(kW)) {
        // Unsigned arithmetic wraps on overflow, which keeps the sequence well defined for any
        // seed.
        s = s * 1664525u + 1013904223u;
        // Widths run from 16 to 37 and heights from 20 to 59. The width is never zero, so the loop
        // always moves on and ends; the last building may reach past the right edge.
        const float w = 16.0f + static_cast<float>((s >> 8) % 22u);
        const float h = 20.0f + static_cast<float>((s >> 16) % 40u);
        // Two pixels less than the step leaves a gap of sky between neighbours.
        p.rect(x, base - h, w - 2.0f, h, color);
        // Two bits decide whether there are windows: three of their four values give a column of
        // them. Bit 12 then picks bright or dim for the whole column, since s does not change
        // inside the loop.
        if (((s >> 4) & 3u) != 0u) {
            for (float wy = base - h + 5.0f; wy < base - 6.0f; wy += 9.0f)
                p.rect(x + 4.0f, wy, 3.0f, 3.0f,
                       {255, 220, 120, static_cast<std::uint8_t>(((s >> 12) & 1u) ? 200 : 40)});
        }
        x += w;
    }
}

void ground(Painter& p, float top, Rgba color) { p.rect(0.0f, top, static_cast<float>(kW), kH - top, color); }

// Draws a generated picture so that its longer side becomes size: a 64 by 32 source at size 56 is
// scaled by 0.875 to 56 by 28. The image must be the one p paints on, or icons and shapes would
// land on different canvases.
void icon(Painter& p, Image& image, std::string_view name, float x, float y, float size, bool flip = false) {
    (void)p;
    const Image src = generate_art(name);
    blit(image, src, x, y, size / static_cast<float>(src.height > src.width ? src.height : src.width), flip);
}

void moon(Painter& p, Vec2 c) {
    p.glow(c, 26.0f, {255, 250, 210, 90});
    p.circle(c, 11.0f, {250, 245, 215, 255});
    p.circle({c.x + 4.0f, c.y - 3.0f}, 2.5f, {220, 215, 190, 255});
}

// Covers a 3 pixel border on all four sides, and with it whatever a scene drew up to the edge.
void frame(Painter& p) {
    p.fill([](float x, float y) { return x < 3.0f || y < 3.0f || x >= kW - 3.0f || y >= kH - 3.0f; },
           {20, 18, 26, 255});
}

}  // namespace

void comic_size(int& width, int& height) {
    width = kW;
    height = kH;
}

void blit(Image& dst, const Image& src, float x, float y, float scale, bool flip_x) {
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones.
    if (!src.valid() || !(scale > 0.0f)) return;
    Painter p(dst);
    const int w = static_cast<int>(static_cast<float>(src.width) * scale);
    const int h = static_cast<int>(static_cast<float>(src.height) * scale);
    // Walks the target pixels and looks up the nearest source pixel for each, so enlarging leaves
    // no holes. At scale 0.875 a source 64 wide gives 56 columns, and column 55 reads source
    // column 62.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            int sx = static_cast<int>(static_cast<float>(i) / scale);
            const int sy = static_cast<int>(static_cast<float>(j) / scale);
            // Mirrors the lookup rather than the position: column 0 reads the last source column,
            // and the picture still starts at x.
            if (flip_x) sx = src.width - 1 - sx;
            const Rgba c = src.pixel(sx, sy);
            // Fully transparent pixels are skipped, so the scene behind shows around the figure.
            if (c.a == 0) continue;
            const int dx = static_cast<int>(x) + i, dy = static_cast<int>(y) + j;
            p.rect(static_cast<float>(dx), static_cast<float>(dy), 1.0f, 1.0f, c);
        }
    }
}

void paint_comic_panel(Painter& p, std::string_view name) {
    // The page and panel from "comic_<page>_<panel>".
    int page = 0, panel = 0;
    // Skips the six characters of "comic_". A shorter name fails the bounds checks below and
    // leaves both numbers 0. The tests against 100 stop the reading at 999 at most, so a long run
    // of digits cannot overflow.
    std::size_t i = 6;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && page < 100) page = page * 10 + (name[i++] - '0');
    if (i < name.size() && name[i] == '_') ++i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && panel < 100) panel = panel * 10 + (name[i++] - '0');
    // This is the painter's own image, so icons copied into it and shapes drawn through p stack in
    // call order.
    Image& img = p.image();
    // Both numbers count from 1: "comic_2_3" gives 1 * 3 + 2 = 5. The panel is not limited to
    // kComicPanels, so "comic_1_4" gives 3, the same scene as "comic_2_1".
    const int scene = (page - 1) * kComicPanels + (panel - 1);
    switch (scene) {
        case 0:  // the city falls silent at night
            sky(p, {16, 20, 48, 255}, {60, 50, 90, 255});
            moon(p, {250, 26});
            skyline(p, {30, 30, 50, 255}, 96.0f, 7u);
            ground(p, 96.0f, {40, 36, 40, 255});
            break;
        case 1:  // the dead rise from the streets
            sky(p, {30, 16, 30, 255}, {90, 40, 50, 255});
            skyline(p, {40, 24, 34, 255}, 90.0f, 11u);
            ground(p, 90.0f, {60, 44, 40, 255});
            // Draws z1, z3, z5, z7 and z9. The 56 pixel step is less than the size of 62, so
            // square pictures overlap, each over the one to its left.
            for (int k = 0; k < 5; ++k)
                icon(p, img, "z" + std::to_string(1 + k * 2), 20.0f + 56.0f * k, 40.0f + (k % 2) * 6.0f, 62.0f);
            break;
        case 2:  // a few survivors are left
            sky(p, {24, 26, 40, 255}, {70, 60, 80, 255});
            skyline(p, {36, 34, 48, 255}, 92.0f, 3u);
            ground(p, 92.0f, {50, 46, 50, 255});
            p.glow({150, 80}, 50.0f, {255, 160, 60, 130});
            p.polygon({{140, 92}, {150, 70}, {160, 92}}, {255, 150, 40, 255});
            icon(p, img, "c_1", 86.0f, 44.0f, 56.0f);
            icon(p, img, "c_4", 170.0f, 44.0f, 56.0f, true);
            break;
        case 3:  // an old pistol in the ruins
            sky(p, {60, 54, 70, 255}, {120, 100, 90, 255});
            ground(p, 80.0f, {90, 80, 70, 255});
            for (int k = 0; k < 6; ++k)
                p.rect(20.0f + 45.0f * k, 70.0f - (k % 3) * 6.0f, 30.0f, 14.0f, {110, 100, 96, 255});
            p.glow({150, 60}, 40.0f, {255, 240, 160, 160});
            icon(p, img, "g1", 110.0f, 24.0f, 80.0f);
            break;
        case 4:  // every zombie you drop leaves gold
            sky(p, {40, 30, 60, 255}, {90, 70, 90, 255});
            ground(p, 88.0f, {70, 56, 50, 255});
            icon(p, img, "c_1", 14.0f, 30.0f, 66.0f);
            icon(p, img, "g1", 62.0f, 44.0f, 40.0f);
            // A thin wedge from the gun at x 104 to the hit at 180, drawn before the hit effect so
            // that the effect covers its wide end.
            p.polygon({{104, 58}, {180, 56}, {180, 60}}, {255, 230, 120, 255});
            icon(p, img, "fx_hit_cri", 176.0f, 34.0f, 40.0f);
            icon(p, img, "z3", 200.0f, 28.0f, 66.0f, true);
            for (int k = 0; k < 4; ++k) icon(p, img, "Icon_Gold", 190.0f + 22.0f * k, 82.0f - (k % 2) * 8.0f, 20.0f);
            break;
        case 5:  // gold buys better guns
            sky(p, {50, 40, 30, 255}, {110, 80, 50, 255});
            p.rounded_rect(20, 20, 260, 70, 8, {70, 50, 30, 255});
            icon(p, img, "Icon_Gold", 34.0f, 36.0f, 40.0f);
            p.polygon({{86, 50}, {106, 56}, {86, 62}}, {255, 230, 120, 255});
            icon(p, img, "g5", 116.0f, 26.0f, 60.0f);
            icon(p, img, "g15", 190.0f, 26.0f, 60.0f);
            icon(p, img, "fx_upgrade", 226.0f, 10.0f, 50.0f);
            break;
        case 6:  // survivors gather at the camp
            sky(p, {30, 50, 80, 255}, {90, 120, 140, 255});
            ground(p, 90.0f, {70, 90, 60, 255});
            icon(p, img, "base_1", 110.0f, 22.0f, 80.0f);
            // Gives c_2 at x 20, c_5 mirrored at 220 and c_8 at 60, so two stand left of the base
            // and one right.
            for (int k = 0; k < 3; ++k)
                icon(p, img, "c_" + std::to_string(2 + k * 3), 20.0f + 200.0f * (k % 2) + (k == 2 ? 40.0f : 0.0f),
                     44.0f, 50.0f, k == 1);
            break;
        case 7:  // heroes and drones join the fight
            sky(p, {40, 60, 100, 255}, {120, 140, 170, 255});
            ground(p, 92.0f, {60, 70, 60, 255});
            icon(p, img, "c_7", 40.0f, 36.0f, 60.0f);
            icon(p, img, "c_12", 100.0f, 36.0f, 60.0f);
            icon(p, img, "dr_1", 170.0f, 10.0f, 50.0f);
            icon(p, img, "dr_4", 226.0f, 24.0f, 46.0f);
            break;
        case 8:  // together you hold the line
            sky(p, {50, 30, 40, 255}, {140, 70, 60, 255});
            ground(p, 92.0f, {70, 50, 40, 255});
            p.rect(140, 50, 10, 42, {120, 110, 100, 255});  // the wall
            icon(p, img, "c_1", 70.0f, 38.0f, 56.0f);
            icon(p, img, "c_9", 20.0f, 38.0f, 56.0f);
            // Draws z4, z5 and z6 right of the wall. The last starts at 250, so at full width it
            // runs 8 pixels past the panel.
            for (int k = 0; k < 3; ++k) icon(p, img, "z" + std::to_string(4 + k), 170.0f + 40.0f * k, 36.0f, 58.0f);
            icon(p, img, "fx_explosion", 180.0f, 20.0f, 60.0f);
            break;
        case 9:  // hunt bosses, clear dungeons
            sky(p, {20, 10, 20, 255}, {70, 20, 30, 255});
            ground(p, 94.0f, {50, 30, 30, 255});
            // From y -8 at size 118 a square picture ends at 110, the panel's bottom edge, with
            // its top 8 rows above the panel.
            icon(p, img, "z33", 150.0f, -8.0f, 118.0f);
            icon(p, img, "c_13", 30.0f, 40.0f, 56.0f);
            icon(p, img, "g24", 78.0f, 52.0f, 40.0f);
            break;
        case 10:  // rare materials craft mighty weapons
            sky(p, {30, 20, 50, 255}, {70, 50, 100, 255});
            // Draws m_20 to m_23; they end at x 164, just before the arrow that starts at 170.
            for (int k = 0; k < 4; ++k) icon(p, img, "m_" + std::to_string(20 + k), 14.0f + 38.0f * k, 40.0f, 36.0f);
            p.polygon({{170, 50}, {190, 58}, {170, 66}}, {255, 230, 120, 255});
            p.glow({240, 58}, 44.0f, {200, 140, 255, 160});
            icon(p, img, "g49", 200.0f, 28.0f, 76.0f);
            break;
        case 11:  // stronger even while you rest
            sky(p, {14, 18, 40, 255}, {40, 40, 80, 255});
            moon(p, {50, 24});
            ground(p, 92.0f, {40, 40, 56, 255});
            icon(p, img, "base_3", 30.0f, 30.0f, 66.0f);
            for (int k = 0; k < 3; ++k) {
                p.polygon(star_shape({120.0f + 26.0f * k, 30.0f - 8.0f * k}, 7.0f, 3.0f, 5), {255, 240, 170, 255});
            }
            for (int k = 0; k < 5; ++k) icon(p, img, "Icon_Gold", 180.0f + 20.0f * k, 70.0f - 10.0f * (k % 2), 22.0f);
            icon(p, img, "fx_levelup", 200.0f, 4.0f, 60.0f);
            break;
        case 12:  // the horde grows every day
            sky(p, {40, 10, 10, 255}, {110, 40, 30, 255});
            ground(p, 94.0f, {60, 30, 26, 255});
            // Nine figures give the numbers 1, 6, 11 up to 41. The remainder keeps numbers within
            // 1 to 44 and would first matter for a tenth, where 1 + 45 % 44 is 2.
            for (int k = 0; k < 9; ++k)
                icon(p, img, "z" + std::to_string(1 + (k * 5) % 44), 4.0f + 33.0f * k, 28.0f + (k % 3) * 8.0f, 54.0f,
                     true);
            break;
        case 13:  // but so do you
            sky(p, {60, 80, 140, 255}, {200, 170, 120, 255});
            ground(p, 94.0f, {90, 80, 60, 255});
            p.glow({150, 60}, 60.0f, {255, 230, 150, 150});
            icon(p, img, "c_23", 110.0f, 14.0f, 80.0f);
            icon(p, img, "g50", 170.0f, 46.0f, 50.0f);
            break;
        // Scene 14, "comic_5_3", is drawn here, and so is any number outside 0 to 13, including
        // the negative ones from a name without digits.
        default:  // lock and load
            sky(p, {90, 30, 20, 255}, {220, 120, 40, 255});
            ground(p, 94.0f, {80, 50, 30, 255});
            icon(p, img, "c_1", 30.0f, 30.0f, 70.0f);
            icon(p, img, "g1", 86.0f, 50.0f, 44.0f);
            icon(p, img, "fx_gunfire_2", 128.0f, 52.0f, 40.0f);
            icon(p, img, "fx_explosion", 190.0f, 16.0f, 80.0f);
            icon(p, img, "z2", 210.0f, 30.0f, 60.0f, true);
            break;
    }
    frame(p);
}

}  // namespace eng::art
