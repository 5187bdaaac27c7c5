// The inventory's moves on the record: equip and remove keep every weapon,
// keep the four arrays of a slot together and leave no gap.

#include <gtest/gtest.h>

#include "data/GameData.hpp"
#include "progression/Weapon_Inventory.hpp"

namespace {

namespace wi = weapon_inventory;

// n weapons in slots 1..n, weapon 100 + i at level i, option i % 7 and
// every third locked, so a misplaced entry shows.
GameData with_weapons(int n) {
    GameData gd;
    gd.apply_new_game_values();
    // Weapons start at slot 1, since slot 0 is not an inventory slot. Weapon 109, for example,
    // sits in slot 9 at level 9 with option 2 and is locked.
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        gd.Weapon_Inven[s] = 100 + i;
        gd.Weapon_Inven_Plus[s] = i;
        gd.Weapon_Inven_Sp[s] = i % 7;
        gd.Weapon_Inven_Locked[s] = i % 3 == 0;
    }
    return gd;
}

// Repeats the formulas of with_weapons, so the two must change together. made(5) is weapon 105,
// level 5, option 5, unlocked.
wi::Weapon made(int i) { return {100 + i, i, i % 7, i % 3 == 0}; }

TEST(WeaponInventory, EquipMovesTheOldWeaponToSlotOneAndTheSlotsBeforeUp) {
    struct Case {
        int weapons, slot;
    };
    // The last slot of a full inventory, the first slot, one in the middle, and the only weapon
    // there is.
    for (const Case c : {Case{99, 99}, Case{99, 1}, Case{10, 5}, Case{1, 1}}) {
        for (int owner = 0; owner < wi::kOwners; ++owner) {
            GameData gd = with_weapons(c.weapons);
            const wi::Entry own = wi::owner_entry(gd, owner);
            // Weapon 7 and option 12 occur nowhere in with_weapons, so the old weapon can be told
            // from the rest. The entry refers to the record: set() writes into gd, and get() after
            // the equip reads the new weapon.
            own.set({7, 3, 12, true});
            ASSERT_TRUE(wi::equip(gd, owner, c.slot)) << c.slot;
            EXPECT_EQ(own.get(), made(c.slot)) << "the new weapon keeps its level, option and lock";
            EXPECT_EQ(wi::slot_weapon(gd, 1), (wi::Weapon{7, 3, 12, true}));
            // For slot 5 of 10, the old weapon takes slot 1, 101 to 104 move to slots 2 to 5, and
            // 106 to 110 stay where they are.
            for (int i = 1; i < c.slot; ++i) EXPECT_EQ(wi::slot_weapon(gd, i + 1), made(i)) << i;
            for (int i = c.slot + 1; i <= c.weapons; ++i) EXPECT_EQ(wi::slot_weapon(gd, i), made(i)) << i;
            EXPECT_EQ(wi::count(gd), c.weapons);
        }
    }
}

TEST(WeaponInventory, EquipRefusesSlotZeroOutsideSlotsEmptySlotsAndUnknownOwners) {
    const GameData before = with_weapons(5);
    struct Case {
        int owner, slot;
    };
    // Slot 6 is the first empty one after five weapons; 0, -1, 100 and 199 lie outside 1 to 99.
    // Owners run from 0 to 2, so 3 and -1 name nobody.
    for (const Case c : {Case{0, 0}, Case{0, -1}, Case{0, 100}, Case{0, 199}, Case{0, 6}, Case{3, 1}, Case{-1, 1}}) {
        GameData gd = before;
        EXPECT_FALSE(wi::equip(gd, c.owner, c.slot)) << c.owner << " " << c.slot;
        EXPECT_EQ(gd.Weapon_Inven, before.Weapon_Inven);
        EXPECT_EQ(gd.Weapon_Equiped, before.Weapon_Equiped);
        EXPECT_EQ(gd.Weapon_Friend_Equiped, before.Weapon_Friend_Equiped);
    }
}

TEST(WeaponInventory, AnOwnerWithoutAWeaponTakesOneWithoutLeavingAGap) {
    GameData gd = with_weapons(4);
    // Owner 2 is the second friend, whose weapon is at index 1. With nothing to hand back, slot 1
    // gets no old weapon and the later ones close up, so four weapons become three.
    gd.Weapon_Friend_Equiped[1] = 0;
    ASSERT_TRUE(wi::equip(gd, 2, 2));
    EXPECT_EQ(gd.Weapon_Friend_Equiped[1], 102);
    EXPECT_EQ(wi::slot_weapon(gd, 1), made(1));
    EXPECT_EQ(wi::slot_weapon(gd, 2), made(3));
    EXPECT_EQ(wi::slot_weapon(gd, 3), made(4));
    EXPECT_EQ(wi::slot_weapon(gd, 4), wi::Weapon{});
}

TEST(WeaponInventory, RemoveClosesTheGapWithEveryLaterWeapon) {
    for (const int slot : {1, 50, 99}) {
        GameData gd = with_weapons(99);
        ASSERT_TRUE(wi::remove(gd, slot));
        for (int i = 1; i < slot; ++i) EXPECT_EQ(wi::slot_weapon(gd, i), made(i));
        // Removing slot 50 brings weapon 151 into slot 50 and 199 into slot 98, and blanks slot
        // 99. Removing slot 99 moves nothing.
        for (int i = slot; i < 99; ++i) EXPECT_EQ(wi::slot_weapon(gd, i), made(i + 1));
        EXPECT_EQ(wi::slot_weapon(gd, 99), wi::Weapon{});
        EXPECT_EQ(wi::count(gd), 98);
    }
    GameData gd = with_weapons(3);
    for (const int bad : {0, -5, 4, 100, 250}) EXPECT_FALSE(wi::remove(gd, bad)) << bad;
    EXPECT_EQ(wi::count(gd), 3);
}

TEST(WeaponInventory, SelectedEntryNamesTheOwnersOrTheSlot) {
    GameData gd = with_weapons(3);
    // Addresses are compared, not values: the entry must point into the record so that a change
    // through it is kept. Choices 0 to 2 are the owners, with friends at owner - 1, and 3 is the
    // inventory slot.
    EXPECT_EQ(wi::selected_entry(gd, 0, 2).weapon, &gd.Weapon_Equiped[0]);
    EXPECT_EQ(wi::selected_entry(gd, 1, 2).weapon, &gd.Weapon_Friend_Equiped[0]);
    EXPECT_EQ(wi::selected_entry(gd, 2, 2).sp, &gd.Weapon_Friend_Equiped_Sp[1]);
    EXPECT_EQ(wi::selected_entry(gd, 3, 2).plus, &gd.Weapon_Inven_Plus[2]);
    // A slot outside 1 to 99, or a choice past 3, gives an entry that tests false.
    EXPECT_FALSE(wi::selected_entry(gd, 3, 0));
    EXPECT_FALSE(wi::selected_entry(gd, 3, 100));
    EXPECT_FALSE(wi::selected_entry(gd, 4, 1));
}

}  // namespace
