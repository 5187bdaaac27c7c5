/*
 * Drives the window front end through an SDL dummy video driver, so the tests need no display. The
 * live tests hand made-up window events to the front end, step the world and read back its input,
 * the rendered frame or the window's own pixels. Two sizes run through them: the 720 x 1280 screen
 * the game draws, and the window, which shows that screen scaled between bars. The fixture shares
 * one world and one front end per test, and the front end is closed while the world is still
 * alive.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "engine/render_context.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/window_frontend.hpp"
#include "engine/window_letterbox.hpp"
#include "engine/world.hpp"
#include "file_size_limit.hpp"

namespace {

using eng::WindowEvent;
using K = eng::WindowEvent::Kind;

// The scale is the smaller of w / 720 and h / 1280, and the leftover is split evenly. For 1440 x
// 1280 that is min(2, 1) = 1, leaving 720 columns, so x = 360; for 360 x 1280 it is 0.5, giving a
// 640 high picture at y = 320.
TEST(RenderWindow, LetterboxKeepsThePortraitScreen) {
    struct Case {
        int w, h;
        eng::Letterbox box;
    };
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280, 1.0f}},   {1440, 1280, {360, 0, 720, 1280, 1.0f}},  // bars left and right
        {360, 1280, {0, 320, 360, 640, 0.5f}},                                            // bars above and below
        {1080, 1920, {0, 0, 1080, 1920, 1.5f}}, {0, 800, {0, 0, 0, 0, 0.0f}},             // a minimised window
    };
    for (const Case& c : cases) {
        eng::Letterbox b = eng::compute_letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.w, c.box.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.h, c.box.h) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(b.scale, c.box.scale) << c.w << "x" << c.h;
    }
    eng::Letterbox wide = eng::compute_letterbox(1440, 1280);
    // Subtract the box's corner, then divide by the scale: (720 - 360) / 1 = 360. Points on a bar
    // are not clamped, so callers can tell them from the screen's edge.
    EXPECT_EQ(wide.window_to_screen({720, 640}), (eng::Vec2{360, 640}));
    EXPECT_EQ(wide.window_to_screen({0, 0}).x, -360.0f);  // on the bar: outside the screen
    EXPECT_EQ(wide.screen_to_window({0, 1280}), (eng::Vec2{360, 1280}));
    // An empty window has scale 0, so the mapping has to give the zero point instead of dividing
    // by it.
    EXPECT_EQ(eng::compute_letterbox(0, 0).window_to_screen({5, 5}), (eng::Vec2{}));
}

TEST(RenderWindow, NoVideoDriverMeansNoWindowAndAReason) {
    eng::World world;
    eng::WindowOptions options;
    options.video_driver = "no_such_driver";
    std::string error;
    EXPECT_EQ(eng::WindowFrontend::create(world, options, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(world.renderer(), nullptr);
}

// Keeps each call in order, not just the last state, so that a doubled pause or resume shows up.
class PauseProbe : public eng::Behaviour {
public:
    void on_app_pause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

// Covers x to x + 100 and rows 0 to 99 of the screen, so with x = 0 pixel (50, 50) is inside it
// and (150, 150) is not.
class Square : public eng::Behaviour, public eng::Drawable {
public:
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override { c.fill_rect({x, 0, 100, 100}, {250, 10, 10, 255}); }
    float x = 0.0f;
};

struct RenderWindowLive : ::testing::Test {
    void SetUp() override {
        options.video_driver = "dummy";    // a real SDL window that needs no display
        options.software_renderer = true;  // and no GL driver
        options.width = 360;
        options.height = 1280;  // half scale, bars above and below
        options.screenshot_dir = std::filesystem::temp_directory_path() / "idle_render_window";
        std::string error;
        frontend = eng::WindowFrontend::create(world, options, error);
        // A skip in SetUp also keeps the test body from running, so the tests may use frontend
        // without a null check.
        if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
    }
    // Closed here, before the world it was created with is destroyed.
    void TearDown() override { frontend.reset(); }
    eng::World world;
    eng::WindowOptions options;
    std::unique_ptr<eng::WindowFrontend> frontend;
};

TEST_F(RenderWindowLive, MouseIsTheFingerAndEscapeTheBackKey) {
    ASSERT_NE(world.services().get<eng::WindowFrontend>(), nullptr);
    eng::Letterbox box = frontend->letterbox();
    // With scale 0 each point would map to the same place and the checks below would mean nothing.
    ASSERT_GT(box.scale, 0.0f);
    // At half scale this is window point (180, 640): 360 * 0.5 + 0 and 640 * 0.5 + 320. The input
    // must report it as (360, 640) again.
    eng::Vec2 centre = box.screen_to_window({360, 640});
    EXPECT_TRUE(frontend->handle(WindowEvent(K::PointerDown, centre)));
    EXPECT_TRUE(frontend->handle(WindowEvent(K::Back)));
    WindowEvent text{K::Text};
    // One three-byte and one single-byte UTF-8 character: the text must arrive whole, not byte by
    // byte.
    text.text = "가a";
    frontend->handle(text);
    WindowEvent wheel{K::Wheel};
    wheel.wheel = 2.0f;
    frontend->handle(wheel);
    // The input is read only after a step, which takes in the events handed over before it.
    world.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(world.input().wheel(), 2.0f);
    EXPECT_TRUE(world.input().pointer_down());
    EXPECT_NEAR(world.input().pointer_position().x, 360.0f, 0.5f);
    EXPECT_NEAR(world.input().pointer_position().y, 640.0f, 0.5f);
    EXPECT_TRUE(world.input().back_pressed());
    EXPECT_EQ(world.input().text(), "가a");

    WindowEvent repeat{K::Back};
    repeat.repeat = true;  // a held key does not press back again
    frontend->handle(repeat);
    frontend->handle(WindowEvent(K::PointerUp, centre));
    // Back was pressed in the previous step only. A press lasts one step, and the repeat must not
    // renew it.
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(world.input().back_pressed());
    EXPECT_TRUE(world.input().pointer_up());
    // False tells the caller to stop; the pointer and back events above returned true.
    EXPECT_FALSE(frontend->handle(WindowEvent(K::Quit)));
}

// The app is paused while it lacks focus or is minimised, and the behaviours hear only of changes.
// Losing focus gives true, and minimising and restoring add nothing until focus returns and gives
// false. The last pair, with focus held, gives true and false again. No step runs here, so the
// calls must come without one.
TEST_F(RenderWindowLive, MinimiseAndFocusLossPauseTheApp) {
    auto* probe = world.create("probe")->add<PauseProbe>();
    frontend->handle(WindowEvent(K::FocusLost));
    frontend->handle(WindowEvent(K::Minimised));  // already paused: no second call
    frontend->handle(WindowEvent(K::Restored));   // still without focus
    EXPECT_TRUE(frontend->paused());
    frontend->handle(WindowEvent(K::FocusGained));
    EXPECT_FALSE(frontend->paused());
    frontend->handle(WindowEvent(K::Minimised));
    frontend->handle(WindowEvent(K::Restored));
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RenderWindowLive, DrawsTheFrameAndF12SavesIt) {
    world.create("square")->add<Square>();
    world.step(1.0f / 60.0f);  // renders through the installed window renderer
    eng::Image frame;
    // The captured frame has the screen's size, 720 x 1280, though the window is only 360 wide.
    ASSERT_TRUE(eng::capture_world(world, frame));
    EXPECT_EQ(frame.width, 720);
    EXPECT_EQ(frame.height, 1280);
    EXPECT_EQ(frame.pixel(50, 50), (eng::Rgba{250, 10, 10, 255}));
    EXPECT_NE(frame.pixel(150, 150), (eng::Rgba{250, 10, 10, 255}));

    WindowEvent f12{K::Key};
    f12.key = eng::Key::F12;
    // The picture is saved inside handle, before the next step; the key still reaches the game's
    // input, as the check after the step shows.
    frontend->handle(f12);
    ASSERT_FALSE(frontend->last_screenshot().empty());
    eng::Image png;
    ASSERT_TRUE(eng::load_png(frontend->last_screenshot(), png));
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.pixel(50, 50), (eng::Rgba{250, 10, 10, 255}));
    world.step(1.0f / 60.0f);
    EXPECT_TRUE(world.input().key_pressed(eng::Key::F12));
    // A copy, so it still holds the first path once the second F12 has replaced the last one.
    const auto first = frontend->last_screenshot();
    frontend->handle(f12);  // again within the second: a second file
    EXPECT_NE(frontend->last_screenshot(), first);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(frontend->last_screenshot()));
}

// F12 on a disk that fills while the picture is written: an error, no
// "wrote", and no file, whole or cut, in the screenshot folder.
TEST_F(RenderWindowLive, AnF12ThatCannotBeWrittenIsLoggedAsAFailureAndLeavesNoFile) {
    // The process id keeps test runs at the same time out of each other's folder, which must start
    // empty for the is_empty check.
    const auto dir = std::filesystem::temp_directory_path() / ("idle_render_window_full_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The fixture's front end was created with another folder, so a new one is needed. It is
    // closed first because closing takes the renderer out of the world, which must not happen
    // after the new one is installed.
    frontend.reset();
    options.screenshot_dir = dir;
    std::string error;
    frontend = eng::WindowFrontend::create(world, options, error);
    ASSERT_NE(frontend, nullptr) << error;
    world.create("square")->add<Square>();
    world.step(1.0f / 60.0f);
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    // The text is only a view, so each line is copied to be read after the call that logged it.
    const eng::LogSink previous = eng::set_log_sink(
        [&](eng::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    WindowEvent f12{K::Key};
    f12.key = eng::Key::F12;
    {
        enginetest::FileSizeLimit limit(1024);  // the frame's PNG is larger
        ASSERT_TRUE(limit.ok());
        frontend->handle(f12);
    }
    // Put back before the loop, so that lines no longer grows while it is read.
    eng::set_log_sink(previous);
    EXPECT_TRUE(frontend->last_screenshot().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    bool failed = false;
    for (const auto& [level, text] : lines) {
        EXPECT_EQ(text.find("wrote"), std::string::npos) << text;
        failed =
            failed || (level == eng::LogLevel::Error && text.find("screenshot: cannot write") != std::string::npos);
    }
    EXPECT_TRUE(failed);
    std::filesystem::remove_all(dir);
}

// Window pixel (25, 345) shows screen point (50, 50): 25 / 0.5 and (345 - 320) / 0.5. With the
// square moved to x = 300 it covers window columns 150 to 199, so (175, 345) turns red and the old
// place must go back to the clear colour.
TEST_F(RenderWindowLive, TheWindowShowsTheFrameLetterboxedAndFollowsItsChanges) {
    auto* square = world.create("square")->add<Square>();
    world.step(1.0f / 60.0f);
    eng::Image shown;
    ASSERT_TRUE(frontend->capture_window(shown));
    ASSERT_EQ(shown.width, 360);  // half scale: the screen at y 320..960, bars above and below
    ASSERT_EQ(shown.height, 1280);
    const eng::Rgba red{250, 10, 10, 255}, clear{18, 20, 28, 255}, bar{0, 0, 0, 255};
    EXPECT_EQ(shown.pixel(25, 345), red);
    EXPECT_EQ(shown.pixel(200, 600), clear);
    EXPECT_EQ(shown.pixel(25, 100), bar);
    EXPECT_EQ(shown.pixel(25, 1100), bar);

    square->x = 300.0f;  // only the square's old and new places are sent again
    world.step(1.0f / 60.0f);
    ASSERT_TRUE(frontend->capture_window(shown));
    EXPECT_EQ(shown.pixel(25, 345), clear);
    EXPECT_EQ(shown.pixel(175, 345), red);
    EXPECT_EQ(shown.pixel(25, 100), bar);
}

// 160 bands of 8 rows down the screen, each one grey level lighter.
class Stripes : public eng::Behaviour, public eng::Drawable {
public:
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        for (int i = 0; i < 160; ++i) {
            // Runs from 50 to 209, so it fits a byte and no two bands share a grey: a row taken
            // from the wrong band is noticed.
            const auto v = static_cast<std::uint8_t>(50 + i);
            c.fill_rect({0, static_cast<float>(i * 8), 720, 8}, {v, v, v, 255});
        }
    }
};

TEST_F(RenderWindowLive, TheScaledPictureKeepsEveryRowInItsPlace) {
    // The window's rows are scaled a few at a time: each row of the 640 the
    // screen takes must come from its own place, in order, top to bottom.
    world.create("stripes")->add<Stripes>();
    world.step(1.0f / 60.0f);
    eng::Image shown;
    ASSERT_TRUE(frontend->capture_window(shown));
    ASSERT_EQ(shown.height, 1280);
    EXPECT_EQ(shown.pixel(10, 319), (eng::Rgba{0, 0, 0, 255}));  // the bar above
    EXPECT_EQ(shown.pixel(10, 960), (eng::Rgba{0, 0, 0, 255}));  // the bar below
    // Half scale: window row d of the screen blends frame rows 2d and 2d + 1,
    // both of stripe d / 4.
    for (int y = 320; y < 960; ++y) {
        // Rows 320 to 323 give 50, row 324 gives 51, and the last row, 959, gives 50 + 639 / 4 =
        // 209.
        const auto grey = static_cast<std::uint8_t>(50 + (y - 320) / 4);
        ASSERT_EQ(shown.pixel(10, y), (eng::Rgba{grey, grey, grey, 255})) << "row " << y;
        // Near the right edge too, so a row that is right only at its start fails.
        ASSERT_EQ(shown.pixel(350, y), shown.pixel(10, y)) << "row " << y;
    }
}

// Press, hold, press must give on, still on, off, each seen straight after handle with no step
// between.
TEST_F(RenderWindowLive, F11TogglesFullScreen) {
    WindowEvent f11{K::Key};
    f11.key = eng::Key::F11;
    frontend->handle(f11);
    EXPECT_TRUE(frontend->fullscreen());
    f11.repeat = true;  // held down: no flicker
    frontend->handle(f11);
    EXPECT_TRUE(frontend->fullscreen());
    f11.repeat = false;
    frontend->handle(f11);
    EXPECT_FALSE(frontend->fullscreen());
}

TEST_F(RenderWindowLive, FrameRateIsTheGamesChoice) {
    EXPECT_EQ(frontend->target_fps(), 60);
    frontend->set_target_fps(30);
    EXPECT_EQ(frontend->target_fps(), 30);
    // This result is dropped so that dt covers the time between two calls in a row. A 30 fps frame
    // is about 0.033 s; the check at 0.030 leaves some slack.
    frontend->frame_seconds();
    float dt = frontend->frame_seconds();
    EXPECT_GE(dt, 0.030f);  // waited for a 30 fps frame
    // Rates are held within 10 to 240, so zero never becomes a frame length to divide by.
    frontend->set_target_fps(0);
    EXPECT_EQ(frontend->target_fps(), 10);
    frontend->set_target_fps(100000);
    EXPECT_EQ(frontend->target_fps(), 240);
}

// The world outlives its front end: no renderer or service entry may stay behind pointing at it,
// and a step must cope with having no renderer.
TEST_F(RenderWindowLive, ClosingTheFrontEndRemovesItsRenderer) {
    ASSERT_NE(world.renderer(), nullptr);
    frontend.reset();
    EXPECT_EQ(world.renderer(), nullptr);
    EXPECT_EQ(world.services().get<eng::WindowFrontend>(), nullptr);
    world.step(1.0f / 60.0f);  // still runs, headless
}

}  // namespace
