#include "data/GameData_Repair.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/DataTableManager.hpp"

namespace gamedata_repair {
namespace {

struct Repairs {
    std::vector<std::string> lines;

    void set(const std::string& name, int32_t& v, int32_t to) {
        if (v == to) return;
        lines.push_back(name + " " + std::to_string(v) + " -> " + std::to_string(to));
        v = to;
    }
};

std::string at(const char* name, std::size_t i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// The id of `table` within [0, hi] nearest to v (the lower one on a tie);
// v itself when the table holds it, or when none lies in range.
template <class T>
int32_t nearest_id(const Table<T>& table, int32_t v, int32_t hi) {
    if (v >= 0 && v <= hi && table.contains(v)) return v;
    int32_t best = v;
    int64_t best_gap = std::numeric_limits<int64_t>::max();
    for (int id : table.ids()) {
        if (id < 0 || id > hi) continue;
        const int64_t gap = std::llabs(static_cast<int64_t>(id) - v);
        if (gap < best_gap || (gap == best_gap && id < best)) {
            best = id;
            best_gap = gap;
        }
    }
    return best;
}

// An index of a record array that must name a row of `table` (or be 0 for
// "none" when `none_ok`).
template <class T>
void index_into(Repairs& r, const std::string& name, int32_t& v, const Table<T>& table, std::size_t array_size,
                bool none_ok) {
    if (table.empty()) return;
    if (none_ok && v <= 0) {
        r.set(name, v, 0);
        return;
    }
    r.set(name, v, nearest_id(table, v, static_cast<int32_t>(array_size) - 1));
}

template <std::size_t N>
void levels(Repairs& r, const char* name, std::array<int32_t, N>& a,
            int32_t cap = std::numeric_limits<int32_t>::max()) {
    for (std::size_t i = 0; i < N; ++i) r.set(at(name, i), a[i], std::clamp(a[i], 0, cap));
}

}  // namespace

std::vector<std::string> repair(GameData& gd, const DataTableManager& tables, const SaveCaps& caps) {
    Repairs r;
    // Indices into the tables.
    index_into(r, "Selected_Zombie_Attract", gd.Selected_Zombie_Attract, tables.refZombie, gd.Zombie_Attract_Lv.size(),
               false);
    index_into(r, "Selected_Map_Number", gd.Selected_Map_Number, tables.refBase, gd.Map_Unlock.size(), false);
    index_into(r, "Skin_Equiped", gd.Skin_Equiped, tables.refSkin, gd.Skin_Bool.size(), false);
    for (std::size_t i = 0; i < gd.Weapon_Equiped.size(); ++i) {
        index_into(r, at("Weapon_Equiped", i), gd.Weapon_Equiped[i], tables.refWeapons, gd.Unlock_Weapon.size(), false);
        index_into(r, at("Weapon_Friend_Equiped", i), gd.Weapon_Friend_Equiped[i], tables.refWeapons,
                   gd.Unlock_Weapon.size(), false);
    }
    for (std::size_t i = 0; i < gd.Weapon_Inven.size(); ++i)
        index_into(r, at("Weapon_Inven", i), gd.Weapon_Inven[i], tables.refWeapons, gd.Unlock_Weapon.size(), true);
    index_into(r, "Equiped_13_Tb", gd.Equiped_13_Tb, tables.refTB, gd.Eq_13_Tb_Bool.size(), true);
    index_into(r, "Now_Advanturer", gd.Now_Advanturer, tables.ref19Adv, gd.Bool_Advanturer.size(), true);

    // Levels: never negative; skills and proficiency within their caps.
    r.set("playerLevel", gd.playerLevel, std::max(gd.playerLevel, 0));
    r.set("TB_DRAW_LV", gd.TB_DRAW_LV, std::max(gd.TB_DRAW_LV, 0));
    levels(r, "Ability_Lv", gd.Ability_Lv);
    levels(r, "Skill_Lv", gd.Skill_Lv, std::max(caps.skill_level, 0));
    levels(r, "Zombie_Attract_Lv", gd.Zombie_Attract_Lv);
    levels(r, "Robot_Lv", gd.Robot_Lv);
    levels(r, "Artipact_Lv", gd.Artipact_Lv);
    levels(r, "Accessories_Lv", gd.Accessories_Lv);
    levels(r, "Skin_Lv", gd.Skin_Lv);
    levels(r, "Weapon_Inven_Plus", gd.Weapon_Inven_Plus);
    levels(r, "Weapon_Equiped_Plus", gd.Weapon_Equiped_Plus);
    levels(r, "Weapon_Friend_Equiped_Plus", gd.Weapon_Friend_Equiped_Plus);
    levels(r, "Eq_13_Tb_Plus", gd.Eq_13_Tb_Plus);
    levels(r, "MONSTER_COLLECTION_LV", gd.MONSTER_COLLECTION_LV);
    levels(r, "MATERIAL_COLLECTION_LV", gd.MATERIAL_COLLECTION_LV);
    levels(r, "WP_Break_COLLECTION_LV", gd.WP_Break_COLLECTION_LV);
    levels(r, "Skin_Break_COLLECTION_LV", gd.Skin_Break_COLLECTION_LV);
    const int pro_cap = std::max(caps.proficiency_level, 0);
    levels(r, "Pro_Level_Wp", gd.Pro_Level_Wp, pro_cap);
    levels(r, "Pro_Level_Skin", gd.Pro_Level_Skin, pro_cap);
    levels(r, "Pro_Level_Zombie", gd.Pro_Level_Zombie, pro_cap);
    levels(r, "QuestLv", gd.QuestLv);
    return r.lines;
}

std::string summary(const std::vector<std::string>& repairs) {
    constexpr std::size_t kShown = 8;
    std::string out;
    for (std::size_t i = 0; i < repairs.size() && i < kShown; ++i) {
        if (i > 0) out += ", ";
        out += repairs[i];
    }
    if (repairs.size() > kShown) out += " and " + std::to_string(repairs.size() - kShown) + " more";
    return out;
}

}  // namespace gamedata_repair
