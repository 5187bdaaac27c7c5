#pragma once
// Script commands of the lobby battle:
//   wallet [save]   prints the lobby wallet (gold, gems, level, experience,
//                   kills) and what the lobby header shows, one line each;
//                   with "save" the wallet is saved first, as the exit button does
//   drone [gem]     lists the supply and gem drones in flight (the gem drone
//                   with its state and where it shows, as `tap` takes it);
//                   with "gem" a gem drone is sent first, as the options
//                   controller does after a kill

namespace eng {
class ScriptRunner;
}

namespace combat_commands {

void register_combat_commands(eng::ScriptRunner& runner);

}  // namespace combat_commands
