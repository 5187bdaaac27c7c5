// Animation clips driving interface widgets through their alpha and sprite keys.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim_clip.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace {

TEST(UiAnimation, AlphaAndSpriteKeysReachWidgetsAndAPanelWithoutWidget) {
    eng::World world;
    eng::Node* popup = world.create("popup");
    auto* icon = popup->add<ui::Sprite>("btn_off");
    auto* popup_panel = popup->add<ui::Panel>();  // beside a widget: the widget takes the key
    eng::Node* text_node = world.create("text", popup);
    auto* text = text_node->add<ui::Label>("x");
    eng::Node* group = world.create("group", popup);
    auto* group_panel = group->add<ui::Panel>();

    auto clip = std::make_shared<eng::AnimClip>("show");
    clip->alpha(0.0f, 0.0f).alpha(1.0f, 1.0f).sprite(0.0f, "btn_off").sprite(0.5f, "btn_on");
    clip->alpha(0.0f, 0.8f, "text").alpha(1.0f, 0.0f, "text");
    clip->alpha(0.0f, 1.0f, "group").alpha(1.0f, 0.5f, "group");
    popup->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{clip});

    world.step(0.25f);
    EXPECT_NEAR(icon->alpha(), 0.25f, 1e-5f);
    EXPECT_EQ(icon->sprite_name(), "btn_off");
    EXPECT_NEAR(text->alpha(), 0.6f, 1e-5f);
    EXPECT_NEAR(group_panel->alpha(), 0.875f, 1e-5f);
    EXPECT_FLOAT_EQ(popup_panel->alpha(), 1.0f);
    // The panel's alpha multiplies what is drawn below it, the widget's own once.
    EXPECT_NEAR(icon->final_alpha(), 0.25f, 1e-5f);

    world.step(0.25f);
    world.step(0.25f);
    EXPECT_NEAR(icon->alpha(), 0.75f, 1e-5f);
    EXPECT_EQ(icon->sprite_name(), "btn_on");
    EXPECT_EQ(icon->shown_sprite_name(), "btn_on");

    world.step(0.25f);
    world.step(0.25f);  // past the end: last values stay
    EXPECT_FLOAT_EQ(icon->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group_panel->alpha(), 0.5f);
}

}  // namespace
