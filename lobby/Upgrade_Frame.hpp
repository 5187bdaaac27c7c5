#pragma once
// The upgrade menus' part of the lobby scene: the buy and upgrade handlers
// on the frame's node, the two list refreshers, and the rows on their pages:
// the hero menu's abilities, skills and accessories, the base menu's
// mercenaries, drones, bases and zombie lures (see Upgrade_Pages.hpp).

namespace eng {
class World;
}
class GameScript_UI;

namespace upgrade_frame {

void build_upgrade_part(eng::World& world, GameScript_UI& ui);

}  // namespace upgrade_frame
