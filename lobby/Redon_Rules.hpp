#pragma once
// Which red dots of the lobby are lit: the 27 flag arrays and the rules that
// set them, on a plain save record, the wallet's values, the timer flags and
// the rule book. Nothing here touches a scene object, so every rule can be
// checked on a fixture record. Evaluating allocates nothing of its own; it
// runs once per save, not per frame.

#include <array>
#include <cstddef>
#include <vector>

#include "lobby/GameScript_UI_Tabs.hpp"
#include "rules/Collection_Ready.hpp"

struct GameData;
class DataBaseScript;
class DataBaseScript_Eq;

// The flag arrays, in the order their dots are shown. Each lights the icon
// array of the same place in Redon_Lobby (the names in the comments).
enum Redon_Array : int {
    RED_BTN,            // REDON_BTN: the menu buttons, index = menu number
    RED_0,              // REDICON_TAP_0: hero tabs
    RED_0_0,            // REDICON_MID_0_0: ability sub-tabs
    RED_0_1,            // REDICON_MID_0_1: skill sub-tabs
    RED_0_2,            // REDICON_MID_0_2: never lit
    RED_0_3,            // REDICON_MID_0_3: equipment sub-tabs
    RED_3_BASE,         // REDICON_TAP_3_Base: base tabs
    RED_3_0_SUPPORT,    // REDICON_MID_3_0_SUPPORT
    RED_3_1_BASE,       // REDICON_MID_3_1_BASE: never lit
    RED_3_2_ZOMBIE,     // REDICON_MID_3_2_ZOMBIE
    RED_4,              // REDICON_TAP_4_Shop: shop tabs
    RED_4_0,            // REDICON_MID_4_0_GEM
    RED_4_3,            // REDICON_MID_4_3_ITEM
    RED_5_DUNGEON,      // REDICON_TAP_5_Dungeon: battle-mode tabs
    RED_6_BOOK,         // REDICON_TAP_6_BOOK
    RED_9_CRAFT,        // REDICON_TAP_9_CRAFT
    RED_11_COLLECTION,  // RedIcon_11_Collection
    RED_11_1,           // RedIcon_11_Collection_1_MONCL
    RED_11_2,           // RedIcon_11_2
    RED_11_4,           // RedIcon_11_4: one per weapon star
    RED_11_5,           // RedIcon_11_5: one per skin star
    RED_12_EVENT,       // RedIcon_Tap_12_Event
    RED_12_0,           // RedIcon_Tap_12_0
    RED_13_PRO,         // RedIcon_Tap_13_Pro
    RED_13_1,           // RedIcon_Tap_13_1
    RED_13_2,           // RedIcon_Tap_13_2
    RED_13_3,           // RedIcon_Tap_13_3
    kRedonArrayCount
};

// The name of array a's icon setting ("REDON_BTN", ...), "?" when a is not one.
const char* redon_array_name(int a);

// The frame's tab row whose buttons carry array a's dots (index k on tab k);
// false for the menu buttons (RED_BTN) and the arrays no row shows.
bool redon_tab_row(int a, Tab_Group& row);

// The 27 flag arrays of 20 flags each. Indexes are checked: a bad one logs
// an error and sets (or reads) nothing.
class Redon_Flags {
public:
    static constexpr int kFlags = 20;

    void clear() { flags_ = {}; }
    void set(int a, int k);
    bool get(int a, int k) const;
    bool any(int a) const;
    int count() const;  // lit flags over every array
    bool operator==(const Redon_Flags&) const = default;
    // Array a's flags; a must be one of Redon_Array.
    const std::array<bool, kFlags>& row(Redon_Array a) const { return flags_[static_cast<std::size_t>(a)]; }

private:
    static bool valid(int a, int k) { return a >= 0 && a < kRedonArrayCount && k >= 0 && k < kFlags; }
    std::array<std::array<bool, kFlags>, kRedonArrayCount> flags_{};
};

// What the rules read besides the record and the rule book, read once at the
// start of a recheck.
struct Redon_Inputs {
    const GameData* record = nullptr;
    const DataBaseScript* book = nullptr;
    const DataBaseScript_Eq* eq = nullptr;
    double gold = 0.0;  // the wallet's Now_Gold
    int sp = 0;         // the wallet's Now_Sp
    int occupation_ticket = 0;
    int raid_ticket = 0;
    int defense_ticket = 0;
    int event_ticket = 0;
    // The timer manager's running flags; without them the timer rules (13,
    // 16, 17) light nothing.
    const std::array<bool, 20>* buff_bool = nullptr;
    bool checkin_ready = false;  // the check-in panel's claim-ready flag
    // Lengths of the weapon- and skin-collection icon arrays (rules 29, 30),
    // at most 20.
    int weapon_collection_tabs = 0;
    int skin_collection_tabs = 0;
};

// The collections' ready counts and the books' dots of an earlier
// evaluation, each with the record arrays it was read from (the rows' taken
// flags and their counters: kills, held materials, breaks, pieces; a book's
// found and rewarded flags): one whose arrays are as they were is not read
// again. The tables are fixed while the game runs (only the stage sheets are
// replaced, which none of these reads). One per dot owner.
class Redon_Memo {
public:
    template <class Result>
    struct Kept {
        const DataBaseScript* book = nullptr;  // none: not read yet
        std::vector<unsigned char> arrays;     // the arrays' bytes, one after another
        Result result{};
    };
    std::array<Kept<rules::ReadyByStar>, 4> collections;  // zombies, materials, weapons, skins
    std::array<Kept<bool>, 3> books;                      // weapons, zombies, skins
};

// Clears every flag, then applies the rules in order. Without a record or a
// rule book nothing is lit and false is returned (logged). A rule-book test
// that fails (a table without the id, a bad index in the save) counts as
// not holding and is logged; the other rules still run.
// With a memo, a collection or book is read again only when its arrays
// changed; the flags are the same either way.
bool Redon_Evaluate(const Redon_Inputs& in, Redon_Flags& out, Redon_Memo* memo = nullptr);
