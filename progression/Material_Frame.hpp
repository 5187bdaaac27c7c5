#pragma once
// The material screen in the lobby frame: the detail of the picked material
// at the top of the craft menu's material tab, the material cells on its two
// bag pages (materials 0 to 49 and 50 to 99), the frame's "mat_btn" handler,
// and the now-material widget on the battlefield.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kMaterialHost = "UI_10_IN_0";
inline constexpr const char* kMaterialPages[2] = {"UI_INVEN_10_BAG_0", "UI_INVEN_10_BAG_1"};
inline constexpr int kMaterialsPerPage = 50;

void build_material_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
