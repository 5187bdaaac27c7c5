#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/RuleSettings.hpp"

struct GameData;
class DataTableManager;
namespace eng {
class Random;
}

// A rule needed a source that nobody has wired (no record, no tables, no
// random source). A setup fault, never a player-facing condition.
class RuleEnvError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A save-array or fixed-table index outside its bounds (from a caller, a
// table row or the save). Handlers catch it like a missing table id.
class RuleIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Everything the rule book reads that is not its own: the save record, the
// tables, the random source, the scene settings and a few live values owned
// by higher subsystems (the limit fields live on the rule book itself). The game wires the real ones; tests wire
// fixtures. Every hook has a neutral default, so an unwired hook reads as "off" / 0.
struct RuleEnv {
    // The save record. A function rather than a pointer because a cloud load
    // replaces the keeper's record; the rules always see the current one.
    std::function<GameData*()> record;
    const DataTableManager* tables = nullptr;
    eng::Random* random = nullptr;

    // Unlock levels (the Unlock_Lv_Manager component's fields in the game);
    // null reads as the code defaults.
    const UnlockLevels* unlock = nullptr;

    // Live values from above the rules.
    std::function<double()> wallet_gold;                // lobby wallet's current gold
    std::function<bool()> gold_buff_active;             // timer slot 0 (gold buff) running
    std::function<bool()> event_gold2x;                 // double-gold live event on
    std::function<bool()> event_drop2x;                 // double-drop live event on
    std::function<int(std::string_view key)> pref_int;  // integer preferences ("gold_many", ...)

    // Effects the rules cause outside themselves.
    std::function<void()> save_game;  // write the save (the random pool refill)
    std::function<void()> on_ready;   // rule book created (scene-state ready flag)

    // Convenience: point the record hook at one fixed record.
    void use_record(GameData& gd) {
        GameData* p = &gd;
        record = [p] { return p; };
    }

    // Checked access, throwing RuleEnvError when a source is missing.
    GameData& gd() const;
    const DataTableManager& tb() const;
    eng::Random& rnd() const;

    const UnlockLevels& unlock_levels() const;
    double now_gold() const { return wallet_gold ? wallet_gold() : 0.0; }
    bool gold_buff() const { return gold_buff_active && gold_buff_active(); }
    bool gold2x() const { return event_gold2x && event_gold2x(); }
    bool drop2x() const { return event_drop2x && event_drop2x(); }
    int pref(std::string_view key) const { return pref_int ? pref_int(key) : 0; }
    void save() const {
        if (save_game) save_game();
    }
};

// Bounds-checked element of a save or fixed array: a bad index throws
// RuleIndexError naming the array, never reads past the end. (A temporary
// array may be passed; its element is then valid to the end of the
// full expression only.)
template <class A>
decltype(auto) rule_at(A&& arr, long long i, const char* what) {
    if (i < 0 || i >= static_cast<long long>(arr.size())) {
        throw RuleIndexError(std::string(what) + " index " + std::to_string(i) + " out of range");
    }
    return arr[static_cast<std::size_t>(i)];
}
