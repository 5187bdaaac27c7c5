#include "data/GameData_Repair.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "data/DataTableManager.hpp"

namespace gamedata_repair {
namespace {

std::string number_text(int64_t v) { return std::to_string(v); }
std::string number_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
std::string number_text(float v) { return number_text(static_cast<double>(v)); }

// The repaired values, grouped by field ("Skin_Have[3]" and "Skin_Have[7]"
// are one field), fields in the order first met.
struct Repairs {
    std::vector<std::pair<std::string, std::vector<std::string>>> fields;

    template <class T>
    void set(const std::string& name, T& v, T to) {
        // A NaN equals nothing, so it is always replaced.
        if (v == to) return;
        const std::string field = name.substr(0, name.find('['));
        auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == field; });
        if (it == fields.end()) it = fields.insert(fields.end(), {field, {}});
        it->second.push_back(name + " " + number_text(v) + " -> " + number_text(to));
        v = to;
    }
    void set(const std::string& name, int32_t& v, int32_t to) {
        if (v == to) return;
        int64_t wide = v;
        set(name, wide, static_cast<int64_t>(to));
        v = to;
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        out.reserve(fields.size());
        for (const auto& [field, values] : fields) out.push_back(summary(values));
        return out;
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

// An index of a record array that must name a row of `table` within the
// array and at most `limit` (or be 0 for "none" when `none_ok`).
template <class T>
void index_into(Repairs& r, const std::string& name, int32_t& v, const Table<T>& table, std::size_t array_size,
                bool none_ok, int32_t limit = std::numeric_limits<int32_t>::max()) {
    if (table.empty()) return;
    if (none_ok && v <= 0) {
        r.set(name, v, 0);
        return;
    }
    r.set(name, v, nearest_id(table, v, std::min(static_cast<int32_t>(array_size) - 1, limit)));
}

template <std::size_t N>
void levels(Repairs& r, const char* name, std::array<int32_t, N>& a,
            int32_t cap = std::numeric_limits<int32_t>::max()) {
    for (std::size_t i = 0; i < N; ++i) r.set(at(name, i), a[i], std::clamp(a[i], 0, cap));
}

// Levels capped by entry: entry i at most caps[i]; past the list only never negative.
template <std::size_t N>
void levels_by_entry(Repairs& r, const char* name, std::array<int32_t, N>& a, const std::vector<int32_t>& caps,
                     std::size_t first = 0) {
    for (std::size_t i = first; i < N; ++i) {
        const int32_t cap = i < caps.size() ? std::max(caps[i], 0) : std::numeric_limits<int32_t>::max();
        r.set(at(name, i), a[i], std::clamp(a[i], 0, cap));
    }
}

// A count, a currency or a counter: never negative (an int's top is its own).
void count(Repairs& r, const std::string& name, int32_t& v) { r.set(name, v, std::max(v, 0)); }
void count(Repairs& r, const std::string& name, int64_t& v) { r.set(name, v, std::max<int64_t>(v, 0)); }
// Counts held in an array: never negative, as uncapped levels are.
template <std::size_t N>
void counts(Repairs& r, const char* name, std::array<int32_t, N>& a) {
    levels(r, name, a);
}
void within(Repairs& r, const std::string& name, int32_t& v, int32_t lo, int32_t hi) {
    r.set(name, v, std::clamp(v, lo, hi));
}

// A double that counts up (gold, kills, seconds played): finite, never negative.
void amount(Repairs& r, const std::string& name, double& v) {
    r.set(name, v, std::isfinite(v) ? std::max(v, 0.0) : 0.0);
}
template <std::size_t N>
void amounts(Repairs& r, const char* name, std::array<double, N>& a) {
    for (std::size_t i = 0; i < N; ++i) amount(r, at(name, i), a[i]);
}

// A float pool value or experience: only a value that is no number is wrong.
void finite(Repairs& r, const std::string& name, float& v) {
    if (!std::isfinite(v)) r.set(name, v, 0.0f);
}
template <std::size_t N>
void finites(Repairs& r, const char* name, std::array<float, N>& a) {
    for (std::size_t i = 0; i < N; ++i) finite(r, at(name, i), a[i]);
}

// A timer (seconds): a number, within [lo, hi]. A countdown's lo is below 0:
// timers run a little below 0 as they end, and the game takes that as 0.
void timer(Repairs& r, const std::string& name, float& v, float lo, float hi = kTimerTop) {
    r.set(name, v, std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0f);
}
template <std::size_t N>
void timers(Repairs& r, const char* name, std::array<float, N>& a) {
    for (std::size_t i = 0; i < N; ++i) timer(r, at(name, i), a[i], -kTimerTop);
}

}  // namespace

std::vector<std::string> repair(GameData& gd, const DataTableManager& tables, const SaveCaps& caps) {
    Repairs r;
    // Indices into the tables.
    // Weapons are bounded by their table alone: every weapon screen takes any
    // row of it (MAX_WEAPON_INDEX bounds only the catalogue, book and draws).
    index_into(r, "Selected_Zombie_Attract", gd.Selected_Zombie_Attract, tables.refZombie, gd.Zombie_Attract_Lv.size(),
               false, caps.zombie_index);
    index_into(r, "Selected_Map_Number", gd.Selected_Map_Number, tables.refBase, gd.Map_Unlock.size(), false);
    for (std::size_t i = 0; i < gd.Weapon_Equiped.size(); ++i) {
        index_into(r, at("Weapon_Equiped", i), gd.Weapon_Equiped[i], tables.refWeapons, gd.Unlock_Weapon.size(), false);
        index_into(r, at("Weapon_Friend_Equiped", i), gd.Weapon_Friend_Equiped[i], tables.refWeapons,
                   gd.Unlock_Weapon.size(), false);
    }
    for (std::size_t i = 0; i < gd.Weapon_Inven.size(); ++i)
        index_into(r, at("Weapon_Inven", i), gd.Weapon_Inven[i], tables.refWeapons, gd.Unlock_Weapon.size(), true);
    index_into(r, "Equiped_13_Tb", gd.Equiped_13_Tb, tables.refTB, gd.Eq_13_Tb_Bool.size(), true, caps.tb_index);
    index_into(r, "Now_Advanturer", gd.Now_Advanturer, tables.ref19Adv, gd.Bool_Advanturer.size(), true,
               caps.adv_rank_index);

    index_into(r, "Skin_Equiped", gd.Skin_Equiped, tables.refSkin, gd.Skin_Bool.size(), false, caps.skin_index);
    // The two mercenaries wear a skin whether hired or not (their bonuses
    // count either way); the third entry is no one's and may stay 0.
    for (std::size_t i = 0; i < gd.Friend_Equiped.size(); ++i)
        index_into(r, at("Friend_Equiped", i), gd.Friend_Equiped[i], tables.refSkin, gd.Skin_Bool.size(), i >= 2,
                   caps.skin_index);
    // Entry 0 of the drone levels is the active drone's number, 0 for none.
    index_into(r, "Artipact_Lv[0]", gd.Artipact_Lv[0], tables.refDrone, gd.Artipact_Unlock.size(), true,
               caps.drone_index);
    // Positions in the record's own arrays (0 stays for "none").
    within(r, "Fast_Quest_Now_index", gd.Fast_Quest_Now_index, 0, static_cast<int32_t>(gd.Fast_Quest.size()));
    within(r, "Random_Numb_Num", gd.Random_Numb_Num, 0, static_cast<int32_t>(gd.Random_Numb.size()));
    within(r, "Equiped_17_Swordsoul", gd.Equiped_17_Swordsoul, 0,
           static_cast<int32_t>(gd.Eq_17_Swordsoul_Bool.size()) - 1);
    // Check-in: the next day of the week's row; calendar fields 0 (unset) or a real day and month.
    within(r, "Now_Day", gd.Now_Day, 0, static_cast<int32_t>(gd.Get_Reward_7_Day.size()) - 1);
    within(r, "Today_Day", gd.Today_Day, 0, 31);
    within(r, "Today_Month", gd.Today_Month, 0, 12);

    // Levels: never negative; the player's at the highest one whose need fits
    // an int; every upgrade's within its rule's highest.
    r.set("playerLevel", gd.playerLevel, std::clamp(gd.playerLevel, 0, kHighestPlayerLevel));
    count(r, "playerExp", gd.playerExp);
    count(r, "sp", gd.sp);
    // Levels the game only carries: within their nearest rule's highest.
    levels(r, "Map_Lv", gd.Map_Lv, kHighestPlayerLevel);
    levels(r, "Friend_Lv", gd.Friend_Lv, kHighestPlayerLevel);
    levels_by_entry(r, "Eq_13_Tb_Lv", gd.Eq_13_Tb_Lv, caps.tb_level);
    levels(r, "Eq_17_Swordsoul_Plus", gd.Eq_17_Swordsoul_Plus, std::max(caps.weapon_level, 0));
    count(r, "TB_DRAW_EXP", gd.TB_DRAW_EXP);
    within(r, "TB_DRAW_LV", gd.TB_DRAW_LV, 0, std::max(caps.tb_draw_level, 0));
    levels_by_entry(r, "Ability_Lv", gd.Ability_Lv, caps.ability_level);
    levels(r, "Skill_Lv", gd.Skill_Lv, std::max(caps.skill_level, 0));
    levels(r, "Zombie_Attract_Lv", gd.Zombie_Attract_Lv, std::max(caps.lure_level, 0));
    levels(r, "Robot_Lv", gd.Robot_Lv, std::max(caps.robot_level, 0));
    levels_by_entry(r, "Artipact_Lv", gd.Artipact_Lv, caps.drone_level, 1);
    levels_by_entry(r, "Accessories_Lv", gd.Accessories_Lv, caps.accessory_level);
    levels_by_entry(r, "Skin_Lv", gd.Skin_Lv, caps.skin_level);
    const int weapon_cap = std::max(caps.weapon_level, 0);
    levels(r, "Weapon_Inven_Plus", gd.Weapon_Inven_Plus, weapon_cap);
    levels(r, "Weapon_Equiped_Plus", gd.Weapon_Equiped_Plus, weapon_cap);
    levels(r, "Weapon_Friend_Equiped_Plus", gd.Weapon_Friend_Equiped_Plus, weapon_cap);
    levels_by_entry(r, "Eq_13_Tb_Plus", gd.Eq_13_Tb_Plus, caps.tb_level);
    levels(r, "MONSTER_COLLECTION_LV", gd.MONSTER_COLLECTION_LV, std::max(caps.collection_level[0], 0));
    levels(r, "MATERIAL_COLLECTION_LV", gd.MATERIAL_COLLECTION_LV, std::max(caps.collection_level[1], 0));
    levels(r, "WP_Break_COLLECTION_LV", gd.WP_Break_COLLECTION_LV, std::max(caps.collection_level[2], 0));
    levels(r, "Skin_Break_COLLECTION_LV", gd.Skin_Break_COLLECTION_LV, std::max(caps.collection_level[3], 0));
    const int pro_cap = std::max(caps.proficiency_level, 0);
    levels(r, "Pro_Level_Wp", gd.Pro_Level_Wp, pro_cap);
    levels(r, "Pro_Level_Skin", gd.Pro_Level_Skin, pro_cap);
    levels(r, "Pro_Level_Zombie", gd.Pro_Level_Zombie, pro_cap);
    levels_by_entry(r, "QuestLv", gd.QuestLv, caps.quest_level);

    // Special options: a code, 0 for none.
    counts(r, "Weapon_Inven_Sp", gd.Weapon_Inven_Sp);
    counts(r, "Weapon_Equiped_Sp", gd.Weapon_Equiped_Sp);
    counts(r, "Weapon_Friend_Equiped_Sp", gd.Weapon_Friend_Equiped_Sp);

    // Currencies and tickets: from 0 to the top of their type (a ticket count
    // may pass its regeneration cap: rewards and purchases add past it).
    count(r, "gold", gd.gold);
    count(r, "gem", gd.gem);
    count(r, "alien", gd.alien);
    count(r, "honor", gd.honor);
    count(r, "bone", gd.bone);
    count(r, "sliver", gd.sliver);
    count(r, "food", gd.food);
    count(r, "cd", gd.cd);
    count(r, "virus_pupple", gd.virus_pupple);
    count(r, "virus_blue", gd.virus_blue);
    count(r, "Skin_Ticket", gd.Skin_Ticket);
    count(r, "OccupationTicket", gd.OccupationTicket);
    count(r, "DefenseTicket", gd.DefenseTicket);
    count(r, "EventTicket", gd.EventTicket);
    count(r, "RaidTicket", gd.RaidTicket);
    amount(r, "Gold_New", gd.Gold_New);
    amount(r, "Added_Gold", gd.Added_Gold);
    amount(r, "HVIRUS", gd.HVIRUS);

    // Counts held and counters.
    counts(r, "Item_Material", gd.Item_Material);
    counts(r, "BluePrint_Weapon", gd.BluePrint_Weapon);
    counts(r, "Skin_Have", gd.Skin_Have);
    counts(r, "Eq_13_Tb_Have", gd.Eq_13_Tb_Have);
    counts(r, "Eq_17_Swordsoul_Have", gd.Eq_17_Swordsoul_Have);
    counts(r, "Maxstageclear", gd.Maxstageclear);
    counts(r, "INAPP", gd.INAPP);
    counts(r, "Now_Ticket", gd.Now_Ticket);
    counts(r, "Now_Use_Ticket_Daily", gd.Now_Use_Ticket_Daily);
    counts(r, "Fast_Quest_Now_Value", gd.Fast_Quest_Now_Value);
    counts(r, "Quest_Daily_Value", gd.Quest_Daily_Value);
    counts(r, "TICKET_DAILY_BUYED", gd.TICKET_DAILY_BUYED);
    counts(r, "Clear_Event", gd.Clear_Event);
    for (auto [name, v] : {std::pair<const char*, int32_t*>{"Infor_Dev_Weapon", &gd.Infor_Dev_Weapon},
                           {"Infor_Upgrade_Weapon", &gd.Infor_Upgrade_Weapon},
                           {"Infor_Skin_Book", &gd.Infor_Skin_Book},
                           {"Infor_Zombie_Book", &gd.Infor_Zombie_Book},
                           {"Infor_Gun_Book", &gd.Infor_Gun_Book},
                           {"Infor_ZombieAttract_LV10", &gd.Infor_ZombieAttract_LV10},
                           {"Infor_ClearNumber", &gd.Infor_ClearNumber},
                           {"Infor_ViewVideo", &gd.Infor_ViewVideo},
                           {"Score_BaseDefense", &gd.Score_BaseDefense},
                           {"Tutorial_Number", &gd.Tutorial_Number},
                           {"INAPP_BUY", &gd.INAPP_BUY},
                           {"MERGE_NUM", &gd.MERGE_NUM},
                           {"DAY7_GET_NUM", &gd.DAY7_GET_NUM},
                           {"Cloud_Load_Today", &gd.Cloud_Load_Today},
                           {"Infor_Cloud_Load_Total_Numb", &gd.Infor_Cloud_Load_Total_Numb},
                           {"VIP_IAP", &gd.VIP_IAP},
                           {"Infor_Draw", &gd.Infor_Draw},
                           {"Infor_Craft", &gd.Infor_Craft}})
        count(r, name, *v);
    count(r, "Saved_7_Day_Time_long", gd.Saved_7_Day_Time_long);
    count(r, "Saved_Time_Offline", gd.Saved_Time_Offline);
    amount(r, "Infor_KillMonster", gd.Infor_KillMonster);
    amount(r, "Infor_Used_Gold", gd.Infor_Used_Gold);
    amount(r, "Infor_Used_Gem", gd.Infor_Used_Gem);
    amount(r, "Infor_Total_Playtime", gd.Infor_Total_Playtime);
    amount(r, "Power", gd.Power);
    amounts(r, "KILL_MONSTER", gd.KILL_MONSTER);
    amounts(r, "KILL_MONSTER_TYPE", gd.KILL_MONSTER_TYPE);
    amounts(r, "Wp_Break_Soul", gd.Wp_Break_Soul);

    // Timers: the ticket countdowns up to their mode's longest wait, the
    // two that count up from 0, the buffs' and the carried ones either way.
    const auto wait = [&caps](std::size_t mode) { return static_cast<float>(std::max(caps.ticket_seconds[mode], 0)); };
    timer(r, "OccupationTime", gd.OccupationTime, -kTimerTop, wait(0));
    timer(r, "RaidTime", gd.RaidTime, -kTimerTop, wait(1));
    timer(r, "DefenseTime", gd.DefenseTime, -kTimerTop, wait(2));
    timer(r, "EventTime", gd.EventTime, -kTimerTop, wait(3));
    timer(r, "Delay_Stream_Cloud", gd.Delay_Stream_Cloud, 0.0f);
    timer(r, "Delay_Stream_7Day", gd.Delay_Stream_7Day, 0.0f);
    timers(r, "LastTime_Buff", gd.LastTime_Buff);
    timers(r, "LastTime_Etc", gd.LastTime_Etc);
    timers(r, "Ticket_Time", gd.Ticket_Time);
    // The random pool and experience.
    finites(r, "Random_Numb", gd.Random_Numb);
    finites(r, "Pro_Exp_Wp", gd.Pro_Exp_Wp);
    finites(r, "Pro_Exp_Skin", gd.Pro_Exp_Skin);
    finites(r, "Pro_Exp_Zombie", gd.Pro_Exp_Zombie);
    // The names, flags and the book, unlock and claim bits hold any value.
    return r.lines();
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
