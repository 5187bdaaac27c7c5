// The spawner: hunting's waves and bosses, the spawn clock at speed, the
// special enemies' chance, base defence's ladder and counts, the event
// clock, the clears, and the set-up that refuses what the tables or
// templates lack.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "data/DataManager.hpp"
#include "data/text_ids.hpp"
#include "scene_fixture.hpp"

namespace {

using scene_test::Battle;
using scene_test::Stand_In;
namespace b = battle;

constexpr int kStage = 900;

// A hunting row of our own: normal and boss counts per wave.
RefStage hunting_row(std::array<int, 3> m, std::array<int, 3> boss, float term = 1.0f, int sp_pct = 0) {
    RefStage r;
    r.STAGE_LV = 3;
    r.STAGE_BG_MAP = 1;
    r.STAGE_OBSTACLE = 1;
    // Seconds between two spawns at normal speed; tests that step by hand can leave it at 1.
    r.STAGE_TERM = term;
    r.STAGE_B1_INDEX = 1;
    r.STAGE_B2_INDEX = 2;
    r.STAGE_B3_INDEX = 3;
    r.STAGE_B1_NUM = boss[0];
    r.STAGE_B2_NUM = boss[1];
    r.STAGE_B3_NUM = boss[2];
    r.STAGE_M1_INDEX = 1;
    r.STAGE_M2_INDEX = 2;
    r.STAGE_M3_INDEX = 3;
    r.STAGE_M1_SP_INDEX = 6;
    r.STAGE_M2_SP_INDEX = 7;
    r.STAGE_M3_SP_INDEX = 8;
    r.STAGE_M1_NUM = m[0];
    r.STAGE_M2_NUM = m[1];
    r.STAGE_M3_NUM = m[2];
    // One percentage serves all three waves.
    r.STAGE_M1_SP_PERSENT = r.STAGE_M2_SP_PERSENT = r.STAGE_M3_SP_PERSENT = sp_pct;
    return r;
}

struct Spawner : Battle {
    using Battle::Battle;
    // The row must be in the table before enter() loads the stage, or the set-up finds nothing
    // under kStage.
    void hunting(const RefStage& row) {
        DataTableManager::Instance->refStage.insert(kStage, row);
        enter(b::M0, kStage);
    }
    // One spawn step, and the stand-in it placed (nullptr when none).
    Stand_In* spawn() {
        // A step that places nothing leaves last_spawn() at the earlier node, so the node is
        // compared with the one from before the step; a null check alone would return the previous
        // enemy again.
        eng::Node* before = spawner().last_spawn();
        spawner().Spawn_Step();
        eng::Node* n = spawner().last_spawn();
        return n != nullptr && n != before ? n->get<Stand_In>() : nullptr;
    }
};

TEST(Spawner, HuntingWavesEndInTheirBossesAndTheLastKillClears) {
    Spawner t;
    t.hunting(hunting_row({5, 8, 10}, {1, 0, 2}));
    Mission_Manager& m = t.spawner();
    // The limits are running totals of normals and bosses: 5 + 1 = 6, then 6 + 8 + 0 = 14, then 14
    // + 10 + 2 = 26, which is also the number of kills that clears.
    EXPECT_EQ(m.W1_MAX, 6);
    EXPECT_EQ(m.W2_MAX, 14);
    EXPECT_EQ(m.W3_MAX, 26);
    EXPECT_EQ(m.Max_Enemy, 26);
    EXPECT_EQ((std::array<bool, 3>{m.BOSS_BOOL}), (std::array<bool, 3>{true, false, true}));
    // The wave bar's boss mark of wave 2 is hidden.
    EXPECT_TRUE(t.active_self(t.screen().Icon_Wave_Boss[0]));
    EXPECT_FALSE(t.active_self(t.screen().Icon_Wave_Boss[1]));
    EXPECT_TRUE(t.active_self(t.screen().Icon_Wave_Boss[2]));
    t.play();
    std::vector<Stand_In*> all;
    std::vector<int> bosses;
    // Bosses close their wave: 1 to 5 are normal and 6 is the boss, 7 to 14 are all normal, 15 to
    // 24 are normal and 25 and 26 are bosses.
    for (int i = 1; i <= 26; ++i) {
        Stand_In* e = t.spawn();
        ASSERT_NE(e, nullptr) << "spawn " << i;
        EXPECT_EQ(e->level, 3);
        if (e->boss) bosses.push_back(i);
        all.push_back(e);
    }
    EXPECT_EQ(bosses, (std::vector<int>{6, 25, 26}));
    EXPECT_EQ(all[5]->kind, 1);   // wave 1's boss kind
    EXPECT_EQ(all[25]->kind, 3);  // wave 3's
    // Now_Wave counts from zero, so 2 is the third wave that the label shows as 3/3.
    EXPECT_EQ(m.Now_Wave, 2);
    EXPECT_EQ(t.screen().Label_Wave.get(*t.world)->text(), "WAVE 3/3");
    EXPECT_EQ(t.spawn(), nullptr);  // the 27th step places nothing and stops
    EXPECT_FALSE(m.Start_Hunting);
    // Out_Enemy counts steps and not placed enemies, so the empty 27th step still moves it past
    // Max_Enemy.
    EXPECT_EQ(m.Out_Enemy, 27);
    // Kills in any order: the 26th clears.
    std::mt19937 order(7);
    std::shuffle(all.begin(), all.end(), order);
    // The last one in the shuffled order is kept alive, so 25 kills must leave the game running
    // and the clear can only come from the 26th.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) all[i]->die();
    EXPECT_EQ(t.screen().State_Game_Hunting, b::GAME);
    all.back()->die();
    EXPECT_EQ(m.Killed_Enemy, 26);
    EXPECT_EQ(t.screen().State_Game_Hunting, b::CLEAR);
}

TEST(Spawner, AtTwoXTheIntervalIsHalfTheStagesTermWithinTenPercent) {
    Spawner t;
    // Forty normals and no boss are more than the eight spawns timed below, so the wave cannot run
    // out. A 3 s term at 2X gives 1.5 s, and ten percent either way is 1.35 to 1.65.
    t.hunting(hunting_row({40, 0, 0}, {0, 0, 0}, 3.0f));
    t.play();
    t.world->send(&t.screen().node(), "tofast");  // 2X
    ASSERT_EQ(t.spawner().Player_X_Speed, 2.0f);
    std::vector<double> at;
    int seen = t.spawner().Out_Enemy;
    // A spawn is noticed by the change in Out_Enemy after a frame, so each time is only as fine as
    // one frame. Eight times give seven gaps; the wait before the first spawn is not judged.
    while (at.size() < 8) {
        t.frames(1);
        if (t.spawner().Out_Enemy != seen) {
            seen = t.spawner().Out_Enemy;
            at.push_back(t.world->clock().time());
        }
    }
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double gap = at[i] - at[i - 1];
        EXPECT_GE(gap, 1.35 - 1e-6);
        EXPECT_LE(gap, 1.65 + 2 * Battle::kDt);  // one frame of the clock's step
    }
}

TEST(Spawner, TheFirstSpawnComesOneIntervalAfterPlayBegins) {
    Spawner t;
    t.hunting(hunting_row({5, 0, 0}, {0, 0, 0}, 2.0f));
    // play() is not used here, because the start screen's own delay is part of what is tested.
    t.seconds(4.4f);
    EXPECT_EQ(t.spawner().Out_Enemy, 0);  // the start screen holds the clock
    t.seconds(0.15f);
    ASSERT_EQ(t.screen().State_Game_Hunting, b::GAME);
    // This ends 1.85 s after GAME was seen, still short of the 2 s term; the next 0.2 s carries it
    // to 2.05 s and the first spawn.
    t.seconds(1.85f);
    EXPECT_EQ(t.spawner().Out_Enemy, 0);
    t.seconds(0.2f);
    EXPECT_EQ(t.spawner().Out_Enemy, 1);
}

TEST(Spawner, SpecialChanceOfZeroStillWinsOneDrawIn101) {
    struct Case {
        int pct;
        int lo, hi;  // specials among 2,000 spawns
    };
    // The draw has 101 values and wins up to and including the percentage. Zero therefore wins
    // about 2000 / 101, or 20 times, and 50 wins 51 in 101, or about 1,010 times. The bounds leave
    // room for chance, except at 100, where each draw wins.
    for (const Case c : {Case{0, 5, 40}, Case{100, 2000, 2000}, Case{50, 900, 1120}}) {
        SCOPED_TRACE(c.pct);
        Spawner t;
        // With 2,100 normals the first wave outlasts the 2,000 spawns, so kind 6, that wave's
        // special, is the only special that can appear.
        t.hunting(hunting_row({2100, 0, 0}, {0, 0, 0}, 1.0f, c.pct));
        t.play();
        int specials = 0;
        for (int i = 0; i < 2000; ++i) {
            Stand_In* e = t.spawn();
            ASSERT_NE(e, nullptr);
            if (e->kind == 6) ++specials;
            e->node().destroy();
            if (i % 200 == 0) t.frames(1);
        }
        EXPECT_GE(specials, c.lo);
        EXPECT_LE(specials, c.hi);
    }
}

TEST(Spawner, DefenceLadderRows) {
    struct Case {
        int n, boss, lo, hi;
    };
    // The samples sit on the edges of the rows. A row usually lasts 20 enemies, but the one for
    // boss 5 covers 81 to 120, and the last row holds from 161 on without an upper end.
    const Case cases[] = {{1, 1, 1, 4},    {20, 1, 1, 4},   {21, 2, 2, 5},   {60, 3, 3, 7},   {80, 4, 4, 9},
                          {81, 5, 5, 11},  {100, 5, 5, 11}, {101, 5, 5, 11}, {120, 5, 5, 11}, {121, 6, 6, 13},
                          {141, 7, 7, 19}, {160, 7, 7, 19}, {161, 8, 8, 34}, {1020, 8, 8, 34}};
    for (const Case& c : cases) {
        const Mission_Manager::Ladder_Row r = Mission_Manager::Defence_Ladder(c.n);
        EXPECT_EQ(r.boss, c.boss) << c.n;
        EXPECT_EQ(r.lo, c.lo) << c.n;
        EXPECT_EQ(r.hi, c.hi) << c.n;
    }
}

TEST(Spawner, DefenceFromZeroBossAtTwentyThenTheLevelRises) {
    Spawner t;
    t.enter(b::M2_DEFENSE, 0, 0, 0);
    Mission_Manager& m = t.spawner();
    // In defence Out_Enemy holds the number of the next enemy to place, so a start from zero reads
    // 1.
    EXPECT_EQ(m.Out_Enemy, 1);
    EXPECT_EQ(m.Killed_Enemy, 0);
    t.play();
    for (int n = 1; n <= 21; ++n) {
        Stand_In* e = t.spawn();
        ASSERT_NE(e, nullptr);
        // Each 20th enemy is the boss.
        EXPECT_EQ(e->boss, n == 20) << n;
        if (n == 20) {
            EXPECT_EQ(e->kind, 1);
            // The level rises after the boss has been placed, so number 20 is still level 0 and
            // number 21 is the first at level 1.
            EXPECT_EQ(e->level, 0);
        } else {
            // Number 21 is already on the second ladder row, kinds 2 to 5.
            EXPECT_GE(e->kind, n <= 20 ? 1 : 2);
            EXPECT_LE(e->kind, n <= 20 ? 4 : 5);
            EXPECT_EQ(e->level, n < 20 ? 0 : 1);
        }
        e->die();
    }
    EXPECT_EQ(m.Killed_Enemy, 21);
    EXPECT_EQ(t.screen().State_Game_Hunting, b::GAME);  // defence never clears
    t.frames(1);
    EXPECT_EQ(t.screen().Label_Score.get(*t.world)->text(), "21");
}

TEST(Spawner, DefenceFromAThousandStartsAtLevelFiftyOnTheLastRow) {
    Spawner t;
    // The last two arguments are the starting level and the count taken as already killed, so the
    // next enemy is number 1001.
    t.enter(b::M2_DEFENSE, 0, 50, 1000);
    Mission_Manager& m = t.spawner();
    EXPECT_EQ(m.Out_Enemy, 1001);
    EXPECT_EQ(m.Killed_Enemy, 1000);
    t.play();
    for (int n = 1001; n <= 1020; ++n) {
        Stand_In* e = t.spawn();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->boss, n == 1020);
        if (n == 1020) {
            EXPECT_EQ(e->kind, 8);
        } else {
            EXPECT_TRUE(e->kind >= 8 && e->kind <= 34) << e->kind;
        }
        EXPECT_EQ(e->level, 50);
    }
    // Boss 1020 itself came at level 50; placing it raised the level for whoever follows.
    EXPECT_EQ(m.Lv_Map, 51);
}

TEST(Spawner, EventTimeIsFloatSixtySecondsPlusItsBonus) {
    // The bonus is a percentage of the 60 seconds: 15 adds 9 and 17 adds 10.2. The floats are
    // compared exactly, so a change in the order of the arithmetic can fail the last case.
    EXPECT_EQ(Mission_Manager::Event_Mode_Time(0), 60.0f);
    EXPECT_EQ(Mission_Manager::Event_Mode_Time(15), 69.0f);
    EXPECT_EQ(Mission_Manager::Event_Mode_Time(17), 70.2f);
}

TEST(Spawner, EventEndsAsAClearWithNothingBroken) {
    Spawner t;
    t.enter(b::M3_EVENT, 2);
    Mission_Manager& m = t.spawner();
    EXPECT_EQ(m.Num_Map, 25);
    t.play();
    // Stops half a second short of the end, so the next second crosses it; the clear then comes
    // from the clock with no kill made.
    t.seconds(m.Time_EventMode - 0.5f);
    EXPECT_EQ(t.screen().State_Game_Hunting, b::GAME);
    m.Die_Monster();  // changes nothing in the event
    t.seconds(1.0f);
    EXPECT_TRUE(m.Eventmode_End);
    EXPECT_EQ(t.screen().State_Game_Hunting, b::CLEAR);
}

TEST(Spawner, TheEventShowsItsStagesGoalInPlayAndOtherModesNone) {
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        Spawner t;
        t.enter(b::M3_EVENT, stage);
        t.play();
        const auto& goals = t.spawner().UI_TEXT_EVENT;
        // The list is indexed by stage number, so entries 1 and 2 are the goals and the loop
        // passes over entry 0.
        ASSERT_EQ(goals.size(), 3u);
        for (int k = 1; k <= 2; ++k) {
            eng::Node* n = goals[static_cast<std::size_t>(k)].get(*t.world);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->active_in_hierarchy(), k == stage) << k;
        }
        const int id = stage == 1 ? text_ids::lang::EVENT_GOAL_EGGS : text_ids::lang::EVENT_GOAL_ORBS;
        EXPECT_EQ(goals[static_cast<std::size_t>(stage)].get(*t.world)->get<ui::Label>()->text(),
                  DataTableManager::Instance->GetLanguageData(id));
    }
    Spawner h;
    h.enter(b::M0, 1);
    h.play();
    for (const NodeRef& g : h.spawner().UI_TEXT_EVENT) {
        // A reference that resolves to nothing is accepted, since no goal can then be on show.
        if (eng::Node* n = g.get(*h.world)) {
            EXPECT_FALSE(n->active_in_hierarchy());
        }
    }
}

TEST(Spawner, RaidAndAdventureAreClearedByTheBossAlone) {
    for (int mode : {b::M1_BOSSRAID, b::M4_ADV}) {
        SCOPED_TRACE(mode);
        Spawner t;
        t.enter(mode, 1);
        // The boss is already there before play(), so the set-up places it and no spawn step is
        // needed.
        Stand_In* boss = t.enemies().empty() ? nullptr : t.enemies().front();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->kind, -1);  // "SET_LV" alone
        EXPECT_EQ(boss->level, t.spawner().Lv_Map);
        t.play();
        boss->die();
        EXPECT_EQ(t.screen().State_Game_Hunting, b::CLEAR);
    }
}

TEST(Spawner, ASetUpTheTablesOrTemplatesCannotHoldGoesBackWithoutAResult) {
    struct Case {
        const char* what;
        int mode, stage;
        bool templates;
    };
    // Each row breaks one thing and keeps the rest usable, so a refusal can be traced to its
    // cause.
    const Case cases[] = {{"missing stage row", b::M0, 9999, true},
                          {"missing raid row", b::M1_BOSSRAID, 9999, true},
                          {"no enemy templates", b::M0, 1, false},
                          {"no defence templates", b::M2_DEFENSE, 0, false},
                          {"unknown mode", 7, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<modes::Battle_Part> parts;
        // With no part added the battle has no templates to copy enemies from.
        if (c.templates) parts.push_back(scene_test::stand_in_part);
        Spawner t{parts};
        t.record().OccupationTicket = 2;
        t.set_pref(pref_keys::kMode, c.mode);
        t.set_pref(pref_keys::kStage, c.stage);
        t.world->load_scene_now(modes::kBattleScene);
        EXPECT_TRUE(t.spawner().Setup_Failed);
        // The return is only pending after the load; the scene changes in the next frame.
        EXPECT_EQ(t.world->pending_scene(), scenes::kToLobby);
        t.frames(1);
        EXPECT_EQ(t.world->scene_name(), scenes::kToLobby);
        // A battle that never began must not cost its ticket.
        EXPECT_EQ(t.record().OccupationTicket, 2);
    }
}

TEST(Spawner, ARowWhoseSpecialZombieIsMissingIsRefusedEvenAtZeroPercent) {
    RefStage row = hunting_row({5, 0, 0}, {0, 0, 0});
    // The row leaves the special chance at zero, yet zero still wins one draw in 101, so the
    // special kind has to exist before play starts.
    row.STAGE_M1_SP_INDEX = 4000;
    Spawner t;
    DataTableManager::Instance->refStage.insert(kStage, row);
    t.set_pref(pref_keys::kMode, b::M0);
    t.set_pref(pref_keys::kStage, kStage);
    t.world->load_scene_now(modes::kBattleScene);
    EXPECT_TRUE(t.spawner().Setup_Failed);
}

}  // namespace
