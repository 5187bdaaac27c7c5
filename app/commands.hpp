#pragma once

namespace eng {
class ScriptRunner;
}
namespace plat {
class PrefStore;
}

namespace app {

// The app's script commands on top of the engine's: press, pref, gate.
// `prefs` may be null (then pref commands fail with a clear error).
void add_app_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs);

// Every command a script can use: the app's and each subsystem's. The run
// and --help both take the list from here, so help never misses one.
void add_all_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs);

}  // namespace app
