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

// Called inside the lobby scene's build, after the battlefield. The tutorial
// pages go under `tutorial_layer`, the frame's tutorial layer (nullptr: a
// hidden object of their own).
void add_lobby_widgets(eng::World& world, eng::Node* tutorial_layer = nullptr);

// The tutorial: its component on an object of its own (so its buttons'
// messages always reach it) and its pages under `layer` (a hidden object of
// its own when nullptr).
Lobby_Tutorial& build_lobby_tutorial(eng::World& world, eng::Node* layer);

}  // namespace lobby
