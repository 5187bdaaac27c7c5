#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/world.hpp"

namespace {

using eng::FontLibrary;
using eng::FontScript;

// Opening the CJK collection is slow; one library serves the suite.
FontLibrary& fonts() {
    static FontLibrary lib;
    return lib;
}

int coverage(const eng::Image& img) {
    int n = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 100 ? 1 : 0;
    return n;
}

TEST(RenderFont, FacePerLanguage) {
    ASSERT_TRUE(fonts().available());
    EXPECT_EQ(eng::font_script_for_language(1), FontScript::Korean);
    EXPECT_EQ(eng::font_script_for_language(4), FontScript::TraditionalChinese);
    EXPECT_EQ(eng::font_script_for_language(9), FontScript::Latin);
    EXPECT_EQ(eng::font_script_for_language(-3), FontScript::Latin);
    EXPECT_NE(fonts().face_name(FontScript::Korean).find("KR"), std::string::npos);
    EXPECT_NE(fonts().face_name(FontScript::Japanese).find("JP"), std::string::npos);
    EXPECT_NE(fonts().face_name(FontScript::SimplifiedChinese).find("SC"), std::string::npos);
    EXPECT_NE(fonts().face_name(FontScript::TraditionalChinese).find("TC"), std::string::npos);
}

// Each of the ten languages draws its own sample as real glyphs.
TEST(RenderFont, AllLanguagesRasterise) {
    const char* samples[10] = {"Attack",         "공격력 증가",  "攻撃力アップ",   "攻击力提升",  "攻擊力提升",
                               "Attaque élevée", "Ataque señal", "Angriff größer", "Ataque ação", "Атака растёт"};
    for (int lang = 0; lang < 10; ++lang) {
        eng::Image img;
        ASSERT_TRUE(fonts().rasterize(samples[lang], 32, lang, img)) << lang;
        EXPECT_GE(img.height, 32) << lang;
        EXPECT_GT(coverage(img), 100) << lang;
        float w = fonts().measure(samples[lang], 32, lang);
        EXPECT_NEAR(w, static_cast<float>(img.width), 2.0f) << lang;
    }
    for (char32_t cp : {U'한', U'語', U'汉', U'Ж', U'é'}) {
        EXPECT_TRUE(fonts().has_glyph(cp, 0)) << static_cast<unsigned>(cp);
    }
}

// The language list names each language in its own script: the faces of
// the other scripts are closed as others open, and drawn again alike.
TEST(RenderFont, OtherScriptsShareTwoOpenFacesAndDrawAlikeWhenOpenedAgain) {
    FontLibrary lib;
    ASSERT_TRUE(lib.available());
    const struct {
        int language;
        const char* text;
    } names[] = {{0, "English"}, {1, "한국어"}, {2, "日本語"}, {3, "简体中文"}, {4, "繁體中文"}};
    std::vector<eng::Image> first;
    for (const auto& n : names) {
        first.emplace_back();
        ASSERT_TRUE(lib.rasterize(n.text, 28, n.language, first.back())) << n.text;
        EXPECT_LE(lib.open_faces(), 2u) << n.text;
    }
    for (std::size_t i = 0; i < std::size(names); ++i) {
        eng::Image again;
        ASSERT_TRUE(lib.rasterize(names[i].text, 28, names[i].language, again)) << names[i].text;
        EXPECT_EQ(again.width, first[i].width) << names[i].text;
        EXPECT_EQ(again.rgba, first[i].rgba) << names[i].text;
        EXPECT_NEAR(lib.measure(names[i].text, 28, names[i].language), static_cast<float>(again.width), 2.0f);
    }
    EXPECT_LE(lib.open_faces(), 2u);
}

// A scene's settling closes the faces and forgets the widths no text used
// since the mark; a text asked again is drawn and measured as before.
TEST(RenderFont, FacesUnusedSinceAMarkCloseAndDrawAlikeWhenOpenedAgain) {
    FontLibrary lib;
    ASSERT_TRUE(lib.available());
    eng::Image latin, korean;
    ASSERT_TRUE(lib.rasterize("English", 28, 0, latin));
    ASSERT_TRUE(lib.rasterize("한국어", 28, 1, korean));
    const float korean_width = lib.measure("한국어", 28, 1);
    const std::size_t open = lib.open_faces();
    ASSERT_GE(open, 1u);

    const std::uint64_t mark = lib.use_mark();
    eng::Image again;
    ASSERT_TRUE(lib.rasterize("English", 28, 0, again));  // used after the mark: kept
    lib.drop_unused_since(mark);
    EXPECT_GE(lib.open_faces(), 1u);
    EXPECT_EQ(again.rgba, latin.rgba);

    lib.drop_unused_since(lib.use_mark());  // nothing used since
    EXPECT_EQ(lib.open_faces(), 0u);
    ASSERT_TRUE(lib.rasterize("한국어", 28, 1, again));
    EXPECT_EQ(again.width, korean.width);
    EXPECT_EQ(again.rgba, korean.rgba);
    EXPECT_EQ(lib.measure("한국어", 28, 1), korean_width);
    ASSERT_TRUE(lib.rasterize("English", 28, 0, again));
    EXPECT_EQ(again.rgba, latin.rgba);
}

// A scene's loading leaves the last scene's faces open while the new one
// settles (its first frames draw what it shows), then closes them.
TEST(RenderFont, TheLastScenesFacesCloseOnceTheNewSceneHasSettled) {
    FontLibrary lib;
    ASSERT_TRUE(lib.available());
    eng::World world;
    world.services().set<FontLibrary>(&lib);
    world.register_scene("lobby", [](eng::World& w) { w.create("lobby"); });
    world.register_scene("battle", [](eng::World& w) { w.create("battle"); });
    world.load_scene_now("lobby");
    eng::Image text;
    ASSERT_TRUE(lib.rasterize("한국어", 28, 1, text));  // what the lobby drew
    world.load_scene_now("battle");
    int frames = 0;
    for (; frames < 600 && lib.open_faces() > 0; ++frames) world.step(1.0f / 60.0f);
    EXPECT_EQ(lib.open_faces(), 0u);
    EXPECT_GE(frames, 60) << "closed while the new scene was settling";
    EXPECT_LT(frames, 600);
}

TEST(RenderFont, WidthGrowsWithTextAndSize) {
    float a = fonts().measure("Gold", 24, 0);
    EXPECT_GT(a, 0.0f);
    EXPECT_GT(fonts().measure("Gold 1,000", 24, 0), a);
    EXPECT_GT(fonts().measure("Gold", 48, 0), a * 1.5f);
    EXPECT_GT(fonts().line_height(24, 1), 24.0f);
    // Sizes outside the range are clamped rather than refused.
    EXPECT_GT(fonts().measure("x", -5, 0), 0.0f);
    EXPECT_GT(fonts().measure("x", 100000, 0), 0.0f);
}

// Missing glyphs, broken UTF-8 and control characters draw what they can.
TEST(RenderFont, BadTextDoesNotStopDrawing) {
    EXPECT_FALSE(fonts().has_glyph(0x10FFFD, 0));
    eng::Image img;
    EXPECT_TRUE(
        fonts().rasterize("A\xf4\x8f\xbf\xbd"
                          "B",
                          24, 0, img));  // unassigned code point in the middle
    EXPECT_TRUE(
        fonts().rasterize("\xc3(\xff"
                          "abc",
                          24, 0, img));
    EXPECT_GT(coverage(img), 10);
    EXPECT_FALSE(fonts().rasterize("", 24, 0, img));
    EXPECT_TRUE(img.empty());
    EXPECT_FALSE(fonts().rasterize("\n\t", 24, 0, img));  // nothing printable
    EXPECT_FLOAT_EQ(fonts().measure("ab\ncd", 24, 0), fonts().measure("abcd", 24, 0));
}

TEST(RenderFont, NoLoadableFontStillMeasures) {
    auto dir = std::filesystem::temp_directory_path() / "idle_render_no_fonts";
    std::filesystem::create_directories(dir);
    eng::FontConfig config;
    config.primary = {dir / "missing.ttc"};
    config.fallbacks = {dir / "missing.ttf"};
    config.search_dirs = {dir};
    FontLibrary none(config);
    EXPECT_FALSE(none.available());
    EXPECT_GT(none.measure("Hello", 20, 0), 0.0f);
    EXPECT_GT(none.measure("안녕", 20, 1), none.measure("ab", 20, 1));  // full-width estimate
    eng::Image img;
    EXPECT_FALSE(none.rasterize("Hello", 20, 0, img));
    EXPECT_FALSE(none.has_glyph(U'A', 0));
}

TEST(RenderFont, FallbackFontAloneServesLatin) {
    std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    eng::FontConfig config;
    config.primary = {"/nonexistent/font.ttc"};
    config.fallbacks = {dejavu};
    FontLibrary lib(config);
    ASSERT_TRUE(lib.available());
    EXPECT_EQ(lib.primary_path(), dejavu);
    eng::Image img;
    EXPECT_TRUE(lib.rasterize("Privet Привет", 24, 9, img));
    EXPECT_GT(coverage(img), 50);
}

}  // namespace
