#pragma once

#include "engine/vec2.hpp"

namespace ui {

// Horizontal fills a row left to right, then starts the next row below;
// Vertical fills a column top to bottom, then starts the next to the right.
enum class Arrangement { Horizontal, Vertical };

// Cells of a grid, the first at the grid's origin, x to the right and rows
// going down (y up, as widget positions are).
struct GridLayout {
    float cell_width = 100.0f;
    float cell_height = 100.0f;
    int max_per_line = 0;  // 0 or less: one unbroken line
    Arrangement arrangement = Arrangement::Horizontal;
};

// Local position of the cell with the given index (a negative index is taken as 0).
eng::Vec2 grid_cell_position(const GridLayout& grid, int index);

// Width and height covered by count cells.
eng::Vec2 grid_extent(const GridLayout& grid, int count);

// Scroll offset kept inside 0..(content - view); content smaller than the
// view cannot scroll.
float clamp_scroll(float offset, float content, float view);

}  // namespace ui
