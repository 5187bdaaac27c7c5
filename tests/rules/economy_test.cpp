// Worth of a zombie, gold of a kill, drops and chests, crafting recipes and
// the ticket economy, with the stated figures and their boundaries.

#include <climits>
#include <vector>

#include "fixture.hpp"

namespace {

// A record whose bonus totals can be read: the equipped hero and mercenary
// skins and the selected base exist, every bonus starts at 0.
class Economy : public fixture::Rules {
protected:
    // Puts in place the rows that the bonus sums read before a test asks for a total. The hero
    // wears skin 1 and the mercenaries skins 2 and 3, so dropping one of these rows would leave an
    // equipped id without its table entry.
    Economy() {
        for (int s = 1; s <= 3; ++s) add_skin(s, 1);
        add_weapon(1, 1);
        tables.refBase.insert(1, RefBase{});
        gd.Skin_Equiped = 1;
        gd.Friend_Equiped = {2, 3, 0};
        gd.Weapon_Equiped = {1, 1, 1};
        gd.Weapon_Friend_Equiped = {1, 1, 1};
        gd.Selected_Map_Number = 1;
        // No collection rows: the sums run over none.
        db.MAX_SKIN_COLLECT = 0;
        db.MAX_MONCL_INDEX = 0;
        db.MAX_MATCL_INDEX = 0;
        db.MAX_WP_CL_INDEX = 0;
        db.MAX_SKIN_PIECE_CL_INDEX = 0;
    }
};

// The HP needed for one gold grows from band to band, and most rows sit on a band's end. It starts
// at 12 HP per gold and becomes 30 past 12000, so 12030 gives 1000 + 30 / 30 = 1001. For INT_MAX
// the last band adds 1959027647 / 100000, cut to 19590, to 80000.
TEST_F(Economy, GoldByHpBands) {
    const std::vector<std::pair<int, int>> cases = {
        {11, 0},           {-24, 1},           {0, 0},
        {12000, 1000},     {12001, 1000},      {12030, 1001},
        {108000, 4200},    {108060, 4201},     {456000, 10000},
        {456001, 10000},   {1456000, 20000},   {3456000, 30000},
        {8456000, 40000},  {18456000, 50000},  {38456000, 60000},
        {88456000, 70000}, {188456000, 80000}, {188556000, 80001},
        {INT_MAX, 99590},
    };
    for (const auto& [hp, gold] : cases) EXPECT_EQ(db.Gold_By_Hp(hp), gold) << hp;
}

// A value pair holds HP, then gold. HP is the table figure times level + 1, so 1000 at level 4 is
// 5000. Gold is 5000 / 12, cut to 416, plus a tenth of that, cut to 41: 457.
TEST_F(Economy, ZombieAndBossValues) {
    add_zombie(5, 1000);
    add_boss(2, 1000);
    EXPECT_EQ(db.GetData_Zombie_Value(5, 4), (std::vector<int>{5000, 457}));
    EXPECT_EQ(db.GetData_Zombie_B_Value(2, 0), (std::vector<int>{1000, 91}));
    // HP beyond 32 bits is clamped, never wrapped to a negative value.
    add_zombie(6, 1000000000);
    EXPECT_EQ(db.GetData_Zombie_Value(6, 5)[0], INT_MAX);
    EXPECT_EQ(db.GetData_Zombie_Value(6, 5)[1], 99590 + 9959);
    EXPECT_THROW(db.GetData_Zombie_Value(9, 0), MissingTableId);
}

// Experience is HP / 50 times a rate that falls as the player's level rises. 5000 HP is 100 units,
// worth 3 each at level 10 and 1.5 at level 20.
TEST_F(Economy, ExperienceByPlayerLevel) {
    struct Case {
        int level, hp, exp;
    };
    const std::vector<Case> cases = {
        {10, 5000, 300},
        {20, 5000, 150},
        {30, 5000, 30},
        {40, 5000, 6},
        {50, 5000, 1},
        {60, 5000, 0},
        {0, 49, 0},
        // 100000 x 0.0007f is exactly 70 as a float (69.9999975 in double).
        {61, 5000000, 70},
        {55, 5000000, 300},
    };
    for (const auto& c : cases) {
        gd.playerLevel = c.level;
        EXPECT_EQ(db.Get_Exp(c.hp), c.exp) << c.level << "/" << c.hp;
    }
    // One sliver for each full 1200 HP; -1300 still yields 1.
    EXPECT_EQ(db.Sliver_By_HP(2400.0f), 2);
    EXPECT_EQ(db.Sliver_By_HP(1199.0f), 0);
    EXPECT_EQ(db.Sliver_By_HP(-1300.0f), 1);
}

TEST_F(Economy, GoldOfAKillWithBonusBuffAndEvent) {
    EXPECT_EQ(db.Get_DropGold_by_All(1), 1);
    EXPECT_EQ(db.Get_DropGold_by_All(0), 1);
    EXPECT_EQ(db.Get_DropGold_by_All(100), 100);
    gold_buff = true;
    gold2x = true;
    // The buff adds 50 percent and the event 100 percent, both of the base gold: 100 + 50 + 100.
    // Multiplying one on top of the other would give 300.
    EXPECT_EQ(db.Get_DropGold_by_All(100), 250);
    gold_buff = false;
    gold2x = false;

    gd.Ability_Lv[20] = 33;
    // Stops the test if level 33 no longer means 33 percent, because the next figures rest on it.
    ASSERT_EQ(db.Get_Total_Get_Gold_Persent(), 33);
    EXPECT_EQ(db.Get_DropGold_by_All(100), 133);
    EXPECT_EQ(db.Get_DropGold_by_All(3), 3);  // 99 x 0.01 cuts to 0
    gold_buff = true;
    EXPECT_EQ(db.Get_DropGold_by_All(101), 101 + 33 + 50);
    // Large gold and bonus: formed in 64 bits, clamped.
    gd.Ability_Lv[20] = 1000000;
    EXPECT_EQ(db.Get_DropGold_by_All(INT_MAX / 2), INT_MAX);
}

TEST_F(Economy, CoinsPerDropAndFreeGold) {
    // The pairs stand on both sides of the steps at 10, 25, 50 and 100 gold; from 100 on the count
    // stays at 5.
    const std::vector<std::pair<int, int>> coins = {{1, 1},  {9, 1},  {10, 2}, {24, 2},  {25, 3},
                                                    {49, 3}, {50, 4}, {99, 4}, {100, 5}, {5000, 5}};
    for (const auto& [gold, n] : coins) EXPECT_EQ(db.Get_Drop_Gold_Numb_by_Getgold(gold), n) << gold;
    gold_many = 1;
    EXPECT_EQ(db.Get_Drop_Gold_Numb_by_Getgold(5000), 1);

    EXPECT_EQ(db.Get_Free_Gold_by_Level(3, true), 16000);
    EXPECT_EQ(db.Get_Free_Gold_by_Level(3, false), 32000);
    EXPECT_EQ(db.Get_Free_Gold_by_Level(INT_MAX, false), INT_MAX);
}

TEST_F(Economy, DropChanceRaisedByItemDropTotal) {
    // Scripted rolls are used in order. A roll equal to the chance still drops, and one just above
    // it does not.
    random.script_floats({10.0f, 10.001f});
    EXPECT_TRUE(db.Get_Check_Drop_On(10.0f));
    EXPECT_FALSE(db.Get_Check_Drop_On(10.0f));
    drop2x = true;  // +100 percent of itself
    ASSERT_EQ(db.Get_Total_Drop_Item_Per(), 100);
    random.script_floats({20.0f, 20.01f});
    EXPECT_TRUE(db.Get_Check_Drop_On(10.0f));
    EXPECT_FALSE(db.Get_Check_Drop_On(10.0f));
}

TEST_F(Economy, ChestDropFivePercentRaisedByBonus) {
    EXPECT_FLOAT_EQ(db.Get_Default_Chest_Drop_Persent(), 5.0f);
    random.script_floats({5.0f, 5.01f});
    EXPECT_TRUE(db.Drop_Chest_Bool());
    EXPECT_FALSE(db.Drop_Chest_Bool());

    // Each roll re-reads the bonus total, so a modest run suffices.
    int hits = 0;
    // With the two scripted rolls spent, these draws come from the seeded generator. The standard
    // deviation of the share is about 0.0022, so 0.007 allows roughly three of them.
    for (int i = 0; i < 10000; ++i) hits += db.Drop_Chest_Bool() ? 1 : 0;
    EXPECT_NEAR(hits / 10000.0, 0.05, 0.007);
    gd.Ability_Lv[23] = 100;
    ASSERT_FLOAT_EQ(db.Get_Total_Chest_Drop_Plus_Persent(), 100.0f);
    random.script_floats({10.0f, 10.01f});
    EXPECT_TRUE(db.Drop_Chest_Bool());
    EXPECT_FALSE(db.Drop_Chest_Bool());
}

// At level 0, rolls 0 to 10 give grade 3, 11 to 60 grade 2, 61 to 160 grade 1 and the rest grade
// 0. The bounds grow with level + 1: at level 9, 10 becomes 100 and 160 becomes 1600.
TEST_F(Economy, ChestGradeBandsWidenWithLevel) {
    struct Case {
        int level, roll, grade;
    };
    const std::vector<Case> cases = {
        {0, 0, 3},   {0, 10, 3},  {0, 11, 2},   {0, 60, 2},  {0, 61, 1},
        {0, 160, 1}, {0, 161, 0}, {0, 9999, 0}, {9, 100, 3}, {9, 1600, 1},
    };
    for (const auto& c : cases) {
        random.script_ints({c.roll});
        EXPECT_EQ(db.Get_Chest_Numb_By_Zombie_Lv(c.level), c.grade) << c.level << "/" << c.roll;
    }
    int grade3 = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) grade3 += db.Get_Chest_Numb_By_Zombie_Lv(0) == 3 ? 1 : 0;
    EXPECT_NEAR(grade3 / static_cast<double>(n), 11.0 / 10000.0, 0.0003);
    EXPECT_EQ(db.Persent_Chest_Gem_Drop(), 500);
}

// Rows at the ends of the recipe ranges, with the numbers just outside giving four zeros instead
// of an exception. Recipe 53 closes a ring: its first figure is 64, whereas 54 and 64 take the
// number before their own.
TEST_F(Economy, CraftRecipes) {
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {0, {25, 26, 500, 10}},
        {3, {28, 29, 50000, 10}},
        {4, {0, 0, 0, 0}},
        {20, {15, 20, 10000000, 100}},
        {24, {19, 24, 10000000, 100}},
        {25, {0, 0, 0, 0}},
        {53, {64, 53, 10000, 2}},
        {54, {53, 54, 10000, 2}},
        {64, {63, 64, 10000, 2}},
        {65, {0, 0, 0, 0}},
        {-1, {0, 0, 0, 0}},
    };
    for (const auto& [n, recipe] : cases) EXPECT_EQ(db.GetData_Craft_Material(n), recipe) << n;
}

TEST_F(Economy, TicketsCapsIntervalsAndGrants) {
    const int caps[] = {4, 3, 3, 3};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(db.Get_Max_Ticket(m), caps[m]);
    EXPECT_EQ(db.Get_Max_Ticket(4), 9999);
    EXPECT_EQ(db.Get_Now_Ticket(4), 9999);
    EXPECT_EQ(db.Get_Now_Ticket(7), 0);
    // These levels add one ticket each to the cap: 4 + 2 = 6 and 3 + 1 = 4.
    gd.Ability_Lv[25] = 2;
    gd.Ability_Lv[31] = 1;
    EXPECT_EQ(db.Max_Occupation_Ticekt(), 6);
    EXPECT_EQ(db.Max_Event_Ticekt(), 4);

    const int times[] = {300, 900, 300, 900};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(db.Get_Max_Dungeon_Time(m), times[m]);
    EXPECT_EQ(db.Get_Max_Dungeon_Time(7), 600);
    gd.Ability_Lv[26] = 50;  // 25 percent off
    EXPECT_EQ(db.Max_Occupation_Time(), 225);
    gd.Ability_Lv[28] = 1;  // 0.5 x 900 / 100 = 4.5, cut to 4
    EXPECT_EQ(db.Max_Raid_Time(), 896);

    db.Get_Ticket_Plus(0, 3);
    db.Get_Ticket_Plus(1, 2);
    db.Get_Ticket_Plus(3, 1);
    db.Get_Ticket_Plus(5, 9);  // not a ticketed mode
    EXPECT_EQ(gd.OccupationTicket, 3);
    EXPECT_EQ(db.Get_Now_Ticket(1), 2);
    EXPECT_EQ(db.Get_Now_Ticket(2), 0);
    EXPECT_EQ(gd.EventTicket, 1);
    // One below the limit, so adding 5 must stop at INT_MAX and not wrap.
    gd.DefenseTicket = INT_MAX - 1;
    db.Get_Ticket_Plus(2, 5);
    EXPECT_EQ(gd.DefenseTicket, INT_MAX);
}

}  // namespace
