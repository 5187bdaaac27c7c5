#pragma once

#include "engine/input.hpp"
#include "engine/vec2.hpp"

namespace ui {

// Widgets live in ui space: the 720 x 1280 virtual screen with its origin at
// the centre and y up (what a camera at 0,0 with half-height 640 shows).
// Screen coordinates (input) have their origin top-left and y down.
constexpr eng::Vec2 screen_to_ui(eng::Vec2 screen) {
    return {screen.x - eng::Input::kScreenWidth * 0.5f, eng::Input::kScreenHeight * 0.5f - screen.y};
}
constexpr eng::Vec2 ui_to_screen(eng::Vec2 p) {
    return {p.x + eng::Input::kScreenWidth * 0.5f, eng::Input::kScreenHeight * 0.5f - p.y};
}

}  // namespace ui
