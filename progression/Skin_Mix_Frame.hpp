#pragma once
// The merge panels of the skin screen's merge tab, one page per size (1, 5,
// 11 and 55 merges): the inputs (each shown, or a counter), the odds of the
// open rarity, and the fill and merge buttons.

namespace eng {
class Node;
class World;
}  // namespace eng
class GameScript_UI;
class GameScript_UI_Skin;

namespace progression {

inline constexpr const char* kMixPages[4] = {"UI_3_1_2_1_IN_0", "UI_3_1_2_1_IN_1", "UI_3_1_2_1_IN_2",
                                             "UI_3_1_2_1_IN_3"};

void build_mix_panels(eng::World& world, GameScript_UI& ui, GameScript_UI_Skin& screen, eng::Node* target);

}  // namespace progression
