/*
 * Checks when the lobby's popups shut and open the input gate, how they can be closed, and what
 * closing leaves behind. Tests raise popups through the effect hub in a lobby already entered,
 * step frames, then read the live roots by name, the sounds played and the list of requests made
 * to the lobby links. The gate is one shared flag, so tests with several popups also check how one
 * closing affects the others. Time moves only when a test steps it, so waits of many seconds are
 * exact to about a frame.
 */
#include <gtest/gtest.h>

#include "combat/CombatTemplates.hpp"
#include "combat/Hub_Popups.hpp"
#include "engine/node.hpp"
#include "lobby/Lobby_Popup.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Mat2.hpp"
#include "lobby_fixture.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using Strings = std::vector<std::string>;

// The world is a member, so gtest builds a new one on a fresh profile for each test, and the
// ASSERT in SetUp keeps the test body from running when the lobby cannot be entered.
struct LobbyPopups : ::testing::Test {
    lobby_test::LobbyWorld lobby;
    void SetUp() override { ASSERT_TRUE(lobby.enter_lobby()); }

    // Gives null for two or more matches as well as for none, so a non-null result also proves
    // that the popup was not made twice.
    eng::Node* only(const char* name) {
        auto nodes = lobby.live(name);
        return nodes.size() == 1 ? nodes.front() : nullptr;
    }
    // A missing node or label gives a marker text, so a wrong path fails a comparison and does not
    // crash; popup itself must not be null.
    std::string label(eng::Node* popup, const std::string& path) {
        eng::Node* n = popup->find_child(path);
        return n != nullptr && n->get<ui::Label>() != nullptr ? n->get<ui::Label>()->text() : "<none>";
    }
    // Has no null checks: the path must lead to a node with a button.
    void press(eng::Node* popup, const std::string& path) { popup->find_child(path)->get<ui::Button>()->press(); }
};

TEST_F(LobbyPopups, ThePopupClosesTheGateTheFrameAfterItIsMadeAndTheBackKeyOpensItWithTheClickSound) {
    lobby.hub().Make_Popup_Get_Item_4_Gold_Mat_Wp(500, 1, 3, 2, 4, 1);
    eng::Node* popup = only(lobby::kPopupGetItem4);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(popup, "Invens/Cell_0/Content/Numb"), "+500");
    EXPECT_TRUE(State_Manager::gate_open());  // not at once
    lobby.frame();
    EXPECT_FALSE(State_Manager::gate_open());
    lobby.frame();
    EXPECT_FALSE(State_Manager::gate_open());
    const auto plays = lobby.audio->play_count();
    lobby.escape();
    EXPECT_TRUE(State_Manager::gate_open());
    EXPECT_EQ(lobby.live(lobby::kPopupGetItem4).size(), 0u);
    EXPECT_EQ(lobby.audio->play_count(), plays + 1);
    EXPECT_EQ(lobby.sounds().back(), "click_0");
}

TEST_F(LobbyPopups, OneGateFlagClosingEitherOfTwoOpensItAndOneBackKeyClosesThemAll) {
    lobby.hub().SystemMessage_LVUP(4);
    lobby.hub().Make_Popup_Get_Item_5(100, {1, 2}, {3, 4});
    lobby.frame();
    ASSERT_FALSE(State_Manager::gate_open());
    press(only(lobby::kPopupGetItem5), "Btn_Close");
    lobby.frame();
    EXPECT_TRUE(State_Manager::gate_open());  // one flag, not a count: open while the level-up still shows
    EXPECT_NE(only(combat_templates::kPopupLvUp), nullptr);

    // The level-up from the first half is still up, so three popups are open when the single back
    // key arrives.
    lobby.hub().SystemMessage_REVIEW_OUT();
    lobby.hub().SystemMessage_GET_MAT_2(1, 2, 3, 4);
    lobby.frame();
    EXPECT_FALSE(State_Manager::gate_open());
    lobby.escape();
    for (const char* name : {combat_templates::kPopupLvUp, lobby::kPopupReview, lobby::kPopupMat2}) {
        EXPECT_EQ(lobby.live(name).size(), 0u) << name;
    }
    EXPECT_TRUE(State_Manager::gate_open());
}

TEST_F(LobbyPopups, LevelUpLeftAloneClosesAfterTwentySecondsPlayingTheUnlockEffectsInOrderAndOpeningTheMenu) {
    Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
    // Three bottom buttons open at level 3 here; their effects go out in the button order.
    u.LV_SHOP_BTN = 3;
    u.LV_WEAPON_BTN = 3;
    u.LV_CRAFT_BTN = 3;
    // The argument is the level before the gain: 2 asks for the menu of level 3, the level at
    // which the three buttons above open.
    lobby.hub().SystemMessage_LVUP(2);
    lobby.seconds(19.9f);
    ASSERT_NE(only(combat_templates::kPopupLvUp), nullptr);
    EXPECT_TRUE(lobby.asked.empty());
    lobby.seconds(0.2f);
    EXPECT_EQ(lobby.live(combat_templates::kPopupLvUp).size(), 0u);
    // The list keeps call order, so this also checks that the menu is asked for after the effects.
    EXPECT_EQ(lobby.asked, (Strings{"unlock_effect 1", "unlock_effect 3", "unlock_effect 6", "open_new_lv 3"}));
    EXPECT_TRUE(State_Manager::gate_open());
}

TEST_F(LobbyPopups, ClosedByButtonCallTimerAndBackKeyInOneFrameItsClosingWorkRunsOnce) {
    lobby.hub().SystemMessage_LVUP(0);
    eng::Node* popup = only(combat_templates::kPopupLvUp);
    ASSERT_NE(popup, nullptr);
    // Stops two frames short of the 20 s timer, so the closing requests below and the timer's own
    // end fall within the next three frames.
    lobby.seconds(20.0f - 2 * lobby_test::kFrame);
    const auto plays = lobby.audio->play_count();
    // The frame in which its timer runs out: the button, a direct call and the back key too.
    press(popup, "Btn_Close");
    popup->get<UI_LV_Up>()->DesThis();
    lobby.world().input().feed_back();
    lobby.frames(3);
    EXPECT_EQ(lobby.asked, (Strings{"unlock_effect 0", "open_new_lv 1"}));  // level 1 opens the hero button
    EXPECT_EQ(lobby.audio->play_count(), plays + 1);
    EXPECT_TRUE(State_Manager::gate_open());
}

TEST_F(LobbyPopups, ReviewAcceptOpensTheReviewPageAndItClosesItselfAfterThirtySeconds) {
    lobby.hub().SystemMessage_REVIEW_OUT();
    lobby.frame();
    press(only(lobby::kPopupReview), "Btn_Review");
    lobby.frame();
    EXPECT_EQ(lobby.asked, (Strings{"to_review"}));
    EXPECT_EQ(lobby.live(lobby::kPopupReview).size(), 0u);
    EXPECT_EQ(lobby.sounds().back(), "close_0");

    lobby.hub().SystemMessage_REVIEW_OUT();
    lobby.seconds(29.9f);
    EXPECT_EQ(lobby.live(lobby::kPopupReview).size(), 1u);
    lobby.seconds(0.2f);
    EXPECT_EQ(lobby.live(lobby::kPopupReview).size(), 0u);
    EXPECT_EQ(lobby.asked.size(), 1u);  // closing by time is not an accept
    EXPECT_TRUE(State_Manager::gate_open());
}

TEST_F(LobbyPopups, TwoMaterialsShowIconCountAndRarityTintAndAShortListChangesNothing) {
    lobby.hub().SystemMessage_GET_MAT_2(3, 5, 12, 20);
    eng::Node* popup = only(lobby::kPopupMat2);
    ASSERT_NE(popup, nullptr);
    const DataBaseScript& book = *DataBaseScript::instance;
    const DataBaseScript_Eq& eq = *DataBaseScript_Eq::instance;
    for (auto [m, index, count] : {std::tuple{0, 3, "+5"}, std::tuple{1, 12, "+20"}}) {
        const std::string k = std::to_string(m);
        EXPECT_EQ(popup->find_child("Mat_" + k)->get<ui::Sprite>()->sprite_name(), "m_" + std::to_string(index));
        EXPECT_EQ(label(popup, "Numb_" + k), count);
        // The expected tint is looked up from material to rarity to colour, so the check follows
        // the rule tables.
        const RuleColor c = book.Get_Color_Star(eq.Get_Rare_Material(index));
        EXPECT_EQ(popup->find_child("Frame_" + k)->get<ui::Sprite>()->color(), c);
        EXPECT_EQ(popup->find_child("Bg_" + k)->get<ui::Sprite>()->color(), c);
    }
    // Two values in place of the four that two materials take.
    lobby.world().send(popup, "GetData_mat2", std::vector<int>{7, 1});
    EXPECT_EQ(label(popup, "Numb_0"), "+5");
}

}  // namespace
