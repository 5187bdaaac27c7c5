/*
 * Moves weapons between the owners' equipped entries and the inventory, both kept in the save
 * record as four parallel arrays. An Entry points at one weapon's four values in place, while a
 * Weapon is a copy of them. equip and remove check their input first, then copy the whole
 * inventory and write the shifted slots from that copy.
 */
#include "progression/Weapon_Inventory.hpp"

#include <array>

#include "data/GameData.hpp"

namespace weapon_inventory {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The four arrays as one list of weapons, so a move copies whole entries.
std::array<Weapon, kSlots> read_all(const GameData& gd) {
    // A copy taken before a move lets the write loops run in either direction without reading a
    // slot they have already overwritten.
    std::array<Weapon, kSlots> all{};
    for (int i = 0; i < kSlots; ++i) all[at(i)] = slot_weapon(gd, i);
    return all;
}

void write(GameData& gd, int i, const Weapon& w) {
    gd.Weapon_Inven[at(i)] = w.weapon;
    gd.Weapon_Inven_Plus[at(i)] = w.plus;
    gd.Weapon_Inven_Sp[at(i)] = w.sp;
    gd.Weapon_Inven_Locked[at(i)] = w.locked;
}

}  // namespace

// Writes through all four pointers, so the entry must not be empty; test it with its bool operator
// first.
void Entry::set(const Weapon& w) const {
    *weapon = w.weapon;
    *plus = w.plus;
    *sp = w.sp;
    *locked = w.locked;
}

bool valid_slot(int slot) { return slot >= 1 && slot <= kCapacity; }

// Owners 1 and 2 use elements 0 and 1 of the friend arrays.
Entry owner_entry(GameData& gd, int owner) {
    if (owner == 0)
        return {&gd.Weapon_Equiped[0], &gd.Weapon_Equiped_Plus[0], &gd.Weapon_Equiped_Sp[0],
                &gd.Weapon_Equiped_Locked[0]};
    if (owner == 1 || owner == 2) {
        const std::size_t k = at(owner - 1);
        return {&gd.Weapon_Friend_Equiped[k], &gd.Weapon_Friend_Equiped_Plus[k], &gd.Weapon_Friend_Equiped_Sp[k],
                &gd.Weapon_Friend_Equiped_Locked[k]};
    }
    return {};
}

Entry slot_entry(GameData& gd, int slot) {
    if (!valid_slot(slot)) return {};
    const std::size_t s = at(slot);
    return {&gd.Weapon_Inven[s], &gd.Weapon_Inven_Plus[s], &gd.Weapon_Inven_Sp[s], &gd.Weapon_Inven_Locked[s]};
}

Entry selected_entry(GameData& gd, int selected_type, int slot) {
    if (selected_type == kInventoryType) return slot_entry(gd, slot);
    return owner_entry(gd, selected_type);
}

// Accepts slots 0 and 100 to 199 too, unlike slot_entry, because read_all copies the full arrays.
Weapon slot_weapon(const GameData& gd, int slot) {
    if (slot < 0 || slot >= kSlots) return {};
    const std::size_t s = at(slot);
    return {gd.Weapon_Inven[s], gd.Weapon_Inven_Plus[s], gd.Weapon_Inven_Sp[s], gd.Weapon_Inven_Locked[s]};
}

int count(const GameData& gd) {
    int n = 0;
    for (int s = 1; s <= kCapacity; ++s) n += gd.Weapon_Inven[at(s)] != 0 ? 1 : 0;
    return n;
}

// With A, B, C, D in slots 1 to 4 and X equipped, equipping slot 3 gives the owner C and leaves X,
// A, B, D.
bool equip(GameData& gd, int owner, int slot) {
    const Entry equipped = owner_entry(gd, owner);
    if (!equipped || !valid_slot(slot) || gd.Weapon_Inven[at(slot)] == 0) return false;
    const std::array<Weapon, kSlots> before = read_all(gd);
    const Weapon old = equipped.get();
    equipped.set(before[at(slot)]);
    if (old.weapon == 0) {
        // An owner without a weapon has nothing to give back: close the gap
        // instead of leaving an empty slot 1.
        for (int i = slot; i < kSlots - 1; ++i) write(gd, i, before[at(i + 1)]);
        return true;
    }
    write(gd, 1, old);
    for (int i = 1; i < slot; ++i) write(gd, i + 1, before[at(i)]);
    return true;
}

// With A, B, C in slots 1 to 3, removing slot 2 leaves A, C; slot 3 takes the empty entry behind
// it.
bool remove(GameData& gd, int slot) {
    if (!valid_slot(slot) || gd.Weapon_Inven[at(slot)] == 0) return false;
    const std::array<Weapon, kSlots> before = read_all(gd);
    // Entry 199 never holds a weapon and is left as it is.
    for (int i = slot; i < kSlots - 1; ++i) write(gd, i, before[at(i + 1)]);
    return true;
}

}  // namespace weapon_inventory
