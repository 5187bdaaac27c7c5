// Proficiency of weapons (kind 1), skins (2) and zombies (3): level and
// experience per item in the save, one table row per item.

#include <array>
#include <cmath>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"

using eng::sat_int;

namespace {

constexpr int kStatKinds = 50;

// Pointers into the live save and table, not copies: writing through level or exp changes the
// save. The three are null together, so testing one is enough.
struct ProArrays {
    std::array<int32_t, 200>* level;
    std::array<float, 200>* exp;
    const Table<RefEqPro>* table;
};

// The save arrays and table of a kind; level null for kinds other than 1..3.
ProArrays pro_arrays(const DataBaseScript& db, int eq_type) {
    GameData& gd = db.env().gd();
    const DataTableManager& tb = db.env().tb();
    switch (eq_type) {
        case 1: return {&gd.Pro_Level_Wp, &gd.Pro_Exp_Wp, &tb.refWpPro};
        case 2: return {&gd.Pro_Level_Skin, &gd.Pro_Exp_Skin, &tb.refSkinPro};
        case 3: return {&gd.Pro_Level_Zombie, &gd.Pro_Exp_Zombie, &tb.refZombiePro};
        default: return {nullptr, nullptr, nullptr};
    }
}

}  // namespace

int DataBaseScript_Eq::Get_Max_Lv_WpSd_Pro(int /*eq_type*/, int /*index*/) const { return 10; }

// Slot 0 holds the level and slot 1 the experience; the other eight stay 0. A kind outside 1 to 3
// gives ten zeros.
std::vector<float> DataBaseScript_Eq::Get_Now_Pro_Data(int eq_type, int pro_index) const {
    std::vector<float> out(10, 0.0f);
    const ProArrays a = pro_arrays(book(), eq_type);
    if (a.level == nullptr) return out;
    out[0] = static_cast<float>(rule_at(*a.level, pro_index, "proficiency level"));
    out[1] = rule_at(*a.exp, pro_index, "proficiency experience");
    return out;
}

std::vector<int> DataBaseScript_Eq::Get_Pro_Csv_Data(int eq_type, int pro_index) const {
    const ProArrays a = pro_arrays(book(), eq_type);
    // A kind without a table gets a stand-alone row of rarity 1 and need count 1, with no material
    // and no stat value.
    if (a.table == nullptr) return {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    const RefEqPro& r = a.table->at(pro_index);
    return {r.S_SCO_RARE,
            r.S_SCO_MON_INDEX,
            r.S_SCO_MON_NUM,
            r.S_SCO_MAT_INDEX,
            r.S_SCO_MAT_NUM,
            r.S_SCO_SP_INDEX,
            r.S_SCO_SP_VALUE,
            0,
            0,
            0};
}

// The need is default_data x (lv cubed + 1): with 10 at level 2 it is 10 + 10 x 8 = 90, and at
// level 0 just 10. Each step saturates, so a huge level gives the largest int instead of wrapping.
int DataBaseScript_Eq::Get_Data_Need_Exp_WpSd_Pro_upgrade(int default_data, int lv) const {
    const long long L = lv;
    const long long cube = eng::sat_mul64(eng::sat_mul64(L, L), L);
    return sat_int(eng::sat_add64(default_data, eng::sat_mul64(default_data, cube)));
}

int DataBaseScript_Eq::Get_Data_Need_Material_WpSd_Pro_upgrade(int default_data, int lv) const {
    // Grows linearly: 5 at level 2 needs 15. The 1LL widens lv before the addition, so the highest
    // int does not overflow.
    return sat_int(static_cast<long long>(default_data) * (lv + 1LL));
}

int DataBaseScript_Eq::Get_Data_WpSd_Pro_Plus_By_Lv(int default_sp, int plus_lv) const {
    return sat_int(static_cast<long long>(default_sp) * plus_lv);
}

// Only adds experience; the level stays as it is until toLvup_Pro is called. Index 0 and below are
// ignored.
void DataBaseScript_Eq::toGetExp_Pro(int eq_type, int pro_index, int exp) {
    if (pro_index <= 0) return;
    const ProArrays a = pro_arrays(book(), eq_type);
    if (a.exp == nullptr) return;
    float& e = rule_at(*a.exp, pro_index, "proficiency experience");
    e = e + static_cast<float>(exp);
}

// Raises the level by one and clears the experience, so any surplus is lost. Neither the
// experience need, the material nor the level cap is tested here; the caller settles those first.
void DataBaseScript_Eq::toLvup_Pro(int eq_type, int pro_index) {
    const ProArrays a = pro_arrays(book(), eq_type);
    if (a.level == nullptr) return;
    int32_t& level = rule_at(*a.level, pro_index, "proficiency level");
    float& exp = rule_at(*a.exp, pro_index, "proficiency experience");
    level = sat_int(static_cast<long long>(level) + 1);
    exp = 0.0f;
}

// Calls add(stat kind, level x value) for every item of the kind with a
// level, in item order; a stat kind off the 50 throws as the sums' index would.
template <class Add>
void DataBaseScript_Eq::each_pro_stat(int eq_type, Add add) const {
    const ProArrays a = pro_arrays(book(), eq_type);
    if (a.level == nullptr) return;
    const int last = Get_Max_Index_Eq(eq_type);
    for (int i = 1; i <= last; ++i) {
        // Through float, as the level's getter hands it out.
        const int level = eng::trunc_to_int(static_cast<float>(rule_at(*a.level, i, "proficiency level")));
        // Skipped before the table is read, so an item without a level needs no valid row.
        if (level <= 0) continue;
        const RefEqPro& r = a.table->at(i);
        if (r.S_SCO_SP_INDEX < 0 || r.S_SCO_SP_INDEX >= kStatKinds)
            throw RuleIndexError("stat kind index " + std::to_string(r.S_SCO_SP_INDEX) + " out of range");
        // Widened before multiplying, so the product can't overflow an int: level 3 with value 4
        // adds 12.
        add(r.S_SCO_SP_INDEX, static_cast<long long>(level) * r.S_SCO_SP_VALUE);
    }
}

std::vector<int> DataBaseScript_Eq::Get_Data_Eq_Pro_Data_All(int eq_type) const {
    // Sums stay in 64 bits and are narrowed once at the end, so a total that passes the int range
    // midway and comes back is still exact.
    std::array<long long, kStatKinds> acc{};
    each_pro_stat(eq_type, [&](int kind, long long v) {
        auto& sum = acc[static_cast<std::size_t>(kind)];
        sum = eng::sat_add64(sum, v);
    });
    std::vector<int> out(kStatKinds, 0);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sat_int(acc[i]);
    return out;
}

int DataBaseScript_Eq::Get_Data_Eq_Pro_Data_One(int eq_type, int sp_index) const {
    long long sum = 0;
    each_pro_stat(eq_type, [&](int kind, long long v) {
        if (kind == sp_index) sum = eng::sat_add64(sum, v);
    });
    // Tested after the pass, so a bad stat kind in a table row is reported before a bad sp_index.
    // A kind outside 1 to 3 adds nothing and gives 0 for a valid sp_index.
    if (sp_index < 0 || sp_index >= kStatKinds)
        throw RuleIndexError("stat kind index " + std::to_string(sp_index) + " out of range");
    return sat_int(sum);
}

// True as soon as one item of the given star is below the level cap and has enough experience for
// its next level. Materials are not considered.
bool DataBaseScript_Eq::Check_Red_On_Eq_Pro(int eq_type, int star) const {
    const int last = Get_Max_Index_Eq(eq_type);
    const ProArrays a = pro_arrays(book(), eq_type);
    if (last <= 0 || a.level == nullptr) return false;
    for (int i = 1; i <= last; ++i) {
        const std::vector<float> now = Get_Now_Pro_Data(eq_type, i);
        const int level = eng::trunc_to_int(now[0]);
        // Level 10 is the cap that Get_Max_Lv_WpSd_Pro returns, so such an item has no next level.
        if (level > 9) continue;
        if (Get_Rare_Equipment(eq_type, i) != star) continue;
        const double cube = static_cast<double>(level) * level * level;
        // The same formula as Get_Data_Need_Exp_WpSd_Pro_upgrade, but in double and without the
        // clamp to int: a count of 10 at level 2 needs 90. The two must change together, or the
        // mark and the shown need would disagree.
        const double need = static_cast<double>(a.table->at(i).S_SCO_MON_NUM) * (cube + 1.0);
        if (static_cast<double>(now[1]) >= need) return true;
    }
    return false;
}
