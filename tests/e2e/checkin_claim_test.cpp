// The seven-day check-in played through a script: at level 20 the event
// menu's check-in page shows day 0 open, the claim button grants it, and the
// saved record (dump-save) holds the claim; the next run shows day 0 marked
// claimed. Network time comes from a port where nothing answers, so the
// device clock stands in, as it does offline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

constexpr const char* kPanel = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_12/UI_INVEN_12_1/Content/Panel_Check_7";

using e2e::run_lobby;

TEST(CheckInClaim, AScriptedRunClaimsDayZeroAndTheSaveShowsIt) {
    e2e::TempDir profile;
    e2e::ScopedEnv env({{"IDLE_SHOOTER_SNTP_HOST", "127.0.0.1"}, {"IDLE_SHOOTER_SNTP_PORT", "9"}});
    ASSERT_EQ(e2e::run_game({"--headless", "--frames", "5", "--profile", profile.path().string()}).exit_code, 0);
    ASSERT_EQ(
        run_lobby(profile, "level.txt", "frames 2\nsend GameScript_GSM ToTestLevel 20\nframes 1\n", true).exit_code, 0);
    const std::string open =
        "wait 3\nsend GameScript_UI selectbot 12\nframes 1\nsend GameScript_UI totap_12 1\nframes 2\n";
    const auto r = run_lobby(profile, "claim.txt",
                             open + "tree " + kPanel + "/BTN_GET\npress " + kPanel + "/BTN_GET\nframes 2\ndump-save\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find(std::string(kPanel) + "/BTN_GET active"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"Get_Reward_7_Day\":[true,false,false,false,false,false,false]"), std::string::npos);
    EXPECT_NE(r.out.find("\"DAY7_GET_NUM\":1"), std::string::npos);
    EXPECT_NE(r.out.find("\"Now_Day\":1"), std::string::npos);
    EXPECT_NE(r.out.find("\"gem\":100"), std::string::npos);

    const auto again = run_lobby(profile, "again.txt", open + "tree " + kPanel + "\n");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find(std::string(kPanel) + "/Day_0/UI_REWARD_END active"), std::string::npos);
}

}  // namespace
