#pragma once
// The interface effects' part of the lobby scene: the service under the
// frame's root with its touch anchor and a top effect layer above the menus.
// The screens that build the widgets it works on link them to it from their
// own parts (rows, previews, panels), with the helpers below.

#include <vector>

#include "combat/NodeRef.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
class GameScript_UI;
class UIEF_W_Script;

namespace lobby {

void build_interface_effects_part(eng::World& world, GameScript_UI& ui);

// The frame's effects service, for the parts built after it (nullptr when
// the lobby has none).
UIEF_W_Script* interface_effects(GameScript_UI& ui);

// A row's level-up animator: the trigger "UPGRADE" swells the row and lets
// it settle, on real time (menus stay lively while the game's time stops).
eng::Node& add_row_level_up(eng::Node& row);
// The same, and the row entered at `index` of one of the service's row lists
// (LVUP_ABILITY, ...; indexed as the row's handler numbers it), which grows
// to hold it. A negative index links nothing.
void link_level_up_row(std::vector<NodeRef>& rows, int index, eng::Node& row);
// A widget's pulse (a UI_MOVE over a legacy clip "pulse"): the previews, the
// shop widgets and the equipment panels.
eng::Node& add_widget_pulse(eng::Node& widget);

}  // namespace lobby
