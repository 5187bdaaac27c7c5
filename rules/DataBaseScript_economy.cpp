/*
 * Turns HP into gold, experience and silver, applies gold bonuses, rolls drops, and works out
 * craft costs, ticket caps and dungeon times. For zombies and bosses, the table HP and the level
 * go through hp_and_gold into Gold_By_Hp. Sums that could outgrow int are made in 64 bits and
 * narrowed by eng::sat_int. Ability levels in GameData raise the ticket caps and shorten the
 * dungeon times. Get_Ticket_Plus is the one method here that writes to GameData.
 */
#include <cstdint>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

// ---- worth of a zombie ----

int DataBaseScript::Gold_By_Hp(int hp) const {
    struct Band {
        int upto;  // last HP of the band
        int from;  // HP the band starts counting from
        int per;   // HP per gold
        int base;  // gold at the band's start
    };
    // Bands must stay in rising order, because the first match wins. Each base equals the gold at
    // the end of the band before, (108000 - 12000) / 30 + 1000 = 4200, so the curve has no jumps;
    // changing one band means recomputing the later bases.
    static constexpr Band kBands[] = {
        {108000, 12000, 30, 1000},         {456000, 108000, 60, 4200},        {1456000, 456000, 100, 10000},
        {3456000, 1456000, 200, 20000},    {8456000, 3456000, 500, 30000},    {18456000, 8456000, 1000, 40000},
        {38456000, 18456000, 2000, 50000}, {88456000, 38456000, 5000, 60000}, {188456000, 88456000, 10000, 70000},
    };
    int gold;
    if (hp <= 12000) {
        gold = hp / 12;
    } else {
        // This holds for HP above the last band and is overwritten when a band matches. HP 60000
        // falls in the first band: 48000 / 30 + 1000 = 2600.
        gold = (hp - 188456000) / 100000 + 80000;
        for (const Band& b : kBands) {
            if (hp <= b.upto) {
                gold = (hp - b.from) / b.per + b.base;
                break;
            }
        }
    }
    // A negative result becomes 1, while a zero stays 0, as for HP 11.
    return gold < 0 ? 1 : gold;
}

namespace {

std::vector<int> hp_and_gold(const DataBaseScript& book, int item_hp, int level) {
    // HP = ITEM_HP + level x ITEM_HP, clamped rather than wrapped.
    const int hp = eng::sat_int(static_cast<std::int64_t>(item_hp) + static_cast<std::int64_t>(level) * item_hp);
    const int g = book.Gold_By_Hp(hp);
    // The extra tenth is an integer division: 2600 gold becomes 2860, and 9 stays 9.
    return {hp, g + g / 10};
}

}  // namespace

std::vector<int> DataBaseScript::GetData_Zombie_Value(int zombie, int level) const {
    return hp_and_gold(*this, zombie_row(zombie).ITEM_HP, level);
}

std::vector<int> DataBaseScript::GetData_Zombie_B_Value(int boss, int level) const {
    return hp_and_gold(*this, boss_row(boss).ITEM_HP, level);
}

int DataBaseScript::Get_Exp(int hp) const {
    // The remainder is dropped before the rate applies, so HP below 50 earns nothing. HP 1000
    // gives q = 20, worth 60 up to level 10 and 30 up to level 20.
    const int q = hp / 50;
    const int lv = env_.gd().playerLevel;
    if (lv <= 10) return eng::sat_int(static_cast<std::int64_t>(q) * 3);
    if (lv <= 20) return eng::trunc_to_int(static_cast<double>(q) * 1.5);
    if (lv <= 30) return eng::trunc_to_int(static_cast<double>(q) * 0.3);
    // Rate for levels above 60, kept unless a branch below replaces it: HP 100000 gives 2000 *
    // 0.0007 = 1.4, so 1.
    float f = 0.0007f;
    if (lv <= 40) {
        f = 0.06f;
    } else if (lv <= 50) {
        f = 0.015f;
    } else if (lv <= 60) {
        f = 0.003f;
    }
    return eng::trunc_to_int(static_cast<float>(q) * f);
}

int DataBaseScript::Sliver_By_HP(float hp) const {
    const int s = eng::trunc_to_int(hp / 1200.0f);
    return s < 0 ? 1 : s;
}

// ---- gold of a kill ----

int DataBaseScript::Get_DropGold_by_All(int gold) const {
    const std::int64_t g = gold;
    const int bonus = Get_Total_Get_Gold_Persent();
    // g x G in integers, then x 0.01 as a float.
    const float share = static_cast<float>(g * bonus) * 0.01f;
    // The percentage and both buffs are taken from the starting gold and do not compound. For 100
    // gold, a 20% bonus and both buffs: 100 + 20 + 50 + 100 = 270.
    std::int64_t sum = g + eng::trunc_to_int(share);
    if (env_.gold_buff()) sum += g / 2;
    if (env_.gold2x()) sum += g;
    return sum < 2 ? 1 : eng::sat_int(sum);
}

int DataBaseScript::Get_Drop_Gold_Numb_by_Getgold(int gold) const {
    // A nonzero kGoldMany preference forces 1 whatever the amount; otherwise the number grows with
    // the gold, and 30 gives 3.
    if (gold < 10 || env_.pref(pref_keys::kGoldMany) != 0) return 1;
    if (gold < 25) return 2;
    if (gold < 50) return 3;
    if (gold < 100) return 4;
    return 5;
}

int DataBaseScript::Get_Free_Gold_by_Level(int level, bool low) const {
    // At level 5 the base is 20000: low pays that, otherwise 40000.
    const std::int64_t base = 2000LL * level + 10000;
    return eng::sat_int(low ? base : base * 2);
}

// ---- drops ----

bool DataBaseScript::Get_Check_Drop_On(float p) const {
    const int bonus = Get_Total_Drop_Item_Per();
    const float roll = env_.rnd().range(0.0f, 100.0f);
    // The bonus scales the chance instead of adding points: p = 10 with a bonus of 50 gives 15,
    // not 60.
    return roll <= p + p * static_cast<float>(bonus) * 0.01f;
}

bool DataBaseScript::Drop_Chest_Bool() const {
    const float bonus = Get_Total_Chest_Drop_Plus_Persent();
    const float roll = env_.rnd().range(0.0f, 100.0f);
    // Five percent base chance, scaled the same way: a bonus of 20 makes it 6.
    return roll <= 5.0f + bonus * 5.0f * 0.01f;
}

int DataBaseScript::Get_Chest_Numb_By_Zombie_Lv(int level) const {
    const std::int64_t r = env_.rnd().range(0, 10000);
    const std::int64_t m = static_cast<std::int64_t>(level) + 1;
    // The limits are cumulative, so the smallest must be tested first. At level 9, m is 10 and the
    // limits are 100, 600 and 1600 on a roll of 0 to 9999. From level 62 on, 160 * m passes 9999
    // and 0 can no longer come up.
    if (r <= 10 * m) return 3;
    if (r <= 60 * m) return 2;
    if (r <= 160 * m) return 1;
    return 0;
}

// ---- crafting ----

std::vector<int> DataBaseScript::GetData_Craft_Material(int n) const {
    // Here n is a step number, not an index: n = 2 gives {27, 28, 10000, 10}. In the ranges below,
    // n is itself the second index.
    if (n >= 0 && n <= 3) {
        static constexpr int kGold[] = {500, 2000, 10000, 50000};
        return {25 + n, 26 + n, kGold[n], 10};
    }
    if (n >= 20 && n <= 24) return {n - 5, n, 10000000, 100};
    // Closes the ring of 53 to 64: the others pair with the index before them, and 53 pairs with
    // 64.
    if (n == 53) return {64, 53, 10000, 2};
    if (n >= 54 && n <= 64) return {n - 1, n, 10000, 2};
    return {0, 0, 0, 0};
}

// ---- tickets ----

int DataBaseScript::Get_Now_Ticket(int mode) const {
    const GameData& gd = env_.gd();
    switch (mode) {
        case 0: return gd.OccupationTicket;
        case 1: return gd.RaidTicket;
        case 2: return gd.DefenseTicket;
        case 3: return gd.EventTicket;
        case 4: return 9999;
        default: return 0;
    }
}

int DataBaseScript::Get_Max_Ticket(int mode) const {
    switch (mode) {
        case 0: return Max_Occupation_Ticekt();
        case 1: return Max_Raid_Ticekt();
        case 2: return Max_Defense_Ticekt();
        case 3: return Max_Event_Ticekt();
        // Mode 4 and unknown modes have no real cap, while Get_Now_Ticket reports 0 for an unknown
        // mode.
        default: return 9999;
    }
}

namespace {

int ability_level(const GameData& gd, int n) { return rule_at(gd.Ability_Lv, n, "Ability_Lv"); }

}  // namespace

// Odd abilities 25 to 31 add one ticket per level to these caps; the even ones, 26 to 32, belong
// to Get_Max_Dungeon_Time.
int DataBaseScript::Max_Occupation_Ticekt() const { return eng::sat_int(4LL + ability_level(env_.gd(), 25)); }
int DataBaseScript::Max_Raid_Ticekt() const { return eng::sat_int(3LL + ability_level(env_.gd(), 27)); }
int DataBaseScript::Max_Defense_Ticekt() const { return eng::sat_int(3LL + ability_level(env_.gd(), 29)); }
int DataBaseScript::Max_Event_Ticekt() const { return eng::sat_int(3LL + ability_level(env_.gd(), 31)); }

int DataBaseScript::Get_Max_Dungeon_Time(int mode) const {
    int t = 0;
    int ability = 0;
    switch (mode) {
        case 0:
            t = OCCUPATION_TIME;
            ability = 26;
            break;
        case 1:
            t = RAID_TIME;
            ability = 28;
            break;
        case 2:
            t = DEFENSE_TIME;
            ability = 30;
            break;
        case 3:
            t = EVENT_TIME;
            ability = 32;
            break;
        default: return 600;
    }
    // The refill abilities are worth half a percent per level.
    const float x = 0.5f * static_cast<float>(ability_level(env_.gd(), ability));
    // With t = 1800 and ability level 10, x is 5 and the cut is 90, leaving 1710.
    const float cut = x * static_cast<float>(t) / 100.0f;
    return eng::sat_int(static_cast<std::int64_t>(t) - eng::trunc_to_int(cut));
}

int DataBaseScript::Max_Occupation_Time() const { return Get_Max_Dungeon_Time(0); }
int DataBaseScript::Max_Raid_Time() const { return Get_Max_Dungeon_Time(1); }
int DataBaseScript::Max_Defense_Time() const { return Get_Max_Dungeon_Time(2); }
int DataBaseScript::Max_Event_Time() const { return Get_Max_Dungeon_Time(3); }

// A negative n takes tickets away. The sum is held to the int range but not to Get_Max_Ticket, and
// modes outside 0 to 3 change nothing.
void DataBaseScript::Get_Ticket_Plus(int mode, int n) {
    GameData& gd = env_.gd();
    int* field = nullptr;
    switch (mode) {
        case 0: field = &gd.OccupationTicket; break;
        case 1: field = &gd.RaidTicket; break;
        case 2: field = &gd.DefenseTicket; break;
        case 3: field = &gd.EventTicket; break;
        default: return;
    }
    *field = eng::sat_int(static_cast<std::int64_t>(*field) + n);
}
