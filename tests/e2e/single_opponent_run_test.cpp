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

#include "data/PlayerPrefsPro2.hpp"
#include "platform/crypto.hpp"
#include "platform/json.hpp"
#include "platform/prefs.hpp"
#include "run_binary.hpp"

namespace {

constexpr int kStrongGun = 60;  // the strongest gun of the shipped table

// A new game's save, edited and stored back under the game's key.
plat::Json prepare(const e2e::TempDir& profile, int gun) {
    const auto boot = e2e::run_script(profile, "pref set Tutorial 1\npref set autooff 1\nframes 5\ndump-save\n");
    EXPECT_EQ(boot.exit_code, 0) << boot.err;
    plat::Json save = e2e::dumped_json(boot.out);
    if (!save.is_object()) return save;
    save["OccupationTicket"] = 2;
    save["OccupationTime"] = 250.0;  // the next ticket is minutes away
    save["DefenseTicket"] = 2;
    save["DefenseTime"] = 250.0;
    save["EventTicket"] = 2;
    save["EventTime"] = 250.0;
    save["RaidTicket"] = 2;
    save["RaidTime"] = 250.0;
    // Far from the next level, so no level-up refills the tickets meanwhile.
    save["playerLevel"] = 20;
    if (gun > 0) {
        save["Weapon_Equiped"][0] = gun;
        save["Weapon_Book"][gun] = true;
    }
    std::string error;
    auto store = plat::PrefStore::open(profile.path() / "prefs.sqlite", error);
    EXPECT_TRUE(store) << error;
    const auto key = plat::md5("KODRAVELMU");
    const std::string key16(reinterpret_cast<const char*>(key.data()), key.size());
    EXPECT_TRUE(store->set_string(PlayerPrefsPro2::entry_name("gameData"),
                                  PlayerPrefsPro2::encrypt_text(key16, plat::json_dump(save))));
    return save;
}

bool has_line(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

TEST(EventRun, EggChainUntilTheClockEndsKeepsTheBrokenEggsAsTheBest) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile, kStrongGun);
    ASSERT_TRUE(before.is_object());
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
    EXPECT_GT(after.value("Gold_New", 0.0), before.value("Gold_New", 0.0));
    EXPECT_GT(after.at("Item_Material")[25].get<int>(), before.at("Item_Material")[25].get<int>());
}

TEST(RaidRun, RaidStageOneBossFallsToTheStrongGunAndPaysItsLoot) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile, kStrongGun);
    ASSERT_TRUE(before.is_object());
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
    EXPECT_GE(after.at("Item_Material")[39].get<int>() - before.at("Item_Material")[39].get<int>(), 4);
}

TEST(AdventureRun, AdventureStageOneEndsInItsRankCell) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile, kStrongGun);
    ASSERT_TRUE(before.is_object());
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
