/*
 * Pins the arithmetic of the stat totals on small hand-made tables: which sources feed a total,
 * what a level is worth, and where fractions are cut. Each test changes levels, flags or rows on
 * top of the fixture's defaults and then reads totals from db, which follow such changes at once.
 * The first test fixes the values without bonuses, and the expected sums of the later ones build
 * on them, such as 5 for critical chance, 50 for critical damage and 100 for damage.
 */
#include <gtest/gtest.h>

#include "tests/rules/fixture_b.hpp"

namespace {

using fixture_b::RulesB;

class StatTotals : public RulesB {
protected:
    // Replaces the row of weapon 1, the one the fixture has equipped. The critical and double-shot
    // numbers are fixed at 3, 20 and 4 so that tests can tell them apart in the ability list.
    void set_weapon(int damage, float at_speed = 1.0f) {
        RefWeapons w = fixture_b::weapon(1, damage, at_speed);
        w.W_HEAD_PERSENT = 3;
        w.W_HEAD_DAMAGE = 20;
        w.W_DOUBLE_PERSENT = 4;
        put(tables.refWeapons, 1, w);
    }
    // The row alone adds nothing; the drone counts once its Artipact_Unlock flag is set.
    void drone(int n, int sp_index, int sp_value) {
        RefDrone d;
        d.DR_SP_INDEX = sp_index;
        d.DR_SP_VALUE = sp_value;
        tables.refDrone.insert(n, d);
    }
};

TEST_F(StatTotals, BaselinesWithNoBonuses) {
    EXPECT_EQ(db.Get_Total_Added_Cri_Persent(), 5);
    EXPECT_EQ(db.Get_Total_Added_Cri_Damage(), 50);
    EXPECT_FLOAT_EQ(db.Get_Total_Player_Miss(), 5.0f);
    EXPECT_FLOAT_EQ(db.Get_Total_Player_Block(), 1.0f);
    EXPECT_EQ(db.Get_Fense_Hp(), 10);
    EXPECT_EQ(db.Get_Total_Bullet_Added(), 0);
    EXPECT_EQ(db.Get_Total_Drop_Item_Per(), 0);
    EXPECT_EQ(db.Get_Total_Damage(), 100);
    EXPECT_EQ(db.Get_View_Plus_Dam(), 0);
    // Ten times the total damage of 100, with nothing from mercenaries, robots or division damage.
    EXPECT_DOUBLE_EQ(db.Get_Total_Power(), 1000.0);
}

// The base of 100 gains 33 percent and then the flat 10, which makes 143. Applying the percent to
// the flat part as well would give 146.
TEST_F(StatTotals, PercentAppliesToTheBaseOnlyAndTruncates) {
    gd.Accessories_Lv[70] = 33;  // soulstone: damage percent 1 per level
    gd.Accessories_Lv[2] = 5;    // flat damage 2 per level
    EXPECT_EQ(db.Get_Total_Damage_Persent(), 33);
    EXPECT_EQ(db.Get_Total_Damage_Plus(), 10);
    EXPECT_EQ(db.Get_Total_Damage(), 143);
    EXPECT_EQ(db.Get_View_Plus_Dam(), 43);

    set_weapon(99);
    gd.Accessories_Lv[70] = 1;
    EXPECT_EQ(db.Get_Total_Damage(), 109);  // 99 x 1 / 100 adds 0
}

TEST_F(StatTotals, DamagePercentSources) {
    gd.Ability_Lv[99] = 3;  // 2 per level
    gd.Ability_Lv[42] = 5;  // 0.5 per level, truncated: 2
    gd.Accessories_Lv[1] = 1;
    gd.Accessories_Lv[50] = 1;
    Ref19Adv adv;
    adv.EQ_DAM_UP = 7;
    adv.EQ_BULLET_UP = 2;
    tables.ref19Adv.insert(4, adv);
    gd.Now_Advanturer = 4;
    RefTB tb;
    tb.ITME_DAM_UP = 11;
    tables.refTB.insert(6, tb);
    gd.Equiped_13_Tb = 6;
    // In order: ability 99, ability 42, accessories 1 and 50 at 2 per level, the row named by
    // Now_Advanturer, and the row named by Equiped_13_Tb.
    EXPECT_EQ(db.Get_Total_Damage_Persent(), 6 + 2 + 2 + 2 + 7 + 11);
    EXPECT_EQ(db.Get_Total_Bullet_Added(), 2);
}

// One field feeds two totals: 20 attack speed also lifts damage from 100 to 120, so changing how
// it is read moves both.
TEST_F(StatTotals, SkinAttackSpeedCountsAsDamagePercentToo) {
    RefSkin s = fixture_b::skin(2);
    s.S_ATTACK_SPEED = 20;
    s.S_RELOAD = 6;
    s.S_BULLET = 1;
    put(tables.refSkin, 1, s);
    EXPECT_EQ(db.Get_Total_Added_Attack_Speed(), 20);
    EXPECT_EQ(db.Get_Total_Damage_Persent(), 20);
    EXPECT_EQ(db.Get_Total_Damage(), 120);
    EXPECT_EQ(db.Get_Total_Added_Reload_Speed(), 6);
    EXPECT_EQ(db.Get_Total_Bullet_Added(), 1);
}

TEST_F(StatTotals, DroneValuesAddPerUnlockedDroneOfTheKind) {
    drone(1, 6, 7);
    drone(2, 6, 100);  // not unlocked
    drone(3, 5, 4);    // another kind
    gd.Artipact_Unlock[1] = true;
    gd.Artipact_Lv[1] = 15;
    gd.Artipact_Unlock[3] = true;
    EXPECT_EQ(db.Get_Total_Data_Drone_Sp_Value(6), 8);  // 7 + truncate(1.05)
    // The unlocked drone's 8 on top of the base 5. Its level 15 adds 15 percent of 7, cut to 1.
    EXPECT_EQ(db.Get_Total_Added_Cri_Persent(), 13);
    EXPECT_EQ(db.Get_Total_Added_Cri_Damage(), 54);
    gd.Artipact_Unlock[4] = true;  // unlocked without a table row
    EXPECT_THROW(db.Get_Total_Data_Drone_Sp_Value(6), MissingTableId);
}

TEST_F(StatTotals, MercenarySkinsCountHiredOrNot) {
    RefSkin s = fixture_b::skin(1);
    s.S_DROPGOLD = 5;
    s.S_DROPITEM = 2;
    s.S_GETEXP = 3;
    put(tables.refSkin, 2, s);
    put(tables.refSkin, 3, s);
    EXPECT_FALSE(gd.Friend_Unlock[0]);
    EXPECT_EQ(db.Get_Total_Get_Gold_Persent(), 10);
    EXPECT_EQ(db.Get_Total_Drop_Item_Per(), 4);
    EXPECT_EQ(db.Get_Total_Get_Exp_Persent(), 6);
    EXPECT_DOUBLE_EQ(db.Get_Total_Power(), 1000.0);  // no hired mercenary adds power

    // The doubled drop is a flat 100 points and not a factor: 4 becomes 104.
    drop2x = true;
    EXPECT_EQ(db.Get_Total_Drop_Item_Per(), 104);

    for (const int none : {0, -3}) {  // a slot holding no skin adds nothing and reads no row
        gd.Friend_Equiped[1] = none;
        EXPECT_EQ(db.Get_Total_Get_Gold_Persent(), 5) << none;
        EXPECT_EQ(db.Get_Total_Drop_Item_Per(), 102) << none;
    }
    gd.Friend_Equiped[1] = 9;  // a skin the table lacks
    // Unlike 0 or a negative number, an unknown skin is not taken for an empty slot.
    EXPECT_THROW(db.Get_Total_Get_Gold_Persent(), MissingTableId);
}

TEST_F(StatTotals, BaseAndAbilityBonusesOfTheDropTotals) {
    RefBase b;
    b.BASE_ABILITY_INDEX = 2;
    b.BASE_ABILITY_VALUE = 12;
    put(tables.refBase, 1, b);
    gd.Ability_Lv[23] = 4;
    gd.Ability_Lv[20] = 3;
    gd.Ability_Lv[40] = 6;
    // 12 from the base plus 4 levels of ability 23 at 1 each.
    EXPECT_FLOAT_EQ(db.Get_Total_Chest_Drop_Plus_Persent(), 16.0f);
    EXPECT_EQ(db.Get_Total_Get_Gold_Persent(), 3);
    EXPECT_EQ(db.Get_Total_Fesne_Hp_Plus(), 6);
    EXPECT_EQ(db.Get_Fense_Hp(), 16);
}

TEST_F(StatTotals, DivisionDamageSources) {
    for (int n = 9; n <= 19; ++n) gd.Ability_Lv[static_cast<std::size_t>(n)] = 1;
    gd.Accessories_Lv[14] = 2;  // 2 per level
    gd.Accessories_Lv[82] = 1;  // 5 per level
    RefTB tb;
    tb.ITME_ATK = 10;
    tb.ITME_HP_UP = 2;
    tables.refTB.insert(3, tb);
    gd.Eq_13_Tb_Bool[3] = true;
    gd.Eq_13_Tb_Plus[3] = 4;
    RefSkin s = fixture_b::skin(3);
    s.S_PASSIVE_DAM = 7;
    put(tables.refSkin, 2, s);
    gd.Skin_Bool[2] = true;
    gd.Skin_Lv[2] = 5;  // star 3: 2 per level
    EXPECT_EQ(db.Get_Divival_Damage_Material(), 11);
    EXPECT_EQ(db.Get_Total_Data_Skin_Passive_Data(), 17);
    // 11 from the abilities, 2 x 2 and 1 x 5 from the accessories, 10 + 2 x 4 from the refTB row,
    // and 7 + 2 x 5 from the skin. The sum of 55 goes into the power unscaled.
    EXPECT_EQ(db.Get_Total_Divival_Damage_Now(), 11 + 4 + 5 + 18 + 17);
    EXPECT_DOUBLE_EQ(db.Get_Total_Power(), 1000.0 + 55.0);
}

// Only entries 1 and 99 count, 4 + 1. Entry 99 shows that the sum runs to the end of the
// numbering.
TEST_F(StatTotals, LureLevelsAddFlatDamage) {
    gd.Zombie_Attract_Bool[1] = true;
    gd.Zombie_Attract_Lv[1] = 4;
    gd.Zombie_Attract_Bool[5] = true;
    gd.Zombie_Attract_Lv[5] = -2;  // negative levels are skipped
    gd.Zombie_Attract_Lv[6] = 9;   // not owned
    gd.Zombie_Attract_Bool[99] = true;
    gd.Zombie_Attract_Lv[99] = 1;
    EXPECT_EQ(db.Get_Total_Zombie_Lv_Damage_Plus(), 5);
    EXPECT_EQ(db.Get_Total_Damage_Plus(), 5);
}

TEST_F(StatTotals, BaseNumbersOfTheEquippedWeapon) {
    set_weapon(100);
    gd.Weapon_Equiped_Plus[0] = 3;
    gd.Ability_Lv[0] = 2;
    gd.Ability_Lv[1] = 1;
    gd.Ability_Lv[2] = 3;
    gd.Ability_Lv[3] = 4;
    // Each plus level adds a fifth of the weapon's damage, so plus 3 turns 100 into 160. The
    // abilities add 2, 1, 2 and 1 per level, and the critical entries include the base 5 and 50.
    EXPECT_EQ(db.GetData_Now_Player_Ability(), (std::vector<int>{160 + 4, 3 + 1 + 5, 20 + 6 + 50, 4 + 4}));
    EXPECT_EQ(db.Get_Total_Damage_Player_with_Weapon(), 164);
    EXPECT_EQ(db.GetDamage_Weapons(1, 4), 180);
}

TEST_F(StatTotals, PowerAddsHiredMercenariesAndRobotsInSinglePrecision) {
    set_weapon(30, 0.3f);
    gd.Friend_Unlock[0] = true;
    // 30 / 0.3f is 99.99999 in single precision: 99 (doubles would give 100).
    EXPECT_EQ(db.Get_Power_Friend(0), 99);
    EXPECT_EQ(db.Get_Power_Friend(1), 0);
    RefRobot r;
    r.W_DAMAGE = 40;
    r.W_AT_SPEED = 2.0f;
    tables.refRobot.insert(2, r);
    gd.Robot_Unlock[2] = true;
    gd.Robot_Lv[2] = 10;
    EXPECT_EQ(db.Get_Power_Robot(2), 30);
    // The player's share is ten times the damage; the attack speed of 0.3 does not enter it.
    EXPECT_DOUBLE_EQ(db.Get_Total_Power(), 10.0 * 30 + 99 + 30);

    r.W_AT_SPEED = 0.0f;  // a broken row adds nothing instead of infinity
    put(tables.refRobot, 2, r);
    EXPECT_EQ(db.Get_Power_Robot(2), 0);
}

// 2000000000 plus 50 percent is 3000000000, above the int limit, so the total stops at 2147483647.
// The power still passes 2.0e10, which an int could not hold.
TEST_F(StatTotals, HugeDamageSaturatesInsteadOfWrapping) {
    set_weapon(2000000000);
    gd.Accessories_Lv[70] = 50;
    EXPECT_EQ(db.Get_Total_Damage(), 2147483647);
    EXPECT_GT(db.Get_Total_Power(), 2.0e10);
}

TEST_F(StatTotals, ProficiencyAndCollectionsFeedTheirKinds) {
    RefEqPro p;
    p.S_SCO_SP_INDEX = 24;
    p.S_SCO_SP_VALUE = 2;
    tables.refWpPro.insert(1, p);
    gd.Pro_Level_Wp[1] = 3;
    // Limits the collection walk to the single row inserted below.
    db.MAX_MONCL_INDEX = 1;
    RefMonCollect m;
    m.S_SCO_SP_INDEX = 26;
    m.S_SCO_SP_VALUE = 4;
    tables.refMonCollect.insert(1, m);
    gd.MONSTER_COLLECTION[1] = true;
    // Value 2 times proficiency level 3. The collection row gives its 4 to block instead, because
    // its kind is 26 and not 24.
    EXPECT_EQ(db.Get_Total_Added_Miss(), 6);
    EXPECT_FLOAT_EQ(db.Get_Total_Player_Miss(), 11.0f);
    EXPECT_EQ(db.Get_Total_Added_Block(), 4);
    EXPECT_FLOAT_EQ(db.Get_Total_Player_Block(), 5.0f);
}

}  // namespace
