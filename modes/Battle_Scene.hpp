#pragma once
// The battle scene "GameHunting": the battle camera, the field with its
// spawn points and the place of the defended wall, the hero with its
// mercenaries and robot towers, the drop spawner and feedback hub, the
// spawner (Mission_Manager), the result keeper (GameScript_Hunting), the
// music, and the interface (GameScript_UI_Hunting) with its state panels,
// heads-up display and result screen.
//
// What the enemies, the wall and the maps bring plugs in as parts, like the
// lobby's: each part runs inside the scene build after the scene is laid
// out and before any creation step, and fills the spawner's template and
// map lists (templates are registered by name, see Mission_Manager.hpp) or
// builds under the field.

#include <functional>
#include <vector>

#include "engine/vec2.hpp"
#include "modes/Battle_Field.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class Mission_Manager;
class GameScript_Hunting;
class GameScript_UI_Hunting;

namespace modes {

inline constexpr const char* kBattleScene = "GameHunting";

// Field layout in world units of the battle camera (7.2 x 12.8).
// The hero's gun ends short of the wall (its left edge at -2.0), and the
// mercenaries behind the hero's back still stand whole inside the left
// edge (-3.6), the first lower-left of the hero and the second under it
// (combat_scene::kBattleMercenaries). The hero keeps the zombies' height:
// raised, it lost hunting stage 1 at the level the menu opens.
inline constexpr eng::Vec2 kBattleHeroPos{-2.72f, -1.05f};
inline constexpr eng::Vec2 kWallPos = battle_field::kWallPos;
inline constexpr eng::Vec2 kEnemySpawn{3.6f, -1.6f};
inline constexpr eng::Vec2 kBossSpawn{2.4f, -1.05f};
inline constexpr float kBattleGroundY = -1.95f;

// What a part may fill or build under.
struct Battle_Scene {
    Mission_Manager* spawner = nullptr;
    GameScript_Hunting* results = nullptr;
    GameScript_UI_Hunting* screen = nullptr;
    eng::Node* field = nullptr;     // world root of maps, obstacles and the wall
    eng::Node* wall_pos = nullptr;  // where the wall stands
    eng::Node* ui_root = nullptr;   // the interface
};

using Battle_Part = std::function<void(eng::World&, Battle_Scene&)>;

// Builds the scene into the world, then runs each part in order.
void build_battle_scene(eng::World& world, const std::vector<Battle_Part>& parts = {});

// Registers "GameHunting" (replacing any placeholder of that name).
void register_battle_scene(eng::World& world, std::vector<Battle_Part> parts = {});

}  // namespace modes
