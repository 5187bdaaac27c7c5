#pragma once
// The battle's screens, reached in a lobby walk's world as the app tests do:
// the battle scene of a mode (stage 1) loaded, its start waited out, then the
// field, the pause panel, or the result of a clear or of a failure (gold and
// materials gathered first, so the result shows its cells).

#include <string>

namespace eng {
class Node;
}
namespace lobby_walk {
class LobbyWalk;
}

namespace battle_screens {

enum class Screen { Field, Pause, Clear, Failure };
inline constexpr Screen kScreens[] = {Screen::Field, Screen::Pause, Screen::Clear, Screen::Failure};

const char* name(Screen s);
// "battle mode 2 / pause"
std::string path(int mode, Screen s);

// Loads the battle of `mode` afresh and brings it to `screen`; false (with
// a problem noted in the walk) when the battle did not stand up.
bool open(lobby_walk::LobbyWalk& lobby, int mode, Screen screen);

// On a result: the mode's tickets held set to n (in the record and the
// wallet), and the result's ticket count and button alpha refreshed, as
// they show when the clear or failure left n.
void set_tickets(lobby_walk::LobbyWalk& lobby, int mode, int n);

// On a clear's result: its "x2" pressed and its answer waited out; false
// when the reward was not doubled.
bool double_reward(lobby_walk::LobbyWalk& lobby);

// The battle's interface root ("UI Root") while a battle stands, else nullptr.
eng::Node* ui_root(lobby_walk::LobbyWalk& lobby);

}  // namespace battle_screens
