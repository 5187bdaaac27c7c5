// Clips (key sampling, loop, speed), the animator's transitions and legacy named clips.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim_clip.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/anim_target.hpp"
#include "engine/animator.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

using eng::AnimatorController;
using eng::AnimClip;
using eng::AnimCondition;
using eng::Node;
using eng::Vec2;

TEST(AnimClip, SamplesLinearAndHeldKeysWithLoopAndSpeed) {
    AnimClip clip("walk");
    clip.position(0.0f, {0.0f, 0.0f}).position(1.0f, {10.0f, -4.0f}).sprite(0.0f, "z1_a").sprite(0.5f, "z1_b");
    clip.visible(0.0f, true).visible(0.75f, false);
    // Tracks stand in the order in which their first keys were added: position, sprite, visible.
    // The references are taken once the clip is complete, since a further track could move them.
    const auto& pos = clip.tracks()[0];
    const auto& spr = clip.tracks()[1];
    const auto& vis = clip.tracks()[2];
    struct Case {
        float t;
        float x;
        std::string sprite;
        bool shown;
    } cases[] = {{0.0f, 0.0f, "z1_a", true},  {0.25f, 2.5f, "z1_a", true},  {0.5f, 5.0f, "z1_b", true},
                 {0.8f, 8.0f, "z1_b", false}, {1.0f, 10.0f, "z1_b", false}, {3.0f, 10.0f, "z1_b", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Positions are linear between keys, so 0.25 s gives 10 * 0.25 = 2.5. Sprite and
        // visibility keys hold until the next one and change exactly at its time: 0.5 s already
        // shows z1_b. Past the last key, as at 3 s, the last value stays.
        EXPECT_NEAR(AnimClip::sample(pos, c.t).value.x, c.x, 1e-5f);
        EXPECT_EQ(AnimClip::sample(spr, c.t).text, c.sprite);
        EXPECT_EQ(AnimClip::sample(vis, c.t).value.x > 0.5f, c.shown);
    }
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);
    EXPECT_FLOAT_EQ(clip.clip_time(2.5f), 1.0f);  // held at the end
    EXPECT_TRUE(clip.finished(1.0f));

    AnimClip looped("spin", true, 2.0f);
    looped.rotation(0.0f, 0.0f).rotation(1.0f, 360.0f);
    EXPECT_NEAR(looped.clip_time(0.75f), 0.5f, 1e-5f);  // 1.5 s of clip at double speed, wrapped
    EXPECT_FALSE(looped.finished(100.0f));
    // A key added out of order still sorts; a negative time is refused.
    looped.rotation(0.5f, 90.0f).rotation(-1.0f, 5.0f);
    // With the new key sorted in, 0.25 s lies halfway between 0 and 90 degrees and gives 45. Had
    // the key been dropped, the line from 0 to 360 would give 90.
    EXPECT_NEAR(AnimClip::sample(looped.tracks()[0], 0.25f).value.x, 45.0f, 1e-4f);
    EXPECT_EQ(looped.tracks()[0].keys.size(), 3u);
}

// Records the keys an interface widget would take.
class FakeWidget : public eng::Behaviour, public eng::Animatable {
public:
    void anim_set_alpha(float a) override { alpha = a; }
    void anim_set_sprite(std::string_view n) override { sprite = std::string(n); }
    float alpha = -1.0f;
    std::string sprite;
};

class AnimatorTest : public ::testing::Test {
protected:
    // No default state is named, so the animator starts in the first one added, idle. Hit lasts
    // 0.4 s and does not loop, which lets it end and hand back to idle.
    AnimatorTest() {
        auto idle = std::make_shared<AnimClip>("idle", true);
        idle->scale(0.0f, {1.0f, 1.0f});
        auto hit = std::make_shared<AnimClip>("hit");
        // Tracks without a name act on the animator's own node, those named "body" on its child of
        // that name.
        hit->alpha(0.0f, 0.2f)
            .alpha(0.4f, 1.0f)
            .position(0.0f, {0.0f, 0.0f}, "body")
            .position(0.4f, {0.0f, 2.0f}, "body");
        auto walk = std::make_shared<AnimClip>("walk", true);
        walk->sprite(0.0f, "z3_walk");
        auto rage = std::make_shared<AnimClip>("rage");
        rage->scale(0.0f, {2.0f, 2.0f});
        auto c = std::make_shared<AnimatorController>();
        c->state("idle", idle).state("hit", hit).state("walk", walk).state("rage", rage);
        // The trigger may enter hit from any state, hit included, and after() leaves it once the
        // clip has played. Walk needs a transition each way, because using a bool does not clear
        // it. The phase must be above 1, so 1 itself is not enough.
        c->on_trigger(AnimatorController::kAnyState, "hit", "hit")
            .after("hit", "idle")
            .on_bool("idle", "walk", "moving", true)
            .on_bool("walk", "idle", "moving", false)
            .transition(AnimatorController::kAnyState, "rage", {AnimCondition::greater("phase", 1)}, -1.0f, false);
        controller = c;

        // The body hangs below the zombie before the animator is added, so the named track has a
        // node to find.
        zombie = world.create("zombie");
        body = world.create("body", zombie);
        sprite = zombie->add<eng::Sprite>("z3");
        widget = zombie->add<FakeWidget>();
        animator = zombie->add<eng::Animator>(controller);
    }

    eng::World world;
    eng::AnimatorControllerPtr controller;
    Node* zombie = nullptr;
    Node* body = nullptr;
    eng::Sprite* sprite = nullptr;
    FakeWidget* widget = nullptr;
    eng::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipAndExitTimeReturns) {
    EXPECT_EQ(animator->state_name(), "idle");
    animator->set_trigger("hit");
    world.step(0.1f);  // the late step sees a trigger set before it
    EXPECT_EQ(animator->state_name(), "hit");
    EXPECT_FALSE(animator->trigger_set("hit"));  // consumed
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(widget->alpha, 0.2f);
    world.step(0.1f);
    EXPECT_NEAR(animator->state_time(), 0.1f, 1e-6f);
    // A quarter of the 0.4 s has passed: alpha is 0.2 + 0.8 * 0.25 = 0.4, and the body's y is 2 *
    // 0.25 = 0.5.
    EXPECT_NEAR(sprite->alpha(), 0.4f, 1e-5f);
    EXPECT_NEAR(body->local_position().y, 0.5f, 1e-5f);
    // Hit again while hit: any-state transitions may restart the state.
    animator->set_trigger("hit");
    world.step(0.1f);
    EXPECT_EQ(animator->state_name(), "hit");
    // The step that makes a transition does not count toward the new state's time, so the three
    // steps below reach 0.3 s and the fourth 0.4 s.
    EXPECT_EQ(animator->state_time(), 0.0f);
    for (int i = 0; i < 3; ++i) world.step(0.1f);
    EXPECT_EQ(animator->state_name(), "hit");
    world.step(0.1f);  // 0.4 s: the clip has played once
    EXPECT_EQ(animator->state_name(), "idle");
    // At 0.3 s alpha stood at 0.8, so 1.0 means the clip's end was applied in the same step that
    // left hit. Idle has a scale track alone and writes no alpha.
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);  // its last value stays
}

TEST_F(AnimatorTest, BoolsAndIntsChooseStatesAndTriggersWaitToBeUsed) {
    animator->set_bool("moving", true);
    // advance() moves the animator by itself, without a world step. The new clip's first keys are
    // applied in the same call, so the sprite has changed when it returns.
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "walk");
    EXPECT_EQ(sprite->sprite_name(), "z3_walk");
    EXPECT_EQ(widget->sprite, "z3_walk");
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "walk");  // a bool transition does not restart itself
    animator->set_bool("moving", false);
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "idle");

    animator->set_int("phase", 1);
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "idle");
    animator->set_int("phase", 2);
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "rage");
    EXPECT_EQ(zombie->local_scale(), (Vec2{2.0f, 2.0f}));
    EXPECT_EQ(animator->get_int("phase"), 2);
    EXPECT_FALSE(animator->get_bool("never_set"));

    // A trigger no transition of this state uses stays set.
    auto c = std::make_shared<AnimatorController>();
    c->state("a").state("b").state("c").on_trigger("b", "c", "go").on_trigger("a", "b", "next");
    animator->set_controller(c);
    animator->set_trigger("go");
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "a");
    EXPECT_TRUE(animator->trigger_set("go"));
    // Two hops follow: next takes a to b, then the go that has been waiting since before takes b
    // to c without being set again.
    animator->set_trigger("next");
    animator->advance(0.02f);
    animator->advance(0.02f);
    EXPECT_EQ(animator->state_name(), "c");
}

TEST_F(AnimatorTest, TimeScaleAndReEnable) {
    animator->set_trigger("hit");
    world.step(0.02f);
    world.clock().set_time_scale(0.0f);
    world.step(0.1f);
    EXPECT_EQ(animator->state_time(), 0.0f);  // frozen with game time
    animator->set_unscaled_time(true);
    world.step(0.1f);
    EXPECT_NEAR(animator->state_time(), 0.1f, 1e-6f);
    animator->set_bool("moving", true);
    zombie->set_active(false);
    zombie->set_active(true);
    // Checked before another step runs: with moving still true, the next one would take idle to
    // walk.
    EXPECT_EQ(animator->state_name(), "idle");  // restarted in the default state...
    EXPECT_TRUE(animator->get_bool("moving"));  // ...with its parameters kept
}

TEST(AnimatorController, UnknownStatesAreLeftOut) {
    AnimatorController c;
    // The second "a" adds no state, each transition names a state that is not there, and the
    // unknown default leaves index 0 in force.
    c.state("a").state("a").transition("a", "missing", {}).transition("nope", "a", {}).set_default("zzz");
    EXPECT_EQ(c.states().size(), 1u);
    EXPECT_TRUE(c.transitions().empty());
    EXPECT_EQ(c.default_state(), 0);
    eng::World w;
    auto* empty = w.create("n")->add<eng::Animator>();
    empty->set_trigger("x");
    empty->advance(0.1f);
    EXPECT_EQ(empty->state_name(), "");
}

TEST(LegacyAnimation, PlaysNamedClipsAndStopsAtTheEnd) {
    eng::World w;
    Node* n = w.create("coin_popup");
    Node* star = w.create("star", n);
    auto pop = std::make_shared<AnimClip>("pop");
    pop->scale(0.0f, {0.0f, 0.0f}).scale(0.2f, {1.0f, 1.0f}).visible(0.0f, true, "star").visible(0.2f, false, "star");
    auto spin = std::make_shared<AnimClip>("spin", true);
    spin->rotation(0.0f, 0.0f).rotation(1.0f, 360.0f);
    auto* anim = n->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{pop, spin});
    // Played automatically when enabled: the first clip.
    EXPECT_TRUE(anim->is_playing("pop"));
    w.step(0.1f);
    EXPECT_NEAR(n->local_scale().x, 0.5f, 1e-5f);
    EXPECT_TRUE(star->active_self());
    w.step(0.1f);
    // The second step reaches the clip's end at 0.2 s. The last keys are still applied before it
    // stops, so the star is hidden and the scale is exactly 1.
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FALSE(star->active_self());
    EXPECT_EQ(n->local_scale(), (Vec2{1.0f, 1.0f}));

    EXPECT_FALSE(anim->play("missing"));
    EXPECT_EQ(anim->current_name(), "pop");
    EXPECT_TRUE(anim->play("spin"));
    // These 1.5 s wrap to 0.5 s of the one-second loop, half of the 360 degrees.
    for (int i = 0; i < 15; ++i) w.step(0.1f);
    EXPECT_TRUE(anim->is_playing("spin"));
    EXPECT_NEAR(n->local_rotation(), 180.0f, 1e-3f);
    anim->stop();
    w.step(0.1f);
    // Had the clip run on, 0.1 s more would have turned the node to 216 degrees.
    EXPECT_NEAR(n->local_rotation(), 180.0f, 1e-3f);
}

TEST(LegacyAnimation, SpeedScalesClipTimeAndABadSpeedHolds) {
    eng::World w;
    Node* n = w.create("panel");
    auto slide = std::make_shared<AnimClip>("slide");
    slide->scale(0.0f, {0.0f, 0.0f}).scale(1.0f, {1.0f, 1.0f});
    auto* anim = n->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{slide});
    EXPECT_EQ(anim->speed(), 1.0f);
    anim->set_speed(2.0f);
    w.step(0.25f);
    EXPECT_NEAR(n->local_scale().x, 0.5f, 1e-5f);
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // A negative or NaN speed becomes 0, so clip time stands still instead of running back or
        // turning into NaN, which would spoil later samples.
        anim->set_speed(bad);
        EXPECT_EQ(anim->speed(), 0.0f);
        w.step(0.25f);
        EXPECT_NEAR(n->local_scale().x, 0.5f, 1e-5f);
    }
    anim->set_speed(0.5f);
    w.step(0.25f);
    w.step(0.25f);
    // The clip goes on from the held 0.5 s: two steps of 0.25 s at half speed add 0.25.
    EXPECT_NEAR(n->local_scale().x, 0.75f, 1e-5f);
}

}  // namespace
