#pragma once
// The late-game record: a player at level 250 who owns every weapon, skin,
// drone, accessory, robot, mercenary, lure, base and kind-17 and kind-18
// item the tables hold, with a full weapon inventory and large counts of
// every currency and material. The benches measure the late lobby with it
// and the tests keep its cost bounded with it, so both play the same record.
//
// Every value stays inside what the load accepts: indices name rows of the
// tables, levels at most their caps (the abilities, skins and drones at the
// caps the booted rule book handed the keeper, each entry its own),
// currencies far below their type's maximum, so the keeper repairs nothing
// when it loads the record.
//
//   late_record::fill(keeper->gameData, *DataTableManager::Instance, keeper->save_caps());

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/GameData_Repair.hpp"

namespace late_record {

inline constexpr int kLevel = 250;

// The hero's and the mercenaries' guns: quick ones (0.08 and 0.1 s between
// shots), so the lobby keeps dozens of shots in flight as a late quick gun
// does; the late lobby test fails when one is gone or fires slower than kQuickGun.
inline constexpr int kGuns[3] = {61, 60, 59};
inline constexpr float kQuickGun = 0.15f;

namespace detail {

// Calls f(id) for every id of the table that indexes an array of size n.
template <class T, class F>
void each_id(const Table<T>& table, std::size_t n, F&& f) {
    for (int id : table.ids())
        if (id >= 0 && static_cast<std::size_t>(id) < n) f(static_cast<std::size_t>(id));
}

// `want`, or entry i's cap where the caps hold one and it is lower.
inline int32_t at_most_cap(int32_t want, const std::vector<int32_t>& caps, std::size_t i) {
    return i < caps.size() && caps[i] < want ? std::max(caps[i], 0) : want;
}

}  // namespace detail

inline void fill(GameData& r, const DataTableManager& t, const SaveCaps& caps) {
    using detail::at_most_cap;
    using detail::each_id;
    r.playerLevel = kLevel;
    r.playerExp = 0;
    r.sp = 5'000;
    r.HVIRUS = 1.0e6;

    // Large counts, a thousandth of their type's range and less.
    r.gold = 1'500'000'000;
    r.Gold_New = 1.0e12;
    r.gem = 2'000'000;
    r.alien = r.honor = r.bone = r.sliver = r.food = r.cd = 500'000;
    r.virus_pupple = r.virus_blue = 500'000;
    for (auto& m : r.Item_Material) m = 50'000;
    r.OccupationTicket = r.DefenseTicket = r.EventTicket = r.RaidTicket = r.Skin_Ticket = 50;
    for (auto& s : r.Maxstageclear) s = kLevel;
    r.Infor_KillMonster = 5.0e7;
    for (auto& k : r.KILL_MONSTER) k = 1.0e5;
    for (auto& k : r.KILL_MONSTER_TYPE) k = 1.0e6;

    // Abilities each at its highest; skills well under the skill cap.
    for (std::size_t i = 0; i < r.Ability_Lv.size(); ++i) r.Ability_Lv[i] = at_most_cap(80, caps.ability_level, i);
    for (auto& s : r.Skill_Unlock) s = true;
    for (auto& s : r.Skill_Lv) s = 80;
    for (auto& f : r.Friend_Unlock) f = true;
    for (auto& f : r.Friend_Active) f = true;
    for (auto& f : r.Friend_Lv) f = 100;
    for (auto& u : r.Tutorial_unLock) u = true;

    each_id(t.refZombie, r.Zombie_Attract_Bool.size(), [&](std::size_t i) {
        r.Zombie_Attract_Bool[i] = true;
        r.Zombie_Attract_Lv[i] = 10;
    });
    each_id(t.refBase, r.Map_Unlock.size(), [&](std::size_t i) {
        r.Map_Unlock[i] = true;
        r.Map_Lv[i] = 10;
    });
    each_id(t.refRobot, r.Robot_Unlock.size(), [&](std::size_t i) {
        r.Robot_Unlock[i] = r.Robot_Active[i] = true;
        r.Robot_Lv[i] = 100;
    });
    each_id(t.refDrone, r.Artipact_Unlock.size(), [&](std::size_t i) {
        r.Artipact_Unlock[i] = true;
        r.Artipact_Lv[i] = at_most_cap(50, caps.drone_level, i);
    });
    // The accessories (1..14), jewels (50..63) and soulstones (70..82).
    for (auto [lo, hi] : {std::pair{1, 14}, std::pair{50, 63}, std::pair{70, 82}})
        for (int i = lo; i <= hi; ++i) {
            r.Accessories_Unlock[static_cast<std::size_t>(i)] = true;
            r.Accessories_Lv[static_cast<std::size_t>(i)] = 20;
        }

    // Every weapon known, drawn up to and in the book; the inventory full,
    // cycling through the weapons with upgrades and a few special options.
    std::size_t weapons = 0;
    each_id(t.refWeapons, r.Unlock_Weapon.size(), [&](std::size_t i) {
        if (i == 0) return;
        r.Unlock_Weapon[i] = r.Weapon_Book[i] = r.Weapon_Book_Reward[i] = true;
        r.BluePrint_Weapon[i] = 100;
        r.Pro_Level_Wp[i] = 5;
        r.BOW_COLLECTION[i] = r.EQ_COLLECTION[i] = true;
        r.Wp_Break_Soul[i] = 1'000.0;
        r.WP_Break_COLLECTION[i] = true;
        r.WP_Break_COLLECTION_LV[i] = 3;
        ++weapons;
    });
    std::size_t slot = 0;
    while (weapons > 0 && slot < r.Weapon_Inven.size())
        each_id(t.refWeapons, r.Unlock_Weapon.size(), [&](std::size_t i) {
            if (i == 0 || slot >= r.Weapon_Inven.size()) return;
            r.Weapon_Inven[slot] = static_cast<int32_t>(i);
            // Every other weapon at the special option's level (10), the rest on their way there.
            r.Weapon_Inven_Plus[slot] = static_cast<int32_t>(slot % 2 == 0 ? 10 : slot % 10);
            r.Weapon_Inven_Sp[slot] = slot % 4 == 0 ? 1 : 0;
            r.Weapon_Inven_Locked[slot] = slot % 5 == 4;
            ++slot;
        });
    // The three hero and mercenary slots hold the quick guns.
    for (std::size_t k = 0; k < std::size(kGuns) && k < r.Weapon_Equiped.size(); ++k) {
        if (!t.refWeapons.contains(kGuns[k])) continue;
        r.Weapon_Equiped[k] = r.Weapon_Friend_Equiped[k] = kGuns[k];
        r.Weapon_Equiped_Plus[k] = r.Weapon_Friend_Equiped_Plus[k] = 10;
    }

    each_id(t.refSkin, r.Skin_Bool.size(), [&](std::size_t i) {
        if (i == 0) return;
        r.Skin_Bool[i] = r.Skin_Book[i] = r.Skin_Book_Reward[i] = true;
        r.Skin_Have[i] = 300;
        r.Skin_Lv[i] = at_most_cap(20, caps.skin_level, i);
        r.Pro_Level_Skin[i] = 5;
        r.Skin_Break_COLLECTION[i] = true;
        r.Skin_Break_COLLECTION_LV[i] = 3;
    });
    each_id(t.refZombie, r.Zombie_Book.size(), [&](std::size_t i) {
        r.Zombie_Book[i] = r.Zombie_Book_Reward[i] = true;
        r.Pro_Level_Zombie[i] = 5;
    });
    each_id(t.refTB, r.Eq_13_Tb_Bool.size(), [&](std::size_t i) {
        if (i == 0) return;
        r.Eq_13_Tb_Bool[i] = r.Eq_13_Tb_Book[i] = true;
        r.Eq_13_Tb_Have[i] = 20;
        r.Eq_13_Tb_Lv[i] = 10;
        r.Eq_13_Tb_Plus[i] = 5;
    });
    r.TB_DRAW_LV = 10;
    each_id(t.refMonCollect, r.MONSTER_COLLECTION.size(), [&](std::size_t i) {
        r.MONSTER_COLLECTION[i] = true;
        r.MONSTER_COLLECTION_LV[i] = 5;
    });
    each_id(t.refMatCollect, r.MATERIAL_COLLECTION.size(), [&](std::size_t i) {
        r.MATERIAL_COLLECTION[i] = true;
        r.MATERIAL_COLLECTION_LV[i] = 5;
    });
}

}  // namespace late_record
