#pragma once

#include "engine/render_types.hpp"
#include "engine/vec2.hpp"

namespace eng {

// Where the virtual 720 x 1280 screen sits in a window: as large as fits,
// aspect kept, centred, with bars on the two spare sides.
struct Letterbox {
    float x = 0.0f;  // window units of the virtual screen's top-left corner
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    float scale = 0.0f;  // window units per virtual unit (0 for an empty window)

    // Window point (e.g. the mouse) to virtual screen units; points on the
    // bars map outside 0..720 x 0..1280.
    Vec2 window_to_screen(Vec2 window) const;
    Vec2 screen_to_window(Vec2 screen) const;
};

Letterbox compute_letterbox(int window_width, int window_height);

}  // namespace eng
