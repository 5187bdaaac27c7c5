/*
 * Covers the weapon and accessory rules: upgrade chances and rolls, breaking, special options,
 * inventory room, crafting, and the draws, caps and texts of accessories. Exact boundaries are
 * tested by queueing numbers with random.script_ints, which the rules take in the order they roll;
 * once the queue is used up, draws come from the generator again. Ranges and odds are checked over
 * many such free draws. The order and number of rolls inside a rule are therefore part of what
 * these tests hold fixed.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/rules/fixture_b.hpp"

namespace {

using fixture_b::RulesB;

class WeaponRules : public RulesB {};

TEST_F(WeaponRules, UpgradeChanceByStarAndPlusLevel) {
    // Columns are star, plus level and chance in ten-thousandths. Below plus 4 success is certain
    // for the stars listed, even 0 and 9, while from plus 4 on stars 0 and 6 have no chance. The
    // chance does not fall steadily: star 4 has 50 at plus 11 but 500 at plus 20.
    const int cases[][3] = {
        {1, 0, 10000}, {9, 3, 10000}, {0, 2, 10000}, {0, 4, 0},    {6, 5, 0},    {1, 4, 9500},
        {1, 11, 1000}, {2, 9, 1500},  {3, 8, 3000},  {3, 11, 200}, {4, 10, 100}, {4, 11, 50},
        {5, 4, 5000},  {5, 11, 20},   {1, 12, 500},  {4, 20, 500}, {5, 12, 20},  {5, 99, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.GetWeapon_Upgrade_Persent(c[0], c[1]), c[2]) << "star " << c[0] << " plus " << c[1];
    }
}

TEST_F(WeaponRules, UpgradeRollBoundaries) {
    // The first roll a decides success and the second roll b decides whether it is a great one.
    // Results are 0 for failure, 1 for success and 2 for great success.
    struct Case {
        int star, plus, a, b, expected;
        bool tenfold;
    };
    // Both limits are inclusive: at star 2 plus 9 the chance is 1500, so a roll of 1500 succeeds
    // and 1501 fails. A low b cannot rescue a failed first roll.
    const Case cases[] = {
        {1, 0, 10000, 500, 2, false},                             // never fails below plus 4, still great at b <= 500
        {1, 3, 10000, 501, 1, false}, {7, 4, 0, 9999, 1, false},  // chance 0 still succeeds at a = 0
        {7, 4, 1, 0, 0, false},       {2, 9, 1500, 10000, 1, false},
        {2, 9, 1501, 0, 0, false},    {2, 9, 10000, 0, 2, true},  // ten times 1500 always succeeds
    };
    for (const Case& c : cases) {
        random.script_ints({c.a, c.b});
        const int r =
            c.tenfold ? db.GetWeapon_Upgrade_Success_10x(c.star, c.plus) : db.GetWeapon_Upgrade_Success(c.star, c.plus);
        EXPECT_EQ(r, c.expected) << "star " << c.star << " plus " << c.plus << " a " << c.a;
    }
}

// The bonus scales the chance instead of adding points: 40 + 6 + 4 gives 50 percent, which lifts
// 1500 to 2250.
TEST_F(WeaponRules, UpgradeBonusRaisesTheChanceByItsPercent) {
    gd.Accessories_Lv[7] = 10;  // 4 per level
    gd.Accessories_Lv[54] = 6;  // jewel, 1 per level
    gd.Accessories_Lv[73] = 4;  // its soulstone twin, 1 per level
    gd.Ability_Lv[24] = 1;      // 0.5, truncated away
    EXPECT_FLOAT_EQ(db.Get_Total_Upgrade_Success_Persent(), 50.0f);
    // Two rolls for each of the two calls, on either side of the limit of 2250. The 9000 keeps the
    // success an ordinary one.
    random.script_ints({2250, 9000, 2251, 9000});
    EXPECT_EQ(db.GetWeapon_Upgrade_Success(2, 9), 1);  // 1500 + 750
    EXPECT_EQ(db.GetWeapon_Upgrade_Success(2, 9), 0);
}

TEST_F(WeaponRules, BreakReturnsPlusAndABonus) {
    // The first number is the material, 24 + star, and the second the largest amount, 5 plus 2 for
    // each plus level: plus 3 gives 11.
    EXPECT_EQ(db.GetMat_Break_Weapon_Max(1, 0), (std::vector<int>{25, 5}));
    EXPECT_EQ(db.GetMat_Break_Weapon_Max(5, 3), (std::vector<int>{29, 11}));
    // Stars outside 1 to 5 fall back to material 25.
    const int materials[][2] = {{0, 25}, {1, 25}, {2, 26}, {5, 29}, {6, 25}};
    for (const auto& m : materials) EXPECT_EQ(db.GetMat_Break_Weapon_Index(m[0]), m[1]) << m[0];

    // 94 is the last roll without the bonus, so a plus-0 weapon returns a single piece.
    random.script_ints({94});
    EXPECT_EQ(db.GetMat_Break_Final(1, 0), (std::vector<int>{25, 1}));
    // From 95 on a second roll is taken and added to the plus level: 6 + 4 = 10.
    random.script_ints({95, 4});
    EXPECT_EQ(db.GetMat_Break_Final(3, 6), (std::vector<int>{27, 10}));

    // The 5 % bonus of a plus-0 weapon is 2..5, both ends reachable.
    std::map<int, int> counts;
    for (int i = 0; i < 20000; ++i) ++counts[db.GetMat_Break_Final(1, 0)[1]];
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 5);
    for (int v = 2; v <= 5; ++v) EXPECT_GT(counts[v], 0) << v;
    // The standard deviation of this share is about 0.0015 over 20000 draws, so 0.01 leaves ample
    // room for chance.
    EXPECT_NEAR(counts[1] / 20000.0, 0.95, 0.01);
}

TEST_F(WeaponRules, SpecialOptionRollTiersAndEffects) {
    // Pairs of a tier roll and the code itself. Rolls up to 250 give the twenties, up to 2000 the
    // tens, and anything above the single digits.
    random.script_ints({250, 27, 251, 11, 2000, 17, 2001, 1});
    EXPECT_EQ(db.Get_Num_Sp_By_Upgrade(), 27);
    EXPECT_EQ(db.Get_Num_Sp_By_Upgrade(), 11);
    EXPECT_EQ(db.Get_Num_Sp_By_Upgrade(), 17);
    EXPECT_EQ(db.Get_Num_Sp_By_Upgrade(), 1);

    std::map<int, int> tiers;
    std::set<int> codes;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const int code = db.Get_Num_Sp_By_Upgrade();
        // Codes without an effect, such as 10, 20 or 28, must not come out of the roll.
        ASSERT_NE(db.Get_IntArray_ValueData_Sp(code)[0], 0) << code;
        ++tiers[code / 10];
        codes.insert(code);
    }
    // Seven effects in each of three tiers.
    EXPECT_EQ(codes.size(), 21u);
    // The tier roll has 10001 outcomes, 0 to 10000; 251 of them lead to the top tier and 1750 to
    // the middle one.
    EXPECT_NEAR(tiers[2] / double(n), 251.0 / 10001, 0.003);
    EXPECT_NEAR(tiers[1] / double(n), 1750.0 / 10001, 0.006);
}

TEST_F(WeaponRules, SpecialOptionCodesNamesAndDurations) {
    struct Case {
        int code;
        std::vector<int> value;
        const char* name;
        const char* book;
    };
    // The tens digit is the tier, worth 200, 300 or 500, and the units digit is the effect from 1
    // to 7, so 25 means effect 5 with 500. Code 0 has a name of its own while other invalid codes
    // give an empty one. The book text knows only codes 1 to 7 and answers the rest like code 0.
    const Case cases[] = {
        {0, {0, 0}, "I70", "I70"},
        {1, {1, 200}, "L365(L375)", "L365"},
        {7, {7, 200}, "L371(L375)", "L371"},
        {13, {3, 300}, "L367(L376)", "I70"},
        {25, {5, 500}, "L369(L377)", "I70"},
        {10, {0, 0}, "", "I70"},
        {20, {0, 0}, "", "I70"},
        {28, {0, 0}, "", "I70"},
        {31, {0, 0}, "", "I70"},
        {-3, {0, 0}, "", "I70"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.Get_IntArray_ValueData_Sp(c.code), c.value) << c.code;
        EXPECT_EQ(db.Get_String_Sp_By_Num(c.code), c.name) << c.code;
        EXPECT_EQ(db.Get_String_Sp_By_Num_Book(c.code), c.book) << c.code;
    }
    const float durations[] = {1.0f, 5.0f, 10.0f, 10.0f, 0.2f, 7.0f, 4.0f, 10.0f, 1.0f};
    // Indexed by effect, not by code; 0 and 8 lie outside the effects and get 1 second.
    for (int t = 0; t <= 8; ++t) EXPECT_FLOAT_EQ(db.Get_Time_Sp_Duration(t), durations[t]) << t;
}

TEST_F(WeaponRules, InventorySlotsAndRoom) {
    // The answer is the first empty slot counted from 1, so 0 is free to mean that the inventory
    // is full.
    EXPECT_EQ(db.Check_Weapon_Inven_Gloval(), 1);
    for (int i = 1; i <= 89; ++i) gd.Weapon_Inven[static_cast<std::size_t>(i)] = 3;
    EXPECT_EQ(db.Check_Weapon_Inven_Gloval(), 90);
    EXPECT_TRUE(db.Check_Can_Draw_Weapon(10));   // slot 90 empty
    EXPECT_FALSE(db.Check_Can_Draw_Weapon(11));  // slot 89 taken
    EXPECT_TRUE(db.Check_Go_Possible_BossRaid());
    EXPECT_TRUE(db.Check_Can_Draw_Weapon(0));
    EXPECT_FALSE(db.Check_Can_Draw_Weapon(100));  // more than the 99 places, never

    // Slots 90 to 98 are still empty, yet a single draw is refused. The check looks at one slot,
    // 100 minus the number drawn, and so relies on weapons being packed from the front.
    gd.Weapon_Inven[99] = 3;
    EXPECT_FALSE(db.Check_Can_Draw_Weapon(1));
    EXPECT_FALSE(db.Check_Go_Possible_BossRaid());
    for (std::size_t i = 1; i < gd.Weapon_Inven.size(); ++i) gd.Weapon_Inven[i] = 2;
    EXPECT_EQ(db.Check_Weapon_Inven_Gloval(), 0);
    EXPECT_EQ(db.Max_Weapon_Inven(), 99);
}

TEST_F(WeaponRules, CraftNeedsAllThreeMaterials) {
    RefWeapons w = fixture_b::weapon(2, 50);
    w.W_M1_INDEX = 25;
    w.W_M1_NUMB = 10;
    w.W_M2_INDEX = 26;
    w.W_M2_NUMB = 5;
    // A third material of number 0 and amount 0 counts as met, which is how a recipe with two
    // materials is written.
    w.W_M3_INDEX = 0;
    w.W_M3_NUMB = 0;
    tables.refWeapons.insert(7, w);
    gd.Item_Material[25] = 10;
    gd.Item_Material[26] = 4;
    EXPECT_FALSE(db.Check_Weapon_Craft(7));
    gd.Item_Material[26] = 5;
    EXPECT_TRUE(db.Check_Weapon_Craft(7));

    w.W_M3_INDEX = 100;  // a material number outside the save's counts
    // The first two materials are still held in full, so they cannot be what stops the craft
    // check.
    tables.refWeapons.insert(8, w);
    EXPECT_THROW(db.Check_Weapon_Craft(8), RuleIndexError);
    EXPECT_THROW(db.Check_Weapon_Craft(9), MissingTableId);
}

TEST_F(WeaponRules, PlusDamageCapAndBreakPreference) {
    // A fifth of the damage for each plus level: 123 x 4 / 5 is 98.4, cut to 98.
    EXPECT_EQ(db.GetPlusDamage_Weapons(123, 4), 98);
    EXPECT_EQ(db.GetPlusDamage_Weapons(2000000000, 10), 2147483647);  // kept in 64 bits
    EXPECT_EQ(db.Get_Max_Lv_Weapon(17), 10);
    break_min_rare = 3;
    EXPECT_EQ(db.Check_Break_Fast_Min_Rare(), 3);
}

// Accessory numbers fall into three families: plain ones from 1, jewels from 50 and soulstones
// from 70.
class AccessoryRules : public RulesB {};

TEST_F(AccessoryRules, EffectKindAndValuePerLevel) {
    struct Case {
        int number, level, kind, value;
    };
    // Plain numbers up to 13 and the jewels are their own kind, while 14 maps to 23. Soulstones
    // share the kinds of jewels but not at a fixed distance: 70 feeds kind 50 and 73 feeds 54.
    // Numbers without an effect give zeros at any level.
    const Case cases[] = {
        {1, 3, 1, 6},    {2, 3, 2, 6},   {3, 3, 3, 3},   {7, 3, 7, 12},   {11, 3, 11, 3},
        {14, 5, 23, 10}, {50, 2, 50, 4}, {52, 2, 52, 6}, {53, 2, 53, 2},  {63, 2, 63, 6},
        {70, 4, 50, 4},  {73, 4, 54, 4}, {81, 4, 62, 4}, {82, 2, 63, 10}, {0, 9, 0, 0},
        {15, 9, 0, 0},   {49, 9, 0, 0},  {64, 9, 0, 0},  {69, 9, 0, 0},   {83, 9, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.Get_Accessories_Data(c.number, c.level), (std::vector<int>{c.kind, c.value})) << c.number;
    }
    gd.Accessories_Lv[82] = 3;
    EXPECT_EQ(db.Get_Accessories_Value(82), 15);
    // 100 lies past the saved levels and throws, unlike an unused number inside them such as 83.
    EXPECT_THROW(db.Get_Accessories_Value(100), RuleIndexError);
}

TEST_F(AccessoryRules, LevelCapsByNumber) {
    // 14, 63 and 82 are exceptions cut out of their families. Otherwise the fifties and sixties
    // stop at 50, the seventies and eighties at 200, and the rest at 30.
    const int cases[][2] = {{14, 10000}, {63, 10000}, {82, 10000}, {70, 200}, {81, 200}, {89, 200}, {50, 50},
                            {62, 50},    {69, 50},    {1, 30},     {13, 30},  {15, 30},  {0, 30},   {90, 30}};
    for (const auto& c : cases) EXPECT_EQ(db.Get_Max_Lv_Accessories(c[0]), c[1]) << c[0];
}

TEST_F(AccessoryRules, DrawPicksTheFirstOpenNumberAndAlwaysMakes5000Tries) {
    for (int n = 1; n <= 15; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = db.Get_Max_Lv_Accessories(n);
    // One level below its cap, which makes 6 the only number still open.
    gd.Accessories_Lv[6] = 29;
    eng::Random twin{777};
    random.seed(777);
    EXPECT_EQ(db.Draw_Accessories(), 6);
    // The twin starts from the same seed and makes 5000 draws, upper end excluded. The next values
    // agree only if the rule went on drawing after it had found 6, so leaving its loop early would
    // shift all later random results.
    for (int i = 0; i < 5000; ++i) twin.range(1, 16);
    EXPECT_EQ(random.range(0, 1000000), twin.range(0, 1000000));

    // Scripted: capped 3, then open 9 and 2; the first open one stands.
    gd.Accessories_Lv[3] = 30;
    gd.Accessories_Lv[9] = 0;
    gd.Accessories_Lv[2] = 0;
    random.script_ints({3, 9, 2});
    EXPECT_EQ(db.Draw_Accessories(), 9);
    // Closes 9 and 2 again so that 6 is the last open number before the fallback is tested.
    gd.Accessories_Lv[9] = 30;
    gd.Accessories_Lv[2] = 30;

    gd.Accessories_Lv[6] = 30;
    // The fallback is the first number of the family although it is capped too, so the result
    // alone does not tell a caller that nothing was open.
    EXPECT_EQ(db.Draw_Accessories(), 1);  // everything capped: the fallback
    for (int n = 50; n <= 59; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = 50;
    EXPECT_EQ(db.Draw_Accessories_Jewel(), 50);
    for (int n = 70; n <= 81; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = 200;
    EXPECT_EQ(db.Draw_Accessories_Soulstone(), 70);
}

// With 15 equally likely numbers, the chance that 300 draws miss a given one is about one in a
// billion, so both ends can be expected.
TEST_F(AccessoryRules, DrawRangesFollowTheFamilyCounts) {
    std::set<int> plain, jewels, stones;
    for (int i = 0; i < 300; ++i) {
        plain.insert(db.Draw_Accessories());
        jewels.insert(db.Draw_Accessories_Jewel());
        stones.insert(db.Draw_Accessories_Soulstone());
    }
    // Code defaults: accessory 15 (no effect) can come, jewels stop at 59, soulstones at 81.
    EXPECT_EQ(*plain.begin(), 1);
    EXPECT_EQ(*plain.rbegin(), 15);
    EXPECT_EQ(*jewels.begin(), 50);
    EXPECT_EQ(*jewels.rbegin(), 59);
    EXPECT_EQ(*stones.begin(), 70);
    EXPECT_EQ(*stones.rbegin(), 81);

    // The limits are counts within a family and are read at draw time: 14 jewels run from 50 to 63
    // and 13 soulstones from 70 to 82.
    db.MAX_ACCESSORIES_NUMB = 14;
    db.MAX_ACCESSORIES_NUMB_JEWEL = 14;
    db.MAX_ACCESSORIES_NUMB_SOULSTONE = 13;
    plain.clear();
    jewels.clear();
    stones.clear();
    for (int i = 0; i < 300; ++i) {
        plain.insert(db.Draw_Accessories());
        jewels.insert(db.Draw_Accessories_Jewel());
        stones.insert(db.Draw_Accessories_Soulstone());
    }
    EXPECT_EQ(plain.size(), 14u);
    EXPECT_EQ(*plain.rbegin(), 14);
    EXPECT_EQ(jewels.size(), 14u);
    EXPECT_EQ(*jewels.rbegin(), 63);
    EXPECT_EQ(stones.size(), 13u);
    EXPECT_EQ(*stones.rbegin(), 82);
}

TEST_F(AccessoryRules, FamilyCompletion) {
    // The pair holds the sum of the caps and the sum of the levels reached. Here 13 numbers have
    // cap 30, number 14 has 10000 and number 15 has 30.
    EXPECT_EQ(db.Get_Accessories_Max_Now(0), (std::vector<int>{13 * 30 + 10000 + 30, 0}));
    EXPECT_EQ(db.Get_Accessories_Max_Now(1), (std::vector<int>{500, 0}));
    EXPECT_EQ(db.Get_Accessories_Max_Now(2), (std::vector<int>{2400, 0}));
    EXPECT_EQ(db.Get_Accessories_Max_Now(3), (std::vector<int>{0, 0}));
    // An unknown family has nothing to fill, so it counts as complete.
    EXPECT_TRUE(db.Check_Accessories_Max(3));
    EXPECT_TRUE(db.Check_Accessories_Max(-1));

    for (int n = 50; n <= 58; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = 50;
    // One level short in one jewel, 499 of 500, is enough to keep the family open.
    gd.Accessories_Lv[59] = 49;
    EXPECT_FALSE(db.Check_Accessories_Max(1));
    gd.Accessories_Lv[59] = 50;
    EXPECT_TRUE(db.Check_Accessories_Max(1));
    // Jewel 63 (cap 10000) in the drawn range keeps the family open.
    db.MAX_ACCESSORIES_NUMB_JEWEL = 14;
    for (int n = 60; n <= 62; ++n) gd.Accessories_Lv[static_cast<std::size_t>(n)] = 50;
    // The caps now sum to 13 x 50 + 10000 = 10650, while the levels reach only 1150.
    gd.Accessories_Lv[63] = 500;
    EXPECT_FALSE(db.Check_Accessories_Max(1));
}

TEST_F(AccessoryRules, DisplayTexts) {
    // Number 0 is spelled out as none, while 15, which has no effect either, gives four empty
    // strings.
    EXPECT_EQ(db.Get_String_Accessories(0), (std::vector<std::string>{"none", "none", "", ""}));
    EXPECT_EQ(db.Get_String_Accessories(1), (std::vector<std::string>{"I211", "I74(L309)", "+", "%"}));
    EXPECT_EQ(db.Get_String_Accessories(2), (std::vector<std::string>{"I212", "I74(L309)", "+", ""}));
    EXPECT_EQ(db.Get_String_Accessories(11), (std::vector<std::string>{"I221", "I230(L137)", "", "%"}));
    EXPECT_EQ(db.Get_String_Accessories(8), (std::vector<std::string>{"I218", "I72", "+", "%"}));
    EXPECT_EQ(db.Get_String_Accessories(73), (std::vector<std::string>{"I183", "I80", "+", "%"}));
    EXPECT_EQ(db.Get_String_Accessories(82), (std::vector<std::string>{"I192", "I233(L309)", "+", ""}));
    EXPECT_EQ(db.Get_String_Accessories(15), (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(AccessoryRules, MercenaryAndRobotParts) {
    gd.Accessories_Lv[59] = 2;
    gd.Accessories_Lv[78] = 3;
    gd.Accessories_Lv[62] = 4;
    gd.Accessories_Lv[81] = 1;
    gd.Accessories_Lv[11] = 6;
    // A jewel and its soulstone twin add up at 1 per level: 59 and 78 give 2 + 3 here, and 62 and
    // 81 give 4 + 1 for the robots.
    EXPECT_EQ(db.Get_Data_Manual_Damage_Per_Friend(), 5);
    EXPECT_EQ(db.Get_Data_Manual_FireRate_Robot(), 5);
    EXPECT_EQ(db.Get_Data_Acc_SK_COLDTIME_Per(), 6);
    EXPECT_EQ(db.Get_Data_Manual_Added_Bullet_Friend(), 0);
}

}  // namespace
