#include <gtest/gtest.h>

#include "engine/font_library.hpp"
#include "engine/node.hpp"
#include "engine/render_software.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/ui_space.hpp"
#include "ui_fixture.hpp"

namespace {

// Pixels inside a ui-space box that match a test.
template <class Pred>
int count_in(const eng::Image& img, const ui::Rect& box, Pred pred) {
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
        EXPECT_GT(count_in(img, labels[i]->rect(), bright), 40) << lines[i].text;
    }
    auto red = [](eng::Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    EXPECT_GT(count_in(img, labels[0]->rect(), red), 20);  // the tagged run
    // The bar's foreground covers its left half only.
    ui::Rect left = bar.rect();
    left.w *= 0.5f;
    ui::Rect right = left;
    right.x += left.w;
    auto green = [](eng::Rgba p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    EXPECT_GT(count_in(img, left, green), count_in(img, right, green) + 1000);
}

}  // namespace
