#pragma once
// What the lobby layer adds to the lobby scene ("GamePlay") besides the
// battlefield: the hooks its popups and widgets call the frame through, the
// popup templates (named in the scene's feedback hub) and the tutorial.

class Lobby_Tutorial;

namespace eng {
class Node;
class World;
}  // namespace eng

namespace lobby {

// Called inside the lobby scene's build, after the battlefield.
void add_lobby_widgets(eng::World& world);

// The tutorial: its component on an object of its own (so its buttons'
// messages always reach it) and its pages under `layer`, the frame's
// tutorial layer (a hidden object of its own when the scene has none).
Lobby_Tutorial& build_lobby_tutorial(eng::World& world, eng::Node* layer);

}  // namespace lobby
