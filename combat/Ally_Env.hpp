#pragma once
// What the allies (mercenaries, robot towers, the battle drone) read: the
// save record, the rule book and its item half, the tables and the
// preference store. Empty members are taken from the running game in the
// creation step, so tests pass fixtures and the game passes nothing.

#include <functional>
#include <string_view>

class DataBaseScript;
class DataBaseScript_Eq;
class DataTableManager;
struct GameData;
namespace eng {
class World;
}
namespace plat {
class PrefStore;
}

struct Ally_Env {
    std::function<GameData*()> record;
    DataBaseScript* book = nullptr;
    DataBaseScript_Eq* eq = nullptr;
    const DataTableManager* tables = nullptr;
    plat::PrefStore* prefs = nullptr;

    void fill_from_game(eng::World& world);
    GameData* gd() const { return record ? record() : nullptr; }
    int pref_int(std::string_view key) const;
};
