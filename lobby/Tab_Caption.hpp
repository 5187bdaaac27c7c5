#pragma once
// A tab's caption and its red dot's place: the caption stands on one line at
// the largest size that fits the tab clear of the dot, down to a floor; only
// below the floor does it take two lines, broken between words, never inside
// one (Chinese and Japanese may break between any two characters).

#include "engine/vec2.hpp"

namespace ui {
class Label;
}

namespace tab_caption {

inline constexpr int kFloor = 13;  // the smallest one-line size
inline constexpr int kLeast = 9;   // the smallest size at all

// Where a tab of this size keeps its red dot (its centre, from the tab's
// centre): in the top-right corner, above a one-line caption.
eng::Vec2 dot_place(eng::Vec2 tab_size);

// Sets the caption's size and wrap width for a tab of `tab_size`, starting
// from `largest`. A build step: it measures the text at each size it tries.
void fit(ui::Label& caption, eng::Vec2 tab_size, int largest);

}  // namespace tab_caption
