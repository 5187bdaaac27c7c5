/*
 * Checks which widget a ui-space point hits. The fixture stacks three overlapping buttons in a
 * fresh world, and each test changes depth, state, parents or clipping and asks again through one
 * helper. The answers are read straight after the changes, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui_fixture.hpp"

namespace {

using eng::Vec2;
using ui::Button;

struct HitTest : ::testing::Test {
    uitest::UiWorld w;
    ui::Builder b{w.world};

    // Three overlapping buttons at the origin; depths 5, 1 and 3.
    Button* low = nullptr;
    Button* mid = nullptr;
    Button* top = nullptr;
    void SetUp() override {
        top = &b.button("Top", "btn", {0, 0}, {100, 100});
        top->set_depth(5);
        low = &b.button("Low", "btn", {0, 0}, {100, 100});
        low->set_depth(1);
        // Shifted by 20 so that it spans x from -30 to 70, which leaves a strip right of 50 where
        // it is the only button.
        mid = &b.button("Mid", "btn", {20, 0}, {100, 100});
        mid->set_depth(3);
    }
    ui::Widget* at(Vec2 p) { return ui::hit_test(w.world, p); }
};

TEST_F(HitTest, TopMostByDepthNotByCreationOrder) {
    EXPECT_EQ(at({0, 0}), top);
    EXPECT_EQ(at({65, 0}), mid);  // outside Top and Low, inside Mid only
    EXPECT_EQ(at({-49, 49}), top);
    EXPECT_EQ(at({0, 200}), nullptr);
}

TEST_F(HitTest, DisabledAndHiddenWidgetsLetTapsThrough) {
    top->set_interactable(false);
    EXPECT_EQ(at({0, 0}), mid);
    mid->node().set_active(false);
    EXPECT_EQ(at({0, 0}), low);
    // Each of the three ways to take a widget out is used once: not interactable, node inactive,
    // and component disabled.
    low->set_enabled(false);
    EXPECT_EQ(at({0, 0}), nullptr);
    top->set_interactable(true);
    EXPECT_EQ(at({0, 0}), top);
}

TEST_F(HitTest, HiddenParentHidesAndPanelDepthComesFirst) {
    ui::Builder popup = b.panel("Popup", 10);
    Button& ok = popup.button("Ok", "btn", {0, 0}, {50, 50});
    // Panel depth 10 is compared before widget depth, so -100 still beats the loose button at
    // depth 5.
    ok.set_depth(-100);  // low depth, but its panel sorts above the loose buttons
    EXPECT_EQ(at({0, 0}), &ok);
    popup.parent()->set_active(false);
    EXPECT_EQ(at({0, 0}), top);
}

TEST_F(HitTest, LabelsDoNotBlockButABackdropDoes) {
    ui::Label& text = b.label("Text", "over the buttons", {0, 0}, 30);
    text.set_depth(50);
    EXPECT_EQ(at({0, 0}), top);
    ui::Sprite& backdrop = b.sprite("Backdrop", "frame", {0, 0}, {720, 1280});
    // A sprite takes hits only after opting in, and then it covers the buttons because 40 is above
    // 5.
    backdrop.set_depth(40).set_hit_target(true);
    EXPECT_EQ(at({0, 0}), &backdrop);
}

TEST_F(HitTest, ClippingPanelCutsTapsOutsideItsArea) {
    ui::Builder clipped = b.panel("Clip", 20, {0, 0});
    // The 40 x 40 clip is centred, so it ends at x = 20 while the button's own box reaches 50.
    clipped.parent()->get<ui::Panel>()->set_clipping({40, 40});
    Button& inside = clipped.button("Inside", "btn", {0, 0}, {100, 100});
    EXPECT_EQ(at({0, 0}), &inside);
    EXPECT_EQ(at({30, 0}), top);  // in the button's box but outside the clip
}

TEST_F(HitTest, ScaledParentsScaleTheBox) {
    eng::Node* holder = w.world.create("Holder");
    holder->set_local_position({200, 0});
    holder->set_local_scale({2, 2});
    ui::Builder inner = b.in(holder);
    Button& big = inner.button("Big", "btn", {0, 0}, {50, 50});
    // The box is 50 * 2 = 100 wide around x = 200, so its right edge is at 250.
    EXPECT_EQ(at({245, 0}), &big);
    EXPECT_EQ(at({255, 0}), nullptr);
}

}  // namespace
