// The quests played by the binary from a new profile: auto fire meets the
// guide quest's first goals (ten kills, level 2, then attack power bought
// with a stat point), each claimed with the popup's button; an achievement
// quest (kills) and a daily quest (the day's kills) are claimed on the quest
// screen. The save dumped after each step shows its effect.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/GameData.hpp"
#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kGuideClaim =
    "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0/FastQuest/Panel/UI_INVENS_OPEN/BTN_REWARD_ON\n";

// Every save `dump-save` printed, in order.
std::vector<plat::Json> dumps(const std::string& out) {
    std::vector<plat::Json> all;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '{') all.push_back(e2e::dumped_json(line + "\n"));
    }
    return all;
}

// Auto fire for `seconds`, with a tap on the empty sky each second that closes
// a level-up popup (it holds the experience back while it shows) and a close
// of the menu a closed popup opens.
std::string auto_fire(int seconds) {
    std::string s;
    for (int i = 0; i < seconds; ++i) s += "wait 1\ntap 100 300\nsend GameScript_UI toclose\n";
    return s;
}

// A new game that has seen the first-run tutorial, on auto fire, with the
// day's kill count set 10 short of the daily kill quest (300), so ten kills
// of this run meet it.
void new_game(const e2e::TempDir& profile) {
    GameData r = e2e::new_game_record();
    r.Quest_Daily_Value[1] = 290;
    ASSERT_TRUE(e2e::store_save(profile, r, true));
}

int at(const plat::Json& save, const char* field, int i) {
    return save.at(field)[static_cast<std::size_t>(i)].get<int>();
}
bool flag(const plat::Json& save, const char* field, int i) {
    return save.at(field)[static_cast<std::size_t>(i)].get<bool>();
}

TEST(QuestRun, GuideStepsAndAnAchievementAndADailyClaimByPlaying) {
    e2e::TempDir profile;
    new_game(profile);
    if (HasFatalFailure()) return;
    const std::string quests = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_7/";
    std::string script = auto_fire(70);  // level 3 opens the quest screen
    script += "dump-save\n";             // 0: ten kills and level 2 reached, nothing claimed
    script += kGuideClaim;
    script += "frames 2\ndump-save\n";  // 1: guide quest 1 claimed
    script += kGuideClaim;
    script += "frames 2\ndump-save\n";  // 2: guide quest 2 (level 2) claimed
    script += "send GameScript_UI toupgrade_ability_LV 0\nframes 2\n";
    script += kGuideClaim;
    script += "frames 2\ndump-save\n";  // 3: attack power bought, guide quest 3 claimed
    // The quest screen: achievement quest 3 (ten kills) on the records tab, daily quest 1 on the daily tab.
    script += "press GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_7\nframes 2\n";
    script += "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_7/UI_8_IN_Sprite_0\nframes 1\n";
    script += "press " + quests + "UI_8_IN_0/Sprite_Tap_8_0_Setting_0\nframes 1\n";
    script += "press " + quests + "UI_8_IN_0/Inven_8_0_Setting_0/Content/Quest_List/Grid/Quest_3/Btn_Reward\n";
    script += "frames 2\ndump-save\n";  // 4: achievement quest 3 claimed
    script += "tap 100 300\nframes 1\n";
    script += "press GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_7/UI_8_IN_Sprite_2\nframes 1\n";
    script += "press " + quests + "UI_8_IN_2/Content/Daily_List/Grid/Daily_1/Btn_Reward\n";
    script += "frames 2\ndump-save\n";  // 5: daily quest 1 claimed
    const auto run = e2e::run_script(profile, script, {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err << run.out;
    const std::vector<plat::Json> d = dumps(run.out);
    ASSERT_EQ(d.size(), 6u) << run.out;

    // Played: at least ten kills and level 2; the guide's kill counter holds them.
    EXPECT_GE(at(d[0], "Fast_Quest_Now_Value", 1), 10);
    EXPECT_GE(d[0].value("playerLevel", 0), 2);
    EXPECT_FALSE(flag(d[0], "Fast_Quest", 1));
    // Quest 1 (ten kills, 200 gold): claimed, the guide counters start again.
    EXPECT_TRUE(flag(d[1], "Fast_Quest", 1));
    EXPECT_FALSE(flag(d[1], "Fast_Quest", 2));
    EXPECT_EQ(at(d[1], "Fast_Quest_Now_Value", 1), 0);
    EXPECT_GE(d[1].value("Gold_New", 0.0), d[0].value("Gold_New", 0.0) + 200.0);
    // Quest 2 (level 2, 200 gold).
    EXPECT_TRUE(flag(d[2], "Fast_Quest", 2));
    EXPECT_GE(d[2].value("Gold_New", 0.0), d[1].value("Gold_New", 0.0) + 200.0);
    // Quest 3 (attack power to level 1, 10 gems).
    EXPECT_EQ(at(d[3], "Ability_Lv", 0), 1);
    EXPECT_TRUE(flag(d[3], "Fast_Quest", 3));
    EXPECT_EQ(d[3].value("gem", 0), d[2].value("gem", 0) + 10);
    // Achievement quest 3 (ten kills at level 0, 5 gems).
    EXPECT_EQ(at(d[4], "QuestLv", 3), 1);
    EXPECT_EQ(d[4].value("gem", 0), d[3].value("gem", 0) + 5);
    // Daily quest 1 (300 kills today, 3 skin tickets), claimed once.
    EXPECT_GE(at(d[5], "Quest_Daily_Value", 1), 300);
    EXPECT_TRUE(flag(d[5], "Quest_Daily_End", 1));
    EXPECT_EQ(d[5].value("Skin_Ticket", 0), d[4].value("Skin_Ticket", 0) + 3);
}

}  // namespace
