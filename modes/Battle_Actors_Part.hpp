#pragma once
// What the battle field's actors bring to the battle scene "GameHunting": the
// walking-enemy templates of every zombie and boss kind, the raid and
// adventure bosses and the event's eggs and orbs in the spawner's lists, the maps and obstacle sets by number, the
// defended wall at the scene's wall place, and the links through which the actors reach the spawner, the result keeper
// and the battle screen. The battle content is read from the content folder once per process; when it does not load the
// part logs it and adds nothing, so the spawner's set-up finds the missing
// templates and the battle goes back to the lobby.

#include "modes/Battle_Scene.hpp"

class Battle_Content;

namespace modes {

Battle_Part battle_actors_part();

// The battle content of the running game's content folder, loaded at the
// first call (nullptr, logged, when it does not load).
const Battle_Content* shipped_battle_content(eng::World& world);

}  // namespace modes
