#pragma once
// The book menu (bottom menu 6) in the lobby frame: the weapon book on tab
// 0, the zombie book on tab 1, the skin book on the two pages of tab 2
// (skins 1 to 15 and 16 to 30: one page of cells with two offsets), the
// weapon information page on tab 3, the book list and the frame's book
// handlers.

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kWeaponBookPage = "UI_7_IN_0";
inline constexpr const char* kZombieBookPage = "UI_7_IN_1";
inline constexpr const char* kSkinBookHost = "UI_7_IN_2";
inline constexpr const char* kSkinBookPages[2] = {"Inven_7_2_0", "Inven_7_2_1"};
inline constexpr const char* kWeaponInfoPage = "UI_7_IN_3";
inline constexpr int kSkinsPerBookPage = 15;

void build_book_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
