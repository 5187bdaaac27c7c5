#pragma once
// The crafting rows and panels in the lobby: the craft menu's recipe rows
// (tab 3) and the base menu's robot page with the robot rows, their
// switches and the robot build panel.

namespace eng {
class World;
}
class GameScript_UI;

namespace shop {

void build_craft_part(eng::World& world, GameScript_UI& ui);

}  // namespace shop
