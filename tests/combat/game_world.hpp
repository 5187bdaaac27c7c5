#pragma once
// A game world as the binary builds it, headless, on the shipped tables and
// a given profile: fonts, ui routing, physics, the data managers and the rule
// book, with the new-game scene and the lobby battlefield registered. Tests
// that need the real lobby (here and in tests/content) start from this.

#include <filesystem>

#include "combat/GamePlay_Scene.hpp"
#include "data/DataBoot.hpp"
#include "engine/font_library.hpp"
#include "engine/launch.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/RuleBoot.hpp"
#include "ui/ui_system.hpp"

namespace game_world_test {

struct GameWorld {
    eng::FontLibrary fonts;  // before the world: it outlives every label
    eng::World world;

    GameWorld(plat::PrefStore& prefs, const std::filesystem::path& profile_dir) {
        world.services().set<eng::FontLibrary>(&fonts);
        world.services().set<plat::PrefStore>(&prefs);
        ui::UiSystem::install(world);
        eng::install_physics(world);
        world.random().seed(1);
        world.launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world.launch().profile_dir = profile_dir;
        world.launch().headless = true;
        // The new game is made in the first scene; the battlefield comes next.
        world.register_scene(data_boot::kNewGameScene, [](eng::World&) {});
        combat_scene::register_gameplay_scene(world);
        world.build([](eng::World& w) {
            data_boot::create_data_managers(w);
            rules_boot::create_rule_book(w);
        });
    }

    // Loads the new-game scene and runs its first frame; false if it did not load.
    bool enter_first_scene() {
        if (!world.load_scene_now(data_boot::kNewGameScene)) return false;
        world.step(1.0f / 60.0f);
        return true;
    }
};

}  // namespace game_world_test
