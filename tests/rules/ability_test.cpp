/*
 * Pins the rules of the ability tree: the price and currency of the next level, the value and cap
 * of an ability, its display framing, and what a stat reset clears. The tests write levels into
 * the saved record gd and then query db, which reads that same record, so a level must be set
 * before the call that depends on it. GoogleTest builds a new fixture for each test, so levels
 * carry over only between the steps of one test.
 */
#include <gtest/gtest.h>

#include "tests/rules/fixture_b.hpp"

namespace {

using fixture_b::RulesB;

struct PriceCase {
    int ability;
    int level;
    int price;
};

class AbilityTree : public RulesB {};

TEST_F(AbilityTree, PriceOfTheNextLevelFollowsEachCurve) {
    // Ability 7 follows 250 L^4 + 100 at level 24 (250 x 331776 + 100 = 82944100), then fixed
    // steps that stay at 1000000000 from level 29. Ability 20 changes its factor with the level: 3
    // x 100 + 5 = 305 at 10, but 5 x 121 = 605 at 11. Numbers without a curve, such as 48, cost 0.
    const PriceCase cases[] = {
        {0, 29, 1},         {3, 0, 1},           {99, 999, 1},        {4, 3, 110},         {5, 2, 40},
        {6, 0, 2000},       {8, 2, 1700},        {7, 24, 82944100},   {7, 25, 100000000},  {9, 26, 300000000},
        {7, 28, 700000000}, {7, 29, 1000000000}, {7, 30, 1000000000}, {9, 31, 1000000000}, {7, 0, 100},
        {10, 2, 90},        {15, 2, 45},         {25, 3, 9200},       {27, 1, 2500},       {40, 2, 170},
        {41, 1, 30},        {43, 2, 330},        {45, 0, 10},         {20, 10, 305},       {20, 11, 605},
        {21, 21, 3087},     {42, 31, 9610},      {47, 41, 33620},     {26, 20, 2000},      {33, 5, 0},
        {39, 0, 0},         {48, 3, 0},          {98, 3, 0},
    };
    for (const PriceCase& c : cases) {
        gd.Ability_Lv[static_cast<std::size_t>(c.ability)] = c.level;
        EXPECT_EQ(db.GetData_Ability_UpgradePrice(c.ability), c.price)
            << "ability " << c.ability << " at level " << c.level;
    }
}

TEST_F(AbilityTree, PriceReadsTheSavedLevelForEveryNumber) {
    // Number 48 has no price but does have a saved level; these two fall outside the saved levels,
    // so they throw instead of giving 0.
    EXPECT_THROW(db.GetData_Ability_UpgradePrice(100), RuleIndexError);
    EXPECT_THROW(db.GetData_Ability_UpgradePrice(-1), RuleIndexError);
}

TEST_F(AbilityTree, PriceOfALevelFarBeyondTheCapSaturates) {
    // The product is about 3.2e20, past 64 bits as well, so a wider integer alone would not hold
    // it.
    gd.Ability_Lv[45] = 2000000;  // 40 L^3 leaves the 32-bit range
    EXPECT_EQ(db.GetData_Ability_UpgradePrice(45), 2147483647);
    gd.Ability_Lv[9] = -5;
    EXPECT_EQ(db.GetData_Ability_UpgradePrice(9), 250 * 625 + 100);
}

TEST_F(AbilityTree, CapsValuesAndFraming) {
    struct Case {
        int n;
        int cap;
        float value_at_4;
        const char* before;
        const char* after;
    };
    // Values are not held to the cap: ability 6 has cap 1 yet gives 600 at level 4. Reductions
    // come back positive, with the minus sign in the text before them.
    const Case cases[] = {
        {0, 30, 8.0f, "+", ""},   {1, 30, 4.0f, "+", "%"},  {2, 250, 8.0f, "+", "%"},   {4, 10, 4.0f, "+", ""},
        {5, 20, 4.0f, "-", "%"},  {6, 1, 600.0f, "+", "%"}, {7, 30, 4.0f, "+", ""},     {9, 200, 4.0f, "+", ""},
        {19, 200, 4.0f, "+", ""}, {20, 50, 4.0f, "+", "%"}, {24, 50, 2.0f, "+", "%"},   {25, 4, 4.0f, "+", ""},
        {26, 50, 2.0f, "-", "%"}, {27, 2, 4.0f, "+", ""},   {32, 50, 2.0f, "-", "%"},   {33, 0, 0.0f, "", ""},
        {40, 10, 4.0f, "+", ""},  {41, 50, 2.0f, "-", "%"}, {42, 50, 2.0f, "+", "%"},   {43, 10, 4.0f, "+", ""},
        {47, 50, 2.0f, "+", "%"}, {48, 0, 0.0f, "", ""},    {99, 1000, 8.0f, "+", "%"}, {100, 0, 0.0f, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db.MAXLV_SURVIVOR_ABILITY(c.n), c.cap) << c.n;
        EXPECT_FLOAT_EQ(db.GetData_Ability(c.n, 4), c.value_at_4) << c.n;
        EXPECT_EQ(db.GetData_Ability_String_FB(c.n), (std::vector<std::string>{c.before, c.after})) << c.n;
    }
    EXPECT_FLOAT_EQ(db.GetData_Ability(6, 0), 200.0f);  // before it is bought
    EXPECT_FLOAT_EQ(db.GetData_Ability(41, 3), 1.5f);
}

TEST_F(AbilityTree, CurrencyCodesAndTheirMaterials) {
    // From 10 to 19 the code is 100 + (n - 10) and the material index n - 10, so 13 gives 103 and
    // 3.
    const int cases[][3] = {
        {0, 0, 0},    {3, 0, 0},    {99, 0, 0},  {7, 1, 0},   {9, 1, 0},   {4, 2, 0},   {8, 2, 0},  {10, 100, 0},
        {13, 103, 3}, {19, 109, 9}, {20, 35, 0}, {39, 35, 0}, {40, 39, 0}, {59, 39, 0}, {60, 0, 0}, {-4, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.Get_Type_Ability_Need_Index(c[0]), c[1]) << c[0];
        EXPECT_EQ(db.Get_Index_Ability_Numb_to_Material_Index(c[0]), c[2]) << c[0];
    }
}

TEST_F(AbilityTree, CurrentValuesReadTheSavedLevels) {
    gd.Ability_Lv[1] = 7;
    gd.Ability_Lv[2] = 10;
    gd.Ability_Lv[6] = 1;
    gd.Ability_Lv[41] = 5;
    gd.Ability_Lv[99] = 12;
    gd.Ability_Lv[26] = 3;
    EXPECT_EQ(db.GetData_Ability_CriPersent_Now(), 12);
    EXPECT_EQ(db.GetData_Ability_CriDamage_Now(), 70);
    EXPECT_EQ(db.GetData_Ability_TouchingSpeed_Now(), 300);
    EXPECT_FLOAT_EQ(db.GetData_Ability_Enemy_Speed_pupple_Now(), 2.5f);
    EXPECT_EQ(db.GetData_Ability_Added_Damage_Per_Now(), 24);
    EXPECT_FLOAT_EQ(db.GetData_Ability_Ticket_Occu_coldtime_sliver_Now(), 1.5f);
}

TEST_F(AbilityTree, StatPointsAndTheirReset) {
    gd.playerLevel = 12;
    gd.Ability_Lv[7] = 3;
    gd.Ability_Lv[8] = 2;
    // Player level 12 plus levels 3 and 2 of abilities 7 and 8.
    EXPECT_EQ(db.Get_Total_Stat_Point(), 17);

    // A level of n + 1 is never 0, so a kept level cannot pass for a cleared one.
    for (int n = 0; n < 100; ++n) gd.Ability_Lv[static_cast<std::size_t>(n)] = n + 1;
    db.Reset_All_Stat_Point();
    for (int n = 0; n < 100; ++n) {
        const bool stat_point_ability = n <= 3 || n == 99;
        EXPECT_EQ(gd.Ability_Lv[static_cast<std::size_t>(n)], stat_point_ability ? 0 : n + 1) << n;
    }
}

}  // namespace
