// A new game played by the scripted player until the battle menu opens,
// then hunting stage 1 once: the stage is won on that first try, with the
// gear the game has given by then, on each of the timeline's three seeds.
// Outcomes only (the save and the fence), never time.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "data/GameData.hpp"
#include "rules/DataBaseScript.hpp"
#include "tools/player/scripted_player.hpp"

namespace {

class FirstHuntingBattle : public ::testing::TestWithParam<unsigned> {};

TEST_P(FirstHuntingBattle, IsWonOnTheFirstTryAtTheLevelTheMenuOpens) {
    const unsigned seed = GetParam();
    player::Session session(seed, std::filesystem::temp_directory_path() /
                                      ("balance_test_" + std::to_string(seed) + "_" + std::to_string(::getpid())));
    player::ScriptedPlayer p(session);
    p.set_battles(false);
    ASSERT_NE(DataBaseScript::instance, nullptr);
    const int opens = DataBaseScript::instance->env().unlock_levels().LV_HUNTING_BTN;
    p.play(30.0, [&] { return p.level() >= opens; });
    ASSERT_GE(p.level(), opens) << "the battle menu did not open in half an hour";

    ASSERT_TRUE(p.play_battle(0)) << "hunting stage 1 could not be entered";
    ASSERT_EQ(p.battles().size(), 1u);
    const GameData* gd = session.record();
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->Maxstageclear[0], 1);
    EXPECT_TRUE(p.battles().front().won);
    EXPECT_GE(p.battles().front().fence_left, 3) << "won with the fence nearly down";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstHuntingBattle, ::testing::Values(1u, 2u, 3u));

}  // namespace
