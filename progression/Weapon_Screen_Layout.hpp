#pragma once
// The weapon screen's part of the lobby: the screen behaviour, its widgets
// in menu 1's weapon list and its three sub-panels (break, upgrade, special
// option), the links to the lobby's allies, the interface effects it plays,
// and the development result popups with the feedback hub's names for them.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr int kWeaponCells = 100;  // the owner's equipped weapon, then slots 1..99

void build_weapon_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
