/*
 * Answers questions about level unlocks, achievement, daily and gift quests, pack and pass
 * rewards, and tutorial progress from fixed rules and the current save, which it reads but does
 * not change. Most answers are plain int vectors whose meaning lies in the position of each
 * number. The small quest methods rebuild such a row and pick one position from it, so a change of
 * column order must be carried through to them and to any other reader. Progress is looked up
 * afresh on each call, so a result is a snapshot and goes stale once the save changes.
 */
#include <cstdint>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

// ---- level-up popup ----

std::vector<std::string> DataBaseScript::Get_Unlock_String_By_Level(int level_p) const {
    // The result has three strings: heading, feature and detail. Some details are bracketed here
    // and others are passed on as they are, so the caller should not add brackets of its own.
    auto bracket = [](const std::string& s) { return "[" + s + "]"; };
    std::string feature;
    std::string detail;
    switch (level_p) {
        case 1: feature = lang(3); break;
        case 2: feature = info(22); break;
        case 4: feature = lang(4); break;
        case 5:
            feature = lang(86);
            detail = bracket(info(271));
            break;
        case 10:
            feature = lang(86);
            detail = bracket(info(272));
            break;
        case 15:
            feature = lang(86);
            detail = bracket(info(273));
            break;
        case 20:
            feature = lang(86);
            detail = bracket(info(274));
            break;
        case 6:
            feature = lang(309);
            detail = lang(24);
            break;
        case 8:
        case 19:
            feature = lang(310);
            detail = bracket(lang(123));
            break;
        case 9:
            feature = lang(339);
            detail = lang(19);
            break;
        case 11:
            feature = lang(339);
            detail = bracket(lang(346));
            break;
        case 12:
            feature = lang(339);
            detail = bracket(lang(103));
            break;
        case 14:
            feature = lang(339);
            detail = bracket(lang(169));
            break;
        case 16:
        case 25:
        case 30:
        case 35:
            feature = lang(310);
            detail = bracket(lang(333));
            break;
        // Levels that unlock nothing still return three strings, so a caller may index the result
        // without checking its size. An empty heading marks this case.
        default: return {"", "", ""};
    }
    return {info(110), feature, detail};
}

// ---- achievement quests ----

namespace {

// A mode outside the list counts 0 stages. As a quest's level cap, that 0 makes Quest_Bool false
// for a saved level of 0 or more.
int stage_count(const std::vector<int>& max_stage, int mode) {
    return (mode >= 0 && mode < static_cast<int>(max_stage.size())) ? max_stage[static_cast<std::size_t>(mode)] : 0;
}

// Saved level of quest q; a quest number outside the save array reads level 0
// (it gets the row of unknown quests anyway).
int quest_level(const GameData& gd, int q) {
    return in_range(gd.QuestLv, q) ? gd.QuestLv[static_cast<std::size_t>(q)] : 0;
}

}  // namespace

// Columns: 0 goal, 1 progress, 2 gems, 3 flag that is 1 while the goal is unmet, 4 text number, 5
// tab, 6 level cap, then three zeros. The goal is for the level passed in, while progress comes
// from the save.
std::vector<int> DataBaseScript::Quest_Data(int Quest_numb, int Quest_Lv) const {
    const GameData& gd = env_.gd();
    // Widened so that the squared goals can pass the int range before sat_int clamps them: level
    // 50000 in case 3 gives about 50 billion.
    const std::int64_t L = Quest_Lv;
    std::int64_t goal = 0;
    int progress = 0;
    int gems = 0;
    // Together with the zeros above, these values form the row of an unknown quest number, which
    // falls through to the default case.
    int text = 15;
    int tab = 0;
    int count = 20;
    switch (Quest_numb) {
        case 0:
            progress = gd.Maxstageclear[0];
            // Level 0 asks for 1, level 4 for 5. With the stage count as the cap, the last level
            // asks for the dungeon's last stage.
            goal = L + 1;
            gems = 5;
            text = 1;
            count = stage_count(MAX_STAGE_DUNGEON, 0);
            break;
        case 1:
            progress = gd.Maxstageclear[1];
            goal = L + 1;
            gems = 50;
            text = 1;
            count = stage_count(MAX_STAGE_DUNGEON, 1);
            break;
        case 2:
            progress = gd.Score_BaseDefense;
            // Linear: 50 at level 0, 200 at level 3, and 2500 at level 49, the last one below the
            // cap.
            goal = 50 * L + 50;
            gems = 20;
            text = 1;
            count = 50;
            break;
        case 3:
            // The counter is not an int in the save, so its fraction is dropped before the
            // comparison. Goals run 10, 30, 90, 190 for levels 0 to 3.
            progress = eng::trunc_to_int(gd.Infor_KillMonster);
            goal = 20 * L * L + 10;
            gems = 5;
            text = 163;
            count = 500;
            break;
        case 4:
            progress = gd.Infor_Dev_Weapon;
            goal = 10 * L * L + 5;
            gems = 5;
            text = 164;
            tab = 1;
            count = 500;
            break;
        case 5:
            progress = gd.Infor_Upgrade_Weapon;
            goal = 20 * L * L + 10;
            gems = 5;
            text = 165;
            tab = 1;
            count = 500;
            break;
        case 6:
            // The book is recounted on each call. Asking for any column of quests 6 to 8, even
            // just the tab, therefore walks a whole book.
            progress = Check_Book_Numb_Skin();
            goal = 4 * L + 4;
            gems = 5;
            text = 166;
            tab = 1;
            count = 100;
            break;
        case 7:
            progress = Check_Book_Numb_Zombie();
            goal = 4 * L + 4;
            gems = 5;
            text = 167;
            tab = 1;
            count = 100;
            break;
        case 8:
            progress = Check_Book_Numb_Weapon();
            goal = 5 * L + 5;
            gems = 5;
            text = 168;
            tab = 1;
            count = 100;
            break;
        case 9:
            progress = gd.Infor_ZombieAttract_LV10;
            goal = L + 1;
            gems = 5;
            text = 169;
            tab = 1;
            // The goal rises by one per level, so the last level asks for exactly
            // MAX_INDEX_ZOMBIE.
            count = MAX_INDEX_ZOMBIE;
            break;
        case 10:
            progress = gd.Infor_ViewVideo;
            goal = 20 * L * L + 20;
            gems = 5;
            text = 170;
            tab = 1;
            count = 500;
            break;
        case 11:
            // Quests 11 and 12 read event slots 1 and 2, so the quest number is not the slot
            // number.
            progress = gd.Clear_Event[1];
            goal = L + 1;
            gems = 10;
            text = 1;
            count = 200;
            break;
        case 12:
            progress = gd.Clear_Event[2];
            goal = L + 1;
            gems = 10;
            text = 1;
            count = 200;
            break;
        case 13:
            // Quest 13 belongs to dungeon mode 4. Progress, cap and the name in Quest_Text must
            // all use 4, not the quest number.
            progress = gd.Maxstageclear[4];
            goal = L + 1;
            gems = 50;
            text = 1;
            count = stage_count(MAX_STAGE_DUNGEON, 4);
            break;
        default: break;
    }
    // The flag is tested against the clamped goal, so it agrees with the goal stored in the same
    // row.
    const int g = eng::sat_int(goal);
    return {g, progress, gems, progress < g ? 1 : 0, text, tab, count, 0, 0, 0};
}

int DataBaseScript::Quest_Get_Gem(int Quest_numb) const {
    return Quest_Data(Quest_numb, quest_level(env_.gd(), Quest_numb))[2];
}

// Level 0 is enough here, since neither the cap nor the tab depends on the level.
int DataBaseScript::Quest_MaxLv(int Quest_numb) const { return Quest_Data(Quest_numb, 0)[6]; }

int DataBaseScript::Quest_Taptype(int Quest_numb) const { return Quest_Data(Quest_numb, 0)[5]; }

bool DataBaseScript::Quest_Bool(int Quest_numb) const {
    const int lv = quest_level(env_.gd(), Quest_numb);
    const std::vector<int> d = Quest_Data(Quest_numb, lv);
    // Both tests are needed: the flag says the current goal is met, and the cap ends the quest.
    // Quest 2 saved at level 50 gives false whatever the score.
    return d[3] == 0 && lv < d[6];
}

std::string DataBaseScript::Quest_Text(int Quest_numb) const {
    // The quests handled here have text number 1 in their row and get a composed title instead. A
    // new quest with a composed title needs its own case, or the default prints info() of its text
    // number.
    switch (Quest_numb) {
        case 0:
        case 1: return Get_Text_Name_By_Mode(Quest_numb) + "\n[" + lang(493) + "]";
        case 2: return Get_Text_Name_By_Mode(2) + "\n[" + lang(52) + "]";
        case 11: return info(40) + "\n[Score]";
        case 12: return info(41) + "\n[Score]";
        case 13: return lang(493) + "\n[" + Get_Text_Name_By_Mode(4) + "]";
        default: return info(Quest_Data(Quest_numb, 0)[4]);
    }
}

namespace {

// Slots are numbered from 1 to last inclusive; slot 0 is not counted. The name in what goes to
// rule_at with the lookup.
template <class A>
int count_set(const A& flags, int last, const char* what) {
    int n = 0;
    for (int i = 1; i <= last; ++i) {
        if (rule_at(flags, i, what)) ++n;
    }
    return n;
}

}  // namespace

int DataBaseScript::Check_Book_Numb_Skin() const { return count_set(env_.gd().Skin_Book, MAX_SKIN_INDEX, "Skin_Book"); }

int DataBaseScript::Check_Book_Numb_Zombie() const {
    return count_set(env_.gd().Zombie_Book, MAX_INDEX_ZOMBIE, "Zombie_Book");
}

int DataBaseScript::Check_Book_Numb_Weapon() const {
    return count_set(env_.gd().Weapon_Book, MAX_WEAPON_INDEX, "Weapon_Book");
}

// ---- daily quests ----

std::vector<int> DataBaseScript::Quest_Data_Daily(int Quest_numb) const {
    struct Daily {
        int goal, kind, index, count, text, extra;
    };
    static constexpr Daily kDaily[] = {
        {300, 99, 2, 3, 492, 286}, {20, 99, 2, 3, 492, 227}, {25, 99, 2, 3, 347, 1111},
        {30, 99, 2, 3, 949, 309},  {5, 99, 2, 3, 339, 345},  {4, 99, 2, 3, 339, 169},
        {10, 99, 2, 5, 806, 23},   {1, 99, 1, 100, 470, 11}, {1, 99, 1, 100, 479, 11},
    };
    if (Quest_numb < 1 || Quest_numb > 9) return {0, 0, 0, 0, 0, 15, 0};
    // Quests count from 1 and the table from 0: quest 7 reads entry 6, with goal 10 and reward
    // kind 99, index 2, count 5.
    const Daily& d = kDaily[Quest_numb - 1];
    // Quests 8 and 9 have no counter. Their progress is fixed at 1 against a goal of 1, so they
    // count as met at once.
    const int progress = Quest_numb <= 7 ? rule_at(env_.gd().Quest_Daily_Value, Quest_numb, "Quest_Daily_Value") : 1;
    return {d.goal, progress, d.kind, d.index, d.count, d.text, d.extra};
}

int DataBaseScript::Quest_Get_Item_Type_Daily(int Quest_numb) const { return Quest_Data_Daily(Quest_numb)[2]; }
int DataBaseScript::Quest_Get_Item_Index_Daily(int Quest_numb) const { return Quest_Data_Daily(Quest_numb)[3]; }
int DataBaseScript::Quest_Get_Item_Number_Daily(int Quest_numb) const { return Quest_Data_Daily(Quest_numb)[4]; }

std::string DataBaseScript::Quest_Text_Daily(int Quest_numb) const {
    const std::vector<int> d = Quest_Data_Daily(Quest_numb);
    std::string s = lang(d[5]);
    // An extra of 0, as in the row for an unknown number, leaves the bracket out.
    if (d[6] > 0) s += " (" + lang(d[6]) + ")";
    return s;
}

bool DataBaseScript::Quest_Bool_Daily(int Quest_numb) const {
    const std::vector<int> d = Quest_Data_Daily(Quest_numb);
    // Reaching the goal exactly is enough: quest 2 turns true at 20. Whether the reward was
    // already taken is not part of this answer.
    return d[1] >= d[0];
}

// ---- gift quests ----

std::vector<int> DataBaseScript::GetData_Quest_GiftItem(int Quest_numb) const {
    // An unknown gift keeps kind, index and count at 0 and need at 1.
    int kind = 0, index = 0, count = 0, need = 1;
    switch (Quest_numb) {
        case 1:
        case 2:
        case 4:
            kind = 99;
            index = 1;
            count = 100;
            break;
        case 3:
            index = 33;
            count = 10;
            break;
        case 5:
            index = 34;
            count = 5;
            need = 2;
            break;
        default: break;
    }
    // Every gift is met: have equals need.
    return {kind, index, count, 0, need, need, 0, 0, 0, 0};
}

bool DataBaseScript::Quest_Bool_Gift(int Quest_numb) const {
    const GameData& gd = env_.gd();
    // A gift without a taken flag in the save can never be marked taken.
    if (!in_range(gd.Quest_Gift, Quest_numb)) return false;
    // The range test above must come first, because this line indexes the array directly. Since
    // column 3 is a constant 0, the taken flag alone decides for a gift in range.
    return !gd.Quest_Gift[static_cast<std::size_t>(Quest_numb)] && GetData_Quest_GiftItem(Quest_numb)[3] == 0;
}

// ---- level packs and passes ----

std::vector<int> DataBaseScript::Get_LVPACK_GET_ITEMS(int type, int numb) const {
    // Both tables below have ten entries indexed by numb, so this test must stay ahead of them.
    if (numb < 0 || numb > 9) return {100, 100, 1, 1};
    const int n1 = numb + 1;
    if (type == 1) {
        static constexpr int kMat[] = {25, 26, 27, 27, 28, 28, 28, 29, 29, 29};
        static constexpr int kCount[] = {20, 20, 20, 30, 10, 20, 30, 10, 10, 30};
        // For type 1, numb 4 gives {500, 250000, 28, 10}; for type 2 it gives {600, 500000, 100,
        // 55}.
        return {100 * n1, 50000 * n1, kMat[numb], kCount[numb]};
    }
    if (type == 2) {
        static constexpr int kGems[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000};
        return {kGems[numb], 100000 * n1, 100, 11 * n1};
    }
    return {100, 100, 1, 1};
}

// Returns {kind, index, count}. A wrong type or numb gives {0, 1, 1}, which looks like a normal
// reward, so callers cannot tell it from a real row.
std::vector<int> DataBaseScript::Get_LVPACK_GET_ITEM_One(int lvpack_type, int numb, bool bool_free) const {
    if ((lvpack_type != 3 && lvpack_type != 4) || numb < 0 || numb > 9) return {0, 1, 1};
    // The free track is shared by types 3 and 4, so a change to kFree affects both passes.
    if (bool_free) {
        static constexpr int kFree[10][3] = {{99, 1, 100}, {99, 1, 100}, {99, 2, 5},  {99, 1, 100}, {99, 2, 11},
                                             {99, 1, 100}, {99, 1, 100}, {99, 2, 55}, {99, 1, 100}, {99, 1, 100}};
        return {kFree[numb][0], kFree[numb][1], kFree[numb][2]};
    }
    // Second track: pass 4 gives the weapon or skin after pass 3's.
    static constexpr int kPaid3[10][3] = {{1, 20, 1},  {0, 26, 50}, {1, 52, 1}, {2, 28, 1},   {1, 60, 1},
                                          {0, 28, 25}, {0, 28, 50}, {1, 54, 1}, {0, 28, 100}, {2, 22, 1}};
    // The rows of kind 0 are the same in both paid tables; a change to one of them has to be made
    // twice to keep the passes equal.
    static constexpr int kPaid4[10][3] = {{1, 19, 1},  {0, 26, 50}, {1, 53, 1}, {2, 29, 1},   {1, 61, 1},
                                          {0, 28, 25}, {0, 28, 50}, {1, 55, 1}, {0, 28, 100}, {2, 23, 1}};
    const int(&row)[3] = lvpack_type == 3 ? kPaid3[numb] : kPaid4[numb];
    return {row[0], row[1], row[2]};
}

std::vector<int> DataBaseScript::GetData_D7_Reward_Item(int index) const {
    // Uses the same {kind, index, count} order as the pass rewards. Any index outside 1 to 6 gets
    // the default.
    switch (index) {
        case 1: return {0, 32, 4};
        case 2: return {99, 1, 200};
        case 3: return {0, 28, 5};
        case 4: return {99, 1, 300};
        case 5: return {0, 29, 1};
        case 6: return {0, 21, 1};
        default: return {99, 1, 100};
    }
}

int DataBaseScript::Check_Tutorial_Lock() const {
    const int s = env_.gd().Maxstageclear[0];
    // Tested from the highest limit down, since the first match returns: stage 12 fails 20 and 15
    // and gives 2. In rising order, any stage from 5 up would give 1.
    if (s >= 20) return 4;
    if (s >= 15) return 3;
    if (s >= 10) return 2;
    if (s >= 5) return 1;
    return 0;
}
