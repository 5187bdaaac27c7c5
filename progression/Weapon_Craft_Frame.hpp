#pragma once
// The weapon side of the craft menu (bottom menu 9): the grid of weapon
// kinds on tab 1 (a cell picks its weapon through the frame's craft_btn,
// which opens tab 2), and on tab 2 the craft panel of the picked weapon with
// its develop buttons (page 0) and the bag of weapon souls (page 1).

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kCraftGridPage = "UI_10_IN_1";
inline constexpr const char* kCraftPanelPage = "UI_10_2_IN_0";
inline constexpr const char* kSoulBagPage = "UI_10_2_IN_1";

void build_craft_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
