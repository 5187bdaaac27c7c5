/*
 * Pins the numbers and texts that the rule functions behind db return for gear, skills, lures,
 * bases and drones. A test puts rows into tables, sets save fields through gd, level requirements
 * through unlock and money through wallet, then calls db and compares the result with a literal.
 * Later steps in a test build on the state left by earlier ones, so their order matters, while
 * each test starts with a fresh fixture. A row has to be inserted before a rule that looks it up
 * runs, or the call throws MissingTableId; other rules answer an unknown index with a fallback
 * value instead.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/rules/fixture_b.hpp"

namespace {

using fixture_b::RulesB;

class GearRules : public RulesB {
protected:
    // The name id is 500 + n, so a returned text such as "I501" shows which row was read.
    void robot(int n, int damage, float at_speed = 1.0f) {
        RefRobot r;
        r.W_NAME = 500 + n;
        r.W_DAMAGE = damage;
        r.W_AT_SPEED = at_speed;
        tables.refRobot.insert(n, r);
    }
    // Cap, shot damage, shot count and cool time are the same in every row; the first differs from
    // no other test value by accident, and the last three differ from what drone 0 yields, so a
    // result built from the row can be told from the defaults.
    void drone(int n, int sp_index, int sp_value, int price = 0) {
        RefDrone d;
        d.DR_SP_INDEX = sp_index;
        d.DR_SP_VALUE = sp_value;
        d.DR_UPGRADE_PRICE = price;
        d.MAX_LV = 40;
        d.DR_SHOT_DAMAGE_PERSENT = 200.0f;
        d.DR_SHOT_NUMB = 12;
        d.DR_SHOT_COLDTIME = 6.5f;
        tables.refDrone.insert(n, d);
    }
};

TEST_F(GearRules, RobotUpgradePriceCurve) {
    // The levels sit on both sides of each step in the curve. Up to 10 the price is 2 x level + 2,
    // then the level times 4, 8 and 16 for each further ten, so 31 gives 496. From 41 it is the
    // level squared (41 x 41 = 1681), and from 51 four times that (4 x 2601 = 10404).
    const int cases[][2] = {{0, 2},    {10, 22},  {11, 44},   {20, 80},   {21, 168},   {30, 240},
                            {31, 496}, {40, 640}, {41, 1681}, {50, 2500}, {51, 10404}, {100, 40000}};
    for (const auto& c : cases) {
        gd.Robot_Lv[2] = c[0];
        EXPECT_EQ(db.GetPrice_Robot_Upgrade(2), c[1]) << "level " << c[0];
    }
    // Indexes outside the robots cost 0 and do not throw.
    EXPECT_EQ(db.GetPrice_Robot_Upgrade(5), 0);
    EXPECT_EQ(db.GetPrice_Robot_Upgrade(-1), 0);
}

TEST_F(GearRules, RobotDamageAndItsPercentView) {
    robot(1, 40);
    gd.Robot_Lv[1] = 7;
    // Each level adds a twentieth of the base damage: 40 + 40 x 10 / 20 = 60. GetDamage_Robot_Now
    // does the same with the level held in Robot_Lv.
    EXPECT_EQ(db.GetDamage_Robot(1, 10), 60);
    EXPECT_EQ(db.GetDamage_Robot_Now(1), 54);  // 40 + 280 / 20
    EXPECT_EQ(db.Get_Name_Robot(1), "I501");
    // No row 3 exists here, so the sprite name comes from the index alone, whereas the damage of
    // robot 2 needs its row and throws.
    EXPECT_EQ(db.Get_Sprite_Name_Robot(3), "rb_3");
    EXPECT_THROW(db.GetDamage_Robot(2, 0), MissingTableId);

    // Hero damage 100: 10 percent in single precision shows 9 (doubles would give 10).
    EXPECT_EQ(db.Get_Total_Damage(), 100);
    EXPECT_EQ(db.Get_View_Robot_Damage_by_Persent(10.0f), 9);
    EXPECT_EQ(db.Get_View_Robot_Damage_by_Persent(50.0f), 50);
    // The view never drops to 0 here: even 0 percent shows 1.
    EXPECT_EQ(db.Get_View_Robot_Damage_by_Persent(1.0f), 1);
    EXPECT_EQ(db.Get_View_Robot_Damage_by_Persent(0.0f), 1);
}

TEST_F(GearRules, SupportersUnlockByLevel) {
    unlock.LV_FRIEND_1 = 5;
    unlock.LV_FRIEND_2 = 20;
    unlock.LV_ROBOT_3 = 30;
    // The first argument picks friends (0) or robots (1), and the second is a slot counted from 0,
    // so (0, 1) reads LV_FRIEND_2. A slot or kind that does not exist needs level 0.
    EXPECT_EQ(db.Need_Level_Supporter(0, 1), 20);
    EXPECT_EQ(db.Need_Level_Supporter(1, 2), 30);
    EXPECT_EQ(db.Need_Level_Supporter(0, 2), 0);
    EXPECT_EQ(db.Need_Level_Supporter(2, 0), 0);
    gd.playerLevel = 5;
    // Reaching the required level exactly is enough to unlock.
    EXPECT_TRUE(db.Check_Unlock_Supporter(0, 0));
    EXPECT_FALSE(db.Check_Unlock_Supporter(0, 1));
    // The red mark means that a friend is open at this level but not yet taken. Taking friend 0
    // clears it, and level 20 opens the second friend and lights it again.
    EXPECT_TRUE(db.Check_Base_Mercenary_Red());
    gd.Friend_Unlock[0] = true;
    EXPECT_FALSE(db.Check_Base_Mercenary_Red());
    gd.playerLevel = 20;
    EXPECT_TRUE(db.Check_Base_Mercenary_Red());

    const int hire[] = {1500, 50000, 100000, 150000, 0};
    for (int m = 0; m <= 4; ++m) EXPECT_EQ(db.GetPrice_Mercenary_Hire(m), hire[m]);
}

TEST_F(GearRules, SkillPricesUnlocksAndUpgradeValues) {
    // Up to level 10 the price is 20 x level squared + 30, so level 10 costs 2030. After that the
    // square is multiplied by 100, 500, 2500 and 10000 as the bands rise: 21 gives 500 x 441 =
    // 220500. Level 51 is past the last band and costs 0.
    const int prices[][2] = {{0, 30},       {10, 2030},     {11, 12100},    {20, 40000}, {21, 220500},
                             {31, 2402500}, {41, 16810000}, {50, 25000000}, {51, 0}};
    for (const auto& p : prices) {
        gd.Skill_Lv[4] = p[0];
        EXPECT_EQ(db.GetPrice_Skill_Upgrade(4), p[1]) << "level " << p[0];
    }
    const int learn[] = {50, 300, 10000, 30000, 0};
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(db.GetPrice_Skill_Learn(s), learn[s]);

    // Each row is skill slot, level, expected value. The gain per level depends on the slot: 1 in
    // slots 0 and 6, 2 in slots 1 and 5, 10 in slot 7, and nothing for the unknown slot 8.
    const int values[][3] = {{0, 6, 6}, {1, 6, 12}, {5, 6, 12}, {6, 6, 6}, {7, 6, 60}, {8, 6, 0}};
    for (const auto& v : values) EXPECT_EQ(db.GetData_Skill_Upgrade_Data(v[0], v[1]), v[2]) << v[0];

    unlock.LV_SKILL_3 = 15;
    gd.playerLevel = 14;
    // Skill indexes count from 0, so skill 2 is held back by LV_SKILL_3, one level short here.
    // Skill 4 does not exist and stays locked at any level tried.
    EXPECT_FALSE(db.Get_Unlock_Skill(2));
    EXPECT_TRUE(db.Get_Unlock_Skill(1));
    EXPECT_FALSE(db.Get_Unlock_Skill(4));
    EXPECT_EQ(db.Get_String_Skill_Name(3), "I274");
    EXPECT_EQ(db.Get_String_Skill_Name(4), "");
    gd.Skill_Lv[7] = 3;
    // Three levels at 10 each lift the bomb from 500 to 530.
    EXPECT_EQ(db.GetDamage_Skill_Bomb(), 530);
}

TEST_F(GearRules, SkillTimesWithUpgradesAndBonuses) {
    gd.Skill_Lv[0] = 3;
    gd.Skill_Lv[1] = 4;
    gd.Accessories_Lv[11] = 10;  // cool-time cut 10 %
    gd.Accessories_Lv[12] = 20;  // duration 20 %
    std::vector<float> s0 = db.GetData_Skill_Data_With_Upgrade(0);
    // Upgrade and accessory percentages are added before they are applied. Slot 0 gives 3 and the
    // accessory 10, so 2000 x 0.87 = 1740; applying them one after the other would give 1746. The
    // duration works the same way with 8 + 20: 20 x 1.28 = 25.6, not 25.92.
    EXPECT_FLOAT_EQ(s0[0], 1740.0f);
    EXPECT_FLOAT_EQ(s0[1], 25.6f);

    gd.Skill_Lv[6] = 9;
    std::vector<float> s3 = db.GetData_Skill_Data_With_Upgrade(3);
    // Skill 3 takes its cool-time upgrade from slot 6: 9 + 10 percent off 200 leaves 162. Its
    // duration stays at 1 despite the 20 percent bonus.
    EXPECT_FLOAT_EQ(s3[0], 162.0f);
    EXPECT_FLOAT_EQ(s3[1], 1.0f);
    EXPECT_EQ(db.GetData_Skill_Data_With_Upgrade(4), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(db.GetData_Skill_Data(2), (std::vector<float>{2000.0f, 20.0f}));
}

TEST_F(GearRules, Kind18DrawOffsets) {
    struct Case {
        float r;
        int draw_lv;
        int item;
    };
    // A low roll gives a high offset, and a roll on a boundary belongs to the next band: 2.5 gives
    // 6 but 3.0 gives 5. At draw level 4 a roll of 59.9 still gives 6, so the bands depend on the
    // level.
    const Case cases[] = {{45.0f, 0, 2}, {60.0f, 0, 1}, {2.5f, 0, 6},  {0.0f, 0, 6},   {3.0f, 0, 5},
                          {9.0f, 0, 4},  {18.0f, 0, 3}, {33.0f, 0, 2}, {100.0f, 0, 1}, {59.9f, 4, 6}};
    for (const Case& c : cases) {
        gd.TB_DRAW_LV = c.draw_lv;
        random.script_floats({c.r});
        EXPECT_EQ(db.Get_Draw_TB_Index(), c.item) << c.r;
    }
    gd.TB_DRAW_LV = 0;
    std::map<int, int> counts;
    // With 60000 draws the standard error of a 40 percent share is about 0.002, so the tolerance
    // of 0.01 leaves room for chance yet catches a shifted band.
    const int n = 60000;
    for (int i = 0; i < n; ++i) ++counts[db.Get_Draw_TB_Index()];
    for (int offset = 1; offset <= 6; ++offset) {
        EXPECT_NEAR(counts[offset] / double(n), db.Get_Draw_Tb_Persent(offset) / 100.0, 0.01) << offset;
    }
    EXPECT_FLOAT_EQ(db.Get_Draw_Tb_Persent(1), 40.0f);
    // An offset past 6 is answered with the chance of offset 1.
    EXPECT_FLOAT_EQ(db.Get_Draw_Tb_Persent(7), 40.0f);
    EXPECT_EQ(db.Get_TB_INDEX_By_Rare(3, 4), 7);
    EXPECT_EQ(db.Need_Exp_DRAW_TB(2), 450);
}

TEST_F(GearRules, Kind18CapsPricesAndPassives) {
    // Rarities outside 1 to 6 get the cap of rarity 3.
    const int caps[][2] = {{1, 25}, {2, 35}, {3, 50}, {4, 65}, {5, 80}, {6, 100}, {0, 50}, {7, 50}};
    for (const auto& c : caps) EXPECT_EQ(db.Get_Max_Lv_TB(c[0]), c[1]) << c[0];
    EXPECT_EQ(db.Get_Price_Upgrade_TB(0), 1000);
    EXPECT_EQ(db.Get_Price_Upgrade_TB(3), 14500);

    RefTB a;
    a.ITME_ATK = 10;
    a.ITME_DEF = 3;
    a.ITME_HP = 100;
    a.ITME_HP_UP = 4;
    a.ITME_DAM_UP = 7;
    tables.refTB.insert(2, a);
    tables.refTB.insert(5, a);
    gd.Eq_13_Tb_Bool[2] = true;
    gd.Eq_13_Tb_Plus[2] = 5;
    gd.Eq_13_Tb_Plus[5] = 9;  // not owned: nothing counts
    // Owned items count even when not equipped. Five plus levels at 4 each turn 10 into 30 here
    // and 100 into 120 below, while defence ignores the plus level.
    EXPECT_EQ(db.Get_Plus_Passive_TB_ATK(), 30);
    EXPECT_EQ(db.Get_Plus_Passive_TB_HP(), 120);
    EXPECT_EQ(db.Get_Plus_Passive_TB_DEF(), 3);
    EXPECT_EQ(db.Get_String_Tb_Name(12), "L857 12");

    gd.Equiped_13_Tb = 2;
    EXPECT_FALSE(db.Check_Bool_Not_Best_Tb());
    gd.Eq_13_Tb_Bool[5] = true;
    // Item 5 is owned and ranks above the equipped item 2, which is what makes the choice not the
    // best.
    EXPECT_TRUE(db.Check_Bool_Not_Best_Tb());
    // Both owned items carry 7, yet the result is 7 and not 14, so this bonus is not summed over
    // owned items.
    EXPECT_EQ(db.Get_Plus_Passive_TB_DAMUP_PER(), 7);
}

TEST_F(GearRules, AdventurerRanks) {
    Ref19Adv r;
    r.EQ_DIV_DAM_UP = 12;
    tables.ref19Adv.insert(3, r);
    EXPECT_EQ(db.Get_Total_Advanturer_Div_Dam_up(), 0);  // rank 0: no lookup
    gd.Now_Advanturer = 3;
    EXPECT_EQ(db.Get_Total_Advanturer_Div_Dam_up(), 12);
    gd.Bool_Advanturer[3] = true;
    // Owning only the current rank is no better choice; the higher rank 4 is.
    EXPECT_FALSE(db.Check_Bool_Not_Best_Advanturer());
    gd.Bool_Advanturer[4] = true;
    EXPECT_TRUE(db.Check_Bool_Not_Best_Advanturer());
    gd.Now_Advanturer = 9;
    // Any rank other than 0 is looked up, so one without a row throws.
    EXPECT_THROW(db.Get_Total_Advanturer_Div_Dam_up(), MissingTableId);
}

TEST_F(GearRules, SkinCapsPricesAndPassives) {
    for (int star = 1; star <= 8; ++star) tables.refSkin.insert(10 + star, fixture_b::skin(star));
    const int caps[] = {5, 7, 10, 13, 15, 20, 25, 5};
    // The gain per level is 1, 1, 2, 2, 3 and 4 for stars 1 to 6, then falls back to 1, so at
    // level 3 star 6 gives 12 and star 7 only 3. Star 8 is beyond the known stars and takes the
    // cap of star 1.
    const int plus_at_3[] = {3, 3, 6, 6, 9, 12, 3, 3};
    for (int star = 1; star <= 8; ++star) {
        EXPECT_EQ(db.Get_Max_Lv_Skin(10 + star), caps[star - 1]) << star;
        EXPECT_EQ(db.Get_Data_Skin_Passive_Plus(10 + star, 3), plus_at_3[star - 1]) << star;
    }
    // Skin 0 has no row, and both calls answer with a fallback rather than throwing.
    EXPECT_EQ(db.Get_Max_Lv_Skin(0), 5);
    EXPECT_EQ(db.Get_Data_Skin_Passive_Default(0), 0);
    EXPECT_EQ(db.Get_Price_Skin_Upgrade(4), 33);
}

TEST_F(GearRules, LurePricesLocksAndRedDot) {
    RefZombie z1 = fixture_b::zombie();
    z1.ITEM_BUY_PRICE = 0;
    z1.ITEM_UPGRADE_PRICE = 155;
    z1.ITEM_UNLOCK_NEED_NUMB = 0;
    RefZombie z2 = fixture_b::zombie();
    z2.ITEM_BUY_PRICE = 1000;
    z2.ITEM_UPGRADE_PRICE = 500;
    z2.ITEM_UNLOCK_NEED_NUMB = 1;
    z2.ITEM_UNLOCK_NEED_LV = 3;
    tables.refZombie.insert(1, z1);
    tables.refZombie.insert(2, z2);
    gd.Zombie_Attract_Bool[0] = true;
    gd.Zombie_Attract_Bool[1] = true;

    gd.Zombie_Attract_Lv[1] = 3;
    EXPECT_EQ(db.GetData_Zombie_Upgrade_Price(1), 200);  // 155 + 3 x 15
    EXPECT_EQ(db.GetData_Zombie_Buy_Price(2), 1000);
    // True means locked here. Lure 2 names lure 1 and level 3 as its condition, so level 3 opens
    // it and level 2 does not.
    EXPECT_FALSE(db.Check_Zombie_Locked(2));
    gd.Zombie_Attract_Lv[1] = 2;
    EXPECT_TRUE(db.Check_Zombie_Locked(2));
    EXPECT_TRUE(db.Check_Zombie_Btn_Unlocked(2));  // lure 1 owned
    EXPECT_FALSE(db.Check_Zombie_Btn_Unlocked(3));

    // A fresh game: lure 1 owned at level 0; the dot lights at the tab's level.
    gd.Zombie_Attract_Lv[1] = 0;
    unlock.LV_ZOMBIEATTRACT_TAP = 4;
    gd.playerLevel = 3;
    wallet = 0;
    EXPECT_FALSE(db.Check_Zombie_Unlock_Red(2));
    gd.playerLevel = 4;
    EXPECT_TRUE(db.Check_Zombie_Unlock_Red(2));

    gd.Zombie_Attract_Lv[1] = 3;  // unlocks lure 2
    wallet = 199;
    EXPECT_FALSE(db.Check_Zombie_Unlock_Red(2));
    wallet = 200;  // lure 1's upgrade is affordable
    EXPECT_TRUE(db.Check_Zombie_Unlock_Red(2));
    gd.Zombie_Attract_Lv[1] = 10;  // at its cap: only the buy of lure 2 is left
    wallet = 999;
    // Lure 1's next level would cost 155 + 10 x 15 = 305, which 999 covers, so only its cap keeps
    // the dot dark.
    EXPECT_FALSE(db.Check_Zombie_Unlock_Red(2));
    wallet = 1000;
    EXPECT_TRUE(db.Check_Zombie_Unlock_Red(2));
}

TEST_F(GearRules, BasesConditionsBonusesAndTexts) {
    RefBase b2;
    b2.BASE_UNLOCK_INDEX = 1;
    b2.BASE_UNLOCK_VALUE = 20;
    b2.BASE_ABILITY_INDEX = 3;
    b2.BASE_ABILITY_VALUE = 15;
    RefBase b3 = b2;
    b3.BASE_UNLOCK_INDEX = 4;
    b3.BASE_UNLOCK_VALUE = 0;
    tables.refBase.insert(2, b2);
    tables.refBase.insert(3, b3);

    gd.Maxstageclear[1] = 19;
    // Despite the name, true means that the condition is met, the reverse of Check_Zombie_Locked.
    // The unlock index picks the entry of Maxstageclear, and the unlock value is the stage it must
    // reach.
    EXPECT_FALSE(db.Check_Base_Locked(2));
    gd.Maxstageclear[1] = 20;
    EXPECT_TRUE(db.Check_Base_Locked(2));
    gd.Maxstageclear[4] = 99;
    EXPECT_FALSE(db.Check_Base_Locked(3));  // unlock index 4: never
    EXPECT_EQ(db.Check_Base_Locked_String(2), "L169(20)");
    EXPECT_EQ(db.Check_Base_Locked_String(3), "(0)");

    EXPECT_EQ(db.GetData_Base_Ability(), (std::vector<int>{0, 0, 0, 0, 0}));
    gd.Selected_Map_Number = 2;
    // The ability index is the position in the five-entry result and the ability value is what
    // stands there. GetData_Passive_Base_Dropitem returns position 3.
    EXPECT_EQ(db.GetData_Base_Ability(), (std::vector<int>{0, 0, 0, 15, 0}));
    EXPECT_EQ(db.GetData_Passive_Base_Dropitem(), 15);

    // Base 1 has no row here, so its text does not depend on the table.
    EXPECT_EQ(db.Buff_Infor_Text_Base(1), (std::vector<std::string>{"I210", "I70"}));
    EXPECT_EQ(db.Buff_Infor_Text_Base(2), (std::vector<std::string>{"I210", "I73 +15%"}));
    EXPECT_EQ(db.Buff_Infor_Text(3), (std::vector<std::string>{"I282", "I289"}));
    EXPECT_EQ(db.Buff_Infor_Text(7), (std::vector<std::string>{"I1", "I1"}));
    EXPECT_EQ(db.Get_String_Base_Ability(2), "I78");
    EXPECT_EQ(db.Get_String_Base_Ability(5), "");
    const int prices[] = {100, 500, 1000, 5000, 5000};
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(db.GetPrice_Base_Buy(n), prices[n]);

    RefBase bad = b2;
    bad.BASE_ABILITY_INDEX = 5;
    tables.refBase.insert(4, bad);
    gd.Selected_Map_Number = 4;
    // Index 5 lies just past the five positions and is reported as an error instead of being
    // dropped.
    EXPECT_THROW(db.GetData_Base_Ability(), RuleIndexError);
}

TEST_F(GearRules, DroneValuesPricesAndBattleData) {
    drone(1, 2, 30, 7);
    // Each level adds one percent of the base, cut to a whole number: level 1 makes 30.3 and shows
    // 30, level 10 makes 33. At level 3 the gain is 0.9, so the current value still shows 30.
    EXPECT_EQ(db.Get_Data_Drone_Value_by_Lv(1, 1), 30);
    EXPECT_EQ(db.Get_Data_Drone_Value_by_Lv(1, 10), 33);
    gd.Artipact_Lv[1] = 3;
    EXPECT_EQ(db.Get_Price_Drone_Upgrade(1), 70);
    EXPECT_EQ(db.Get_Data_Drone_Value_Now(1), 30);
    EXPECT_FLOAT_EQ(db.Get_Data_Drone_Value_By_Lv_up(30, 3), 0.9f);
    EXPECT_EQ(db.Get_MaxLV_Drone(1), 40);
    EXPECT_EQ(db.Get_String_Dron_Infor_text(1), "L163");
    EXPECT_EQ(db.Get_String_Sp_Name_Drone(9), (std::vector<std::string>{"", "+", "%"}));

    // Drone 0 needs no row and yields fixed defaults.
    EXPECT_EQ(db.Get_Total_Battle_Drone_Csv_Data(0), (std::vector<float>{100.0f, 15.0f, 7.0f}));
    EXPECT_EQ(db.Get_Total_Battle_Drone_Csv_Data(1), (std::vector<float>{200.0f, 12.0f, 6.5f}));
    const std::vector<float> lv = db.Get_Total_Battle_Drone_Data_by_Level(1);
    // The level raises the damage from 200 to 230 but leaves the cool time as the row has it.
    EXPECT_FLOAT_EQ(lv[0], 230.0f);
    EXPECT_FLOAT_EQ(lv[2], 6.5f);
    EXPECT_THROW(db.Get_Price_Drone_Upgrade(2), MissingTableId);
}

}  // namespace
