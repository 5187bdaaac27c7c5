#include <gtest/gtest.h>

#include <string>

#include "consent_fixture.hpp"
#include "lobby/DebugManager.hpp"
#include "lobby/StartupScenes.hpp"
#include "ui/label.hpp"
#include "ui/ui_space.hpp"

namespace {

using consent_test::kDt;
using consent_test::WebWorld;

// The developer aids follow the command line's --debug: the five-line debug
// overlay on the long-lived objects and the consent scene's country button.
TEST(StartupDebug, OverlayAndCountryButtonExistOnlyWithDebug) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "--debug" : "plain");
        WebWorld f;
        f.settings.set("language", "English");
        f.settings.set("country", "fr");
        f.world->launch().debug = debug;
        f.world->build(lobby::create_startup_managers);
        ASSERT_TRUE(f.world->load_scene_now(scenes::kConsent));
        ASSERT_NE(DebugManager::instance, nullptr);
        EXPECT_EQ(DebugManager::instance->TestMode, debug);
        DebugManager::instance->GetData("cloud [ff0000]test");
        f.world->step(kDt);

        eng::Node* line = f.world->find("DebugLine_0");
        ASSERT_EQ(line != nullptr, debug);
        eng::Node* country = f.node("Canvas/BTN_COUNTRY_TEST");
        ASSERT_EQ(country != nullptr, debug);
        if (!debug) continue;
        const std::string shown = line->get<ui::Label>()->text();
        EXPECT_NE(shown.find(") cloud [ff0000]test"), std::string::npos) << shown;
        EXPECT_EQ(country->find_child("Label")->get<ui::Label>()->text(), "fr");
        EXPECT_LT(ui::ui_to_screen(line->position()).y, 20.0f) << "across the top";

        // In the lobby the lines leave the header's place for a strip below it.
        f.world->register_scene("GamePlay", [](eng::World&) {});
        ASSERT_TRUE(f.world->load_scene_now("GamePlay"));
        f.world->step(kDt);
        line = f.world->find("DebugLine_0");
        ASSERT_NE(line, nullptr);
        EXPECT_GE(ui::ui_to_screen(line->position()).y - 10.0f, DebugManager::kStripTop);
    }
}

}  // namespace
