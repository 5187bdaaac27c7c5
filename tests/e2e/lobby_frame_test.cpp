// The lobby's menu frame in the binary: a new player's bottom buttons are
// locked; once the first kills raised the level, the unlocked buttons open
// their menus and a second press closes them. A press on a node that is not shown fails the script line, which is
// how a run tells a closed menu from an open one.

#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

const std::string kBar = "GameScript_UI/UI_0_NORMAL/Bottom_Bar/";
const std::string kMenus = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/";

std::string into_lobby(bool auto_fire) {
    return std::string("pref set Tutorial 1\npref set GDPR_COUNTY_AGREE 1\npref set autooff ") +
           (auto_fire ? "1" : "0") + "\nwait 12\nscene\ngate\n";
}

TEST(LobbyFrame, LockedForANewPlayerThenTheUnlockedMenusOpenAndClose) {
    e2e::TempDir profile;

    // Level 0: the hero button is locked, so its press opens nothing and the
    // menu's close button is not there to press.
    auto r = e2e::run_script(
        profile, into_lobby(false) + "press " + kBar + "BTN_BOT_0\nframes 2\npress " + kMenus + "UI_1_0/BTN_CLOSE\n");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.out.find("scene GamePlay"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("open LOBBY"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("button \"BTN_BOT_0\" is disabled: press ignored"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no active node '" + kMenus + "UI_1_0/BTN_CLOSE'"), std::string::npos) << r.err;

    // A few kills: level 1 or more, saved.
    r = e2e::run_script(profile, into_lobby(true) + "wait 20\nwallet save\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;

    // The next visit: the hero and options buttons (level 1) answer.
    const std::string steps = into_lobby(false) + "press " + kBar +
                              "BTN_BOT_0\nframes 1\ngate\n"  // opens the hero menu
                              "press " +
                              kMenus +
                              "UI_1_0/BTN_CLOSE\nframes 1\n"  // it is there: closed again
                              "press " +
                              kBar +
                              "BTN_BOT_8\nframes 1\n"  // options
                              "press " +
                              kMenus +
                              "UI_1_8/UI_9_IN_Sprite_1\nframes 1\n"
                              "press " +
                              kBar +
                              "BTN_BOT_8\nframes 1\n"  // a second press closes it
                              "press " +
                              kBar +
                              "BTN_BOT_0\nframes 1\n"
                              "press " +
                              kBar +
                              "BTN_BOT_8\nframes 1\n"  // switches straight to options
                              "press " +
                              kMenus +
                              "UI_1_8/BTN_CLOSE\nframes 1\n"
                              "send GameScript_UI SetUI_1\n"
                              "press " +
                              kMenus + "UI_1_8/BTN_CLOSE\n";  // closed: fails
    r = e2e::run_script(profile, steps);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err.find("press ignored"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no active node '" + kMenus + "UI_1_8/BTN_CLOSE'"), std::string::npos) << r.err;
}

}  // namespace
