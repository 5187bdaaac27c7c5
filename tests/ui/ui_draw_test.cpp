#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/text_input.hpp"
#include "ui_fixture.hpp"

namespace {

// Writes down what widgets ask of the renderer; text is 10 units a byte.
struct RecordingContext : eng::RenderContext {
    struct Call {
        std::string what;  // "sprite NAME" or "text TEXT"
        eng::Rect rect;
        eng::Vec2 at;
        eng::Rgba color;
        float alpha = 1.0f;
        float fill = 1.0f;
    };
    std::vector<Call> calls;

    void fill_rect(const eng::Rect& r, eng::Rgba c) override { calls.push_back({"fill", r, {}, c}); }
    void draw_sprite(std::string_view name, const eng::Rect& r, const eng::SpriteLook& look) override {
        calls.push_back({"sprite " + std::string(name), r, {}, look.tint, look.alpha, look.fill});
    }
    float draw_text(std::string_view text, eng::Vec2 p, const eng::TextStyle& style) override {
        calls.push_back({"text " + std::string(text), {}, p, style.color});
        return measure_text(text, style.font_size, style.language);
    }
    float measure_text(std::string_view text, int, int) override { return 10.0f * static_cast<float>(text.size()); }
    float line_height(int size, int) override { return static_cast<float>(size); }
    void push_clip(const eng::Rect&) override {}
    void pop_clip() override {}
    const eng::Camera* camera() const override { return nullptr; }
};

std::vector<std::string> draw_frame(eng::World& world, RecordingContext& ctx, eng::DrawList& list) {
    list.collect(world);
    std::vector<std::string> order;
    for (const eng::DrawItem& item : list.items()) {
        std::size_t before = ctx.calls.size();
        item.drawable->draw(ctx);
        for (std::size_t i = before; i < ctx.calls.size(); ++i) order.push_back(ctx.calls[i].what);
    }
    return order;
}

TEST(Draw, OrderFollowsPanelsThenDepthAndHiddenWidgetsAreSkipped) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Builder popup = b.panel("Popup", 2);
    popup.sprite("Frame", "frame", {}, {300, 300});
    b.sprite("Back", "bg_lobby", {}, {720, 1280}).set_depth(50);
    b.bar("Bar", {0, -100}, {200, 20}, 0.0f);  // empty: background only
    b.sprite("Hidden", "g3", {}, {10, 10});
    b.last()->set_active(false);
    b.sprite("Clear", "g4", {}, {10, 10}).set_alpha(0.0f);
    RecordingContext ctx;
    eng::DrawList list;
    EXPECT_EQ(draw_frame(w.world, ctx, list),
              (std::vector<std::string>{"sprite bar_bg", "sprite bg_lobby", "sprite frame"}));
}

TEST(Draw, SpriteRectFillAndAlphaThroughPanels) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Builder popup = b.panel("Popup", 0);
    popup.parent()->get<ui::Panel>()->set_alpha(0.5f);
    ui::Sprite& s = popup.sprite("Icon", "m_12", {100, 200}, {80, 40});
    s.set_color({1.0f, 0.0f, 0.0f, 0.5f}).set_pivot({0.0f, 1.0f});
    s.set_fill_amount(0.25f);
    RecordingContext ctx;
    eng::DrawList list;
    draw_frame(w.world, ctx, list);
    ASSERT_EQ(ctx.calls.size(), 1u);
    // Pivot top-left at ui (100, 200): screen (460, 440).
    EXPECT_EQ(ctx.calls[0].rect, (eng::Rect{460, 440, 80, 40}));
    EXPECT_EQ(ctx.calls[0].color, (eng::Rgba{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(ctx.calls[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(ctx.calls[0].fill, 0.25f);
}

// A widget's alpha, depth and clip come from the panels above it, which it
// keeps between frames: each change to the tree (a panel added above, a node
// moved, the widget's own node or a panel's node) must show in the next
// frame's draw, as must a panel turned off.
TEST(Draw, AlphaDepthAndClipFollowThePanelsAsTheTreeChanges) {
    uitest::UiWorld w;
    eng::Node* top = w.world.create("Top");
    eng::Node* middle = w.world.create("Middle", top);
    ui::Panel* inner = middle->add<ui::Panel>();
    inner->set_alpha(0.5f).set_depth(3);
    eng::Node* leaf = w.world.create("Leaf", middle);
    ui::Sprite* s = leaf->add<ui::Sprite>("m_12");
    eng::Node* other = w.world.create("Other");
    ui::Panel* far = other->add<ui::Panel>();
    far->set_alpha(0.2f).set_depth(7).set_clipping({10, 10}, {500, 500});

    RecordingContext ctx;
    eng::DrawList list;
    auto drawn = [&] {
        ctx.calls.clear();
        draw_frame(w.world, ctx, list);
        return ctx.calls.size() == 1 ? ctx.calls[0].alpha : -1.0f;
    };
    EXPECT_FLOAT_EQ(drawn(), 0.5f);
    EXPECT_EQ(s->panel_depth(), 3);

    ui::Panel* outer = top->add<ui::Panel>();  // a panel comes above the one already met
    outer->set_alpha(0.5f);
    EXPECT_FLOAT_EQ(drawn(), 0.25f);

    outer->set_enabled(false);
    EXPECT_FLOAT_EQ(drawn(), 0.5f);
    outer->set_enabled(true);

    middle->set_parent(other);  // the panel the widget meets first moves under another
    EXPECT_FLOAT_EQ(drawn(), 0.1f);
    EXPECT_FALSE(s->inside_clip({0, 0})) << "the far panel's clip holds";

    leaf->set_parent(top);  // the widget itself moves: only the outer panel is above it now
    EXPECT_FLOAT_EQ(drawn(), 0.5f);
    EXPECT_EQ(s->panel_depth(), 0);
    EXPECT_TRUE(s->inside_clip({0, 0}));

    inner->set_enabled(false);
    leaf->set_parent(middle);  // back under the moved panel, which is off: the far one counts
    EXPECT_FLOAT_EQ(drawn(), 0.2f);
    EXPECT_EQ(s->panel_depth(), 7);
    EXPECT_EQ(s->panel(), far);
}

TEST(Draw, LabelDrawsEachRunInItsColourLineByLine) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Label& l = b.label("Label", "ab [FF0000]cd[-] ef", {0, 0}, 20);
    l.set_color(ui::Color{0.0f, 0.0f, 1.0f, 1.0f});
    l.set_alignment(ui::Align::Left).set_max_width(50.0f);
    l.set_line_spacing(1.0f);
    l.set_size({100, 40}).set_pivot({0.0f, 0.5f});
    RecordingContext ctx;
    eng::DrawList list;
    draw_frame(w.world, ctx, list);
    // Line 1 "ab cd" (two runs), line 2 "ef"; block of 40 centred on y = 0.
    ASSERT_EQ(ctx.calls.size(), 3u);
    EXPECT_EQ(ctx.calls[0].what, "text ab ");
    EXPECT_EQ(ctx.calls[0].at, (eng::Vec2{360, 620}));
    EXPECT_EQ(ctx.calls[0].color, (eng::Rgba{0, 0, 255, 255}));
    EXPECT_EQ(ctx.calls[1].what, "text cd");
    EXPECT_EQ(ctx.calls[1].at, (eng::Vec2{390, 620}));
    EXPECT_EQ(ctx.calls[1].color, (eng::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(ctx.calls[2].what, "text ef");
    EXPECT_EQ(ctx.calls[2].at, (eng::Vec2{360, 640}));
}

// A label whose text changes between one plain line, coloured runs, wrapped
// lines and an outline draws each as a label made with that text does.
TEST(Draw, LabelDrawsAsANewOneAfterItsTextChanges) {
    struct Case {
        const char* text;
        float outline;
    };
    const Case cases[] = {{"hello", 0.0f}, {"a [FF0000]b[-] c", 0.0f}, {"hello world again", 0.0f}, {"hi", 2.0f},
                          {"hi", 0.0f},    {"[00FF00]green[-]", 0.0f}, {"one\ntwo", 0.0f},          {"last one", 0.0f}};
    uitest::UiWorld w;
    ui::Builder b(w.world);
    auto style = [](ui::Label& l, const Case& c) {
        l.set_alignment(ui::Align::Right).set_max_width(60.0f).set_line_spacing(1.0f);
        l.set_outline(ui::Color::black(), c.outline);
        l.set_size({200, 40}).set_pivot({0.5f, 0.5f});
    };
    ui::Label& changing = b.label("Changing", cases[0].text, {0, 0}, 20);
    auto calls_of = [&](ui::Label& l) {
        RecordingContext ctx;
        l.draw(ctx);
        std::vector<std::string> out;
        for (const auto& c : ctx.calls)
            out.push_back(c.what + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) + " " +
                          std::to_string(c.color.r) + "/" + std::to_string(c.color.a));
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        changing.set_text(c.text);
        style(changing, c);
        ui::Label& fresh = b.label("Fresh", c.text, {0, 0}, 20);
        style(fresh, c);
        const std::vector<std::string> want = calls_of(fresh);
        EXPECT_EQ(calls_of(changing), want);
        EXPECT_FALSE(want.empty());
        b.last()->destroy();
    }
    // The plain line sits at the box's right edge less its width (10 a byte).
    changing.set_text("plain");
    style(changing, {"plain", 0.0f});
    RecordingContext ctx;
    changing.draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    EXPECT_EQ(ctx.calls[0].what, "text plain");
    EXPECT_EQ(ctx.calls[0].at.x, 360.0f + 100.0f - 50.0f);
}

TEST(Draw, ClippingPanelGivesTheRendererItsScreenRect) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Builder inside = b.panel("List", 0, {0, 100});
    inside.parent()->get<ui::Panel>()->set_clipping({400, 200});
    inside.sprite("Cell", "g1", {}, {100, 100});
    eng::DrawList list;
    list.collect(w.world);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_TRUE(list.items()[0].clipped);
    EXPECT_EQ(list.items()[0].clip, (eng::Rect{160, 440, 400, 200}));
}

TEST(Draw, FocusedInputShowsItsCaretAfterTheTypedText) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::TextInput& input = b.input("Input", "frame", {0, 0}, {400, 60}, 20);
    w.frame();
    RecordingContext ctx;
    eng::DrawList list;
    draw_frame(w.world, ctx, list);
    for (const auto& call : ctx.calls) EXPECT_NE(call.what, "fill");  // no caret without the keyboard
    w.tap({0, 0});
    w.world.input().feed_text("abc");
    w.frame();
    input.move_caret(-1);
    ctx.calls.clear();
    draw_frame(w.world, ctx, list);
    // The label's box starts 8 units in, at ui x = -192; two characters before the caret.
    auto caret = std::find_if(ctx.calls.begin(), ctx.calls.end(), [](const auto& c) { return c.what == "fill"; });
    ASSERT_NE(caret, ctx.calls.end());
    EXPECT_FLOAT_EQ(caret->rect.x, 360.0f - 192.0f + 20.0f);
    EXPECT_FLOAT_EQ(caret->rect.h, 20.0f);
}

}  // namespace
