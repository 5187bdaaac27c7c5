#pragma once
// Script commands of the game data:
//   dump-save          prints the live save record as JSON (one line)
//   restore-backup     puts the newest backup of an unreadable save back
//   table NAME [ID]    prints a table's rows (or one row) as JSON; NAME is the
//                      dictionary name (refWeapons) or the file (Weapons.csv)

namespace eng {
class ScriptRunner;
}

namespace data_commands {

void register_data_commands(eng::ScriptRunner& runner);

}  // namespace data_commands
