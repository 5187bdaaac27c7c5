// Equipment of kind 18 (the TB items: draw, merge, caps, upgrade price,
// passives) and the adventurer ranks of kind 19.

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;

// Grows with the square of lv_now + 1: level 9 needs 50 * 10 * 10 = 5000. The early return handles
// extreme levels, whose product could overflow even 64 bits.
int DataBaseScript::Need_Exp_DRAW_TB(int lv_now) const {
    const long long n = static_cast<long long>(lv_now) + 1;
    if (n > 100000 || n < -100000) return sat_int(50LL * 100000 * 100000);
    return sat_int(50 * n * n);
}

int DataBaseScript::Get_Draw_TB_Index() {
    // One roll is tested against rising cumulative limits, so the order of the tests matters. The
    // bands are 3, 6, 9, 15, 27 and the remaining 40 wide. With TB_DRAW_LV 4, a roll of 10 gives
    // offset 4 and index 8.
    const float r = env().rnd().range(0.0f, 100.0f);
    int offset = 1;
    if (r < 3.0f) offset = 6;
    else if (r < 9.0f) offset = 5;
    else if (r < 18.0f) offset = 4;
    else if (r < 33.0f) offset = 3;
    else if (r < 60.0f) offset = 2;
    return sat_int(static_cast<long long>(env().gd().TB_DRAW_LV) + offset);
}

// Must stay in step with the limits in Get_Draw_TB_Index. The default serves offset 1 and also any
// number outside 2 to 6.
float DataBaseScript::Get_Draw_Tb_Persent(int index) const {
    switch (index) {
        case 2: return 27.0f;
        case 3: return 15.0f;
        case 4: return 9.0f;
        case 5: return 6.0f;
        case 6: return 3.0f;
        default: return 40.0f;
    }
}

int DataBaseScript::Get_TB_INDEX_By_Rare(int rare, int draw_lv) const {
    return sat_int(static_cast<long long>(rare) + draw_lv);
}

// An unknown rarity gets the cap of rarity 3.
int DataBaseScript::Get_Max_Lv_TB(int rare) const {
    switch (rare) {
        case 1: return 25;
        case 2: return 35;
        case 3: return 50;
        case 4: return 65;
        case 5: return 80;
        case 6: return 100;
        default: return 50;
    }
}

// Level 10 costs 1500 * 100 + 1000 = 151000. The level is clamped first so that the square stays
// well inside 64 bits.
int DataBaseScript::Get_Price_Upgrade_TB(int lv) const {
    long long L = lv;
    if (L > 100000) L = 100000;
    if (L < -100000) L = -100000;
    return sat_int(1500 * L * L + 1000);
}

namespace {

// Sum over every owned kind-18 item of f(row, plus level).
template <class F>
int sum_owned_tb(const DataBaseScript& db, F f) {
    const GameData& gd = db.env().gd();
    long long sum = 0;
    for (int k = 1; k <= db.MAX_TB_INDEX; ++k) {
        if (!rule_at(gd.Eq_13_Tb_Bool, k, "Eq_13_Tb_Bool")) continue;
        // The plus level is widened before f sees it, so the products in the callers' lambdas are
        // computed in 64 bits.
        sum += f(db.env().tb().refTB.at(k), static_cast<long long>(rule_at(gd.Eq_13_Tb_Plus, k, "Eq_13_Tb_Plus")));
    }
    return sat_int(sum);
}

}  // namespace

int DataBaseScript::Get_Plus_Passive_TB_ATK() const {
    return sum_owned_tb(
        *this, [](const RefTB& r, long long plus) { return static_cast<long long>(r.ITME_ATK) + r.ITME_HP_UP * plus; });
}

int DataBaseScript::Get_Plus_Passive_TB_HP() const {
    return sum_owned_tb(
        *this, [](const RefTB& r, long long plus) { return static_cast<long long>(r.ITME_HP) + r.ITME_HP_UP * plus; });
}

// The plus level is ignored here: an owned item adds its plain ITME_DEF.
int DataBaseScript::Get_Plus_Passive_TB_DEF() const {
    return sum_owned_tb(*this, [](const RefTB& r, long long) { return static_cast<long long>(r.ITME_DEF); });
}

std::string DataBaseScript::Get_String_Tb_Name(int eq_index) const {
    return lang(857) + " " + std::to_string(eq_index);
}

namespace {

// Keeps the last set slot from 1 to 99, or 0 when none is set. The size test allows arrays shorter
// than 100.
template <class A>
int highest_owned(const A& owned) {
    int best = 0;
    for (int i = 1; i <= 99 && i < static_cast<int>(owned.size()); ++i) {
        if (owned[static_cast<std::size_t>(i)]) best = i;
    }
    return best;
}

}  // namespace

bool DataBaseScript::Check_Bool_Not_Best_Tb() const {
    const GameData& gd = env().gd();
    // A higher index counts as better; equal indexes, or nothing owned and nothing equipped, give
    // false.
    return gd.Equiped_13_Tb < highest_owned(gd.Eq_13_Tb_Bool);
}

bool DataBaseScript::Check_Bool_Not_Best_Advanturer() const {
    const GameData& gd = env().gd();
    return gd.Now_Advanturer < highest_owned(gd.Bool_Advanturer);
}

int DataBaseScript::Get_Total_Advanturer_Div_Dam_up() const {
    const int rank = env().gd().Now_Advanturer;
    // Rank 0 or below has no table row, so the lookup is skipped.
    return rank <= 0 ? 0 : env().tb().ref19Adv.at(rank).EQ_DIV_DAM_UP;
}
