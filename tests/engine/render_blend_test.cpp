// The software rasteriser blends whole rows at a time in vector lanes; each
// pixel must still be exactly the per-pixel formula: the art tinted, then
// source-over onto the frame, whatever the row's length.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/art_atlas.hpp"
#include "engine/behaviour.hpp"
#include "engine/font_library.hpp"
#include "engine/render_context.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"

namespace {

std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

constexpr eng::Rgba kGround{40, 90, 160, 255};
constexpr eng::Rgba kTint{200, 150, 100, 180};
constexpr float kAlpha = 0.8f;
constexpr int kX = 101, kY = 50, kRows = 40;

// Where row k's clip starts: inside the art, where it blends, but for the last row.
int clip_x(const eng::Image& art, int k) { return kX + (k == 13 ? 0 : art.width / 3); }

// Rows of a sprite at one texel a pixel over an opaque ground, each clipped
// to kRows lines and another width (1 to 13 pixels and the whole art).
class Rows : public eng::Behaviour, public eng::Drawable {
public:
    explicit Rows(const eng::Image& art) : art_(art) {}
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        c.fill_rect({0, 0, 720, 1280}, kGround);
        eng::SpriteLook look;
        look.tint = kTint;
        look.alpha = kAlpha;
        for (int k = 0; k <= 13; ++k) {
            const float y = static_cast<float>(kY + k * (kRows + 4));
            c.push_clip({static_cast<float>(clip_x(art_, k)), y, k == 13 ? 720.0f : static_cast<float>(k + 1),
                         static_cast<float>(kRows)});
            c.draw_sprite("z7",
                          {static_cast<float>(kX), y, static_cast<float>(art_.width), static_cast<float>(art_.height)},
                          look);
            c.pop_clip();
        }
    }

private:
    const eng::Image& art_;
};

TEST(RenderBlend, EveryPixelOfEveryRowLengthIsTheTintedArtOverTheFrame) {
    const eng::Image art = eng::generate_art("z7");
    ASSERT_TRUE(art.valid());
    eng::World world;
    world.create("rows")->add<Rows>(art);
    eng::SoftwareRenderer renderer;
    renderer.render(world);
    eng::Image frame;
    ASSERT_TRUE(renderer.capture_frame(frame));
    const std::uint32_t ma = static_cast<std::uint32_t>(static_cast<float>(kTint.a) * kAlpha + 0.5f);
    const std::uint8_t ground[3] = {kGround.r, kGround.g, kGround.b};
    const std::uint8_t tint[3] = {kTint.r, kTint.g, kTint.b};
    std::size_t checked = 0, differ = 0, partial = 0;
    for (int k = 0; k <= 13; ++k) {
        const int width = k == 13 ? art.width : k + 1;
        const int x0 = clip_x(art, k);
        const int top = kY + k * (kRows + 4);
        for (int y = 0; y < art.height && y < kRows; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                const std::uint8_t* s =
                    art.rgba.data() + (static_cast<std::size_t>(y) * art.width + static_cast<std::size_t>(x - kX)) * 4u;
                const std::uint8_t* d = frame.rgba.data() + (static_cast<std::size_t>(top + y) * frame.width + x) * 4u;
                const std::uint32_t sa = mul255(s[3], ma);
                partial += sa > 0 && sa < 255;
                for (int ch = 0; ch < 3; ++ch) {
                    const std::uint32_t want = mul255(mul255(s[ch], tint[ch]), sa) + mul255(ground[ch], 255u - sa);
                    differ += d[ch] != want;
                }
                differ += d[3] != 255;
                ++checked;
            }
            // Right of the clip the ground is untouched.
            const std::uint8_t* after =
                frame.rgba.data() + (static_cast<std::size_t>(top + y) * frame.width + x0 + width) * 4u;
            if (k < 13) differ += after[0] != ground[0] || after[1] != ground[1] || after[2] != ground[2];
        }
    }
    EXPECT_GT(partial, 20u) << "the art's edges blend";
    EXPECT_GT(checked, 1000u);
    EXPECT_EQ(differ, 0u);
}

// One sprite over the opaque ground, drawn with a look.
class One : public eng::Behaviour, public eng::Drawable {
public:
    std::string art = "z7";
    eng::Rect rect{};
    eng::SpriteLook look{};
    std::string text;  // drawn at the rectangle's corner instead of the art
    eng::TextStyle style{};
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        c.fill_rect({0, 0, 720, 1280}, kGround);
        if (!text.empty()) c.draw_text(text, {rect.x, rect.y}, style);
        else c.draw_sprite(art, rect, look);
    }
};

// A plain sprite's clear texels are skipped (at its rows' ends and a
// frame's hollow middle) and its opaque ones copied, a row at a time in runs
// found through the scaling: every pixel must still be the formula's, at
// whole-texel scales either way round.
TEST(RenderBlend, PlainSpritesSkipClearTexelsAndCopyOpaqueOnesExactly) {
    struct Case {
        const char* name;
        const char* art;
        int scale;
        bool flip_x, flip_y;
        eng::Rgba tint;
        float alpha;
    };
    const Case cases[] = {
        {"plain", "z7", 1, false, false, {255, 255, 255, 255}, 1.0f},
        {"plain, three times and mirrored", "z7", 3, true, false, {255, 255, 255, 255}, 1.0f},
        {"plain, twice and upside down", "z7", 2, false, true, {255, 255, 255, 255}, 1.0f},
        {"tinted, unfaded", "z7", 2, true, true, {200, 150, 100, 255}, 1.0f},
        {"tinted, unfaded, a texel a pixel", "z7", 1, false, false, {90, 220, 30, 255}, 1.0f},
        {"faded", "z7", 1, false, false, {255, 255, 255, 255}, 0.5f},
        {"a hollow frame", "frame_popup", 1, false, false, {255, 255, 255, 255}, 1.0f},
        {"a hollow frame, three times, mirrored and tinted", "frame_popup", 3, true, false, {200, 150, 100, 255}, 1.0f},
        {"a hollow frame, faded", "frame_popup", 2, false, true, {255, 255, 255, 255}, 0.5f},
    };
    for (const Case& c : cases) {
        const eng::Image art = eng::generate_art(c.art);
        ASSERT_TRUE(art.valid()) << c.art;
        eng::World world;
        One* one = world.create("one")->add<One>();
        one->art = c.art;
        one->rect = {37.0f, 60.0f, static_cast<float>(art.width * c.scale), static_cast<float>(art.height * c.scale)};
        one->look.flip_x = c.flip_x;
        one->look.flip_y = c.flip_y;
        one->look.tint = c.tint;
        one->look.alpha = c.alpha;
        eng::SoftwareRenderer renderer;
        renderer.render(world);
        eng::Image frame;
        ASSERT_TRUE(renderer.capture_frame(frame));
        const std::uint32_t ma = static_cast<std::uint32_t>(static_cast<float>(c.tint.a) * c.alpha + 0.5f);
        const std::uint8_t ground[3] = {kGround.r, kGround.g, kGround.b};
        const std::uint8_t tint[3] = {c.tint.r, c.tint.g, c.tint.b};
        std::size_t clear = 0, opaque = 0, partial = 0, differ = 0;
        for (int y = 0; y < art.height * c.scale; ++y) {
            for (int x = 0; x < art.width * c.scale; ++x) {
                const int tx = c.flip_x ? art.width - 1 - x / c.scale : x / c.scale;
                const int ty = c.flip_y ? art.height - 1 - y / c.scale : y / c.scale;
                const std::uint8_t* s = art.rgba.data() + (static_cast<std::size_t>(ty) * art.width + tx) * 4u;
                const std::uint8_t* d =
                    frame.rgba.data() + (static_cast<std::size_t>(60 + y) * frame.width + 37 + x) * 4u;
                clear += s[3] == 0;
                opaque += s[3] == 255;
                partial += s[3] > 0 && s[3] < 255;
                const std::uint32_t sa = mul255(s[3], ma);
                for (int ch = 0; ch < 3; ++ch) {
                    const std::uint32_t want = mul255(mul255(s[ch], tint[ch]), sa) + mul255(ground[ch], 255u - sa);
                    differ += d[ch] != want;
                }
                differ += d[3] != 255;
            }
        }
        EXPECT_GT(clear, 100u) << c.name;
        EXPECT_GT(opaque, 100u) << c.name;
        EXPECT_GT(partial, 20u) << c.name;
        EXPECT_EQ(differ, 0u) << c.name;
    }
}

// A line of text is its glyphs' coverage as the alpha of its colour over
// the frame, whatever part of each row is left out as uncovered.
TEST(RenderBlend, TextIsItsCoverageInItsColourOverTheFrame) {
    static eng::FontLibrary fonts;
    const std::string line = "  Kills 1,234 ";
    constexpr int kSize = 36;
    eng::Image glyphs;
    ASSERT_TRUE(fonts.rasterize(line, kSize, 0, glyphs) && glyphs.valid());
    eng::World world;
    world.services().set<eng::FontLibrary>(&fonts);
    One* one = world.create("line")->add<One>();
    one->text = line;
    one->rect = {static_cast<float>(kX), static_cast<float>(kY), 0.0f, 0.0f};
    one->style.font_size = kSize;
    one->style.color = kTint;
    eng::SoftwareRenderer renderer;
    renderer.render(world);
    eng::Image frame;
    ASSERT_TRUE(renderer.capture_frame(frame));
    const std::uint8_t ground[3] = {kGround.r, kGround.g, kGround.b};
    const std::uint8_t colour[3] = {kTint.r, kTint.g, kTint.b};
    std::size_t clear = 0, inked = 0, differ = 0;
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            const std::uint8_t coverage = glyphs.pixel(x, y).a;
            const std::uint32_t sa = mul255(coverage, kTint.a);
            const std::uint8_t* d = frame.rgba.data() + (static_cast<std::size_t>(kY + y) * frame.width + kX + x) * 4u;
            clear += coverage == 0;
            inked += coverage != 0;
            for (int ch = 0; ch < 3; ++ch) differ += d[ch] != mul255(colour[ch], sa) + mul255(ground[ch], 255u - sa);
        }
    }
    EXPECT_GT(clear, 1000u) << "the line has uncovered margins";
    EXPECT_GT(inked, 500u);
    EXPECT_EQ(differ, 0u);
}

}  // namespace
