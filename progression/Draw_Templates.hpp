#pragma once
// The templates of the draw result popups. Each is a full-screen popup: a
// dimmed backdrop whose tap closes it, a box, what it shows, and a hint to
// tap. The callers (the shop, the blueprint draws, the feedback hub)
// instantiate them by these names and fill them by message.

namespace eng {
class Node;
class World;
}  // namespace eng
class UI_Eq_Draw;

namespace draw_templates {

inline constexpr const char* kSkin = "Draw_Skin_1x";               // Draw_Weapon
inline constexpr const char* kSkinFast = "Draw_Skin_1x_Fast";      // Draw_Weapon with Fast_Bool
inline constexpr const char* kSkin11 = "Draw_Skin_11x";            // Draw_Weapon_10X
inline constexpr const char* kSkin55 = "Draw_Skin_55x";            // Draw_Weapon_50X
inline constexpr const char* kSkin220 = "Draw_Skin_220x";          // Draw_Weapon_220X
inline constexpr const char* kMix5 = "Mix_Skin_5x";                // Draw_Weapon_5X_MIX
inline constexpr const char* kMix11 = "Mix_Skin_11x";              // Draw_Weapon_11X_MIX
inline constexpr const char* kMix55 = "Mix_Skin_55x";              // Draw_Weapon_50X_Mix
inline constexpr const char* kMix55Fast = "Mix_Skin_55x_Fast";     // Mix_Skin_55X_Fast
inline constexpr const char* kBlueprint = "Draw_Blueprint_1x";     // Draw_Blueprint
inline constexpr const char* kBlueprint10 = "Draw_Blueprint_10x";  // Draw_Blueprint_10X
// The feedback hub's item rows and stone summary are combat_templates::kPopupDraw11x,
// kPopupDraw55x and kPopupDrawStone220x (Draw_Eq_10X, Draw_Stone_220X).

void register_draw_templates(eng::World& world);

// A hidden node under `parent` (the lobby's shop page) whose labels, at the
// skin rows' cell sizes, the lobby's warm-up fills with every skin's name,
// beside the popups' hint and art: a row result then shows only texts and
// art already made.
eng::Node* add_skin_names_ahead(eng::World& w, eng::Node* parent);

// An item cell (UI_Eq_Draw) on node n at scale s: frames, icon, count,
// number, stars. `inside`: a cell of another screen, which leaves the gate
// alone and never closes by itself.
UI_Eq_Draw* item_view(eng::World& w, eng::Node* n, float s, bool inside);

}  // namespace draw_templates
