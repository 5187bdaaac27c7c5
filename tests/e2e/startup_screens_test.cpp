#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

// A Korean first run from a new profile, photographed on the logo (mid-fade,
// the game name shows), the start-up loading screen and two comic pages.
// The pictures are kept in the build folder for review.
TEST(E2eStartupScreens, LogoLoadingAndComicPagesArePictures) {
    const auto shots = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const std::vector<std::string> files = {"e2e_logo.png", "e2e_loading.png", "e2e_comic_1.png", "e2e_comic_5.png",
                                            "e2e_flat.png"};
    for (const auto& f : files) std::filesystem::remove(shots / f);
    auto at = [&shots](const std::string& f) { return "\"" + (shots / f).string() + "\""; };
    const e2e::ScopedEnv env{{"IDLE_SHOOTER_LANGUAGE", "Korean"}, {"IDLE_SHOOTER_COUNTRY", "KR"}};
    e2e::TempDir profile;
    // Logo 0 - 4 s, notice at once, promotion 2 s (first start), loading 2 s.
    const std::string script =
        "pref set Language 1\npref set GDPR_COUNTY_AGREE 1\n"
        "wait 1.5\nscreenshot " +
        at(files[0]) +
        "\n"
        "wait 5\nscene\nscreenshot " +
        at(files[1]) +
        "\n"
        "wait 2\nscene\nscreenshot " +
        at(files[2]) +
        "\n"
        "press Canvas/BTN_RIGHT\npress Canvas/BTN_RIGHT\npress Canvas/BTN_RIGHT\n"
        "press Canvas/BTN_RIGHT\nframes 1\nscreenshot " +
        at(files[3]) +
        "\n"
        "press Canvas/BTN_END\nwait 1\nscene\n";
    const auto r = e2e::run_script(profile, script);
    ASSERT_EQ(r.exit_code, 0) << r.err << r.out;
    EXPECT_EQ(e2e::printed_scenes(r.out),
              (std::vector<std::string>{"scene 3_Loading", "scene 4_Comic", "scene GamePlay"}))
        << r.out;

    // A scene of one flat colour, for scale: each picture holds far more.
    const auto flat =
        e2e::run_game({"--headless", "--profile", profile.path().string(), "--scene", "Test_Buttons", "--script", "-"},
                      "frames 2\nscreenshot " + at(files[4]) + "\n");
    ASSERT_EQ(flat.exit_code, 0) << flat.err;
    const std::size_t empty = e2e::png_data_size(shots / files[4]);
    ASSERT_GT(empty, 0u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(e2e::png_data_size(shots / files[i]), 2 * empty) << files[i];
}

// Every scene the start-up chain and the battle road load by name exists in
// the binary.
TEST(E2eStartupScreens, EveryNamedSceneIsRegistered) {
    for (const char* name :
         {"0_Logo", "GDPR_MORNBROOK", "1_AD", "4_Comic", "GamePlay", "4_Loading_tohunting", "5_Loading_tolobby"}) {
        e2e::TempDir profile;
        const auto r = e2e::run_game(
            {"--headless", "--profile", profile.path().string(), "--scene", name, "--script", "-"}, "scene\n");
        EXPECT_EQ(r.exit_code, 0) << name << ": " << r.err;
        EXPECT_EQ(r.out, "scene " + std::string(name) + "\n") << name;
    }
}

// A later run (first start done, the tutorial seen) whose web addresses are
// set but unreachable: the notice and the promotion screen move on by
// themselves and the run reaches the lobby, the event switches written as 0.
// How soon the refused requests answer depends on the machine, not on game
// time, so the run is given game time for every screen's own timer (notice
// 15 s, promotion 6 s + 1 s, loading 2 s) and only the order is asserted.
TEST(E2eStartupScreens, WithoutNetworkTheNoticeAndPromotionMoveOnToTheLobby) {
    const e2e::ScopedEnv env{{"IDLE_SHOOTER_LANGUAGE", "English"},
                             {"IDLE_SHOOTER_COUNTRY", "US"},
                             {"IDLE_SHOOTER_NOTICE_BASE_URL", "http://127.0.0.1:1/file/"},
                             {"IDLE_SHOOTER_NOTICE_ENTITY", "notice_main"},
                             {"IDLE_SHOOTER_PROMO_SHEET_BASE_URL", "http://127.0.0.1:1"},
                             {"IDLE_SHOOTER_PROMO_SHEET_DOC_ID", "DOC_1"},
                             {"IDLE_SHOOTER_PROMO_APP_ID", "org.test.app"}};
    e2e::TempDir profile;
    const auto r = e2e::run_script(profile,
                                   "pref set GDPR_COUNTY_AGREE 1\npref set FIRST_PLAY 1\n"
                                   "pref set Tutorial 1\npref set EVENT1 2\nwait 30\nscene\n"
                                   "pref get EVENT1\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(e2e::scene_names(e2e::scene_lines(r.err)),
              (std::vector<std::string>{"0_Logo", "1_AD", "2_Notice", "2_Promotion", "3_Loading", "GamePlay"}))
        << r.err;
    EXPECT_EQ(e2e::printed_scenes(r.out), (std::vector<std::string>{"scene GamePlay"})) << r.out;
    EXPECT_NE(r.out.find("EVENT1 = 0"), std::string::npos) << r.out;
}

}  // namespace
