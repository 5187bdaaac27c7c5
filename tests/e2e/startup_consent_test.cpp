#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

// A new profile whose player speaks `language` in `country` (the device
// bridge's settings, through the environment); no web addresses are set.
e2e::RunResult run_as(const e2e::TempDir& profile, const char* language, const char* country,
                      const std::string& script) {
    const e2e::ScopedEnv env{{"IDLE_SHOOTER_LANGUAGE", language}, {"IDLE_SHOOTER_COUNTRY", country}};
    return e2e::run_script(profile, script);
}

const std::string kKorea = "Canvas/UI_0_ALL/UI_CHECKIMG_KOREA";

TEST(E2eConsent, EnglishPlayerOutsideTheListPassesAndTheFirstRunReachesTheComic) {
    e2e::TempDir profile;
    const auto r =
        run_as(profile, "English", "US", "wait 10\nscene\npref get GDPR_COUNTY_AGREE\npref get FIRST_PLAY\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto scenes = e2e::scene_lines(r.err);
    EXPECT_EQ(e2e::scene_names(scenes), (std::vector<std::string>{"0_Logo", "GDPR_MORNBROOK", "1_AD", "2_Notice",
                                                                  "2_Promotion", "3_Loading", "4_Comic"}))
        << r.err;
    EXPECT_NEAR(e2e::scene_time(scenes, "GDPR_MORNBROOK"), 4.0, 0.05);
    EXPECT_NEAR(e2e::scene_time(scenes, "1_AD") - e2e::scene_time(scenes, "GDPR_MORNBROOK"), 0.2, 0.05);
    // No notice address: on at once. First start: no sheet, 1 s + 1 s.
    EXPECT_LT(e2e::scene_time(scenes, "2_Promotion") - e2e::scene_time(scenes, "1_AD"), 0.1);
    EXPECT_NEAR(e2e::scene_time(scenes, "3_Loading") - e2e::scene_time(scenes, "2_Promotion"), 2.0, 0.05);
    EXPECT_NE(r.out.find("GDPR_COUNTY_AGREE = 1"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Language Type : 0"), std::string::npos);
}

TEST(E2eConsent, KoreanPlayerWaitsForBothBoxesThenTheDataPageInAListedCountry) {
    const auto shots = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    const auto shot = shots / "consent_korean.png";
    std::filesystem::remove(shot);
    e2e::TempDir profile;
    const std::string script = "wait 8\nscene\nscreenshot \"" + shot.string() +
                               "\"\n"
                               "press " +
                               kKorea +
                               "/Row_1/BTN_CHECK_1\nwait 1\nscene\n"
                               "press " +
                               kKorea +
                               "/Row_2/BTN_CHECK_2\nwait 1\nscene\n"
                               "press Canvas/UI_0_ALL/UI_CHECKING_GDPR/BTN_OK\nwait 1\nscene\npref get "
                               "GDPR_AGREE_KOREA\npref get GDPR_COUNTY\n";
    const auto r = run_as(profile, "Korean", "DE", script);
    ASSERT_EQ(r.exit_code, 0) << r.err << r.out;
    // On the page until both are ticked, on the data page until confirmed.
    EXPECT_EQ(e2e::printed_scenes(r.out), (std::vector<std::string>{"scene GDPR_MORNBROOK", "scene GDPR_MORNBROOK",
                                                                    "scene GDPR_MORNBROOK", "scene 2_Promotion"}))
        << r.out;
    EXPECT_NE(r.out.find("GDPR_AGREE_KOREA = 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GDPR_COUNTY = 1"), std::string::npos) << r.out;
    // A real picture of the page, kept for review: far more than a flat colour.
    EXPECT_GT(e2e::png_data_size(shot), 20000u) << shot;
}

}  // namespace
