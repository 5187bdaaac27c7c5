#pragma once
// The lobby frame laid out in code, and the lobby scene "GamePlay" it plugs
// into: the battlefield, then the frame, then the parts of the subsystems
// above (their screens and their handlers on the frame's node).

#include <functional>
#include <vector>

namespace eng {
class World;
}
class GameScript_UI;

namespace lobby_frame {

// A subsystem's part of the lobby: it builds its screens into the frame's
// pages and adds its handler behaviours to the frame's node. Run inside the
// scene build, after the frame is laid out and before any creation step.
using Frame_Part = std::function<void(eng::World&, GameScript_UI&)>;

// Builds the frame (root node "GameScript_UI") over a battlefield already
// built in this scene build, and returns it.
GameScript_UI& build_lobby_frame(eng::World& world);

// Registers "GamePlay": the battlefield, the frame, then each part in order.
void register_lobby_scene(eng::World& world, std::vector<Frame_Part> parts = {});

}  // namespace lobby_frame
