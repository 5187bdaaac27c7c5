#pragma once
// The shop's draw pages of upgrade stones, kind-18 pieces (with the odds
// view), accessories and blueprints: their behaviours, and their widgets on
// the draw tab's pages 2 to 5. Runs after the shop's own part, whose node
// the stone and kind-18 handlers join.

namespace eng {
class World;
}
class GameScript_UI;

namespace shop {

void build_draws_part(eng::World& world, GameScript_UI& ui);

}  // namespace shop
