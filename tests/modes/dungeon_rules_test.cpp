// What a sweep pays, mode by mode, with scripted draws for exact values and
// a seeded source for the ranges the draws cover.

#include <gtest/gtest.h>

#include <set>

#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Event_Switches.hpp"
#include "tests/rules/fixture_b.hpp"

namespace {

using dungeon_rules::Get_Items_Dungeon_Pass;

// Small tables made so that each drop can be won or lost by one scripted draw. Weapons 1, 4 and 9
// have rarities 1, 3 and 4; bosses 7 and 8 have opposite chances, 0 for the material of one and
// for the weapon of the other. Changing a number here shifts the expected values in several tests
// below.
class DungeonRules : public fixture_b::RulesB {
protected:
    DungeonRules() {
        add_weapon(1, 1);
        add_weapon(4, 3);
        add_weapon(9, 4);
        add_boss_with_drops(7, 1200, 12, 0, 4, 5000);
        add_boss_with_drops(8, 2400, 13, 10000, 9, 0);
        RefStage s;
        s.STAGE_LV = 2;
        s.STAGE_B1_INDEX = 8;
        s.STAGE_B2_INDEX = 8;
        s.STAGE_B3_INDEX = 7;
        s.STAGE_B3_NUM = 1;
        tables.refStage.insert(5, s);
        // The same s is reused, so stage 6 still names boss 7 for wave 3, with a count of 0. It
        // therefore shows that the count decides whether a wave has a boss, not the index.
        s.STAGE_B3_NUM = 0;  // no wave-3 boss: wave 2 has two
        s.STAGE_B2_NUM = 2;
        tables.refStage.insert(6, s);
        s.STAGE_B2_NUM = 0;  // no boss in any wave
        tables.refStage.insert(7, s);
        RefStage_BR br;
        br.STAGE_LV = 4;
        br.STAGE_MAT_INDEX = 27;
        br.STAGE_MAT_PERSENT = 5000;
        br.STAGE_WEAPON_INDEX = 9;
        br.STAGE_WEAPON_PERSENT = 1000;
        br.STAGE_GET_ALIEN = 5;
        tables.refStage_B.insert(3, br);
        // Stage 4 differs from stage 3 in this one field.
        br.STAGE_GET_ALIEN = 1;
        tables.refStage_B.insert(4, br);
    }
    // Chances are out of 10,000, and a draw equal to the chance wins: with 5000, a draw of 5000
    // succeeds and 5001 fails.
    void add_boss_with_drops(int id, int hp, int mat, int mat_chance, int weapon, int weapon_chance) {
        RefZombie z;
        z.ITEM_HP = hp;
        z.ITEM_DROP_ITEM_1 = mat;
        z.ITEM_DROP_PERSENT_1 = mat_chance;
        z.ITEM_DROP_ITEM_2 = weapon;
        z.ITEM_DROP_PERSENT_2 = weapon_chance;
        tables.refZombie_Boss.insert(id, z);
    }
    // Modes are 0 hunt, 1 raid, 2 defence and 3 event. In the result, gold is at 0 and the weapon
    // at 5; the pairs 1-2, 3-4, 6-7 and 8-9 hold a material id and its count. The switches go in
    // by address, so a test sets events before calling this.
    Items_Dungeon_Pass pass(int mode, int stage) { return Get_Items_Dungeon_Pass(db, &events, mode, stage); }

    Event_Switches events;
};

TEST_F(DungeonRules, HuntingTakesTheWaveThreeBossDropsAndTenTimesItsGold) {
    // Boss 7 at level 2: HP 3,600, 300 gold + 30; ten times that.
    random.script_ints({0, 5000, 9999, 3});  // e, f, g, the random material
    Items_Dungeon_Pass r = pass(0, 5);
    EXPECT_EQ(r[0], 3300);
    EXPECT_EQ(r[1], 12);  // a chance of 0 still wins on a draw of 0
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 32);  // blueprint material of weapon 4's rarity 3
    EXPECT_EQ(r[4], 2);
    EXPECT_EQ(r[5], 0);  // never a weapon
    EXPECT_EQ(r[6], 0);  // no event running
    // Both chances are missed by one here: the boss's material gives way to the random draw 3, and
    // the weapon's blueprint material to 30. The third draw goes from 9999 to 0 and still yields
    // no weapon.
    random.script_ints({1, 5001, 0, 3});
    r = pass(0, 5);
    EXPECT_EQ(r[1], 3);
    EXPECT_EQ(r[3], 30);
    for (std::size_t i = 10; i < r.size(); ++i) EXPECT_EQ(r[i], 0);
}

// Stage 6 falls back to boss 8 of wave 2. A stage with no boss gives the id 0, which the pass
// refuses with MissingTableId instead of paying nothing.
TEST_F(DungeonRules, HuntingStageWithoutWaveThreeBossUsesTheLastWaveWithOne) {
    random.script_ints({0, 0, 0, 2});
    const Items_Dungeon_Pass r = pass(0, 6);
    EXPECT_EQ(r[1], 13);               // boss 8's material
    EXPECT_EQ(r[3], 33);               // weapon 9: rarity 4
    EXPECT_EQ(r[0], 10 * (600 + 60));  // boss 8 at level 2: HP 7,200
    EXPECT_EQ(dungeon_rules::Hunting_Drop_Boss(tables.refStage.at(6)), 8);
    EXPECT_EQ(dungeon_rules::Hunting_Drop_Boss(tables.refStage.at(7)), 0);
    EXPECT_THROW(pass(0, 7), MissingTableId);   // no boss in any wave
    EXPECT_THROW(pass(0, 99), MissingTableId);  // no such stage
}

TEST_F(DungeonRules, EventMaterialIsRolledThreeTimesWhileTheEventRuns) {
    events.Set_Drop_Event_Material_Setting(3);  // material 55 at 25 %
    random.script_ints({0, 0, 0, 0});
    // At 25 percent the draws 10 and 25 win and 90 loses, as the limit itself counts. Two wins
    // doubled make 4; the raid's three wins below make 6.
    random.script_floats({10.0f, 90.0f, 25.0f});
    Items_Dungeon_Pass r = pass(0, 5);
    EXPECT_EQ(r[6], 55);
    EXPECT_EQ(r[7], 4);  // two successes, doubled
    random.script_ints({0, 0, 0, 0});
    // 25.5 is just over the limit, so all three rolls fail, and then the material id is cleared
    // along with the count.
    random.script_floats({30.0f, 90.0f, 25.5f});
    r = pass(0, 5);
    EXPECT_EQ(r[6], 0);
    EXPECT_EQ(r[7], 0);
    // The raid rolls it too.
    random.script_ints({0, 0, 0, 4, 1, 1500});
    random.script_floats({1.0f, 1.0f, 1.0f});
    r = pass(1, 3);
    EXPECT_EQ(r[6], 55);
    EXPECT_EQ(r[7], 6);
}

TEST_F(DungeonRules, RaidAlwaysYieldsAWeaponAndMaterial39) {
    // The draw 5000 meets the material chance and gives 27, while 1001 misses the weapon chance of
    // 1000, so weapon 1 is kept. The count 2 is doubled to 4, and level 4 adds 170 a level: 1500 +
    // 680 = 2180 gold.
    random.script_ints({5000, 0, 1001, 2, 1, 1500});  // e, f, g, count, weapon draw, gold
    Items_Dungeon_Pass r = pass(1, 3);
    EXPECT_EQ(r[1], 27);
    EXPECT_EQ(r[2], 2);
    EXPECT_EQ(r[3], 39);
    EXPECT_EQ(r[4], 4);
    EXPECT_EQ(r[5], 1);  // the random rarity-1 weapon stays
    EXPECT_EQ(r[0], 1500 + 170 * 4);
    // Now the sides are swapped: 5001 misses the material and gives 26, and 1000 just wins the
    // stage's weapon 9. The count -2 becomes 1 before it is doubled.
    random.script_ints({5001, 0, 1000, -2, 1, 1000});
    r = pass(1, 4);
    EXPECT_EQ(r[1], 26);
    EXPECT_EQ(r[4], 2);  // a count below 1 is raised to 1
    EXPECT_EQ(r[5], 9);  // the stage's weapon
}

TEST_F(DungeonRules, DefenceFollowsTheBestScore) {
    struct Case {
        int score;
        int count_lo, count_hi;  // material 35, doubled
        int gold_lo, gold_hi;
    };
    // Gold is 500 for each point of score plus a draw from 1000 to 1999: score 11 gives 5500 +
    // 1000 = 6500 at the least. Score 0 still pays one material, doubled to 2.
    const Case cases[] = {
        {11, 34, 44, 6500, 7499},
        {1500, 3600, 4198, 751000, 751999},
        {0, 2, 2, 1000, 1999},
    };
    for (const Case& c : cases) {
        gd.Score_BaseDefense = c.score;
        std::set<int> counts, golds, mats;
        // Score 1500 has the widest range, 300 even counts from 3600 to 4198, so 3000 passes give
        // about ten for each. With far fewer, the checks on both ends of the range could miss one.
        for (int i = 0; i < 3000; ++i) {
            const Items_Dungeon_Pass r = pass(2, 0);
            ASSERT_EQ(r[3], 35);
            ASSERT_GE(r[4], c.count_lo) << c.score;
            ASSERT_LE(r[4], c.count_hi) << c.score;
            ASSERT_EQ(r[4] % 2, 0);
            ASSERT_GE(r[0], c.gold_lo);
            ASSERT_LE(r[0], c.gold_hi);
            ASSERT_GE(r[2], 2);
            ASSERT_LE(r[2], 38);
            ASSERT_EQ(r[5], 0);
            ASSERT_EQ(r[6], 0);
            counts.insert(r[4]);
            golds.insert(r[0]);
            mats.insert(r[1]);
        }
        EXPECT_EQ(*counts.begin(), c.count_lo) << c.score;
        EXPECT_EQ(*counts.rbegin(), c.count_hi) << c.score;
        EXPECT_EQ(mats, (std::set<int>{0, 1, 2, 3, 4}));
    }
    // The draws come in their order: material, its count, c, the gold.
    gd.Score_BaseDefense = 11;
    // Three draws come before the material. Then 4 is the material, 7 doubles to 14, 20 doubles to
    // 40, and the gold is 1234 + 11 * 500 = 6734.
    random.script_ints({0, 0, 0, 4, 7, 20, 1234});
    const Items_Dungeon_Pass r = pass(2, 0);
    EXPECT_EQ(r[1], 4);
    EXPECT_EQ(r[2], 14);
    EXPECT_EQ(r[4], 40);
    EXPECT_EQ(r[0], 1234 + 5500);
}

// The best count for the stage scales the pay. At 0 the four material ids are still filled in but
// their counts are 0, and the gold is the bare draw.
TEST_F(DungeonRules, EventPaysByTheStageBestCount) {
    gd.Clear_Event[1] = 0;
    random.script_ints({0, 0, 0, 25, 25, 25, 25, 150000});
    Items_Dungeon_Pass r = pass(3, 1);
    EXPECT_EQ(r[0], 150000);
    EXPECT_EQ(r[1], 25);
    EXPECT_EQ(r[3], 26);
    EXPECT_EQ(r[6], 27);
    EXPECT_EQ(r[8], 28);
    for (int at : {2, 4, 7, 9}) EXPECT_EQ(r[static_cast<std::size_t>(at)], 0);

    // At a best count of 5 the gold is 5 * 500,000 plus a draw from 100,000 to 199,999. The first
    // three materials pay twice a draw from 20 to 25, the fourth four times, hence the steps of 4
    // in the set below.
    gd.Clear_Event[1] = 5;
    std::set<int> fourth;
    for (int i = 0; i < 2000; ++i) {
        r = pass(3, 1);
        for (int at : {2, 4, 7}) {
            ASSERT_GE(r[static_cast<std::size_t>(at)], 40);
            ASSERT_LE(r[static_cast<std::size_t>(at)], 50);
            ASSERT_EQ(r[static_cast<std::size_t>(at)] % 2, 0);
        }
        ASSERT_GE(r[9], 80);
        ASSERT_LE(r[9], 100);
        ASSERT_GE(r[0], 2600000);
        ASSERT_LE(r[0], 2699999);
        fourth.insert(r[9]);
    }
    EXPECT_EQ(fourth, (std::set<int>{80, 84, 88, 92, 96, 100}));

    // At a best count of 1 the first material pays, 21 * 2 = 42, while the second stays at 0. The
    // gold is 500,000 + 100,000.
    gd.Clear_Event[2] = 1;
    random.script_ints({0, 0, 0, 21, 22, 23, 24, 100000});
    r = pass(3, 2);
    EXPECT_EQ(r[1], 40);
    EXPECT_EQ(r[2], 42);
    EXPECT_EQ(r[4], 0);
    EXPECT_EQ(r[8], 43);
    EXPECT_EQ(r[0], 600000);
    EXPECT_THROW(pass(3, 50), RuleIndexError);
}

// A million clears at 500,000 gold each is far beyond an int, so the sums must stop at 2147483647
// and not wrap to a negative payout.
TEST_F(DungeonRules, OtherModesPay100GoldAndHugeScoresSaturate) {
    const Items_Dungeon_Pass r = pass(4, 1);
    EXPECT_EQ(r[0], 100);
    for (std::size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i], 0);
    EXPECT_EQ(dungeon_rules::Get_Event_Dungeon_Drop_Gold(db, 1000000), 2147483647);
    EXPECT_EQ(dungeon_rules::Get_Gold_Defensemode(db, 2147483647), 2147483647);
    random.script_ints({25, 25, 25, 25});
    EXPECT_EQ(dungeon_rules::Get_Event_Dungeon_Drop_Mat_Numb(db, 2147483647)[3], 2147483647);
}

// Id 7 is in both tables, so the last argument alone picks the row: 0 the zombie's, 1 the boss's.
// The result lists both items first and then both chances, unlike the item and chance pairs that
// add_boss_with_drops takes.
TEST_F(DungeonRules, DefaultZombieDropDataComesFromTheZombieOrTheBossTable) {
    RefZombie z;
    z.ITEM_DROP_ITEM_1 = 3;
    z.ITEM_DROP_ITEM_2 = 4;
    z.ITEM_DROP_PERSENT_1 = 250;
    z.ITEM_DROP_PERSENT_2 = 10;
    tables.refZombie.insert(7, z);
    EXPECT_EQ(dungeon_rules::Get_Default_Zombie_Drop_Data(db, 7, 0), (std::array<int, 4>{3, 4, 250, 10}));
    EXPECT_EQ(dungeon_rules::Get_Default_Zombie_Drop_Data(db, 7, 1), (std::array<int, 4>{12, 4, 0, 5000}));
    EXPECT_THROW(dungeon_rules::Get_Default_Zombie_Drop_Data(db, 70, 1), MissingTableId);
}

}  // namespace
