#pragma once
// The skin screen in the lobby frame: the detail of the selected skin and
// the grid of skin cells on the skin menu's skins tab, and the screen's
// behaviour on the frame.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kSkinPage = "UI_3_1_IN_0";

void build_skin_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
