#pragma once

#include <functional>

namespace eng {
class ScriptRunner;
}
namespace plat {
class PrefStore;
}

namespace app {

class Frontend;

// The app's script commands on top of the engine's: press, pref, gate, key,
// tree. `prefs` may be null (then pref commands fail with a clear error);
// `frontend` gives the running front end for "key" (empty or nullptr: none yet).
void add_app_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs, std::function<Frontend*()> frontend = {});

// Every command a script can use: the app's and each subsystem's. The run
// and --help both take the list from here, so help never misses one.
void add_all_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs, std::function<Frontend*()> frontend = {});

}  // namespace app
