/*
 * Runs the totals, red-dot checks, craft checks and base texts over the shipped tables and fails
 * when a lookup throws. Each test applies the new-game values first, raises the record if it needs
 * to, and then calls exercise_everything inside EXPECT_NO_THROW. The results are dropped there,
 * since a missing row or a bad index shows up as an exception. A few loose checks on critical
 * chance, damage and power follow.
 */
#include <gtest/gtest.h>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "tests/support/rule_book.hpp"

namespace {

// The shipped tables and settings hold every row the totals and red dots look
// up, for a new game and for a record that owns and levels everything.
class ShippedTotals : public ::testing::Test, public rule_book::RuleBook {
protected:
    // Built on the inherited db, which already exists here because base classes are constructed
    // before members.
    DataBaseScript_Eq eq{db};

    // The first exception ends the whole walk, so one failure can hide others further down.
    void exercise_everything() {
        (void)db.Get_Total_Power();
        (void)db.Get_Total_Damage();
        (void)db.Get_Total_Get_Gold_Persent();
        (void)db.Get_Total_Drop_Item_Per();
        (void)db.Get_Total_Get_Exp_Persent();
        (void)db.Get_Total_Chest_Drop_Plus_Persent();
        (void)db.Get_Total_Upgrade_Success_Persent();
        (void)db.Get_Total_Bullet_Added();
        (void)db.Get_Total_Added_Cri_Damage();
        (void)db.Get_Total_Player_Miss();
        (void)db.Get_Fense_Hp();
        (void)db.GetData_Skill_Data_With_Upgrade(0);
        for (int star = 1; star <= 7; ++star) {
            (void)db.Check_Red_On_MonCL_Numb(star);
            (void)db.Check_Red_On_MatCL_Numb(star);
            (void)db.Check_Red_On_WpCL_Numb(star);
            (void)db.Check_Red_On_SkinPCL_Numb(star);
            for (int kind = 1; kind <= 3; ++kind) (void)eq.Check_Red_On_Eq_Pro(kind, star);
        }
        (void)db.Check_Skin_Collection_Now_On();
        (void)db.Check_Zombie_Unlock_Red(db.MAX_INDEX_ZOMBIE);
        // Weapons and drones are counted from 1 to their limits, so a gap in the numbering is
        // caught too: Check_Weapon_Craft throws for a weapon without a row.
        for (int w = 1; w <= db.MAX_WEAPON_INDEX; ++w) (void)db.Check_Weapon_Craft(w);
        for (int d = 1; d <= db.MAX_DRONE; ++d) (void)db.Get_Total_Battle_Drone_Data_by_Level(d);
        // Bases are walked by the ids the table holds, so gaps between ids do no harm here.
        for (int b : rule_book::shipped_tables().refBase.ids()) {
            (void)db.Check_Base_Locked(b);
            (void)db.Buff_Infor_Text_Base(b);
        }
    }
};

TEST_F(ShippedTotals, NewGame) {
    gd.apply_new_game_values();
    EXPECT_NO_THROW(exercise_everything());
    // 5 is the chance with no bonus at all, so a new game must not bring one.
    EXPECT_EQ(db.Get_Total_Added_Cri_Persent(), 5);
    EXPECT_GT(db.Get_Total_Damage(), 0);
}

TEST_F(ShippedTotals, EverythingOwnedAndLevelled) {
    gd.apply_new_game_values();
    // Numbering starts at 1, so slot 0 keeps its new-game value.
    for (int s = 1; s <= db.MAX_SKIN_INDEX; ++s) {
        gd.Skin_Bool[static_cast<std::size_t>(s)] = true;
        gd.Skin_Lv[static_cast<std::size_t>(s)] = db.Get_Max_Lv_Skin(s);
        gd.Pro_Level_Skin[static_cast<std::size_t>(s)] = 10;
    }
    for (int w = 1; w <= db.MAX_WEAPON_INDEX; ++w) gd.Pro_Level_Wp[static_cast<std::size_t>(w)] = 10;
    for (int z = 1; z <= db.MAX_INDEX_ZOMBIE; ++z) {
        gd.Pro_Level_Zombie[static_cast<std::size_t>(z)] = 10;
        gd.Zombie_Attract_Bool[static_cast<std::size_t>(z)] = true;
        gd.Zombie_Attract_Lv[static_cast<std::size_t>(z)] = 10;
    }
    for (int d = 1; d <= db.MAX_DRONE; ++d) {
        gd.Artipact_Unlock[static_cast<std::size_t>(d)] = true;
        gd.Artipact_Lv[static_cast<std::size_t>(d)] = db.Get_MaxLV_Drone(d);
    }
    for (int k = 1; k <= db.MAX_TB_INDEX; ++k) {
        gd.Eq_13_Tb_Bool[static_cast<std::size_t>(k)] = true;
        gd.Eq_13_Tb_Plus[static_cast<std::size_t>(k)] = 20;
    }
    gd.Equiped_13_Tb = db.MAX_TB_INDEX;
    gd.Now_Advanturer = db.MAX_ADV_RANK_INDEX;
    for (int i = 1; i <= 30; ++i) {
        gd.MONSTER_COLLECTION[static_cast<std::size_t>(i)] = true;
        gd.MATERIAL_COLLECTION[static_cast<std::size_t>(i)] = true;
        gd.WP_Break_COLLECTION[static_cast<std::size_t>(i)] = true;
        gd.Skin_Break_COLLECTION[static_cast<std::size_t>(i)] = true;
        gd.MONSTER_COLLECTION_LV[static_cast<std::size_t>(i)] = 10;
    }
    // A tenth of the cap in whole numbers: caps of 30, 50, 200 and 10000 become levels 3, 5, 20
    // and 1000.
    for (int n = 0; n < 100; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = db.Get_Max_Lv_Accessories(n) / 10;
    for (int n = 0; n < 100; ++n) gd.Ability_Lv[static_cast<std::size_t>(n)] = db.MAXLV_SURVIVOR_ABILITY(n);
    gd.Friend_Unlock = {true, true, false};
    gd.Robot_Unlock = {true, true, true, true, false, false, false, false, false, false};
    // Covers just the four robots unlocked above.
    for (int r = 0; r < 4; ++r) gd.Robot_Lv[static_cast<std::size_t>(r)] = 100;
    gd.Weapon_Equiped[0] = db.MAX_WEAPON_INDEX;
    gd.Weapon_Equiped_Plus[0] = 10;
    const double before = DataBaseScript(env(), settings.limits).Get_Total_Power();
    EXPECT_NO_THROW(exercise_everything());
    EXPECT_GT(before, 0.0);
    // Percent and flat bonuses may add nothing, but they must not pull the total below the
    // weapon's share.
    EXPECT_GE(db.Get_Total_Damage(), db.Get_Total_Damage_Player_with_Weapon());
}

}  // namespace
