#pragma once
// The interface effects' part of the lobby scene: the service under the
// frame's root with its touch anchor and a top effect layer above the menus.
// The effect templates and the widgets it works on are set by the screens
// that call it.

namespace eng {
class World;
}
class GameScript_UI;

namespace lobby {

void build_interface_effects_part(eng::World& world, GameScript_UI& ui);

}  // namespace lobby
