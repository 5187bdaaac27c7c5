/*
 * Turns text into round strokes and paints them, without a font file. glyph gives the lines of a
 * character in a box measured in glyph heights, with arc and join building the curved ones;
 * advance gives the room it takes. text_width adds up these advances, and paint_text uses that
 * width to centre the text, scales the strokes into place, then draws them twice, outline first
 * and face second. Both public functions take the same GlyphStyle and have to agree on advances
 * and padding, or the text drifts off its centre.
 */
#include "engine/art_glyphs.hpp"

#include <cmath>
#include <vector>

namespace eng::art {

namespace {

using Strokes = std::vector<std::vector<Vec2>>;

// An arc of the ellipse about (cx, cy) from angle a0 to a1 in degrees
// (y grows downwards, so angles grow clockwise on the screen).
std::vector<Vec2> arc(float cx, float cy, float rx, float ry, float a0, float a1) {
    // Gives 15 points, both ends included, so a full turn closes on its first point. When a1 is
    // less than a0 the points run the other way round: 'C' goes from -40 to -320, from the upper
    // right over the top and the left side to the lower right. 0.017453292 turns degrees into
    // radians.
    std::vector<Vec2> pts;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * 0.017453292f;
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return pts;
}

// The result is one polyline, so a straight line links the last point of a to the first of b. In
// '2' that line is the diagonal from the end of the arc to the lower left corner.
std::vector<Vec2> join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Strokes are in heights, with (0, 0) at the top left. Lower case is folded to upper case. A
// stroke with a single point stands for a dot, as in '.' and '!', and a space returns no strokes
// at all.
Strokes glyph(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    switch (c) {
        case '0': return {arc(0.3f, 0.5f, 0.3f, 0.5f, 0.0f, 360.0f)};
        case '1': return {{{0.1f, 0.22f}, {0.34f, 0.0f}, {0.34f, 1.0f}}, {{0.12f, 1.0f}, {0.56f, 1.0f}}};
        case '2': return {join(arc(0.3f, 0.29f, 0.28f, 0.29f, 190.0f, 390.0f), {{0.0f, 1.0f}, {0.6f, 1.0f}})};
        case '3':
            return {
                join(arc(0.3f, 0.26f, 0.26f, 0.26f, 200.0f, 450.0f), arc(0.3f, 0.74f, 0.29f, 0.26f, 270.0f, 520.0f))};
        case '4': return {{{0.46f, 1.0f}, {0.46f, 0.0f}, {0.0f, 0.68f}, {0.6f, 0.68f}}};
        case '5':
            return {
                join({{0.56f, 0.0f}, {0.1f, 0.0f}, {0.06f, 0.45f}}, arc(0.29f, 0.68f, 0.3f, 0.32f, 235.0f, 510.0f))};
        case '6':
            return {arc(0.3f, 0.69f, 0.29f, 0.31f, 0.0f, 360.0f),
                    {{0.02f, 0.68f}, {0.1f, 0.3f}, {0.26f, 0.06f}, {0.5f, 0.0f}}};
        case '7': return {{{0.0f, 0.0f}, {0.6f, 0.0f}, {0.22f, 1.0f}}};
        case '8': return {arc(0.3f, 0.25f, 0.24f, 0.25f, 0.0f, 360.0f), arc(0.3f, 0.73f, 0.3f, 0.27f, 0.0f, 360.0f)};
        case '9':
            return {arc(0.3f, 0.31f, 0.29f, 0.31f, 0.0f, 360.0f),
                    {{0.58f, 0.32f}, {0.5f, 0.7f}, {0.34f, 0.94f}, {0.1f, 1.0f}}};
        case 'A': return {{{0.0f, 1.0f}, {0.3f, 0.0f}, {0.6f, 1.0f}}, {{0.1f, 0.66f}, {0.5f, 0.66f}}};
        case 'B':
            return {{{0.0f, 0.0f}, {0.0f, 1.0f}},
                    {{0.0f, 0.0f}, {0.38f, 0.0f}, {0.52f, 0.1f}, {0.52f, 0.38f}, {0.38f, 0.48f}, {0.0f, 0.48f}},
                    {{0.38f, 0.48f}, {0.57f, 0.6f}, {0.57f, 0.88f}, {0.42f, 1.0f}, {0.0f, 1.0f}}};
        case 'C': return {arc(0.32f, 0.5f, 0.3f, 0.5f, -40.0f, -320.0f)};
        case 'D':
            return {join({{0.0f, 1.0f}, {0.0f, 0.0f}}, arc(0.18f, 0.5f, 0.42f, 0.5f, -90.0f, 90.0f)),
                    {{0.0f, 1.0f}, {0.18f, 1.0f}}};
        case 'E': return {{{0.58f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.58f, 1.0f}}, {{0.0f, 0.5f}, {0.44f, 0.5f}}};
        case 'F': return {{{0.58f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}, {{0.0f, 0.5f}, {0.44f, 0.5f}}};
        case 'G': return {join(arc(0.32f, 0.5f, 0.3f, 0.5f, -40.0f, -350.0f), {{0.6f, 0.58f}, {0.34f, 0.58f}})};
        case 'H': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{0.6f, 0.0f}, {0.6f, 1.0f}}, {{0.0f, 0.5f}, {0.6f, 0.5f}}};
        case 'I': return {{{0.3f, 0.0f}, {0.3f, 1.0f}}, {{0.12f, 0.0f}, {0.48f, 0.0f}}, {{0.12f, 1.0f}, {0.48f, 1.0f}}};
        case 'J': return {join({{0.52f, 0.0f}, {0.52f, 0.72f}}, arc(0.28f, 0.72f, 0.24f, 0.28f, 0.0f, 180.0f))};
        case 'K': return {{{0.0f, 0.0f}, {0.0f, 1.0f}}, {{0.58f, 0.0f}, {0.0f, 0.6f}}, {{0.18f, 0.44f}, {0.6f, 1.0f}}};
        case 'L': return {{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.56f, 1.0f}}};
        case 'M': return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.3f, 0.62f}, {0.6f, 0.0f}, {0.6f, 1.0f}}};
        case 'N': return {{{0.0f, 1.0f}, {0.0f, 0.0f}, {0.6f, 1.0f}, {0.6f, 0.0f}}};
        case 'O': return {arc(0.3f, 0.5f, 0.3f, 0.5f, 0.0f, 360.0f)};
        case 'P':
            return {{{0.0f, 1.0f},
                     {0.0f, 0.0f},
                     {0.4f, 0.0f},
                     {0.57f, 0.12f},
                     {0.57f, 0.42f},
                     {0.4f, 0.54f},
                     {0.0f, 0.54f}}};
        case 'Q': return {arc(0.3f, 0.5f, 0.3f, 0.5f, 0.0f, 360.0f), {{0.38f, 0.7f}, {0.62f, 1.02f}}};
        case 'R':
            return {{{0.0f, 1.0f},
                     {0.0f, 0.0f},
                     {0.4f, 0.0f},
                     {0.57f, 0.12f},
                     {0.57f, 0.42f},
                     {0.4f, 0.54f},
                     {0.0f, 0.54f}},
                    {{0.26f, 0.54f}, {0.6f, 1.0f}}};
        case 'S':
            // The upper bowl ends at 0.26 + 0.26 = 0.52 and the lower one starts at 0.76 - 0.24 =
            // 0.52, so they meet without a step; changing one radius means moving the other
            // centre.
            return {
                join(arc(0.3f, 0.26f, 0.27f, 0.26f, -30.0f, -270.0f), arc(0.3f, 0.76f, 0.29f, 0.24f, -90.0f, 160.0f))};
        case 'T': return {{{0.0f, 0.0f}, {0.6f, 0.0f}}, {{0.3f, 0.0f}, {0.3f, 1.0f}}};
        // From 180 down to 0 the arc passes through 90, which is the bottom because y grows
        // downwards. The two added points make the uprights.
        case 'U': return {join(join({{0.0f, 0.0f}}, arc(0.3f, 0.7f, 0.3f, 0.3f, 180.0f, 0.0f)), {{0.6f, 0.0f}})};
        case 'V': return {{{0.0f, 0.0f}, {0.3f, 1.0f}, {0.6f, 0.0f}}};
        case 'W': return {{{0.0f, 0.0f}, {0.14f, 1.0f}, {0.3f, 0.42f}, {0.46f, 1.0f}, {0.6f, 0.0f}}};
        case 'X': return {{{0.0f, 0.0f}, {0.6f, 1.0f}}, {{0.6f, 0.0f}, {0.0f, 1.0f}}};
        case 'Y': return {{{0.0f, 0.0f}, {0.3f, 0.5f}, {0.6f, 0.0f}}, {{0.3f, 0.5f}, {0.3f, 1.0f}}};
        case 'Z': return {{{0.0f, 0.0f}, {0.6f, 0.0f}, {0.0f, 1.0f}, {0.6f, 1.0f}}};
        case '+': return {{{0.3f, 0.2f}, {0.3f, 0.8f}}, {{0.02f, 0.5f}, {0.58f, 0.5f}}};
        case '-': return {{{0.08f, 0.5f}, {0.52f, 0.5f}}};
        case '!': return {{{0.3f, 0.0f}, {0.3f, 0.64f}}, {{0.3f, 0.96f}}};
        case '.': return {{{0.3f, 0.96f}}};
        case ' ': return {};
        // The box repeats its first corner at the end, since a stroke does not close itself.
        default: return {{{0.05f, 0.2f}, {0.55f, 0.2f}, {0.55f, 1.0f}, {0.05f, 1.0f}, {0.05f, 0.2f}}};
    }
}

// Advance of a glyph in heights (narrow ones take less room).
float advance(char c) {
    // The usual 0.84 is the 0.6 wide box plus a gap of 0.24. 'i' is listed beside 'I' because this
    // function gets the character as typed; the folding in glyph changes just its own copy.
    switch (c) {
        case ' ': return 0.42f;
        case '.':
        case '!': return 0.42f;
        case 'I':
        case 'i':
        case '1': return 0.62f;
        default: return 0.84f;
    }
}

}  // namespace

float text_width(std::string_view text, const GlyphStyle& style) {
    if (text.empty()) return 0.0f;
    // "NEW" at height 24, weight 0.12 and outline 2.5 gives (3 * 0.84 - 0.24) * 24 = 54.72, plus 2
    // * (2.88 + 2.5) for the stroke that sticks out at both ends, 65.48 in all.
    float w = 0.0f;
    for (char c : text) w += advance(c);
    w -= 0.24f;  // no gap after the last glyph
    return w * style.height + 2.0f * (style.weight * style.height + style.outline_px);
}

void paint_text(Painter& p, std::string_view text, Vec2 centre, const GlyphStyle& style) {
    const float h = style.height;
    const float r = style.weight * h;
    const float pad = r + style.outline_px;
    const float total = text_width(text, style);
    // x is the left side of the first glyph box. It starts pad inside the total width, because
    // half a stroke and the outline reach that far to the left of the box.
    float x = centre.x - total * 0.5f + pad;
    const float y = centre.y - h * 0.5f;
    // Every outline goes under every face, so neighbouring glyphs join cleanly.
    std::vector<std::vector<Vec2>> placed;
    for (char c : text) {
        const float wide = advance(c);
        // Narrow glyphs sit in the middle of their own advance.
        const float shift = (wide < 0.84f) ? (wide - 0.84f) * 0.5f * h : 0.0f;
        // For 'I' the shift is -0.11 h, which moves its stem from 0.3 to 0.19, the middle of the
        // 0.38 left of its advance once the gap is taken off. The shift moves the drawing alone
        // and not x, so later glyphs are unaffected.
        for (const auto& s : glyph(c)) {
            std::vector<Vec2> pts;
            for (const Vec2& v : s) pts.push_back({x + shift + v.x * h, y + v.y * h});
            placed.push_back(std::move(pts));
        }
        x += wide * h;
    }
    // The same points are stroked with a larger radius, so the outline shows outline_px beyond the
    // face on both sides. Drawing glyph by glyph would let an outline cover the face of the glyph
    // before it.
    for (const auto& s : placed) p.stroke(s, r + style.outline_px, style.outline);
    for (const auto& s : placed) p.stroke(s, r, style.face);
}

}  // namespace eng::art
