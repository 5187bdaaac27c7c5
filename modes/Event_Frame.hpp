#pragma once
// The lobby's event panel as a part of the lobby scene: the bonus event's
// banner and a small box with two tab pages (the event material, the bonus
// event) under the header, on the battlefield's own layer, so it hides
// while a menu is open.

namespace eng {
class World;
}
class GameScript_UI;

namespace event_frame {

void build_event_part(eng::World& world, GameScript_UI& ui);

}  // namespace event_frame
