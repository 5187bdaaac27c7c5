#pragma once
// The lobby battlefield, scene "GamePlay": the battle camera, the background
// of each base, the ground, the spawn point of the target zombie, the hero
// with its interface, the lobby header, the drop spawner, the feedback hub,
// the shot templates and the wallet controller, wired together. The lobby's
// menu frame plugs in beside them later.

#include <array>

#include "engine/vec2.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class ItemManager;
class Player_Hero_Lobby;
class Parts_Friends;
class Parts_Tower;
class Set_Drone_Ob_Start;

namespace combat_scene {

inline constexpr const char* kSceneName = "GamePlay";

// Battlefield layout in world units of the battle camera. The hero stands
// right of the middle of the left half, so that both mercenaries fit behind
// its back (see kLobbyMercenaries).
inline constexpr eng::Vec2 kHeroPos{-0.92f, -1.05f};
inline constexpr eng::Vec2 kEnemyPos{1.8f, -1.05f};
inline constexpr float kGroundY = -1.95f;
// Where the lobby's floating numbers keep to: between the side shortcuts
// and the captions under them (the left column ends at x -2.7, the gifts'
// buttons and "Abilities" begin at 2.45), under the buff icons (2.4) and
// above the lure row under the ground (-2.35).
inline constexpr eng::Vec2 kNumberFieldMin{-2.64f, kGroundY - 0.3f};
inline constexpr eng::Vec2 kNumberFieldMax{2.38f, 2.34f};
// The shipped bases, numbered 1 to kBases; the field has a background for
// every base number of the table (these without one).
inline constexpr int kBases = 8;
// Where the two mercenaries stand from the hero, who faces right, behind
// its back: the first is drawn in front of the hero, the second behind it.
// A person with its widest gun is 1.16 wide and 1.55 tall, its gun at its
// middle, and no pixel of one may be another's, whatever they wear. The
// lobby's three stand in a row, a step apart, every gun at the zombie's
// height: the first a little lower (nearer), the second a little higher,
// under the side buttons and over the panels at the bottom. Left of the
// battle's wall there is room for one abreast: the first stands a step lower
// and to the left, the second under the hero, each head beside the feet
// above it and each gun under them; the hero's drone over its head stays
// clear, and the guns reach the zombies' lanes.
using Mercenary_Places = std::array<eng::Vec2, 2>;
inline constexpr Mercenary_Places kLobbyMercenaries{{{-1.18f, -0.2f}, {-2.36f, 0.1f}}};
inline constexpr Mercenary_Places kBattleMercenaries{{{-0.6f, -0.87f}, {0.0f, -1.84f}}};

// The hero with its looks and battle drone, the two mercenaries beside it
// (hidden and off) and the four robot towers; the battle scene builds the
// same.
struct Hero_Build {
    Player_Hero_Lobby* hero = nullptr;
    Set_Drone_Ob_Start* drone = nullptr;
    std::array<Parts_Friends*, 2> friends{};
    std::array<Parts_Tower*, 4> towers{};
};
Hero_Build build_hero_and_allies(eng::World& world, eng::Vec2 hero_pos, const Mercenary_Places& mercenaries);

// The shot templates' lists (ObManager), the drop spawner with its sounds,
// and the feedback hub; gives the drop spawner, whose number field the
// scene sets.
ItemManager& build_drops_and_effects(eng::World& world);

// Builds the scene into the world (the scene builder of "GamePlay").
void build_gameplay(eng::World& world);

// The battlefield's sound players on one object "SoundManager": gunshots over
// three sources in turn, hits, and pickups (part of build_gameplay).
void build_sound(eng::World& world);

// Registers the scene under its name.
void register_gameplay_scene(eng::World& world);

}  // namespace combat_scene
