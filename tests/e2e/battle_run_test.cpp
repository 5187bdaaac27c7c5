// Battles played by the binary from a prepared save. Hunting stage 1 is
// launched by pressing its row in the battle-modes menu, played to the clear
// with auto fire, and left by the result's exit button: back in the lobby
// the stored save holds the spent ticket, the best stage and the gathered
// gold and materials. A base-defence run with the starting gun goes on until
// the wall falls and records its kill count as the best score.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kStage1 =
    "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/Stage_1/BTN_ENTER";
constexpr int kStrongGun = 60;  // the strongest gun of the shipped table

long long sum_materials(const std::array<int32_t, 100>& held) { return std::accumulate(held.begin(), held.end(), 0LL); }

long long sum_materials(const plat::Json& dump) {
    long long n = 0;
    for (const auto& m : dump.at("Item_Material")) n += m.get<long long>();
    return n;
}

// A battle-ready save (tickets to spare, `gun` equipped) stored for the run.
GameData prepare(const e2e::TempDir& profile, int gun) {
    GameData r = e2e::battle_ready_record(gun);
    e2e::store_save(profile, r, true);
    return r;
}

bool has_line(const std::string& out, const std::string& line) { return out.find(line + "\n") != std::string::npos; }

TEST(BattleRun, HuntingStageOneFromTheMenuToTheClearAndBack) {
    e2e::TempDir profile;
    const GameData before = prepare(profile, kStrongGun);
    const std::string mid = (profile.path() / "mid_wave.png").string();
    const std::string shot = (profile.path() / "clear.png").string();
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI selectbot 5\n"
                                     "frames 2\n"
                                     "press " +
                                         std::string(kStage1) +
                                         "\n"
                                         "wait 2\n"
                                         "scene\n"
                                         "wait 30\n"
                                         "screenshot " +
                                         mid +
                                         "\n"
                                         "wait 70\n"
                                         "tree \"UI Root/UI_CLEAR_END\"\n"
                                         "screenshot " +
                                         shot +
                                         "\n"
                                         "press \"UI Root/UI_REWARD/BTN_EXIT\"\n"
                                         "wait 3\n"
                                         "scene\n"
                                         "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(has_line(run.out, "scene GameHunting")) << run.out;
    EXPECT_TRUE(has_line(run.out, "UI Root/UI_CLEAR_END active")) << run.out;
    EXPECT_TRUE(has_line(run.out, "scene GamePlay")) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("OccupationTicket", -1), 1);
    EXPECT_EQ(after.at("Maxstageclear")[0].get<int>(), 1);
    // The clear's own gold and the automatic doubling of it.
    EXPECT_GT(after.value("Gold_New", 0.0), before.Gold_New);
    EXPECT_GT(sum_materials(after), sum_materials(before.Item_Material));
    EXPECT_EQ(after.value("DefenseTicket", -1), 2);
    for (const std::string& png : {mid, shot}) {
        std::ifstream in(png, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 20000u) << png;
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
    }
}

TEST(BattleRun, BaseDefenceGoesOnUntilTheWallFallsAndKeepsItsBest) {
    e2e::TempDir profile;
    const GameData before = prepare(profile, 0);
    ASSERT_EQ(before.Score_BaseDefense, 0);
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI play_basedefense\n"
                                     "wait 2\n"
                                     "scene\n"
                                     "wait 150\n"
                                     "tree \"UI Root/UI_OVER_END\"\n"
                                     "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(has_line(run.out, "scene GameHunting")) << run.out;
    EXPECT_TRUE(has_line(run.out, "UI Root/UI_OVER_END active")) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("DefenseTicket", -1), 1);
    EXPECT_GT(after.value("Score_BaseDefense", 0), 0);
    EXPECT_EQ(after.value("OccupationTicket", -1), 2);
}

}  // namespace
