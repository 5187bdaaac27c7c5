// The options screen played through scripts: a player claims the check-in
// and switches the language (the wallet earned since the last save survives
// the reload),
// saves to the cloud from the options' cloud panel, and a second profile
// loads that copy; dump-save shows each effect. The cloud folder and the
// time server are the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

e2e::RunResult lobby(const e2e::TempDir& profile, const std::string& name, const std::string& script) {
    return e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", profile.path().string(), "--debug",
                          "--script", profile.write(name, script).string()});
}

TEST(OptionsCloud, TheLanguageSwitchKeepsTheWalletAndACloudCopyLoadsInASecondProfile) {
    e2e::TempDir a, b, shared;
    e2e::ScopedEnv env({{"IDLE_SHOOTER_SNTP_HOST", "127.0.0.1"},
                        {"IDLE_SHOOTER_SNTP_PORT", "9"},
                        {"IDLE_SHOOTER_GAME_SERVICES_SHARED_DIR", shared.path().string()}});
    for (const e2e::TempDir* p : {&a, &b}) {
        ASSERT_EQ(e2e::run_game({"--headless", "--frames", "5", "--profile", p->path().string()}).exit_code, 0);
    }
    // At level 20 the check-in is claimed, gold is granted (the developer
    // panel does not save), then the language switch reloads the lobby.
    ASSERT_EQ(lobby(a, "level.txt", "pref set Tutorial 1\nframes 2\nsend GameScript_GSM ToTestLevel 20\nframes 1\n")
                  .exit_code,
              0);
    const std::string panel = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_12/UI_INVEN_12_1/Content/Panel_Check_7";
    const auto lang = lobby(a, "lang.txt",
                            "wait 3\nsend GameScript_UI selectbot 12\nframes 1\nsend GameScript_UI totap_12 1\nframes "
                            "2\npress " +
                                panel +
                                "/BTN_GET\nframes 2\nsend GameScript_UI totest_gold\nsend GameScript_UI "
                                "BTN_LANGUAGE 5\nframes 3\nscene\npref get Language\ndump-save\n");
    ASSERT_EQ(lang.exit_code, 0) << lang.err;
    EXPECT_NE(lang.out.find("\"Get_Reward_7_Day\":[true,false,false,false,false,false,false]"), std::string::npos)
        << lang.out;
    EXPECT_NE(lang.out.find("\"Gold_New\":100000000.0"), std::string::npos) << lang.out;
    EXPECT_NE(lang.out.find("scene GamePlay"), std::string::npos) << lang.out;
    EXPECT_NE(lang.out.find("Language = 5"), std::string::npos) << lang.out;

    // The cloud panel: sign-in comes by itself; the save check, then the save.
    const auto save = lobby(a, "save.txt",
                            "wait 2\nsend GameScript_UI selectbot 8\nsend GameScript_UI to_s_save\nframes 3\nsend "
                            "GameScript_UI tosave\nframes 5\ndump-save\n");
    ASSERT_EQ(save.exit_code, 0) << save.err;
    EXPECT_NE(save.err.find("cloud: Data Save(Complete)"), std::string::npos) << save.err;

    // The second profile has no gold; loading the copy brings it.
    const auto load = lobby(b, "load.txt",
                            "pref set Tutorial 1\nwait 2\nsend GameScript_UI selectbot 8\nsend GameScript_UI "
                            "to_s_load\nframes 3\nsend GameScript_UI toload_new\nframes 5\ndump-save\n");
    ASSERT_EQ(load.exit_code, 0) << load.err;
    EXPECT_NE(load.err.find("cloud: Data Load(Complete)"), std::string::npos) << load.err;
    EXPECT_NE(load.out.find("\"Gold_New\":100000000.0"), std::string::npos) << load.out;
}

// The first lobby start marks the first-run tutorial as seen, so the next
// start goes from the loading screen straight to the lobby, not the comic.
TEST(OptionsCloud, ANewPlayersSecondStartGoesFromLoadingStraightToTheLobby) {
    e2e::TempDir p;
    const auto first = e2e::run_script(p, "pref set GDPR_COUNTY_AGREE 1\nwait 10\nscene\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.out.find("scene 4_Comic"), std::string::npos) << first.out;
    const auto lobby_start = e2e::run_script(p, "frames 2\npref get Tutorial\n", {"--scene", "GamePlay"});
    ASSERT_EQ(lobby_start.exit_code, 0) << lobby_start.err;
    EXPECT_NE(lobby_start.out.find("Tutorial = 1"), std::string::npos) << lobby_start.out;
    const auto second = e2e::run_script(p, "wait 10\nscene\n");
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_NE(second.out.find("scene GamePlay"), std::string::npos) << second.out;
}

}  // namespace
