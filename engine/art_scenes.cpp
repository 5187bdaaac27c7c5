/*
 * Composes whole pictures from the Painter's shapes: the logo, the title card, three tutorial
 * pages and posters in six looks. Small helpers draw one figure each at a given spot, most of them
 * scaled by a size argument, and the scenes call them from back to front, since later shapes cover
 * earlier ones. Lettering goes through word_line, which shrinks a line to its width before the
 * glyph painter draws it. The title card and posters place things mostly by fractions of the
 * image, while the tutorial pages use fixed pixels laid out for a 128 by 128 image.
 */
#include "engine/art_scenes.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/art_glyphs.hpp"

namespace eng::art {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kZombie{120, 170, 90, 255};
constexpr Rgba kGold{250, 200, 40, 255};
constexpr Rgba kBlood{200, 40, 40, 255};

// A zombie's hand and forearm reaching up from `base` (the wrist's foot).
void hand(Painter& p, Vec2 base, float s) {
    const Rgba shade = scale_rgb(kZombie, 0.6f);
    // The darker arm is a little wider than the one painted over it, which leaves an outline of 1
    // * s down each side.
    p.rounded_rect(base.x - 5 * s, base.y - 22 * s, 10 * s, 24 * s, 4 * s, shade);
    p.rounded_rect(base.x - 4 * s, base.y - 22 * s, 8 * s, 23 * s, 3 * s, kZombie);
    p.circle({base.x, base.y - 26 * s}, 8 * s, kZombie);
    for (int f = 0; f < 4; ++f) {
        const float x = base.x - 6 * s + static_cast<float>(f) * 4 * s;
        // The distance of f from 1.5 makes the middle fingers longer: for f of 0 to 3 the tips
        // stand 35, 37, 37 and 35 times s above the base.
        p.stroke({{x, base.y - 28 * s}, {x - 1 * s, base.y - 38 * s + std::abs(static_cast<float>(f) - 1.5f) * 2 * s}},
                 1.7f * s, kZombie);
    }
    p.stroke({{base.x + 7 * s, base.y - 24 * s}, {base.x + 12 * s, base.y - 30 * s}}, 1.7f * s, kZombie);  // thumb
    p.rect(base.x - 5 * s, base.y - 12 * s, 10 * s, 2 * s, scale_rgb(kBlood, 0.8f));
}

void crosshair(Painter& p, Vec2 c, float r, Rgba colour) {
    // Ring and bars have a floor of 1.5 pixels so that a small crosshair stays visible.
    p.ring(c, r, r - std::max(1.5f, r * 0.12f), colour);
    const float t = std::max(1.5f, r * 0.1f);
    // Each bar runs from 1.25 r to 0.55 r from the centre, so it cuts across the ring and leaves
    // the middle open. For r 44 that is from 55 down to 24.2. With a translucent colour the
    // crossings are blended twice and look a little stronger.
    p.rect(c.x - t * 0.5f, c.y - r * 1.25f, t, r * 0.7f, colour);
    p.rect(c.x - t * 0.5f, c.y + r * 0.55f, t, r * 0.7f, colour);
    p.rect(c.x - r * 1.25f, c.y - t * 0.5f, r * 0.7f, t, colour);
    p.rect(c.x + r * 0.55f, c.y - t * 0.5f, r * 0.7f, t, colour);
}

// One line of the wordmark centred at (cx, y), as tall as `height` unless it
// must shrink to fit `width`.
void word_line(Painter& p, std::string_view text, float cx, float y, float height, float width, Rgba face) {
    GlyphStyle st;
    st.height = height;
    st.weight = 0.12f;
    st.outline_px = std::max(1.5f, height * 0.12f);
    st.face = face;
    // The text is measured at the wanted height first, then height and outline shrink by the same
    // ratio: text 150 wide in a width of 120 has fit 0.8, so a height of 40 becomes 32. Text that
    // already fits is not enlarged. The floor of 1 keeps a zero width out of the division.
    const float fit = width / std::max(1.0f, text_width(text, st));
    if (fit < 1.0f) {
        st.height *= fit;
        st.outline_px *= fit;
    }
    paint_text(p, text, {cx, y}, st);
}

// "IDLE" small, "ZOMBIE" big and green, "SHOOTER" gold: centred on cx, from
// top, within `width`, `height` tall in all.
void wordmark(Painter& p, float cx, float top, float width, float height) {
    // With a height of 100 the three lines take up about 0 to 20, 24 to 66 and 69 to 99, before
    // outlines. Changing one centre or height means checking these gaps again.
    word_line(p, "IDLE", cx, top + height * 0.1f, height * 0.2f, width * 0.5f, {235, 235, 240, 255});
    word_line(p, "ZOMBIE", cx, top + height * 0.45f, height * 0.42f, width, {150, 220, 100, 255});
    word_line(p, "SHOOTER", cx, top + height * 0.84f, height * 0.3f, width * 0.9f, kGold);
}

void sky(Painter& p, Rgba top, Rgba bottom) {
    const int h = p.height();
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the first row exactly `top` and the last exactly `bottom`, so
        // the image needs at least two rows.
        const float t = static_cast<float>(y) / static_cast<float>(h - 1);
        // Each rectangle covers its pixel row wholly and is opaque, so the sky replaces whatever
        // was there and must be painted first. The channel differences are signed integers, so a
        // channel may also fall towards the bottom.
        p.rect(0.0f, static_cast<float>(y), static_cast<float>(p.width()), 1.0f,
               {static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t), 255});
    }
}

// A small zombie standing with its feet at `feet`, facing left.
void walker(Painter& p, Vec2 feet, float s, Rgba shirt) {
    // The legs come first and end at 10 * s, just inside the shirt, which reaches down to 9 * s
    // and hides their tops. The head's top is 33 * s above the feet, so scale 2 stands 66 pixels
    // tall.
    p.stroke({{feet.x - 3 * s, feet.y - 10 * s}, {feet.x - 4 * s, feet.y}}, 1.8f * s, scale_rgb(shirt, 0.5f));
    p.stroke({{feet.x + 3 * s, feet.y - 10 * s}, {feet.x + 4 * s, feet.y}}, 1.8f * s, scale_rgb(shirt, 0.5f));
    p.rounded_rect(feet.x - 6 * s, feet.y - 22 * s, 12 * s, 13 * s, 3 * s, shirt);
    // Both arms stretch to the left, as far as 13 * s from the middle plus the stroke's round end;
    // leave that room when placing a walker.
    p.stroke({{feet.x - 4 * s, feet.y - 19 * s}, {feet.x - 13 * s, feet.y - 19 * s}}, 1.8f * s, kZombie);
    p.stroke({{feet.x - 4 * s, feet.y - 15 * s}, {feet.x - 12 * s, feet.y - 15 * s}}, 1.8f * s, kZombie);
    p.circle({feet.x, feet.y - 27 * s}, 6 * s, kZombie);
    p.circle({feet.x - 3 * s, feet.y - 28 * s}, 1.3f * s, {255, 240, 200, 255});
}

void coin(Painter& p, Vec2 c, float r) {
    p.circle(c, r, {150, 100, 10, 255});
    // The smaller disc leaves a rim of 0.15 r: 1.5 pixels for a radius of 10.
    p.circle(c, r * 0.85f, kGold);
    p.rect(c.x - r * 0.15f, c.y - r * 0.5f, r * 0.3f, r, {200, 145, 20, 255});
}

void finger(Painter& p, Vec2 tip) {
    constexpr Rgba kSkin{240, 200, 165, 255};
    const Rgba edge = scale_rgb(kSkin, 0.65f);
    // Sizes here are fixed pixels, with no scale argument. `tip` is near the top of the fingertip,
    // and the hand hangs down from it to 46 pixels below.
    p.rounded_rect(tip.x - 7, tip.y - 2, 14, 30, 7, edge);
    p.rounded_rect(tip.x - 6, tip.y - 1, 12, 28, 6, kSkin);
    p.rounded_rect(tip.x - 4, tip.y + 1, 8, 7, 3, {255, 235, 225, 255});  // the nail
    // Painted after the finger so that the fist covers its lower end.
    p.rounded_rect(tip.x - 14, tip.y + 20, 28, 26, 10, edge);
    p.rounded_rect(tip.x - 13, tip.y + 21, 26, 24, 9, kSkin);
}

// The page's frame: a dark rounded panel with a thin light rim.
void page_frame(Painter& p, Rgba inner) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The inner panel lies 3 pixels further in on each side, and that difference is the rim.
    // Scenery starts at 4 and, on a page 128 wide, spans 120 to stay off the rim.
    p.rounded_rect(1, 1, w - 2, h - 2, 12, {200, 200, 215, 255});
    p.rounded_rect(4, 4, w - 8, h - 8, 10, inner);
}

void tutorial_tap(Painter& p) {
    page_frame(p, {40, 60, 50, 255});
    p.rect(4, 84, 120, 40, {70, 55, 45, 255});  // the ground
    walker(p, {92, 96}, 1.6f, {90, 70, 170, 255});
    // The tap: rings where the finger touches the field, a spark on the zombie.
    p.ring({62, 58}, 16, 13.5f, {255, 255, 255, 200});
    p.ring({62, 58}, 9, 7, {255, 255, 255, 230});
    // The walker's head is centred at (92, 52.8) with radius 9.6, so the spark sits at its left
    // edge, on the side facing the finger.
    p.polygon(star_shape({80, 52}, 7, 2.5f, 4), {255, 240, 150, 255});
    // Goes last, over the rings, with its tip close to their centre.
    finger(p, {62, 60});
}

void tutorial_lure(Painter& p) {
    page_frame(p, {45, 40, 60, 255});
    p.rect(4, 96, 120, 28, {70, 55, 45, 255});
    // A lure level going up, a small zombie then a big one, coins rising.
    p.polygon({{20, 22}, {34, 8}, {48, 22}, {40, 22}, {40, 40}, {28, 40}, {28, 22}}, {90, 220, 90, 255});
    walker(p, {30, 106}, 1.0f, {110, 130, 200, 255});
    p.polygon({{46, 82}, {58, 88}, {46, 94}}, kWhite);  // on to the stronger one
    // Twice the scale of the first walker, so 66 pixels tall against 33, which is how the picture
    // shows the gain in strength.
    walker(p, {90, 110}, 2.0f, {190, 50, 60, 255});
    coin(p, {70, 30}, 8);
    coin(p, {88, 20}, 10);
    coin(p, {108, 34}, 8);
}

void tutorial_break(Painter& p) {
    page_frame(p, {55, 45, 40, 255});
    // A gun snapped in two with a crack between the halves, stones spilling below.
    const Rgba steel{120, 125, 140, 255};
    const Rgba dark = scale_rgb(steel, 0.5f);
    // Each half is a dark shape with a steel one about 2 pixels smaller over it, giving an
    // outline. The right half sits higher than the left, so the gun reads as broken and not merely
    // parted.
    p.polygon({{14, 30}, {58, 26}, {54, 40}, {14, 42}}, dark);
    p.polygon({{16, 32}, {56, 28}, {52, 38}, {16, 40}}, steel);
    p.polygon({{24, 40}, {36, 40}, {32, 58}, {22, 58}}, dark);  // grip
    p.polygon({{66, 22}, {112, 18}, {112, 30}, {70, 34}}, dark);
    p.polygon({{68, 24}, {110, 20}, {110, 28}, {72, 32}}, steel);
    p.stroke({{60, 18}, {64, 28}, {58, 34}, {63, 44}}, 1.5f, {255, 240, 180, 255});
    const Rgba stones[5] = {
        {170, 80, 200, 255}, {90, 180, 230, 255}, {230, 170, 60, 255}, {120, 200, 110, 255}, {220, 90, 90, 255}};
    for (int i = 0; i < 5; ++i) {
        const float x = 24.0f + static_cast<float>(i) * 20.0f;
        // The remainder scatters the stones over three heights without random numbers: i of 0 to 4
        // gives 0, 1, 2, 0, 1, so y is 86, 94, 102, 86, 94.
        const float y = 86.0f + static_cast<float>((i * 7) % 3) * 8.0f;
        p.polygon({{x, y - 9}, {x + 8, y - 2}, {x + 5, y + 8}, {x - 5, y + 8}, {x - 8, y - 2}},
                  scale_rgb(stones[i], 0.6f));
        p.polygon({{x, y - 7}, {x + 6, y - 2}, {x + 4, y + 6}, {x - 4, y + 6}, {x - 6, y - 2}}, stones[i]);
        p.circle({x - 2, y - 2}, 1.6f, {255, 255, 255, 200});
    }
    p.polygon({{58, 50}, {70, 50}, {64, 62}}, kWhite);  // down to the stones
}

}  // namespace

void paint_logo(Painter& p) {
    const float w = static_cast<float>(p.width());
    // Only the width is read from the image; the heights are fixed, with the hands rooted at y
    // 128.
    p.glow({w * 0.5f, 64}, 62, {120, 30, 30, 160});
    crosshair(p, {w * 0.5f, 60}, 44, {200, 50, 50, 230});
    hand(p, {w * 0.5f - 26, 128}, 0.75f);
    hand(p, {w * 0.5f + 28, 128}, 0.65f);
    // Painted last so the letters stay readable over the crosshair. Its lowest line ends near y
    // 99, about where the fingertips of the larger hand begin.
    wordmark(p, w * 0.5f, 16, w - 10.0f, 84.0f);
}

void paint_title_card(Painter& p) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    sky(p, {20, 24, 48, 255}, {70, 40, 60, 255});
    p.circle({w * 0.78f, h * 0.12f}, 14, {240, 235, 200, 255});  // the moon
    // A second disc, near the sky's colour at that height, covers most of the first and leaves a
    // crescent. If the sky's colours change, this one has to follow.
    p.circle({w * 0.74f, h * 0.11f}, 13, {32, 30, 54, 255});
    p.rect(0, h * 0.7f, w, h * 0.3f, {45, 35, 35, 255});
    // Nine posts over eight gaps put the first and last on the image's edges, where half of each
    // is cut off, so the fence seems to run on.
    for (int i = 0; i < 9; ++i) {  // a fence along the field
        const float x = static_cast<float>(i) * w / 8.0f;
        p.rect(x - 3, h * 0.64f, 6, h * 0.1f, {120, 85, 55, 255});
    }
    p.rect(0, h * 0.66f, w, 4, {100, 70, 45, 255});
    p.rect(0, h * 0.71f, w, 4, {100, 70, 45, 255});
    walker(p, {w * 0.3f, h * 0.86f}, 1.4f, {90, 70, 170, 255});
    walker(p, {w * 0.72f, h * 0.9f}, 1.8f, {170, 60, 60, 255});
    crosshair(p, {w * 0.5f, h * 0.34f}, 42, {200, 50, 50, 170});
    wordmark(p, w * 0.5f, h * 0.22f, w - 14.0f, 90.0f);
}

// Page 0 and numbers above 2 both show the tapping page, so no page number leaves the image blank.
void paint_tutorial(Painter& p, std::uint32_t page) {
    switch (page) {
        case 1: tutorial_lure(p); break;
        case 2: tutorial_break(p); break;
        default: tutorial_tap(p); break;
    }
}

namespace {

// `title` must be two words with one space between them, because paint_poster_title splits it
// there to make its two lines.
struct Poster_Look {
    std::string_view title;
    float hue;
    Rgba shirt;
};

// The remainder accepts every variant number: 7 picks entry 1, "ZOMBIE RUN". The table is static,
// so the returned reference stays valid.
const Poster_Look& poster_look(std::uint32_t variant) {
    static constexpr Poster_Look kLooks[] = {
        {"DEAD CITY", 220.0f, {90, 70, 170, 255}},  {"ZOMBIE RUN", 15.0f, {170, 60, 60, 255}},
        {"GUN CRAFT", 130.0f, {70, 120, 190, 255}}, {"HERO RAID", 280.0f, {200, 150, 40, 255}},
        {"IDLE FORT", 35.0f, {60, 140, 100, 255}},  {"BOSS HUNT", 330.0f, {120, 120, 140, 255}},
    };
    return kLooks[variant % std::size(kLooks)];
}

}  // namespace

// The two lines stand apart by more than their outlines, so the second's
// outline never cuts the foot of the first ("HERO" over "RAID").
void paint_poster_title(Painter& p, std::uint32_t variant, int line) {
    const Poster_Look& look = poster_look(variant);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // In "DEAD CITY" the space is at 4, so the lines are "DEAD" and the text from 5 on, "CITY".
    // Without a space, npos + 1 wraps to 0 and both lines would show the whole title.
    const std::size_t space = look.title.find(' ');
    if (line == 0) {
        // On a poster 200 tall this line covers about 8 to 28 and the second 42 to 66, leaving 14
        // pixels for outlines of 2.4 and 2.88.
        word_line(p, look.title.substr(0, space), w * 0.5f, h * 0.09f, h * 0.1f, w - 16.0f, {240, 240, 245, 255});
    } else {
        word_line(p, look.title.substr(space + 1), w * 0.5f, h * 0.27f, h * 0.12f, w - 12.0f, kGold);
    }
}

void paint_poster(Painter& p, std::uint32_t variant) {
    const Poster_Look& look = poster_look(variant);
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The lower colour is 30 degrees further round the wheel; hsv wraps it, so hue 330 ends at 0.
    sky(p, hsv(look.hue, 0.6f, 0.45f), hsv(look.hue + 30.0f, 0.7f, 0.16f));
    for (int i = 0; i < 12; ++i) {  // rays behind the title
        // Twelve steps of 30 degrees make the full circle, and each wedge is 0.2 radians wide,
        // about 11.5 degrees, so the gaps are wider than the rays.
        const float a = static_cast<float>(i) * 0.5235988f;
        const Vec2 c{w * 0.5f, h * 0.3f};
        p.polygon({c,
                   {c.x + std::cos(a) * h, c.y + std::sin(a) * h},
                   {c.x + std::cos(a + 0.2f) * h, c.y + std::sin(a + 0.2f) * h}},
                  {255, 255, 255, 18});
    }
    // Comes after the rays to cover their lower ends.
    p.rect(0, h * 0.72f, w, h * 0.28f, hsv(look.hue + 30.0f, 0.35f, 0.22f));
    crosshair(p, {w * 0.5f, h * 0.52f}, w * 0.2f, {230, 60, 50, 200});
    // Scales follow the width, so the group keeps its share of the poster: at 180 wide this walker
    // has scale 2 and the middle one about 2.8.
    walker(p, {w * 0.28f, h * 0.8f}, w / 90.0f, look.shirt);
    walker(p, {w * 0.52f, h * 0.76f}, w / 64.0f, scale_rgb(look.shirt, 0.8f));
    walker(p, {w * 0.78f, h * 0.82f}, w / 80.0f, {110, 130, 200, 255});
    coin(p, {w * 0.16f, h * 0.62f}, w * 0.05f);
    coin(p, {w * 0.86f, h * 0.58f}, w * 0.06f);
    paint_poster_title(p, variant, 0);
    paint_poster_title(p, variant, 1);
    // The button the poster asks to be pressed.
    const float bw = w * 0.6f, bh = h * 0.1f;
    p.rounded_rect((w - bw) * 0.5f, h * 0.86f, bw, bh, bh * 0.4f, {20, 90, 30, 255});
    // Inset by 2 pixels, so the dark shape beneath shows as the button's border.
    p.rounded_rect((w - bw) * 0.5f + 2, h * 0.86f + 2, bw - 4, bh - 4, bh * 0.35f, {70, 200, 90, 255});
    word_line(p, "PLAY", w * 0.5f, h * 0.86f + bh * 0.5f, bh * 0.6f, bw - 10.0f, kWhite);
    // A 3-pixel border, tested over the whole image and painted last so that it covers whatever
    // ran out to the edges.
    p.fill([w, h](float x, float y) { return x < 3.0f || y < 3.0f || x >= w - 3.0f || y >= h - 3.0f; },
           {230, 225, 240, 255});
}

}  // namespace eng::art
