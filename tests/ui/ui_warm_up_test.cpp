/*
 * Checks that a warm-up run while a menu is closed does the text and art work ahead, so that
 * opening the menu adds none and changes no pixel. Each test builds a closed menu on a software
 * renderer, steps frames until the warm-up reports one pass, notes the work counters, then opens
 * the menu and compares. A second world without the warm-up gives the reference picture. The font
 * library is shared by all these worlds, while each world has a renderer of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/font_library.hpp"
#include "engine/node.hpp"
#include "engine/render_software.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui_fixture.hpp"

namespace {

// Being static, the library outlives every world that holds its address, and what it has measured
// carries over from one test to the next.
eng::FontLibrary& fonts() {
    static eng::FontLibrary lib;
    return lib;
}

// A closed menu: a wrapped label with a coloured run, an outlined title, and
// a button with its caption; drawn by the real back end with the real fonts.
struct Menu {
    explicit Menu(bool warm_up) {
        w.world.services().set<eng::FontLibrary>(&fonts());
        auto r = std::make_unique<eng::SoftwareRenderer>();
        // The world takes ownership on the next line, so this raw pointer is kept for reading the
        // counters and is valid only while the world lives.
        renderer = r.get();
        w.world.set_renderer(std::move(r));
        ui::Builder b = ui::Builder(w.world).panel("Menu", 10);
        menu = b.parent();
        ui::Label& text =
            b.label("Text", "Collect [FF0000]every[-] weapon of the armoury to earn its reward", {0, 200}, 30);
        text.set_max_width(300.0f);
        b.label("Title", "Armoury", {0, 400}, 48).set_outline(ui::Color::black(), 3.0f);
        b.button("Go", "btn_warm_go", {0, -200}, {240, 90});
        b.caption("Collect", 32);
        // Closed before the first frame, so no ordinary drawing has made its texts when the
        // counters are read.
        menu->set_active(false);
        if (warm_up) warm = &eng::start_render_warm_up(w.world);
        w.frame();
    }
    uitest::UiWorld w;
    eng::SoftwareRenderer* renderer = nullptr;
    eng::Node* menu = nullptr;
    eng::RenderWarmUp* warm = nullptr;
};

TEST(UiWarmUp, AMenuOpenedAfterTheWarmUpLaysOutAndRasterisesNothingAndLooksTheSame) {
    if (!fonts().available()) GTEST_SKIP() << "no font on this machine";
    Menu m(true);
    // The cap of 1000 frames makes a warm-up that never completes a pass fail at the assertion
    // below and not hang the test.
    for (int i = 0; i < 1000 && m.warm->passes() == 0; ++i) m.w.frame();
    ASSERT_EQ(m.warm->passes(), 1);
    const std::size_t texts = m.renderer->texts_made(), art = m.renderer->art_texture_count();
    EXPECT_GE(texts, 4u) << "the wrapped label's lines, the title and the caption";
    m.menu->set_active(true);
    m.w.frame();
    EXPECT_EQ(m.renderer->texts_made(), texts);
    EXPECT_EQ(m.renderer->art_texture_count(), art);

    // The control: the same menu must do new work on opening, or the equal counts above would
    // prove nothing.
    Menu cold(false);
    const std::size_t cold_texts = cold.renderer->texts_made();
    cold.menu->set_active(true);
    cold.w.frame();
    EXPECT_GT(cold.renderer->texts_made(), cold_texts) << "without the warm-up the opening rasterises them";
    eng::Image warm_frame, cold_frame;
    ASSERT_TRUE(m.renderer->capture_frame(warm_frame));
    ASSERT_TRUE(cold.renderer->capture_frame(cold_frame));
    EXPECT_TRUE(warm_frame.rgba == cold_frame.rgba);
}

// A label long enough that laying it out once would be many slices' work:
// its words are its own, so no earlier test measured them.
std::string long_text() {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += (i > 0 ? " " : "") + std::string("qx") + std::to_string(i * 7919 % 1000) + "zk";
    return text;
}

TEST(UiWarmUp, ALongLabelIsMadeOverSeveralSlicesEachWithinItsShareAndOpensAsIfDrawnCold) {
    if (!fonts().available()) GTEST_SKIP() << "no font on this machine";
    using Warm = eng::RenderWarmUp;
    auto build = [](uitest::UiWorld& w, eng::SoftwareRenderer*& renderer) {
        w.world.services().set<eng::FontLibrary>(&fonts());
        auto r = std::make_unique<eng::SoftwareRenderer>();
        renderer = r.get();
        w.world.set_renderer(std::move(r));
        ui::Builder b = ui::Builder(w.world).panel("Help", 10);
        // Set after the build, as a row's refill sets it: the builder's own measure does not see it.
        b.label("Long", "", {0, 0}, 26).set_max_width(400.0f).set_text(long_text());
        b.parent()->set_active(false);
        return b.parent();
    };
    uitest::UiWorld w;
    eng::SoftwareRenderer* renderer = nullptr;
    eng::Node* menu = build(w, renderer);
    Warm& warm = eng::start_render_warm_up(w.world);
    int frames = 0;
    for (; frames < 1000 && warm.passes() == 0; ++frames) {
        // The counters are running totals, so they are read before each frame and the difference
        // is that frame's share.
        const std::size_t shaped = fonts().shaped(), texts = renderer->texts_made();
        w.frame();
        EXPECT_LE(fonts().shaped() - shaped, Warm::kMeasuredPerFrame) << "frame " << frames;
        EXPECT_LE(renderer->texts_made() - texts, Warm::kMadePerFrame) << "frame " << frames;
    }
    ASSERT_EQ(warm.passes(), 1);
    EXPECT_LE(warm.most_measured(), Warm::kMeasuredPerFrame);
    EXPECT_LE(warm.most_made(), Warm::kMadePerFrame);
    // 60 words and a dozen lines: more slices than the warm-up's wait alone.
    EXPECT_GE(frames, Warm::kStartFrames + 60 / static_cast<int>(Warm::kMeasuredPerFrame));

    const std::size_t shaped = fonts().shaped(), texts = renderer->texts_made();
    menu->set_active(true);
    w.frame();
    EXPECT_EQ(fonts().shaped(), shaped) << "every word was measured ahead";
    EXPECT_EQ(renderer->texts_made(), texts) << "every line was made ahead";

    // This world shares the measured words but has a fresh renderer, so its lines are made on
    // opening; only the pictures are compared here.
    uitest::UiWorld cold_w;
    eng::SoftwareRenderer* cold = nullptr;
    eng::Node* cold_menu = build(cold_w, cold);
    cold_w.frame();
    cold_menu->set_active(true);
    cold_w.frame();
    eng::Image warm_frame, cold_frame;
    ASSERT_TRUE(renderer->capture_frame(warm_frame));
    ASSERT_TRUE(cold->capture_frame(cold_frame));
    EXPECT_TRUE(warm_frame.rgba == cold_frame.rgba);
}

}  // namespace
