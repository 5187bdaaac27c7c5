// The single-opponent modes played by the binary from a prepared save with
// the strongest gun under auto fire: event stage 1's egg chain until the
// event clock ends (the broken eggs are the stage's best, the ticket spent,
// the eggs' gold and upgrade stones kept), raid stage 1 to its boss's fall
// (its ticket and its material 39) and adventure stage 1 to its rank.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr int kStrongGun = 60;  // the strongest gun of the shipped table

// A battle-ready save (tickets to spare, `gun` equipped) stored for the run.
GameData prepare(const e2e::TempDir& profile, int gun) {
    GameData r = e2e::battle_ready_record(gun);
    e2e::store_save(profile, r, true);
    return r;
}

bool has_line(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

TEST(EventRun, EggChainUntilTheClockEndsKeepsTheBrokenEggsAsTheBest) {
    e2e::TempDir profile;
    const GameData before = prepare(profile, kStrongGun);
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI play_event 1\n"
                                     "wait 2\n"
                                     "scene\n"
                                     "wait 75\n"
                                     "tree \"UI Root/UI_CLEAR_END\"\n"
                                     "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(has_line(run.out, "scene GameHunting")) << run.out;
    EXPECT_TRUE(has_line(run.out, "UI Root/UI_CLEAR_END active")) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_GE(after.at("Clear_Event")[1].get<int>(), 1);
    EXPECT_EQ(after.value("EventTicket", -1), 1);
    EXPECT_GT(after.value("Gold_New", 0.0), before.Gold_New);
    EXPECT_GT(after.at("Item_Material")[25].get<int>(), before.Item_Material[25]);
}

TEST(RaidRun, RaidStageOneBossFallsToTheStrongGunAndPaysItsLoot) {
    e2e::TempDir profile;
    const GameData before = prepare(profile, kStrongGun);
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI play_boss 1\n"
                                     "wait 2\n"
                                     "scene\n"
                                     "wait 90\n"
                                     "tree \"UI Root/UI_CLEAR_END\"\n"
                                     "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(has_line(run.out, "scene GameHunting")) << run.out;
    EXPECT_TRUE(has_line(run.out, "UI Root/UI_CLEAR_END active")) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("RaidTicket", -1), 1);
    // Stage 1's count of material 39, doubled by the clear's reward.
    EXPECT_GE(after.at("Item_Material")[39].get<int>() - before.Item_Material[39], 4);
}

TEST(AdventureRun, AdventureStageOneEndsInItsRankCell) {
    e2e::TempDir profile;
    const GameData before = prepare(profile, kStrongGun);
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI play_mode_4 1\n"
                                     "wait 2\n"
                                     "scene\n"
                                     "wait 120\n"
                                     "tree \"UI Root/UI_CLEAR_END\"\n"
                                     "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(has_line(run.out, "UI Root/UI_CLEAR_END active")) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_TRUE(after.at("Bool_Advanturer")[1].get<bool>());
}

}  // namespace
