/*
 * Adds script commands that show or restore the game's data to a runner. The handlers capture
 * nothing and find the save keeper or the tables when the command runs, so the commands can be
 * registered before either exists. A missing manager or failed work comes back as an error result;
 * otherwise the answer goes to ctx.out. dump-save reads the record in memory and save-summary the
 * stored one, while restore-backup replaces the save and then reloads a scene.
 */
#include "data/ScriptCommands.hpp"

#include <ostream>

#include "data/Csv.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/PrefKeys.hpp"
#include "engine/saturate.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"

namespace data_commands {

// The two numbers after a command's name bound its argument count: table NAME [ID] has 1 and 2.
// The table handler relies on that lower bound when it reads args[0] without a size check.
void register_data_commands(eng::ScriptRunner& runner) {
    runner.add_command("dump-save", 0, 0, "dump-save               print the decoded save record as JSON",
                       [](eng::ScriptContext& ctx, const std::vector<std::string>&) {
                           DataManager* keeper = DataManager::Instance();
                           if (!keeper) return eng::ScriptResult::error("dump-save: no save keeper is running");
                           // The live record, so a change for which no save has been asked shows
                           // here but not in save-summary.
                           ctx.out << gamedata::to_json_text(keeper->gameData) << '\n';
                           return eng::ScriptResult::ok();
                       });
    runner.add_command("save-summary", 0, 0,
                       "save-summary            print the stored save's level, gold, gems and kills",
                       [](eng::ScriptContext& ctx, const std::vector<std::string>&) {
                           DataManager* keeper = DataManager::Instance();
                           if (!keeper) return eng::ScriptResult::error("save-summary: no save keeper is running");
                           // What is stored, not the record in memory, once the saves
                           // asked for so far are written.
                           keeper->finish_saves();
                           std::string error;
                           // On failure the store leaves its cause in error, which ends the
                           // message below.
                           const auto stored = keeper->store().GetClass(pref_keys::kGameData, &error);
                           if (!stored) return eng::ScriptResult::error("save-summary: no stored save: " + error);
                           ctx.out << "save level " << stored->playerLevel << " exp " << stored->playerExp << " gold "
                                   << eng::trunc_to_int64(stored->Gold_New) << " gem " << stored->gem << " kills "
                                   << eng::trunc_to_int64(stored->Infor_KillMonster) << " play "
                                   << eng::trunc_to_int64(stored->Infor_Total_Playtime) << " s\n";
                           return eng::ScriptResult::ok();
                       });
    runner.add_command("restore-backup", 0, 0,
                       "restore-backup          put the newest readable backup of an unreadable save back as the\n"
                       "                        save (the save it replaces is kept aside); restarts at the first scene",
                       [](eng::ScriptContext& ctx, const std::vector<std::string>&) {
                           // Looked up in the services of the same world whose scene is reloaded
                           // below, not through Instance() as in the two commands above.
                           DataManager* keeper = ctx.world.services().get<DataManager>();
                           if (!keeper) return eng::ScriptResult::error("restore-backup: no save keeper is running");
                           // Filled on both outcomes: the cause when Restore_Backup returns false,
                           // the report printed below when it returns true.
                           std::string message;
                           // Each backup's name and cause is escaped on its own there.
                           if (!keeper->Restore_Backup(message))
                               return eng::ScriptResult::error_escaped("restore-backup: " + message);
                           ctx.out << "restore-backup: " << message << '\n';
                           // The scene's controllers read the restored record afresh.
                           ctx.world.load_scene_now(data_boot::kNewGameScene);
                           return eng::ScriptResult::ok();
                       });
    runner.add_command("table", 1, 2, "table NAME [ID]         print a content table (or one row) as JSON",
                       [](eng::ScriptContext& ctx, const std::vector<std::string>& args) {
                           DataTableManager* tables = DataTableManager::Instance.get();
                           if (!tables) return eng::ScriptResult::error("table: no tables are loaded");
                           // Stays empty when only NAME is given, which prints the whole table.
                           // "table refWeapons 5" sets it to 5; "table refWeapons x" ends in the
                           // error below before the table is looked up.
                           std::optional<int> id;
                           if (args.size() > 1) {
                               id = csv::parse_int(args[1]);
                               if (!id) return eng::ScriptResult::error("table: ID must be an integer: " + args[1]);
                           }
                           try {
                               // The optional becomes a pointer here, null meaning all rows. An
                               // exception from the lookup, such as the one for an unknown id, is
                               // turned into an error result by the catch.
                               ctx.out << tables->table_json(args[0], id ? &*id : nullptr) << '\n';
                           } catch (const std::exception& e) {
                               return eng::ScriptResult::error(std::string("table: ") + e.what());
                           }
                           return eng::ScriptResult::ok();
                       });
}

}  // namespace data_commands
