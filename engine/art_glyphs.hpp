#pragma once
// Bold letters and digits for generated art (floating numbers, word marks,
// initials on badges): each glyph is a few round strokes in a box 0.6 wide
// and 1 high, painted as a dark outline under a filled face so that it reads
// over any background. Knows 0-9, A-Z, and + - ! . and space; any other
// character draws as a small box.

#include <string_view>

#include "engine/art_paint.hpp"

namespace eng::art {

struct GlyphStyle {
    float height = 40.0f;     // glyph height in image pixels
    float weight = 0.10f;     // half the stroke width, as a share of the height
    float outline_px = 3.0f;  // outline around the face
    Rgba face{255, 255, 255, 255};
    Rgba outline{24, 20, 30, 255};
};

// Width of the text in pixels (glyphs and their gaps, strokes included).
float text_width(std::string_view text, const GlyphStyle& style);
// Paints the text centred on `centre`.
void paint_text(Painter& p, std::string_view text, Vec2 centre, const GlyphStyle& style);

}  // namespace eng::art
