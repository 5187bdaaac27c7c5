// The raid boss: its level, phase and shot clocks at each battle speed, the
// statuses' hold on them, the shield, the body, the death and its drops, and
// its shot.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/modes/raid_fixture.hpp"

namespace {

using raid_fixture::Raid_Field;

class Raid_Boss : public Raid_Field {
protected:
    int live_shots() { return count_live("Test_Shot"); }
    // Steps of 0.01 s until the boss's phase changes; the seconds it took.
    float until_phase(Enemy_BossRaid* b, int phase, float limit = 30.0f) {
        float t = 0.0f;
        while (b->PHASE_BOSS != phase && t < limit) {
            world.step(0.01f);
            t += 0.01f;
        }
        return t;
    }
};

TEST_F(Raid_Boss, LevelMultipliesTheHpAndLeavesTheShield) {
    struct Case {
        float hp;
        int lv;
        float max_hp;
    };
    for (const Case& c : {Case{50000.0f, 9, 500000.0f}, Case{1000.0f, 0, 1000.0f}, Case{1000.0f, -4, 1000.0f}}) {
        Enemy_BossRaid* b = boss(c.hp, 3000.0f, c.lv);
        EXPECT_FLOAT_EQ(b->MAX_HP, c.max_hp) << c.lv;
        EXPECT_FLOAT_EQ(b->HP, c.max_hp);
        EXPECT_FLOAT_EQ(b->Bar_Speed, 0.2f * c.max_hp);
        EXPECT_FLOAT_EQ(b->MAX_SHIELD, 3000.0f);
        EXPECT_FLOAT_EQ(b->Sd_Bar_Speed, 600.0f);
        EXPECT_EQ(b->Mat_Index, 7);
        EXPECT_EQ(b->Weapon_Persent, 5000);
        EXPECT_EQ(b->Alien_Num, 4);
        b->node().destroy();
    }
}

// Phase 0 of 8, phase 1 of 5 with a shot every 2, phase 2 of 2.5 with a shot
// every 1: each clock runs at the battle speed factor; the walk and the melee
// cycle keep their real time.
TEST_F(Raid_Boss, PhaseAndShotClocksRunAtEachBattleSpeed) {
    for (float speed : {1.0f, 2.0f, 4.0f, 5.0f}) {
        x_speed = speed;
        Enemy_BossRaid* b = boss(1.0e6f, 100.0f, 0);
        const float tol = 0.011f * speed + 0.011f;
        EXPECT_NEAR(until_phase(b, 1), 8.0f / speed, tol) << speed;
        const float first_shot = [&] {
            float t = 0.0f;
            while (live_shots() == 0 && t < 10.0f) {
                world.step(0.01f);
                t += 0.01f;
            }
            return t;
        }();
        EXPECT_NEAR(first_shot, 2.0f / speed, tol) << speed;
        EXPECT_NEAR(until_phase(b, 2), 3.0f / speed, tol) << speed;
        EXPECT_EQ(live_shots(), 2) << "attack 1 at 2 and 4 of a 5 s phase, " << speed;
        EXPECT_FLOAT_EQ(b->stream_time, 0.0f);
        EXPECT_FLOAT_EQ(b->stream_attack, 0.0f);
        EXPECT_NEAR(until_phase(b, 3), 2.5f / speed, tol) << speed;
        EXPECT_EQ(live_shots(), 4) << "attack 2 at 1 and 2 of a 2.5 s phase, " << speed;
        // Walking one unit at MoveSpeed 1 takes a second at any speed factor.
        const float x0 = b->node().position().x;
        step_seconds(0.5f, 0.01f);
        EXPECT_NEAR(x0 - b->node().position().x, 0.5f, 0.02f) << speed;
        for (eng::Node* s : live("Test_Shot")) s->destroy();
        b->node().destroy();
        world.step(0.0f);
    }
}

TEST_F(Raid_Boss, MeleeCycleKeepsItsGameTimeAtAnySpeed) {
    for (float speed : {1.0f, 5.0f}) {
        x_speed = speed;
        Enemy_BossRaid* b = boss(1.0e6f, 100.0f, 0, 0.0f);
        b->Ob_Attack[2] = "Strike_Melee_Boss";
        b->PHASE_BOSS = 3;
        b->attack_range = 1.0f;  // already at its line
        world.step(0.01f);
        EXPECT_EQ(b->M_State, 2);
        step_seconds(0.45f, 0.01f);
        EXPECT_EQ(count_live("Strike_Melee_Boss"), 0) << speed;
        step_seconds(0.1f, 0.01f);
        EXPECT_EQ(count_live("Strike_Melee_Boss"), 1) << speed;
        step_seconds(0.9f, 0.01f);
        EXPECT_EQ(b->M_State, 2) << "recovery is twice the wind-up, " << speed;
        step_seconds(0.45f, 0.01f);
        EXPECT_EQ(count_live("Strike_Melee_Boss"), 0) << speed;
        step_seconds(0.2f, 0.01f);
        EXPECT_EQ(count_live("Strike_Melee_Boss"), 1) << "the next cycle's strike, " << speed;
        b->node().destroy();
        step_seconds(0.3f, 0.01f);
    }
}

TEST_F(Raid_Boss, StatusesAndTheBattleStateHoldOrSlowTheClocks) {
    struct Case {
        int status;  // 0: none
        bool play;
        float rate;
    };
    const Case cases[] = {{0, true, 1.0f},      {SP_SLOW, true, 0.5f},      {SP_STUN, true, 0.0f},
                          {SP_ICE, true, 0.0f}, {SP_KNOCKBACK, true, 0.0f}, {0, false, 0.0f}};
    for (const Case& c : cases) {
        playing = c.play;
        Enemy_BossRaid* b = boss(1.0e6f, 100.0f, 0);
        if (c.status != 0) b->Condition_Hit(c.status);
        step_seconds(0.1f, 0.01f);
        EXPECT_NEAR(b->stream_time, 0.1f * c.rate, 0.002f) << c.status << " " << c.play;
        b->node().destroy();
        world.step(0.0f);
    }
}

TEST_F(Raid_Boss, PhaseEndingInTheFrameAnAttackIsDueMakesNoAttack) {
    Enemy_BossRaid* b = boss(1.0e6f, 100.0f, 0);
    b->PHASE_BOSS = 1;
    b->stream_time = 4.995f;
    b->stream_attack = 1.995f;
    world.step(0.01f);
    EXPECT_EQ(b->PHASE_BOSS, 2);
    EXPECT_EQ(live_shots(), 0);
    EXPECT_FLOAT_EQ(b->stream_time, 0.0f);
    EXPECT_FLOAT_EQ(b->stream_attack, 0.0f);
}

TEST_F(Raid_Boss, ShieldCoversTheBodyAfterFiveSecondsUntilItBreaksOnce) {
    Enemy_BossRaid* b = boss(1000.0f, 300.0f, 0);
    world.step(0.01f);
    EXPECT_FALSE(b->Shield_Collider->enabled());
    EXPECT_TRUE(b->Boss_Collider->enabled());
    step_seconds(5.0f, 0.01f);
    EXPECT_TRUE(b->Shield_Collider->enabled());
    EXPECT_FALSE(b->Boss_Collider->enabled());
    b->GetDamage_SD(100);
    EXPECT_TRUE(b->SDBAR_ACTIVE.get(world)->active_self());
    EXPECT_FLOAT_EQ(b->SHIELD, 200.0f);
    b->GetDamage_SD(250);
    EXPECT_TRUE(b->bool_Break_Shield);
    EXPECT_FALSE(b->Shield_Collider->node().active_self());
    EXPECT_TRUE(b->Boss_Collider->enabled());
    EXPECT_FALSE(b->SDBAR_ACTIVE.get(world)->active_self());
    EXPECT_EQ(count_live("FX_Walker_Die"), 1);
    b->GetDamage_SD(10);  // the shield breaks once, its bar stays hidden
    EXPECT_FALSE(b->SDBAR_ACTIVE.get(world)->active_self());
    EXPECT_EQ(count_live("FX_Walker_Die"), 1);
    EXPECT_FLOAT_EQ(b->HP, 1000.0f);
    world.step(0.01f);
    EXPECT_FLOAT_EQ(b->Sd_Bar.get(world)->local_scale().x, 0.0f) << "the overshot shield draws empty";
}

TEST_F(Raid_Boss, DeathDropsTheRaidsLootOnceAndClearsTheStage) {
    struct Case {
        bool drop_material;
        bool event_on;
        std::vector<float> draws;  // material roll, weapon roll, three event rolls
        int material, weapon, alien, event_material;
    };
    const Case cases[] = {
        {true, false, {0.0f, 0.0f}, 1, 1, 1, 0},
        {true, false, {100.0f, 100.0f}, 0, 0, 1, 0},
        {true, true, {100.0f, 0.0f, 0.0f, 100.0f, 0.0f}, 0, 1, 1, 2},
        {true, true, {0.0f, 100.0f, 0.0f, 0.0f, 0.0f}, 1, 0, 1, 3},
        {false, true, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        events->ON_Event_Drop_Event_Material = c.event_on;
        events->Drop_Event_Material_Index = 53;
        events->Drop_Event_Material_Persent = 25.0f;
        Enemy_BossRaid* b = boss(500.0f, 100.0f, 0);
        b->Bool_Drop_Material = c.drop_material;
        random.script_floats(c.draws);
        b->GetDamage(600);
        random.clear_script();
        EXPECT_EQ(count_live("Material_Hunting_7"), c.material);
        EXPECT_EQ(count_live("Weapon_Pickup_Hunting"), c.weapon);
        const auto alien = live("Material_Hunting_39");
        ASSERT_EQ(static_cast<int>(alien.size()), c.alien);
        if (c.alien == 1) {
            EXPECT_EQ(alien.front()->get<Item_Material>()->MATERIAL_NUMB, 4);
        }
        EXPECT_EQ(count_live("Material_Hunting_53"), c.event_material);
        EXPECT_EQ(b->PHASE_BOSS, 4);
        EXPECT_FALSE(b->Alive);
        EXPECT_FALSE(b->OB_ACTIVE.get(world)->active_self());
        EXPECT_TRUE(b->OB_DEATH.get(world)->active_self());
        EXPECT_FALSE(b->node().is_destroyed()) << "the dead look stays";
        EXPECT_EQ(log, (std::vector<std::string>{"Die_Monster", "Shake_Cam 2"}));
        b->GetDamage(600);
        b->GetDamage_SD(600);
        EXPECT_EQ(log.size(), 2u) << "a second death does nothing";
        b->node().destroy();
        for (const char* p : {"Material_Hunting_", "Weapon_Pickup_Hunting"}) {
            for (eng::Node* r : world.roots()) {
                if (r->name().rfind(p, 0) == 0) r->destroy();
            }
        }
        world.step(0.0f);
    }
}

TEST_F(Raid_Boss, BleedKillsLikeAnyDeathAndItsTicksAreCappedAndSaturated) {
    for (float max_hp : {1.0e6f, 1.0e12f}) {
        Enemy_BossRaid* b = boss(max_hp, 100.0f, 0);
        b->Bloody(10.0f);
        b->Fire(7.0f);
        step_seconds(1.01f, 0.01f);
        EXPECT_FLOAT_EQ(b->HP, max_hp - 20000.0f) << max_hp;
        b->node().destroy();
        world.step(0.0f);
    }
    log.clear();
    Enemy_BossRaid* b = boss(1000.0f, 100.0f, 0);
    b->HP = 15.0f;
    b->Bloody(10.0f);
    random.script_floats({100.0f, 100.0f});
    step_seconds(1.01f, 0.01f);
    random.clear_script();
    EXPECT_EQ(b->PHASE_BOSS, 4);
    EXPECT_TRUE(b->OB_DEATH.get(world)->active_self());
    EXPECT_EQ(log.front(), "Die_Monster");
    EXPECT_EQ(count_live("Material_Hunting_39"), 1);
}

TEST_F(Raid_Boss, BodyHitShowsTheBarAndItDrawsWithinItsFrame) {
    Enemy_BossRaid* b = boss(1000.0f, 100.0f, 0);
    EXPECT_FALSE(b->HPBAR_ACTIVE.get(world)->active_self());
    b->GetDamage(400);
    EXPECT_TRUE(b->HPBAR_ACTIVE.get(world)->active_self());
    step_seconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(b->Hp_Bar.get(world)->local_scale().x, 0.6f);
    EXPECT_NEAR(b->Hp_Slow, 1000.0f - 100.0f, 0.5f) << "trailing at 0.2 x MAX_HP a second";
    step_seconds(3.0f, 0.1f);
    EXPECT_FLOAT_EQ(b->Hp_Slow, 600.0f) << "it stops on the HP";
}

// ---------------------------------------------------------------- the shot

TEST_F(Raid_Boss, ShotTakesItsShareOfTheBossHpAndIsShotDownOnce) {
    eng::Node* n = world.instantiate("Test_Shot", {2.0f, 0.0f});
    auto* s = n->get<Bim_Trigger_BR>();
    s->FX_HIT = "FX_Walker_Die";
    world.send(n, "SETHP", 1.0e6f);
    EXPECT_FLOAT_EQ(s->HP_BIM, 20000.0f);
    s->Condition_Hit(SP_STUN);
    s->GetDamage_SD(50000);
    s->GetDamage(19999);
    EXPECT_TRUE(s->Alive);
    s->GetDamage(1);
    EXPECT_FALSE(s->Alive);
    EXPECT_EQ(count_live("FX_Walker_Die"), 1);
    s->GetDamage(1);
    world.step(0.0f);
    EXPECT_EQ(count_live("Test_Shot"), 0);
    EXPECT_EQ(count_live("FX_Walker_Die"), 1);
}

TEST_F(Raid_Boss, FallingShotDropsToItsHeightThenFliesLeftAndGoesOffField) {
    struct Case {
        float y0;
        bool falls;
    };
    for (const Case& c : {Case{5.0f, true}, Case{-2.0f, false}}) {
        eng::Node* n = world.instantiate("Test_Shot", {2.0f, c.y0});
        auto* s = n->get<Bim_Trigger_BR>();
        s->DownBim = true;
        s->Speed = 1.0f;
        world.step(0.0f);
        EXPECT_GE(s->Pos_Y, 0.0f);
        EXPECT_LE(s->Pos_Y, 1.1f);
        world.step(0.1f);
        if (c.falls) {
            EXPECT_NEAR(n->position().y, c.y0 - 0.7f, 1e-4f);
            EXPECT_FLOAT_EQ(n->position().x, 2.0f);
        } else {
            EXPECT_FLOAT_EQ(n->position().y, c.y0);
            EXPECT_NEAR(n->position().x, 1.9f, 1e-4f);
        }
        n->destroy();
        world.step(0.0f);
    }
    // One that missed the wall does not fly for ever.
    eng::Node* n = world.instantiate("Test_Shot", {Bim_Trigger_BR::kOffField + 0.05f, 0.0f});
    n->get<Bim_Trigger_BR>()->Speed = 1.0f;
    world.step(0.1f);
    world.step(0.0f);
    EXPECT_EQ(count_live("Test_Shot"), 0);
}

TEST_F(Raid_Boss, ShotHandsTheWallItsDamageInPlayOnly) {
    for (bool play : {true, false}) {
        playing = play;
        fence_hp = 10;
        Wall_Ob* wall = battle_templates::build_wall(world);
        eng::Node* n = world.instantiate("Test_Shot", battle_field::kWallPos + eng::Vec2{0.5f, 0.0f});
        auto* s = n->get<Bim_Trigger_BR>();
        s->Damage = 3;
        s->Speed = 5.0f;
        world.random().script_floats({100.0f, 100.0f});  // neither a miss nor a block
        step_seconds(0.5f, 0.01f);
        world.random().clear_script();
        EXPECT_EQ(count_live("Test_Shot"), 0) << play;
        EXPECT_EQ(fence_hp, play ? 7 : 10) << play;
        wall->node().destroy();
        step_seconds(1.2f, 0.1f);
    }
}

}  // namespace
