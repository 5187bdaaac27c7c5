#pragma once
// The collection menu (11) and the proficiency menu (13) in the lobby frame.
// Menu 11: tab 0 the bonus summaries (all collections, monsters, materials),
// tabs 1, 2, 4, 5 the monster, material, weapon-break and skin-piece entries
// on one sub-tab per rarity, tab 3 the skin sets with their summary. Menu 13:
// one tab per kind (weapons, skins, zombies), one sub-tab per rarity. An
// entry of a higher rarity than the last sub-tab goes on the last one.
// Lobby_Collection sits on its own node under the frame, so the generic
// buttons of the rows reach its handlers by name.

#include <string>

namespace eng {
class World;
}
class GameScript_UI;

namespace progression {

inline constexpr const char* kCollectionSummaryPage = "UI_11_IN_0";
inline constexpr const char* kSkinSetPage = "UI_11_IN_3";

// The sub-tab page of collection kind 1, 2, 4 or 5 holding entries of that rarity.
std::string collection_page(int kind, int star);
// The sub-tab page of proficiency kind 1, 2 or 3 holding items of that rarity.
std::string proficiency_page(int kind, int star);

void build_collection_part(eng::World& world, GameScript_UI& ui);

}  // namespace progression
