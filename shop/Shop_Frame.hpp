#pragma once
// The shop's part of the lobby: the shop behaviour on its own node under the
// frame, so the shop's buttons and the frame's named messages reach it.

namespace eng {
class World;
}
class GameScript_UI;

namespace shop {

void build_shop_part(eng::World& world, GameScript_UI& ui);

}  // namespace shop
