#pragma once
// Script commands of the lobby battle:
//   wallet   prints the lobby wallet (gold, gems, level, experience, kills)
//            and what the lobby header shows, on one line each

namespace eng {
class ScriptRunner;
}

namespace combat_commands {

void register_combat_commands(eng::ScriptRunner& runner);

}  // namespace combat_commands
