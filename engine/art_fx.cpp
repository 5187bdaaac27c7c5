/*
 * Paints battlefield effects by name from angles and offsets, with no stored pictures. The image
 * should have the size effect_size gives for the name, because many radii and positions here are
 * fixed pixel numbers. paint_effect then matches the name: the state, cond and gunfire families go
 * to status_mark or muzzle_flash with the number read from the end of the name, other known names
 * are drawn in place, and an unknown one returns false with nothing painted. The helpers keep no
 * state; they share the Painter, where later shapes go over earlier ones, so the order of the
 * calls decides what is seen.
 */
#include "engine/art_fx.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace eng::art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

// Keeps the colour and swaps its alpha, so one named colour can serve both a solid shape and the
// faint ring or glow behind it.
Rgba with_alpha(Rgba c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

// Thin rays from the centre: `n` of them between r0 and r1, alternately long and short.
void rays(Painter& p, Vec2 c, int n, float r0, float r1, float width, Rgba color, float turn = 0.0f) {
    // For n = 0 the loop never runs, so the division by n is not reached. An even n keeps long and
    // short rays alternating all the way round; with an odd n the first and the last ray would
    // both be long and stand side by side.
    for (int i = 0; i < n; ++i) {
        const float a = turn + static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
        // Odd rays stop 55% of the way from r0 to r1: with r0 5 and r1 28, as for fx_hit, they end
        // at 5 + 23 * 0.55 = 17.65.
        const float len = (i % 2 == 0) ? r1 : r0 + (r1 - r0) * 0.55f;
        const float ca = std::cos(a), sa = std::sin(a);
        const float pw = width * ((i % 2 == 0) ? 1.0f : 0.7f);
        // A ray is a triangle. (-sa, ca) is at right angles to the ray, so the base corners lie pw
        // to either side of it at r0 and the tip lies on it at len. `width` is therefore half the
        // base of a long ray, not the whole of it.
        p.polygon({{c.x + ca * r0 - sa * pw, c.y + sa * r0 + ca * pw},
                   {c.x + ca * len, c.y + sa * len},
                   {c.x + ca * r0 + sa * pw, c.y + sa * r0 - ca * pw}},
                  color);
    }
}

// A four-pointed sparkle.
void sparkle(Painter& p, Vec2 c, float r, Rgba color) {
    p.polygon(star_shape(c, r, r * 0.28f, 4), color);
    // The core goes on after the star and is white whatever colour the caller passes.
    p.circle(c, r * 0.22f, kWhite);
}

// `base` is the middle of the bottom edge and w is half the width; y grows downwards, so the tip
// is at base.y - h. The left shoulder stands at 0.7 of the height and the right one at 0.6, which
// keeps the flame from looking symmetrical.
void flame(Painter& p, Vec2 base, float w, float h, Rgba outer, Rgba inner) {
    p.polygon({{base.x - w, base.y},
               {base.x - w * 0.8f, base.y - h * 0.45f},
               {base.x - w * 0.25f, base.y - h * 0.7f},
               {base.x, base.y - h},
               {base.x + w * 0.35f, base.y - h * 0.6f},
               {base.x + w * 0.9f, base.y - h * 0.4f},
               {base.x + w, base.y}},
              outer);
    // The inner flame shares the base line but is half as wide and 0.62 as high, and goes on
    // second so that the outer colour shows as a rim around it.
    p.polygon({{base.x - w * 0.5f, base.y},
               {base.x - w * 0.3f, base.y - h * 0.4f},
               {base.x, base.y - h * 0.62f},
               {base.x + w * 0.35f, base.y - h * 0.35f},
               {base.x + w * 0.5f, base.y}},
              inner);
}

// The round part is centred 0.4 r below c and the point is 1.5 r above it, so a drop of r = 10
// reaches from 15 above c to 14 below.
void drop(Painter& p, Vec2 c, float r, Rgba color) {
    p.circle({c.x, c.y + r * 0.4f}, r, color);
    // The triangle starts at c.y, where the circle is about 0.92 r wide to each side. Its corners
    // at 0.86 r are inside the circle, so the two shapes join without a notch.
    p.polygon({{c.x - r * 0.86f, c.y + r * 0.0f}, {c.x, c.y - r * 1.5f}, {c.x + r * 0.86f, c.y + r * 0.0f}}, color);
    p.circle({c.x - r * 0.35f, c.y + r * 0.2f}, r * 0.28f, {255, 200, 200, 200});
}

// `top` is on the upper edge, not the centre: the bolt runs h downwards from there. Sideways it
// reaches 0.6 w to the left and 0.7 w to the right, which for h = 50 (w = 14) is 8.4 and 9.8.
void bolt(Painter& p, Vec2 top, float h, Rgba color) {
    const float w = h * 0.28f;
    p.polygon({{top.x + w * 0.4f, top.y},
               {top.x - w * 0.6f, top.y + h * 0.55f},
               {top.x + w * 0.05f, top.y + h * 0.55f},
               {top.x - w * 0.4f, top.y + h},
               {top.x + w * 0.7f, top.y + h * 0.4f},
               {top.x + w * 0.05f, top.y + h * 0.4f}},
              color);
}

// Three strokes across the full diameter, 60 degrees apart and starting upright, make the six
// arms. Two barbs sit on each arm, which gives 3 + 3 * 2 * 2 = 15 strokes in all.
void snowflake(Painter& p, Vec2 c, float r, Rgba color) {
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 1.0471976f + 1.5707964f;
        const Vec2 d{std::cos(a) * r, std::sin(a) * r};
        p.stroke({{c.x - d.x, c.y - d.y}, {c.x + d.x, c.y + d.y}}, r * 0.11f, color);
        for (float s : {-1.0f, 1.0f}) {
            const Vec2 tip{c.x + s * d.x * 0.62f, c.y + s * d.y * 0.62f};
            // b is the outward direction of this half of the stroke. Without the half turn for s =
            // -1 the barbs on that end would point back at the centre. They reach about 0.62 r +
            // 0.32 r * cos(0.6) = 0.88 r along the arm, so they stay inside its tip.
            const float b = a + (s > 0.0f ? 0.0f : 3.1415927f);
            for (float side : {-0.6f, 0.6f}) {
                p.stroke({tip, {tip.x + std::cos(b + side) * r * 0.32f, tip.y + std::sin(b + side) * r * 0.32f}},
                         r * 0.08f, color);
            }
        }
    }
}

// w is half the width. The middle point is the lowest because y grows downwards; swapping the two
// signs of w * 0.5f would make the chevron point up.
void chevron_down(Painter& p, Vec2 c, float w, Rgba color) {
    p.stroke({{c.x - w, c.y - w * 0.5f}, {c.x, c.y + w * 0.5f}, {c.x + w, c.y - w * 0.5f}}, w * 0.28f, color);
}

// The arrow reaches w to either side of c. The shaft is 0.22 w thick on each side of the middle
// line, and the head begins just right of c at 0.1 w with 0.6 w on each side.
void arrow_right(Painter& p, Vec2 c, float w, Rgba color) {
    p.polygon({{c.x - w, c.y - w * 0.22f},
               {c.x + w * 0.1f, c.y - w * 0.22f},
               {c.x + w * 0.1f, c.y - w * 0.6f},
               {c.x + w, c.y},
               {c.x + w * 0.1f, c.y + w * 0.6f},
               {c.x + w * 0.1f, c.y + w * 0.22f},
               {c.x - w, c.y + w * 0.22f}},
              color);
}

// The status marks: `hit` is the short mark when the status lands, otherwise
// the mark that rides above the target while it lasts (a wide image).
void status_mark(Painter& p, int status, bool hit) {
    // The two forms are drawn on different images: effect_size gives 96 x 48 for the lasting mark
    // and leaves the hit mark at 64 x 64. That is why the hit branches mostly use plain pixel
    // radii around c, and the lasting ones spread their marks by shares of w.
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const Vec2 c{w * 0.5f, h * 0.5f};
    switch (status) {
        case 1: {  // stun: stars circling
            const Rgba star{255, 226, 60, 255};
            const Rgba rim{140, 90, 0, 255};
            if (hit) {
                rays(p, c, 10, 6.0f, 30.0f, 2.5f, with_alpha(star, 200));
                p.polygon(star_shape(c, 16.0f, 7.0f, 5), rim);
                p.polygon(star_shape(c, 13.0f, 5.5f, 5), star);
            } else {
                // On the 96 wide image the radius is 34.6, more than the 24 from the centre to the
                // top edge, so just the left and right sections of the ring fall inside the
                // picture.
                p.ring(c, w * 0.36f, w * 0.36f - 3.0f, {255, 240, 160, 120});
                for (int i = 0; i < 3; ++i) {
                    // i - 1 gives -1, 0 and 1, so the marks stand left, middle and right of the
                    // centre; the other lasting marks of three use the same step. Here the middle
                    // star is 10 px higher than its neighbours, as on an arc.
                    const Vec2 s{c.x + (static_cast<float>(i) - 1.0f) * w * 0.3f, c.y + (i == 1 ? -6.0f : 4.0f)};
                    // The larger dark star goes first, so that the bright one leaves a rim of it
                    // showing.
                    p.polygon(star_shape(s, 12.0f, 5.0f, 5), rim);
                    p.polygon(star_shape(s, 9.5f, 4.0f, 5), star);
                }
            }
            break;
        }
        case 2: {  // slow: blue chevrons falling, a slow spiral
            const Rgba blue{90, 150, 255, 255};
            if (hit) {
                p.ring(c, 26.0f, 20.0f, with_alpha(blue, 170));
                chevron_down(p, {c.x, c.y - 6.0f}, 14.0f, blue);
                chevron_down(p, {c.x, c.y + 8.0f}, 14.0f, {170, 200, 255, 255});
            } else {
                for (int i = 0; i < 3; ++i)
                    chevron_down(p, {c.x + (static_cast<float>(i) - 1.0f) * w * 0.26f, c.y}, 9.0f,
                                 i == 1 ? Rgba{170, 200, 255, 255} : blue);
            }
            break;
        }
        case 3: {  // bleeding: red drops
            const Rgba red{210, 20, 30, 255};
            if (hit) {
                for (int i = 0; i < 6; ++i) {
                    // 1.0471976 is a sixth of a full turn, so the six droplets stand evenly on a
                    // circle of radius 20, clear of the large drop in the middle.
                    const float a = static_cast<float>(i) * 1.0471976f;
                    p.circle({c.x + std::cos(a) * 20.0f, c.y + std::sin(a) * 20.0f}, 4.0f, red);
                }
                drop(p, c, 10.0f, red);
            } else {
                for (int i = 0; i < 3; ++i)
                    drop(p, {c.x + (static_cast<float>(i) - 1.0f) * w * 0.26f, c.y + (i == 1 ? 2.0f : -2.0f)}, 7.0f,
                         red);
            }
            break;
        }
        case 4: {  // knock-back: arrows pushing away
            const Rgba white{240, 240, 255, 255};
            const Rgba dark{60, 60, 90, 255};
            if (hit) {
                p.ring(c, 28.0f, 24.0f, with_alpha(white, 150));
                // The dark arrow is larger (20 against 18) and moved 1 px right and down, so
                // behind the white one it shows 1 px at the tail and 3 px at the tip.
                arrow_right(p, {c.x + 1.0f, c.y + 1.0f}, 20.0f, dark);
                arrow_right(p, c, 18.0f, white);
            } else {
                arrow_right(p, {c.x - w * 0.18f, c.y}, 12.0f, white);
                arrow_right(p, {c.x + w * 0.18f, c.y}, 12.0f, white);
            }
            break;
        }
        case 5: {  // fire: flames
            const Rgba outer{255, 90, 10, 255};
            const Rgba inner{255, 220, 60, 255};
            if (hit) {
                p.glow(c, 30.0f, {255, 120, 20, 160});
                // The base is 22 below the centre, so on the 64 px image the flame burns from y =
                // 54 up to y = 12.
                flame(p, {c.x, c.y + 22.0f}, 16.0f, 42.0f, outer, inner);
            } else {
                for (int i = 0; i < 3; ++i) {
                    // On a 48 high image the middle flame is 38.4 tall and the side ones 28.8.
                    // With the base at h - 3 = 45 the tallest tip is at 6.6, still inside the
                    // picture.
                    const float fh = i == 1 ? h * 0.8f : h * 0.6f;
                    flame(p, {c.x + (static_cast<float>(i) - 1.0f) * w * 0.24f, h - 3.0f}, 9.0f, fh, outer, inner);
                }
            }
            break;
        }
        case 6: {  // ice: crystals and a snowflake
            const Rgba ice{150, 230, 255, 255};
            if (hit) {
                p.glow(c, 30.0f, {120, 220, 255, 150});
                snowflake(p, c, 24.0f, ice);
                p.circle(c, 4.0f, kWhite);
            } else {
                // The centres are 0.28 w apart, 26.9 px on a 96 wide image, which keeps flakes of
                // radius 12 from touching.
                for (int i = 0; i < 3; ++i)
                    snowflake(p, {c.x + (static_cast<float>(i) - 1.0f) * w * 0.28f, c.y}, 12.0f, ice);
            }
            break;
        }
        case 7: {  // electricity: bolts
            const Rgba bright{255, 245, 90, 255};
            const Rgba edge{120, 80, 255, 255};
            if (hit) {
                p.glow(c, 30.0f, {200, 180, 255, 140});
                bolt(p, {c.x + 2.0f, c.y - 24.0f}, 50.0f, edge);
                bolt(p, {c.x, c.y - 26.0f}, 48.0f, bright);
            } else {
                for (int i = 0; i < 3; ++i) {
                    const Vec2 top{c.x + (static_cast<float>(i) - 1.0f) * w * 0.27f, 3.0f};
                    // The violet bolt is drawn first, 1.5 px to the right and 1 px longer, so that
                    // it shows as an edge along one side of the bright one.
                    bolt(p, {top.x + 1.5f, top.y}, h - 6.0f, edge);
                    bolt(p, top, h - 7.0f, bright);
                }
            }
            break;
        }
        // Any number outside 1 to 7 ends here, including the -1 that trailing_number returns for a
        // name without digits, so a picture is still painted.
        default: sparkle(p, c, w * 0.4f, kWhite);
    }
}

// Muzzle flashes point right, along the barrel, by the gun's look 0..5.
void muzzle_flash(Painter& p, int look) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The flash starts 22% in from the left, where the muzzle is, and not at the centre: on a 64 x
    // 46 image that is (14.08, 23).
    const Vec2 c{w * 0.22f, h * 0.5f};
    const Rgba hot{255, 250, 200, 255};
    const Rgba mid{255, 190, 60, 235};
    const Rgba rim{255, 110, 20, 190};
    switch (look) {
        case 0:  // pistol, revolver, SMG: a short three-tongued flash
            p.polygon({{c.x, c.y - 10.0f}, {w * 0.95f, c.y}, {c.x, c.y + 10.0f}}, rim);
            // The notch at 0.55 w between the two points at 0.7 w makes the upper and lower
            // tongues; the rim triangle already drawn beneath is the long middle one.
            p.polygon({{c.x, c.y - 6.0f},
                       {w * 0.7f, c.y - 14.0f},
                       {w * 0.55f, c.y},
                       {w * 0.7f, c.y + 14.0f},
                       {c.x, c.y + 6.0f}},
                      mid);
            p.circle(c, 8.0f, hot);
            break;
        case 1:  // shotgun: a wide fan
            // The spread of 0.45 h to each side uses most of the height: with h = 46 the fan runs
            // from y = 2.3 to y = 43.7.
            p.polygon({{c.x, c.y}, {w * 0.9f, c.y - h * 0.45f}, {w * 0.98f, c.y}, {w * 0.9f, c.y + h * 0.45f}}, rim);
            p.polygon({{c.x, c.y}, {w * 0.7f, c.y - h * 0.28f}, {w * 0.78f, c.y}, {w * 0.7f, c.y + h * 0.28f}}, mid);
            p.circle(c, 10.0f, hot);
            break;
        case 2:  // assault rifle, machine gun: a star with a long spike
            p.polygon(star_shape(c, 14.0f, 5.0f, 6), mid);
            p.polygon({{c.x, c.y - 6.0f}, {w * 0.98f, c.y}, {c.x, c.y + 6.0f}}, rim);
            p.polygon({{c.x, c.y - 3.5f}, {w * 0.75f, c.y}, {c.x, c.y + 3.5f}}, hot);
            p.circle(c, 6.0f, hot);
            break;
        case 3:  // sniper, railgun: a long thin lance with side flares
            p.polygon({{c.x, c.y - 4.0f}, {w, c.y}, {c.x, c.y + 4.0f}}, {120, 200, 255, 220});
            // A narrow upright diamond from 8 to 20 px right of the muzzle; it crosses the lance
            // and forms both side flares at once.
            p.polygon({{c.x + 8.0f, c.y}, {c.x + 14.0f, c.y - 18.0f}, {c.x + 20.0f, c.y}, {c.x + 14.0f, c.y + 18.0f}},
                      {200, 230, 255, 230});
            p.circle(c, 7.0f, kWhite);
            break;
        case 4:  // laser, plasma: a glowing ring of light
            p.glow(c, h * 0.5f, {80, 255, 230, 200});
            p.ring(c, 14.0f, 10.0f, {140, 255, 240, 255});
            p.polygon({{c.x, c.y - 5.0f}, {w * 0.95f, c.y}, {c.x, c.y + 5.0f}}, {180, 255, 250, 220});
            p.circle(c, 6.0f, kWhite);
            break;
        // Look 5 comes here, and so does any other number without a case, -1 included.
        default:  // grenade launcher, flamethrower: a round burst of fire
            p.glow({c.x + 8.0f, c.y}, h * 0.55f, {255, 120, 20, 200});
            p.polygon(star_shape({c.x + 8.0f, c.y}, h * 0.42f, h * 0.22f, 8), mid);
            p.circle({c.x + 8.0f, c.y}, h * 0.16f, hot);
            break;
    }
}

// Reads the decimal number at the end of the name, or gives -1 when the last character is no
// digit. "fx_state_12" gives 2 * 1 + 1 * 10 = 12.
int trailing_number(std::string_view name) {
    int n = 0;
    bool any = false;
    std::size_t i = name.size();
    int scale = 1;
    // The limit on scale stops after six digits, so the result is at most 999999 and neither n nor
    // scale can overflow an int. In a longer run of digits just the last six count.
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9' && scale <= 100000) {
        n += (name[i - 1] - '0') * scale;
        scale *= 10;
        any = true;
        --i;
    }
    return any ? n : -1;
}

// substr cuts to the length available, so a name shorter than the prefix compares unequal and
// needs no length check.
bool starts(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

void effect_size(std::string_view name, int& width, int& height) {
    // The defaults are set first, so both outputs hold a value for unknown names as well. Change a
    // size together with its painter: fx_gold_dust, for one, places its sparkles at fixed points
    // of a 64 x 64 image.
    width = 64;
    height = 64;
    if (starts(name, "fx_state_")) {
        width = 96;
        height = 48;
    } else if (starts(name, "fx_gunfire_")) {
        width = 64;
        height = 46;
    } else if (name == "fx_explosion" || starts(name, "fx_levelup") || starts(name, "fx_upgrade")) {
        width = 128;
        height = 128;
    }
}

bool paint_effect(Painter& p, std::string_view name) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const Vec2 c{w * 0.5f, h * 0.5f};
    // These three families accept any ending and return true, since their painters have a default
    // picture. The single effects below compare the whole name, so "fx_hit" does not catch
    // "fx_hit_cri".
    if (starts(name, "fx_state_")) {
        status_mark(p, trailing_number(name), false);
        return true;
    }
    if (starts(name, "fx_cond_")) {
        status_mark(p, trailing_number(name), true);
        return true;
    }
    if (starts(name, "fx_gunfire_")) {
        muzzle_flash(p, trailing_number(name));
        return true;
    }
    if (name == "fx_hit") {  // a small white-yellow spark
        rays(p, c, 8, 5.0f, 28.0f, 3.0f, {255, 240, 150, 230});
        p.circle(c, 7.0f, {255, 255, 230, 255});
        return true;
    }
    if (name == "fx_hit_cri") {  // a big red-orange burst with long spikes
        p.ring(c, 30.0f, 26.0f, {255, 120, 40, 170});
        // The turn of 0.26 is half the 30 degree step between 12 rays, so no spike points straight
        // right and the yellow rays added next start at another angle.
        rays(p, c, 12, 8.0f, 31.0f, 4.5f, {255, 80, 20, 240}, 0.26f);
        rays(p, c, 8, 5.0f, 22.0f, 3.0f, {255, 230, 90, 255});
        p.circle(c, 6.0f, kWhite);
        return true;
    }
    if (name == "fx_hit_sd") {
        p.ring(c, 24.0f, 19.0f, {160, 200, 255, 220});
        rays(p, c, 6, 4.0f, 20.0f, 3.0f, {220, 235, 255, 240});
        return true;
    }
    if (name == "fx_hit_sd_cri") {
        p.ring(c, 28.0f, 22.0f, {255, 120, 255, 200});
        rays(p, c, 10, 6.0f, 30.0f, 4.0f, {255, 170, 255, 240});
        p.circle(c, 6.0f, kWhite);
        return true;
    }
    if (name == "fx_hit_sd_1") {  // a dull grey puff
        p.glow({c.x - 6.0f, c.y}, 18.0f, {200, 200, 200, 200});
        p.glow({c.x + 7.0f, c.y - 4.0f}, 16.0f, {220, 220, 220, 200});
        return true;
    }
    if (name == "fx_hit_sd_div") {  // split sparks, purple
        for (int i = 0; i < 5; ++i) {
            // The step is a fifth of a turn and the start is minus a quarter turn, which puts the
            // first sparkle straight above the centre, at (32, 14).
            const float a = static_cast<float>(i) * 1.2566371f - 1.5707964f;
            sparkle(p, {c.x + std::cos(a) * 18.0f, c.y + std::sin(a) * 18.0f}, 9.0f, {200, 130, 255, 255});
        }
        return true;
    }
    if (name == "fx_hit_box") {  // wood splinters
        const Rgba wood{190, 130, 70, 255};
        for (int i = 0; i < 7; ++i) {
            // 0.8975979 is a seventh of a full turn; the added 0.3 tilts the whole set away from
            // the horizontal.
            const float a = static_cast<float>(i) * 0.8975979f + 0.3f;
            const Vec2 d{std::cos(a), std::sin(a)};
            p.stroke({{c.x + d.x * 8.0f, c.y + d.y * 8.0f}, {c.x + d.x * 26.0f, c.y + d.y * 26.0f}}, 2.5f, wood);
        }
        p.circle(c, 5.0f, {240, 210, 160, 255});
        return true;
    }
    if (name == "fx_item_open") {  // golden rays of an opened chest
        p.glow(c, 30.0f, {255, 230, 120, 170});
        rays(p, c, 14, 10.0f, 32.0f, 3.0f, {255, 220, 90, 220});
        sparkle(p, {c.x + 14.0f, c.y - 14.0f}, 8.0f, {255, 255, 200, 255});
        return true;
    }
    if (name == "fx_gold_dust") {  // gold sparkles
        const Vec2 at[] = {{20, 22}, {42, 16}, {34, 40}, {14, 44}, {50, 38}};
        const float size[] = {10.0f, 8.0f, 12.0f, 6.0f, 7.0f};
        // size[i] belongs to at[i], so the two arrays and the limit of 5 have to change together.
        for (int i = 0; i < 5; ++i) sparkle(p, at[i], size[i], {255, 215, 40, 255});
        return true;
    }
    if (name == "fx_die_smoke") {  // soft smoke puffs
        const Vec2 at[] = {{22, 36}, {40, 34}, {32, 24}, {18, 22}, {46, 20}};
        for (const Vec2& v : at) p.glow(v, 16.0f, {210, 210, 220, 190});
        return true;
    }
    if (name == "fx_ping") {  // a ring that the template widens
        p.ring(c, 30.0f, 26.0f, {140, 230, 255, 255});
        p.ring(c, 20.0f, 18.0f, {140, 230, 255, 150});
        return true;
    }
    if (name == "fx_slash_head" || name == "fx_slash_sp") {  // a crescent cut
        const Rgba col = name == "fx_slash_head" ? Rgba{255, 90, 40, 255} : Rgba{140, 255, 140, 255};
        p.fill(
            [c](float x, float y) {
                // A point is kept when it is within 28 of the centre but at least 25 away from a
                // second centre, 8 right and 4 up. What remains is a crescent, about 12 px thick
                // at the lower left and gone at the upper right. Comparing squares saves the
                // square root.
                const float d1 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
                const float d2 = (x - c.x - 8.0f) * (x - c.x - 8.0f) + (y - c.y + 4.0f) * (y - c.y + 4.0f);
                return d1 <= 28.0f * 28.0f && d2 >= 25.0f * 25.0f;
            },
            col);
        return true;
    }
    if (name == "fx_explosion") {  // a fire ring with flame tongues; its middle stays see-through
        p.glow(c, 62.0f, {255, 140, 30, 150});
        p.ring(c, 60.0f, 46.0f, {255, 110, 20, 200});
        p.ring(c, 50.0f, 42.0f, {255, 220, 90, 230});
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 0.62831855f + 0.2f;
            const Vec2 d{std::cos(a), std::sin(a)};
            // The tongues start inside the ring at 40 and end at 63, 1 px short of the edge of the
            // 128 px image.
            p.polygon({{c.x + d.x * 40.0f - d.y * 9.0f, c.y + d.y * 40.0f + d.x * 9.0f},
                       {c.x + d.x * 63.0f, c.y + d.y * 63.0f},
                       {c.x + d.x * 40.0f + d.y * 9.0f, c.y + d.y * 40.0f - d.x * 9.0f}},
                      {255, 190, 60, 230});
        }
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 1.0471976f + 0.5f;
            p.glow({c.x + std::cos(a) * 26.0f, c.y + std::sin(a) * 26.0f}, 14.0f, {90, 80, 80, 120});
        }
        return true;
    }
    if (name == "fx_glow" || name == "fx_skill_glow") {
        p.glow(c, w * 0.5f, {255, 240, 160, 200});
        p.ring(c, w * 0.46f, w * 0.42f, {255, 250, 200, 200});
        return true;
    }
    if (starts(name, "fx_levelup") || starts(name, "fx_upgrade")) {  // a burst of rays and sparkles
        // The two families share the whole drawing; just the colour of the rays and of the glow
        // taken from it differs, gold for a level-up and light blue for an upgrade.
        const bool up = starts(name, "fx_levelup");
        const Rgba ray = up ? Rgba{255, 220, 80, 200} : Rgba{120, 230, 255, 200};
        p.glow(c, 60.0f, with_alpha(ray, 120));
        rays(p, c, 16, 20.0f, 62.0f, 5.0f, ray);
        p.ring(c, 40.0f, 35.0f, {255, 255, 255, 200});
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 1.0471976f;
            // Centres at 50 plus a radius of 9 reach 59, inside the 64 px from the centre to the
            // edge.
            sparkle(p, {c.x + std::cos(a) * 50.0f, c.y + std::sin(a) * 50.0f}, 9.0f, kWhite);
        }
        return true;
    }
    // Reached with the image untouched, so the caller can paint its own picture without clearing
    // anything.
    return false;
}

}  // namespace eng::art
