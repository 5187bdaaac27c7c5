// Player levels, the level-up popup, achievement, daily and gift quests,
// level packs and passes, the check-in and the tutorial lock.

#include <climits>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "rules/LV_Manager.hpp"

namespace {

using fixture::Rules;
using V = std::vector<int>;

// The need is 10 x level squared + 2, so level 10 takes 1002. Level 20000 would need 4000000002,
// past INT_MAX. At INT_MIN and INT_MAX ten times the square exceeds even a 64-bit integer, so
// widening the type alone would not pass these cases. Negative levels saturate too, because the
// square loses the sign.
TEST(RulesLevel, NeedExp) {
    // Levels far past any table (a damaged save) saturate instead of overflowing.
    const std::vector<std::pair<int, int>> cases = {
        {0, 2},           {1, 12},           {10, 1002},         {100, 100002},
        {20000, INT_MAX}, {-20000, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const auto& [lv, exp] : cases) EXPECT_EQ(LV_Manager::Need_Exp(lv), exp) << lv;
}

// The result always has three texts. A level that unlocks nothing, including 0, negative levels
// and those past the last unlock, gives three empty ones, so a caller can index them without
// checking the size.
TEST_F(Rules, QuestsUnlockPopupTexts) {
    using S = std::vector<std::string>;
    const std::vector<std::pair<int, S>> cases = {
        {1, {"I110", "L3", ""}},
        {2, {"I110", "I22", ""}},
        {4, {"I110", "L4", ""}},
        {5, {"I110", "L86", "[I271]"}},
        {20, {"I110", "L86", "[I274]"}},
        {6, {"I110", "L309", "L24"}},
        {19, {"I110", "L310", "[L123]"}},
        {9, {"I110", "L339", "L19"}},
        {11, {"I110", "L339", "[L346]"}},
        {14, {"I110", "L339", "[L169]"}},
        {35, {"I110", "L310", "[L333]"}},
        {13, {"", "", ""}},
        {0, {"", "", ""}},
        {36, {"", "", ""}},
        {-1, {"", "", ""}},
    };
    for (const auto& [level, texts] : cases) EXPECT_EQ(db.Get_Unlock_String_By_Level(level), texts) << level;
}

TEST_F(Rules, QuestsAchievementGoalsProgressAndClaims) {
    // Quests 0, 1 and 13 take their number of levels from entries 0, 1 and 4 of this list, seen as
    // 30, 20 and 11 in position 6 of their rows below.
    db.MAX_STAGE_DUNGEON = {30, 20, 30, 2, 11};
    struct Case {
        int quest, level;
        V data;
    };
    gd.Infor_KillMonster = 90.9;
    gd.Score_BaseDefense = 299;
    gd.Infor_Dev_Weapon = 5;
    // Position 0 is the goal, 1 the progress, 2 the gems, 4 a text id and 6 the number of levels.
    // Position 3 is inverted: 0 once the goal is reached, 1 while it is not, as 299 of 300 shows
    // for quest 2. The ids 14 and -1 share the row for unknown quests, whose goal is 0.
    const std::vector<Case> cases = {
        {3, 2, {90, 90, 5, 0, 163, 0, 500, 0, 0, 0}},  // 20 x 2^2 + 10 kills, progress cut to whole
        {4, 0, {5, 5, 5, 0, 164, 1, 500, 0, 0, 0}},   {2, 5, {300, 299, 20, 1, 1, 0, 50, 0, 0, 0}},
        {0, 0, {1, 0, 5, 1, 1, 0, 30, 0, 0, 0}},      {1, 3, {4, 0, 50, 1, 1, 0, 20, 0, 0, 0}},
        {13, 0, {1, 0, 50, 1, 1, 0, 11, 0, 0, 0}},    {9, 0, {1, 0, 5, 1, 169, 1, 44, 0, 0, 0}},
        {10, 1, {40, 0, 5, 1, 170, 1, 500, 0, 0, 0}}, {14, 0, {0, 0, 0, 0, 15, 0, 20, 0, 0, 0}},
        {-1, 0, {0, 0, 0, 0, 15, 0, 20, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(db.Quest_Data(c.quest, c.level), c.data) << c.quest;

    // Exactly reached is claimable; claims stop at the level count.
    gd.QuestLv[3] = 2;
    EXPECT_TRUE(db.Quest_Bool(3));
    gd.Infor_KillMonster = 89;
    EXPECT_FALSE(db.Quest_Bool(3));
    gd.Infor_Dev_Weapon = 3000000;  // above 10 x 499^2 + 5
    // Levels count from 0, so 499 is the last of 500 that can be claimed. At 500 the same progress
    // no longer helps.
    gd.QuestLv[4] = 499;
    EXPECT_TRUE(db.Quest_Bool(4));
    gd.QuestLv[4] = 500;
    EXPECT_FALSE(db.Quest_Bool(4));
    // Quest 0 with no stage count can never be claimed.
    db.MAX_STAGE_DUNGEON.clear();
    // Thirty cleared stages would meet the first goal of 1, so the refusal comes from the level
    // count being 0.
    gd.Maxstageclear[0] = 30;
    EXPECT_FALSE(db.Quest_Bool(0));
    // A huge saved level clamps the goal instead of wrapping it negative.
    gd.QuestLv[5] = 1000000;
    gd.Infor_Upgrade_Weapon = 5;
    EXPECT_EQ(db.Quest_Data(5, gd.QuestLv[5])[0], INT_MAX);
    EXPECT_FALSE(db.Quest_Bool(5));

    EXPECT_EQ(db.Quest_Get_Gem(1), 50);
    EXPECT_EQ(db.Quest_MaxLv(7), 100);
    EXPECT_EQ(db.Quest_Taptype(8), 1);
    EXPECT_EQ(db.Quest_Get_Gem(150), 0);  // outside the save array: the unknown row
    EXPECT_EQ(db.Quest_Data(150, 0)[4], 15);
}

// The counts feed the collection quest, so an entry that is no real item would push its progress
// too high.
TEST_F(Rules, QuestsBookCountsAndTitles) {
    gd.Skin_Book.fill(false);
    gd.Skin_Book[0] = true;  // slot 0 is not an item
    gd.Skin_Book[1] = true;
    gd.Skin_Book[23] = true;
    gd.Skin_Book[24] = true;  // beyond MAX_SKIN_INDEX
    gd.Weapon_Book[50] = true;
    // Only slots 1 and 23 count, which shows that the upper limit is inclusive.
    EXPECT_EQ(db.Check_Book_Numb_Skin(), 2);
    EXPECT_EQ(db.Check_Book_Numb_Weapon(), 1);
    EXPECT_EQ(db.Check_Book_Numb_Zombie(), 0);
    gd.Skin_Book.fill(true);
    // With the whole array set, the progress is still 23 and not the array's size.
    EXPECT_EQ(db.Quest_Data(6, 4)[1], 23);
    EXPECT_EQ(db.Quest_Data(6, 4)[3], 0);  // 4 x 4 + 4 = 20 reached

    EXPECT_EQ(db.Quest_Text(0), "L345\n[L493]");
    EXPECT_EQ(db.Quest_Text(1), "L169\n[L493]");
    EXPECT_EQ(db.Quest_Text(2), "L346\n[L52]");
    EXPECT_EQ(db.Quest_Text(3), "I163");
    EXPECT_EQ(db.Quest_Text(10), "I170");
    EXPECT_EQ(db.Quest_Text(11), "I40\n[Score]");
    EXPECT_EQ(db.Quest_Text(12), "I41\n[Score]");
    EXPECT_EQ(db.Quest_Text(13), "L493\n[L1019]");
    // The unknown quest's text uses the same id, 15, that stands in position 4 of its row.
    EXPECT_EQ(db.Quest_Text(99), "I15");
}

TEST_F(Rules, QuestsDailyRewardsAndProgress) {
    // Position 0 is the goal, 2 to 4 are the reward's type, index and amount, and 5 is a text id.
    // Valid quests run from 1 to 9, and both neighbours, 0 and 10, give the empty row.
    const std::vector<std::pair<int, V>> cases = {
        {1, {300, 0, 99, 2, 3, 492, 286}}, {3, {25, 0, 99, 2, 3, 347, 1111}}, {7, {10, 0, 99, 2, 5, 806, 23}},
        {8, {1, 1, 99, 1, 100, 470, 11}},  {9, {1, 1, 99, 1, 100, 479, 11}},  {0, {0, 0, 0, 0, 0, 15, 0}},
        {10, {0, 0, 0, 0, 0, 15, 0}},
    };
    for (const auto& [q, data] : cases) EXPECT_EQ(db.Quest_Data_Daily(q), data) << q;

    // Reaching the goal exactly is enough: 299 of 300 is refused and 300 accepted.
    gd.Quest_Daily_Value[1] = 299;
    EXPECT_FALSE(db.Quest_Bool_Daily(1));
    gd.Quest_Daily_Value[1] = 300;
    EXPECT_TRUE(db.Quest_Bool_Daily(1));
    // Quest 8 is met without any progress being set, because its row already holds 1 against a
    // goal of 1.
    EXPECT_TRUE(db.Quest_Bool_Daily(8));  // every day once

    EXPECT_EQ(db.Quest_Get_Item_Type_Daily(7), 99);
    EXPECT_EQ(db.Quest_Get_Item_Index_Daily(7), 2);
    EXPECT_EQ(db.Quest_Get_Item_Number_Daily(7), 5);
    EXPECT_EQ(db.Quest_Text_Daily(4), "L949 (L309)");
    EXPECT_EQ(db.Quest_Text_Daily(12), "L15");
}

TEST_F(Rules, QuestsGiftsAreMetAndClaimedOnce) {
    // The first three numbers are the reward's type, index and amount. Positions 4 and 5 are equal
    // in every row, so a gift's condition is already met and only the taken flag can stop a claim.
    // Ids outside 1 to 5 carry no reward.
    const std::vector<std::pair<int, V>> cases = {
        {1, {99, 1, 100, 0, 1, 1, 0, 0, 0, 0}}, {3, {0, 33, 10, 0, 1, 1, 0, 0, 0, 0}},
        {4, {99, 1, 100, 0, 1, 1, 0, 0, 0, 0}}, {5, {0, 34, 5, 0, 2, 2, 0, 0, 0, 0}},
        {0, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},    {6, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& [q, data] : cases) EXPECT_EQ(db.GetData_Quest_GiftItem(q), data) << q;
    EXPECT_TRUE(db.Quest_Bool_Gift(2));
    gd.Quest_Gift[2] = true;
    EXPECT_FALSE(db.Quest_Bool_Gift(2));
    EXPECT_FALSE(db.Quest_Bool_Gift(200));  // no taken flag for it in the save
    EXPECT_FALSE(db.Quest_Bool_Gift(-1));
}

TEST_F(Rules, QuestsLevelPacksAndPasses) {
    // The keys are pack type and step, with steps 0 to 9. The first two amounts grow with step +
    // 1: type 1 at step 3 gives 4 x 100 and 4 x 50000. In type 2 the last amount grows too, 11 x
    // 10 = 110 at step 9. An unknown type or step gives the small fallback pack.
    const std::vector<std::pair<std::pair<int, int>, V>> packs = {
        {{1, 0}, {100, 50000, 25, 20}},   {{1, 3}, {400, 200000, 27, 30}},     {{1, 9}, {1000, 500000, 29, 30}},
        {{2, 0}, {200, 100000, 100, 11}}, {{2, 9}, {2000, 1000000, 100, 110}}, {{1, 10}, {100, 100, 1, 1}},
        {{3, 0}, {100, 100, 1, 1}},       {{2, -1}, {100, 100, 1, 1}},
    };
    for (const auto& [k, items] : packs)
        EXPECT_EQ(db.Get_LVPACK_GET_ITEMS(k.first, k.second), items) << k.first << "/" << k.second;

    struct Pass {
        int type, step;
        bool free_track;
        V reward;
    };
    // Each reward is type, index and amount. The two tracks of one pass hold different rewards at
    // the same step, and an unknown pass type or step 10 gives {0, 1, 1} on either track.
    const std::vector<Pass> passes = {
        {3, 0, true, {99, 1, 100}}, {4, 2, true, {99, 2, 5}},  {3, 7, true, {99, 2, 55}}, {3, 0, false, {1, 20, 1}},
        {4, 0, false, {1, 19, 1}},  {3, 3, false, {2, 28, 1}}, {4, 9, false, {2, 23, 1}}, {4, 8, false, {0, 28, 100}},
        {3, 1, false, {0, 26, 50}}, {5, 0, true, {0, 1, 1}},   {3, 10, false, {0, 1, 1}},
    };
    for (const auto& p : passes)
        EXPECT_EQ(db.Get_LVPACK_GET_ITEM_One(p.type, p.step, p.free_track), p.reward) << p.type << "/" << p.step;

    const std::vector<V> days = {{99, 1, 100}, {0, 32, 4}, {99, 1, 200}, {0, 28, 5},
                                 {99, 1, 300}, {0, 29, 1}, {0, 21, 1}};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(db.GetData_D7_Reward_Item(d), days[static_cast<std::size_t>(d)]) << d;
    // Days count from 0, and one outside 0 to 6 gets the reward of day 0 rather than failing.
    EXPECT_EQ(db.GetData_D7_Reward_Item(7), (V{99, 1, 100}));
    EXPECT_EQ(db.GetData_D7_Reward_Item(-1), (V{99, 1, 100}));
}

TEST_F(Rules, QuestsTutorialLockByBestStage) {
    // The lock rises by one for every five stages and stops at 4: stage 19 gives 3, while 99 would
    // give 19 without the cap. The pairs 4/5 and 19/20 hold the first and last steps in place.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {4, 0},  {5, 1},  {9, 1}, {10, 2},
                                                    {15, 3}, {19, 3}, {20, 4}, {99, 4}};
    for (const auto& [stage, lock] : cases) {
        gd.Maxstageclear[0] = stage;
        EXPECT_EQ(db.Check_Tutorial_Lock(), lock) << stage;
    }
}

}  // namespace
