#pragma once
// The upgrade menus' part of the lobby scene: the buy and upgrade handlers
// on the frame's node, the two list refreshers, and the hero menu's ability
// and skill rows on their pages.

namespace eng {
class World;
}
class GameScript_UI;

namespace upgrade_frame {

void build_upgrade_part(eng::World& world, GameScript_UI& ui);

}  // namespace upgrade_frame
