// The walking enemy: its numbers from the tables, the walk and its speed,
// the attack line and the strike rhythm, the first half second, and the one
// death with its mode's drops, reports and shake.

#include <gtest/gtest.h>

#include <climits>

#include "data/PrefKeys.hpp"
#include "engine/physics_collider.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace {

using actors_fixture::Field_Actors;

// Expected values are looked up in the shipped tables rather than typed in, so the tests follow a
// change of the data and check the formulas alone.
const RefZombie& zombie_row(int z) { return wallet_fixture::shipped_tables().refZombie.at(z); }
const RefZombie& boss_row(int b) { return wallet_fixture::shipped_tables().refZombie_Boss.at(b); }

TEST_F(Field_Actors, WalkerIsBuiltFromItsRowAndLevel) {
    for (int lv : {0, 4}) {
        Enemy_Hunting* e = far_walker(3, lv);
        EXPECT_FLOAT_EQ(e->MAX_HP, static_cast<float>(zombie_row(3).ITEM_HP * (1 + lv)));
        EXPECT_FLOAT_EQ(e->HP, e->MAX_HP);
        EXPECT_FLOAT_EQ(e->Bar_Speed, e->MAX_HP);
        EXPECT_EQ(e->Gold, db->GetData_Zombie_Value(3, lv)[1] / 2);
        EXPECT_FLOAT_EQ(e->attack_speed, zombie_row(3).ITEM_ATSPEED);
    }
    // A boss reads the other table, and its bar speed is a fifth of its hit points instead of all
    // of them. The factor is 1 + level, so level 3 gives 4.
    Enemy_Hunting* b = far_walker(2, 3, true);
    EXPECT_FLOAT_EQ(b->MAX_HP, static_cast<float>(boss_row(2).ITEM_HP * 4));
    EXPECT_FLOAT_EQ(b->Bar_Speed, 0.2f * b->MAX_HP);
    EXPECT_EQ(b->Gold, db->GetData_Zombie_B_Value(2, 3)[1] / 2);
    // The whole part of HP / 1,200: 3,000 gives 2, and below 1,200 the floor of 1 applies.
    EXPECT_EQ(b->Sliver, std::max(1, static_cast<int>(b->MAX_HP / 1200.0f)));
}

// HP times level past 32 bits saturates instead of wrapping negative.
TEST_F(Field_Actors, HugeLevelSaturatesTheHitPoints) {
    Enemy_Hunting* e = far_walker(44, 1000000000);
    EXPECT_FLOAT_EQ(e->MAX_HP, static_cast<float>(INT_MAX));
    EXPECT_EQ(Enemy_Hunting::drop_chance_1(INT_MAX, INT_MAX, false), INT_MAX);
}

TEST_F(Field_Actors, WalkingSpeedAddsUpToAQuarterAndLosesTheSlowingAbility) {
    gd.Ability_Lv[41] = 10;  // 5 % slower
    const float base = zombie_row(1).ITEM_MOVESPEED;
    for (float draw : {0.0f, 0.25f * base}) {
        // The draw has to be queued before the walker is built, because its speeds are settled by
        // the time far_walker returns. The slowing is taken from the base alone: a base of 1.0
        // with a draw of 0.25 gives 1.0 + 0.25 - 0.05 = 1.20.
        world.random().script_floats({draw});
        Enemy_Hunting* e = far_walker(1, 0);
        EXPECT_FLOAT_EQ(e->added_speed, draw);
        EXPECT_FLOAT_EQ(e->minus_speed, base * 5.0f / 100.0f);
        EXPECT_FLOAT_EQ(e->MoveSpeed_Default, base + draw - base * 5.0f / 100.0f);
    }
    // Walking: that speed, to the left, only in play.
    Enemy_Hunting* e = far_walker(1, 0);
    const float x0 = e->node().position().x;
    step_seconds(1.0f, 0.01f);
    EXPECT_NEAR(x0 - e->node().position().x, e->MoveSpeed_Default, 0.01f);
    playing = false;
    const float x1 = e->node().position().x;
    step_seconds(1.0f, 0.01f);
    EXPECT_FLOAT_EQ(e->node().position().x, x1);
}

TEST_F(Field_Actors, AtItsLineAWalkerStrikesAfterItsWindUpThenEveryThreeTimesIt) {
    battle_templates::build_wall(world);
    const float line = actors_fixture::shipped_content().zombies.at(1).ATTACK_RANGE + 2.4f;
    Enemy_Hunting* e = walker(1, 0, line);  // at its line already
    const float a = e->attack_speed;
    world.step(0.01f);
    EXPECT_EQ(e->M_State, 2);
    // Two draws for each of two strikes, miss then block. 50 is above both of the wall's chances,
    // so both strikes land.
    world.random().script_floats({50.0f, 50.0f, 50.0f, 50.0f});
    // Counted from the start, the checks fall at about a - 0.01, a + 0.09, 4a - 0.06 and 4a +
    // 0.04, so they close in on strikes at a and 4a from both sides.
    step_seconds(a - 0.02f, 0.01f);
    EXPECT_EQ(fence_hp, 10);
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(fence_hp, 10 - e->Damage);    // the swing met the wall
    step_seconds(3.0f * a - 0.15f, 0.01f);  // the next cycle strikes 3 x attack_speed after the first
    EXPECT_EQ(fence_hp, 10 - e->Damage);
    // A landing hit makes the wall ignore others for a second, so this second loss also depends on
    // 3 x attack_speed being longer than that.
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(fence_hp, 10 - 2 * e->Damage);
    EXPECT_EQ(e->node().position().x, line);
}

TEST_F(Field_Actors, AStunStopsTheWalkButNotAStrikeUnderWay) {
    battle_templates::build_wall(world);
    const float line = actors_fixture::shipped_content().zombies.at(1).ATTACK_RANGE + 2.4f;
    Enemy_Hunting* at_line = walker(1, 0, line);
    world.step(0.01f);
    ASSERT_EQ(at_line->M_State, 2);
    at_line->Condition_Hit(SP_STUN);
    world.random().script_floats({50.0f, 50.0f});
    step_seconds(at_line->attack_speed + 0.05f, 0.01f);
    EXPECT_EQ(fence_hp, 10 - at_line->Damage);  // struck while stunned

    Enemy_Hunting* walking = walker(1, 0, 3.0f);
    step_seconds(0.1f, 0.01f);
    walking->Condition_Hit(SP_STUN);
    const float x = walking->node().position().x;
    // Still at 4.9 seconds and moving by 5.2: the stun lasts about five seconds, and the margins
    // leave room for steps of 0.05.
    step_seconds(4.9f, 0.05f);
    EXPECT_FLOAT_EQ(walking->node().position().x, x);
    step_seconds(0.3f, 0.05f);
    EXPECT_LT(walking->node().position().x, x);  // walks again once the stun is over
}

TEST_F(Field_Actors, AWalkerStopsAtItsAttackLine) {
    // This test builds no wall, so the stop comes from the walker's position and range, not from
    // contact.
    const float line = actors_fixture::shipped_content().zombies.at(1).ATTACK_RANGE + 2.4f;
    Enemy_Hunting* e = walker(1, 0, line + 0.8f);
    step_seconds(2.0f, 0.01f);
    EXPECT_LE(e->node().position().x, line);
    EXPECT_GT(e->node().position().x, line - 0.05f);
    EXPECT_EQ(e->M_State, 2);
}

TEST_F(Field_Actors, AShotInTheFirstHalfSecondPassesThrough) {
    Enemy_Hunting* e = far_walker(1, 0);
    // The checks at 0.45 and 0.55 seconds bracket the moment when the collider is switched on.
    step_seconds(0.45f, 0.01f);
    EXPECT_FALSE(e->ThisCollider->enabled());
    EXPECT_FALSE(e->hittable());
    step_seconds(0.1f, 0.01f);
    EXPECT_TRUE(e->ThisCollider->enabled());
    // The HP bars show from the first direct hit on.
    EXPECT_FALSE(e->HPBAR_ACTIVE.get(world) != nullptr && e->HPBAR_ACTIVE.get(world)->active_self());
    e->GetDamage(1);
    EXPECT_TRUE(e->HPBAR_ACTIVE.get(world)->active_self());
}

// ---------------------------------------------------------------- death and drops

class Drops : public Field_Actors {
protected:
    int coins() { return count_live("Coin_Hunting"); }
    int materials(int m) { return count_live("Material_Hunting_" + std::to_string(m)); }
    int scrolls() { return count_prefix("Scroll_Hunting_"); }
    // The largest int as one hit, dealt directly and not through the collider, so that a walker
    // just built dies at once.
    void kill(Enemy_Hunting* e) { e->GetDamage(INT_MAX); }
    void SetUp() override {
        Field_Actors::SetUp();
        world.step(0.0f);  // the drop spawner registers in its start step
    }
};

TEST_F(Drops, EachModeDropsItsOwnLoot) {
    struct Case {
        int mode;
        bool boss;
        int coins, sliver;
    } cases[] = {{2, false, 1, 0}, {2, true, 1, 1}, {0, false, 1, 0},
                 {1, false, 0, 0}, {3, true, 0, 0}, {4, false, 0, 0}};
    for (const Case& c : cases) {
        mode = c.mode;
        // Drops draw from random while the walking speed draws from world.random(), so building
        // the walker after this line uses up none of these. Draws left over must not reach the
        // next case, hence the clear_script after the kill.
        random.script_floats({100.0f, 100.0f});  // hunting's table drops fail
        const int before = coins(), sliver = materials(35);
        kill(far_walker(1, 0, c.boss));
        random.clear_script();
        EXPECT_EQ(coins() - before, c.coins) << c.mode << " " << c.boss;
        EXPECT_EQ(materials(35) - sliver, c.sliver) << c.mode << " " << c.boss;
    }
}

TEST_F(Drops, DefenceGoldIsAQuarterOfTheOrdinaryTableAndABossDropsSilverByItsHp) {
    mode = 2;
    Enemy_Hunting* e = far_walker(4, 2, true);
    // e->Gold does not serve here: it holds half of the boss table's value, while this mode pays a
    // quarter of the ordinary one, rounded down before Get_DropGold_by_All.
    const int want = db->Get_DropGold_by_All(db->GetData_Zombie_Value(4, 2)[1] / 4);
    kill(e);
    world.step(0.0f);
    ASSERT_EQ(count_live("Coin_Hunting"), 1);
    EXPECT_EQ(live("Coin_Hunting").front()->get<Item_Gold>()->GETGOLD, want);
    // Silver: the whole part of HP / 1,200, at least 1, in one pickup.
    EXPECT_EQ(std::max(1, db->Sliver_By_HP(1000.0f)), 1);
    EXPECT_EQ(std::max(1, db->Sliver_By_HP(7500.0f)), 6);
    Enemy_Hunting* b = far_walker(1, 0, true);
    b->Sliver = 6;
    kill(b);
    const auto silver = live("Material_Hunting_35");
    // The first boss left one pickup and this one adds a second, last in the list. Six slivers
    // dropped as six pickups would make seven.
    ASSERT_EQ(silver.size(), 2u);
    EXPECT_EQ(silver.back()->get<Item_Material>()->MATERIAL_NUMB, 6);
}

TEST_F(Drops, HuntingRollsTheTableDropsWithChanceOneRisingByHalfALevel) {
    mode = 0;
    // Chance 1 as 300 at level 4: 300 + 4 x 300 / 2 = 900, 9 %; a boss keeps 3 %.
    EXPECT_EQ(Enemy_Hunting::drop_chance_1(300, 4, false), 900);
    EXPECT_EQ(Enemy_Hunting::drop_chance_1(300, 4, true), 300);

    const RefZombie& row = zombie_row(1);
    Enemy_Hunting* e = far_walker(1, 4);
    // The table holds hundredths of a percent and the draws run in percent: 900 becomes 9.0.
    const float c1 = static_cast<float>(Enemy_Hunting::drop_chance_1(row.ITEM_DROP_PERSENT_1, 4, false)) * 0.01f;
    random.script_floats({c1, 0.0f, 0.0f});  // both rolls at their chance succeed; the third is unused
    kill(e);
    random.clear_script();
    EXPECT_FLOAT_EQ(e->Persent_Item_Drop_1_New, c1);
    EXPECT_FLOAT_EQ(e->Persent_Item_Drop_2_New, static_cast<float>(row.ITEM_DROP_PERSENT_2) * 0.01f);
    EXPECT_EQ(materials(row.ITEM_DROP_ITEM_1), 1);
    EXPECT_EQ(materials(row.ITEM_DROP_ITEM_2), 1);
    EXPECT_EQ(scrolls(), 0);
    const int event_material = events->Drop_Event_Material_Index;
    EXPECT_EQ(materials(event_material), 0);  // only a boss rolls the event material

    // A boss's second drop is its weapon's blueprint, then one event roll,
    // made whether or not the material event runs (1 % by default).
    ASSERT_FALSE(events->ON_Event_Drop_Event_Material);
    // A draw of exactly 1.0 still wins against 1 %, and 100.0 loses. With index 0, even a draw of
    // 0.0 adds no material 53.
    struct Case {
        float event_draw;
        int index;
        int drops;
    } cases[] = {{1.0f, 53, 1}, {100.0f, 53, 0}, {0.0f, 0, 0}};
    for (const Case& c : cases) {
        events->Drop_Event_Material_Index = c.index;
        const int before = materials(53), scrolls_before = scrolls();
        // In order: the first table drop fails, the blueprint succeeds, and the event roll takes
        // the case's draw.
        random.script_floats({100.0f, 0.0f, c.event_draw});
        kill(far_walker(3, 0, true));
        random.clear_script();
        EXPECT_EQ(scrolls() - scrolls_before, 1);
        EXPECT_EQ(materials(53) - before, c.drops) << c.event_draw << " " << c.index;
    }
}

TEST_F(Drops, DeathRunsOnceReportsTheKillThenShakesUnlessSwitchedOff) {
    mode = 0;
    Enemy_Hunting* e = far_walker(1, 0);
    kill(e);
    // Further hits on the dead walker, direct and by fire, must add no second report, shake or
    // effect below.
    e->GetDamage(5);
    e->GetDamage_Fire(5);
    const std::vector<std::string> want = {"Kill_Enemy", "Die_Monster", "Shake_Cam 0"};
    std::vector<std::string> got;
    for (const auto& l : log)
        if (l.rfind("Kill", 0) == 0 || l == "Die_Monster" || l.rfind("Shake", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, want);
    EXPECT_EQ(count_live(battle_templates::walker(1)), 0);
    EXPECT_EQ(count_live("FX_Walker_Die"), 1);

    log.clear();
    kill(far_walker(2, 0, true));
    EXPECT_EQ(count("Kill_Enemy_Boss"), 1);
    EXPECT_EQ(count("Shake_Cam 2"), 1);

    prefs->set_int(pref_keys::kShakeCam, 1);
    log.clear();
    kill(far_walker(1, 0));
    kill(far_walker(2, 0, true));
    // Both deaths are still reported, so the missing shake comes from the preference and not from
    // a missing death.
    EXPECT_EQ(count("Die_Monster"), 2);
    EXPECT_EQ(count("Shake_Cam 0") + count("Shake_Cam 2"), 0);
}

TEST_F(Drops, AStatusTickThatKillsRunsTheSameDeath) {
    mode = 2;
    Enemy_Hunting* e = far_walker(1, 0);
    // One hit point left, so that a single burn tick is enough to kill.
    e->HP = 1.0f;
    e->Condition_Hit(SP_FIRE);
    step_seconds(1.05f, 0.01f);  // the first burn tick kills it; the object is gone
    EXPECT_EQ(count("Die_Monster"), 1);
    EXPECT_EQ(count_live(battle_templates::walker(1)), 0);
    // The coin shows that a burn death goes through the mode's drops too. e must not be read here
    // any more.
    EXPECT_EQ(count_live("Coin_Hunting"), 1);
}

}  // namespace
