// The battle screen's states and their timings, the pause by button, back
// key and app pause, the speed steps and the event clock's display.

#include <gtest/gtest.h>

#include "combat/Player_Hero_Lobby.hpp"
#include "engine/clock.hpp"
#include "scene_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

using scene_test::Battle;
namespace b = battle;

// A battle with the shorthands these tests share. press delivers a handler by its name as a
// message to the battle screen's node, so the tests go through the message dispatch and not
// through a direct call.
struct State : Battle {
    int state() { return screen().State_Game_Hunting; }
    void press(const char* handler) { world->send(&screen().node(), handler); }
    // Feeding the key is not enough: the step that follows lets the world handle it, so the new
    // state can be read as soon as this returns. It works in the pause too, where the time scale
    // is 0.
    void back() {
        world->input().feed_back();
        world->step(kDt);
    }
    float scale() { return world->clock().time_scale(); }
};

// The switch is caught from both sides: after 4.4 seconds the state is still START, after 4.55 it
// is GAME. The panels are looked at one frame later than the state.
TEST(BattleState, StartsForFourAndAHalfSecondsThenPlays) {
    State t;
    t.enter(b::M0, 1);
    EXPECT_EQ(t.state(), b::START);
    EXPECT_TRUE(t.shown(t.screen().UI_START));
    EXPECT_FALSE(t.shown(t.screen().UI_GAME));
    t.seconds(4.4f);
    EXPECT_EQ(t.state(), b::START);
    t.seconds(0.15f);
    EXPECT_EQ(t.state(), b::GAME);
    t.frames(1);
    EXPECT_TRUE(t.shown(t.screen().UI_GAME));
    EXPECT_FALSE(t.shown(t.screen().UI_START));
    EXPECT_TRUE(Player_Hero_Lobby::instance->Active_Player);
}

// The first outcome wins, so GameOver cannot replace a clear under way. END_GAME is still false at
// 3.9 seconds and true at 4.1, together with CLEAR_END.
TEST(BattleState, ClearTakesFourSecondsThenSavesOnce) {
    State t;
    t.enter(b::M0, 1);
    t.play();
    t.screen().GameClear();
    EXPECT_EQ(t.state(), b::CLEAR);
    EXPECT_FALSE(Player_Hero_Lobby::instance->Active_Player);
    t.screen().GameOver();  // a fence falling in the clear animation changes nothing
    EXPECT_EQ(t.state(), b::CLEAR);
    t.seconds(3.9f);
    EXPECT_EQ(t.state(), b::CLEAR);
    EXPECT_FALSE(t.screen().END_GAME);
    t.seconds(0.2f);
    EXPECT_EQ(t.state(), b::CLEAR_END);
    EXPECT_TRUE(t.screen().END_GAME);
    EXPECT_TRUE(t.shown(t.screen().UI_CLEAR_END));
    EXPECT_TRUE(t.shown(t.screen().UI_REWARD));
}

// GameOver is refused in START but giving up from PAUSE is accepted, and once the state is OVER a
// late GameClear changes nothing.
TEST(BattleState, FailureFromPlayOrPauseOnly) {
    State t;
    t.enter(b::M0, 1);
    t.screen().GameOver();  // during the start screen: state 4 is not below 2
    EXPECT_EQ(t.state(), b::START);
    t.play();
    t.press("topause");
    EXPECT_EQ(t.state(), b::PAUSE);
    t.press("togiveup");
    EXPECT_EQ(t.state(), b::OVER);
    // The pause had set the time scale to 0. Giving up has to bring it back to 1, as the game
    // stands still at 0 and the wait for OVER_END below would not run out.
    EXPECT_EQ(t.scale(), 1.0f);
    t.screen().GameClear();
    EXPECT_EQ(t.state(), b::OVER);
    t.seconds(4.1f);
    EXPECT_EQ(t.state(), b::OVER_END);
    EXPECT_TRUE(t.shown(t.screen().UI_OVER_END));
    EXPECT_TRUE(t.shown(t.screen().UI_REWARD));
}

// A refused press must leave the clock alone as well as the state: a time scale of 0 outside PAUSE
// would freeze the start or the clear, and toresume acts from PAUSE alone.
TEST(BattleState, PauseHoldsTheWaitsAndActsOnlyFromPlay) {
    State t;
    t.enter(b::M0, 1);
    t.press("topause");  // not playing yet
    EXPECT_EQ(t.state(), b::START);
    EXPECT_EQ(t.scale(), 1.0f);
    t.play();
    t.screen().GameClear();
    t.press("toresume");  // resume acts only from the pause
    EXPECT_EQ(t.state(), b::CLEAR);
    t.press("topause");
    EXPECT_EQ(t.state(), b::CLEAR);
    EXPECT_EQ(t.scale(), 1.0f);
}

// The back key switches between GAME and PAUSE; in START and CLEAR it changes neither the state
// nor the time scale.
TEST(BattleState, BackKeyPausesAndResumesOnlyInPlay) {
    State t;
    t.enter(b::M0, 1);
    t.back();
    EXPECT_EQ(t.state(), b::START);
    t.play();
    t.back();
    EXPECT_EQ(t.state(), b::PAUSE);
    EXPECT_EQ(t.scale(), 0.0f);
    t.seconds(10.0f);  // frozen: nothing moves on
    EXPECT_EQ(t.state(), b::PAUSE);
    t.back();
    EXPECT_EQ(t.state(), b::GAME);
    EXPECT_EQ(t.scale(), 1.0f);
    t.screen().GameClear();
    t.back();
    EXPECT_EQ(t.state(), b::CLEAR);
    EXPECT_EQ(t.scale(), 1.0f);
}

// Losing and regaining the app during START leaves the state as it was; the same call in GAME
// pauses the battle and stops the clock.
TEST(BattleState, AppPauseOnlyFromPlay) {
    State t;
    t.enter(b::M0, 1);
    t.world->app_pause(true);
    t.world->app_pause(false);
    EXPECT_EQ(t.state(), b::START);
    t.play();
    t.world->app_pause(true);
    EXPECT_EQ(t.state(), b::PAUSE);
    EXPECT_EQ(t.scale(), 0.0f);
    t.world->app_pause(false);
    t.world->app_pause(true);  // already paused: stays
    EXPECT_EQ(t.state(), b::PAUSE);
}

// Each press moves one step on and wraps: 1X, 2X, 4X, 5X, then 1X again. The factor goes to the
// spawner's Player_X_Speed, so speed-up and pause do not compete for the time scale.
TEST(BattleState, SpeedButtonCyclesFourSteps) {
    struct Step {
        const char* label;
        float factor;
        ui::Color colour;
    };
    const Step steps[] = {
        {"2X", 2.0f, {0, 1, 0, 1}}, {"4X", 4.0f, {1, 0, 0, 1}}, {"5X", 5.0f, {1, 0, 1, 1}}, {"1X", 1.0f, {1, 1, 1, 1}}};
    State t;
    t.enter(b::M0, 1);
    EXPECT_EQ(t.screen().Label_Fast.get(*t.world)->text(), "1X");
    EXPECT_EQ(t.spawner().Player_X_Speed, 1.0f);
    for (const Step& s : steps) {
        t.press("tofast");
        EXPECT_EQ(t.screen().Label_Fast.get(*t.world)->text(), s.label);
        EXPECT_EQ(t.spawner().Player_X_Speed, s.factor);
        const ui::Color c = t.screen().Sprite_Fast_Btn.get(*t.world)->color();
        EXPECT_EQ(c.r, s.colour.r);
        EXPECT_EQ(c.g, s.colour.g);
        EXPECT_EQ(c.b, s.colour.b);
        EXPECT_EQ(t.scale(), 1.0f);  // the game clock is never sped up
    }
    // The step is kept as a preference, where 0 stands for 1X. A stored value outside the four
    // steps must not be used as it is.
    t.set_pref(pref_keys::kFastMove, 17);  // an unknown step goes back to 1X
    t.press("tofast");
    EXPECT_EQ(t.pref(pref_keys::kFastMove), 0);
}

TEST(BattleState, EventClockShowsWholeSecondsLeftAndEndsAsAClear) {
    State t;
    t.enter(b::M3_EVENT, 1);
    Mission_Manager& m = t.spawner();
    m.Time_EventMode = 60.0f;
    t.play();
    // With 60 seconds to run and a little over 0.1 gone, about 59.9 are left. The label drops the
    // fraction and shows 59, where rounding would show 60.
    m.Time_Stream_EventMode = 0.1f;
    t.frames(1);
    EXPECT_EQ(t.screen().Label_RemainTime.get(*t.world)->text(), "59");
    EXPECT_FALSE(t.shown(t.screen().OB_FENSE));
    // This is 0.01 seconds short of the limit, so the two frames carry the clock past 60. The
    // label must then stop at 0.
    m.Time_Stream_EventMode = 59.99f;
    t.frames(2);
    EXPECT_EQ(t.state(), b::CLEAR);
    EXPECT_EQ(t.screen().Label_RemainTime.get(*t.world)->text(), "0");
}

TEST(BattleState, HpLabelNeverShowsANegativeFence) {
    State t;
    t.enter(b::M0, 1);
    t.play();
    const int max = t.results().Max_Hp;
    // Player_Hp itself goes down to -5; the label and the bar are what stop at 0. No frame is run
    // after the hit, so the label, the bar and the OVER state have to be up to date when
    // Get_Damage returns.
    t.results().Get_Damage(max + 5);
    EXPECT_EQ(t.results().Player_Hp, -5);
    EXPECT_EQ(t.screen().Label_Hp.get(*t.world)->text(), "0/" + std::to_string(max));
    EXPECT_EQ(t.screen().Bar_Hp.get(*t.world)->value(), 0.0f);
    EXPECT_EQ(t.state(), b::OVER);
}

// Gold collected in the battle stays in its results until it is paid out. Leaving by toexit skips
// that, so the 500 never reach Gold_New and the tickets stay at 3.
TEST(BattleState, ExitWritesNothingAndTheLobbyFollows) {
    State t;
    t.enter(b::M0, 1);
    t.play();
    t.results().GetGold(500);
    t.record().OccupationTicket = 3;
    t.press("toexit");
    EXPECT_EQ(t.world->pending_scene(), scenes::kToLobby);
    t.frames(1);
    EXPECT_EQ(t.record().OccupationTicket, 3);
    EXPECT_EQ(t.record().Gold_New, 0.0);
}

}  // namespace
