#pragma once
// The red dots' part of the lobby scene: the dots component on the frame's
// node, with its dots attached to the frame's bottom buttons, shortcuts and
// tab buttons, and the frame's level locks refreshed after every recheck.

namespace eng {
class World;
}
class GameScript_UI;

namespace lobby {

void build_red_dots_part(eng::World& world, GameScript_UI& ui);

}  // namespace lobby
