// The lobby widgets as a part of the real lobby frame: the tutorial opens
// and ends the frame's tutorial layer on its claimed page, and a closed
// level-up popup jumps to the menu its level unlocked.

#include <gtest/gtest.h>

#include "combat/EffectManager.hpp"
#include "combat/Hub_Popups.hpp"
#include "frame_fixture.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/UI_Page.hpp"
#include "ui/label.hpp"

namespace {

struct WidgetsInFrame : ::testing::Test {
    frame_test::Lobby f{{lobby::lobby_widgets_part()}};
    void SetUp() override {
        lobby::connect_combat_hooks(*f.world);
        f.open();
    }
};

TEST_F(WidgetsInFrame, TheTutorialShowsOnTheFramesTutorialLayerAndEndsBackOnTheNormalOne) {
    UI_Page* page = f.ui().page("UI_1_TUTORIAL_Body");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->claimed());
    Lobby_Tutorial* tutorial = Lobby_Tutorial::instance;
    ASSERT_NE(tutorial, nullptr);
    f.world->send(&tutorial->node(), "totutorial");
    f.frames(1);
    EXPECT_EQ(f.ui().UI_0_STATE, 1);
    EXPECT_EQ(f.shown_layer(), 1);
    ui::Label* number = tutorial->Label_Number.get(*f.world);
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->node().active_in_hierarchy());
    EXPECT_EQ(number->text(), "1 / 3");
    EXPECT_TRUE(f.shown(tutorial->UI_INVEN_TUTORIAL[0]));
    f.world->send(&tutorial->node(), "toend");
    f.frames(1);
    EXPECT_EQ(f.ui().UI_0_STATE, 0);
    EXPECT_EQ(f.shown_layer(), 0);
}

TEST_F(WidgetsInFrame, ClosingTheLevelUpPopupOpensTheMenuTheNewLevelUnlocked) {
    const int hero = GameScript_UI::unlock_levels().LV_SURVIVOR_BTN;
    ASSERT_GT(hero, 0);
    EXPECT_EQ(f.shown_menu(), -1);
    EffectManager::instance->SystemMessage_LVUP(hero - 1);
    f.frames(1);
    EXPECT_FALSE(State_Manager::gate_open());
    f.back_key();
    EXPECT_TRUE(State_Manager::gate_open());
    EXPECT_EQ(f.shown_menu(), 0);  // the hero menu
}

}  // namespace
