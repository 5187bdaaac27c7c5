/*
 * Tests the software renderer by drawing known shapes, art and text in a world and reading the
 * frame back as pixels. Painter runs a test's own draw calls at a chosen order, Clip limits the
 * drawing of nodes under it, and the fixture's frame() renders the world and captures the result.
 * Several tests render more than once with the same renderer, change a captured variable or a
 * sprite setting in between, and compare the frames. The last two go through the screenshot
 * functions, without an installed renderer and with one that the world owns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/render_software.hpp"
#include "engine/screenshot.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

using eng::Rect;
using eng::Rgba;

// Draws whatever the test asks, on the interface layer.
class Painter : public eng::Behaviour, public eng::Drawable {
public:
    // A lower order is drawn earlier, so it ends up underneath. The function runs at render time,
    // long after the node was made, so locals it captures by reference must outlive the last
    // render.
    Painter(float order, std::function<void(eng::RenderContext&)> fn) : order_(order), fn_(std::move(fn)) {}
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, order_}; }
    void draw(eng::RenderContext& c) override { fn_(c); }

private:
    float order_;
    std::function<void(eng::RenderContext&)> fn_;
};

// A fixed clip rectangle, placed on a parent node to hold the drawing of its children inside it.
class Clip : public eng::Behaviour, public eng::ClipRegion {
public:
    explicit Clip(Rect r) : r_(r) {}
    bool clip_rect(Rect& out) const override {
        out = r_;
        return true;
    }

private:
    Rect r_;
};

// Each test gets a new world and renderer, so art counts and earlier frames do not carry over from
// one test to the next; only the font library is shared.
struct RenderSoftware : ::testing::Test {
    // Built on first use and kept until the process ends, so it outlives the worlds that hold a
    // pointer to it.
    static eng::FontLibrary& fonts() {
        static eng::FontLibrary lib;
        return lib;
    }
    RenderSoftware() { world.services().set<eng::FontLibrary>(&fonts()); }

    // Uses EXPECT and not ASSERT because a fatal assertion returns without a value, which a
    // function returning an image cannot do. After a failed capture the test goes on with whatever
    // img holds.
    eng::Image frame() {
        renderer.render(world);
        eng::Image img;
        EXPECT_TRUE(renderer.capture_frame(img));
        return img;
    }
    eng::World world;
    eng::SoftwareRenderer renderer;
};

// What the frame shows where nothing was drawn; the tests compare against it to find untouched or
// transparent pixels.
constexpr Rgba kBackground{18, 20, 28, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Counts pixels whose red, green and blue each lie within the tolerance, limits included; alpha is
// ignored. The right and bottom edges are left out, so a box at 320 and 80 wide covers columns 320
// to 399. With the default of 40, {215, 40, 40} still counts as red and {214, 40, 40} does not.
int count_near(const eng::Image& img, Rect area, Rgba c, int tolerance = 40) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            Rgba p = img.pixel(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    }
    return n;
}

TEST_F(RenderSoftware, DrawsInOrderAndClips) {
    ASSERT_TRUE(renderer.ok());
    // The node to be drawn last is created first, so blue shows at (100, 100) only if the draw key
    // decides the order and not the order of creation.
    world.create("top")->add<Painter>(2.0f, [](eng::RenderContext& c) { c.fill_rect({0, 0, 200, 200}, kBlue); });
    world.create("under")->add<Painter>(1.0f, [](eng::RenderContext& c) { c.fill_rect({0, 0, 400, 400}, kRed); });
    eng::Node* panel = world.create("panel");
    panel->add<Clip>(Rect{500, 500, 50, 50});
    world.create("clipped", panel)->add<Painter>(3.0f, [](eng::RenderContext& c) {
        c.fill_rect({0, 0, 720, 1280}, kRed);
        c.push_clip({0, 0, 520, 520});  // nests inside the panel's clip
        c.fill_rect({0, 0, 720, 1280}, kBlue);
        c.pop_clip();
    });

    eng::Image img = frame();
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 1280);
    EXPECT_EQ(img.pixel(100, 100), kBlue);
    EXPECT_EQ(img.pixel(300, 300), kRed);
    EXPECT_EQ(img.pixel(450, 450), kBackground);
    // The panel's clip covers 500 to 549 and the pushed one cuts it to 500 to 519. So 510 is blue,
    // 540 keeps the red drawn before the push, and 560 is outside the panel's clip.
    EXPECT_EQ(img.pixel(510, 510), kBlue);
    EXPECT_EQ(img.pixel(540, 540), kRed);
    EXPECT_EQ(img.pixel(560, 560), kBackground);
    EXPECT_EQ(img.pixel(700, 1200), kBackground);
}

TEST_F(RenderSoftware, SpritesFollowTheCameraWithTintFillAndOrder) {
    // Orthographic size 640: one world unit per screen unit, camera at (100, 0).
    eng::Node* cam = world.create("cam");
    cam->add<eng::Camera>();
    cam->set_position({100.0f, 0.0f});
    eng::Node* s = world.create("sprite");
    auto* sprite = s->add<eng::Sprite>("Icon_Gem", eng::Vec2{200.0f, 200.0f});
    sprite->set_tint({255, 0, 0, 255});  // keeps only the red of the art
    s->set_position({100.0f, 0.0f});     // the screen's centre

    eng::Image img = frame();
    Rect centre{320, 600, 80, 80};
    EXPECT_GT(count_near(img, centre, kBackground, 10), 0) << "gem corners are transparent";
    int reddish = 0;
    for (int y = 600; y < 680; ++y) {
        for (int x = 320; x < 400; ++x) {
            Rgba p = img.pixel(x, y);
            // The limits fit around the background {18, 20, 28}: its green and blue would pass,
            // but its red of 18 is under 40, so empty pixels are not counted as gem.
            if (p.g < 30 && p.b < 40 && p.r > 40) ++reddish;
        }
    }
    EXPECT_GT(reddish, 3000);
    // Sprite and camera share x = 100, so the sprite covers columns 260 to 459 and column 100
    // stays empty.
    EXPECT_EQ(img.pixel(100, 640), kBackground);

    // Half filled from the left: the right half shows nothing.
    sprite->set_tint({255, 255, 255, 255});
    s->add<eng::Sprite>("bg_fill", eng::Vec2{200.0f, 200.0f})->set_sorting_order(5);
    img = frame();
    // The searched box lies 2 pixels inside the sprite's 200 by 200 area, which keeps its edges
    // out of the count.
    EXPECT_EQ(count_near(img, {262, 542, 196, 196}, kBackground, 4), 0) << "background art covers it all";
    // Index 1 is the background sprite, added second. At alpha 0 it must vanish, and the gem's
    // transparent parts show the frame's background again.
    s->get_all<eng::Sprite>()[1]->set_alpha(0.0f);
    img = frame();
    EXPECT_GT(count_near(img, {262, 542, 196, 196}, kBackground, 4), 0);
    // Two names were drawn over three frames; the changes of tint and alpha in between must not
    // add to the count.
    EXPECT_EQ(renderer.art_texture_count(), 2u) << "each name's art is made once";
}

TEST_F(RenderSoftware, FlipMirrorsTheArtAndNodeScaleGrowsIt) {
    eng::Node* n = world.create("gun");
    auto* sprite = n->add<eng::Sprite>("g3", eng::Vec2{128.0f, 128.0f});  // a weapon: not symmetric
    const Rect box{296, 576, 128, 128};  // centred on the screen's middle column pair 359 | 360
    const eng::Image plain = frame();
    sprite->set_flip_x(true);
    const eng::Image mirrored = frame();
    int differ = 0;
    for (int y = 576; y < 704; ++y) {
        for (int x = 296; x < 424; ++x) {
            // Mirrored columns add up to 719: 296 pairs with 423, and 359 with 360.
            ASSERT_EQ(mirrored.pixel(x, y), plain.pixel(719 - x, y)) << x << "," << y;
            if (mirrored.pixel(x, y) != plain.pixel(x, y)) ++differ;
        }
    }
    // Without this count, symmetric art would pass the comparison even if the flip did nothing.
    EXPECT_GT(differ, 1000);
    sprite->set_flip_x(false);
    sprite->set_flip_y(true);
    const eng::Image upside_down = frame();
    differ = 0;
    for (int y = 576; y < 704; ++y) {
        for (int x = 296; x < 424; ++x) {
            // Rows pair the same way but add up to 1279: 576 with 703.
            ASSERT_EQ(upside_down.pixel(x, y), plain.pixel(x, 1279 - y)) << x << "," << y;
            if (upside_down.pixel(x, y) != plain.pixel(x, y)) ++differ;
        }
    }
    EXPECT_GT(differ, 1000);

    // The pixels the art covers: the 128 * 128 = 16384 of the box, less those still showing the
    // background.
    const int covered = static_cast<int>(box.w * box.h) - count_near(plain, box, kBackground, 2);
    // The flip is undone first so that scale is the only difference from the plain frame.
    sprite->set_flip_y(false);
    n->set_local_scale({2.0f, 2.0f});
    const eng::Image big = frame();
    const Rect big_box{232, 512, 256, 256};
    const int big_covered = static_cast<int>(big_box.w * big_box.h) - count_near(big, big_box, kBackground, 2);
    // Doubling both sides covers four times the area; the 0.2 leaves room for edge pixels that do
    // not scale exactly.
    EXPECT_NEAR(static_cast<float>(big_covered) / static_cast<float>(covered), 4.0f, 0.2f);
}

TEST_F(RenderSoftware, PartialFillShowsOnlyTheFilledPart) {
    world.create("bar")->add<Painter>(0.0f, [](eng::RenderContext& c) {
        eng::SpriteLook look;
        // Half of 400 wide fills x 100 to 300, so the test finds art at 280 and background at 320.
        look.fill = 0.5f;
        c.draw_sprite("bg_bar_fill", {100, 100, 400, 100}, look);  // a background: opaque everywhere
        look.fill_direction = eng::FillDirection::Vertical;
        // A vertical fill grows from the bottom: a quarter of 400 is 100 rows, y 700 to 800, which
        // puts 680 outside and 720 inside.
        look.fill = 0.25f;
        c.draw_sprite("bg_other", {100, 400, 100, 400}, look);
    });
    eng::Image img = frame();
    EXPECT_NE(img.pixel(280, 150), kBackground);
    EXPECT_EQ(img.pixel(320, 150), kBackground);
    EXPECT_EQ(img.pixel(150, 680), kBackground);  // upper three quarters empty
    EXPECT_NE(img.pixel(150, 720), kBackground);  // bottom quarter filled
}

// A see-through fill, or a screen dimmer (opaque art tinted black), drawn
// over the field: each pixel of its box is source-over its colour at its
// alpha onto what lay there, exactly; the rest of the frame is as it was.
TEST_F(RenderSoftware, SeeThroughFillsAndDimmersBlendExactlyOverTheirBox) {
    struct Case {
        Rgba colour;
        float fill;  // below 1: the dimmer filled part way up
        bool dimmer;
    };
    // The alphas include 255, where nothing of the ground may remain, and 1, where rounding
    // decides nearly the whole result.
    const Case cases[] = {
        {{0, 0, 0, 166}, 1.0f, true},      {{0, 0, 0, 255}, 1.0f, true},      {{0, 0, 0, 90}, 0.6f, true},
        {{200, 120, 40, 77}, 1.0f, false}, {{255, 255, 255, 1}, 1.0f, false},
    };
    // Computes x * y / 255 rounded to the nearest whole number without dividing, for inputs from 0
    // to 255. For 200 and 77, t is 15528, adding t >> 8 = 60 gives 15588, and the last shift gives
    // 60; the true quotient is 60.39.
    auto mul255 = [](int x, int y) {
        const int t = x * y + 128;
        return (t + (t >> 8)) >> 8;
    };
    for (const Case& k : cases) {
        eng::World w;
        w.services().set<eng::FontLibrary>(&fonts());
        // Captured by reference: while it is false the painter draws only the ground, and the
        // second render adds the box over the same ground.
        bool over = false;
        w.create("p")->add<Painter>(0.0f, [&](eng::RenderContext& c) {
            c.draw_sprite("bg_field", {0, 0, 720, 1280}, {});
            eng::SpriteLook half;
            // The half-transparent gem gives the blend a ground of varied colours, partly under
            // the box.
            half.alpha = 0.5f;
            c.draw_sprite("Icon_Gem", {150, 350, 300, 300}, half);
            if (!over) return;
            if (!k.dimmer) {
                c.fill_rect({100, 300, 403, 400}, k.colour);  // 403: a row's last pixels past the vector steps
                return;
            }
            eng::SpriteLook black;
            black.tint = k.colour;
            black.fill = k.fill;
            black.fill_direction = eng::FillDirection::Vertical;
            c.draw_sprite("bg_popup_dim", {100, 300, 403, 400}, black);
        });
        eng::SoftwareRenderer r;
        r.render(w);
        eng::Image ground, drawn;
        ASSERT_TRUE(r.capture_frame(ground));
        over = true;
        r.render(w);
        ASSERT_TRUE(r.capture_frame(drawn));
        // The box ends at y = 700 and fills upwards: at 0.6 it covers 240 of its 400 rows, so top
        // is 460.
        const int top = 700 - static_cast<int>(400 * k.fill);
        const int a = k.colour.a;
        std::size_t wrong = 0, inside = 0;
        for (int y = 0; y < 1280; ++y) {
            for (int x = 0; x < 720; ++x) {
                const Rgba d = ground.pixel(x, y), p = drawn.pixel(x, y);
                Rgba want = d;
                if (x >= 100 && x < 503 && y >= top && y < 700) {
                    // Both products are rounded on their own and then added, and the match must be
                    // exact. White at alpha 1 over a channel of 20 gives 1 + 20 = 21. The sum
                    // cannot pass 255, since the two weights add up to 255, so the cast loses
                    // nothing.
                    auto over_ch = [&](int c, int v) {
                        return static_cast<std::uint8_t>(mul255(c, a) + mul255(v, 255 - a));
                    };
                    want = {over_ch(k.colour.r, d.r), over_ch(k.colour.g, d.g), over_ch(k.colour.b, d.b), 255};
                    ++inside;
                }
                // Adds one for a pixel with a wrong channel, so a broken blend gives one failure
                // with a total instead of up to 921600 messages.
                wrong += p.r != want.r || p.g != want.g || p.b != want.b || p.a != want.a;
            }
        }
        // Guards the test itself: a full box must have compared 403 * 400 = 161200 pixels with the
        // blended colour.
        EXPECT_EQ(inside, 403u * static_cast<std::size_t>(700 - top));
        EXPECT_EQ(wrong, 0u) << "colour alpha " << a << ", fill " << k.fill << (k.dimmer ? ", dimmer" : ", fill_rect");
    }
}

// Many small things moving at once mark most of the frame's 16 x 16 tiles:
// only those tiles are drawn again, and the frame still equals one drawn whole.
TEST_F(RenderSoftware, ManySmallMovesDrawOnlyTheirTiles) {
    int shift = 0;
    world.create("dots")->add<Painter>(0.0f, [&](eng::RenderContext& c) {
        c.draw_sprite("bg_field", {0, 0, 720, 1280}, {});
        for (int ty = 0; ty < 80; ++ty)
            for (int tx = 0; tx < 45; ++tx)
                if (tx % 4 != 3)  // three tile columns of every four
                    c.fill_rect({static_cast<float>(tx * 16 + 4 + shift), static_cast<float>(ty * 16 + 4), 8, 8}, kRed);
    });
    // The first frame gives the renderer something to compare with; changed_pixels below then
    // speaks of the second one.
    frame();
    shift = 1;  // each dot stays inside its tile
    const eng::Image moved = frame();
    // Of the 45 tile columns, 3, 7 and so on up to 43 hold no dots. That is 11, which leaves 34,
    // each 16 wide and the full 1280 high.
    EXPECT_EQ(renderer.changed_pixels(), 34u * 16u * 1280u) << "the 34 columns of tiles with dots, not the whole frame";
    // A new renderer has no earlier frame to build on, so its picture is the reference for the
    // partly redrawn one.
    eng::SoftwareRenderer fresh;
    fresh.render(world);
    eng::Image whole;
    ASSERT_TRUE(fresh.capture_frame(whole));
    EXPECT_TRUE(moved.rgba == whole.rgba);
}

TEST_F(RenderSoftware, TextIsDrawnInItsColourAndAlignment) {
    // Both widths are written inside the draw function and hold real values only after frame() has
    // run.
    float measured = 0.0f;
    float drawn = 0.0f;
    world.create("label")->add<Painter>(0.0f, [&](eng::RenderContext& c) {
        eng::TextStyle style;
        style.font_size = 40;
        style.color = {0, 255, 0, 255};
        measured = c.measure_text("Hello 안녕", 40, 1);
        style.language = 1;
        drawn = c.draw_text("Hello 안녕", {100, 100}, style);
        // With right alignment the x given to draw_text is where the text ends, so the word lies
        // to the left of 700.
        style.align = eng::TextAlign::Right;
        c.draw_text("Right", {700, 300}, style);
    });
    eng::Image img = frame();
    EXPECT_GT(measured, 100.0f);
    EXPECT_NEAR(drawn, measured, 2.0f);
    EXPECT_GT(count_near(img, {100, 100, drawn, 60}, {0, 255, 0, 255}), 150);
    EXPECT_EQ(count_near(img, {0, 0, 90, 1280}, {0, 255, 0, 255}), 0);
    EXPECT_GT(count_near(img, {560, 300, 140, 60}, {0, 255, 0, 255}), 50);
    EXPECT_EQ(count_near(img, {702, 290, 18, 80}, {0, 255, 0, 255}), 0) << "right aligned ends at x";
}

// Gives the renderer NaN and negative sizes, an empty sprite name, a NaN text position and an
// unmatched pop; the frame must still be drawn and captured.
TEST_F(RenderSoftware, BadDrawCallsAreHarmless) {
    world.create("bad")->add<Painter>(0.0f, [](eng::RenderContext& c) {
        float nan = std::numeric_limits<float>::quiet_NaN();
        c.fill_rect({nan, 0, 10, 10}, kRed);
        c.fill_rect({0, 0, -10, 10}, kRed);
        eng::SpriteLook look;
        look.fill = nan;
        c.draw_sprite("g1", {0, 0, 100, 100}, look);
        look = {};
        look.rotation = nan;
        c.draw_sprite("", {0, 0, 100, 100}, look);
        c.draw_text("x", {nan, nan}, {});
        c.pop_clip();  // unbalanced
        c.push_clip({10, 10, 0, 0});
        c.fill_rect({0, 0, 720, 1280}, kRed);  // inside an empty clip
    });
    eng::Image img = frame();
    // A single pure red pixel would mean that a fill with a NaN or negative size, or the one
    // inside the empty clip, reached the frame.
    EXPECT_EQ(count_near(img, {0, 0, 720, 1280}, kRed, 0), 0);
}

TEST_F(RenderSoftware, ScreenshotIsAPngOfTheFrame) {
    world.create("a")->add<Painter>(0.0f, [](eng::RenderContext& c) { c.fill_rect({10, 20, 30, 40}, kRed); });
    auto path = std::filesystem::temp_directory_path() / "idle_render_test" / "shot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::save_screenshot(world, path));  // no renderer installed: drawn off screen
    eng::Image back;
    ASSERT_TRUE(eng::load_png(path, back));
    EXPECT_EQ(back.width, 720);
    EXPECT_EQ(back.height, 1280);
    // The rectangle covers x 10 to 39 and y 20 to 59. PNG loses no colour, so the comparison can
    // be exact.
    EXPECT_EQ(back.pixel(15, 25), kRed);
    EXPECT_EQ(back.pixel(50, 100), kBackground);

    std::string error;
    EXPECT_FALSE(eng::save_screenshot(world, "/proc/no/such/dir/shot.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(eng::load_png("/no/such/file.png", back, &error));
}

TEST_F(RenderSoftware, ScreenshotUsesTheInstalledRenderersFrame) {
    auto owned = std::make_unique<eng::SoftwareRenderer>();
    // Kept because the next line moves ownership into the world; the pointer is good only while
    // the world keeps this renderer.
    eng::SoftwareRenderer* installed = owned.get();
    world.set_renderer(std::move(owned));
    int draws = 0;
    world.create("a")->add<Painter>(0.0f, [&](eng::RenderContext& c) {
        ++draws;
        c.fill_rect({0, 0, 10, 10}, kBlue);
    });
    eng::Image img;
    ASSERT_TRUE(eng::capture_world(world, img));  // nothing drawn yet: draws once
    EXPECT_EQ(installed->frames_drawn(), 1);
    world.step(1.0f / 60.0f);
    ASSERT_TRUE(eng::capture_world(world, img));  // reads the last frame back
    EXPECT_EQ(installed->frames_drawn(), 2);
    // One draw came from the first capture and one from the step. If the second capture rendered
    // again, the count would be 3.
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(img.pixel(5, 5), kBlue);
}

}  // namespace
