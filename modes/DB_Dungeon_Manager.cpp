/*
 * Works out dungeon rewards from the rule tables, the save and random draws.
 * Get_Items_Dungeon_Pass() zeroes the result, makes three shared chance draws and passes them to
 * the mode's function, which fills the item slots and returns the gold; the caller clamps that
 * gold into slot 0. The component's methods repeat the free functions with the running rule book
 * and event switches filled in. Because the functions draw from one generator, reordering the
 * draws changes the results for a given random sequence.
 */
#include "modes/DB_Dungeon_Manager.hpp"

#include <cstdint>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "modes/Event_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleEnv.hpp"

eng::Instance<DB_Dungeon_Manager> DB_Dungeon_Manager::instance;

namespace dungeon_rules {
namespace {

using i64 = std::int64_t;

constexpr int kModeHunting = 0;
constexpr int kModeRaid = 1;
constexpr int kModeDefense = 2;
constexpr int kModeEvent = 3;

// A uniform integer from lo to hi, both included (bounds kept in int range).
int draw(eng::Random& rnd, i64 lo, i64 hi) { return rnd.range(eng::sat_int(lo), eng::sat_int(hi + 1)); }
// A chance out of 10,000 holds when the draw is at most the chance.
bool holds(int draw_, int chance) { return draw_ <= chance; }
// Widened to 64 bits before multiplying, so a large count saturates at the int limit instead of
// overflowing.
int doubled(int n) { return eng::sat_int(static_cast<i64>(n) * 2); }

// Material 3 of hunting and raid: three event rolls while the material event runs.
void event_material(const DataBaseScript& book, const Event_Switches* events, Items_Dungeon_Pass& r) {
    // No event keeper counts as no event, and slots 6 and 7 keep their zeros.
    if (events == nullptr || !events->ON_Event_Drop_Event_Material) return;
    int got = 0;
    for (int i = 0; i < 3; ++i) {
        if (events->Roll_Event_Material(book)) ++got;
    }
    // Two hits out of three store a count of 4; with no hit the material index stays 0 as well, so
    // the slot reads as empty.
    if (got > 0) {
        r[6] = events->Drop_Event_Material_Index;
        r[7] = doubled(got);
    }
}

i64 hunting(const DataBaseScript& book, const Event_Switches* events, int stage, int e, int f, Items_Dungeon_Pass& r) {
    eng::Random& rnd = book.env().rnd();
    const RefStage& row = book.env().tb().refStage.at(stage);
    const int b = Hunting_Drop_Boss(row);
    const RefZombie& boss = book.boss_row(b);  // a stage without bosses fails here
    const int level = row.STAGE_LV;
    // A material from 0 to 4 is the fallback, as the upper bound of range() is excluded. It is
    // drawn even when the boss's own material then replaces it.
    r[1] = rnd.range(0, 5);
    if (holds(e, boss.ITEM_DROP_PERSENT_1)) r[1] = boss.ITEM_DROP_ITEM_1;
    r[2] = doubled(1);
    r[3] = 30;
    // The boss's second drop is a weapon, but the sweep pays the blueprint material for that
    // weapon's star rating in its place.
    if (holds(f, boss.ITEM_DROP_PERSENT_2)) {
        r[3] = book.Get_Material_Index_Blueprint_Star(book.weapon_row(boss.ITEM_DROP_ITEM_2).W_STAR);
    }
    r[4] = doubled(1);
    const i64 gold = 10 * static_cast<i64>(book.GetData_Zombie_B_Value(b, level).at(1));
    event_material(book, events, r);
    return gold;
}

i64 raid(const DataBaseScript& book, const Event_Switches* events, int stage, int e, int g, Items_Dungeon_Pass& r) {
    eng::Random& rnd = book.env().rnd();
    const RefStage_BR& row = book.env().tb().refStage_B.at(stage);
    const i64 a = row.STAGE_GET_ALIEN;
    r[1] = holds(e, row.STAGE_MAT_PERSENT) ? row.STAGE_MAT_INDEX : 26;
    r[2] = doubled(1);
    r[3] = 39;
    // With a = 10 this draws 7 to 10, stored as 14 to 20. With a = 2 it draws -1 to 2, and results
    // below 1 are raised to 1.
    int count = draw(rnd, a - 3, a);
    if (count < 1) count = 1;
    r[4] = doubled(count);
    // The weapon slot holds an index, not a count, so it is not doubled. The fallback weapon is
    // replaced when the stage's own weapon chance holds.
    r[5] = book.eq().Get_Index_Wp_by_Rare(1);
    if (holds(g, row.STAGE_WEAPON_PERSENT)) r[5] = row.STAGE_WEAPON_INDEX;
    const i64 gold = Get_Gold_BossRaid_Lv(book, row.STAGE_LV);
    event_material(book, events, r);
    return gold;
}

i64 defense(const DataBaseScript& book, Items_Dungeon_Pass& r) {
    eng::Random& rnd = book.env().rnd();
    const i64 s = book.env().gd().Score_BaseDefense;
    r[1] = rnd.range(0, 5);
    r[2] = doubled(rnd.range(1, 20));
    r[3] = 35;
    // A best score of 100 draws 195 to 200, stored as 390 to 400. Above 2000 the count is drawn
    // afresh from 1800 to 2099, so a score of 1003 or more ends in that band.
    int c = draw(rnd, 2 * s - 5, 2 * s);
    if (c < 1) c = 1;
    if (c > 2000) c = rnd.range(1800, 2100);
    r[4] = doubled(c);
    return Get_Gold_Defensemode(book, eng::sat_int(s));
}

i64 event(const DataBaseScript& book, int stage, Items_Dungeon_Pass& r) {
    const int s = rule_at(book.env().gd().Clear_Event, stage, "Clear_Event");
    const std::array<int, 4> counts = Get_Event_Dungeon_Drop_Mat_Numb(book, s);
    // A stage other than 1 or 2 keeps material index 0 in the four material slots.
    std::array<int, 4> mats{};
    if (stage == 1) mats = {25, 26, 27, 28};
    if (stage == 2) mats = {40, 41, 42, 43};
    // The material slots are not evenly spaced: slot 5 between the second and third belongs to the
    // weapon.
    constexpr int kAt[4] = {1, 3, 6, 8};
    for (std::size_t i = 0; i < 4; ++i) {
        r[static_cast<std::size_t>(kAt[i])] = mats[i];
        r[static_cast<std::size_t>(kAt[i] + 1)] = doubled(counts[i]);
    }
    return Get_Event_Dungeon_Drop_Gold(book, s);
}

}  // namespace

int Hunting_Drop_Boss(const RefStage& row) {
    // Waves are tried from last to first by their boss count: with counts 2, 1 and 0 for waves 1
    // to 3, wave 2's boss is returned.
    if (row.STAGE_B3_NUM > 0) return row.STAGE_B3_INDEX;
    if (row.STAGE_B2_NUM > 0) return row.STAGE_B2_INDEX;
    if (row.STAGE_B1_NUM > 0) return row.STAGE_B1_INDEX;
    return 0;
}

Items_Dungeon_Pass Get_Items_Dungeon_Pass(const DataBaseScript& book, const Event_Switches* events, int mode,
                                          int stage) {
    Items_Dungeon_Pass r{};
    eng::Random& rnd = book.env().rnd();
    // All three draws are made whatever the mode: e serves hunting and raid, f hunting alone, g
    // raid alone. Each lies between 0 and 9999.
    const int e = rnd.range(0, 10000);
    const int f = rnd.range(0, 10000);
    const int g = rnd.range(0, 10000);
    // An unknown mode pays this 100 gold and no items.
    i64 gold = 100;
    switch (mode) {
        case kModeHunting: gold = hunting(book, events, stage, e, f, r); break;
        case kModeRaid: gold = raid(book, events, stage, e, g, r); break;
        case kModeDefense: gold = defense(book, r); break;
        case kModeEvent: gold = event(book, stage, r); break;
        default: break;
    }
    r[0] = gold < 1 ? 1 : eng::sat_int(gold);
    return r;
}

std::array<int, 4> Get_Default_Zombie_Drop_Data(const DataBaseScript& book, int zombie, int boss) {
    const RefZombie& z = boss != 0 ? book.boss_row(zombie) : book.zombie_row(zombie);
    return {z.ITEM_DROP_ITEM_1, z.ITEM_DROP_ITEM_2, z.ITEM_DROP_PERSENT_1, z.ITEM_DROP_PERSENT_2};
}

int Get_Gold_BossRaid_Lv(const DataBaseScript& book, int level) {
    // Level 10 pays 1000 to 1999 plus 1700, so 2700 to 3699.
    return eng::sat_int(static_cast<i64>(book.env().rnd().range(1000, 2000)) + 170 * static_cast<i64>(level));
}

int Get_Gold_Defensemode(const DataBaseScript& book, int score) {
    return eng::sat_int(static_cast<i64>(book.env().rnd().range(1000, 2000)) + 500 * static_cast<i64>(score));
}

int Get_Event_Dungeon_Drop_Gold(const DataBaseScript& book, int score) {
    // Score 3 pays 1,600,000 to 1,699,999. The sum is made in 64 bits and then saturated to int.
    return eng::sat_int(static_cast<i64>(book.env().rnd().range(100000, 200000)) + 500000 * static_cast<i64>(score));
}

std::array<int, 4> Get_Event_Dungeon_Drop_Mat_Numb(const DataBaseScript& book, int score) {
    eng::Random& rnd = book.env().rnd();
    int d[4];
    // Four counts of 20 to 25 are drawn regardless of the score, so the score does not alter how
    // many random numbers are used.
    for (int& x : d) x = rnd.range(20, 26);
    // Scores 1 to 4 unlock one material each, and beyond that the fourth count grows: at score 6 a
    // draw of 24 becomes 24 * 3 = 72.
    return {score >= 1 ? d[0] : 0, score >= 2 ? d[1] : 0, score >= 3 ? d[2] : 0,
            score >= 4 ? eng::sat_int(static_cast<i64>(d[3]) * (static_cast<i64>(score) - 3)) : 0};
}

}  // namespace dungeon_rules

namespace {
const DataBaseScript& book() {
    const DataBaseScript* b = DataBaseScript::instance;
    if (b == nullptr) throw RuleEnvError("dungeon rules: no rule book");
    return *b;
}
// May be null when no event keeper is running; event_material() accepts that.
const Event_Switches* events() { return Event_Main::instance.get(); }
}  // namespace

Items_Dungeon_Pass DB_Dungeon_Manager::Get_Items_Dungeon_Pass(int mode, int stage) const {
    // The namespace must be spelled out here and in the methods below, since the member of the
    // same name would hide the free function.
    return dungeon_rules::Get_Items_Dungeon_Pass(book(), events(), mode, stage);
}
std::array<int, 4> DB_Dungeon_Manager::Get_Default_Zombie_Drop_Data(int zombie, int boss) const {
    return dungeon_rules::Get_Default_Zombie_Drop_Data(book(), zombie, boss);
}
int DB_Dungeon_Manager::Get_Gold_BossRaid_Lv(int level) const {
    return dungeon_rules::Get_Gold_BossRaid_Lv(book(), level);
}
int DB_Dungeon_Manager::Get_Gold_Defensemode(int score) const {
    return dungeon_rules::Get_Gold_Defensemode(book(), score);
}
int DB_Dungeon_Manager::Get_Event_Dungeon_Drop_Gold(int score) const {
    return dungeon_rules::Get_Event_Dungeon_Drop_Gold(book(), score);
}
std::array<int, 4> DB_Dungeon_Manager::Get_Event_Dungeon_Drop_Mat_Numb(int score) const {
    return dungeon_rules::Get_Event_Dungeon_Drop_Mat_Numb(book(), score);
}
