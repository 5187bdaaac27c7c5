// Every press of the lobby does what it announces on the first tap, as a
// player's tap comes (the pointer down over the button's centre, held for a
// few frames, up there), also in the frames right after a menu closed: each
// menu opens from its button right after another menu closed, a bottom
// button switches menus while another menu is open, and the guide quest's
// claim pays on the first tap while zombies keep dying around it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/FastQuest.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

using lobby_walk::LobbyWalk;

constexpr int kTapHold = 6;  // a player's tap: down for a tenth of a second

// The button that opens menu m: the bottom bar's, or a side shortcut's.
eng::Node* menu_button(LobbyWalk& lobby, int m) {
    if (m < GameScript_UI::kBottomButtons)
        return lobby.frame_node("UI_0_NORMAL/Bottom_Bar/BTN_BOT_" + std::to_string(m));
    const char* names[] = {"BTN_STATUS", "BTN_COLLECTION", "BTN_EVENT", "BTN_PROFICIENCY"};
    return lobby.frame_node(std::string("UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts/") + names[m - 10]);
}

eng::Node* close_button(LobbyWalk& lobby, int m) {
    eng::Node* panel = lobby.ui().UI_1[static_cast<std::size_t>(m)].get(lobby.world());
    return panel != nullptr ? panel->find_child("BTN_CLOSE") : nullptr;
}

bool is_open(LobbyWalk& lobby, int m) { return lobby.ui().UI_1_STATE_BOOL && lobby.ui().UI_1_STATE == m; }

TEST(FirstTap, EveryMenuOpensOnTheFirstTapRightAfterTheOneBeforeClosed) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.set_tap_hold(kTapHold);
    std::vector<std::string> faults;
    // Each menu in turn, and the next one's button tapped in the frame after
    // the close (the walk's tap runs two frames after its release).
    for (int m = 0; m < GameScript_UI::kMenus; ++m) {
        const int next = (m + 1) % GameScript_UI::kMenus;
        if (!lobby.press(menu_button(lobby, m), std::string("open ") + LobbyWalk::menu_name(m)) || !is_open(lobby, m)) {
            faults.push_back(std::string(LobbyWalk::menu_name(m)) + " did not open");
            lobby.close_menu();
            continue;
        }
        if (!lobby.press(close_button(lobby, m), std::string("close ") + LobbyWalk::menu_name(m)) ||
            lobby.ui().UI_1_STATE_BOOL) {
            faults.push_back(std::string(LobbyWalk::menu_name(m)) + " did not close");
            lobby.close_menu();
            continue;
        }
        for (int wait = 0; wait <= 60; wait += 20) {
            lobby.frames(wait);
            if (!lobby.press(menu_button(lobby, next), std::string("open ") + LobbyWalk::menu_name(next)) ||
                !is_open(lobby, next)) {
                faults.push_back(std::string(LobbyWalk::menu_name(next)) + ", " + std::to_string(wait) +
                                 " frames after " + LobbyWalk::menu_name(m) + " closed: no answer");
            }
            lobby.close_menu();
        }
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

TEST(FirstTap, ABottomButtonSwitchesMenusWhileAnotherIsOpen) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.set_tap_hold(kTapHold);
    std::vector<std::string> faults;
    for (int m = 0; m < GameScript_UI::kBottomButtons; ++m) {
        const int next = (m + 1) % GameScript_UI::kBottomButtons;
        ASSERT_TRUE(lobby.open_menu(m)) << lobby.report();
        if (!lobby.press(menu_button(lobby, next), std::string("switch to ") + LobbyWalk::menu_name(next)) ||
            !is_open(lobby, next))
            faults.push_back(std::string(LobbyWalk::menu_name(next)) + " pressed while " + LobbyWalk::menu_name(m) +
                             " was open: no answer");
        lobby.close_menu();
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

TEST(FirstTap, TheGuideQuestsClaimPaysOnTheFirstTapWhileZombiesDie) {
    // The first guide quest (kills) met long ago, auto fire on.
    LobbyWalk lobby(
        [](GameData& r) {
            for (auto& q : r.Fast_Quest) q = false;
            r.Fast_Quest_Now_Value[1] = 138;
        },
        [](eng::World& w) { w.services().get<plat::PrefStore>()->set_int(pref_keys::kAutoOff, 1); });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.set_tap_hold(kTapHold);
    FastQuest& fq = *FastQuest::instance;
    lobby.frames(1);
    ASSERT_TRUE(fq.Bool_Clear_This_Quest);
    const int quest = fq.now_quest;
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    const double gold = gsm.Now_Gold();
    ASSERT_TRUE(lobby.press(fq.BTN_REWARD_ON.get(lobby.world()), "guide quest claim")) << lobby.report();
    EXPECT_TRUE(lobby.record().Fast_Quest[static_cast<std::size_t>(quest)]) << "the first tap claimed nothing";
    EXPECT_GT(gsm.Now_Gold(), gold);
}

}  // namespace
