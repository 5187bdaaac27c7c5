// The upgrade panel's figures and the two attempts in the real lobby: the
// stone by star, the chance in single precision, great successes, the
// special option out of level 9, the level-cap popup, the ten-fold attempt,
// and that nothing is taken when the attempt cannot be made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/Parts_Friends.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataTableManager.hpp"
#include "progression/Dev_Popups.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "weapon_fixture.hpp"

namespace {

using weapon_test::Screen;

// Slot 1 holds weapon w at level plus, the wallet `stones` of its stone;
// the upgrade panel is open on it.
struct Upgrade : Screen {
    int stone = 0;
    Upgrade(int w, int plus, int stones, int bonus = 0) {
        give(1, w, plus);
        const int star = DataTableManager::Instance->refWeapons.at(w).W_STAR;
        stone = star >= 2 && star <= 5 ? 24 + star : 25;
        record().Item_Material[static_cast<std::size_t>(stone)] = stones;
        record().Accessories_Lv[54] = bonus;  // a jewel: one percent per level
        open_screen().select_weapon(1);
        screen().toupgrade();
    }
    int held() { return gsm().Now_Material(stone); }
    int level() { return record().Weapon_Inven_Plus[1]; }
    eng::Node* popup(int r) { return world->find(progression::kPopupUpgrade[static_cast<std::size_t>(r)]); }
};

TEST(WeaponUpgrade, ThePanelShowsTheStoneTheDamageAndTheChanceInSinglePrecision) {
    struct Case {
        int weapon, plus, bonus, stones;
        const char* chance;
        const char* ten;
        bool ten_fold;
    };
    const Case cases[] = {
        {41, 9, 10, 3, "2.2%", "22%", true},   // star 5: 200 + 20
        {11, 4, 0, 12, "90%", "100%", false},  // star 2: the ten-fold attempt is locked
        // 70 + 3: 73 x 0.01 in single precision, and the ten-fold figure is
        // the single one times ten (the attempt itself rolls against 735).
        {41, 10, 5, 10, "0.72999996%", "7.3%", true},
        {1, 0, 0, 0, "100%", "100%", false},  // star 1 at level 0 with no stone
        {47, 4, 0, 1, "0%", "0%", true},      // a star outside 1..5 from level 4
    };
    for (const Case& c : cases) {
        Upgrade u(c.weapon, c.plus, c.stones, c.bonus);
        GameScript_UI_Weapon& w = u.screen();
        const std::string at = "weapon " + std::to_string(c.weapon) + " +" + std::to_string(c.plus);
        ASSERT_EQ(u.ui().UI_2_IN_STATE_BREAK, 2) << at;
        EXPECT_EQ(u.text(w.Label_Upgrade_Persent), c.chance) << at;
        EXPECT_EQ(u.text(w.Label_Upgrade_Persent_10x), c.ten) << at;
        EXPECT_EQ(u.on(w.BTN_UU_UPGRADE_x10), c.ten_fold) << at;
        EXPECT_EQ(u.on(w.BTN_UU_UPGRADE_x10_lock), !c.ten_fold) << at;
        const std::string stone = "m_" + std::to_string(u.stone);
        EXPECT_EQ(u.sprite(w.SP_UU_MAT).sprite_name(), stone) << at;
        const DataBaseScript_Etc& etc = *DataBaseScript_Etc::instance;
        EXPECT_EQ(u.text(w.Label_UU_MAT_NUMB), etc.Get_String_Txt_Now_Need_Full_Green(c.stones, 1));
        EXPECT_FLOAT_EQ(u.sprite(w.SP_UU_UPGRADE_BTN).alpha(), c.stones > 0 ? 1.0f : 0.5f) << at;
        if (c.ten_fold) {
            EXPECT_EQ(u.text(w.Label_UU_MAT_NUMB_x10), etc.Get_String_Txt_Now_Need_Full_Green(c.stones, 10));
            EXPECT_FLOAT_EQ(u.sprite(w.SP_UU_UPGRADE_BTN_x10).alpha(), c.stones > 9 ? 1.0f : 0.5f) << at;
        }
        EXPECT_EQ(u.on(w.BTN_UU_UPGRADE_4), c.plus == 0) << at;
        EXPECT_EQ(u.on(w.UIOB_SP_VIEW_UPGRADE), c.plus == 9) << at;
        const int d = DataTableManager::Instance->refWeapons.at(c.weapon).W_DAMAGE;
        EXPECT_EQ(u.text(w.Label_UU_Dam),
                  std::to_string(d + c.plus * d / 5) + " -> [99FF66]" + std::to_string(d + (c.plus + 1) * d / 5))
            << at;
        EXPECT_EQ(u.text(w.Label_UU_Weapon_Plus_1), "+" + std::to_string(c.plus));
        EXPECT_EQ(u.text(w.Label_UU_Weapon_Plus_2), "+" + std::to_string(c.plus + 1));
    }
}

TEST(WeaponUpgrade, AnAttemptSpendsOneStoneRollsAndWritesTheLevel) {
    struct Case {
        int weapon, plus;
        std::vector<int> rolls;  // the two draws, then the option's two
        int after, sp;
        int popup;  // -1: none, the menu stays open
    };
    const Case cases[] = {
        {1, 2, {0, 500}, 4, 0, -1},               // always succeeds below level 4; 500 is great
        {41, 7, {1001, 0}, 7, 0, -1},             // a failure keeps the level and spends the stone
        {41, 9, {200, 501, 250, 23}, 10, 23, 1},  // out of 9: a special option and the level cap
        {41, 9, {0, 0, 3000, 5}, 11, 5, 2},       // a great success from 9 reaches 11
        {41, 8, {0, 0}, 10, 0, 2},                // from 8 straight to 10: no option
        {47, 4, {0, 501}, 5, 0, -1},              // star 6 at level 4: 1 in 10,001 still succeeds
        {47, 4, {1, 0}, 4, 0, -1},
    };
    for (const Case& c : cases) {
        Upgrade u(c.weapon, c.plus, 5);
        const int attempts = u.record().Infor_Upgrade_Weapon;
        const int daily = u.record().Quest_Daily_Value[3];
        u.world->random().script_ints(c.rolls);
        u.screen().toupgrade_end();
        u.world->random().clear_script();
        const std::string at = "weapon " + std::to_string(c.weapon) + " +" + std::to_string(c.plus);
        EXPECT_EQ(u.level(), c.after) << at;
        EXPECT_EQ(u.record().Weapon_Inven_Sp[1], c.sp) << at;
        EXPECT_EQ(u.held(), 4) << at;
        EXPECT_EQ(u.record().Item_Material[static_cast<std::size_t>(u.stone)], 4) << "the wallet is saved";
        EXPECT_EQ(u.record().Infor_Upgrade_Weapon, attempts + 1) << at;
        EXPECT_EQ(u.record().Quest_Daily_Value[3], daily + 1) << at;
        EXPECT_EQ(u.plays("upgrade_2"), 1) << at;
        u.frames(1);
        if (c.popup < 0) {
            EXPECT_TRUE(u.ui().UI_1_STATE_BOOL) << at;
            EXPECT_EQ(u.ui().UI_2_IN_STATE_BREAK, 2) << "the panel stays open and refilled";
            EXPECT_EQ(u.text(u.screen().Label_UU_Weapon_Plus_1), "+" + std::to_string(c.after));
        } else {
            eng::Node* p = u.popup(c.popup);
            ASSERT_NE(p, nullptr) << at;
            EXPECT_EQ(p->get<UI_WP_Upgrade>()->Numb_now, c.plus) << at;
            EXPECT_EQ(p->get<UI_WP_Upgrade>()->Numb_next, c.after) << at;
            EXPECT_EQ(p->get<UI_WP_Upgrade>()->Index_, c.weapon) << at;
            EXPECT_FALSE(u.ui().UI_1_STATE_BOOL) << "the level cap closes the menu";
        }
    }
}

TEST(WeaponUpgrade, TheTenFoldAttemptRollsAgainstTenTimesTheChanceForTenStones) {
    // Star 5 at level 10 with a 5 % bonus: 700 + 35 = 735 out of 10,001,
    // while the panel shows 7.3 %.
    for (const auto& [roll, after] : {std::pair{735, 11}, std::pair{736, 10}}) {
        Upgrade u(41, 10, 12, 5);
        DataBaseScript::instance->MAX_GUN_UPGRADE = 12;
        u.world->random().script_ints({roll, 501});
        u.screen().toupgrade_end_x10();
        u.world->random().clear_script();
        EXPECT_EQ(u.level(), after) << roll;
        EXPECT_EQ(u.held(), 2);
        EXPECT_EQ(u.record().Infor_Upgrade_Weapon, 1) << "one attempt";
    }
}

TEST(WeaponUpgrade, WithoutEnoughStonesNothingHappens) {
    Upgrade u(41, 5, 9);
    u.screen().toupgrade_end_x10();
    EXPECT_EQ(u.held(), 9);
    EXPECT_EQ(u.level(), 5);
    EXPECT_EQ(u.record().Infor_Upgrade_Weapon, 0);
    EXPECT_EQ(u.plays("upgrade_2"), 0);
    Upgrade none(41, 5, 0);
    none.screen().toupgrade_end();
    EXPECT_EQ(none.level(), 5);
    EXPECT_EQ(none.record().Infor_Upgrade_Weapon, 0);
}

TEST(WeaponUpgrade, AWeaponTheTableLacksTakesNoStone) {
    Screen s;
    s.give(1, 999, 3);
    s.record().Item_Material[25] = 5;
    s.open_screen();
    s.screen().select_weapon(1);
    s.screen().toupgrade_end();
    s.screen().toupgrade_end_x10();
    EXPECT_EQ(s.gsm().Now_Material(25), 5);
    EXPECT_EQ(s.record().Weapon_Inven_Plus[1], 3);
    EXPECT_EQ(s.record().Infor_Upgrade_Weapon, 0);
}

TEST(WeaponUpgrade, AMercenarysWeaponReloadsThatMercenarysGun) {
    Screen s;
    s.record().Friend_Unlock = {true, true, false};
    s.record().Friend_Active = {true, true, false};
    s.record().Weapon_Friend_Equiped[0] = 11;
    s.record().Weapon_Friend_Equiped_Plus[0] = 5;
    s.record().Item_Material[26] = 3;
    s.open_screen();
    s.ui().select_tab(Tab_Group::UI_2_IN, 1);
    s.screen().toupgrade();
    const int hero_level = Player_Hero_Lobby::instance->GUN_LV;
    s.world->random().script_ints({0, 501});
    s.screen().toupgrade_end();
    s.world->random().clear_script();
    EXPECT_EQ(s.record().Weapon_Friend_Equiped_Plus[0], 6);
    EXPECT_EQ(s.screen().Friend_Ob[0].get(*s.world)->get<Parts_Friends>()->GUN_LV, 6);
    EXPECT_EQ(Player_Hero_Lobby::instance->GUN_LV, hero_level);
}

}  // namespace
