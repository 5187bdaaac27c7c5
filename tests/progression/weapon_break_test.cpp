// Breaking weapons into souls and stones, the fast break by rarity, and the
// special-option rerolls, in the real lobby.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "weapon_fixture.hpp"

namespace {

using weapon_test::Screen;
namespace wi = weapon_inventory;

TEST(WeaponBreak, ThePanelAndTheYieldBySoulAndStone) {
    // The rolls are fed to the random source in the order the break draws them. A list that is too
    // short or in another order would test a different outcome.
    struct Case {
        int weapon, plus;
        std::vector<int> rolls;  // the material's call, then the count's
        int material, count;
        const char* range;
    };
    // The second roll decides the luck: 94 still gives the plain count and 95 the lucky one, whose
    // size takes a third roll. A plain break gives the plus value and one more stone, so +0 gives
    // 1 and +9 gives 10.
    const Case cases[] = {
        {1, 0, {0, 0}, 25, 1, "2 ~ 5"},           // star 1: one stone
        {1, 0, {0, 95, 4}, 25, 4, "2 ~ 5"},       // a lucky break: 2..5 instead of 1
        {31, 9, {0, 94}, 28, 10, "11 ~ 23"},      // star 4 at +9: 9 + 1
        {31, 9, {0, 99, 20}, 28, 29, "11 ~ 23"},  // 9 + 20
    };
    for (const Case& c : cases) {
        Screen s;
        s.give(1, 11);
        s.give(2, c.weapon, c.plus, 7);
        // The weapon behind the broken one differs in type, plus and lock, so the check of slot 2
        // shows that the whole entry moved and not just its id.
        s.give(3, 12, 2, 0, true);
        s.open_screen().select_weapon(2);
        GameScript_UI_Weapon& w = s.screen();
        w.tobreak();
        ASSERT_EQ(s.ui().UI_2_IN_STATE_BREAK, 1) << "the panel asks first";
        const std::string stone = "m_" + std::to_string(c.material);
        EXPECT_EQ(s.sprite(w.SP_BU_WB_M1).sprite_name(), stone);
        EXPECT_EQ(s.sprite(w.SP_BU_WB_M2).sprite_name(), stone);
        EXPECT_EQ(s.text(w.Label_BU_WB_M1_NUMB), "1");
        EXPECT_EQ(s.text(w.Label_BU_WB_M2_NUMB), c.range);
        EXPECT_EQ(s.text(w.Label_BU_Weapon_Plus), "+" + std::to_string(c.plus));

        // The stock is read before the break and compared as a difference, so stones already held
        // do not matter.
        const int held = s.gsm().Now_Material(c.material);
        // Scripted right before the confirmation, so that opening the screen and the panel cannot
        // use up the rolls.
        s.world->random().script_ints(c.rolls);
        w.tobreak_end_popup();
        s.world->random().clear_script();
        EXPECT_EQ(s.gsm().Now_Material(c.material), held + c.count) << c.weapon;
        EXPECT_EQ(s.record().Wp_Break_Soul[static_cast<std::size_t>(c.weapon)], 1.0);
        EXPECT_EQ(wi::slot_weapon(s.record(), 2), (wi::Weapon{12, 2, 0, true})) << "slot 3 moved down";
        EXPECT_EQ(wi::slot_weapon(s.record(), 3), wi::Weapon{});
        EXPECT_EQ(w.State_Weapon_Inven_Number, 1) << "the weapon before it is picked";
        EXPECT_EQ(s.ui().UI_2_IN_STATE_BREAK, 0) << "the panel closed";
        EXPECT_NE(EffectManager::instance->current_break_wp(), nullptr);
    }
}

TEST(WeaponBreak, WeaponsAtOrBelowTheFastRarityBreakAtOnce) {
    struct Case {
        int rare, weapon;
        bool at_once;
    };
    // With the limit at 3, weapons 1 and 21 break without asking and 31 and 41 still get the
    // panel. A limit of 0 turns the fast break off even for weapon 1.
    for (const Case c :
         {Case{0, 1, false}, Case{3, 1, true}, Case{3, 21, true}, Case{3, 31, false}, Case{3, 41, false}}) {
        Screen s;
        s.prefs->set_int(std::string(pref_keys::kBreakMinRare), c.rare);
        s.give(1, c.weapon);
        s.open_screen().select_weapon(1);
        s.screen().tobreak();
        // The weapon in slot 1 is the only one given, so nothing moves down and an empty slot
        // means it was broken.
        EXPECT_EQ(s.record().Weapon_Inven[1] == 0, c.at_once) << c.rare << " " << c.weapon;
        EXPECT_EQ(s.ui().UI_2_IN_STATE_BREAK, c.at_once ? 0 : 1);
        if (c.at_once) {
            EXPECT_EQ(s.screen().State_Weapon_Inven_Number, 0) << "slot 1 picks the equipped weapon";
        }
    }
}

TEST(WeaponBreak, LockedEquippedAndGatedWeaponsAreNeverBroken) {
    Screen s;
    s.give(1, 11, 3, 0, true);
    s.give(2, 12);
    s.open_screen();
    // Copied after the screen is open, so the comparison covers the break attempts alone.
    const GameData before = s.record();
    GameScript_UI_Weapon& w = s.screen();
    w.select_weapon(1);
    // The final step is called directly, without tobreak and its panel, so the refusals have to
    // come from tobreak_end itself.
    w.tobreak_end(false);  // locked
    w.select_weapon(0);
    w.tobreak_end(false);  // the equipped weapon
    w.select_weapon(2);
    State_Manager::set_gate(false);
    w.tobreak_end(false);  // a popup holds the gate
    // Opened again at once, because the gate is set through a static call and not on this screen.
    State_Manager::set_gate(true);
    EXPECT_EQ(s.record().Weapon_Inven, before.Weapon_Inven);
    EXPECT_EQ(s.record().Wp_Break_Soul, before.Wp_Break_Soul);
    EXPECT_EQ(s.gsm().Now_Material(25), before.Item_Material[25]);
    EXPECT_EQ(s.gsm().Now_Material(26), before.Item_Material[26]);
}

TEST(WeaponBreak, TheLastWeaponOfAFullInventoryLeavesTheRestInPlace) {
    Screen s;
    // Types repeat every ten slots and plus values every five, so neighbours always differ and a
    // shift by one slot would show.
    for (int i = 1; i <= 99; ++i) s.give(i, 1 + i % 10, i % 5);
    s.open_screen().select_weapon(99);
    const GameData before = s.record();
    s.world->random().script_ints({0, 0});
    s.screen().tobreak_end(false);
    s.world->random().clear_script();
    for (int i = 1; i < 99; ++i) EXPECT_EQ(wi::slot_weapon(s.record(), i), wi::slot_weapon(before, i)) << i;
    EXPECT_EQ(wi::count(s.record()), 98);
    // Slot 99 is empty now, so the selection falls back to the one before it.
    EXPECT_EQ(s.screen().State_Weapon_Inven_Number, 98);
}

TEST(WeaponOptions, ThePaidRerollTakesGemsAndTheFreeOneOnlyMendsAMissingOption) {
    struct Case {
        int gems, sp;
        bool paid;
        int after_sp, after_gems;
    };
    // The paid reroll costs 100 gems: 150 leaves 50, and 99 is refused with nothing taken.
    const Case cases[] = {
        {150, 12, true, 4, 50},    // 3000 > 2000: tier 0, type 4
        {99, 12, true, 12, 99},    // too few gems
        {0, 0, false, 4, 0},       // the free reroll of a weapon without an option
        {500, 12, false, 12, 500}  // a weapon with an option gets no free reroll
    };
    for (const Case& c : cases) {
        Screen s;
        s.record().gem = c.gems;
        s.give(1, 15, 10, c.sp);
        s.open_screen().select_weapon(1);
        GameScript_UI_Weapon& w = s.screen();
        ASSERT_TRUE(s.on(w.BTN_CHANGESP));
        w.tochangesp();
        ASSERT_EQ(s.ui().UI_2_IN_STATE_BREAK, 3);
        // Exactly one of the two buttons is on, chosen by whether the weapon has an option.
        EXPECT_EQ(s.on(w.BTN_SP_CHANGE_END), c.sp != 0);
        EXPECT_EQ(s.on(w.BTN_SP_CHANGE_END_BUG), c.sp == 0);
        EXPECT_EQ(s.text(w.Label_SP_CHANGE_Weapon_NOWSP), DataBaseScript::instance->Get_String_Sp_By_Num(c.sp));
        s.world->random().script_ints({3000, 4});
        if (c.paid) w.touchange_end();
        else w.touchange_end_bug();
        s.world->random().clear_script();
        EXPECT_EQ(s.record().Weapon_Inven_Sp[1], c.after_sp) << c.gems << " " << c.sp;
        EXPECT_EQ(s.gsm().Now_Gem(), c.after_gems);
        const bool changed = c.after_sp != c.sp;
        // A refused reroll leaves the panel open in state 3.
        EXPECT_EQ(s.ui().UI_2_IN_STATE_BREAK, changed ? 0 : 3) << "a reroll closes the panel";
        if (changed) {
            EXPECT_EQ(s.record().gem, c.after_gems) << "saved";
        }
    }
}

TEST(WeaponOptions, ARerollOfTheHerosWeaponReloadsTheHerosGun) {
    Screen s;
    // Exactly the price of one paid reroll.
    s.record().gem = 100;
    s.record().Weapon_Equiped_Plus[0] = 10;
    s.record().Weapon_Equiped_Sp[0] = 1;
    s.open_screen();
    // No slot is selected in this test, so the reroll falls on the equipped weapon.
    s.world->random().script_ints({0, 27});
    s.screen().touchange_end();
    s.world->random().clear_script();
    EXPECT_EQ(s.record().Weapon_Equiped_Sp[0], 27);
    // SP_INDEX does not hold the option's number: option 27 leaves 7 here. The lobby hero has to
    // be reloaded for it to change.
    EXPECT_EQ(Player_Hero_Lobby::instance->SP_INDEX, 7);
}

}  // namespace
