// The rusher as a person rushes: a hunting stage it has just lost is not
// entered again, ticket after ticket, with nothing changed. It comes back
// when a level has come in the lobby (its stat points, its reward) or after
// a few minutes there. Entered back to back, its minutes went to battles,
// which pay no experience, and its level stood still at its wall.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/scenes.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "rules/DataBaseScript.hpp"
#include "tools/player/scripted_player.hpp"

namespace {

TEST(RusherRetry, ComesBackToALostStageOnlyWhenSomethingChanged) {
    player::Session session(
        1, std::filesystem::temp_directory_path() / ("rusher_retry_test_" + std::to_string(::getpid())));
    player::ScriptedPlayer p(session, player::Strategy::rusher);
    p.set_battles(false);
    ASSERT_NE(DataBaseScript::instance, nullptr);
    const int opens = DataBaseScript::instance->env().unlock_levels().LV_HUNTING_BTN;
    p.play(30.0, [&] { return p.level() >= opens; });
    ASSERT_GE(p.level(), opens) << "the battle menu did not open in half an hour";
    // The last hunting stage next, far above a new player, and tickets for
    // every try: only the player's own rule holds it back.
    GameData* gd = session.record();
    ASSERT_NE(gd, nullptr);
    gd->Maxstageclear[0] = 29;
    session.world().load_scene_now(combat_scene::kSceneName);
    p.set_battles(true);
    const auto fill = [] {
        if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->OCCUPATION_TICKET = 4;
    };

    p.play(session.minutes() + 10.0, [&] {
        fill();
        return !p.battles().empty();
    });
    ASSERT_FALSE(p.battles().empty()) << "stage 30 was not entered";
    const player::Battle lost = p.battles().front();
    ASSERT_EQ(lost.stage, 30);
    ASSERT_FALSE(lost.won);
    // Watched from the loss until the next entry (a battle is played within
    // one lobby turn): the level seen in the lobby just before it, and the
    // minute it was entered.
    int level_at_entry = lost.level;
    double entered_at = -1;
    const auto entered = [&] {
        if (p.battles().size() < 2) return false;
        entered_at = p.battles()[1].minute - p.battles()[1].minutes;
        return true;
    };
    if (!entered())
        p.play(lost.minute + player::kRusherComeBackMinutes + 1.0, [&] {
            fill();
            if (entered()) return true;
            level_at_entry = p.level();
            return false;
        });
    ASSERT_GE(entered_at, 0) << "it never came back to the stage";
    EXPECT_TRUE(level_at_entry > lost.level || entered_at - lost.minute >= player::kRusherComeBackMinutes)
        << "entered again " << (entered_at - lost.minute) << " minutes after the loss at level " << level_at_entry
        << ", lost at level " << lost.level;
    EXPECT_GE(entered_at - lost.minute, player::kRusherLobbyMinutes) << "no time in the lobby after a battle";
}

}  // namespace
