#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

e2e::RunResult run_startup(const e2e::TempDir& profile, const std::string& prefs) {
    return e2e::run_script(profile, prefs + "wait 10\nscene\ngate\n");
}

TEST(E2eStartup, AgreedPlayerReachesTheComicOnTheFirstRunAndTheLobbyLater) {
    for (int tutorial : {0, 1}) {
        e2e::TempDir profile;
        const auto r =
            run_startup(profile, "pref set GDPR_COUNTY_AGREE 1\npref set Tutorial " + std::to_string(tutorial) + "\n");
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const auto scenes = e2e::scene_lines(r.err);
        ASSERT_GE(scenes.size(), 3u) << r.err;
        EXPECT_EQ(scenes.front().first, "0_Logo");
        EXPECT_EQ(scenes[1].first, "1_AD");
        // Fade 2.5 s and wait 1.5 s: asked for 4 s in, loaded at the end of that frame.
        EXPECT_NEAR(scenes[1].second, 4.0, 0.05);
        const std::string last = tutorial == 0 ? "4_Comic" : "GamePlay";
        EXPECT_EQ(scenes.back().first, last) << r.err;
        EXPECT_NE(r.out.find("scene " + last + "\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("gate open LOBBY\n"), std::string::npos) << r.out;
        // The long-lived managers are made once: the first scene is entered once.
        int logos = 0;
        for (const auto& s : scenes) logos += s.first == "0_Logo";
        EXPECT_EQ(logos, 1);
    }
}

TEST(E2eStartup, WithoutStoredConsentTheLogoAsksForTheConsentScene) {
    // A Korean player stays on the consent page, so the run ends there.
    e2e::TempDir profile;
    const auto r = [&profile] {
        const e2e::ScopedEnv env{{"IDLE_SHOOTER_LANGUAGE", "Korean"}, {"IDLE_SHOOTER_COUNTRY", "KR"}};
        return run_startup(profile, "");
    }();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto scenes = e2e::scene_lines(r.err);
    ASSERT_EQ(scenes.size(), 2u) << r.err;
    EXPECT_EQ(scenes[0].first, "0_Logo");
    EXPECT_EQ(scenes[1].first, "GDPR_MORNBROOK");
    EXPECT_NEAR(scenes[1].second, 4.0, 0.05);
    EXPECT_NE(r.out.find("scene GDPR_MORNBROOK\n"), std::string::npos) << r.out;
}

}  // namespace
