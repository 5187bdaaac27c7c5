#pragma once
// The script command "key NAME": presses and releases a key the way the
// window delivers it (Escape is the back key, F11 and F12 the window's own).

#include <functional>
#include <optional>
#include <string_view>

#include "engine/window_frontend.hpp"

namespace eng {
class ScriptRunner;
}

namespace app {

class Frontend;

// The press of a key by its script name (Escape, F11, F12, A..Z in either
// case, Left, Right, Up, Down); nullopt for any other name.
std::optional<eng::WindowEvent> key_press_event(std::string_view name);

// `frontend` gives the running front end (nullptr before there is one).
void add_key_command(eng::ScriptRunner& runner, std::function<Frontend*()> frontend);

}  // namespace app
