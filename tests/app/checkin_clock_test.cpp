// The check-in's countdown in the built lobby counts from the time read at
// the lobby's start, whatever happened meanwhile: a claim taken after ten
// minutes of lobby with its page closed shows the time to local midnight, and
// the next claim opens at midnight with the page closed (its red dot lights),
// the claim button there when the page opens. Network time does not answer here, so the device clock (set by the
// test, read in UTC) stands in; long stalls of the frame count in full.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/GameData.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Check_7.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/Time_Manager_Main.hpp"
#include "lobby/Time_Ticks.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"

namespace {

using lobby_walk::LobbyWalk;
using time_ticks::from_civil;

constexpr int kEventMenu = 12;
constexpr int kCheckInTab = 1;
constexpr int64_t kNineThirty = 1709631000000;  // 2024-03-05 09:30:00 UTC

// h:mm:ss as the label writes it, back to seconds; -1 when it is no such text.
int seconds_of(const std::string& t) {
    int h = 0, m = 0, s = 0;
    char c1 = 0, c2 = 0;
    if (std::sscanf(t.c_str(), "%d%c%d%c%d", &h, &c1, &m, &c2, &s) != 5 || c1 != ':' || c2 != ':') return -1;
    return h * 3600 + m * 60 + s;
}

struct CheckInClock : ::testing::Test {
    LobbyWalk lobby{[](GameData& r) {
                        // Day 0 claimed yesterday: today's claim is open from the start.
                        r.Saved_7_Day_Time_long = from_civil({2024, 3, 4, 8, 0, 0});
                        r.Now_Day = 1;
                        r.Get_Reward_7_Day[0] = true;
                        r.First_D7 = true;
                        r.Delay_Stream_7Day = 1.0e6f;
                    },
                    [](eng::World&) {
                        Time_Manager_Main& tm = *Time_Manager_Main::instance;
                        tm.to_local = time_ticks::from_unix_ms_utc;
                        tm.device_clock = [] { return kNineThirty; };
                    }};

    eng::World& w() { return lobby.world(); }
    Check_7& panel() { return *Check_7::instance; }
    // Lets `seconds` of lobby pass in frames of `dt`.
    void pass(double seconds, float dt) {
        while (seconds > 1e-6) {
            const float d = static_cast<float>(std::min(static_cast<double>(dt), seconds));
            w().step(d);
            seconds -= d;
        }
    }
    bool open_check_in() { return lobby.open_menu(kEventMenu) && lobby.press_tab(Tab_Group::UI_INVEN_12, kCheckInTab); }
    std::string shown_time_left() {
        const ui::Label* l = panel().Label_LastTime.get(w());
        return l != nullptr && l->node().active_in_hierarchy() ? l->text() : "(not shown)";
    }
    bool shown(const NodeRef& r) {
        const eng::Node* n = r.get(w());
        return n != nullptr && n->active_in_hierarchy();
    }
    // The check-in's own dot on the Event menu's tab, lit whether the menu shows or not.
    bool check_in_dot() {
        const eng::Node* n = Redon_Lobby::instance->RedIcon_Tap_12_Event[kCheckInTab].get(w());
        return n != nullptr && n->active_self();
    }
    // Seconds from 09:30 plus the real time since `start` to midnight.
    int to_midnight(double start) { return 14 * 3600 + 30 * 60 - static_cast<int>(now() - start); }
    double now() { return w().clock().real_time(); }
};

TEST_F(CheckInClock, ClaimedAfterTenClosedMinutesTheCountdownIsTheTimeToMidnightAndTheNextClaimOpensThere) {
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(panel().Connected_Internet);
    ASSERT_TRUE(panel().Ready_Get_Reward) << "today's claim is open";
    ASSERT_FALSE(lobby.ui().UI_1_STATE_BOOL) << "the lobby starts with no menu open";
    const double start = now();

    // Ten minutes of lobby with the check-in's page closed, then the claim.
    pass(600.0, 0.25f);
    ASSERT_TRUE(open_check_in()) << lobby.report();
    ASSERT_TRUE(lobby.press(panel().BTN_GET.get(w()), "check-in claim")) << lobby.report();
    ASSERT_TRUE(lobby.record().Get_Reward_7_Day[1]) << "the claim was taken";
    EXPECT_TRUE(shown(panel().BTN_LOCK));
    EXPECT_NEAR(seconds_of(shown_time_left()), to_midnight(start), 1) << shown_time_left();
    // The reward's popup goes with its X, then the menu.
    eng::Node* x = nullptr;
    for (eng::Node* r : w().roots()) {
        eng::Node* c = r->is_destroyed() ? nullptr : lobby_walk::find_below(r, "Btn_Close");
        if (c != nullptr && c->active_in_hierarchy()) x = c;
    }
    ASSERT_TRUE(lobby.press(x, "reward popup close")) << lobby.report();
    ASSERT_TRUE(lobby.close_menu()) << lobby.report();

    // On to a second before midnight with the page closed, in frames that
    // stall for a minute each: the next claim is still locked.
    pass(to_midnight(start) - 1.0 - 60.0, 60.0f);
    pass(to_midnight(start) - 1.0 - 0.25, 0.25f);
    EXPECT_FALSE(panel().Ready_Get_Reward);
    EXPECT_FALSE(check_in_dot());
    // Midnight: the claim opens with the page closed, and its dot says so.
    pass(2.0, 0.25f);
    EXPECT_TRUE(panel().Ready_Get_Reward);
    EXPECT_TRUE(check_in_dot());
    ASSERT_TRUE(open_check_in()) << lobby.report();
    EXPECT_TRUE(shown(panel().BTN_GET));
    EXPECT_FALSE(shown(panel().BTN_LOCK));
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

}  // namespace
