// The weapon screen in the real lobby: its cells, the picked weapon against
// its owner's, the buttons by level and lock, picks, equip for each owner,
// the lock, and the lobby's allies.

#include <gtest/gtest.h>

#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataTableManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "weapon_fixture.hpp"

namespace {

// Opens the weapon screen on a prepared record and compares what it shows with values worked out
// from the tables, then presses its buttons and checks the record. Most tests fill the record
// before opening, because the screen reads it when it is filled and not when the record changes. A
// test that alters a value later calls the matching refresh itself. Tests built from a table of
// cases make a new lobby for each case, so no pick, tab or record carries over.
bool same(ui::Color a, ui::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct WeaponScreen : ::testing::Test, weapon_test::Screen {
    const RefWeapons& row(int w) { return DataTableManager::Instance->refWeapons.at(w); }
    // Expected colours go through the table's star for the weapon, so they follow a change in its
    // data.
    ui::Color star_colour(int w) { return DataBaseScript::instance->Get_Color_Star(row(w).W_STAR); }
};

TEST_F(WeaponScreen, CellsShowTheirWeaponLevelStarsLockAndThePick) {
    give(1, 15, 9, 0, true);  // star 2
    give(2, 41);              // star 5
    open_screen();

    // Cell 0 is the weapon the owner holds and cell i is inventory slot i. A new game's hero holds
    // weapon 1 at level 0, and level 0 shows no "+" text.
    BTN_Weapon_& equipped = cell(0);
    EXPECT_EQ(equipped.Final_Index, 0);
    EXPECT_EQ(equipped.weaponnum_, 1);
    EXPECT_TRUE(equipped.ACTIVE_BUTTON);
    EXPECT_EQ(text(equipped.Label_Plus), "");
    EXPECT_TRUE(on(equipped.OB_SELECTED)) << "slot 0 is picked when the screen opens";

    BTN_Weapon_& first = cell(1);
    EXPECT_EQ(first.Final_Index, 1);
    EXPECT_EQ(sprite(first.Sprite_Item).sprite_name(), "g15");
    EXPECT_EQ(text(first.Label_Plus), "+9");
    EXPECT_EQ(first.weaponstar_, 2);
    EXPECT_TRUE(on(first.UIOB_LOCK));
    EXPECT_TRUE(on(first.Script_Star));
    for (const auto& f : first.Sprite_Frames) EXPECT_TRUE(same(sprite(f).color(), star_colour(15)));
    EXPECT_FALSE(on(first.OB_SELECTED));

    BTN_Weapon_& second = cell(2);
    EXPECT_EQ(text(second.Label_Plus), "");
    EXPECT_FALSE(on(second.UIOB_LOCK));
    for (const auto& f : second.Sprite_Frames) EXPECT_TRUE(same(sprite(f).color(), star_colour(41)));

    // Slot 3 was given nothing, so its button is off, its icon, stars and lock are hidden, and its
    // frames turn grey.
    BTN_Weapon_& empty = cell(3);
    EXPECT_FALSE(empty.ACTIVE_BUTTON);
    EXPECT_FALSE(sprite(empty.Sprite_Item).node().active_self());
    EXPECT_FALSE(on(empty.Script_Star));
    EXPECT_FALSE(on(empty.UIOB_LOCK));
    for (const auto& f : empty.Sprite_Frames)
        EXPECT_TRUE(same(sprite(f).color(), ui::Color::from_bytes(128, 128, 128)));

    // An empty cell sends nothing; a full one picks its slot, once.
    empty.press();
    EXPECT_EQ(screen().State_Weapon_Inven_Number, 0);
    const int clicks = plays("click_0");
    first.press();
    EXPECT_EQ(screen().State_Weapon_Inven_Number, 1);
    EXPECT_EQ(plays("click_0"), clicks + 1);
    EXPECT_TRUE(on(first.OB_SELECTED));
    EXPECT_FALSE(on(equipped.OB_SELECTED));
    // The record is changed behind the screen's back. If the second press filled the cell again,
    // it would read "+3".
    record().Weapon_Inven_Plus[1] = 3;  // a refill would show it
    first.press();
    EXPECT_EQ(plays("click_0"), clicks + 1) << "picking the picked cell again does nothing";
    EXPECT_EQ(text(first.Label_Plus), "+9");
}

TEST_F(WeaponScreen, PicksOutsideTheInventoryOrOfEmptySlotsAreRefused) {
    give(1, 15);
    open_screen();
    // Only slot 1 is filled, so 6 is inside the inventory but empty, while the others lie outside
    // it.
    for (const int bad : {-1, 6, 100, 199, 1000}) {
        screen().select_weapon(bad);
        EXPECT_EQ(screen().State_Weapon_Inven_Number, 0) << bad;
    }
    // A slot from the owner tabs that holds nothing shows the equipped weapon.
    screen().State_Weapon_Inven_Number = 57;
    screen().SetUI_Weapon();
    EXPECT_EQ(screen().State_Weapon_Inven_Number, 0);
    EXPECT_EQ(screen().State_Selected_Type, 0);
}

TEST(WeaponScreenCases, ThePickedWeaponsNumbersAndItsDamageAgainstTheOwners) {
    struct Case {
        int weapon, plus, equipped, equipped_plus, slot;
        int difference;  // shown as its size
    };
    // Total damage is the base plus base * level / 5. Weapon 2 at +1 gives 14 + 2 = 16 against 32,
    // so -16. Weapon 15 at +9 gives 502 + 903 = 1405 against 12, so 1393.
    const Case cases[] = {
        {2, 1, 4, 0, 1, -16},              // 14 + 2 against 32
        {15, 9, 1, 0, 1, 502 + 903 - 12},  // up
        {7, 1, 7, 1, 1, 0},                // the same numbers hide the difference
        {7, 1, 4, 0, 0, 0},                // the equipped weapon against itself
    };
    for (const Case& c : cases) {
        weapon_test::Screen s;
        s.give(1, c.weapon, c.plus);
        // The equipped weapon is replaced before the screen opens, so the first fill already
        // compares against it.
        s.record().Weapon_Equiped[0] = c.equipped;
        s.record().Weapon_Equiped_Plus[0] = c.equipped_plus;
        GameScript_UI_Weapon& w = s.open_screen();
        w.select_weapon(c.slot);
        // Slot 0 shows the owner's own weapon, so the expected texts come from the equipped values
        // and not from slot 1.
        const int shown = c.slot == 0 ? c.equipped : c.weapon;
        const int plus = c.slot == 0 ? c.equipped_plus : c.plus;
        const RefWeapons& r = DataTableManager::Instance->refWeapons.at(shown);
        EXPECT_EQ(s.text(w.Label_No), "no." + std::to_string(shown));
        EXPECT_EQ(s.text(w.Label_Weapon_Name),
                  "(no." + std::to_string(shown) + ") " + DataBaseScript::instance->GetName_Weapons(shown));
        // Integer division drops the rest: 14 * 1 / 5 is 2, not 2.8. At level 0 the bonus is 0 and
        // the bracket with it is left out.
        const int level_damage = r.W_DAMAGE * plus / 5;
        EXPECT_EQ(s.text(w.Label_Weapon_Ability[0]),
                  std::to_string(r.W_DAMAGE) +
                      (level_damage != 0 ? "([00FF17]+" + std::to_string(level_damage) + "[-])" : ""));
        EXPECT_EQ(s.text(w.Label_Weapon_Ability[1]), std::to_string(r.W_BULLET));
        EXPECT_EQ(s.text(w.Label_Weapon_Ability[2]), rules::format_shortest(r.W_AT_SPEED));
        EXPECT_EQ(s.text(w.Label_Weapon_Ability[3]),
                  rules::format_shortest(r.W_RELOADTIME) + " " + DataBaseScript::instance->lang(250));
        // The field keeps its sign, which decides the arrow and the colour; the label shows only
        // the size. At 0 both arrows and the label are hidden.
        EXPECT_EQ(w.damage_diffience, c.difference) << c.weapon << " against " << c.equipped;
        EXPECT_EQ(s.on(w.OB_UP_DAMAGE), c.difference > 0);
        EXPECT_EQ(s.on(w.OB_DOWN_DAMAGE), c.difference < 0);
        ui::Label& diff = s.label(w.LABEL_UP_DOWN_DAMAGE);
        EXPECT_EQ(diff.node().active_self(), c.difference != 0);
        if (c.difference != 0) {
            EXPECT_EQ(diff.text(), std::to_string(c.difference < 0 ? -c.difference : c.difference));
            EXPECT_TRUE(same(diff.color(),
                             c.difference > 0 ? ui::Color::from_bytes(0, 255, 23) : ui::Color::from_bytes(255, 0, 0)));
        }
        // The previews: the three owners' weapons and the picked one.
        EXPECT_EQ(s.sprite(w.Sprite_Weapon_Icon[0]).sprite_name(), "g" + std::to_string(c.equipped));
        EXPECT_EQ(s.sprite(w.Sprite_Weapon_Icon[3]).sprite_name(), "g" + std::to_string(shown));
        EXPECT_EQ(s.text(w.Label_Weapon_Plus[3]), plus != 0 ? "+" + std::to_string(plus) : "");
    }
}

TEST(WeaponScreenCases, ButtonsFollowTheSlotTheLevelAndTheLock) {
    struct Case {
        int slot, plus;
        bool locked;
        int cap;
        bool equip, upgrade, changesp, sell;
    };
    // The rows give these rules: equip needs an inventory slot, upgrade a level below the cap, and
    // the option change level 10 or more and no lock. Selling needs an inventory slot and no lock.
    // A lock doesn't stop an upgrade: the last row is locked at +3 and still offers it.
    const Case cases[] = {
        {1, 9, false, 10, true, true, false, true},   {1, 10, false, 10, true, false, true, true},
        {1, 10, true, 10, true, false, false, false}, {0, 10, false, 10, false, false, true, false},
        {1, 11, false, 12, true, true, true, true},   {1, 12, false, 12, true, false, true, true},
        {0, 3, true, 10, false, true, false, false},
    };
    for (const Case& c : cases) {
        weapon_test::Screen s;
        s.give(1, 15, c.plus, 0, c.locked);
        // The equipped weapon gets the same level and lock as slot 1, so a case reads the same
        // values whichever slot it picks.
        s.record().Weapon_Equiped_Plus[0] = c.plus;
        s.record().Weapon_Equiped_Locked[0] = c.locked;
        GameScript_UI_Weapon& w = s.open_screen();
        // The cap is changed after the lobby has opened, so SetUI_Weapon() must run again before
        // the buttons and Max_Lv_Weapon follow it.
        DataBaseScript::instance->MAX_GUN_UPGRADE = c.cap;
        w.State_Weapon_Inven_Number = c.slot;
        w.SetUI_Weapon();
        const std::string at = "slot " + std::to_string(c.slot) + " +" + std::to_string(c.plus);
        EXPECT_EQ(s.on(w.BTN_EQUIP), c.equip) << at;
        // The two buttons share one place: exactly one of them shows. The same goes for upgrade
        // and max level, and for the two lock sprites.
        EXPECT_EQ(s.on(w.BTN_EQUIPED), !c.equip) << at;
        EXPECT_EQ(s.on(w.BTN_UPGRADE), c.upgrade) << at;
        EXPECT_EQ(s.on(w.BTN_MAXLV), !c.upgrade) << at;
        EXPECT_EQ(s.on(w.BTN_CHANGESP), c.changesp) << at;
        EXPECT_EQ(s.on(w.BTN_SELL), c.sell) << at;
        EXPECT_EQ(s.on(w.SPRITE_LOCK_BTN), !c.locked) << at;
        EXPECT_EQ(s.on(w.SPRITE_LOCKED), c.locked) << at;
        EXPECT_EQ(w.Max_Lv_Weapon, c.cap);
    }
}

TEST(WeaponScreenCases, EachOwnerEquipsAnInventoryWeaponAndNothingIsLost) {
    for (int owner = 0; owner < 3; ++owner) {
        weapon_test::Screen s;
        // Owners 1 and 2 are the first two friends, so both are unlocked before their tabs are
        // chosen.
        s.record().Friend_Unlock = {true, true, false};
        s.record().Friend_Active = {true, true, false};
        s.give(1, 11, 1);
        s.give(2, 12, 2);
        s.give(3, 13, 3, 15, true);
        s.give(4, 14, 4);
        s.open_screen();
        s.ui().select_tab(Tab_Group::UI_2_IN, owner);
        GameScript_UI_Weapon& w = s.screen();
        ASSERT_EQ(w.State_Weapon_Top, owner);
        // Taken before the equip, since the owner's entry holds the new weapon afterwards.
        const weapon_inventory::Weapon old = weapon_inventory::owner_entry(s.record(), owner).get();
        w.select_weapon(3);
        ASSERT_TRUE(s.on(w.BTN_EQUIP));
        const int sounds = s.plays("equip_0");
        w.toequip();
        EXPECT_EQ(weapon_inventory::owner_entry(s.record(), owner).get(), (weapon_inventory::Weapon{13, 3, 15, true}));
        // The old weapon enters slot 1, 11 and 12 move up one to fill the place of 13, and 14
        // stays in slot 4. The count remains 4.
        EXPECT_EQ(weapon_inventory::slot_weapon(s.record(), 1), old);
        EXPECT_EQ(s.record().Weapon_Inven[2], 11);
        EXPECT_EQ(s.record().Weapon_Inven[3], 12);
        EXPECT_EQ(s.record().Weapon_Inven[4], 14);
        EXPECT_EQ(weapon_inventory::count(s.record()), 4);
        // The pick returns to slot 0, which now holds the weapon just equipped.
        EXPECT_EQ(w.State_Weapon_Inven_Number, 0);
        EXPECT_EQ(s.plays("equip_0"), sounds + 1);
        // The owner's gun is read again from the save.
        if (owner == 0) {
            EXPECT_EQ(Player_Hero_Lobby::instance->GUN_NUMBER, 13);
        } else {
            // Friend_Ob has no entry for the hero, so owner 1 is index 0 and owner 2 is index 1.
            eng::Node* f = w.Friend_Ob[static_cast<std::size_t>(owner - 1)].get(*s.world);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->get<Parts_Friends>()->GUN_NUMBER, 13);
            EXPECT_EQ(f->get<Parts_Friends>()->GUN_LV, 3);
        }
    }
}

TEST_F(WeaponScreen, EquipRefusesSlotZeroSlotsOutsideTheInventoryAndEmptySlots) {
    give(1, 11);
    open_screen();
    const GameData before = record();
    // Slot 0 is the owner's own weapon, 2 and 99 are empty, and 100 and -3 are outside. The field
    // is set directly so that toequip() must do its own check, without select_weapon() in front of
    // it.
    for (const int bad : {0, 2, 99, 100, -3}) {
        screen().State_Weapon_Inven_Number = bad;
        screen().toequip();
        EXPECT_EQ(record().Weapon_Inven, before.Weapon_Inven) << bad;
        EXPECT_EQ(record().Weapon_Equiped, before.Weapon_Equiped) << bad;
    }
    EXPECT_EQ(plays("equip_0"), 0);
}

TEST_F(WeaponScreen, TheLockTogglesTheEntryThePickNames) {
    give(1, 11);
    record().Friend_Unlock = {true, true, false};
    open_screen();
    screen().select_weapon(1);
    screen().tolock();
    EXPECT_TRUE(record().Weapon_Inven_Locked[1]);
    EXPECT_FALSE(on(screen().BTN_SELL));
    EXPECT_TRUE(on(screen().SPRITE_LOCKED));
    screen().tolock();
    EXPECT_FALSE(record().Weapon_Inven_Locked[1]);
    // Changing tab drops the pick of slot 1: the next lock falls on the second friend's equipped
    // weapon, and the hero's stays unlocked.
    ui().select_tab(Tab_Group::UI_2_IN, 2);
    screen().tolock();
    EXPECT_TRUE(record().Weapon_Friend_Equiped_Locked[1]);
    EXPECT_FALSE(record().Weapon_Equiped_Locked[0]);
}

TEST_F(WeaponScreen, TheLobbysAlliesShowAsTheSaveSays) {
    // The two flags are set apart on purpose: Unlock decides whether the ally's node is on, Active
    // only the state it shows. Robot 2 is unlocked but not active, so it is visible with
    // Active_Robot false.
    record().Friend_Unlock = {false, true, false};
    record().Friend_Active = {false, true, false};
    record().Robot_Unlock[2] = true;
    record().Robot_Active[2] = false;
    record().Robot_Unlock[3] = true;
    record().Robot_Active[3] = true;
    open_screen();
    GameScript_UI_Weapon& w = screen();
    EXPECT_FALSE(on(w.Friend_Ob[0]));
    ASSERT_TRUE(on(w.Friend_Ob[1]));
    EXPECT_TRUE(w.Friend_Ob[1].get(*world)->get<Parts_Friends>()->Active_Friends);
    EXPECT_FALSE(on(w.Robot_Ob[0]));
    EXPECT_FALSE(on(w.Robot_Ob[1]));
    // Robots use the same index in the record and in Robot_Ob, with no shift as between owners and
    // friends.
    ASSERT_TRUE(on(w.Robot_Ob[2]));
    EXPECT_FALSE(w.Robot_Ob[2].get(*world)->get<Parts_Tower>()->Active_Robot);
    EXPECT_TRUE(w.Robot_Ob[3].get(*world)->get<Parts_Tower>()->Active_Robot);
    // A hire later in the session shows the mercenary.
    record().Friend_Unlock[0] = true;
    // The record alone changes nothing on screen; this call reads the flags again and turns the
    // node on.
    w.SetFriend_Ob();
    EXPECT_TRUE(on(w.Friend_Ob[0]));
}

}  // namespace
