/*
 * Plain arithmetic for placing equal cells and limiting a scroll offset, with no state kept
 * between calls. Position and extent both work in steps along a line and across lines, and only at
 * the end does the arrangement decide which of the two becomes x.
 */
#include "ui/grid_layout.hpp"

#include <algorithm>

namespace ui {

eng::Vec2 grid_cell_position(const GridLayout& grid, int index) {
    if (index < 0) index = 0;
    int along = index;
    int line = 0;
    if (grid.max_per_line > 0) {
        along = index % grid.max_per_line;
        line = index / grid.max_per_line;
    }
    if (grid.arrangement == Arrangement::Horizontal) {
        return {static_cast<float>(along) * grid.cell_width, -static_cast<float>(line) * grid.cell_height};
    }
    return {static_cast<float>(line) * grid.cell_width, -static_cast<float>(along) * grid.cell_height};
}

eng::Vec2 grid_extent(const GridLayout& grid, int count) {
    if (count <= 0) return {};
    int along = count;
    int lines = 1;
    if (grid.max_per_line > 0) {
        along = std::min(count, grid.max_per_line);
        // Rounds up so that a part-filled last line counts: 7 cells at 3 per line give (7 + 3 - 1)
        // / 3 = 3.
        lines = (count + grid.max_per_line - 1) / grid.max_per_line;
    }
    if (grid.arrangement == Arrangement::Horizontal) {
        return {static_cast<float>(along) * grid.cell_width, static_cast<float>(lines) * grid.cell_height};
    }
    return {static_cast<float>(lines) * grid.cell_width, static_cast<float>(along) * grid.cell_height};
}

float clamp_scroll(float offset, float content, float view) {
    float max_offset = content - view;
    // Negated so that a NaN range gives 0 too.
    if (!(max_offset > 0.0f)) return 0.0f;
    if (!(offset > 0.0f)) return 0.0f;
    return std::min(offset, max_offset);
}

}  // namespace ui
