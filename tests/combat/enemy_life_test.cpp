// The status family of battle enemies: the difference table, each status's
// duration on an ordinary and a boss walker, the ticks, the speed order, the
// extras on direct hits, refusals, and what runs outside play.

#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace {

using actors_fixture::Field_Actors;

struct BodyCase {
    Status_Body body;
    std::array<float, 8> seconds;  // by status number 1..7, for the rule book's durations
    float knockback_speed;
    int tick_cap;
    Hit_Effect hit_effect;
    Bar_Follow bar;
};

// The difference table: durations, knock-back, tick cap, hit effect, slow bar.
const BodyCase kBodies[] = {
    {Status_Body::Walker,
     {0, 5.0f, 10.0f, 10.0f, 0.2f, 7.0f, 4.0f, 10.0f},
     -10.0f,
     0,
     Hit_Effect::None,
     Bar_Follow::Drain},
    {Status_Body::Walker_Boss,
     {0, 1.0f, 2.0f, 10.0f, 0.02f, 7.0f, 0.8f, 10.0f},
     -10.0f,
     0,
     Hit_Effect::None,
     Bar_Follow::Drain},
    {Status_Body::Raid_Boss,
     {0, 5.0f, 10.0f, 10.0f, 0.2f, 7.0f, 4.0f, 10.0f},
     0.0f,
     10000,
     Hit_Effect::Statuses,
     Bar_Follow::Trail},
    // The lobby zombie never moves; every status hit shows its effect.
    {Status_Body::Lobby,
     {0, 5.0f, 10.0f, 10.0f, 0.2f, 7.0f, 4.0f, 10.0f},
     0.0f,
     0,
     Hit_Effect::Every_Number,
     Bar_Follow::Drain},
};

TEST_F(Field_Actors, DifferenceTableGivesEachBodyItsDurationsKnockBackCapHitEffectAndBar) {
    for (const BodyCase& c : kBodies) {
        const Status_Profile& p = status_profile(c.body);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_FLOAT_EQ(status_duration(c.body, n, db->Get_Time_Sp_Duration(n)),
                            c.seconds[static_cast<std::size_t>(n)])
                << static_cast<int>(c.body) << " status " << n;
        }
        EXPECT_FLOAT_EQ(p.knockback_speed, c.knockback_speed);
        EXPECT_EQ(p.tick_cap, c.tick_cap);
        EXPECT_EQ(p.hit_effect, c.hit_effect);
        EXPECT_EQ(p.bar, c.bar);
    }
    EXPECT_FLOAT_EQ(db->Get_Time_Sp_Duration(9), 1.0f);
}

// Each status on a walker, measured in play: it is on from the hit until its
// time is up (within one 0.01 s step).
TEST_F(Field_Actors, EachStatusLastsItsTimeOnAnOrdinaryWalkerAndABoss) {
    for (bool boss : {false, true}) {
        const BodyCase& c = kBodies[boss ? 1 : 0];
        for (int n = 1; n <= 7; ++n) {
            Enemy_Hunting* e = far_walker(1, 20, boss);  // enough HP for 10 s of bleeding
            world.step(0.01f);
            e->Condition_Hit(n);
            ASSERT_TRUE(e->status_on(n));
            float t = 0.0f;
            while (e->status_on(n) && t < 20.0f) {
                world.step(0.01f);
                t += 0.01f;
            }
            EXPECT_NEAR(t, c.seconds[static_cast<std::size_t>(n)], 0.011f) << (boss ? "boss" : "ordinary") << " " << n;
            e->node().destroy();
            world.step(0.0f);
        }
    }
}

TEST_F(Field_Actors, BleedAndBurnTickTheWholePartOfTheirShareEverySecond) {
    Enemy_Hunting* e = far_walker(1, 0, true);
    e->MAX_HP = 1000000.0f;
    e->HP = 1000000.0f;
    e->Bloody(10.0f);
    e->Fire(7.0f);
    step_seconds(1.01f, 0.01f);
    EXPECT_FLOAT_EQ(e->HP, 1000000.0f - 20000.0f - 30000.0f);
    EXPECT_EQ(count_live("Num_Status_3"), 1);
    EXPECT_EQ(count_live("Num_Status_5"), 1);

    // Under 50 HP a bleed tick is 0: the number and the flash still come.
    Enemy_Hunting* small = far_walker(1, 0);
    small->MAX_HP = 49.0f;
    small->HP = 49.0f;
    small->Bloody(10.0f);
    step_seconds(1.01f, 0.01f);
    EXPECT_FLOAT_EQ(small->HP, 49.0f);
    EXPECT_EQ(small->Sprite_This[0]->tint().g, 255);
    EXPECT_EQ(small->Sprite_This[0]->tint().r, 0);  // green flash
}

TEST_F(Field_Actors, TickClockCarriesOverFromOneBleedToTheNext) {
    Enemy_Hunting* e = far_walker(1, 20);
    e->Bloody(1.5f);  // ticks at 1 s, ends at 1.5 s with half a second gathered
    step_seconds(1.6f, 0.01f);
    ASSERT_FALSE(e->S_Bloody);
    EXPECT_NEAR(e->Stream_Time_Bloody, 0.5f, 0.02f);
    const float hp = e->HP;
    e->Bloody(10.0f);  // its first tick comes half a second early
    step_seconds(0.55f, 0.01f);
    EXPECT_FLOAT_EQ(e->HP, hp - static_cast<float>(static_cast<int>(e->MAX_HP * 0.02f)));
}

TEST_F(Field_Actors, SpeedFollowsTheFixedOrderAndTheLastSetterWins) {
    struct Case {
        std::vector<int> statuses;
        float factor;  // of MoveSpeed_Default; -1 for knock-back's -10
    } cases[] = {
        {{SP_STUN}, 0.0f},
        {{SP_SLOW}, 0.5f},
        {{SP_STUN, SP_SLOW}, 0.5f},
        {{SP_KNOCKBACK}, -1.0f},
        {{SP_KNOCKBACK, SP_ICE}, 0.0f},
        {{SP_SLOW, SP_KNOCKBACK}, -1.0f},
        {{SP_ELECT}, 1.0f},
        {{SP_BLOODY, SP_FIRE}, 1.0f},
    };
    for (const Case& c : cases) {
        Enemy_Hunting* e = far_walker(1, 20);
        for (int s : c.statuses) e->Condition_Hit(s);
        world.step(0.01f);
        const float want = c.factor < 0.0f ? -10.0f : e->MoveSpeed_Default * c.factor;
        EXPECT_FLOAT_EQ(e->MoveSpeed, want) << c.statuses.front();
        e->node().destroy();
        world.step(0.0f);
    }
}

TEST_F(Field_Actors, KnockBackDrivesAWalkerBackTwoUnitsAndABossAFifth) {
    for (bool boss : {false, true}) {
        Enemy_Hunting* e = walker(1, 0, 5.0f, boss);
        step_seconds(0.6f, 0.01f);  // past its first half second
        const float x0 = e->node().position().x;
        e->Condition_Hit(SP_KNOCKBACK);
        step_seconds(boss ? 0.02f : 0.2f, 0.01f);
        const float back = e->node().position().x - x0;
        EXPECT_NEAR(back, boss ? 0.2f : 2.0f, boss ? 0.11f : 0.12f) << boss;
        e->node().destroy();
        world.step(0.0f);
    }
    // At its attack line it keeps attacking and is not moved.
    Enemy_Hunting* at_line = walker(1, 0, actors_fixture::shipped_content().zombies.at(1).ATTACK_RANGE + 2.4f);
    world.step(0.01f);
    ASSERT_EQ(at_line->M_State, 2);
    const float x = at_line->node().position().x;
    at_line->Condition_Hit(SP_KNOCKBACK);
    step_seconds(0.2f, 0.01f);
    EXPECT_FLOAT_EQ(at_line->node().position().x, x);
}

TEST_F(Field_Actors, ElectricAndIceAddAFifthAndATenthOfADirectHitThatDidNotKill) {
    Enemy_Hunting* e = far_walker(1, 20);
    step_seconds(0.6f);
    e->Condition_Hit(SP_ELECT);
    e->Condition_Hit(SP_ICE);
    const float before = e->HP;
    e->GetDamage(99);
    EXPECT_FLOAT_EQ(e->HP, before - 99.0f - 19.0f - 9.0f);
    EXPECT_EQ(count_live("Num_Status_7"), 1);
    EXPECT_EQ(count_live("Num_Status_6"), 1);

    // A killing direct hit adds nothing.
    e->HP = 50.0f;
    e->GetDamage(60);
    EXPECT_FALSE(e->Alive);
    EXPECT_EQ(count_live("Num_Status_7"), 1);
    EXPECT_EQ(count("Die_Monster"), 1);
}

TEST_F(Field_Actors, ARunningStatusIsNeitherExtendedNorRestartedAndSuperArmourRefusesAll) {
    Enemy_Hunting* e = far_walker(1, 20);
    e->Condition_Hit(SP_BLOODY);
    step_seconds(6.0f, 0.05f);
    e->Condition_Hit(SP_BLOODY);  // refused: the first ends at 10 s
    step_seconds(4.1f, 0.05f);
    EXPECT_FALSE(e->S_Bloody);
    e->Condition_Hit(SP_BLOODY);  // a new one at once
    EXPECT_TRUE(e->S_Bloody);

    Enemy_Hunting* armoured = far_walker(1, 20);
    armoured->SuperArmor = true;
    for (int n = 0; n <= 8; ++n) armoured->Condition_Hit(n);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(armoured->status_on(n)) << n;
    // A walker never spawns a status hit effect, refused or not.
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(count_live("FX_Hit_Cond_" + std::to_string(s)), 0);
}

TEST_F(Field_Actors, OutsidePlayNoTickIsDealtButStatusesRunOutOnTime) {
    Enemy_Hunting* e = far_walker(1, 20);
    e->Condition_Hit(SP_FIRE);
    e->Condition_Hit(SP_STUN);
    world.step(0.01f);
    ASSERT_TRUE(e->EF_STATE[SP_FIRE].get(world)->active_self());
    playing = false;  // the clear animation
    const float hp = e->HP;
    step_seconds(7.1f, 0.05f);
    EXPECT_FLOAT_EQ(e->HP, hp);
    EXPECT_FALSE(e->S_Fire);
    EXPECT_FALSE(e->S_Stun);
    // The effect objects keep their last look until play resumes.
    EXPECT_TRUE(e->EF_STATE[SP_FIRE].get(world)->active_self());
    playing = true;
    world.step(0.01f);
    EXPECT_FALSE(e->EF_STATE[SP_FIRE].get(world)->active_self());
}

TEST_F(Field_Actors, EffectObjectsShowWhileTheirStatusIsOnAndStatusDamageOnTheDeadIsIgnored) {
    Enemy_Hunting* e = far_walker(1, 20);
    for (int n = 1; n <= 7; ++n) e->Condition_Hit(n);
    world.step(0.01f);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(e->EF_STATE[static_cast<std::size_t>(n)].get(world)->active_self()) << n;
    e->GetDamage(1000000);
    ASSERT_FALSE(e->Alive);
    e->GetDamage_Fire(5);
    e->GetDamage_Bloody(5);
    EXPECT_EQ(count("Die_Monster"), 1);
}

}  // namespace
