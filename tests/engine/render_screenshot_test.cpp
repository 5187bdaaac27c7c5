/*
 * Renders worlds with no display and checks the PNG files that come out, once through
 * save_screenshot and once through a script command. The first test puts labels, sprites and a bar
 * on nodes, saves a frame, loads it back and samples its pixels. Caption records its width while
 * it draws, so the pixel search has to come after the capture. The second test drives a
 * ScriptRunner by hand, with a world step between calls to advance, once with a path that can be
 * written and once with one that cannot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/font_utf8.hpp"
#include "engine/render_context.hpp"
#include "engine/screenshot.hpp"
#include "engine/screenshot_command.hpp"
#include "engine/script.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

// A one-line caption drawn straight through the render context.
class Caption : public eng::Behaviour, public eng::Drawable {
public:
    Caption(std::string text, int language, eng::Rgba color, eng::Vec2 at)
        : text(std::move(text)), language(language), color(color), at(at) {}
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 1.0f}; }
    void draw(eng::RenderContext& c) override {
        eng::TextStyle style;
        style.font_size = 44;
        style.color = color;
        style.language = language;
        // The width draw_text returns bounds the test's pixel search later; it stays 0 until a
        // frame has drawn this caption.
        width = c.draw_text(text, at, style);
    }
    std::string text;
    int language;
    eng::Rgba color;
    eng::Vec2 at;
    float width = 0.0f;
};

// A bar: background art and a foreground filled to a value.
class Bar : public eng::Behaviour, public eng::Drawable {
public:
    // Order 0 puts the bar under the captions, which use order 1 on the same layer.
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        c.draw_sprite("bar_bg", rect, {});
        eng::SpriteLook fill;
        fill.fill = value;
        fill.tint = {120, 255, 120, 255};
        // The inset of 6 on each side leaves a box from x 66 to 654, so a value of 0.65 ends the
        // fill near 66 + 0.65 * 588 = 448.
        c.draw_sprite("bar_fill", {rect.x + 6, rect.y + 6, rect.w - 12, rect.h - 12}, fill);
    }
    eng::Rect rect{60, 1180, 600, 60};
    float value = 0.65f;
};

struct Line {
    const char* text;
    int language;
};

// The test screen: labels in five scripts, sprites of several families and a
// bar, captured with no display at all.
TEST(RenderScreenshot, HeadlessScreenShowsEveryScriptAsGlyphs) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    eng::FontLibrary fonts;
    ASSERT_TRUE(fonts.available());
    eng::World world;
    // The world is handed a plain pointer. fonts is declared before world and so is destroyed
    // after it, which keeps the pointer valid for the world's whole life.
    world.services().set<eng::FontLibrary>(&fonts);

    const Line lines[] = {
        {"Attack Power +25%", 0},   {"공격력 증가 골드 획득", 1}, {"攻撃力アップ ゴールド", 2},
        {"攻击力提升 金币获得", 3}, {"攻擊力提升 金幣獲得", 4},   {"Сила атаки и золото", 9},
    };
    const eng::Rgba colours[] = {{255, 255, 255, 255}, {255, 220, 90, 255},  {120, 220, 255, 255},
                                 {255, 140, 140, 255}, {180, 255, 160, 255}, {230, 180, 255, 255}};
    std::vector<Caption*> captions;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        // Labels start 80 apart, at y = 60, 140 and so on to 460. The pixel search below covers 64
        // rows from each start, so two labels' search areas never overlap.
        captions.push_back(world.create("Label_" + std::to_string(i))
                               ->add<Caption>(lines[i].text, lines[i].language, colours[i],
                                              eng::Vec2{40.0f, 60.0f + 80.0f * static_cast<float>(i)}));
        // No character falls back to the missing-glyph box.
        std::size_t k = 0;
        std::string_view text = lines[i].text;
        // utf8_next moves k past the character it decodes, which is what ends the loop.
        while (k < text.size()) {
            char32_t cp = eng::utf8_next(text, k);
            EXPECT_TRUE(fonts.has_glyph(cp, lines[i].language))
                << lines[i].text << " U+" << std::hex << static_cast<unsigned>(cp);
        }
    }

    const char* names[] = {"g3",
                           "g17",
                           "m_2",
                           "z5",
                           "c_4",
                           "eq_18_3",
                           "eq_17_2",
                           "eq_19_1",
                           "acc_6",
                           "Icon_Gold",
                           "Icon_Gem",
                           "Icon_Skinbox",
                           "star_on",
                           "btn_ok",
                           "frame_slot",
                           "42",
                           "not_a_real_sprite"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        eng::Node* n = world.create(names[i]);
        n->add<eng::Sprite>(names[i], eng::Vec2{110.0f, 110.0f});
        float col = static_cast<float>(i % 5);
        float row = static_cast<float>(i / 5);
        // Five to a row: the last of the 17 names, index 16, takes column 1 of row 3, at x = -240
        // + 120 = -120 and y = -50 - 375 = -425.
        n->set_position({-240.0f + 120.0f * col, -50.0f - 125.0f * row});
    }
    world.create("bar")->add<Bar>();

    auto path = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots" / "render_languages.png";
    // A picture left by an earlier run would otherwise let the load below succeed without a new
    // one being written.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::save_screenshot(world, path));

    eng::Image png;
    ASSERT_TRUE(eng::load_png(path, png));
    ASSERT_EQ(png.width, eng::kVirtualWidth);
    ASSERT_EQ(png.height, eng::kVirtualHeight);
    std::set<std::uint32_t> distinct;
    // Looks at one pixel in 97, four bytes to a pixel. 97 does not divide the row's width, so the
    // samples shift sideways from row to row instead of staying in the same columns.
    for (std::size_t i = 0; i + 3 < png.rgba.size(); i += 4 * 97) {
        distinct.insert(static_cast<std::uint32_t>(png.rgba[i]) << 16 |
                        static_cast<std::uint32_t>(png.rgba[i + 1]) << 8 | png.rgba[i + 2]);
    }
    EXPECT_GT(distinct.size(), 50u) << "not one flat colour";

    // Each label left glyph pixels of its own colour where it was drawn.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const Caption& c = *captions[i];
        EXPECT_GT(c.width, 200.0f) << c.text;
        int hits = 0;
        for (int y = static_cast<int>(c.at.y); y < static_cast<int>(c.at.y) + 64; ++y) {
            for (int x = static_cast<int>(c.at.x); x < static_cast<int>(c.at.x + c.width); ++x) {
                eng::Rgba p = png.pixel(x, y);
                // Less than 16 off in each channel counts the solid inside of a glyph and leaves
                // out edge pixels blended well into the background.
                if (std::abs(p.r - c.color.r) < 16 && std::abs(p.g - c.color.g) < 16 && std::abs(p.b - c.color.b) < 16)
                    ++hits;
            }
        }
        EXPECT_GT(hits, 400) << c.text;
    }
    // The bar is filled to 65%: the foreground covers its left part only.
    EXPECT_NE(png.pixel(200, 1214), png.pixel(600, 1214));
    // Both points lie left of the fill's end near x = 448 and on one row, while 600 lies to its
    // right.
    EXPECT_EQ(png.pixel(200, 1214), png.pixel(400, 1214));
}

}  // namespace

namespace {

TEST(RenderScreenshot, ScriptCommandWritesThePng) {
    eng::World world;
    std::ostringstream out;
    eng::ScriptRunner runner(world, out);
    eng::add_screenshot_command(runner);
    auto path = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots" / "script shot.png";
    std::filesystem::remove(path);
    // The file name holds a space, so the quotes keep the path together as one argument.
    ASSERT_TRUE(runner.load_text("frames 1\nscreenshot \"" + path.string() + "\"\n"));
    while (runner.advance() == eng::ScriptRunner::Status::Running) world.step(1.0f / 60.0f);
    EXPECT_EQ(runner.status(), eng::ScriptRunner::Status::Finished) << runner.error();
    eng::Image png;
    ASSERT_TRUE(eng::load_png(path, png));
    EXPECT_EQ(png.width, 720);

    eng::ScriptRunner failing(world, out);
    eng::add_screenshot_command(failing);
    // The bad path passes loading; the failure shows only when the command runs.
    ASSERT_TRUE(failing.load_text("screenshot /proc/none/x.png\n"));
    while (failing.advance() == eng::ScriptRunner::Status::Running) world.step(1.0f / 60.0f);
    EXPECT_EQ(failing.status(), eng::ScriptRunner::Status::Failed);
    EXPECT_NE(failing.error().find("line 1"), std::string::npos);
}

}  // namespace
