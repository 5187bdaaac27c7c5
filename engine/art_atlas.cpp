/*
 * Draws a picture for any asset name. art_family sorts the name into a family with an ordered list
 * of prefix and word tests; generate_art then hashes the name into a palette, picks a canvas size
 * for the family and hands a Painter to the matching drawing function. Names ending in "~pressed"
 * are drawn as their base name, then shifted and darkened. No state is kept here between calls. A
 * new family needs a test in the right place, a name in art_family_name, a paint case and, unless
 * 64 by 64 suits it, a size case.
 */
#include "engine/art_atlas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/art_comic.hpp"
#include "engine/art_field.hpp"
#include "engine/art_fx.hpp"
#include "engine/art_glyphs.hpp"
#include "engine/art_items.hpp"
#include "engine/art_paint.hpp"
#include "engine/art_scenes.hpp"
#include "engine/art_targets.hpp"

namespace eng {

namespace {

using art::Painter;

// Side of the default square canvas. Painters such as paint_button have coordinates written out
// for 64 by 64, so changing this alone would put their drawings out of place.
constexpr int kIcon = 64;

// Folds ASCII letters only and does not depend on the locale; other bytes pass through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    // The length test keeps s[i] in range below. An empty prefix matches any string.
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(s[i]) != lower(prefix[i])) return false;
    }
    return true;
}

bool contains_nocase(std::string_view s, std::string_view word) {
    if (word.size() > s.size()) return false;
    // Tries the word at each position where it still fits, so it is also found inside a longer
    // word.
    for (std::size_t i = 0; i + word.size() <= s.size(); ++i) {
        if (starts_with_nocase(s.substr(i), word)) return true;
    }
    return false;
}

bool ends_nocase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && starts_with_nocase(s.substr(s.size() - tail.size()), tail);
}

// prefix followed directly by at least one digit ("g12", not "gem").
bool numbered(std::string_view s, std::string_view prefix) {
    // The size test comes first, so that there is a character after the prefix to look at. Only
    // that one character is checked: "g12_old" counts as numbered too. Unlike the helpers above,
    // the match is case-sensitive.
    return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix && is_digit(s[prefix.size()]);
}

// all_of is true for an empty range, so the empty string is ruled out separately.
bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

using art::Palette;

// Takes hue, saturation and brightness from separate bits of the hash, so that they vary
// independently. Hue is a whole degree from 0 to 359, saturation runs from 0.55 to 0.90 and
// brightness from 0.78 to 0.98, which keeps the main colour vivid. Low bits of 512, for example,
// give 512 % 360 = 152 degrees. The dark and light shades are derived from the same colour for
// rims and highlights.
Palette palette_for(std::uint64_t h) {
    float hue = static_cast<float>((h & 0xFFFFu) % 360u);
    float sat = 0.55f + static_cast<float>((h >> 16) & 0xFFu) / 255.0f * 0.35f;
    float val = 0.78f + static_cast<float>((h >> 24) & 0xFFu) / 255.0f * 0.2f;
    Rgba main = art::hsv(hue, sat, val);
    return {main, art::scale_rgb(main, 0.45f), art::hsv(hue, sat * 0.45f, 1.0f), hue};
}

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{30, 28, 36, 255};

// The number in binary, most significant bit first, as pips along the bottom
// (rows of eight, growing upwards).
void paint_pips(Painter& p, std::uint32_t n) {
    // Zero still gets one pip. The limit of 32 ends the loop before the shift reaches the width of
    // the type, which would be undefined.
    int bits = 1;
    while (bits < 32 && (n >> bits) != 0u) ++bits;
    const float pip = 4.5f;
    const float step = 5.5f;
    for (int i = 0; i < bits; ++i) {
        int row = i / 8;
        int col = i % 8;
        // A number of ten bits fills row 0 with eight pips and puts two in row 1; each row is
        // centred by its own count.
        int in_row = std::min(8, bits - row * 8);
        float row_w = static_cast<float>(in_row) * step;
        // Eight pips take 8 * 5.5 = 44 pixels, so on a canvas 64 wide the row starts at x = 10.
        float x = (static_cast<float>(p.width()) - row_w) * 0.5f + static_cast<float>(col) * step;
        float y = static_cast<float>(p.height()) - 6.0f - static_cast<float>(row) * step;
        // 5 is 101 in binary: i = 0 reads bit 2 (on), i = 1 reads bit 1 (off) and i = 2 reads bit
        // 0 (on).
        bool on = ((n >> (bits - 1 - i)) & 1u) != 0u;
        // Drawn for zeros as well, so the number of places can be read and not only the lit pips.
        // The white part is inset by one pixel to leave a dark edge on any background.
        p.rect(x, y, pip, pip, kInk);
        if (on) {
            p.rect(x + 1.0f, y + 1.0f, pip - 2.0f, pip - 2.0f, kWhite);
        }
    }
}

// Ten points, 36 degrees apart, alternate between the outer and the inner radius. The first lies a
// quarter turn back from the x axis, which is straight up because y grows downwards. The first
// point is not repeated at the end.
std::vector<Vec2> star_points(Vec2 c, float r_outer, float r_inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float r = (i % 2 == 0) ? r_outer : r_inner;
        float a = -1.5707964f + static_cast<float>(i) * 0.62831855f;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// One part of a character, worn by skin number: the head with its cap, the
// torso, an arm with its hand, a boot. Pips are left out so parts fit together.
enum class Part { Head, Body, Arm, Foot };

// art_family uses this to recognise a part, and generate_art dereferences the result for that
// family, so the two must keep sharing one test.
std::optional<Part> body_part(std::string_view name) {
    if (name.starts_with("hr_head_")) return Part::Head;
    if (name.starts_with("hr_body_")) return Part::Body;
    if (name.starts_with("hr_arm_")) return Part::Arm;
    if (name.starts_with("hr_foot_")) return Part::Foot;
    return std::nullopt;
}

// Shapes go down from back to front: a dark one first, then a smaller one in the main colour, so
// the dark shows as a rim. On the body, 48 by 56 under 42 by 50 leaves 3 pixels on each side.
void paint_body_part(Painter& p, Part part, const Palette& pal) {
    // Fixed and not taken from the palette, so the head and the hand have the same skin tone for
    // every skin number.
    constexpr Rgba kFace{235, 190, 150, 255};
    switch (part) {
        case Part::Head:
            p.circle({32.0f, 36.0f}, 22.0f, art::scale_rgb(kFace, 0.7f));
            p.circle({32.0f, 36.0f}, 20.0f, kFace);
            p.rounded_rect(10.0f, 8.0f, 44.0f, 18.0f, 8.0f, pal.dark);  // cap
            p.rect(30.0f, 20.0f, 30.0f, 6.0f, pal.main);                // its peak
            p.circle({40.0f, 38.0f}, 3.0f, kInk);
            break;
        case Part::Body:
            p.rounded_rect(8.0f, 4.0f, 48.0f, 56.0f, 10.0f, pal.dark);
            p.rounded_rect(11.0f, 7.0f, 42.0f, 50.0f, 8.0f, pal.main);
            p.rect(11.0f, 40.0f, 42.0f, 6.0f, pal.dark);  // belt
            p.rect(28.0f, 7.0f, 8.0f, 33.0f, pal.light);
            break;
        case Part::Arm:
            p.rounded_rect(22.0f, 2.0f, 20.0f, 46.0f, 9.0f, pal.dark);
            p.rounded_rect(25.0f, 5.0f, 14.0f, 40.0f, 7.0f, pal.main);
            p.circle({32.0f, 52.0f}, 9.0f, kFace);  // hand
            break;
        case Part::Foot:
            p.rounded_rect(18.0f, 2.0f, 18.0f, 36.0f, 6.0f, pal.main);
            p.rounded_rect(14.0f, 34.0f, 40.0f, 24.0f, 8.0f, pal.dark);  // boot
            break;
    }
}

// The dome is a half disc: points within 24 pixels of (32, 36) and no lower than y = 36. A second
// one of radius 21 leaves a 3-pixel rim, and the brim is painted afterwards to cover the flat
// lower edge.
void paint_helmet(Painter& p, const Palette& pal) {
    p.fill([](float x,
              float y) { return y <= 36.0f && (x - 32.0f) * (x - 32.0f) + (y - 36.0f) * (y - 36.0f) <= 24.0f * 24.0f; },
           pal.dark, 8, 10, 56, 37);
    p.fill([](float x,
              float y) { return y <= 35.0f && (x - 32.0f) * (x - 32.0f) + (y - 36.0f) * (y - 36.0f) <= 21.0f * 21.0f; },
           pal.main, 8, 10, 56, 37);
    p.rounded_rect(6.0f, 34.0f, 52.0f, 8.0f, 3.0f, pal.dark);
    p.rect(30.0f, 14.0f, 4.0f, 20.0f, pal.light);
}

// The ring keeps a fixed gold and only the stone takes the palette, so accessories differ by stone
// colour and by the pips added later.
void paint_accessory(Painter& p, const Palette& pal) {
    p.ring({32.0f, 34.0f}, 18.0f, 12.0f, art::hsv(45.0f, 0.7f, 0.9f));
    p.polygon({{32, 6}, {42, 16}, {32, 26}, {22, 16}}, pal.dark);
    p.polygon({{32, 9}, {39, 16}, {32, 23}, {25, 16}}, pal.main);
}

// Uses no palette, so every name of the family shows the same coin.
void paint_gold(Painter& p) {
    p.circle({32.0f, 30.0f}, 24.0f, {150, 100, 10, 255});
    p.circle({32.0f, 30.0f}, 21.0f, {250, 200, 40, 255});
    p.ring({32.0f, 30.0f}, 16.0f, 13.5f, {200, 145, 20, 255});
    p.rect(29.0f, 20.0f, 6.0f, 20.0f, {200, 145, 20, 255});
}

// The two light facets share corners with the inner body, such as (20, 15) and (52, 24), so those
// points have to move together. Colours are fixed, as for the coin.
void paint_gem(Painter& p) {
    p.polygon({{18, 12}, {46, 12}, {56, 24}, {32, 54}, {8, 24}}, {20, 90, 160, 255});
    p.polygon({{20, 15}, {44, 15}, {52, 24}, {32, 49}, {12, 24}}, {60, 190, 250, 255});
    p.polygon({{20, 15}, {32, 24}, {12, 24}}, {170, 235, 255, 255});
    p.polygon({{32, 24}, {44, 15}, {52, 24}}, {120, 215, 255, 255});
}

void paint_button(Painter& p, const Palette& pal) {
    // The dark plate sits 4 pixels lower than the face, so it shows as a lip along the bottom and
    // makes the button look raised.
    p.rounded_rect(2.0f, 6.0f, 60.0f, 54.0f, 12.0f, pal.dark);
    p.rounded_rect(2.0f, 2.0f, 60.0f, 54.0f, 12.0f, pal.main);
    p.rounded_rect(8.0f, 6.0f, 48.0f, 18.0f, 8.0f, {255, 255, 255, 70});
}

// A plate that cannot be pressed now: flat and dark, hatched across, with no
// light band, so that it reads as no pressable button does (grey tabs are
// light, the rest coloured).
void paint_unavailable(Painter& p) {
    p.rounded_rect(2.0f, 4.0f, 60.0f, 56.0f, 12.0f, {20, 20, 24, 255});
    p.rounded_rect(4.0f, 6.0f, 56.0f, 52.0f, 10.0f, {44, 44, 50, 255});
    // x + y modulo 12 gives diagonal stripes, 3 pixels wide out of every 12 along a row. The test
    // against the inner plate keeps them off the rim.
    p.fill(
        [](float x, float y) {
            return art::inside_rounded_rect(4.0f, 6.0f, 56.0f, 52.0f, 10.0f, x, y) && std::fmod(x + y, 12.0f) < 3.0f;
        },
        {58, 58, 66, 255});
}

// Paints a band between an outer rounded square and a 48-pixel opening, then repaints its inner 3
// pixels (from 5 to 8) dark. The opening itself is left unpainted.
void paint_frame(Painter& p, const Palette& pal) {
    p.fill(
        [](float x, float y) {
            return art::inside_rounded_rect(1.0f, 1.0f, 62.0f, 62.0f, 8.0f, x, y) &&
                   !art::inside_rounded_rect(8.0f, 8.0f, 48.0f, 48.0f, 4.0f, x, y);
        },
        pal.main);
    p.fill(
        [](float x, float y) {
            return art::inside_rounded_rect(5.0f, 5.0f, 54.0f, 54.0f, 6.0f, x, y) &&
                   !art::inside_rounded_rect(8.0f, 8.0f, 48.0f, 48.0f, 4.0f, x, y);
        },
        pal.dark);
}

void paint_bar(Painter& p, const Palette& pal) {
    float w = static_cast<float>(p.width());
    float h = static_cast<float>(p.height());
    // A radius of half the height makes the ends fully round. The inner shape is inset by 2 pixels
    // and its radius is reduced by the same 2, which keeps the rim even around the ends.
    p.rounded_rect(0.0f, 0.0f, w, h, h * 0.5f, pal.dark);
    p.rounded_rect(2.0f, 2.0f, w - 4.0f, h - 4.0f, h * 0.5f - 2.0f, pal.main);
    p.rounded_rect(6.0f, 4.0f, w - 12.0f, h * 0.3f, h * 0.15f, {255, 255, 255, 90});
}

// A bar's empty track (a name ending "_bg"): dark, so any fill over it shows
// how far it reaches, and an empty bar reads as empty.
void paint_bar_track(Painter& p) {
    float w = static_cast<float>(p.width());
    float h = static_cast<float>(p.height());
    // The outer two shapes have the geometry of paint_bar, so a fill lies exactly over its track.
    // Change both functions together.
    p.rounded_rect(0.0f, 0.0f, w, h, h * 0.5f, {14, 12, 18, 255});
    p.rounded_rect(2.0f, 2.0f, w - 4.0f, h - 4.0f, h * 0.5f - 2.0f, {34, 30, 42, 255});
    p.rounded_rect(4.0f, 3.0f, w - 8.0f, h * 0.2f, h * 0.1f, {24, 21, 30, 255});
}

void paint_star(Painter& p, const Palette& pal) {
    p.polygon(star_points({32.0f, 30.0f}, 28.0f, 12.0f), pal.dark);
    p.polygon(star_points({32.0f, 30.0f}, 24.0f, 10.0f), pal.main);
    // The small light star is shifted up and to the left of the centre, where it reads as a
    // highlight.
    p.polygon(star_points({30.0f, 26.0f}, 9.0f, 4.0f), pal.light);
}

// An empty rating star: a grey outline only, so it never reads as a star held.
void paint_star_empty(Painter& p) {
    std::vector<Vec2> rim = star_points({32.0f, 30.0f}, 26.0f, 11.0f);
    // star_points leaves the outline open, so the first point is added again to bring the line
    // back to its start. The test guards front(), which needs an element.
    if (!rim.empty()) rim.push_back(rim.front());
    p.stroke(rim, 2.5f, {150, 150, 158, 255});
}

void paint_background(Painter& p, std::uint64_t h) {
    float hue = static_cast<float>((h & 0xFFFFu) % 360u);
    Rgba top = art::hsv(hue, 0.45f, 0.55f);
    Rgba bottom = art::hsv(hue + 40.0f, 0.6f, 0.22f);
    int w = p.width();
    int ht = p.height();
    p.fill([](float, float) { return true; }, bottom);
    for (int y = 0; y < ht; ++y) {
        // Runs from 0 in the top row to 1 in the bottom row. It needs a height above 1, which the
        // 128 rows of a background give.
        float t = static_cast<float>(y) / static_cast<float>(ht - 1);
        // The channels are promoted to int before the subtraction, so a bottom darker than the top
        // gives a negative difference and does not wrap. The result stays between the two ends and
        // fits a byte.
        Rgba row{static_cast<std::uint8_t>(top.r + (bottom.r - top.r) * t),
                 static_cast<std::uint8_t>(top.g + (bottom.g - top.g) * t),
                 static_cast<std::uint8_t>(top.b + (bottom.b - top.b) * t), 255};
        p.rect(0.0f, static_cast<float>(y), static_cast<float>(w), 1.0f, row);
    }
    // A whole number from 10 to 17, so the spacing of the stripes also differs between names.
    float period = 10.0f + static_cast<float>((h >> 20) % 8u);
    // std::fmod(x + y, period) < 2, worked out without fmod: the samples'
    // sums are quarters below 256 and the period whole, so every step is exact.
    p.fill(
        [period](float x, float y) {
            const float s = x + y;
            // The remainder of s by the period. With period 10, s = 21 leaves 1 and is painted,
            // while s = 23 leaves 3 and is not.
            return s - std::floor(s / period) * period < 2.0f;
        },
        {255, 255, 255, 22});
}

// A red disc with a white rim, the same for every name of the family.
void paint_red_dot(Painter& p) {
    p.circle({32.0f, 32.0f}, 28.0f, {255, 255, 255, 255});
    p.circle({32.0f, 32.0f}, 23.0f, {225, 30, 30, 255});
    p.circle({25.0f, 24.0f}, 6.0f, {255, 120, 120, 255});
}

std::string_view digits_of(std::string_view name);

// The ticket a name shows: hunting, boss, defence, event, hero.
std::uint32_t ticket_kind(std::string_view name) {
    // The first word found decides. Both "Icon_Skinbox" and "icon_skin_ticket" contain "skin", so
    // they get the same hero ticket. A name with none of the words falls to 0.
    if (contains_nocase(name, "skin")) return 4u;
    if (contains_nocase(name, "boss")) return 1u;
    if (contains_nocase(name, "defen")) return 2u;
    if (contains_nocase(name, "event")) return 3u;
    return 0u;
}

// A rounded badge with an emblem from the hash and the name's mark.
void paint_generic(Painter& p, const Palette& pal, std::uint64_t h, std::string_view name) {
    p.rounded_rect(2.0f, 2.0f, 60.0f, 60.0f, 14.0f, pal.dark);
    p.rounded_rect(5.0f, 5.0f, 54.0f, 54.0f, 12.0f, pal.main);
    p.rounded_rect(9.0f, 7.0f, 46.0f, 16.0f, 8.0f, {255, 255, 255, 60});
    // Three to seven tips. These hash bits lie above the 32 that the palette uses, so the emblem
    // varies separately from the colour.
    const int tips = 3 + static_cast<int>((h >> 40) % 5u);
    p.polygon(art::star_shape({32.0f, 32.0f}, 22.0f, 22.0f * (0.5f + static_cast<float>((h >> 44) % 4u) * 0.12f), tips),
              {255, 255, 255, 70});
    // The mark: the name's number (two digits at most), else the first letter
    // after a prefix that every icon shares ("Icon_", "img_", "ui_").
    std::string mark;
    std::string_view digits = digits_of(name);
    if (!digits.empty()) {
        // Keeps the last two digits, the ones that tell neighbours in a series apart: "1234" gives
        // "34".
        mark = std::string(digits.substr(digits.size() > 2 ? digits.size() - 2 : 0));
    } else {
        std::string_view rest = name;
        for (std::string_view prefix : {"icon_", "img_", "ui_", "sprite_"}) {
            // Each prefix is tried once, in list order, so "icon_ui_shop" loses both and yields S.
            // The size test leaves at least one character.
            if (starts_with_nocase(rest, prefix) && rest.size() > prefix.size()) rest.remove_prefix(prefix.size());
        }
        // Skips anything that is not an ASCII letter. A name without one leaves the mark empty,
        // and no text is painted.
        for (char c : rest) {
            const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            if (u >= 'A' && u <= 'Z') {
                mark.assign(1, u);
                break;
            }
        }
    }
    if (!mark.empty()) {
        art::GlyphStyle st;
        st.height = 26.0f;
        st.weight = 0.11f;
        st.outline_px = 2.5f;
        st.outline = pal.dark;
        art::paint_text(p, mark, {32.0f, 32.0f}, st);
    }
}

// Filled digits with a dark outline (the face is white, so a tint colours it).
void paint_digits(Painter& p, std::string_view digits) {
    // Longer numbers keep their last four digits: "123456" shows 3456.
    if (digits.size() > 4) digits = digits.substr(digits.size() - 4);
    art::GlyphStyle st;
    st.height = 44.0f;
    st.weight = 0.105f;
    st.outline_px = 3.2f;
    // Shrinks only. Text 88 pixels wide on a 44-pixel canvas gives 0.5, so the height drops from
    // 44 to 22 and the outline with it. The lower bound of 1 keeps the division away from zero.
    const float fit = static_cast<float>(p.width()) / std::max(1.0f, art::text_width(digits, st));
    if (fit < 1.0f) {
        st.height *= fit;
        st.outline_px *= fit;
    }
    art::paint_text(p, digits, {static_cast<float>(p.width()) * 0.5f, static_cast<float>(p.height()) * 0.5f}, st);
}

// A word in outlined capitals, coloured by the word: misses grey-blue,
// blocks steel, anything else warm white.
void paint_word(Painter& p, std::string_view word) {
    art::GlyphStyle st;
    st.height = 30.0f;
    st.weight = 0.12f;
    st.outline_px = 3.0f;
    if (starts_with_nocase(word, "miss")) st.face = {200, 215, 255, 255};
    else if (starts_with_nocase(word, "block")) st.face = {170, 190, 210, 255};
    else st.face = {255, 245, 220, 255};
    // Four pixels are held back, so a long word does not run right to the canvas edges.
    const float fit = static_cast<float>(p.width() - 4) / std::max(1.0f, art::text_width(word, st));
    if (fit < 1.0f) {
        st.height *= fit;
        st.outline_px *= fit;
    }
    art::paint_text(p, word, {static_cast<float>(p.width()) * 0.5f, static_cast<float>(p.height()) * 0.5f}, st);
}

// The picture pushed in: moved down a few pixels and darkened, its top
// highlight gone, as a held button looks.
Image pressed_of(const Image& up) {
    Image out(up.width, up.height);
    // A sixteenth of the height: 4 pixels for an icon of 64, 2 for a bar of 32, and at least 1 for
    // anything smaller.
    const int shift = std::max(1, up.height / 16);
    for (int y = 0; y < up.height; ++y) {
        for (int x = 0; x < up.width; ++x) {
            // Reads from the untouched source and writes to a separate image, so a row is not
            // overwritten before it is copied. For the first rows y - shift is negative, so
            // Image::pixel has to accept coordinates outside the picture.
            Rgba c = up.pixel(x, y - shift);
            c = art::scale_rgb(c, 0.8f);
            out.set_pixel(x, y, c);
        }
    }
    return out;
}

// The lobby's buffs by name: gold, auto skill, bonus ("Icon_Buff_3"), base.
std::uint32_t buff_kind(std::string_view name) {
    if (contains_nocase(name, "gold")) return 0u;
    if (contains_nocase(name, "skill")) return 1u;
    if (contains_nocase(name, "base")) return 3u;
    // Also the answer for a name with none of the three words, which is how "Icon_Buff_3" becomes
    // the bonus kind.
    return 2u;
}

// The item number: the last run of digits ("eq_18_4" is item 4 of its kind).
std::string_view digits_of(std::string_view name) {
    if (all_digits(name)) return name;
    // Finds the last digit and walks back to the start of its run, so text after the number does
    // no harm: "promo_07b" gives "07". The result is a view into the name and is valid only as
    // long as the name's characters are.
    std::size_t end = name.find_last_of("0123456789");
    if (end == std::string_view::npos) return {};
    std::size_t begin = end;
    while (begin > 0 && is_digit(name[begin - 1])) --begin;
    return name.substr(begin, end + 1 - begin);
}

// "egg_<item>_<crack>": the item number and its crack stage (0..2).
struct TargetName {
    std::uint32_t item = 0;
    std::uint32_t crack = 0;
};
TargetName target_name(std::string_view name) {
    TargetName t;
    // Both prefixes are four characters long, so one offset serves both. generate_art calls this
    // for every name but uses the result only for eggs and orbs.
    std::size_t i = 4;  // past "egg_" / "orb_"
    if (name.size() <= i) return t;
    for (; i < name.size() && is_digit(name[i]); ++i) {
        // Stops adding digits once the value reaches 100000, so it never passes 999999 and cannot
        // overflow. The remaining digits are still skipped, so the crack stage after them is
        // found.
        if (t.item < 100000u) t.item = t.item * 10u + static_cast<std::uint32_t>(name[i] - '0');
    }
    // Reads a single digit and caps it at the last stage: "egg_7_5" is item 7 with crack 2.
    // Without an underscore and a digit the stage stays 0.
    if (i + 1 < name.size() && name[i] == '_' && is_digit(name[i + 1]))
        t.crack = std::min<std::uint32_t>(static_cast<std::uint32_t>(name[i + 1] - '0'), 2u);
    return t;
}

}  // namespace

// The first match wins, so exact names and narrow prefixes must stand above the broad word tests
// at the end. "bg_fence", for one, would otherwise be taken for a background. The upper tests are
// case-sensitive; the broad ones for buttons, frames, bars, stars and backgrounds are not.
ArtFamily art_family(std::string_view name) {
    if (name.starts_with("eq_18_")) return ArtFamily::Shield;
    if (name.starts_with("eq_17_")) return ArtFamily::Helmet;
    if (name.starts_with("eq_19_")) return ArtFamily::Armour;
    if (name.starts_with("acc_")) return ArtFamily::Accessory;
    if (name.starts_with("Icon_Gold")) return ArtFamily::Gold;
    if (name.starts_with("Icon_Gem")) return ArtFamily::Gem;
    if (name.starts_with("Icon_Skinbox")) return ArtFamily::SkinBox;
    if (name.starts_with("Icon_RedDot")) return ArtFamily::RedDot;
    if (numbered(name, "m_")) return ArtFamily::Material;
    if (numbered(name, "c_")) return ArtFamily::Skin;
    if (body_part(name)) return ArtFamily::BodyPart;
    if (numbered(name, "g")) return ArtFamily::Weapon;
    // "zb3" fails the first test because b is not a digit, hence the second one for bosses.
    if (numbered(name, "z") || numbered(name, "zb")) return ArtFamily::Zombie;
    if (all_digits(name) || numbered(name, "num_")) return ArtFamily::Digit;
    // The length test guarantees at least one character after "txt_" for paint_word.
    if (name.starts_with("txt_") && name.size() > 4) return ArtFamily::Word;
    if (name.starts_with("fx_")) return ArtFamily::Effect;
    // A whole drone is recognised by its number, a single part by its name through drone_part.
    if (numbered(name, "dr_") || numbered(name, "drone_body_") || art::drone_part(name) != art::DronePart::None)
        return ArtFamily::Drone;
    if (numbered(name, "rb_")) return ArtFamily::Robot;
    if (numbered(name, "base_")) return ArtFamily::Base;
    if (numbered(name, "chest_")) return ArtFamily::Chest;
    if (numbered(name, "blueprint_")) return ArtFamily::Blueprint;
    if (numbered(name, "bullet_") || numbered(name, "bullet_sp_") || numbered(name, "casing_") ||
        name.starts_with("bomb_"))
        return ArtFamily::Bullet;
    // Only these exact spellings of the on and off switches are marks. A longer name such as
    // "btn_auto_on" goes on to the button test and gets its colour from the ending.
    if (name == "icon_lock" || name == "icon_check" || name == "icon_check_mark" || name == "icon_pointer" ||
        name == "Icon_Ticket" || name == "weapon_box" || name == "Btn_On" || name == "Btn_Off" || name == "BTN_ON" ||
        name == "BTN_OFF")
        return ArtFamily::Mark;
    // numbered guarantees a digit right after the prefix, which is where target_name starts to
    // read.
    if (numbered(name, "egg_")) return ArtFamily::Egg;
    if (numbered(name, "orb_")) return ArtFamily::Orb;
    if (numbered(name, "comic_")) return ArtFamily::Comic;
    if (name.starts_with("logo_") || name == "bg_promotion") return ArtFamily::Title;
    if (name.starts_with("promo_") || name.starts_with("notice_")) return ArtFamily::Poster;
    if (numbered(name, "tutorial_")) return ArtFamily::Tutorial;
    if (name == "bg_fence" || numbered(name, "bg_fence_")) return ArtFamily::Fence;
    if (art::is_obstacle(name)) return ArtFamily::Obstacle;
    if (name == "icon_fence" || name == "icon_wave_boss" || name.starts_with("Icon_Buff_") || numbered(name, "MAP_") ||
        name == "icon_skin_ticket" || name == "msg_back" || name == "icon_hp" || name == "icon_arrow_up" ||
        name == "z_question" || name == "c_question" || name == "m_question" || name == "icon_video" ||
        name == "mark_new")
        return ArtFamily::Mark;
    // Must stay above the button test, which would also accept "btn_menu_1" and "btn_ability".
    if (numbered(name, "btn_menu_") || name == "btn_ability" || numbered(name, "skill_") ||
        name.starts_with("icon_ticket_") || name == "icon_stat_point" || numbered(name, "ef_unlock_"))
        return ArtFamily::Mark;
    if (starts_with_nocase(name, "btn") || starts_with_nocase(name, "button")) return ArtFamily::Button;
    // Matched anywhere in the name and in this order, so a name with both "frame" and "bar" is a
    // frame.
    if (contains_nocase(name, "frame")) return ArtFamily::Frame;
    if (contains_nocase(name, "bar") || contains_nocase(name, "gauge")) return ArtFamily::Bar;
    if (contains_nocase(name, "star")) return ArtFamily::Star;
    if (starts_with_nocase(name, "bg") || starts_with_nocase(name, "background")) return ArtFamily::Background;
    // Names that match nothing still get a picture, a badge drawn from their hash.
    return ArtFamily::Generic;
}

std::string_view art_family_name(ArtFamily family) {
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // at a family without a name here.
    switch (family) {
        case ArtFamily::Weapon: return "weapon";
        case ArtFamily::Material: return "material";
        case ArtFamily::Zombie: return "zombie";
        case ArtFamily::Skin: return "skin";
        case ArtFamily::BodyPart: return "body part";
        case ArtFamily::Shield: return "shield";
        case ArtFamily::Helmet: return "helmet";
        case ArtFamily::Armour: return "armour";
        case ArtFamily::Accessory: return "accessory";
        case ArtFamily::Gold: return "gold";
        case ArtFamily::Gem: return "gem";
        case ArtFamily::SkinBox: return "skin box";
        case ArtFamily::RedDot: return "red dot";
        case ArtFamily::Digit: return "digit";
        case ArtFamily::Word: return "word";
        case ArtFamily::Effect: return "effect";
        case ArtFamily::Drone: return "drone";
        case ArtFamily::Robot: return "robot";
        case ArtFamily::Base: return "base";
        case ArtFamily::Chest: return "chest";
        case ArtFamily::Blueprint: return "blueprint";
        case ArtFamily::Bullet: return "bullet";
        case ArtFamily::Mark: return "mark";
        case ArtFamily::Egg: return "egg";
        case ArtFamily::Orb: return "orb";
        case ArtFamily::Comic: return "comic";
        case ArtFamily::Title: return "title";
        case ArtFamily::Poster: return "poster";
        case ArtFamily::Tutorial: return "tutorial";
        case ArtFamily::Fence: return "fence";
        case ArtFamily::Obstacle: return "obstacle";
        case ArtFamily::Button: return "button";
        case ArtFamily::Frame: return "frame";
        case ArtFamily::Bar: return "bar";
        case ArtFamily::Star: return "star";
        case ArtFamily::Background: return "background";
        case ArtFamily::Generic: return "generic";
    }
    return "generic";
}

std::optional<std::uint32_t> art_number(std::string_view name) {
    std::string_view d = digits_of(name);
    // No digits at all is kept apart from the number 0: generate_art paints pips for 0 but none
    // for a name without a number.
    if (d.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : d) {
        // Before this step v is at most 0xFFFFFFFF, because the loop returns as soon as it is
        // larger, so ten times that plus a digit fits easily in 64 bits.
        v = v * 10u + static_cast<std::uint64_t>(c - '0');
        if (v > 0xFFFFFFFFull) return std::uint32_t{0xFFFFFFFFu};  // saturate very long numbers
    }
    return static_cast<std::uint32_t>(v);
}

std::uint64_t art_hash(std::string_view name) {
    // Mixes in the bytes by xor and then multiply, in the manner of FNV-1a; unsigned overflow
    // wraps by definition. Colours, emblems and stripe spacing come from this value, so a change
    // to any constant repaints every picture that depends on the hash.
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        // The cast stops a byte above 127 from being sign-extended into the upper bits where char
        // is signed, so the hash is the same on every platform.
        h ^= static_cast<std::uint8_t>(c);
        h *= 1099511628211ull;
    }
    // Final mix so that names differing only in their last character still
    // spread over the whole hue circle.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

Image generate_art(std::string_view name) {
    constexpr std::string_view kPressed = "~pressed";
    // Handled before anything else, because hashing the suffix would give the held button other
    // colours than the released one. The size test leaves a name to draw, so "~pressed" alone is
    // treated as an ordinary name.
    if (name.size() > kPressed.size() && name.ends_with(kPressed)) {
        return pressed_of(generate_art(name.substr(0, name.size() - kPressed.size())));
    }
    ArtFamily family = art_family(name);
    std::uint64_t h = art_hash(name);
    // A skin's parts share the colours of its icon, so one character looks whole.
    if (family == ArtFamily::BodyPart) h = art_hash("c_" + std::string(digits_of(name)));
    // The crack stages of one egg or orb share its colours.
    const TargetName target = target_name(name);
    // "egg_12_0" and "egg_12_2" both hash as "egg_12" and so share a palette, while the prefix
    // keeps an egg and an orb of the same item apart.
    if (family == ArtFamily::Egg || family == ArtFamily::Orb)
        h = art_hash(std::string(name.substr(0, 4)) + std::to_string(target.item));
    // Has to follow the hash replacements above, which exist to change this palette.
    Palette pal = palette_for(h);
    // Buttons that say their colour show it (selected tabs green, the rest
    // grey), and so do the on and off switches ("Btn_On", "Btn_Off"). A
    // white one is a plate for a tint: the tint shows as it is.
    const bool switch_on = family == ArtFamily::Button && ends_nocase(name, "_on");
    const bool switch_off = family == ArtFamily::Button && ends_nocase(name, "_off");
    // Tested in the order green, grey, white, so a name with two hints takes the first:
    // "btn_green_off" stays green.
    if (family == ArtFamily::Button && (contains_nocase(name, "green") || switch_on)) {
        pal = {art::hsv(120.0f, 0.7f, 0.8f), art::hsv(120.0f, 0.7f, 0.36f), art::hsv(120.0f, 0.3f, 1.0f), 120.0f};
    } else if (family == ArtFamily::Button &&
               (contains_nocase(name, "gray") || contains_nocase(name, "grey") || switch_off)) {
        pal = {art::hsv(0.0f, 0.0f, 0.55f), art::hsv(0.0f, 0.0f, 0.25f), art::hsv(0.0f, 0.0f, 0.85f), 0.0f};
    } else if (family == ArtFamily::Button && contains_nocase(name, "white")) {
        pal = {art::hsv(0.0f, 0.0f, 0.96f), art::hsv(0.0f, 0.0f, 0.6f), art::hsv(0.0f, 0.0f, 1.0f), 0.0f};
    }
    // Painters that take a number get 0 when the name has no digits.
    const std::uint32_t number = art_number(name).value_or(0u);
    const bool is_switch =
        family == ArtFamily::Mark && (starts_with_nocase(name, "btn_on") || starts_with_nocase(name, "btn_off"));

    // Families without a case in the switch below keep the 64 by 64 square.
    int w = kIcon;
    int ht = kIcon;
    switch (family) {
        case ArtFamily::Bar:
            w = 128;
            ht = 32;
            break;
        case ArtFamily::Background:
            w = 72;
            ht = 128;
            break;
        case ArtFamily::Digit: w = 44; break;
        case ArtFamily::Word:
            w = 128;
            ht = 48;
            break;
        // The size comes from the same module that paints the effect, so that canvas and drawing
        // can agree.
        case ArtFamily::Effect: art::effect_size(name, w, ht); break;
        case ArtFamily::Comic: art::comic_size(w, ht); break;
        case ArtFamily::Title:
            // The logo is square; the title card is an upright 9 to 16 picture.
            w = name.starts_with("logo_") ? 128 : 144;
            ht = name.starts_with("logo_") ? 128 : 256;
            break;
        case ArtFamily::Tutorial:
            w = 128;
            ht = 128;
            break;
        case ArtFamily::Poster:
            // The promotion's picture and the notice's, in their boxes' proportions.
            w = name.starts_with("promo_") ? 120 : 128;
            ht = name.starts_with("promo_") ? 164 : 192;
            break;
        // Also called for whole drones known by their number, so drone_part_size has to cope with
        // DronePart::None.
        case ArtFamily::Drone: art::drone_part_size(art::drone_part(name), w, ht); break;
        case ArtFamily::Fence:
            w = 32;
            ht = 64;
            break;
        case ArtFamily::Obstacle: ht = 48; break;
        case ArtFamily::Bullet:
            // Bullets and casings lie on a low, wide strip; a bomb keeps the square.
            if (!name.starts_with("bomb_")) {
                w = 64;
                ht = 24;
            }
            break;
        default:
            if (is_switch) {
                w = 96;
                ht = 48;
            } else if (name == "msg_back") {
                w = 128;
                ht = 32;
            } else if (name == "mark_new") {
                w = 96;
                ht = 48;
            }
            break;
    }
    // Created only now that the size is final. The painter draws into this image, so the image has
    // to outlive it.
    Image image(w, ht);
    Painter p(image);

    // Items whose shape or colour alone could repeat carry their number as pips.
    bool pips = false;
    switch (family) {
        case ArtFamily::Weapon: art::paint_weapon(p, number, pal); break;
        case ArtFamily::Material:
            art::paint_material(p, number, pal);
            pips = true;
            break;
        case ArtFamily::Zombie:
            if (name.starts_with("zb")) art::paint_boss_zombie(p, number, pal);
            else art::paint_zombie(p, number, pal);
            break;
        case ArtFamily::Skin: art::paint_skin(p, number, pal); break;
        // The dereference is valid because the family was chosen by this same test on the same
        // name.
        case ArtFamily::BodyPart: paint_body_part(p, *body_part(name), pal); break;
        case ArtFamily::Shield: art::paint_relic(p, number, pal); break;
        case ArtFamily::Helmet:
            paint_helmet(p, pal);
            // paint_helmet gets only the palette, so two helmets with close colours would look the
            // same without pips.
            pips = true;
            break;
        case ArtFamily::Armour: art::paint_rank(p, number, pal); break;
        case ArtFamily::Accessory:
            paint_accessory(p, pal);
            pips = true;
            break;
        case ArtFamily::Gold: paint_gold(p); break;
        case ArtFamily::Gem: paint_gem(p); break;
        // The rules' name of hero tickets: the ticket that the shop and the packs show.
        case ArtFamily::SkinBox: art::paint_ticket_icon(p, ticket_kind(name)); break;
        case ArtFamily::RedDot: paint_red_dot(p); break;
        case ArtFamily::Digit: paint_digits(p, digits_of(name)); break;
        case ArtFamily::Word: paint_word(p, name.substr(4)); break;
        case ArtFamily::Effect:
            // An effect that paint_effect does not take is drawn as the hit effect, on the canvas
            // sized for the original name.
            if (!art::paint_effect(p, name)) art::paint_effect(p, "fx_hit");
            break;
        case ArtFamily::Drone:
            // The part is tested first; only names that are no part are drawn as a whole drone by
            // number.
            if (const art::DronePart part = art::drone_part(name); part != art::DronePart::None)
                art::paint_drone_part(p, part);
            else art::paint_drone(p, number, pal);
            break;
        case ArtFamily::Robot: art::paint_robot(p, number, pal); break;
        case ArtFamily::Base: art::paint_base(p, number, pal); break;
        case ArtFamily::Chest: art::paint_chest(p, number); break;
        case ArtFamily::Blueprint: art::paint_blueprint(p, number); break;
        case ArtFamily::Bullet:
            if (name.starts_with("bomb_")) art::paint_bomb(p);
            else if (name.starts_with("casing_")) art::paint_casing(p, number);
            else art::paint_bullet(p, number, name.starts_with("bullet_sp_"));
            break;
        case ArtFamily::Mark:
            // The last branch draws the weapon box without testing the name, so a new mark added
            // to art_family but not to this chain would come out as a box.
            if (is_switch) art::paint_switch(p, starts_with_nocase(name, "btn_on"));
            else if (name == "icon_lock") art::paint_lock(p);
            else if (name == "icon_check") art::paint_tick(p, true);
            else if (name == "icon_check_mark") art::paint_tick(p, false);
            else if (name == "icon_pointer") art::paint_pointer(p);
            else if (name == "Icon_Ticket") art::paint_ticket(p);
            else if (name.starts_with("btn_menu_")) art::paint_menu_icon(p, number, pal);
            else if (name == "btn_ability") art::paint_menu_icon(p, 99u, pal);
            else if (name.starts_with("skill_")) art::paint_skill_icon(p, number, !ends_nocase(name, "_off"));
            else if (name.starts_with("icon_ticket_")) art::paint_ticket_icon(p, ticket_kind(name));
            else if (name == "icon_stat_point") art::paint_stat_point(p);
            else if (name.starts_with("ef_unlock_")) art::paint_unlock_flash(p, number);
            else if (name == "icon_skin_ticket") art::paint_ticket_icon(p, ticket_kind(name));
            else if (name == "icon_fence") art::paint_fence_icon(p);
            else if (name == "icon_wave_boss") art::paint_boss_wave_icon(p);
            else if (name.starts_with("Icon_Buff_")) art::paint_buff_icon(p, buff_kind(name));
            else if (name.starts_with("MAP_")) art::paint_map_icon(p, number);
            else if (name == "msg_back") art::paint_caption_back(p);
            else if (name == "icon_hp") art::paint_heart(p);
            else if (name == "icon_arrow_up") art::paint_arrow_up(p);
            else if (name == "z_question") art::paint_unknown(p, art::Unknown::Zombie);
            else if (name == "c_question") art::paint_unknown(p, art::Unknown::Hero);
            else if (name == "m_question") art::paint_unknown(p, art::Unknown::Stone);
            else if (name == "icon_video") art::paint_video(p);
            else if (name == "mark_new") art::paint_new_mark(p);
            else art::paint_weapon_box(p);
            break;
        case ArtFamily::Egg: art::paint_egg(p, target.item, target.crack, pal); break;
        case ArtFamily::Orb: art::paint_orb(p, target.item, target.crack, pal); break;
        case ArtFamily::Comic: art::paint_comic_panel(p, name); break;
        case ArtFamily::Title:
            if (name.starts_with("logo_")) art::paint_logo(p);
            else art::paint_title_card(p);
            break;
        case ArtFamily::Tutorial: art::paint_tutorial(p, number); break;
        // A promotion row's poster by its number (the picture before one
        // arrives is poster 0); a notice's by its id.
        case ArtFamily::Poster:
            // The top 16 bits of the hash give a notice a stable number from 0 to 65535.
            art::paint_poster(p, name.starts_with("promo_") ? number : static_cast<std::uint32_t>(h >> 48));
            break;
        case ArtFamily::Fence: art::paint_fence(p, number); break;
        case ArtFamily::Obstacle: art::paint_obstacle(p, name); break;
        case ArtFamily::Button:
            // Leaves before pips are switched on, so the plate stays plain. The name has to sort
            // into the button family to get here at all.
            if (name == kUnavailableArt) {
                paint_unavailable(p);
                break;
            }
            paint_button(p, pal);
            // The auto-fire switch carries its emblem; its colour tells on from off.
            if (starts_with_nocase(name, "btn_auto")) art::paint_auto_fire(p);
            else pips = true;
            break;
        case ArtFamily::Frame:
            paint_frame(p, pal);
            pips = true;
            break;
        case ArtFamily::Bar:
            if (ends_nocase(name, "_bg")) paint_bar_track(p);
            else paint_bar(p, pal);
            break;
        case ArtFamily::Star:
            if (ends_nocase(name, "_empty")) {
                // No pips here, so the outline stays empty even when the name has a number.
                paint_star_empty(p);
            } else {
                paint_star(p, pal);
                pips = true;
            }
            break;
        // Takes the hash and not the palette, because it derives its own two gradient colours and
        // the stripe spacing.
        case ArtFamily::Background: paint_background(p, h); break;
        case ArtFamily::Generic:
            paint_generic(p, pal, h, name);
            // The mark shows two digits at most, so items 112 and 212 both read 12; the pips carry
            // the whole number and tell them apart.
            pips = true;
            break;
    }
    // Painted last, on top of the finished picture. The number is asked for again as an optional,
    // because the 0 used above for a missing number would show as one dark pip.
    if (pips) {
        if (auto n = art_number(name)) paint_pips(p, *n);
    }
    return image;
}

// The suffix must match kPressed in generate_art; if only one of them changes, held buttons are
// drawn as unrelated names.
std::string art_pressed(std::string_view name) { return std::string(name) + "~pressed"; }

}  // namespace eng
