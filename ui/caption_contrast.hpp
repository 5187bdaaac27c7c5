#pragma once
// How readable a caption is on its plate, as WCAG measures it (relative
// luminance, contrast ratio), and the colour a caption is drawn in so that it
// reads: its own where that gives at least kMinContrast, else black or white,
// whichever reads better.

#include <string_view>

#include "ui/color.hpp"

namespace ui {

inline constexpr float kMinContrast = 4.5f;

// WCAG 2 relative luminance of an sRGB colour (alpha ignored).
float relative_luminance(Color c);
// (lighter + 0.05) / (darker + 0.05): 1 (the same) to 21 (black on white).
float contrast_ratio(Color a, Color b);
Color readable_on(Color wanted, Color plate);
// The median colour of the middle of a generated picture (where a caption
// sits on a plate), untinted; worked out once per name.
Color art_middle_colour(std::string_view sprite_name);
// The median colour of the part of a generated picture a caption covers:
// u0..u1 across from the left, v0..v1 down from the top, each in 0..1 of the
// picture (opaque pixels only, untinted; the middle's colour when that part
// holds none). A plate with a light band up top reads differently there
// than in its middle. Worked out once per name and part, to a 16th.
Color art_colour_under(std::string_view sprite_name, float u0, float v0, float u1, float v1);

}  // namespace ui
