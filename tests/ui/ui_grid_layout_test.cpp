/*
 * Checks the grid arithmetic on plain values, with no world or nodes: where a cell index lands,
 * how much room a number of cells takes, and how far a list may scroll.
 */
#include <gtest/gtest.h>

#include "ui/grid_layout.hpp"

namespace {

using eng::Vec2;
using ui::Arrangement;
using ui::GridLayout;

TEST(GridLayout, CellPositions) {
    struct Case {
        GridLayout grid;
        int index;
        Vec2 expected;
    };
    const GridLayout rows5{130.0f, 130.0f, 5, Arrangement::Horizontal};
    const GridLayout cols3{100.0f, 50.0f, 3, Arrangement::Vertical};
    const GridLayout line{80.0f, 40.0f, 0, Arrangement::Horizontal};
    // With 5 to a row, index 13 is row 2, column 3: 3 * 130 = 390 and -2 * 130 = -260. Vertical
    // fills columns first, a limit of 0 keeps one line, and a negative index gives the origin.
    for (const Case& c :
         {Case{rows5, 0, {0.0f, 0.0f}}, Case{rows5, 4, {520.0f, 0.0f}}, Case{rows5, 5, {0.0f, -130.0f}},
          Case{rows5, 13, {390.0f, -260.0f}}, Case{cols3, 2, {0.0f, -100.0f}}, Case{cols3, 3, {100.0f, 0.0f}},
          Case{cols3, 7, {200.0f, -50.0f}}, Case{line, 9, {720.0f, 0.0f}}, Case{rows5, -3, {0.0f, 0.0f}}}) {
        EXPECT_EQ(ui::grid_cell_position(c.grid, c.index), c.expected) << c.index;
    }
}

TEST(GridLayout, ExtentCountsPartLines) {
    const GridLayout rows5{130.0f, 100.0f, 5, Arrangement::Horizontal};
    EXPECT_EQ(ui::grid_extent(rows5, 0), Vec2(0.0f, 0.0f));
    EXPECT_EQ(ui::grid_extent(rows5, 3), Vec2(390.0f, 100.0f));
    // 11 cells fill two rows of 5 and start a third, so the height is 3 * 100.
    EXPECT_EQ(ui::grid_extent(rows5, 11), Vec2(650.0f, 300.0f));
    const GridLayout cols2{100.0f, 50.0f, 2, Arrangement::Vertical};
    EXPECT_EQ(ui::grid_extent(cols2, 5), Vec2(300.0f, 100.0f));
}

TEST(GridLayout, ScrollStaysInsideTheContent) {
    EXPECT_FLOAT_EQ(ui::clamp_scroll(50.0f, 1000.0f, 600.0f), 50.0f);
    EXPECT_FLOAT_EQ(ui::clamp_scroll(-20.0f, 1000.0f, 600.0f), 0.0f);
    // The furthest offset is content minus view: 1000 - 600 = 400.
    EXPECT_FLOAT_EQ(ui::clamp_scroll(900.0f, 1000.0f, 600.0f), 400.0f);
    EXPECT_FLOAT_EQ(ui::clamp_scroll(30.0f, 300.0f, 600.0f), 0.0f);  // fits: no scrolling
}

}  // namespace
