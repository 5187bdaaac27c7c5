// A stored save that cannot be read is kept as a backup and a new game
// starts; once the lobby battlefield shows, the feedback hub tells the
// player so, once, in the failure colour, wrapped inside the screen and long
// enough to read, and empties the keeper's hook when it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "combat/EffectManager.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"
#include "ui/label.hpp"

namespace {

void collect(const eng::Node* n, const std::string& name, std::vector<const eng::Node*>& out) {
    if (n->name() == name) out.push_back(n);
    for (const eng::Node* c : n->children()) collect(c, name, out);
}

std::vector<const eng::Node*> live(eng::World& world, const std::string& name) {
    std::vector<const eng::Node*> out;
    for (const eng::Node* r : world.roots()) collect(r, name, out);
    return out;
}

TEST(UnreadableSave, TheLobbyShowsTheNoticeOnceReadablyInsideTheScreen) {
    const auto dir = std::filesystem::temp_directory_path() / ("unreadable_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
    ASSERT_TRUE(prefs) << error;
    prefs->set_int("GDPR_COUNTY_AGREE", 1);
    prefs->set_int("Tutorial", 1);
    prefs->set_string(PlayerPrefsPro2::entry_name(pref_keys::kGameData), "not a saved game");
    std::string backup;
    {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        DataManager* keeper = world.services().get<DataManager>();
        ASSERT_NE(keeper, nullptr);
        // Nobody shows it outside the lobby: it waits.
        EXPECT_TRUE(keeper->has_pending_notice());
        EXPECT_FALSE(keeper->hooks().show_system_message);
        backup = keeper->backup_key();

        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        EXPECT_TRUE(keeper->hooks().show_system_message);
        const std::string style = "SysMsg_Notice";
        for (int frame = 0; frame < 30; ++frame) world.step(1.0f / 60.0f);
        const auto shown = live(world, style);
        ASSERT_EQ(shown.size(), 1u);
        const eng::Node* label = nullptr;
        for (const eng::Node* c : shown[0]->children())
            if (c->get<ui::Label>() != nullptr) label = c;
        ASSERT_NE(label, nullptr);
        const ui::Label& text = *label->get<ui::Label>();
        EXPECT_NE(text.plain_text().find("kept as a backup"), std::string::npos);
        EXPECT_EQ(text.color(), ui::Color::from_bytes(255, 80, 80));  // the failure colour
        // Wrapped within the 720-pixel screen, on more than one line.
        EXPECT_LE(text.text_size().x, 640.0f);
        EXPECT_GT(text.lines().size(), 1u);
        EXPECT_FALSE(keeper->has_pending_notice());
        // Still there after five seconds, gone after ten.
        for (int frame = 0; frame < 300; ++frame) world.step(1.0f / 60.0f);
        EXPECT_EQ(live(world, style).size(), 1u);
        for (int frame = 0; frame < 300; ++frame) world.step(1.0f / 60.0f);
        EXPECT_TRUE(live(world, style).empty());

        // Leaving the lobby empties the hook.
        ASSERT_TRUE(world.load_scene_now(data_boot::kNewGameScene));
        world.step(1.0f / 60.0f);
        EXPECT_FALSE(keeper->hooks().show_system_message);
    }
    // The unreadable text is still there under a backup entry.
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(prefs->get_string(backup), "not a saved game");
    prefs.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
