/*
 * Checks tweens by stepping a world in 0.1 s frames and reading the node or widget they drive.
 * Each test adds a tween, steps one frame so that it has started, plays it, and compares the value
 * after a known time. Values reached midway are compared with a tolerance, as the summed steps are
 * not exact, while end values must match exactly.
 */
#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "ui/builder.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/tween.hpp"
#include "ui_fixture.hpp"

namespace {

using eng::Vec2;

// Steps frames of exactly 0.1 s.
void run(eng::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.1f);
}

TEST(Tween, PositionAtGivenTimesAndFinishedOnce) {
    eng::World world;
    eng::Node* n = world.create("Badge");
    auto* t = n->add<ui::TweenPosition>(Vec2{0, 0}, Vec2{100, -50});
    t->set_duration(1.0f);
    int finished = 0;
    t->add_finished_listener([&] { ++finished; });
    world.step(0.1f);  // started, not playing yet
    EXPECT_EQ(n->local_position(), Vec2(0, 0));
    t->play_forward();
    run(world, 3);
    // 0.3 s of 1 s is 30% of the way: x = 30 and y = -15.
    EXPECT_NEAR(n->local_position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(n->local_position().y, -15.0f, 1e-4f);
    // 1.2 s in total. The extra frames must neither overshoot the end value nor report the finish
    // again.
    run(world, 9);  // past the end
    EXPECT_EQ(n->local_position(), Vec2(100, -50));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->playing());

    t->play_reverse();
    // Reverse runs back from the end, so after 0.5 s it is halfway.
    run(world, 5);
    EXPECT_NEAR(n->local_position().x, 50.0f, 1e-4f);
    run(world, 6);
    EXPECT_EQ(n->local_position(), Vec2(0, 0));
    // The same listener fires for the reverse run, which makes two.
    EXPECT_EQ(finished, 2);
}

TEST(Tween, ResetAppliesTheStartAndEasingShapesTheValue) {
    eng::World world;
    eng::Node* n = world.create("Pop");
    auto* t = n->add<ui::TweenScale>(Vec2{0.5f, 0.5f}, Vec2{1.5f, 1.5f});
    t->set_duration(1.0f).set_ease(ui::Ease::In);
    world.step(0.1f);
    t->play_forward();
    run(world, 5);
    EXPECT_NEAR(n->local_scale().x, 0.75f, 1e-4f);  // 0.5 + 1 * 0.5^2
    // Applies the start value at once, without waiting for a frame.
    t->reset_to_beginning();
    EXPECT_EQ(n->local_scale(), Vec2(0.5f, 0.5f));
    run(world, 3);
    EXPECT_EQ(n->local_scale(), Vec2(0.5f, 0.5f));  // reset stops it
}

TEST(Tween, AlphaOfAWidgetOrPanelAndColour) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Sprite& star = b.sprite("Star", "star", {}, {40, 40});
    auto* fade = star.node().add<ui::TweenAlpha>(1.0f, 0.0f);
    fade->set_duration(0.5f).set_style(ui::TweenStyle::PingPong);
    ui::Builder popup = b.panel("Popup", 3);
    // Placed on the panel's node, the same tween type drives the panel's alpha instead of a
    // sprite's.
    auto* panel_fade = popup.parent()->add<ui::TweenAlpha>(0.0f, 1.0f);
    auto* tint = b.sprite("Gem", "Icon_Gem", {}, {40, 40})
                     .node()
                     .add<ui::TweenColor>(ui::Color::white(), ui::Color{1.0f, 0.0f, 0.0f, 0.5f});
    w.frame();
    fade->play_forward();
    panel_fade->play_forward();
    tint->play_forward();
    run(w.world, 3);
    // 0.3 s of 0.5 s is a factor of 0.6, so fading from 1 to 0 leaves 0.4.
    EXPECT_NEAR(star.alpha(), 0.4f, 1e-4f);
    // No duration was set here, and the default of 1 s gives 0.3.
    EXPECT_NEAR(popup.parent()->get<ui::Panel>()->alpha(), 0.3f, 1e-4f);
    ui::Color c = tint->node().get<ui::Sprite>()->color();
    EXPECT_NEAR(c.g, 0.7f, 1e-4f);
    // Alpha goes from 1 to 0.5, so 30% of the way is 1 - 0.15 = 0.85; green goes to 0 and reaches
    // 0.7.
    EXPECT_NEAR(c.a, 0.85f, 1e-4f);
    run(w.world, 4);  // ping-pong: 0.7 s is 0.2 s back from the end (factor 0.6)
    EXPECT_NEAR(star.alpha(), 0.4f, 1e-4f);
    EXPECT_TRUE(fade->playing());
    // On the way back the direction is turned round, and a ping-pong tween is still playing where
    // a single run would have ended.
    EXPECT_FALSE(fade->timeline().forward());
}

TEST(Tween, RealTimeByDefaultGameTimeWhenAsked) {
    eng::World world;
    world.clock().set_time_scale(0.0f);  // the game paused
    eng::Node* a = world.create("A");
    eng::Node* g = world.create("G");
    auto* real = a->add<ui::TweenPosition>(Vec2{}, Vec2{10, 0});
    auto* game = g->add<ui::TweenPosition>(Vec2{}, Vec2{10, 0});
    // Makes this tween follow the scaled clock, which stands still here.
    game->set_ignore_time_scale(false);
    world.step(0.1f);
    real->play_forward();
    game->play_forward();
    run(world, 2);
    // 0.2 s of the default 1 s is a fifth of 10, although the game is paused.
    EXPECT_NEAR(a->local_position().x, 2.0f, 1e-4f);
    EXPECT_EQ(g->local_position().x, 0.0f);
}

TEST(Tween, FinishedMessageReachesItsTarget) {
    eng::World world;
    eng::Node* screen = world.create("Screen");
    auto* r = screen->add<uitest::Receiver>();
    // Must be registered before the tween ends, as the receiver records only names it listens for.
    r->listen("Close_End");
    eng::Node* n = world.create("Window", screen);
    auto* t = n->add<ui::TweenScale>(Vec2{1, 1}, Vec2{0, 0});
    t->set_duration(0.2f).set_delay(0.1f);
    // The message goes to the node given here, not to the window that carries the tween.
    t->set_finished_message(screen, "Close_End");
    world.step(0.1f);
    t->play_forward();
    run(world, 2);
    EXPECT_TRUE(r->got.empty());  // 0.1 s delay + 0.1 s of 0.2
    // The third step brings the time to 0.3 s, delay plus duration, and the message arrives within
    // that same step.
    run(world, 1);
    ASSERT_EQ(r->got.size(), 1u);
    EXPECT_EQ(r->got[0].first, "Close_End");
}

}  // namespace
