#pragma once
// The hero menu's equipment tab in the lobby frame: the kind-18 panel on its
// first page and the adventurer ranks (kind 19) on its second, each a detail
// of the shown item over a scrolling grid of cells.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kEquipment18Page = "UI_0_3_EQ_TAP_0";
inline constexpr const char* kEquipment19Page = "UI_0_3_EQ_TAP_1";

void build_equipment_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
