#pragma once

#include <string>
#include <vector>

#include "lobby/Lobby_Frame.hpp"

namespace eng {
class World;
}

namespace app {

// The lobby's parts, in the order the frame builds them; the tests that
// build the lobby as the binary does take them from here.
std::vector<lobby_frame::Frame_Part> lobby_parts();

// Registers every scene of the game (one line per subsystem).
void register_scenes(eng::World& world);

// Builds the long-lived managers before the first scene, so a run started at
// any scene (--scene) has them.
void create_long_lived_managers(eng::World& world);

// The game's first scene.
std::string default_start_scene();

}  // namespace app
