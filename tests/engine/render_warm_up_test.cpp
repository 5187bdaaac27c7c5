#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/render_canvas_shared.hpp"
#include "engine/render_software.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Warm = eng::RenderWarmUp;

// Draws one sprite, and counts the times the warm-up prepared it.
class Picture : public eng::Behaviour, public eng::Drawable {
public:
    Picture(std::string name, float x, int layer, int* prepared)
        : name_(std::move(name)), x_(x), layer_(layer), prepared_(prepared) {}
    eng::DrawKey draw_key() const override { return {layer_, 0.0f}; }
    void draw(eng::RenderContext& c) override { c.draw_sprite(name_, {x_, 100.0f, 40.0f, 40.0f}, {}); }
    bool prepare(eng::PrepareContext& c) override {
        ++*prepared_;
        draw(c);
        return true;
    }

private:
    std::string name_;
    float x_;
    int layer_;
    int* prepared_;
};

eng::FontLibrary& fonts() {
    static eng::FontLibrary lib;
    return lib;
}

// A shown picture and a hidden menu of `hidden` pictures, each of its own
// art unless `same_art`, and a hidden world-layer picture.
struct Scene {
    explicit Scene(int hidden, bool same_art = false, bool warm_up = true) {
        world.services().set<eng::FontLibrary>(&fonts());
        auto r = std::make_unique<eng::SoftwareRenderer>();
        renderer = r.get();
        world.set_renderer(std::move(r));
        world.create("shown")->add<Picture>("warm_shown", 0.0f, eng::DrawKey::kUiLayer, &shown_prepared);
        menu = world.create("menu");
        for (int i = 0; i < hidden; ++i) {
            const std::string name = same_art ? "warm_same" : "warm_" + std::to_string(i);
            world.create("p", menu)->add<Picture>(name, static_cast<float>(i % 16) * 44.0f, eng::DrawKey::kUiLayer,
                                                  &prepared);
        }
        world.create("field", menu)->add<Picture>("warm_field", 0.0f, eng::DrawKey::kWorldLayer, &field_prepared);
        menu->set_active(false);
        if (warm_up) warm = &eng::start_render_warm_up(world);
    }
    void frame() { world.step(kFrame); }

    eng::World world;
    eng::SoftwareRenderer* renderer = nullptr;
    eng::Node* menu = nullptr;
    Warm* warm = nullptr;
    int prepared = 0, shown_prepared = 0, field_prepared = 0;
};

TEST(RenderWarmUp, MakesTheHiddenMenusArtAheadASliceAFrameAndDrawsTheSame) {
    constexpr int kHidden = 40;
    Scene s(kHidden);
    for (int i = 0; i < Warm::kStartFrames; ++i) s.frame();
    EXPECT_EQ(s.prepared, 0) << "the lobby's first frames are its own";
    const std::size_t shown_art = s.renderer->art_texture_count();
    int frames = 0;
    while (s.warm->passes() == 0 && frames < 1000) {
        const std::size_t before = s.renderer->art_texture_count();
        s.frame();
        ++frames;
        EXPECT_LE(s.renderer->art_texture_count() - before, Warm::kMadePerFrame) << "frame " << frames;
    }
    ASSERT_EQ(s.warm->passes(), 1);
    EXPECT_GE(frames, kHidden / static_cast<int>(Warm::kMadePerFrame));
    EXPECT_EQ(s.prepared, kHidden);
    EXPECT_EQ(s.renderer->art_texture_count(), shown_art + kHidden);
    EXPECT_EQ(s.shown_prepared, 0) << "what is shown is the renderer's own";
    EXPECT_EQ(s.field_prepared, 0) << "only the interface is prepared";

    // Opened, the menu makes no art of its pictures (the field's is its own) and looks as if drawn cold.
    s.menu->set_active(true);
    s.frame();
    EXPECT_EQ(s.renderer->art_texture_count(), shown_art + kHidden + 1);
    Scene cold(kHidden, false, false);
    cold.frame();
    cold.menu->set_active(true);
    cold.frame();
    eng::Image warm_frame, cold_frame;
    ASSERT_TRUE(s.renderer->capture_frame(warm_frame));
    ASSERT_TRUE(cold.renderer->capture_frame(cold_frame));
    EXPECT_TRUE(warm_frame.rgba == cold_frame.rgba);
}

TEST(RenderWarmUp, PreparesAtMostItsSliceOfDrawablesAFrameAndComesRoundAgain) {
    constexpr int kHidden = 300;  // all of one art: nothing new ends the slice early
    Scene s(kHidden, true);
    for (int i = 0; i < Warm::kStartFrames; ++i) s.frame();
    int frames = 0;
    while (s.warm->passes() == 0 && frames < 100) {
        const int before = s.prepared;
        s.frame();
        ++frames;
        EXPECT_LE(s.prepared - before, static_cast<int>(Warm::kDrawablesPerFrame)) << "frame " << frames;
        EXPECT_LE(s.warm->last_slice().nodes, Warm::kNodesPerFrame);
    }
    EXPECT_EQ(s.prepared, kHidden);
    // Then it rests, and walks the tree again later.
    for (int i = 0; i < Warm::kPassFrames; ++i) s.frame();
    EXPECT_EQ(s.prepared, kHidden);
    for (int i = 0; i < 100 && s.warm->passes() == 1; ++i) s.frame();
    EXPECT_EQ(s.warm->passes(), 2);
    EXPECT_EQ(s.prepared, 2 * kHidden);
}

TEST(RenderWarmUp, FirstMakesWhatOpeningOneClosedNodeShowsThenTheRestOnce) {
    // The menu's own pictures, a closed tab inside it, and a closed popup after it.
    constexpr int kHidden = 6;
    Scene s(kHidden);
    int deep = 0, popup_prepared = 0;
    eng::Node* tab = s.world.create("tab", s.menu);
    for (int i = 0; i < kHidden; ++i)
        s.world.create("p", tab)->add<Picture>("warm_deep_" + std::to_string(i), static_cast<float>(i) * 44.0f,
                                               eng::DrawKey::kUiLayer, &deep);
    tab->set_active(false);
    eng::Node* popup = s.world.create("popup");
    s.world.create("p", popup)->add<Picture>("warm_popup", 300.0f, eng::DrawKey::kUiLayer, &popup_prepared);
    popup->set_active(false);
    for (int i = 0; i < 1000 && !s.warm->first_pass_done(); ++i) s.frame();
    ASSERT_TRUE(s.warm->first_pass_done());
    EXPECT_EQ(s.warm->passes(), 0);
    EXPECT_EQ(s.prepared, kHidden);
    EXPECT_EQ(popup_prepared, 1) << "the popup after the menu comes before the tab inside it";
    EXPECT_EQ(deep, 0);

    // Opened by a press (its frame is the page's own), the menu makes only
    // the field's art; its tab is not shown yet.
    const std::size_t art = s.renderer->art_texture_count();
    s.world.input().feed_pointer_down({100.0f, 100.0f});
    s.menu->set_active(true);
    s.frame();
    EXPECT_EQ(s.renderer->art_texture_count(), art + 1);
    s.world.input().feed_pointer_up({100.0f, 100.0f});
    s.menu->set_active(false);
    for (int i = 0; i < 1000 && s.warm->passes() == 0; ++i) s.frame();
    ASSERT_EQ(s.warm->passes(), 1);
    EXPECT_EQ(deep, kHidden) << "the rest of the tree follows";
    EXPECT_EQ(s.prepared, kHidden) << "what the short pass made is not asked again in the same round";
    EXPECT_EQ(popup_prepared, 1);
    s.menu->set_active(true);
    tab->set_active(true);
    const std::size_t all = s.renderer->art_texture_count();
    s.frame();
    EXPECT_EQ(s.renderer->art_texture_count(), all);
}

TEST(RenderWarmUp, LeavesFramesWithInputAndTheNextOneAlone) {
    Scene s(30);
    for (int i = 0; i < Warm::kStartFrames; ++i) s.frame();
    s.world.input().feed_pointer_down({100.0f, 100.0f});
    for (int i = 0; i < 10; ++i) s.frame();  // held
    EXPECT_EQ(s.prepared, 0);
    s.world.input().feed_pointer_up({100.0f, 100.0f});
    s.frame();
    s.frame();
    EXPECT_EQ(s.prepared, 0) << "the release's frame and the next are the opened page's";
    s.frame();
    EXPECT_GT(s.prepared, 0);
}

TEST(RenderWarmUp, DoesNothingWithoutARendererThatKeepsArt) {
    int prepared = 0;
    eng::World world;
    eng::Node* menu = world.create("menu");
    world.create("p", menu)->add<Picture>("warm_0", 0.0f, eng::DrawKey::kUiLayer, &prepared);
    menu->set_active(false);
    eng::start_render_warm_up(world);
    for (int i = 0; i < Warm::kStartFrames + 20; ++i) world.step(kFrame);
    EXPECT_EQ(prepared, 0);
}

struct Entry {
    int id = 0;
    std::uint64_t last_frame = 0;
};

TEST(RenderTextCache, KeepsTextPreparedAheadThroughEvictionsUntilItsTime) {
    eng::detail::TextCache<Entry> cache(4);
    auto get = [&](std::string_view text, std::uint64_t keep_until) {
        return cache.get(text, 20, 0, keep_until, [](Entry&) {}).last_frame;
    };
    for (int i = 0; i < 6; ++i) get("ahead " + std::to_string(i), 100);  // kept until frame 100
    get("old", 1);
    get("recent", 9);
    ASSERT_TRUE(cache.over_limit());
    EXPECT_EQ(cache.made(), 8u);
    cache.evict_older_than(10);
    EXPECT_EQ(cache.size(), 7u) << "only the old unused one goes";
    EXPECT_EQ(get("ahead 0", 10), 100u) << "drawing it does not shorten its keep";
    EXPECT_EQ(cache.made(), 8u);
    // More kept entries than the limit: the next eviction waits for half the limit again.
    EXPECT_FALSE(cache.over_limit());
    get("new 1", 10);
    get("new 2", 10);
    EXPECT_FALSE(cache.over_limit());
    get("new 3", 10);
    EXPECT_TRUE(cache.over_limit());
    cache.evict_older_than(200);
    EXPECT_EQ(cache.size(), 0u);
}

// A row whose picture is named only when the row is shown (as the lobby's
// rows fill in their on_enable), on a child node as the rows' widgets are.
class Named : public eng::Behaviour, public eng::Drawable {
public:
    std::string name;
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    bool draw_visible() const override { return !name.empty(); }
    void draw(eng::RenderContext& c) override {
        if (!name.empty()) c.draw_sprite(name, {100.0f, 100.0f, 40.0f, 40.0f}, {});
    }
};

class Row : public eng::Behaviour, public eng::FillsWhenShown {
public:
    Row(Named* picture, std::string name) : picture_(picture), name_(std::move(name)) {}
    void on_enable() override { fill(); }
    void fill_ahead() override {
        ++ahead;
        fill();
    }
    int ahead = 0;

private:
    void fill() { picture_->name = name_; }
    Named* picture_;
    std::string name_;
};

TEST(RenderWarmUp, RowsThatFillWhenShownFillAheadOnceSoTheirArtIsMadeBeforeTheyOpen) {
    Scene s(0);
    std::vector<Row*> rows;
    for (int i = 0; i < 3; ++i) {
        eng::Node* row = s.world.create("row", s.menu);
        Named* picture = s.world.create("picture", row)->add<Named>();
        rows.push_back(row->add<Row>(picture, "warm_row_" + std::to_string(i)));
    }
    // One row was shown once before: it keeps what it showed and is not asked.
    eng::Node* shown_menu = s.world.create("shown_menu");
    Named* shown_picture = s.world.create("picture", shown_menu)->add<Named>();
    Row* shown = shown_menu->add<Row>(shown_picture, "warm_row_shown");
    s.frame();
    shown_menu->set_active(false);
    for (int i = 0; i < 1000 && s.warm->passes() == 0; ++i) s.frame();
    ASSERT_EQ(s.warm->passes(), 1);
    for (const Row* r : rows) EXPECT_EQ(r->ahead, 1);
    EXPECT_EQ(shown->ahead, 0);

    const std::size_t art = s.renderer->art_texture_count();
    s.menu->set_active(true);
    s.frame();
    EXPECT_EQ(s.renderer->art_texture_count(), art + 1) << "only the field's art, the rows' was made ahead";
}

// Draws a picture over `area` (the whole frame unless told) whose tint
// changes every frame while it flickers, so the renderer draws it again each time.
class Flicker : public eng::Behaviour, public eng::Drawable {
public:
    explicit Flicker(eng::Rect area = {0.0f, 0.0f, 720.0f, 1280.0f}) : area_(area) {}
    bool on = true;
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, -1.0f}; }
    void draw(eng::RenderContext& c) override {
        eng::SpriteLook look;
        if (on) look.tint = (++frames_ % 2 == 0) ? eng::Rgba{255, 255, 255, 255} : eng::Rgba{200, 200, 200, 255};
        c.draw_sprite("warm_flicker", area_, look);
    }

private:
    eng::Rect area_;
    int frames_ = 0;
};

TEST(RenderWarmUp, LeavesFramesAfterAHeavilyDrawnOneAlone) {
    Scene s(8);
    Flicker* flicker = s.world.create("backdrop")->add<Flicker>();
    for (int i = 0; i < Warm::kStartFrames + 30; ++i) s.frame();
    EXPECT_EQ(s.prepared, 0) << "each frame drew the whole screen again";
    EXPECT_GE(s.warm->heavy_frames_skipped(), 29);
    flicker->on = false;
    for (int i = 0; i < 30; ++i) s.frame();
    EXPECT_EQ(s.prepared, 8) << "once the drawing is light again, the warm-up works";
}

// The slice is larger after a light frame than after a busy one, and no
// slice after a heavy one: by what the frame before drew, not by time.
TEST(RenderWarmUp, MakesMoreAfterALightFrameThanAfterABusyOne) {
    const struct {
        const char* what;
        eng::Rect flicker;  // redrawn every frame; empty: nothing moves
        std::size_t most;   // the most one slice makes
    } cases[] = {
        {"light", {}, Warm::kMadePerFrame},
        {"busy (a third of the frame redrawn)", {0.0f, 0.0f, 720.0f, 420.0f}, Warm::kMadePerBusyFrame},
        {"heavy (all of it)", {0.0f, 0.0f, 720.0f, 1280.0f}, 0},
    };
    static_assert(Warm::kMadePerBusyFrame < Warm::kMadePerFrame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(40);
        if (!c.flicker.empty()) s.world.create("backdrop")->add<Flicker>(c.flicker);
        for (int i = 0; i < 60; ++i) s.frame();
        EXPECT_EQ(s.warm->most_made(), c.most) << "some slice makes all its share, none more";
        EXPECT_EQ(s.prepared, c.most > 0 ? 40 : 0);
    }
}

}  // namespace
