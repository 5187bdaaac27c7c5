// The options menu opened on a save whose timers lie far out of their
// range: the keeper's load bounds them, and the menu's cool-down shows a
// number of seconds an int holds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/PrefKeys.hpp"
#include "frame_fixture.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "ui/label.hpp"

namespace {

// The cloud folder of these tests is their own (not the one beside all profiles).
struct SharedCloud {
    startup_test::TempProfile dir;
    SharedCloud() { ::setenv("IDLE_SHOOTER_GAME_SERVICES_SHARED_DIR", dir.dir().c_str(), 1); }
};

struct OptionTimers : ::testing::Test, SharedCloud, frame_test::Lobby {
    OptionTimers()
        : frame_test::Lobby({lobby::lobby_widgets_part(), lobby::build_services_part, lobby::build_options_part}) {}

    void SetUp() override {
        prefs->set_int("Tutorial", 1);
        lobby::connect_combat_hooks(*world);
    }
};

TEST_F(OptionTimers, TheOptionsOpenOnASaveWhoseTimersLieFarOutOfRange) {
    open();
    send("selectbot", 8);  // the options menu: its cloud cool-down counts each frame
    struct Case {
        float delay;        // the cloud delay as saved
        const char* shown;  // the cool-down left, as the menu shows it
    };
    // 150 s of cool-down from 0; a delay past any cool-down is no wait.
    for (const Case c : {Case{-1e30f, "00:02:29"}, Case{1e30f, "0:00"}, Case{-3e38f, "00:02:29"}}) {
        SCOPED_TRACE(c.delay);
        DataManager& keeper = *DataManager::Instance();
        GameData saved = record();
        saved.Delay_Stream_Cloud = c.delay;
        saved.LastTime_Buff[0] = 1e30f;
        saved.OccupationTime = -1e30f;
        ASSERT_TRUE(keeper.store().SetClass(pref_keys::kGameData, saved));
        keeper.LoadData();
        EXPECT_GE(record().Delay_Stream_Cloud, 0.0f);
        EXPECT_LT(record().Delay_Stream_Cloud, 2147483648.0f);
        EXPECT_LT(record().LastTime_Buff[0], 2147483648.0f);
        EXPECT_GT(record().OccupationTime, -2147483649.0f);
        frames(2);
        EXPECT_EQ(Game_Option::instance->Label_CLOUD_Delay_Time.get(*world)->text(), c.shown);
    }
}

}  // namespace
