/*
 * Steps a small interface world 1/60 s at a time and checks what the frame animator, the position
 * follower and the show and hide lists do to their nodes. The AnimationTest cases share one
 * pattern: add an animator next to a sprite, set its fields, step frames, then compare the frame
 * index with the sprite name on show. The follower and list tests build a world of their own and
 * also cover objects destroyed while still referred to. Log capture is used where a message, or
 * its absence, is part of the expected result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.hpp"
#include "engine/sprite.hpp"
#include "lobby/Ios_Active.hpp"
#include "lobby/UI_PosFollow.hpp"
#include "lobby/UI_SpriteAnimation.hpp"
#include "ui/sprite.hpp"
#include "widget_fixture.hpp"

namespace {

struct AnimationTest : ::testing::Test {
    // Declared first because node is created in this world, and sprite on that node, by the
    // initialisers below.
    widget_test::UiWorld w;
    eng::Node* node = w.world.create("Anim");
    ui::Sprite* sprite = node->add<ui::Sprite>("f0");

    // Adds an animator with frames named f0, f1 and so on. No frame is stepped here, so all
    // settings are in place before the animator first runs. A negative fps plays backwards.
    UI_SpriteAnimation* anim(int fps, bool loop, bool end_deactive, int frames = 4) {
        auto* a = node->add<UI_SpriteAnimation>();
        a->framerate = fps;
        a->loop = loop;
        a->EndDeactive = end_deactive;
        for (int i = 0; i < frames; ++i) a->frames.push_back("f" + std::to_string(i));
        return a;
    }
    // Frame index shown at each engine frame until it changes n times.
    std::vector<std::pair<int, double>> changes(UI_SpriteAnimation* a, int frames) {
        std::vector<std::pair<int, double>> out;
        // No real index is -1, so the first frame shown is recorded too. An entry is added only
        // when the index differs from the last one, together with the clock time after that step.
        int last = -1;
        for (int i = 0; i < frames; ++i) {
            w.frame();
            if (a->frame_index() != last) {
                last = a->frame_index();
                out.emplace_back(last, w.world.clock().real_time());
            }
        }
        return out;
    }
};

// At 20 frames per second an image lasts 0.05 s, or 3 steps of 1/60 s, so the 30 steps (0.5 s) are
// more than the four images need.
TEST_F(AnimationTest, OnceThroughFourFramesAtTwentyThenDisablesAndPlayRestartsAtZero) {
    UI_SpriteAnimation* a = anim(20, false, false);
    const auto seen = changes(a, 30);
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)].first, i);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // 0.05 s apart, rounded up to whole frames of 1/60 s.
        EXPECT_NEAR(seen[i].second - seen[i - 1].second, 0.05, 1.0 / 60.0 + 1e-9);
    }
    // Without EndDeactive only the playing stops: the node stays on and keeps showing the last
    // image.
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(node->active_self());
    EXPECT_EQ(sprite->sprite_name(), "f3");

    // Play takes effect at once: index and sprite are back at f0 with no frame stepped in between.
    a->Play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->frame_index(), 0);
    EXPECT_EQ(sprite->sprite_name(), "f0");
}

// The same run with EndDeactive set: besides the component, the whole node goes off.
TEST_F(AnimationTest, EndDeactiveSwitchesTheObjectOffAtTheEnd) {
    UI_SpriteAnimation* a = anim(20, false, true);
    w.frames(30);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(node->active_self());
}

// At -10 an image lasts 0.1 s, so 40 steps (about 0.67 s) leave room for the four changes checked:
// 0, then 3, 2, 1. The animation starts by itself at 0, but ResetToBeginning with a negative rate
// goes to the last frame, 3.
TEST_F(AnimationTest, LoopingBackwardsStartsAtZeroThenWrapsToTheLast) {
    UI_SpriteAnimation* a = anim(-10, true, false);
    const auto seen = changes(a, 40);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[1].first, 3);
    EXPECT_EQ(seen[2].first, 2);
    EXPECT_EQ(seen[3].first, 1);
    a->ResetToBeginning();
    EXPECT_EQ(a->frame_index(), 3);
    EXPECT_EQ(sprite->sprite_name(), "f3");
}

// A rate of 0 freezes the image while the animation still counts as playing. The other two
// animators have nothing to work with, one lacking frames and the other a sprite, and must switch
// themselves off.
TEST_F(AnimationTest, ZeroRateHoldsAndNoFramesOrNoSpriteStops) {
    UI_SpriteAnimation* held = anim(0, true, false);
    w.frames(20);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_EQ(held->frame_index(), 0);

    eng::Node* empty = w.world.create("Empty");
    empty->add<ui::Sprite>("x");
    auto* none = empty->add<UI_SpriteAnimation>();
    none->EndDeactive = true;
    eng::Node* bare = w.world.create("Bare");
    auto* no_sprite = bare->add<UI_SpriteAnimation>();
    no_sprite->frames = {"a", "b"};
    w.frames(2);
    EXPECT_FALSE(none->enabled());
    EXPECT_FALSE(empty->active_self());
    EXPECT_FALSE(no_sprite->enabled());
    EXPECT_TRUE(bare->active_self());  // EndDeactive off: only the component stops
}

// The rate of 0 keeps time from moving the index. A rate of -1 is set just long enough for
// ResetToBeginning to put it on 3; then the list is cut to two frames. Play has to bring 3 down to
// 1, the last valid index, and warn once.
TEST_F(AnimationTest, FramesShrunkUnderARunningAnimationNeverReadPastTheEnd) {
    widget_test::LogCapture log;
    UI_SpriteAnimation* a = anim(0, true, false);
    w.frame();
    a->frames = {"f0", "f1", "f2", "f3"};
    a->ResetToBeginning();
    a->framerate = -1;
    a->ResetToBeginning();  // index 3
    a->frames.resize(2);
    a->framerate = 0;
    a->Play();
    EXPECT_EQ(a->frame_index(), 1);
    EXPECT_EQ(sprite->sprite_name(), "f1");
    EXPECT_EQ(log.count(eng::LogLevel::Warn, "frame 3 of 2"), 1);
}

// With both kinds of sprite on one node, only the scene sprite is driven; the interface sprite
// keeps its name.
TEST_F(AnimationTest, SceneSpriteIsPreferredOverTheInterfaceSprite) {
    eng::Node* n = w.world.create("World_Anim");
    auto* world_sprite = n->add<eng::Sprite>("w");
    auto* ui_sprite = n->add<ui::Sprite>("u");
    auto* a = n->add<UI_SpriteAnimation>();
    a->frames = {"a0", "a1"};
    w.frame();
    EXPECT_EQ(world_sprite->sprite_name(), "a0");
    EXPECT_EQ(ui_sprite->sprite_name(), "u");
}

// At 100 screen units per world unit, the followed object at (1, -2) puts the bar at (100, -200).
TEST(PosFollow, PlacesItsObjectOverTheFollowedOneAndLogsOnlyAtDebugLevel) {
    widget_test::UiWorld w;
    eng::Node* cam = w.world.create("Main Camera");
    cam->add<eng::Camera>()->set_orthographic_size(6.4f);  // 100 screen units per world unit
    eng::Node* zombie = w.world.create("Zombie");
    zombie->set_position({1.0f, -2.0f});
    eng::Node* bar = w.world.create("HP_Bar");
    auto* follow = bar->add<UI_PosFollow>();
    follow->OB_OBB = zombie;
    follow->Worldcam = cam;
    {
        widget_test::LogCapture log;
        // Must come after the capture is made, because its constructor switches debug lines on.
        // The block ends the capture before the second one below starts.
        eng::set_debug_logging(false);
        w.frame();
        EXPECT_EQ(log.lines.size(), 0u);
    }
    EXPECT_NEAR(bar->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(bar->position().y, -200.0f, 1e-3f);

    widget_test::LogCapture log;
    zombie->set_position({0.0f, 0.0f});
    w.frame();
    EXPECT_NEAR(bar->position().x, 0.0f, 1e-3f);
    EXPECT_EQ(log.count(eng::LogLevel::Debug, "position 3d: "), 1);
    EXPECT_EQ(log.count(eng::LogLevel::Debug, "position ui: "), 1);

    zombie->destroy();
    w.frame();  // a followed object that went leaves it where it was
    EXPECT_NEAR(bar->position().x, 0.0f, 1e-3f);
}

// Both components call their list Deactive_Ob and their method Active_All; the type alone decides
// whether the objects go off or on.
TEST(ShowHideLists, SwitchEveryListedObjectAndSkipGoneOnes) {
    widget_test::UiWorld w;
    eng::Node* a = w.world.create("A");
    eng::Node* b = w.world.create("B");
    eng::Node* gone = w.world.create("Gone");
    eng::Node* holder = w.world.create("Holder");
    auto* off = holder->add<Ios_DeActive>();
    auto* on = holder->add<Ios_Active>();
    off->Deactive_Ob = on->Deactive_Ob = {a, b, gone};
    // Destroyed after it was listed, and a frame passes before the lists are used, so both still
    // hold an entry for an object that is gone.
    gone->destroy();
    w.frame();
    off->Active_All();
    EXPECT_FALSE(a->active_self());
    EXPECT_FALSE(b->active_self());
    on->Active_All();
    EXPECT_TRUE(a->active_self());
    EXPECT_TRUE(b->active_self());
}

}  // namespace
