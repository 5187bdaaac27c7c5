// Held and pressed keys, the named virtual controls, and the window front
// end feeding key down and up into them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"

using eng::Key;

// Each latch() turns what was fed since the last one into the state of one frame. key_down and
// key_pressed are facts of that single frame, while key_held carries over from latch to latch
// until a key-up or release_keys ends it.
TEST(CoreInputKeys, HeldLastsUntilReleaseAndDownOnlyTheFrameItWentDown) {
    eng::Input in;
    // Going down and being pressed are fed apart: feed_key_down drives key_down and key_held,
    // while feed_key on its own sets key_pressed without a new key_down, as the repeat further on
    // shows.
    in.feed_key_down(Key::K);
    in.feed_key(Key::K);
    in.latch();
    EXPECT_TRUE(in.key_down(Key::K));
    EXPECT_TRUE(in.key_held(Key::K));
    EXPECT_TRUE(in.key_pressed(Key::K));
    EXPECT_FALSE(in.key_held(Key::T));
    in.feed_key(Key::K);  // a key repeat: pressed for editing, not down again
    in.latch();
    EXPECT_FALSE(in.key_down(Key::K));
    EXPECT_TRUE(in.key_pressed(Key::K));
    EXPECT_TRUE(in.key_held(Key::K));
    // Nothing was fed before this latch, so a hold must not depend on repeats arriving.
    in.latch();
    EXPECT_TRUE(in.key_held(Key::K));
    in.feed_key_up(Key::K);
    in.latch();
    EXPECT_FALSE(in.key_held(Key::K));
    // Down and up within one frame still counts as down that frame.
    in.feed_key_down(Key::Space);
    in.feed_key_up(Key::Space);
    in.latch();
    EXPECT_TRUE(in.key_down(Key::Space));
    EXPECT_FALSE(in.key_held(Key::Space));
    // "Jump" follows Space, so the button must catch a tap shorter than a frame just as the key
    // does.
    EXPECT_TRUE(in.button_down("Jump"));
    in.feed_key_down(Key::Z);
    // Z never gets a key-up here; release_keys alone must end the hold.
    in.release_keys();
    in.latch();
    EXPECT_FALSE(in.key_held(Key::Z));
}

TEST(CoreInputKeys, LettersMapInEitherCaseAndNothingElseDoes) {
    EXPECT_EQ(eng::letter_key('a'), Key::A);
    EXPECT_EQ(eng::letter_key('K'), Key::K);
    EXPECT_EQ(eng::letter_key('z'), Key::Z);
    EXPECT_EQ(eng::letter_key('0'), std::nullopt);
    // In ASCII '[' is 91, right after 'Z' at 90, and '`' is 96, right before 'a' at 97, so a range
    // check that is off by one at either edge fails here.
    EXPECT_EQ(eng::letter_key('['), std::nullopt);
    EXPECT_EQ(eng::letter_key('`'), std::nullopt);
}

TEST(CoreInputKeys, VirtualAxesAndButtons) {
    struct Case {
        Key key;
        float horizontal, vertical;
        bool jump;
    };
    // The arrows and W, A, S, D drive the same two axes, with right and up positive. K is the
    // control case: a key bound to none of these axes or to Jump must leave them at rest.
    const Case cases[] = {
        {Key::Left, -1, 0, false}, {Key::A, -1, 0, false}, {Key::Right, 1, 0, false}, {Key::D, 1, 0, false},
        {Key::Up, 0, 1, false},    {Key::W, 0, 1, false},  {Key::Down, 0, -1, false}, {Key::S, 0, -1, false},
        {Key::Space, 0, 0, true},  {Key::K, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh Input for each case keeps a key held in one case from adding to the axes of the
        // next.
        eng::Input in;
        in.feed_key_down(c.key);
        in.latch();
        EXPECT_EQ(in.axis("Horizontal"), c.horizontal) << static_cast<int>(c.key);
        EXPECT_EQ(in.axis("Vertical"), c.vertical) << static_cast<int>(c.key);
        EXPECT_EQ(in.button_down("Jump"), c.jump) << static_cast<int>(c.key);
        EXPECT_EQ(in.button_held("Jump"), c.jump) << static_cast<int>(c.key);
        // With no new event the button's down state ends after one frame, but the axis reads held
        // keys and keeps its value.
        in.latch();
        EXPECT_FALSE(in.button_down("Jump"));
        EXPECT_EQ(in.axis("Horizontal"), c.horizontal);  // still held
    }
    eng::Input in;
    // Left gives -1 and D gives +1, so the sum is 0 even though one is an arrow and the other a
    // letter.
    in.feed_key_down(Key::Left);
    in.feed_key_down(Key::D);
    in.latch();
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);  // both ways at once cancel
    // An unknown axis name reads as 0 and an unknown button as not down, with no failure.
    EXPECT_EQ(in.axis("Sideways"), 0.0f);
    EXPECT_FALSE(in.button_down("Sideways"));
    EXPECT_FALSE(in.button_held("Fire1"));
    // The pointer drives "Fire1" with the same split as a key: down for one frame, held until
    // released.
    in.feed_pointer_down({1.0f, 1.0f});
    in.latch();
    EXPECT_TRUE(in.button_down("Fire1"));
    EXPECT_TRUE(in.button_held("Fire1"));
    in.latch();
    EXPECT_FALSE(in.button_down("Fire1"));
    EXPECT_TRUE(in.button_held("Fire1"));
}

// Gives each test a world and a front end built on it. Events go in through the front end's
// handle() and are read back from the world's input, so the front end is dropped in TearDown while
// the world still exists.
struct InputWindow : ::testing::Test {
    void SetUp() override {
        eng::WindowOptions options;
        options.video_driver = "dummy";
        options.software_renderer = true;
        options.screenshot_dir = std::filesystem::temp_directory_path() / "idle_input_window";
        std::string error;
        frontend = eng::WindowFrontend::create(world, options, error);
        // A skip in SetUp keeps the test body from running, so the tests can use frontend without
        // a null check.
        if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
    }
    void TearDown() override { frontend.reset(); }
    eng::World world;
    std::unique_ptr<eng::WindowFrontend> frontend;
};

TEST_F(InputWindow, KeyDownAndUpEventsHoldAndReleaseAndFocusLossReleasesAll) {
    using K = eng::WindowEvent::Kind;
    eng::WindowEvent down(K::Key);
    down.key = Key::Right;
    frontend->handle(down);
    eng::WindowEvent repeat = down;
    repeat.repeat = true;
    // The repeat lands in the same frame as the first press and must not cancel its key_down.
    frontend->handle(repeat);
    eng::Input& in = world.input();
    in.latch();
    EXPECT_TRUE(in.key_down(Key::Right));
    EXPECT_EQ(in.axis("Horizontal"), 1.0f);
    frontend->handle(repeat);
    in.latch();
    EXPECT_FALSE(in.key_down(Key::Right));  // a repeat is no new press
    EXPECT_TRUE(in.key_pressed(Key::Right));
    eng::WindowEvent up(K::KeyUp);
    up.key = Key::Right;
    frontend->handle(up);
    in.latch();
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);

    frontend->handle(down);
    // Right is down again and no key-up follows; without the release on focus loss it would stay
    // held.
    frontend->handle(eng::WindowEvent(K::FocusLost));
    in.latch();
    EXPECT_FALSE(in.key_held(Key::Right));
}

TEST_F(InputWindow, VsyncCanBeSwitchedOff) {
    frontend->set_vsync(true);  // a renderer may refuse; off must always be possible
    EXPECT_TRUE(frontend->set_vsync(false));
    EXPECT_FALSE(frontend->vsync());
}
