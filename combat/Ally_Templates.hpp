#pragma once
// Scene objects of the hero's looks and of the allies, built from data: the
// six body parts and the gun with one variant per skin and weapon number,
// the battle drone with one body per drone level, the two mercenaries and
// the four robot towers (built hidden and off: the screen that owns them
// shows and switches them).

#include <string>

#include "engine/vec2.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class SetSkin_HR;
class Set_Drone_Ob_Start;
class Parts_Friends;
class Parts_Tower;

namespace ally_templates {

inline constexpr int kDroneLevels = 12;  // drone bodies for levels 1..12
inline constexpr int kMercenaries = 2;
inline constexpr int kRobots = 4;

// Sprite name of one body part of a skin: "hr_head_3", "hr_arm_3", ...
std::string part_sprite(const char* part, int skin);

// A character's looks under parent, variants for skin numbers 0..skins-1 and
// weapon numbers 0..weapons-1 (variant n is number n).
SetSkin_HR* build_looks(eng::World& w, eng::Node* parent, int skins, int weapons);

// The battle drone under parent (the hero), with its cooldown bar.
Set_Drone_Ob_Start* build_battle_drone(eng::World& w, eng::Node* parent);

// Mercenary `number` at pos, with its own looks; hidden.
Parts_Friends* build_mercenary(eng::World& w, int number, eng::Vec2 pos, int skins, int weapons);

// Robot tower `number` at pos; hidden.
Parts_Tower* build_tower(eng::World& w, int number, eng::Vec2 pos);

}  // namespace ally_templates
