// The collection menu played by the binary: a level-20 player on auto fire
// kills the lobby's zombies for a minute, then opens the collection menu's
// monster tab, enables the first monster entry and raises it one level with
// the kills and the material those cost; the save shows the flag, the level,
// the kills and the material spent.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/json.hpp"
#include "run_binary.hpp"

namespace {

const std::string kMenu = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_11";
const std::string kEntry = kMenu + "/UI_11_IN_1/UI_11_IN_1_MONCL_0/Content/Collection_List/Grid/Entry_1";

// The first and the last save dump of a run's output.
std::pair<plat::Json, plat::Json> first_and_last_dump(const std::string& out) {
    std::istringstream in(out);
    std::string line, first, last;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() != '{') continue;
        if (first.empty()) first = line;
        last = line;
    }
    return {plat::json_parse(first).value_or(plat::Json()), plat::json_parse(last).value_or(plat::Json())};
}

TEST(CollectionRun, KillsFromLobbyPlayEnableAndLevelTheFirstMonsterEntry) {
    e2e::TempDir profile;
    const auto prep = e2e::run_script(profile,
                                      "pref set Tutorial 1\npref set GDPR_COUNTY_AGREE 1\npref set autooff 1\n"
                                      "frames 3\nsend GameScript_GSM ToTestLevel 20\nframes 2\n",
                                      {"--debug", "--scene", "GamePlay"});
    ASSERT_EQ(prep.exit_code, 0) << prep.err;
    // A minute of play; the end of the run stores what it earned.
    const auto play = e2e::run_script(profile, "wait 70\n", {"--scene", "GamePlay"});
    ASSERT_EQ(play.exit_code, 0) << play.err;
    // The next run starts from that save, so its first dump matches the wallet.
    const auto run = e2e::run_script(profile,
                                     "frames 2\n"
                                     "dump-save\n"
                                     "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/Lobby_Shortcuts/BTN_COLLECTION\n"
                                     "frames 2\n"
                                     "press " +
                                         kMenu +
                                         "/UI_11_IN_Sprite_1\n"
                                         "frames 2\n"
                                         "press " +
                                         kEntry +
                                         "/BTN_BUY\n"
                                         "frames 2\n"
                                         "press " +
                                         kEntry +
                                         "/BTN_UPGRADE\n"
                                         "frames 2\n"
                                         "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto [before, after] = first_and_last_dump(run.out);
    ASSERT_TRUE(before.is_object()) << run.out;
    ASSERT_TRUE(after.is_object()) << run.out;
    // Entry 1 pays with zombie 1's kills: 20 to enable, 20 and 5 of material 0 for level 1.
    ASSERT_GE(before.at("KILL_MONSTER")[1].get<double>(), 40.0) << "a minute of play kills zombie 1 often enough";
    ASSERT_FALSE(before.at("MONSTER_COLLECTION")[1].get<bool>());
    EXPECT_TRUE(after.at("MONSTER_COLLECTION")[1].get<bool>());
    EXPECT_EQ(after.at("MONSTER_COLLECTION_LV")[1].get<int>(), 1);
    // 40 kills spent; the fight goes on during the few frames of the presses.
    const double kills_before = before.at("KILL_MONSTER")[1].get<double>();
    const double kills_after = after.at("KILL_MONSTER")[1].get<double>();
    EXPECT_GE(kills_after, kills_before - 40.0);
    EXPECT_LE(kills_after, kills_before - 40.0 + 2.0);
    EXPECT_EQ(after.at("Item_Material")[0].get<int>(), before.at("Item_Material")[0].get<int>() - 5);
    EXPECT_FALSE(after.at("MONSTER_COLLECTION")[2].get<bool>()) << "only the pressed entry";
}

}  // namespace
