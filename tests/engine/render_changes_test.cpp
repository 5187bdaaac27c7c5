// The software back end draws a frame again only where it changed: each
// frame of a run of changes must equal the same frame drawn whole by a fresh
// renderer, pixel for pixel, and an unchanged or hidden change draws nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/art_atlas.hpp"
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
    bool plate = false;         // a button's rounded plate, opaque but for its corners and edge, over the mover
    bool plate_ground = false;  // a see-through fill, sprite and line of text just under it
    bool popup = false;         // a see-through dimmer over everything, an opaque box on it and three cells
};

constexpr Rect kPlate{40, 640, 640, 560};
constexpr Rect kBox{60, 300, 600, 700};
constexpr Rect kCell{110, 400, 100, 80};  // the first of three, 180 apart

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
        if (s_.plate_ground) {
            c.fill_rect(kPlate, {255, 0, 0, 128});
            eng::SpriteLook faded;
            faded.alpha = 0.5f;
            c.draw_sprite("z2", kPlate, faded);
            eng::TextStyle under;
            under.font_size = 40;
            const std::string line(36, 'W');
            for (float y : {650.0f, 900.0f}) c.draw_text(line, {kPlate.x + 2.0f, y}, under);
        }
        if (s_.plate) c.draw_sprite("btn_plate", kPlate, {});
        if (s_.bands) {  // a header, a menu and a bottom bar
            c.fill_rect({0, 0, 720, 200}, {60, 20, 20, 255});
            c.draw_sprite("bg_menu", {0, 200 + s_.gap, 720, 900 - s_.gap}, {});
            c.fill_rect({0, 1100, 720, 180}, {20, 60, 20, 255});
        }
        if (s_.popup) {
            c.fill_rect({0, 0, 720, 1280}, {0, 0, 0, 178});
            c.fill_rect(kBox, {60, 54, 84, 255});
            for (int i = 0; i < 3; ++i)
                c.fill_rect({kCell.x + 180.0f * static_cast<float>(i), kCell.y, kCell.w, kCell.h}, {255, 200, 60, 160});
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
        {"a sprite moves by a fraction",
         [&] {
             scene.a.x += 3.3f;
             scene.a.y -= 1.7f;
         }},
        {"a sprite turns", [&] { scene.b_turn = 17.0f; }},
        {"turned further, flipped and half filled",
         [&] {
             scene.b_turn = -131.5f;
             scene.b_flip = true;
             scene.b_fill = 0.55f;
         }},
        {"the text changes", [&] { scene.label = "Gold 12,345"; }},
        {"two overlapping sprites change order", [&] { scene.swap = true; }},
        {"a fill goes", [&] { scene.show_c = false; }},
        {"a fill comes back", [&] { scene.show_c = true; }},
        {"a world sprite moves",
         [&] {
             zombie->set_position({-190.5f, 96.0f});
         }},
        {"an opaque panel comes", [&] { scene.cover = true; }},
        {"something moves under it", [&] { scene.mover.x += 40.0f; }},
        {"the panel goes", [&] { scene.cover = false; }},
        {"a rounded plate comes", [&] { scene.plate = true; }},
        {"something moves under its middle", [&] { scene.mover.y += 25.0f; }},
        {"something moves out across its edge", [&] { scene.mover.x = 10.0f; }},
        {"things come under the plate", [&] { scene.plate_ground = true; }},
        {"the plate goes",
         [&] {
             scene.plate = false;
             scene.plate_ground = false;
             scene.mover = {300, 900, 80, 80};
         }},
        {"a popup comes over everything", [&] { scene.popup = true; }},
        {"something moves beside its box", [&] { scene.a.x += 5.0f; }},
        {"the popup goes", [&] { scene.popup = false; }},
        {"it comes again as something moves under its box",
         [&] {
             scene.popup = true;
             scene.mover.x += 30.0f;
         }},
        {"and goes again", [&] { scene.popup = false; }},
        {"the clip shrinks",
         [&] {
             scene.clip = {310, 0, 60, 1280};
         }},
        {"the clip goes",
         [&] {
             scene.clip = {0, 0, 720, 1280};
         }},
        {"a node goes", [&] { zombie->set_active(false); }},
        {"bands over everything", [&] { scene.bands = true; }},
        {"things move under the bands",
         [&] {
             scene.a.x += 7.0f;
             scene.b_turn = 45.0f;
         }},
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

    scene.cover = false;
    scene.plate = true;  // not opaque to its edge, but its middle hides what lies under it
    kept.render(world);
    scene.mover.y += 25.0f;
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "a change under a plate's opaque middle draws nothing";
    scene.mover.x = 10.0f;  // out past its left edge
    kept.render(world);
    EXPECT_GT(kept.changed_pixels(), 0u);
    scene.plate = false;
    scene.cover = true;

    scene.bands = true;  // bands hide the screen between them, none of them the whole
    kept.render(world);
    scene.a.y += 30.0f;
    scene.b_turn += 10.0f;
    zombie->set_position({-150.0f, 0.0f});
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "a change under opaque bands draws nothing";
}

// A popup over a still screen draws only itself over the kept frame: the
// dimmer where the box does not lie over it, the box and its cells (what lay
// under the box, now wholly hidden, draws nothing either).
TEST_F(RenderChanges, APopupOverAStillScreenDrawsOnlyItselfOverTheKeptFrame) {
    auto drawn = [](eng::SoftwareRenderer& r) { return r.prepare_context()->last_frame_pixels(); };
    kept.render(world);
    kept.render(world);
    scene.popup = true;
    kept.render(world);
    const std::size_t dimmer = 720u * 1280u - 600u * 700u, box = 600u * 700u, cells = 3u * 100u * 80u;
    EXPECT_EQ(kept.changed_pixels(), 720u * 1280u);
    EXPECT_EQ(drawn(kept), dimmer + box + cells);
    eng::SoftwareRenderer fresh;
    fresh.render(world);
    EXPECT_GT(drawn(fresh), drawn(kept) + 400000u) << "drawn whole, the screen under the dimmer is drawn too";
    kept.render(world);
    EXPECT_EQ(drawn(kept), 0u) << "nothing changed";
}

// Only what lies under a plate's opaque middle may be left out: through its
// clear corners and soft edge what lies under the plate still shows.
TEST_F(RenderChanges, APlateHidesOnlyWhatLiesUnderItsOpaqueMiddle) {
    auto whole = [&] {
        eng::SoftwareRenderer fresh;
        fresh.render(world);
        eng::Image img;
        EXPECT_TRUE(fresh.capture_frame(img));
        return img;
    };
    scene.plate_ground = true;
    const eng::Image ground = whole();
    scene.plate = true;
    const eng::Image plated = whole();
    const eng::Image art = eng::generate_art("btn_plate");
    ASSERT_TRUE(art.valid());
    std::size_t clear = 0, differ = 0, hidden = 0;
    for (int y = 640; y < 1200; ++y) {
        for (int x = 40; x < 680; ++x) {
            const int tx = static_cast<int>((static_cast<float>(x) + 0.5f - kPlate.x) * art.width / kPlate.w);
            const int ty = static_cast<int>((static_cast<float>(y) + 0.5f - kPlate.y) * art.height / kPlate.h);
            const std::uint8_t a = art.pixel(tx, ty).a;
            const bool same = ground.pixel(x, y) == plated.pixel(x, y);
            if (a == 0) {
                ++clear;
                differ += !same;
            } else if (a == 255) {
                hidden += !same;
            }
        }
    }
    EXPECT_GT(clear, 1000u) << "the plate has clear corners";
    EXPECT_GT(hidden, 100000u) << "and an opaque middle";
    EXPECT_EQ(differ, 0u) << "under a clear texel the frame is as without the plate";
}

constexpr Rect kShakePlate{208, 896, 320, 240};

// A camera shake moves the world's picture: interface over it, with an
// opaque header that hides a part of it.
class ShakeInterface : public eng::Behaviour, public eng::Drawable {
public:
    std::string label = "Kills 12";
    float header_tint = 60.0f;
    bool dimmed = false;  // a popup's see-through dimmer over the whole frame, and its box
    bool plate = false;   // a rounded plate over the field (opaque but for its corners and edge), a label on it
    std::string plate_label = "Claim";
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        c.fill_rect({0, 0, 720, 160}, {static_cast<std::uint8_t>(header_tint), 20, 20, 255});
        if (plate) {
            c.draw_sprite("btn_plate", kShakePlate, {});
            eng::TextStyle on;
            on.font_size = 32;
            c.draw_text(plate_label, {360, 1000}, (on.align = eng::TextAlign::Center, on));
        }
        c.draw_sprite("Icon_Gem", {20, 30, 90, 90}, {});
        eng::SpriteLook glass;
        glass.alpha = 0.6f;
        c.draw_sprite("g3", {250, 700, 200, 90}, glass);  // a button over the field
        eng::TextStyle t;
        t.font_size = 28;
        c.draw_text(label, {360, 720}, (t.align = eng::TextAlign::Center, t));
        if (dimmed) {
            c.fill_rect({0, 0, 720, 1280}, {0, 0, 0, 166});
            c.fill_rect(kBox, {60, 54, 84, 255});
        }
    }
};

// A number over the field, drawn in the world's layers (a hit's damage).
class WorldNumber : public eng::Behaviour, public eng::Drawable {
public:
    std::string text = "-12";
    void set_text(std::string t) { text = std::move(t); }
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kWorldLayer, 5.0f}; }
    void draw(eng::RenderContext& c) override {
        eng::TextStyle t;
        t.font_size = 34;
        t.color = {255, 90, 60, 255};
        c.draw_text(text, {290.0f, 690.0f}, t);
    }
};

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

struct ShakeFrames : RenderChanges {
    ShakeFrames() {
        scene.cover = false;
        world.find("painter")->set_active(false);
        eng::Node* bg = world.create("bg");
        bg->add<eng::Sprite>("bg_field", eng::Vec2{720.0f, 1280.0f})->set_sorting_order(-100);
        eng::Node* turned = world.create("turned");
        turned->add<eng::Sprite>("m_4", eng::Vec2{120.0f, 80.0f})->set_alpha(0.7f);
        turned->set_position({150.0f, -200.0f});
        turned->set_rotation(33.0f);
        edge = world.create("edge");  // across the left edge of the screen
        edge->add<eng::Sprite>("z2", eng::Vec2{100.0f, 100.0f});
        edge->set_position({-355.0f, 0.0f});
        ui = world.create("ui")->add<ShakeInterface>();
        camera = world.find("cam")->get<eng::Camera>();
        number = world.create("number");
        number_text = number->add<WorldNumber>();
        number->set_active(false);
        // A world sprite inside a clip, below the world sprites made after it.
        eng::Node* clipper = world.create("clipper");
        clipper->add<Clip>(Rect{100, 900, 300, 200});
        clipped = world.create("clipped", clipper);
        clipped->add<eng::Sprite>("z2", eng::Vec2{200.0f, 200.0f});
        clipped->set_position({-150.0f, -350.0f});
        clipper->set_active(true);
        clipped->set_active(false);
        eng::Node* over = world.create("over the clipped one");
        over->add<eng::Sprite>("g3", eng::Vec2{120.0f, 90.0f})->set_sorting_order(50);
        over->set_position({-170.0f, -330.0f});
    }
    eng::Node* number = nullptr;
    WorldNumber* number_text = nullptr;
    eng::Node* clipped = nullptr;
    eng::Node* edge = nullptr;
    ShakeInterface* ui = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(ShakeFrames, AShakeFrameEqualsTheWholeFrameAtTheSameRoundedOffset) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"at rest", [] {}},
        {"a shake",
         [&] {
             camera->set_shake({3.4f, 2.2f});
         }},  // 3 right, 2 up
        {"the other way",
         [&] {
             camera->set_shake({-6.6f, -4.5f});
         }},
        {"sideways only",
         [&] {
             camera->set_shake({5.0f, -4.5f});
         }},
        {"up and down only",
         [&] {
             camera->set_shake({5.0f, 9.0f});
         }},
        {"a world sprite moves while it shakes",
         [&] {
             zombie->set_position({-150.0f, 120.0f});
             camera->set_shake({-2.0f, 1.0f});
         }},
        {"the interface changes while it shakes",
         [&] {
             ui->label = "Kills 13";
             camera->set_shake({4.0f, 3.0f});
         }},
        {"the header changes while it shakes",
         [&] {
             ui->header_tint = 90.0f;
             camera->set_shake({1.0f, -1.0f});
         }},
        {"a sprite goes while it shakes",
         [&] {
             edge->set_active(false);
             camera->set_shake({-1.0f, -1.0f});
         }},
        {"a sprite comes while it shakes",
         [&] {
             edge->set_active(true);
             camera->set_shake({-9.0f, 8.0f});
         }},
        {"less than a pixel: the same place",
         [&] {
             camera->set_shake({-9.2f, 8.3f});
         }},
        {"a shake of a screen's size",
         [&] {
             camera->set_shake({700.0f, -1200.0f});
         }},
        {"back at rest", [&] { camera->set_shake({}); }},
        {"a popup's dimmer comes", [&] { ui->dimmed = true; }},
        {"a shake under it",
         [&] {
             camera->set_shake({3.0f, -2.0f});
         }},
        {"a world sprite moves under it while it shakes",
         [&] {
             zombie->set_position({-140.0f, 110.0f});
             camera->set_shake({-4.0f, 5.0f});
         }},
        {"the interface changes under it while it shakes",
         [&] {
             ui->label = "Kills 14";
             camera->set_shake({2.0f, 2.0f});
         }},
        {"the dimmer goes while it shakes",
         [&] {
             ui->dimmed = false;
             camera->set_shake({-3.0f, -3.0f});
         }},
        {"a plate comes over the field", [&] { ui->plate = true; }},
        {"a shake under the plate",
         [&] {
             camera->set_shake({6.0f, -5.0f});
         }},
        {"a world sprite moves under it while it shakes",
         [&] {
             zombie->set_position({20.0f, -150.0f});
             camera->set_shake({-5.0f, 4.0f});
         }},
        {"the plate's label changes while it shakes",
         [&] {
             ui->plate_label = "Claimed";
             camera->set_shake({3.0f, 7.0f});
         }},
        {"a still frame after the shake, the world changing",
         [&] {
             zombie->set_position({60.0f, -90.0f});
         }},
        {"another still frame, the world changing under the button",
         [&] {
             zombie->set_position({0.0f, 20.0f});
         }},
        {"a shake after still frames that changed the world",
         [&] {
             camera->set_shake({-4.0f, -6.0f});
         }},
        {"a world number comes while it shakes",
         [&] {
             number->set_active(true);
             camera->set_shake({2.0f, -3.0f});
         }},
        {"the world number changes while it shakes",
         [&] {
             number_text->set_text("-47");
             camera->set_shake({-3.0f, 2.0f});
         }},
        {"a world sprite off the frame at this shake",
         [&] {
             edge->set_position({-405.0f, 0.0f});
             camera->set_shake({-8.0f, 0.0f});
         }},
        {"and on it at the next",
         [&] {
             camera->set_shake({9.0f, 0.0f});
         }},
        {"a clipped world sprite while it shakes",
         [&] {
             clipped->set_active(true);
             camera->set_shake({5.0f, 5.0f});
         }},
        {"it moves while it shakes",
         [&] {
             clipped->set_position({130.0f, -160.0f});
             camera->set_shake({-5.0f, 4.0f});
         }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expect_same_as_whole(name);
    }
}

TEST_F(ShakeFrames, AShakeDrawsOnlyTheUncoveredEdgesAndWhatLiesOverTheWorld) {
    kept.render(world);
    camera->set_shake({4.0f, -3.0f});
    kept.render(world);
    const std::size_t whole = 720u * 1280u;
    // The edges the move uncovers (a tile wide) and the tiles of the gem, the
    // button and the label; not the header, not the moved field.
    EXPECT_GT(kept.changed_pixels(), 0u);
    EXPECT_LT(kept.changed_pixels(), whole / 6) << "most of the field moved instead of being drawn";
    kept.render(world);
    EXPECT_EQ(kept.changed_pixels(), 0u) << "a shake that stays put draws nothing";
    // Under a popup's dimmer over the whole frame the field still moves:
    // the dimmer blends every pixel alike.
    ui->dimmed = true;
    kept.render(world);
    camera->set_shake({-2.0f, 5.0f});
    kept.render(world);
    EXPECT_GT(kept.changed_pixels(), 0u);
    EXPECT_LT(kept.changed_pixels(), whole / 6) << "under the dimmer too, most of the field moved";
}

// Under a see-through button the field's layers are not drawn again while
// it shakes: the kept picture of the world moves, and only the button and
// its label are drawn over it.
TEST_F(ShakeFrames, AShakeDrawsTheInterfaceOverTheWorldsPictureNotTheWorldBelowIt) {
    for (int k = 0; k < 8; ++k) {  // the field's layers under the button
        eng::Node* layer = world.create("layer " + std::to_string(k));
        layer->add<eng::Sprite>("g3", eng::Vec2{260.0f, 150.0f})->set_alpha(0.5f);
        layer->set_position({0.0f, -105.0f});
    }
    kept.render(world);
    camera->set_shake({3.0f, -2.0f});
    kept.render(world);  // the first shake draws the world's picture whole
    camera->set_shake({-3.0f, 4.0f});
    kept.render(world);
    expect_same_as_whole("the second shake");
    camera->set_shake({2.0f, 2.0f});
    kept.render(world);
    // The button (200 x 90) with its label and the gem, and the edges the
    // shake uncovers; drawn again under them, the nine layers would give
    // several times as many.
    const std::size_t edges = 720u * 16u * 2u + 1280u * 16u * 2u;
    EXPECT_LT(kept.drawn_pixels(), edges + 4u * 200u * 90u) << "the field's layers under the button were drawn again";
    expect_same_as_whole("the third shake");
}

// A panel over the field whose middle is opaque but whose corners and edge
// are not keeps the pixels of its middle while the field moves below.
TEST_F(ShakeFrames, AShakeKeepsWhatLiesUnderAnUnchangedPanelsOpaqueMiddle) {
    auto shaken = [&](bool plate) {
        ui->plate = plate;
        camera->set_shake({});
        kept.render(world);
        camera->set_shake({5.0f, -4.0f});
        kept.render(world);
        return kept.changed_pixels();
    };
    const std::size_t without = shaken(false);
    const std::size_t with = shaken(true);
    const auto plate = static_cast<std::size_t>(kShakePlate.w * kShakePlate.h);
    // Drawn again, its tiles would add more than the plate's pixels (its edge
    // tiles stick out); kept, only its edge and label are drawn.
    EXPECT_LT(with, without + plate * 7 / 8) << "the plate's middle was drawn again";
    expect_same_as_whole("after the shake under the plate");
}

}  // namespace
