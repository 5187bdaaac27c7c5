#pragma once
// The options controller's part of the lobby: the options page of menu 8
// (toggles, graphics preset, language), its information page, and the gem
// drone's reward choice (top layer 6).

namespace eng {
class World;
}
class GameScript_UI;

namespace lobby {

void build_options_part(eng::World& world, GameScript_UI& ui);

}  // namespace lobby
