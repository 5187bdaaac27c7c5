/*
 * Checks the device facts, debug lines and game name that the boot objects work out. The ratio and
 * API level helpers are static and run straight over tables of cases. The other tests create the
 * component inside a Fixture world's build callback, set its inputs there, and read the outcome
 * once build returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/world.hpp"
#include "lobby/BootObjects.hpp"
#include "lobby/DebugManager.hpp"
#include "lobby/Global_GameData.hpp"
#include "startup_fixture.hpp"

namespace {

using startup_test::Fixture;

TEST(StartupDevice, ScreenRatiosAgainstTheNarrowAndTallLimits) {
    struct Case {
        float w, h;
        bool narrow, taller;
    };
    // Ratios are width over height: 720x1280 gives 0.5625 and meets neither limit, while 900x2200
    // gives 0.40909 and meets both.
    const Case cases[] = {
        {1080.0f, 2160.0f, false, false},  // exactly 0.5 is not narrow
        {1080.0f, 2400.0f, true, false},   // 0.45
        {0.4090909f, 1.0f, true, true},    // the reference ratio itself counts
        {900.0f, 2200.0f, true, true},    {720.0f, 1280.0f, false, false},
        {720.0f, 0.0f, false, false},  // no height: never a division by zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Global_GameData::narrow(c.w, c.h), c.narrow) << c.w << "x" << c.h;
        EXPECT_EQ(Global_GameData::taller_than_reference(c.w, c.h), c.taller) << c.w << "x" << c.h;
    }
}

TEST(StartupDevice, ApiLevelReadsThreeDigitsAfterTheFirstDash) {
    struct Case {
        const char* os;
        int level;
    };
    // Exactly three characters after the first dash are taken: "31 " reads as 31, while the letter
    // in "1a2" spoils the whole number.
    const Case cases[] = {
        {"Android OS 12 / API-31 (SP1A)", 31},  // white space after the number is allowed
        {"Android OS 13 / API-330 (T)", 330},
        {"Linux 6.1.0-18-amd64 x86_64", 0},  // "18-" is not a number
        {"no dash here", 0},
        {"short-12", 0},  // fewer than three characters
        {"end-", 0},
        {"x-1a2", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Global_GameData::api_level(c.os), c.level) << c.os;
}

TEST(StartupDevice, DeviceFieldsOnThisDesktop) {
    Fixture f;
    Global_GameData* g = nullptr;
    f.world->build([&](eng::World& w) {
        g = w.create("_Global")->add<Global_GameData>();
        // No number follows the dash in "ABC", in line with the level 0 expected below.
        g->os_text = "Linux-ABC";
        g->model_name = "samsung SM-G991";
    });
    EXPECT_EQ(Global_GameData::instance, g);
    EXPECT_EQ(g->PlatForm_by_Device, "Unknown");
    EXPECT_EQ(g->Version_by_Device, IDLE_VERSION);
    EXPECT_EQ(g->Bundle_Version_by_Device, std::to_string(Global_GameData::GetVersionCode()));
    EXPECT_EQ(g->APPID, g->PackageName_by_Device);  // no setting: the package id
    EXPECT_EQ(g->Now_Api, 0);
    EXPECT_TRUE(g->Bool_Model_Samsung());
    g->model_name = "sams";  // fewer than five characters: no model
    EXPECT_EQ(g->Get_String_Model(), "");
    g->system_language = "Russian";
    EXPECT_TRUE(g->Check_Ru());
    // The screen size comes from replaceable functions, so a test can pose as a phone; 1080 over
    // 2400 is the 0.45 listed as narrow above.
    g->screen_width = [] { return 1080.0f; };
    g->screen_height = [] { return 2400.0f; };
    EXPECT_TRUE(g->Check_Norch());
}

TEST(StartupDevice, DebugLinesKeepTheNewestFive) {
    Fixture f;
    DebugManager* d = nullptr;
    f.world->build([&](eng::World& w) { d = w.create("_Debug")->add<DebugManager>(); });
    for (int i = 1; i <= 6; ++i) d->GetData("line " + std::to_string(i));
    auto ends_with = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(ends_with(d->DebugText[0], ") line 6")) << d->DebugText[0];
    EXPECT_EQ(d->DebugText[0].front(), '(');
    EXPECT_TRUE(ends_with(d->DebugText[4], ") line 2")) << d->DebugText[4];
    // Without TestMode there is no overlay.
    EXPECT_EQ(f.world->find("DebugOverlay"), nullptr);

    Fixture g;
    g.world->build([&](eng::World& w) {
        auto* dm = w.create("_Debug")->add<DebugManager>();
        // Set inside the callback, so the flag is already up when build creates the overlay;
        // DebugLine_4 is the fifth line, counted from 0.
        dm->TestMode = true;
    });
    EXPECT_NE(g.world->find("DebugLine_4"), nullptr);
}

TEST(StartupDevice, GameNameShowsOnlyInKoreanJapaneseAndSimplifiedChinese) {
    for (int language : {0, 1, 2, 3, 4, 9, 12}) {
        Fixture f;
        // Stored before build, since the name is shown or hidden by the time build returns.
        f.prefs->set_int("Language", language);
        eng::Node* name = nullptr;
        f.world->build([&](eng::World& w) {
            eng::Node* root = w.create("Logo");
            name = w.create("UI_LABEL_GAMENAME", root);
            root->add<Main_Start>()->UI_LABEL_GAMENAME = name;
        });
        EXPECT_EQ(name->active_self(), language >= 1 && language <= 3) << "language " << language;
    }
}

}  // namespace
