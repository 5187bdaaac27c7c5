// The way back to a page after a press that made the lobby anew (a
// language's button loads it again): the popups the new lobby's start
// opened are closed as a player closes them, and the page is shown again.

#include <gtest/gtest.h>

#include <string>

#include "combat/CombatTemplates.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "rules/LV_Manager.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/page_restore.hpp"
#include "tests/support/press_rule.hpp"
#include "tests/support/walk_records.hpp"

namespace {

constexpr int kOptions = 8;
const std::string kSettings = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_0/Content/";

// A new player with auto fire on earns a level's experience under the open
// options; it waits for the menu to close, so the lobby made anew by the
// language's button opens the level-up as it starts.
TEST(PageRestore, ALobbyMadeAnewIsBroughtBackToThePageOverTheLevelUpItsStartOpened) {
    lobby_walk::LobbyWalk lobby = walk_records::lobby_at(0);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    eng::World& w = lobby.world();
    ASSERT_TRUE(lobby.open_menu(kOptions)) << lobby.report();
    ASSERT_TRUE(lobby.press(w.find_path(kSettings + "BTN_AUTO_OFF"), "auto fire on")) << lobby.report();
    page_restore::Place at = page_restore::place_of(lobby);
    const auto earned = [] {
        const GameScript_GSM* g = GameScript_GSM::instance;
        return g != nullptr && g->EXP >= LV_Manager::Need_Exp(g->LV);
    };
    for (int i = 0; i < 60 * 60 && !earned(); ++i) lobby.frames(1);
    ASSERT_TRUE(earned()) << "no level's experience in a minute of auto fire";

    ASSERT_TRUE(lobby.press(w.find_path(kSettings + "BTN_LANGUAGE_1"), "a language")) << lobby.report();
    EXPECT_FALSE(page_restore::restore(lobby, at)) << "the language's button did not make the lobby anew";
    EXPECT_EQ(lobby.record().playerLevel, 1) << "the new lobby's start did not level up";
    const eng::Node* level_up = w.find_path(combat_templates::kPopupLvUp);
    EXPECT_TRUE(level_up == nullptr || !press_rule::shown(level_up)) << "the level-up is left over the page";
    EXPECT_TRUE(press_rule::reachable(w, w.find_path(kSettings + "BTN_LANGUAGE_2")))
        << "the options' page is not shown again";
}

}  // namespace
