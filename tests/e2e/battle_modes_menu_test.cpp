// The lobby's battle-modes menu run by the binary: a sweep on a prepared
// save (hunting stages 1 to 3 cleared, two hunting tickets) spends one
// ticket and pays gold and materials into the stored save; pressing a new
// player's stage 1 row hands mode and stage over and leaves for the battle.

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kStagePage = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/";

long long sum_materials(const plat::Json& dump) {
    long long n = 0;
    for (const auto& m : dump.at("Item_Material")) n += m.get<long long>();
    return n;
}

TEST(BattleModesMenu, PressingASweepButtonSpendsOneTicketAndPays) {
    e2e::TempDir profile;
    GameData save = e2e::new_game_record();
    save.Maxstageclear[0] = 3;
    save.OccupationTicket = 2;
    save.OccupationTime = 250.0f;  // the next ticket is minutes away
    const double gold = save.Gold_New;
    const long long materials = std::accumulate(save.Item_Material.begin(), save.Item_Material.end(), 0LL);
    ASSERT_TRUE(e2e::store_save(profile, save));

    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI selectbot 5\n"
                                     "frames 2\n"
                                     "press " +
                                         std::string(kStagePage) +
                                         "Stage_2/BTN_ENTER_Pass\n"
                                         "frames 2\n"
                                         "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("OccupationTicket", -1), 1) << run.err;
    EXPECT_GT(after.value("Gold_New", 0.0), gold);
    // Two materials of one count each, doubled: at least four more.
    EXPECT_GE(sum_materials(after) - materials, 4);
    EXPECT_EQ(after.at("Maxstageclear")[0].get<int>(), 3);
}

TEST(BattleModesMenu, PressingStageOnesRowLaunchesTheHuntingBattle) {
    e2e::TempDir profile;
    ASSERT_EQ(e2e::run_script(profile, "pref set Tutorial 1\nframes 5\n").exit_code, 0);
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI selectbot 5\n"
                                     "frames 2\n"
                                     "press " +
                                         std::string(kStagePage) +
                                         "Stage_1/BTN_ENTER\n"
                                         "frames 1\n"
                                         "scene\n"
                                         "pref get MODE\n"
                                         "pref get STAGE\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("scene 4_Loading_tohunting"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref MODE = 0 (int)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref STAGE = 1 (int)"), std::string::npos) << run.out;
}

}  // namespace
