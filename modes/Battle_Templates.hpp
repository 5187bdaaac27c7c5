#pragma once
// The battle scene's objects built from Battle_Content: one walking-enemy
// template per zombie kind ("Walker_<k>") and per hunting boss
// ("Walker_Boss_<b>"), their strikes ("Strike_Melee", "Strike_Melee_Boss",
// "Strike_Shot_<k>"), the hit and death effects, the wall, and the map and
// obstacle objects the spawner shows by number. The spawner's template
// lists are filled with the names below, so a list's entry k is kind k.

#include <string>
#include <vector>

namespace eng {
class Node;
class World;
}  // namespace eng
class Battle_Content;
class Wall_Ob;

namespace battle_templates {

std::string walker(int kind);
std::string walker_boss(int boss);
std::string shot(int kind);
inline constexpr const char* kStrikeMelee = "Strike_Melee";
inline constexpr const char* kStrikeMeleeBoss = "Strike_Melee_Boss";
inline constexpr const char* kWallBreak = "FX_Wall_Break";

// Registers every enemy, strike and effect template of the content.
void register_all(eng::World& world, const Battle_Content& content);

// Template lists by kind: entry k names kind k's template, "" where the
// content has none (entry 0 always).
std::vector<std::string> walker_list(const Battle_Content& content);
std::vector<std::string> boss_list(const Battle_Content& content);

// The wall with its pictures and their flashes, under parent (the scene's
// wall place) or at battle_field::kWallPos.
Wall_Ob* build_wall(eng::World& world, eng::Node* parent = nullptr);

// Map and obstacle objects by number (entry k is map or set k; entry 0 is
// an empty placeholder), built hidden under `parent`.
std::vector<eng::Node*> build_maps(eng::World& world, const Battle_Content& content, eng::Node* parent);
std::vector<eng::Node*> build_obstacles(eng::World& world, const Battle_Content& content, eng::Node* parent);

}  // namespace battle_templates
