/*
 * Steps a TweenTimeline by hand with chosen numbers of seconds and checks where its factor,
 * direction and running state end up, so the results do not depend on real time. The timeline
 * cases build one through a shared helper, start it with play(true) for forward or play(false) for
 * backward, then call advance. The factor is progress between 0 and 1, and the return value of
 * advance tells whether that step finished the run. The last case tests the easing curves apart
 * from the timeline.
 */
#include <gtest/gtest.h>

#include "ui/tween_timeline.hpp"

namespace {

using ui::Ease;
using ui::TweenStyle;
using ui::TweenTimeline;

TweenTimeline timeline(float duration, TweenStyle style, float delay = 0.0f) {
    TweenTimeline t;
    t.duration = duration;
    t.style = style;
    t.delay = delay;
    return t;
}

TEST(TweenTimeline, OnceRunsToTheEndAndReportsFinishingOnce) {
    TweenTimeline t = timeline(2.0f, TweenStyle::Once);
    t.play(true);
    EXPECT_FALSE(t.advance(0.5f));
    EXPECT_FLOAT_EQ(t.factor(), 0.25f);
    EXPECT_FALSE(t.advance(1.0f));
    EXPECT_FLOAT_EQ(t.factor(), 0.75f);
    EXPECT_TRUE(t.advance(1.0f));  // overshoot clamps to the end
    EXPECT_FLOAT_EQ(t.factor(), 1.0f);
    EXPECT_FALSE(t.running());
    EXPECT_FALSE(t.advance(1.0f));
}

TEST(TweenTimeline, PlaysBackFromWhereItIs) {
    TweenTimeline t = timeline(1.0f, TweenStyle::Once);
    t.play(true);
    t.advance(0.6f);
    t.play(false);
    // Turning round keeps the position: 0.6 forward and then 0.2 back leaves 0.4, not 0.8 as a
    // restart from the far end would.
    t.advance(0.2f);
    EXPECT_FLOAT_EQ(t.factor(), 0.4f);
    EXPECT_TRUE(t.advance(1.0f));
    EXPECT_FLOAT_EQ(t.factor(), 0.0f);
}

TEST(TweenTimeline, ResetReturnsToTheStartOfTheDirectionAndStops) {
    TweenTimeline t = timeline(1.0f, TweenStyle::Once);
    t.play(true);
    t.advance(0.5f);
    t.reset();
    EXPECT_FLOAT_EQ(t.factor(), 0.0f);
    EXPECT_FALSE(t.running());
    t.play(false);
    // The start depends on the last direction played, so after play(false) it is 1.
    t.reset();
    EXPECT_FLOAT_EQ(t.factor(), 1.0f);
}

TEST(TweenTimeline, DelayHoldsThenTheRestOfTheFrameCounts) {
    TweenTimeline t = timeline(1.0f, TweenStyle::Once, 0.5f);
    t.play(true);
    t.advance(0.3f);
    EXPECT_FLOAT_EQ(t.factor(), 0.0f);
    t.advance(0.3f);  // 0.2 s past the delay
    // Two frames of 0.3 s make 0.6 s; less the 0.5 s delay, 0.1 s of the 1 s run has passed.
    EXPECT_NEAR(t.factor(), 0.1f, 1e-6f);

    // A frame ending right on the delay leaves it at the start, still running.
    TweenTimeline exact = timeline(1.0f, TweenStyle::Once, 0.25f);
    exact.play(true);
    EXPECT_FALSE(exact.advance(0.25f));
    EXPECT_TRUE(exact.running());
    EXPECT_FLOAT_EQ(exact.factor(), 0.0f);
}

TEST(TweenTimeline, LoopWrapsAndPingPongTurnsBack) {
    TweenTimeline loop = timeline(1.0f, TweenStyle::Loop);
    loop.play(true);
    loop.advance(1.25f);
    EXPECT_NEAR(loop.factor(), 0.25f, 1e-6f);
    EXPECT_TRUE(loop.running());

    TweenTimeline pong = timeline(1.0f, TweenStyle::PingPong);
    pong.play(true);
    pong.advance(1.25f);
    EXPECT_NEAR(pong.factor(), 0.75f, 1e-6f);
    EXPECT_FALSE(pong.forward());
    pong.advance(1.0f);  // past 0 and back up
    EXPECT_NEAR(pong.factor(), 0.25f, 1e-6f);
    EXPECT_TRUE(pong.forward());
    // Going up from 0.25, 3.5 more is 3.75; a round trip is 2, which leaves 1.75, that is 0.25 on
    // the way down.
    pong.advance(3.5f);  // several ends in one long frame
    EXPECT_GE(pong.factor(), 0.0f);
    EXPECT_LE(pong.factor(), 1.0f);
    EXPECT_NEAR(pong.factor(), 0.25f, 1e-5f);
    EXPECT_FALSE(pong.forward());
}

TEST(TweenTimeline, ZeroDurationJumpsToTheEndEvenWhenLooping) {
    for (TweenStyle style : {TweenStyle::Once, TweenStyle::Loop, TweenStyle::PingPong}) {
        TweenTimeline t = timeline(0.0f, style);
        t.play(true);
        EXPECT_TRUE(t.advance(0.016f));
        EXPECT_FLOAT_EQ(t.factor(), 1.0f);
        EXPECT_FALSE(t.running());
    }
}

TEST(TweenTimeline, EasingCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In squares its input, Out mirrors that, and InOut joins two halves: 2 * 0.25 * 0.25 = 0.125.
    // The last two cases show input outside 0 to 1 being clamped.
    for (const Case& c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::In, 0.5f, 0.25f}, Case{Ease::Out, 0.5f, 0.75f},
                          Case{Ease::InOut, 0.25f, 0.125f}, Case{Ease::InOut, 0.75f, 0.875f},
                          Case{Ease::In, -1.0f, 0.0f}, Case{Ease::Out, 2.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(ui::apply_ease(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " " << c.t;
    }
}

}  // namespace
