#pragma once

#include <string>

namespace eng {
class World;
}

namespace app {

// Registers every scene of the game (one line per subsystem).
void register_scenes(eng::World& world);

// Builds the long-lived managers before the first scene, so a run started at
// any scene (--scene) has them.
void create_long_lived_managers(eng::World& world);

// The game's first scene.
std::string default_start_scene();

}  // namespace app
