// The software back end draws a frame again only where it changed: each
// frame of a run of changes must equal the same frame drawn whole by a fresh
// renderer, pixel for pixel, and an unchanged or hidden change draws nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/render_software.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

using eng::Rect;

// What the painter draws; the test changes it between frames.
struct Scene {
    Rect a{100, 100, 120, 90};
    float b_turn = 0.0f;
    float b_fill = 1.0f;
    bool b_flip = false;
    std::string label = "Gold 1,234";
    bool swap = false;  // the two overlapping sprites change places in the order
    bool show_c = true;
    bool cover = false;  // an opaque panel over the lower half
    bool bands = false;  // three opaque bands that together hide the whole screen, with a gap
    float gap = 0.0f;    // rows between the first two bands
    Rect mover{300, 900, 80, 80};
    Rect clip{0, 0, 720, 1280};
};

class Painter : public eng::Behaviour, public eng::Drawable {
public:
    explicit Painter(const Scene& s) : s_(s) {}
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        c.draw_sprite("bg_field", {0, 0, 720, 1280}, {});
        eng::SpriteLook half;
        half.alpha = 0.5f;
        c.draw_sprite(s_.swap ? "g3" : "z2", s_.a, half);
        c.draw_sprite(s_.swap ? "z2" : "g3", {150, 130, 120, 90}, {});
        eng::SpriteLook b;
        b.rotation = s_.b_turn;
        b.fill = s_.b_fill;
        b.flip_x = s_.b_flip;
        b.tint = {200, 255, 120, 230};
        c.draw_sprite("Icon_Gem", {400, 300, 160, 110}, b);
        if (s_.show_c) c.fill_rect({20, 500, 300, 40}, {255, 0, 0, 128});
        eng::TextStyle t;
        t.font_size = 30;
        t.color = {255, 220, 0, 255};
        c.draw_text(s_.label, {360, 600}, (t.align = eng::TextAlign::Center, t));
        c.push_clip(s_.clip);
        c.draw_sprite("m_4", s_.mover, {});
        c.fill_rect({500, 700, 200, 300}, {0, 120, 255, 90});
        c.pop_clip();
        if (s_.cover) c.fill_rect({0, 800, 720, 480}, {30, 40, 50, 255});
        if (s_.bands) {  // a header, a menu and a bottom bar
            c.fill_rect({0, 0, 720, 200}, {60, 20, 20, 255});
            c.draw_sprite("bg_menu", {0, 200 + s_.gap, 720, 900 - s_.gap}, {});
            c.fill_rect({0, 1100, 720, 180}, {20, 60, 20, 255});
        }
    }

private:
    const Scene& s_;
};

struct RenderChanges : ::testing::Test {
    static eng::FontLibrary& fonts() {
        static eng::FontLibrary lib;
        return lib;
    }
    RenderChanges() {
        world.services().set<eng::FontLibrary>(&fonts());
        world.create("painter")->add<Painter>(scene);
        eng::Node* cam = world.create("cam");
        cam->add<eng::Camera>();
        zombie = world.create("zombie");
        zombie->add<eng::Sprite>("z7", eng::Vec2{90.0f, 90.0f});
        zombie->set_position({-200.0f, 100.0f});
    }
    // Draws the frame with the kept renderer and with a fresh one.
    void expect_same_as_whole(const std::string& step) {
        kept.render(world);
        eng::Image a, b;
        ASSERT_TRUE(kept.capture_frame(a));
        eng::SoftwareRenderer fresh;
        fresh.render(world);
        ASSERT_TRUE(fresh.capture_frame(b));
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) differ += a.rgba[i] != b.rgba[i];
        EXPECT_EQ(differ, 0u) << step;
    }
    Scene scene;
    eng::World world;
    eng::Node* zombie = nullptr;
    eng::SoftwareRenderer kept;
};

TEST_F(RenderChanges, EachFrameEqualsTheWholeFrameDrawnAfresh) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first frame", [] {}},
        {"a sprite moves by a fraction", [&] { scene.a.x += 3.3f; scene.a.y -= 1.7f; }},
        {"a sprite turns", [&] { scene.b_turn = 17.0f; }},
        {"turned further, flipped and half filled", [&] { scene.b_turn = -131.5f; scene.b_flip = true; scene.b_fill = 0.55f; }},
        {"the text changes", [&] { scene.label = "Gold 12,345"; }},
        {"two overlapping sprites change order", [&] { scene.swap = true; }},
        {"a fill goes", [&] { scene.show_c = false; }},
        {"a fill comes back", [&] { scene.show_c = true; }},
        {"a world sprite moves", [&] { zombie->set_position({-190.5f, 96.0f}); }},
        {"an opaque panel comes", [&] { scene.cover = true; }},
        {"something moves under it", [&] { scene.mover.x += 40.0f; }},
        {"the panel goes", [&] { scene.cover = false; }},
        {"the clip shrinks", [&] { scene.clip = {310, 0, 60, 1280}; }},
        {"the clip goes", [&] { scene.clip = {0, 0, 720, 1280}; }},
        {"a node goes", [&] { zombie->set_active(false); }},
        {"bands over everything", [&] { scene.bands = true; }},
        {"things move under the bands", [&] { scene.a.x += 7.0f; scene.b_turn = 45.0f; }},
        {"a gap opens between two bands", [&] { scene.gap = 37.0f; }},
        {"something moves in the gap", [&] { scene.a.y = 205.0f; }},
        {"the bands go", [&] { scene.bands = false; }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expect_same_as_whole(name);
    }
}

TEST_F(RenderChanges, DrawsAgainOnlyWhatChangedAndNothingHidden) {
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 720u * 1280u) << "the first frame is drawn whole";
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "nothing changed";

    scene.a.x += 1.0f;  // a 120 x 90 sprite one pixel over: its tiles old and new
    kept.render(world);
    EXPECT_GT(kept.changed_pixels(), 120u * 90u);
    EXPECT_LE(kept.changed_pixels(), 9u * 7u * 256u);

    scene.cover = true;
    zombie->set_position({-200.0f, -300.0f});  // the world sprite goes under it too
    kept.render(world);
    scene.mover.y += 25.0f;  // both move, wholly under the opaque panel
    zombie->set_position({-190.0f, -320.0f});
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "a change under an opaque panel draws nothing";

    scene.bands = true;  // bands hide the screen between them, none of them the whole
    kept.render(world);
    scene.a.y += 30.0f;
    scene.b_turn += 10.0f;
    zombie->set_position({-150.0f, 0.0f});
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "a change under opaque bands draws nothing";
}

}  // namespace
