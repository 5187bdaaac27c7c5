#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/grid.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"
#include "ui_fixture.hpp"

namespace {

using eng::Vec2;

TEST(Grid, LaysOutActiveChildrenAndAgainWhenTheyChange) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    // The skin screen's grid: 5 columns 130 apart from x = -260, rows 130 down.
    ui::Builder cells = b.grid("Grid", {-260, 0}, {130, 130, 5});
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 7; ++i) {
        cells.sprite("Cell_" + std::to_string(i), "c_" + std::to_string(i + 1), {999, 999}, {120, 120});
        nodes.push_back(cells.last());
    }
    w.frame();
    EXPECT_EQ(nodes[4]->position(), Vec2(260, 0));
    EXPECT_EQ(nodes[5]->position(), Vec2(-260, -130));
    EXPECT_EQ(nodes[6]->position(), Vec2(-130, -130));
    EXPECT_EQ(cells.parent()->get<ui::Grid>()->cell_count(), 7);

    nodes[1]->set_active(false);  // hidden cells leave no gap
    w.frame();
    EXPECT_EQ(nodes[2]->local_position(), Vec2(130, 0));
    EXPECT_EQ(nodes[5]->local_position(), Vec2(520, 0));
    EXPECT_EQ(nodes[6]->local_position(), Vec2(0, -130));

    cells.sprite("Cell_new", "c_9", {999, 999}, {120, 120});  // added later
    nodes[0]->destroy();
    w.frame();
    w.frame();
    EXPECT_EQ(nodes[2]->local_position(), Vec2(0, 0));
    EXPECT_EQ(cells.last()->local_position(), Vec2(0, -130));
    EXPECT_EQ(cells.parent()->get<ui::Grid>()->cell_count(), 6);
}

// A list a tap shows is laid out in the frame that draws it first, and
// again when its cells changed while it was hidden.
TEST(Grid, IsLaidOutInTheFrameATapShowsIt) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    eng::Node* menu = b.group("Menu").parent();
    ui::Builder cells = ui::Builder(w.world, menu).grid("Grid", {-260, 0}, {130, 130, 5});
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        cells.sprite("Cell_" + std::to_string(i), "c_1", {999, 999}, {120, 120});
        nodes.push_back(cells.last());
    }
    menu->set_active(false);
    ui::Button& open = b.button("Open", "btn", {0, -500}, {100, 60});
    open.add_click_listener([menu] { menu->set_active(!menu->active_self()); });
    w.frame();

    w.tap({0, -500});
    ASSERT_TRUE(menu->active_self());
    EXPECT_EQ(nodes[2]->position(), Vec2(0, 0));

    w.tap({0, -500});
    nodes[0]->set_active(false);
    w.tap({0, -500});
    EXPECT_EQ(nodes[1]->position(), Vec2(-260, 0));
    EXPECT_EQ(nodes[2]->position(), Vec2(-130, 0));
}

struct ScrollTest : ::testing::Test {
    uitest::UiWorld w;
    ui::Builder b{w.world};
    ui::ScrollList* list = nullptr;
    ui::Button* first = nullptr;
    int clicks = 0;

    // A 400 x 300 view of 10 rows of 2 cells, 100 units high: 1000 of content.
    void SetUp() override {
        ui::Builder cells = b.scroll_list("List", {0, 0}, {400, 300}, {200, 100, 2});
        list = b.last()->get<ui::ScrollList>();
        for (int i = 0; i < 20; ++i) {
            ui::Button& cell = cells.button("Cell_" + std::to_string(i), "frame", {}, {190, 90});
            if (i == 0) first = &cell;
        }
        first->add_click_listener([this] { ++clicks; });
        w.frame();
    }
};

TEST_F(ScrollTest, DragScrollsWithinTheContentAndCancelsTheClick) {
    EXPECT_FLOAT_EQ(list->content_length(), 1000.0f);
    // The first cell is at the view's top-left corner.
    EXPECT_EQ(first->node().position(), Vec2(-100, 100));
    w.down({-100, 100});
    w.move({-100, 160});
    w.move({-100, 220});
    w.up({-100, 220});
    EXPECT_FLOAT_EQ(list->offset(), 120.0f);
    EXPECT_EQ(first->node().position(), Vec2(-100, 220));
    EXPECT_EQ(clicks, 0);

    w.down({0, 0});
    w.move({0, 2000});  // far past the end
    w.up({0, 2000});
    EXPECT_FLOAT_EQ(list->offset(), 700.0f);
    w.down({0, 0});
    w.move({0, -5000});
    w.up({0, -5000});
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);

    w.tap({-100, 100});  // a tap without a drag still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, WheelScrollsTheListUnderThePointer) {
    w.move({0, 0});
    w.system.feed_wheel(-2.0f);  // toward the user: further down the list
    w.frame();
    EXPECT_FLOAT_EQ(list->offset(), 2.0f * w.system.wheel_step);
    w.system.feed_wheel(10.0f);
    w.frame();
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
    w.move({0, 500});  // outside the view
    w.system.feed_wheel(-1.0f);
    w.frame();
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
}

TEST_F(ScrollTest, CellsOutsideTheViewTakeNoTapsAndShrinkingContentClamps) {
    // Row 4 (y = 100 - 400) lies below the view until scrolled up.
    ui::Widget* row4 = list->content()->children()[8]->get<ui::Button>();
    EXPECT_EQ(ui::hit_test(w.world, row4->node().position()), nullptr);
    list->set_offset(400.0f);
    EXPECT_EQ(ui::hit_test(w.world, row4->node().position()), row4);

    list->set_offset(700.0f);
    auto& children = list->content()->children();
    for (std::size_t i = 6; i < children.size(); ++i) children[i]->set_active(false);
    w.frame();  // 3 rows left: fits the view, nothing to scroll
    EXPECT_FLOAT_EQ(list->offset(), 0.0f);
}

}  // namespace
