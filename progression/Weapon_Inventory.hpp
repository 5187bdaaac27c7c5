#pragma once
// The weapon inventory's moves on the save record: four parallel arrays of
// 200 entries (weapon, level, special option, lock), weapons in slots 1 to
// 99 without gaps, slot 0 and slots 100 to 199 never used. Every move keeps
// the four arrays of a slot together and the inventory compact, and refuses
// (changing nothing) a slot or owner that is not there.

#include <cstdint>

struct GameData;

namespace weapon_inventory {

inline constexpr int kSlots = 200;
inline constexpr int kCapacity = 99;  // slots 1..99
inline constexpr int kOwners = 3;     // 0 the hero, 1 and 2 the mercenaries
inline constexpr int kInventoryType = 3;

struct Weapon {
    int weapon = 0;  // a key of the weapon table; 0 none
    int plus = 0;
    int sp = 0;
    bool locked = false;
    bool operator==(const Weapon&) const = default;
};

// Where one weapon lives in the record: an owner's equipped entry or an
// inventory slot. All four point into the record.
struct Entry {
    int32_t* weapon = nullptr;
    int32_t* plus = nullptr;
    int32_t* sp = nullptr;
    bool* locked = nullptr;

    explicit operator bool() const { return weapon != nullptr; }
    Weapon get() const { return {*weapon, *plus, *sp, *locked}; }
    void set(const Weapon& w) const;
};

// A slot that can hold a weapon (1..99).
bool valid_slot(int slot);
// Owner t's equipped entry (t 0..2), else an empty Entry.
Entry owner_entry(GameData& gd, int owner);
// Inventory slot s (1..99), else an empty Entry.
Entry slot_entry(GameData& gd, int slot);
// By the screen's selected type: 0..2 an owner's equipped entry, 3 the
// inventory slot; anything else an empty Entry.
Entry selected_entry(GameData& gd, int selected_type, int slot);

Weapon slot_weapon(const GameData& gd, int slot);  // a slot outside 0..199 reads as empty
int count(const GameData& gd);                     // weapons in slots 1..99

// Owner t takes the weapon of slot s; its old weapon goes to slot 1 and the
// weapons of slots 1..s-1 move up one. False, with nothing changed, for an
// owner outside 0..2, a slot outside 1..99 or an empty slot.
bool equip(GameData& gd, int owner, int slot);

// Slot s leaves the inventory and every later weapon moves down one. False,
// with nothing changed, for a slot outside 1..99 or an empty slot.
bool remove(GameData& gd, int slot);

}  // namespace weapon_inventory
