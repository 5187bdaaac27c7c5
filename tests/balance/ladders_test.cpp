// The shipped ladders: every boss raid and adventure stage, and every event
// target after the first, needs at most half again the one before (what the
// hunting stages need is checked with the content tables), and what a stage
// pays never falls from one stage to the next. A step beyond that is a wall
// the first hour's players stop at; a falling reward pays less for more.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/Battle_Content.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Event_Target.hpp"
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

}  // namespace
