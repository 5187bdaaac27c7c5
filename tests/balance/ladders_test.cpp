// The shipped ladders: every boss raid and adventure stage, and every event
// target after the first, needs at most half again the one before, each
// hunting stage's battle (every enemy it sends, its wave bosses among them)
// at most the curve's step over the stage before, and what a stage pays
// never falls from one stage to the next. A step beyond that is a wall
// the first hour's players stop at; a falling reward pays less for more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modes/Battle_Content.hpp"
#include "modes/Battle_Field.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Event_Target.hpp"
#include "modes/Mission_Manager.hpp"
#include "tests/support/rule_book.hpp"

namespace {

constexpr double kMaxStep = 1.5;

const Battle_Content& shipped_battle_content() {
    static const Battle_Content* content = [] {
        auto* c = new Battle_Content();
        c->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return c;
    }();
    return *content;
}

// One rung: its name, what it takes, what it pays.
struct Rung {
    std::string name;
    double need = 0;
    double pays = 0;
};

// The failures of a ladder: a step over kMaxStep, a need or a reward that falls.
std::vector<std::string> walls(const std::vector<Rung>& ladder) {
    std::vector<std::string> bad;
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        const Rung& a = ladder[i - 1];
        const Rung& b = ladder[i];
        if (b.need > kMaxStep * a.need)
            bad.push_back(b.name + " needs x" + std::to_string(b.need / a.need) + " of " + a.name);
        if (b.need < a.need) bad.push_back(b.name + " needs less than " + a.name);
        if (b.pays < a.pays)
            bad.push_back(b.name + " pays " + std::to_string(b.pays) + ", less than " + a.name + "'s " +
                          std::to_string(a.pays));
    }
    return bad;
}

// A raid or adventure stage must wear down the boss's HP times 1 + the
// stage level, and its shield as it stands; the raid pays gold by the stage
// level (the rule book's raid gold) and alien coins by the row.
template <class Row>
std::vector<Rung> boss_ladder(const Table<Row>& stages, const Table<Raid_Boss_Row>& bosses, const std::string& mode,
                              bool pays_gold) {
    std::vector<Rung> ladder;
    for (int s : stages.ids()) {
        const Row& row = stages.at(s);
        const Raid_Boss_Row& boss = bosses.at(row.STAGE_BOSS_INDEX);
        const double pays = pays_gold ? 170.0 * row.STAGE_LV + row.STAGE_GET_ALIEN : 0.0;
        ladder.push_back({mode + " " + std::to_string(s), boss.HP * (1.0 + row.STAGE_LV) + boss.SHIELD, pays});
    }
    return ladder;
}

TEST(Ladders, NoBossStageNeedsMoreThanHalfAgainTheOneBeforeNorPaysLess) {
    const DataTableManager& t = rule_book::shipped_tables();
    const Battle_Content& c = shipped_battle_content();
    const std::vector<Rung> raid = boss_ladder(t.refStage_B, c.raid_bosses, "raid", true);
    const std::vector<Rung> adventure = boss_ladder(t.refStage_M4, c.adventure_bosses, "adventure", false);
    ASSERT_GE(raid.size(), 2u);
    ASSERT_GE(adventure.size(), 2u);
    for (const std::string& w : walls(raid)) ADD_FAILURE() << w;
    for (const std::string& w : walls(adventure)) ADD_FAILURE() << w;
    // The adventure opens before the raid: its first boss is not the harder.
    EXPECT_LE(adventure.front().need, raid.front().need);
}

// Each event target follows the one before in its chain: it holds at most
// half again its HP, and a target broken pays at least the one before (a
// drop per TERM_DROP of damage and the fixed drops of its crack, break and
// death, each the rule book's drop gold of TERM_DROP HP, twice).
TEST(Ladders, EachEventTargetHoldsAtMostHalfAgainTheOneBeforeAndPaysNoLess) {
    rule_book::RuleBook rb;
    const Battle_Content& c = shipped_battle_content();
    constexpr int kFixedDrops = Event_Target::kCrackDrops + Event_Target::kBreakDrops + Event_Target::kDeathDrops;
    int chains = 0;
    for (int id : c.event_targets.ids()) {
        const Event_Target_Row& first = c.event_targets.at(id);
        if (first.STAGE == 0) continue;
        ++chains;
        std::vector<Rung> ladder;
        const Event_Target_Row* row = &first;
        for (int n = 0; n < 10; ++n) {
            const double drops = row->HP / row->TERM_DROP + kFixedDrops;
            ladder.push_back({"event " + std::to_string(first.STAGE) + " target " + std::to_string(row->NUMBER),
                              row->HP, drops * 2 * rb.db.Gold_By_Hp(row->TERM_DROP)});
            const Event_Target_Row* next = nullptr;
            for (int other : c.event_targets.ids()) {
                const Event_Target_Row& o = c.event_targets.at(other);
                if (o.KIND == row->KIND && o.NUMBER == row->NEXT) next = &o;
            }
            ASSERT_NE(next, nullptr) << ladder.back().name << " has no successor";
            if (next == row) break;  // the last follows itself
            row = next;
        }
        for (const std::string& w : walls(ladder)) ADD_FAILURE() << w;
    }
    EXPECT_EQ(chains, 2) << "eggs and orbs, one chain per event stage";
}

// Hunting pays a sweep of a cleared stage by its last boss at the stage
// level; the row's own gold figure (all its kills) and its experience rise
// with it. None of them falls from a stage to the next.
TEST(Ladders, HuntingRewardsNeverFallFromAStageToTheNext) {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    std::vector<Rung> sweep, figure, exp;
    for (int s : t.refStage.ids()) {
        const RefStage& row = t.refStage.at(s);
        const Items_Dungeon_Pass pass = dungeon_rules::Get_Items_Dungeon_Pass(rb.db, nullptr, 0, s);
        const std::string name = "hunting " + std::to_string(s);
        // Need 1 each: these ladders check the rewards alone.
        sweep.push_back({name + " sweep", 1, double(pass[0])});
        figure.push_back({name + " STAGE_GET_GOLD", 1, double(row.STAGE_GET_GOLD)});
        exp.push_back({name + " STAGE_GET_EXP", 1, double(row.STAGE_GET_EXP)});
    }
    ASSERT_GE(sweep.size(), 2u);
    for (const auto* ladder : {&sweep, &figure, &exp})
        for (const std::string& w : walls(*ladder)) ADD_FAILURE() << w;
}

// What a hunting battle pays on average: each kill drops half its gold (the
// rule book's gold of its HP at the stage level), a walker a special in
// (percent + 1) of 101 draws. Each stage pays more than two runs of the
// stage before it differ (the special draws and the pickups left: up to
// 11 % for the first hours' players), so playing on never pays less.
TEST(Ladders, EachHuntingStagePaysOverATenthMoreThanTheOneBefore) {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    constexpr double kRise = 1.1;
    std::vector<Rung> ladder;
    for (int s : t.refStage.ids()) {
        const RefStage& r = t.refStage.at(s);
        const int lv = r.STAGE_LV;
        double gold = 0;
        auto walkers = [&](int numb, int index, int special, int percent) {
            const double p = (percent + 1) / 101.0;
            gold += numb * ((1 - p) * (rb.db.GetData_Zombie_Value(index, lv)[1] / 2) +
                            p * (rb.db.GetData_Zombie_Value(special, lv)[1] / 2));
        };
        auto bosses = [&](int numb, int index) { gold += numb * (rb.db.GetData_Zombie_B_Value(index, lv)[1] / 2); };
        walkers(r.STAGE_M1_NUM, r.STAGE_M1_INDEX, r.STAGE_M1_SP_INDEX, r.STAGE_M1_SP_PERSENT);
        walkers(r.STAGE_M2_NUM, r.STAGE_M2_INDEX, r.STAGE_M2_SP_INDEX, r.STAGE_M2_SP_PERSENT);
        walkers(r.STAGE_M3_NUM, r.STAGE_M3_INDEX, r.STAGE_M3_SP_INDEX, r.STAGE_M3_SP_PERSENT);
        bosses(r.STAGE_B1_NUM, r.STAGE_B1_INDEX);
        bosses(r.STAGE_B2_NUM, r.STAGE_B2_INDEX);
        bosses(r.STAGE_B3_NUM, r.STAGE_B3_INDEX);
        ladder.push_back({"hunting " + std::to_string(s), 0, gold});
    }
    ASSERT_EQ(ladder.size(), 30u);
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        EXPECT_GE(ladder[i].pays, kRise * ladder[i - 1].pays)
            << ladder[i].name << " pays " << ladder[i].pays << " on average, " << ladder[i - 1].name << " "
            << ladder[i - 1].pays;
    }
}

// The largest single enemy of a hunting stage (its biggest boss, zombie or
// special, times 1 + the stage level) is what holds the fence while the
// others walk up: it grows at most half again from a stage to the next, as
// the stage's damage a second does.
TEST(Ladders, NoHuntingStagesLargestEnemyIsMoreThanHalfAgainTheOneBefore) {
    const DataTableManager& t = rule_book::shipped_tables();
    std::vector<Rung> ladder;
    for (int s : t.refStage.ids()) {
        const RefStage& r = t.refStage.at(s);
        double largest = 0;
        auto boss = [&](int numb, int index) {
            if (numb > 0) largest = std::max(largest, double(t.refZombie_Boss.at(index).ITEM_HP));
        };
        // A special wins a draw from 0 to 100 at or below its percent: even at 0 % it comes once in 101.
        auto zombies = [&](int numb, int index, int special) {
            if (numb <= 0) return;
            largest =
                std::max({largest, double(t.refZombie.at(index).ITEM_HP), double(t.refZombie.at(special).ITEM_HP)});
        };
        boss(r.STAGE_B1_NUM, r.STAGE_B1_INDEX);
        boss(r.STAGE_B2_NUM, r.STAGE_B2_INDEX);
        boss(r.STAGE_B3_NUM, r.STAGE_B3_INDEX);
        zombies(r.STAGE_M1_NUM, r.STAGE_M1_INDEX, r.STAGE_M1_SP_INDEX);
        zombies(r.STAGE_M2_NUM, r.STAGE_M2_INDEX, r.STAGE_M2_SP_INDEX);
        zombies(r.STAGE_M3_NUM, r.STAGE_M3_INDEX, r.STAGE_M3_SP_INDEX);
        ladder.push_back({"hunting " + std::to_string(s), largest * (1.0 + r.STAGE_LV), 0});
    }
    ASSERT_EQ(ladder.size(), 30u);
    for (const std::string& w : walls(ladder)) ADD_FAILURE() << w;
}

// A hunting battle as its waves come: the spawner sends each wave's walkers,
// then its STAGE_Bn_NUM bosses, one spawn a STAGE_TERM from one term after
// the start, each enemy at the stage level's HP (a walker the mean of its
// kind and its special, which wins one draw in 101 more than its percent).
// Each walks from the spawn point to its attack line (its template's
// ATTACK_RANGE + 2.4) at its mean speed (the row's and an eighth), cannot be
// hit for its first half second, and at its line strikes its template's
// DAMAGE after its wind-up and every three wind-ups after; the fence takes
// one strike a second at most. The hero kills them one after another, in
// the order they come, at a steady damage a second. What a stage needs is
// the least damage a second that keeps 3 of the fence's 10 (what the first
// battle is held to): a wave's boss holds the hero while the walkers behind
// it reach the fence, which no sum of HP over the spawning shows.
struct Hunting_Battle {
    struct Spawn {
        double hp, walk, wind_up, damage;
    };
    std::vector<Spawn> spawns;
    double term = 1;

    Hunting_Battle(const RefStage& r, rule_book::RuleBook& rb, const Battle_Content& c) : term(r.STAGE_TERM) {
        const DataTableManager& t = rule_book::shipped_tables();
        constexpr double kAttackLine = 2.4;  // past its template's ATTACK_RANGE
        auto spawn = [&](const RefZombie& row, const Enemy_Template_Row& tpl, int hp) {
            const double walk =
                (battle_field::kEnemySpawn.x - (tpl.ATTACK_RANGE + kAttackLine)) / (1.125 * double(row.ITEM_MOVESPEED));
            return Spawn{double(hp), walk, double(row.ITEM_ATSPEED), double(tpl.DAMAGE)};
        };
        const int m_num[3] = {r.STAGE_M1_NUM, r.STAGE_M2_NUM, r.STAGE_M3_NUM};
        const int m_index[3] = {r.STAGE_M1_INDEX, r.STAGE_M2_INDEX, r.STAGE_M3_INDEX};
        const int sp_index[3] = {r.STAGE_M1_SP_INDEX, r.STAGE_M2_SP_INDEX, r.STAGE_M3_SP_INDEX};
        const int sp_pct[3] = {r.STAGE_M1_SP_PERSENT, r.STAGE_M2_SP_PERSENT, r.STAGE_M3_SP_PERSENT};
        const int b_num[3] = {r.STAGE_B1_NUM, r.STAGE_B2_NUM, r.STAGE_B3_NUM};
        const int b_index[3] = {r.STAGE_B1_INDEX, r.STAGE_B2_INDEX, r.STAGE_B3_INDEX};
        for (int w = 0; w < 3; ++w) {
            const double p = (sp_pct[w] + 1) / 101.0;
            const Spawn a = spawn(t.refZombie.at(m_index[w]), c.zombies.at(m_index[w]),
                                  rb.db.GetData_Zombie_Value(m_index[w], r.STAGE_LV)[0]);
            const Spawn b = spawn(t.refZombie.at(sp_index[w]), c.zombies.at(sp_index[w]),
                                  rb.db.GetData_Zombie_Value(sp_index[w], r.STAGE_LV)[0]);
            const Spawn mean{(1 - p) * a.hp + p * b.hp, (1 - p) * a.walk + p * b.walk,
                             (1 - p) * a.wind_up + p * b.wind_up, (1 - p) * a.damage + p * b.damage};
            spawns.insert(spawns.end(), std::size_t(m_num[w]), mean);
            if (b_num[w] > 0)
                spawns.insert(spawns.end(), std::size_t(b_num[w]),
                              spawn(t.refZombie_Boss.at(b_index[w]), c.bosses.at(b_index[w]),
                                    rb.db.GetData_Zombie_B_Value(b_index[w], r.STAGE_LV)[0]));
        }
    }

    // The fence a hero of this damage a second loses.
    double fence_lost(double dps) const {
        std::vector<std::pair<double, double>> strikes;  // time, damage
        double done = 0;
        for (std::size_t k = 0; k < spawns.size(); ++k) {
            const Spawn& e = spawns[k];
            const double at = double(k + 1) * term;
            done = std::max(done, at + 0.5) + e.hp / dps;
            for (double s = at + e.walk + e.wind_up; s < done; s += 3 * e.wind_up) strikes.emplace_back(s, e.damage);
        }
        std::sort(strikes.begin(), strikes.end());
        double lost = 0, guard = -1;
        for (const auto& [s, damage] : strikes)
            if (s >= guard + 1) lost += damage, guard = s;
        return lost;
    }

    double need(int fence) const {
        auto holds = [&](double dps) { return fence_lost(dps) <= fence - 3; };
        double hp = 0;
        for (const Spawn& e : spawns) hp += e.hp;
        double lo = hp / (double(spawns.size()) * term), hi = lo;  // the bounds from the HP a second
        while (holds(lo)) lo /= 4;
        while (!holds(hi)) hi *= 4;
        while (hi / lo > 1.0001) {
            const double mid = std::sqrt(lo * hi);
            (holds(mid) ? hi : lo) = mid;
        }
        return hi;
    }
};

// Each hunting stage's battle needs at most the curve's step over the stage
// before: 1.15 a stage to stage 18, 1.14 after, the curve the stage tables
// are drawn to (tools/hunting_battle.py). A stage that steps further is a
// wall the players stop at for half an hour: stage 12, where a second boss
// closed wave 2, and stage 24, where the wave bosses grew a row and a second
// last boss came, each stepped x1.05 by the HP over the spawning, and x1.75
// and x1.83 as they played; stages 19 to 30 at up to x1.29 held a rusher
// that keeps its guns 20 minutes a stage.
TEST(Ladders, NoHuntingBattleStepsFurtherThanTheCurve) {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    const Battle_Content& c = shipped_battle_content();
    const int fence = rb.db.Get_Default_Fense_Hp();
    ASSERT_EQ(fence, 10);
    ASSERT_EQ(t.refStage.ids().size(), 30u);
    double before = 0;
    for (int s : t.refStage.ids()) {
        const double need = Hunting_Battle(t.refStage.at(s), rb, c).need(fence);
        const double curve = s <= 18 ? 1.15 : 1.14;
        if (before > 0) {
            EXPECT_LE(need, curve * before) << "hunting " << s << " needs " << need << " damage a second, x"
                                            << need / before << " of hunting " << s - 1 << "'s";
        }
        before = need;
    }

    // What the measure sees: the first stage with its boss also closing wave
    // 2 has a quarter more HP a spawn, and its battle needs over half again.
    const RefStage& first = t.refStage.at(1);
    RefStage second_boss = first;
    second_boss.STAGE_B2_NUM = 1;
    second_boss.STAGE_B2_INDEX = first.STAGE_B3_INDEX;
    EXPECT_GT(Hunting_Battle(second_boss, rb, c).need(fence), 1.5 * Hunting_Battle(first, rb, c).need(fence));
}

// Base defence's ladder is the rule book's own (`Defence_Ladder`: the kinds
// a block of 20 spawns draws from, and one level more after each block's
// boss), so its steps are not the tables' to choose: the zombies of a block
// need, on average, what the ladder's rows and the zombie curve give, and
// the mode ends where the last row (zombies 8 to 34 from spawn 161) steps
// sixteenfold. This pins those steps, so a change to the ladder or to the
// zombie curve shows here and in docs/CONTENT.md.
TEST(Ladders, BaseDefenceStepsAreTheLaddersOwn) {
    const DataTableManager& t = rule_book::shipped_tables();
    // The step of each block of 20 spawns from the block before (blocks 2 to 10).
    const double expected[] = {2.50, 2.13, 1.91, 1.79, 1.20, 1.68, 3.05, 16.25, 1.11};
    double before = 0;
    for (int block = 0; block < 10; ++block) {
        const Mission_Manager::Ladder_Row row = Mission_Manager::Defence_Ladder(block * 20 + 1);
        ASSERT_EQ(Mission_Manager::Defence_Ladder(block * 20 + 19).lo, row.lo) << "one row a block";
        double hp = 0;
        for (int k = row.lo; k <= row.hi; ++k) hp += t.refZombie.at(k).ITEM_HP;
        const double need = hp / (row.hi - row.lo + 1) * (1 + block);  // the block's level: its bosses before
        if (block > 0) {
            EXPECT_NEAR(need / before, expected[block - 1], 0.01) << "block " << block + 1;
        }
        before = need;
    }
}

}  // namespace
