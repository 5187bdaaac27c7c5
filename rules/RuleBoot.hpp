#pragma once

// Puts the rule book into a running game: one persistent object
// ("_DataBase") holding the rule book, wired to the data managers that
// world.services() holds (save record, tables, timers, preference store, the
// world's random source), and filling the timers' rule hooks (ticket caps,
// refill times, ticket counts). Create it in the first scene's builder, after
// the data managers.
//
// Left for the subsystems above to fill on the book's environment when they
// register (DataBaseScript::instance->env()): wallet_gold (lobby wallet),
// event_gold2x / event_drop2x (live events). on_ready runs in the book's
// creation step (the scene state's ready flag ON_DataBase).

#include <functional>
#include <string>

#include "rules/RuleSettings.hpp"

class DataBaseScript;
class DataBaseScript_Behaviour;
class DataTableManager;
struct SaveCaps;
namespace eng {
class World;
}

namespace rules_boot {

// What the weapon table lacks for the blueprint draw: every weapon number
// 1..max_weapon has a row and each paper star 1..5 has at least one weapon
// among them (else a draw of that star would unlock a weapon of another).
// Empty when the table holds it. A book whose tables fail this stops the run.
std::string check_blueprint_stars(const DataTableManager& tables, int max_weapon);

// The caps a loaded save is repaired against (data/GameData_Repair.hpp):
// the book's limit fields and every level array's highest by entry, from its
// rules and tables. The book hands them to the save keeper as it boots.
void hand_save_caps(const DataBaseScript& book, SaveCaps& caps);

DataBaseScript_Behaviour* create_rule_book(eng::World& world, const RuleSettings& settings = shipped_rule_settings(),
                                           std::function<void()> on_ready = {});

}  // namespace rules_boot
