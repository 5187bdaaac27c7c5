/*
 * Paints the battle field's fence and obstacles, the stage maps and a set of icons, each straight
 * onto the Painter it is given. Shapes are laid from back to front, and many are drawn twice,
 * first dark and then slightly smaller in the main colour, so that a rim is left as the outline.
 * The fence, the auto-fire mark and the caption back measure the canvas and adapt to it; the
 * others use fixed coordinates that fit a canvas 64 units wide. Nothing is remembered between
 * calls, so the arguments and the canvas decide the picture.
 */
#include "engine/art_field.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/art_glyphs.hpp"

namespace eng::art {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{30, 28, 36, 255};
constexpr Rgba kWood{150, 105, 65, 255};
constexpr Rgba kGold{250, 200, 40, 255};

// A wooden plank from (x, y) of size w x h; `broken` cuts its top off in a jag.
void plank(Painter& p, float x, float y, float w, float h, bool broken) {
    const Rgba dark = scale_rgb(kWood, 0.55f);
    // The jagged top lies between 0.3 and 0.5 of the height, and everything above it stays empty.
    // At h 40 its outer points sit 18, 12, 20 and 14 below y, and the inner ones about 1 lower,
    // which leaves the dark rim along the break. No grain or nail is drawn, as both would start
    // above the break.
    if (broken) {
        p.polygon({{x, y + h},
                   {x, y + h * 0.45f},
                   {x + w * 0.4f, y + h * 0.3f},
                   {x + w * 0.65f, y + h * 0.5f},
                   {x + w, y + h * 0.35f},
                   {x + w, y + h}},
                  dark);
        p.polygon({{x + 1, y + h - 1},
                   {x + 1, y + h * 0.47f},
                   {x + w * 0.4f, y + h * 0.33f},
                   {x + w * 0.65f, y + h * 0.53f},
                   {x + w - 1, y + h * 0.38f},
                   {x + w - 1, y + h - 1}},
                  kWood);
        return;
    }
    p.rect(x, y, w, h, dark);
    // The inset of 1 on each side leaves the dark rectangle visible as an outline.
    p.rect(x + 1, y + 1, w - 2, h - 2, kWood);
    p.rect(x + w * 0.3f, y + 2, 1, h - 4, scale_rgb(kWood, 0.8f));  // grain
    p.circle({x + w * 0.5f, y + 3}, 1.0f, {60, 60, 70, 255});       // nail
}

}  // namespace

void paint_fence(Painter& p, std::uint32_t damage) {
    // Stages above 3 are drawn as stage 3, which also limits the number of cracks below.
    damage = std::min(damage, 3u);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // Upright planks, two cross rails; each stage breaks more planks and adds cracks.
    const int planks = 4;
    // Each plank takes a quarter of the width less 1, so a gap of 1 stays between neighbours: at
    // width 64 they cover 0.5 to 15.5, 16.5 to 31.5 and so on.
    const float pw = w / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        // The damage adds up, so a plank broken at one stage stays broken at the next: plank 1
        // goes first, then 3, then 0. Plank 2 is whole at every stage.
        const bool broken = (damage >= 1 && i == 1) || (damage >= 2 && i == 3) || (damage >= 3 && i == 0);
        plank(p, static_cast<float>(i) * pw + 0.5f, 0.0f, pw - 1.0f, h, broken);
    }
    const Rgba rail = scale_rgb(kWood, 0.75f);
    // The rails come after the planks so that they cross in front. The lighter strip starts 0.01
    // of the height lower and is 0.02 thinner, leaving a dark edge above and below.
    p.rect(0, h * 0.2f, w, h * 0.1f, scale_rgb(rail, 0.6f));
    p.rect(0, h * 0.21f, w, h * 0.08f, rail);
    // The lower rail is gone at the last stage.
    if (damage < 3) {
        p.rect(0, h * 0.7f, w, h * 0.1f, scale_rgb(rail, 0.6f));
        p.rect(0, h * 0.71f, w, h * 0.08f, rail);
    }
    // One crack for each stage, at 0.2, 0.5 and 0.8 of the width. They run from 0.35 to 0.6 of the
    // height, between the two rails.
    for (std::uint32_t k = 0; k < damage; ++k) {  // cracks
        const float x = w * (0.2f + 0.3f * static_cast<float>(k));
        p.stroke({{x, h * 0.35f}, {x + 2, h * 0.5f}, {x - 1, h * 0.6f}}, 0.7f, kInk);
    }
}

// Must list the same names that paint_obstacle tells apart. A new obstacle needs an entry here and
// a branch there, because the last branch there takes every other name and draws the barricade.
bool is_obstacle(std::string_view name) {
    return name == "bg_sandbag" || name == "bg_barrel" || name == "bg_wreck" || name == "bg_barricade";
}

void paint_obstacle(Painter& p, std::string_view name) {
    if (name == "bg_sandbag") {
        const Rgba sack{185, 160, 110, 255};
        // Stacks 3, 2 and 1 sacks from the bottom up. Each row moves right by 8, about half a
        // sack, so row 0 starts at x 8, 25 and 42 and row 1 at 16 and 33. Rows rise by 11 while a
        // sack is 12 high, so each row overlaps the one below it by 1.
        for (int row = 0; row < 3; ++row) {
            const int n = 3 - row;
            for (int i = 0; i < n; ++i) {
                const float x = 8.0f + static_cast<float>(row) * 8.0f + static_cast<float>(i) * 17.0f;
                const float y = 30.0f - static_cast<float>(row) * 11.0f;
                p.rounded_rect(x, y, 17, 12, 6, scale_rgb(sack, 0.6f));
                p.rounded_rect(x + 1, y + 1, 15, 9, 5, sack);
            }
        }
    } else if (name == "bg_barrel") {
        const Rgba steel{170, 60, 45, 255};
        for (int i = 0; i < 2; ++i) {
            const float x = 10.0f + static_cast<float>(i) * 24.0f;
            p.rounded_rect(x, 6, 20, 34, 4, scale_rgb(steel, 0.55f));
            p.rounded_rect(x + 1, 7, 18, 32, 3, steel);
            p.rect(x, 14, 20, 2, scale_rgb(steel, 0.5f));
            p.rect(x, 30, 20, 2, scale_rgb(steel, 0.5f));
            // A translucent streak of light, drawn after the hoops so that it runs over them and
            // they still show through.
            p.rect(x + 4, 9, 3, 28, {230, 140, 110, 120});
        }
    } else if (name == "bg_wreck") {
        const Rgba body{90, 110, 120, 255};
        p.polygon({{4, 38}, {8, 22}, {20, 20}, {28, 10}, {48, 10}, {56, 22}, {60, 38}}, scale_rgb(body, 0.55f));
        p.polygon({{6, 36}, {10, 24}, {21, 22}, {29, 12}, {47, 12}, {54, 24}, {58, 36}}, body);
        p.polygon({{31, 14}, {45, 14}, {50, 22}, {30, 22}}, {60, 70, 80, 255});  // broken window
        // The wheels are centred on the body's bottom edge and painted after it, so they cover its
        // lower corners.
        p.circle({16, 38}, 6, kInk);
        p.circle({48, 38}, 6, kInk);
        p.polygon(star_shape({40, 30}, 4, 1.5f, 5), {200, 120, 60, 255});  // rust
    } else {                                                               // the barricade: crossed beams
        const Rgba beam{140, 100, 60, 255};
        p.stroke({{8, 38}, {56, 8}}, 4.5f, scale_rgb(beam, 0.55f));
        p.stroke({{8, 38}, {56, 8}}, 3.5f, beam);
        // Both layers of the first beam are finished before the second begins, so the second
        // passes in front with its dark edge unbroken.
        p.stroke({{8, 8}, {56, 38}}, 4.5f, scale_rgb(beam, 0.55f));
        p.stroke({{8, 8}, {56, 38}}, 3.5f, beam);
        p.rect(4, 30, 56, 6, scale_rgb(beam, 0.7f));
        // The spikes stand on the top edge of the crossbar, y 30.
        for (float x : {14.0f, 32.0f, 50.0f}) p.polygon({{x - 3, 30}, {x, 22}, {x + 3, 30}}, {200, 200, 210, 255});
    }
}

void paint_fence_icon(Painter& p) {
    p.circle({32, 32}, 30, scale_rgb(kWood, 0.45f));
    p.circle({32, 32}, 27, {80, 120, 70, 255});
    // Pickets 10 wide at a step of 13 leave gaps of 3 through which the green disc shows. The
    // rails follow so that they lie across all three.
    for (int i = 0; i < 3; ++i) {
        const float x = 15.0f + static_cast<float>(i) * 13.0f;
        p.polygon({{x, 50}, {x, 20}, {x + 5, 14}, {x + 10, 20}, {x + 10, 50}}, scale_rgb(kWood, 0.55f));
        p.polygon({{x + 1, 49}, {x + 1, 21}, {x + 5, 16}, {x + 9, 21}, {x + 9, 49}}, kWood);
    }
    p.rect(10, 26, 44, 5, scale_rgb(kWood, 0.7f));
    p.rect(10, 40, 44, 5, scale_rgb(kWood, 0.7f));
}

void paint_boss_wave_icon(Painter& p) {
    p.circle({32, 32}, 30, {90, 10, 20, 255});
    p.circle({32, 32}, 27, {210, 40, 50, 255});
    p.circle({32, 28}, 15, kWhite);  // a skull
    p.rect(24, 36, 16, 10, kWhite);
    // The eyes, and the gaps between the teeth below, repeat the disc's red so that they look like
    // holes through the skull. A new disc colour has to be changed in these places too.
    p.circle({26, 28}, 4.5f, {210, 40, 50, 255});
    p.circle({38, 28}, 4.5f, {210, 40, 50, 255});
    for (float x : {27.0f, 32.0f, 37.0f}) p.rect(x - 1, 40, 2, 6, {210, 40, 50, 255});
    // Painted last because its lower edge at y 14 overlaps the top of the skull, which reaches up
    // to 13.
    p.polygon({{18, 14}, {22, 6}, {27, 13}, {32, 4}, {37, 13}, {42, 6}, {46, 14}}, kGold);  // its crown
}

void paint_buff_icon(Painter& p, std::uint32_t kind) {
    // In the same order as the cases below, as one index picks both the tile and the sign. A kind
    // above 3 wraps around, so 4 gives the gold tile and sign again.
    static constexpr Rgba kTile[4] = {
        {230, 170, 40, 255}, {70, 140, 230, 255}, {200, 80, 200, 255}, {80, 170, 90, 255}};
    const Rgba tile = kTile[kind % 4u];
    p.rounded_rect(2, 2, 60, 60, 12, scale_rgb(tile, 0.45f));
    p.rounded_rect(5, 5, 54, 54, 10, tile);
    switch (kind % 4u) {
        case 0:  // gold up: a coin and an arrow
            p.circle({28, 36}, 16, {150, 100, 10, 255});
            p.circle({28, 36}, 13.5f, kGold);
            p.rect(26, 28, 4, 16, {200, 145, 20, 255});
            p.polygon({{44, 24}, {52, 14}, {60, 24}, {55, 24}, {55, 34}, {49, 34}, {49, 24}}, kWhite);
            break;
        case 1:  // auto skill: a lightning bolt in a ring
            p.ring({32, 32}, 22, 18, kWhite);
            p.polygon({{36, 10}, {20, 36}, {31, 36}, {27, 54}, {44, 26}, {33, 26}}, {255, 235, 90, 255});
            break;
        case 2:  // bonus: a star and a plus
            p.polygon(star_shape({28, 36}, 18, 8, 5), kWhite);
            p.rect(44, 10, 4, 16, kWhite);
            p.rect(38, 16, 16, 4, kWhite);
            break;
        default:  // the base: a house
            p.polygon({{12, 32}, {32, 12}, {52, 32}}, kWhite);
            p.rect(18, 30, 28, 22, kWhite);
            // The door uses the tile's own colour, so it reads as an opening in the white wall.
            p.rect(28, 38, 8, 14, tile);
            break;
    }
}

void paint_map_icon(Painter& p, std::uint32_t n) {
    // Eight landscapes (dusk town, forest, desert, snow, volcano, coast,
    // graveyard, ruined city), each by day, at dusk and at night: 24 maps of
    // their own before a picture repeats, and no number on any of them.
    static constexpr Rgba kSky[8] = {{240, 150, 90, 255},  {110, 170, 220, 255}, {250, 210, 120, 255},
                                     {190, 215, 240, 255}, {120, 70, 70, 255},   {120, 200, 240, 255},
                                     {150, 150, 175, 255}, {170, 180, 190, 255}};
    static constexpr Rgba kGround[8] = {{90, 70, 60, 255},    {60, 130, 60, 255},  {210, 170, 90, 255},
                                        {235, 240, 250, 255}, {60, 40, 40, 255},   {60, 110, 200, 255},
                                        {70, 90, 60, 255},    {110, 105, 100, 255}};
    // Maps count from 1. Zero is treated as map 1, since the unsigned n - 1 would otherwise wrap
    // to a huge number.
    const std::uint32_t i = n == 0 ? 0u : n - 1u;
    // The landscape changes with every map and the time of day after every eight. Map 20 has i 19,
    // so k is 3 and time 2: snow at night. Map 25 has i 24 and repeats map 1.
    const std::uint32_t k = i % 8u;
    const std::uint32_t time = (i / 8u) % 3u;  // 0 day, 1 dusk, 2 night
    const float light = time == 0 ? 1.0f : (time == 1 ? 0.78f : 0.5f);
    Rgba sky = scale_rgb(kSky[k], light);
    // The sum is made in int and limited before it is narrowed to a byte, where a larger value
    // would wrap to a dark one. The table's highest red, 250, comes to about 195 at dusk and so to
    // 255, right at the limit.
    if (time == 1) sky = {static_cast<std::uint8_t>(std::min(255, sky.r + 60)), sky.g, sky.b, 255};
    if (time == 2) sky = {sky.r, sky.g, static_cast<std::uint8_t>(std::min(255, sky.b + 50)), 255};
    const Rgba ground = scale_rgb(kGround[k], light);
    p.rounded_rect(2, 2, 60, 60, 10, {40, 36, 48, 255});
    // Sky and ground share the same rounded inner area and split it at y 38, so each point belongs
    // to exactly one of them. The landscapes below rest on this horizon; moving it means moving
    // them too.
    p.fill([](float x, float y) { return inside_rounded_rect(5, 5, 54, 54, 8, x, y) && y < 38; }, sky);
    p.fill([](float x, float y) { return inside_rounded_rect(5, 5, 54, 54, 8, x, y) && y >= 38; }, ground);
    // The sky's light: none by day (the desert keeps its sun), a low red sun
    // at dusk, a moon and two stars at night.
    if (time == 1) p.circle({14, 34}, 6, {255, 120, 70, 255});
    if (time == 2) {
        p.circle({14, 13}, 5, {245, 240, 210, 255});
        // A second disc in the sky's colour cuts the moon to a crescent. It has to use the tinted
        // sky computed above, or the cut would show as a spot.
        p.circle({16, 11}, 4, sky);
        p.circle({30, 10}, 1, kWhite);
        p.circle({52, 14}, 1, kWhite);
    }
    // Scenery is darkened by light to match the time of day, while things that glow, such as lit
    // windows and lava, keep full colours and stand out at night.
    switch (k) {
        case 0:  // houses
            for (int h = 0; h < 3; ++h) {
                const float x = 10.0f + static_cast<float>(h) * 16.0f;
                p.rect(x, 26, 12, 12, scale_rgb({70, 50, 60, 255}, light));
                p.polygon({{x - 1, 26}, {x + 6, 19}, {x + 13, 26}}, scale_rgb({110, 50, 50, 255}, light));
                if (time == 2) p.rect(x + 4, 30, 4, 4, {255, 220, 120, 255});  // lit windows
            }
            break;
        case 1:  // pines
            for (int t = 0; t < 4; ++t) {
                const float x = 12.0f + static_cast<float>(t) * 13.0f;
                p.polygon({{x - 6, 38}, {x, 18}, {x + 6, 38}}, scale_rgb({30, 90, 50, 255}, light));
            }
            break;
        case 2:  // the sun and a cactus
            // By day only, as dusk and night have already placed their own light in the sky.
            if (time == 0) p.circle({46, 18}, 7, {255, 240, 160, 255});
            p.rect(20, 22, 5, 18, scale_rgb({70, 140, 70, 255}, light));
            p.rect(14, 26, 4, 8, scale_rgb({70, 140, 70, 255}, light));
            p.rect(27, 24, 4, 8, scale_rgb({70, 140, 70, 255}, light));
            break;
        case 3:  // snowy peaks
            p.polygon({{6, 38}, {22, 14}, {38, 38}}, scale_rgb({120, 130, 150, 255}, light));
            // The cap's lower corners lie exactly on the mountain's slopes: at y 23 the left
            // slope, from (22, 14) to (6, 38), is at x 16. Changing the peak means working them
            // out again.
            p.polygon({{16, 23}, {22, 14}, {28, 23}}, scale_rgb(kWhite, light));
            p.polygon({{28, 38}, {42, 18}, {58, 38}}, scale_rgb({140, 150, 170, 255}, light));
            break;
        case 4:  // a volcano with its glow and a lava stream
            p.polygon({{8, 38}, {26, 16}, {38, 16}, {56, 38}}, scale_rgb({80, 60, 55, 255}, light));
            p.polygon({{26, 16}, {32, 8}, {38, 16}}, {255, 140, 40, 255});
            // The stream runs on to y 48, past the horizon, so it flows over the ground in front.
            p.stroke({{32, 17}, {29, 26}, {33, 32}, {30, 38}, {27, 48}}, 1.6f, {255, 110, 30, 255});
            break;
        case 5:  // the sea's edge: a palm on the sand, a sail on the water
            // In this landscape the ground colour is the sea. Sand covers it from y 46 down,
            // leaving a band of water from 38 to 46 for the boat.
            p.fill([](float x, float y) { return inside_rounded_rect(5, 5, 54, 54, 8, x, y) && y >= 46; },
                   scale_rgb({230, 205, 140, 255}, light));
            p.rect(17, 24, 3, 22, scale_rgb({130, 90, 60, 255}, light));
            p.polygon({{18, 24}, {6, 28}, {18, 20}, {30, 28}}, scale_rgb({50, 150, 70, 255}, light));
            p.polygon({{40, 42}, {52, 42}, {49, 45}, {43, 45}}, scale_rgb({120, 80, 60, 255}, light));
            p.polygon({{46, 41}, {46, 28}, {54, 41}}, scale_rgb(kWhite, light));
            break;
        case 6:  // graves and a bare tree
            for (int g = 0; g < 3; ++g) {
                const float x = 12.0f + static_cast<float>(g) * 12.0f;
                p.rounded_rect(x, 29, 8, 11, 3, scale_rgb({160, 160, 170, 255}, light));
                p.rect(x + 3, 31, 2, 6, scale_rgb({90, 90, 100, 255}, light));
            }
            p.stroke({{50, 40}, {50, 22}, {44, 15}}, 1.4f, scale_rgb({60, 45, 40, 255}, light));
            p.stroke({{50, 27}, {56, 20}}, 1.2f, scale_rgb({60, 45, 40, 255}, light));
            break;
        default:  // a ruined city: broken towers
            p.polygon({{8, 38}, {8, 16}, {14, 13}, {18, 18}, {18, 38}}, scale_rgb({85, 85, 95, 255}, light));
            p.polygon({{22, 38}, {22, 22}, {30, 20}, {30, 38}}, scale_rgb({100, 95, 105, 255}, light));
            // The three points from (42, 20) to (42, 28) cut a notch into the tower's right side.
            p.polygon({{34, 38}, {34, 12}, {42, 12}, {42, 20}, {38, 24}, {42, 28}, {42, 38}},
                      scale_rgb({75, 75, 85, 255}, light));
            p.rect(36, 16, 3, 3, time == 2 ? Rgba{255, 220, 120, 255} : scale_rgb({40, 40, 50, 255}, light));
            break;
    }
    // Drawn after the scenery and not darkened, so the pin looks the same on all maps.
    p.circle({46, 48}, 5, {220, 50, 50, 255});  // the stage's pin
    p.circle({46, 48}, 2, kWhite);
}

void paint_auto_fire(Painter& p) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The centre sits slightly above the middle of the canvas, and the radius follows the shorter
    // side so the ring stays round on a wide button.
    const Vec2 c{w * 0.5f, h * 0.48f};
    const float r = std::min(w, h) * 0.3f;
    p.ring(c, r, r - 3.0f, kWhite);
    // Each tick is 8 long and centred on the ring's outer edge, reaching 4 outwards and 4 inwards.
    // On a 64 by 64 canvas the radius is 19.2 and the top tick runs from y 7.52 to 15.52.
    p.rect(c.x - 1.5f, c.y - r - 4.0f, 3.0f, 8.0f, kWhite);
    p.rect(c.x - 1.5f, c.y + r - 4.0f, 3.0f, 8.0f, kWhite);
    p.rect(c.x - r - 4.0f, c.y - 1.5f, 8.0f, 3.0f, kWhite);
    p.rect(c.x + r - 4.0f, c.y - 1.5f, 8.0f, 3.0f, kWhite);
    GlyphStyle st;
    // The letter's height follows the ring: for a radius of 19.2 it is about 21, well within the
    // inner diameter of 32.4.
    st.height = r * 1.1f;
    st.outline_px = 2.0f;
    paint_text(p, "A", c, st);
}

void paint_caption_back(Painter& p) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The corner radius follows the height alone, so a wide caption keeps the same corners as a
    // narrow one of equal height.
    p.rounded_rect(0, 0, w, h, h * 0.3f, kWhite);
}

void paint_heart(Painter& p) {
    // Tests a point against the known heart curve, (u² + v² - c)³ = u²v³, with c 0.5; points
    // inside give zero or less. v is turned over because y grows downwards here. On the middle
    // line u is 0, so the heart reaches from v 0.707 to -0.707, about y 13 at the notch to y 47 at
    // the tip.
    const auto heart = [](float x, float y) {
        const float u = (x - 32.0f) / 24.0f;
        const float v = (30.0f - y) / 24.0f;
        const float a = u * u + v * v - 0.5f;
        return a * a * a - u * u * v * v * v <= 0.0f;
    };
    p.fill(heart, {120, 10, 20, 255}, 4, 4, 60, 60);
    // Moving the tested point 1.15 times farther from (32, 30) shrinks the shape by that factor:
    // the tip rises from about y 47 to 44.8. The dark heart below stays visible as a rim.
    p.fill([&](float x, float y) { return heart(32.0f + (x - 32.0f) * 1.15f, 30.0f + (y - 30.0f) * 1.15f); },
           {230, 40, 50, 255}, 4, 4, 60, 60);
    p.circle({24, 24}, 4, {255, 160, 160, 255});
}

void paint_arrow_up(Painter& p) {
    // The dark arrow is the outline; the green one has its tip 5 lower and its shaft 3 narrower on
    // each side.
    p.polygon({{32, 4}, {58, 32}, {42, 32}, {42, 60}, {22, 60}, {22, 32}, {6, 32}}, {30, 110, 40, 255});
    p.polygon({{32, 9}, {52, 30}, {39, 30}, {39, 57}, {25, 57}, {25, 30}, {12, 30}}, {90, 220, 90, 255});
}

void paint_video(Painter& p) {
    p.rounded_rect(4, 12, 56, 40, 8, {40, 40, 60, 255});
    p.rounded_rect(7, 15, 50, 34, 6, {220, 60, 60, 255});
    p.polygon({{26, 22}, {42, 32}, {26, 42}}, kWhite);
}

void paint_unknown(Painter& p, Unknown what) {
    constexpr Rgba kShadow{45, 45, 55, 255};
    // The point the question mark is built around. The zombie keeps this default, which suits its
    // head at (32, 17); the other two set their own.
    Vec2 mark{32, 18};
    // There is no default case, so a kind added to Unknown without a case here would show only the
    // question mark, at (32, 18).
    switch (what) {
        case Unknown::Zombie:
            p.stroke({{27, 46}, {24, 61}}, 3.5f, kShadow);
            p.stroke({{37, 46}, {40, 61}}, 3.5f, kShadow);
            p.rounded_rect(21, 27, 22, 22, 5, kShadow);
            p.stroke({{23, 32}, {6, 30}}, 3.2f, kShadow);
            p.stroke({{25, 38}, {8, 38}}, 3.2f, kShadow);
            p.circle({32, 17}, 11, kShadow);
            break;
        case Unknown::Hero:
            p.rounded_rect(18, 30, 28, 30, 8, kShadow);
            p.circle({32, 20}, 12, kShadow);
            // All parts share one colour and merge into a single silhouette, so their order does
            // not matter.
            p.rounded_rect(18, 6, 28, 10, 4, kShadow);  // the cap
            mark = {32, 21};
            break;
        case Unknown::Stone:
            p.polygon({{32, 6}, {56, 24}, {48, 56}, {16, 56}, {8, 24}}, kShadow);
            mark = {32, 30};
            break;
    }
    const Rgba face{230, 230, 240, 255};
    // The mark reaches from 11 above the point to 9.5 below it, dot included. For the zombie that
    // is y 7 to 27.5, just inside the head's 6 to 28, so a new silhouette needs about 21 units of
    // dark height around its point.
    p.stroke({{mark.x - 5, mark.y - 5},
              {mark.x - 4, mark.y - 9},
              {mark.x, mark.y - 11},
              {mark.x + 4, mark.y - 9},
              {mark.x + 5, mark.y - 5},
              {mark.x, mark.y - 1},
              {mark.x, mark.y + 3}},
             1.8f, face);
    p.circle({mark.x, mark.y + 7.5f}, 2.0f, face);
}

}  // namespace eng::art
