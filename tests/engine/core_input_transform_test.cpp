/*
 * Checks how fed input becomes frame state, how a node's world values combine with its parent's,
 * and how Vec2 measures and normalizes. Input events stay hidden until latch() is called; facts of
 * one frame, such as down, up, text and back, vanish at the next latch, while the hold and the
 * position persist. The transform tests set local values and read world ones, then write a world
 * position and read the local one solved from it.
 */
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/world.hpp"

TEST(CoreInput, FedEventsBecomeTheNextFramesState) {
    eng::Input in;
    in.feed_pointer_down({10.0f, 20.0f});
    EXPECT_FALSE(in.pointer_down());  // not before the latch
    in.latch();
    EXPECT_TRUE(in.pointer_down());
    EXPECT_TRUE(in.pointer_held());
    EXPECT_EQ(in.pointer_position(), (eng::Vec2{10.0f, 20.0f}));
    in.feed_pointer_move({30.0f, 40.0f});
    // A move updates the current position but not the place of the press, so a drag can be
    // measured: from (10, 20) to (30, 40) is (20, 20).
    in.latch();
    EXPECT_FALSE(in.pointer_down());
    EXPECT_TRUE(in.pointer_held());
    EXPECT_EQ(in.pointer_position(), (eng::Vec2{30.0f, 40.0f}));
    EXPECT_EQ(in.pointer_down_position(), (eng::Vec2{10.0f, 20.0f}));
    in.feed_pointer_up({30.0f, 40.0f});
    in.feed_back();
    in.feed_text("ab");
    in.feed_key(eng::Key::F12);
    in.latch();
    EXPECT_TRUE(in.pointer_up());
    EXPECT_FALSE(in.pointer_held());
    EXPECT_TRUE(in.back_pressed());
    EXPECT_EQ(in.text(), "ab");
    EXPECT_TRUE(in.key_pressed(eng::Key::F12));
    EXPECT_FALSE(in.key_pressed(eng::Key::F11));
    // An empty latch must clear the facts of the last frame, or one back press would act twice.
    in.latch();
    EXPECT_FALSE(in.pointer_up());
    EXPECT_FALSE(in.back_pressed());
    EXPECT_EQ(in.text(), "");
    EXPECT_FALSE(in.key_pressed(eng::Key::F12));
}

TEST(CoreInput, ATapWithinOneFrameIsBothDownAndUp) {
    eng::Input in;
    in.feed_pointer_down({5.0f, 5.0f});
    in.feed_pointer_up({5.0f, 5.0f});
    in.latch();
    EXPECT_TRUE(in.pointer_down());
    EXPECT_TRUE(in.pointer_up());
    // The hold reflects the state after both events, while both edges stay visible, so a quick tap
    // is not lost.
    EXPECT_FALSE(in.pointer_held());
}

TEST(CoreTransform, WorldValuesGoThroughParents) {
    eng::World world;
    eng::Node* parent = world.create("p");
    parent->set_local_position({10.0f, 0.0f});
    parent->set_local_rotation(90.0f);
    parent->set_local_scale({2.0f, 2.0f});
    eng::Node* child = world.create("c", parent);
    child->set_local_position({1.0f, 0.0f});
    // Scale comes first, then rotation, then the offset: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2), and adding (10, 0) gives (10, 2).
    const eng::Vec2 p = child->position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child->rotation(), 90.0f);
    EXPECT_EQ(child->scale(), (eng::Vec2{2.0f, 2.0f}));

    // Setting a world position runs the same steps backwards: (10, 4) less (10, 0) is (0, 4),
    // turned back it is (4, 0), and halved it is (2, 0).
    child->set_position({10.0f, 4.0f});
    EXPECT_NEAR(child->local_position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->local_position().y, 0.0f, 1e-5f);

    // Reparenting keeps the world position unless asked not to.
    child->set_parent(nullptr);
    EXPECT_NEAR(child->position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, 4.0f, 1e-5f);
    // With false the local position is kept instead: (10, 4) now counts as local to the parent, so
    // the child moves in the world.
    child->set_parent(parent, false);
    EXPECT_NEAR(child->local_position().x, 10.0f, 1e-5f);
}

TEST(CoreTransform, ZeroScaleParentDoesNotPoisonPositions) {
    eng::World world;
    eng::Node* parent = world.create("p");
    parent->set_local_scale({0.0f, 0.0f});
    eng::Node* child = world.create("c", parent);
    // Solving for the local position would divide by the parent's zero scale. The test asks only
    // for a finite result, not for a certain value.
    child->set_position({3.0f, 3.0f});
    EXPECT_TRUE(std::isfinite(child->local_position().x));
    EXPECT_TRUE(std::isfinite(child->local_position().y));
}

TEST(CoreVec2, LengthAndNormalized) {
    EXPECT_FLOAT_EQ((eng::Vec2{3.0f, 4.0f}).length(), 5.0f);
    EXPECT_EQ((eng::Vec2{0.0f, 2.0f}).normalized(), (eng::Vec2{0.0f, 1.0f}));
    // A zero vector has no direction; it must come back as zero and not as a division by its
    // length.
    EXPECT_EQ((eng::Vec2{}).normalized(), (eng::Vec2{}));
}
