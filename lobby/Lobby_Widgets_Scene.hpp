#pragma once
// What the lobby layer adds to the lobby scene ("GamePlay") besides the
// battlefield: the hooks its popups and widgets call the frame through, the
// popup templates (named in the scene's feedback hub) and the tutorial.

namespace eng {
class World;
}

namespace lobby {

// Called inside the lobby scene's build, after the battlefield.
void add_lobby_widgets(eng::World& world);

}  // namespace lobby
