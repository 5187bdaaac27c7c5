/*
 * Takes each member the caller left empty from the global instances and the world's services;
 * members already set stay as they are.
 */
#include "combat/Ally_Env.hpp"

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"

void Ally_Env::fill_from_game(eng::World& world) {
    if (!record) {
        // Asks for the keeper on every call, so no record pointer is held from the creation step.
        record = [] {
            DataManager* keeper = DataManager::Instance();
            return keeper != nullptr ? &keeper->gameData : nullptr;
        };
    }
    if (book == nullptr) book = DataBaseScript::instance;
    if (eq == nullptr) eq = DataBaseScript_Eq::instance;
    if (tables == nullptr) tables = DataTableManager::Instance;
    if (prefs == nullptr) prefs = world.services().get<plat::PrefStore>();
}

// Without a store every key reads as 0.
int Ally_Env::pref_int(std::string_view key) const { return prefs != nullptr ? prefs->get_int(key) : 0; }
