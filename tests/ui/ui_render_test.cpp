/*
 * Draws real widgets with the software renderer and judges the result by its pixels, so small
 * differences in glyph shapes do not matter. The drawing tests build a world, hand it the font
 * library, step one frame, render and capture an image. They are skipped where no font is
 * available. A further test checks the contrast arithmetic on colours alone, without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/font_library.hpp"
#include "engine/node.hpp"
#include "engine/render_software.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui_fixture.hpp"

namespace {

// Pixels inside a ui-space box that match a test.
template <class Pred>
int count_in(const eng::Image& img, const ui::Rect& box, Pred pred) {
    // Converts the box to screen pixels first, since the image is indexed in those. Edges are cut
    // to whole pixels, and the right and bottom ones are excluded, so two boxes sharing an edge do
    // not count its pixels twice.
    eng::Rect s = ui::Widget::to_screen(box);
    int n = 0;
    for (int y = static_cast<int>(s.y); y < static_cast<int>(s.y + s.h); ++y) {
        for (int x = static_cast<int>(s.x); x < static_cast<int>(s.x + s.w); ++x) {
            if (pred(img.pixel(x, y))) ++n;
        }
    }
    return n;
}

// Widgets drawn by the real off-screen back end with the real fonts.
TEST(UiRender, LabelsInFiveScriptsAndABarShowUp) {
    static eng::FontLibrary fonts;
    if (!fonts.available()) GTEST_SKIP() << "no font on this machine";
    uitest::UiWorld w;
    // The world is given the library's address, so the library has to outlive it.
    w.world.services().set<eng::FontLibrary>(&fonts);
    eng::SoftwareRenderer renderer;
    ASSERT_TRUE(renderer.ok());

    ui::Builder b(w.world);
    struct Line {
        const char* text;
        int language;
    };
    const Line lines[] = {
        {"Gold [FF0000]1,200[-]", 0}, {"골드 부족", 1}, {"ゴールド不足", 2}, {"金币不足", 3}, {"Недостаточно", 9}};
    std::vector<ui::Label*> labels;
    float y = 400.0f;
    for (const Line& line : lines) {
        ui::Label& l = b.label("Label", line.text, {0, y}, 40);
        // The language goes with the text on each label, as the scripts need different glyphs.
        l.set_language(line.language);
        labels.push_back(&l);
        y -= 80.0f;
    }
    ui::ProgressBar& bar = b.bar("Bar", {0, -200}, {400, 40}, 0.5f);
    bar.set_foreground_color({0.0f, 1.0f, 0.0f, 1.0f});
    w.frame();

    renderer.render(w.world);
    eng::Image img;
    ASSERT_TRUE(renderer.capture_frame(img));
    ASSERT_EQ(img.width, 720);
    ASSERT_EQ(img.height, 1280);

    auto bright = [](eng::Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // More than 40 near-white pixels means that something was drawn for this script; it does
        // not tell the right glyphs from wrong ones.
        EXPECT_GT(count_in(img, labels[i]->rect(), bright), 40) << lines[i].text;
    }
    auto red = [](eng::Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    EXPECT_GT(count_in(img, labels[0]->rect(), red), 20);  // the tagged run
    // The bar's foreground covers its left half only.
    ui::Rect left = bar.rect();
    // The rect's x is its left edge, so halving the width gives the left half, and moving that by
    // its own width gives the right half.
    left.w *= 0.5f;
    ui::Rect right = left;
    right.x += left.w;
    auto green = [](eng::Rgba p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    // The margin of 1000 pixels keeps a few greenish pixels at the boundary from deciding the
    // result.
    EXPECT_GT(count_in(img, left, green), count_in(img, right, green) + 1000);
}

TEST(UiCaptions, ContrastIsMeasuredAsWcagDoes) {
    const struct {
        ui::Color a, b;
        float ratio;
    } cases[] = {
        {ui::Color::black(), ui::Color::white(), 21.0f},
        {ui::Color::white(), ui::Color::white(), 1.0f},
        {ui::Color::from_bytes(0x77, 0x77, 0x77), ui::Color::white(), 4.48f},  // the classic just-too-light grey
        {ui::Color::from_bytes(255, 0, 0), ui::Color::white(), 4.0f},
    };
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1, the lowest
    // possible ratio.
    for (const auto& c : cases) EXPECT_NEAR(ui::contrast_ratio(c.a, c.b), c.ratio, 0.01f);
    const ui::Color yellow = ui::Color::from_bytes(240, 220, 60), navy = ui::Color::from_bytes(20, 30, 90);
    // The first argument is the wanted colour and the second the background. A wanted colour that
    // is too close to the background is replaced by black or white.
    EXPECT_EQ(ui::readable_on(ui::Color::white(), yellow), ui::Color::black());
    EXPECT_EQ(ui::readable_on(ui::Color::black(), navy), ui::Color::white());
    const ui::Color gold = ui::Color::from_bytes(255, 215, 80);
    EXPECT_EQ(ui::readable_on(gold, navy), gold) << "a colour that reads is kept";
}

// A white caption on a yellow plate, in two scripts: drawn dark, its glyphs
// in the middle of the plate.
TEST(UiCaptions, ACaptionIsCentredOnItsInkAndDarkOnALightPlate) {
    static eng::FontLibrary fonts;
    if (!fonts.available()) GTEST_SKIP() << "no font on this machine";
    // The words differ in shape: "Upgrade" has letters below the baseline, "Cancel" and "Records"
    // have none. Centring the line box instead of the ink would shift them differently.
    for (const auto& [text, language] :
         {std::pair{"Upgrade", 0}, std::pair{"Cancel", 0}, std::pair{"Records", 0}, std::pair{"\uac15\ud654", 1}}) {
        SCOPED_TRACE(text);
        uitest::UiWorld w;
        w.world.services().set<eng::FontLibrary>(&fonts);
        eng::SoftwareRenderer renderer;
        ASSERT_TRUE(renderer.ok());
        ui::Builder b(w.world);
        ui::Button& btn = b.button("BTN", "btn_ok", {0.0f, 100.0f}, {220.0f, 80.0f});
        btn.node().get<ui::Sprite>()->set_color(ui::Color::from_bytes(240, 220, 60));
        ui::Label& caption = b.in(&btn.node()).label("Label", text, {}, 26);
        // Depth 1 puts the caption above the plate.
        caption.set_language(language).set_depth(1);
        w.frame();
        renderer.render(w.world);
        eng::Image with, without;
        ASSERT_TRUE(renderer.capture_frame(with));
        // Only the caption is switched off before the second picture, so any pixel that differs
        // between the two belongs to it.
        caption.set_enabled(false);
        renderer.render(w.world);
        ASSERT_TRUE(renderer.capture_frame(without));
        // The caption's ink: what it changes inside the plate, every pixel of it darker.
        const eng::Rect plate = ui::Widget::to_screen(btn.rect());
        // The bounds start inside out, so if no pixel qualifies x0 stays above x1 and the check
        // after the loop fails.
        int x0 = 720, y0 = 1280, x1 = 0, y1 = 0, lighter = 0;
        for (int y = static_cast<int>(plate.y); y < static_cast<int>(plate.y + plate.h); ++y) {
            for (int x = static_cast<int>(plate.x); x < static_cast<int>(plate.x + plate.w); ++x) {
                const eng::Rgba a = with.pixel(x, y), c = without.pixel(x, y);
                const int d = (a.r + a.g + a.b) - (c.r + c.g + c.b);
                // Counted before the threshold below, so even a faint lightening is caught.
                if (d > 0) ++lighter;
                // The difference is summed over three channels, so 24 is 8 per channel on average.
                // Fainter edge pixels would widen the measured ink.
                if (std::abs(d) < 24) continue;
                // x1 and y1 lie one past the last ink pixel, so the mean is the true centre:
                // pixels 10 to 19 give (10 + 20) / 2 = 15.
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        }
        ASSERT_LT(x0, x1) << "no caption drawn";
        EXPECT_EQ(lighter, 0) << "a white caption on a light plate is drawn dark";
        EXPECT_NEAR((x0 + x1) * 0.5f, plate.x + plate.w * 0.5f, 2.0f);
        EXPECT_NEAR((y0 + y1) * 0.5f, plate.y + plate.h * 0.5f, 2.0f);
    }
}

}  // namespace
