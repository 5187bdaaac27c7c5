/*
 * Checks how bullets, pellet sets, bombs and explosions turn a touch into damage, status, effects
 * and their own end. A test gives the component its packet and, where wanted, a status and divide
 * damage, then calls on_trigger_enter with a tagged target or steps the world until a timer runs
 * out. What the component does to others arrives as lines in a log, and the order of those lines
 * is part of what is checked. Random rolls are scripted ahead of the call that draws them: the
 * status roll in SetSp, the pierce roll in the touch.
 */
#include <gtest/gtest.h>

#include <climits>

#include "combat/Bim_Shotgun.hpp"
#include "combat/Bim_Trigger.hpp"
#include "combat/Bim_Trigger_Sp.hpp"
#include "combat/Bomb_Trigger.hpp"
#include "combat/Bomb_Trigger2.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/physics_collider.hpp"
#include "engine/saturate.hpp"
#include "tests/combat/shot_fixture.hpp"

namespace {

using shot_fixture::Log;
using shot_fixture::Recording_Attack;
using shot_fixture::Shots;

TEST(ShotTargetKind, TagsClassifyInTableOrderAndOthersAreIgnored) {
    EXPECT_EQ(target_kind("ENEMY"), Target_Kind::Enemy);
    EXPECT_EQ(target_kind("ENEMY_SHIELD"), Target_Kind::Shield);
    EXPECT_EQ(target_kind("ENEMY_SHIELD_CRI"), Target_Kind::Shield_Cri);
    EXPECT_EQ(target_kind("ENEMY_SHIELD_1"), Target_Kind::Shield_1);
    EXPECT_EQ(target_kind("ENEMY_DIV"), Target_Kind::Div);
    EXPECT_EQ(target_kind("DES_BOX"), Target_Kind::Des_Box);
    // Tags must match in full and in case, so a lower-case tag counts as no target.
    EXPECT_EQ(target_kind("enemy"), Target_Kind::None);
    EXPECT_EQ(target_kind("ITEM_LOBBY"), Target_Kind::None);
    EXPECT_EQ(target_kind(""), Target_Kind::None);
}

TEST(ShotPacket, ProductsSaturateAndAHitNeverHeals) {
    // The product is formed in 64 bits and clamped to the int range afterwards. Multiplied as int
    // it would already have overflowed before the clamp.
    EXPECT_EQ(eng::sat_int(static_cast<std::int64_t>(INT_MAX) * 3), INT_MAX);
    EXPECT_EQ(eng::sat_int(-static_cast<std::int64_t>(INT_MAX) * 3), INT_MIN);
    EXPECT_EQ(eng::sat_int(1234), 1234);
    EXPECT_EQ(damage_packet::dealt(-5), 0);
    EXPECT_EQ(damage_packet::dealt(7), 7);
}

class Bullet : public Shots {
protected:
    // Arms a bullet in the usual order, packet first and then status. Without a status neither
    // SetSp is called nor a roll scripted.
    Bim_Trigger* make_bullet(const Damage_Packet& p, int sp = 0, int sp_chance = 0) {
        eng::Node* n = world.create("bullet");
        Bim_Trigger* b = n->add<Bim_Trigger>();
        b->SET_DAMAGE(p);
        if (sp > 0) {
            // SetSp draws this roll at once, and 0 is below every chance above 0, so the status is
            // sure to start on a target that can take one.
            world.random().script_ints({0});  // status roll
            b->SetSp(sp, sp_chance);
        }
        return b;
    }
};

// Each touched kind lets its share of the packet through; shields never
// take a status. Packet 250 damage, status 2 at 100 %, roll 0.
TEST_F(Bullet, EachKindAppliesItsHitRule) {
    struct Case {
        const char* tag;
        int critical;
        Log expected;
    };
    // A critical shield passes the full 250 to a critical hit and 0 to any other, ENEMY_SHIELD_1
    // passes 1 even to a critical, and a div part takes 0 from the packet. A hit worth 0 still
    // shows its number and still calls for damage.
    const Case cases[] = {
        {"ENEMY", 0, {"num 0 250", "status 2", "dmg 250"}},
        {"ENEMY", 1, {"fx critical", "num 1 250", "status 2", "dmg 250"}},
        {"ENEMY_SHIELD", 0, {"fx shield", "num 0 250", "dmg 250"}},
        {"ENEMY_SHIELD_CRI", 0, {"fx shield_cri", "num 0 0", "dmg 0"}},
        {"ENEMY_SHIELD_CRI", 1, {"fx shield_cri", "num 1 250", "dmg 250"}},
        {"ENEMY_SHIELD_1", 1, {"fx shield_1", "num 1 1", "dmg 1"}},
        {"ENEMY_DIV", 0, {"fx div", "num 0 0", "dmg 0"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Bim_Trigger* b = make_bullet({250, 0, c.critical}, 2, 100);
        eng::Node* t = target(c.tag);
        world.random().script_ints({100});  // pierce roll: ends here
        b->on_trigger_enter(*t);
        EXPECT_EQ(log, c.expected) << c.tag << " critical " << c.critical;
        EXPECT_TRUE(b->node().is_destroyed()) << c.tag;
    }
}

TEST_F(Bullet, DivideDamageIsItsOwnHitBeforeThePacketAndReachesDivParts) {
    Bim_Trigger* b = make_bullet({90, 0, 0});
    b->SET_DIDIVE_DAM(40);
    world.random().script_ints({100});
    b->on_trigger_enter(*target("ENEMY_DIV"));
    // The div part loses 40 from the divide damage, shown as number kind 12, and 0 from the
    // packet's 90. The divide hit deals before it shows its number, the packet's hit the other way
    // round.
    EXPECT_EQ(log, (Log{"fx div", "dmg 40", "num 12 40", "num 0 0", "dmg 0"}));
}

TEST_F(Bullet, NegativeFiguresDealAndShowZero) {
    Bim_Trigger* b = make_bullet({-300, 0, 0});
    b->SET_DIDIVE_DAM(-7);
    world.random().script_ints({100});
    // Both figures are raised to 0 separately, so the divide hit and the packet's hit each deal
    // and show 0 instead of giving health back.
    b->on_trigger_enter(*target("ENEMY"));
    EXPECT_EQ(log, (Log{"dmg 0", "num 12 0", "num 0 0", "dmg 0"}));
}

// The status roll is 0..100 and must be below the chance.
TEST_F(Bullet, StatusAtFullChanceStartsBelowRollHundredOnly) {
    for (int roll : {0, 99, 100}) {
        log.clear();
        eng::Node* n = world.create("bullet");
        Bim_Trigger* b = n->add<Bim_Trigger>();
        b->SET_DAMAGE({10, 0, 0});
        // This roll is drawn and kept by SetSp, while the one scripted further down is for the
        // pierce test during the touch.
        world.random().script_ints({roll});
        b->SetSp(5, 100);
        EXPECT_EQ(b->status_roll(), roll);
        world.random().script_ints({100});
        b->on_trigger_enter(*target("ENEMY"));
        const bool started = std::find(log.begin(), log.end(), "status 5") != log.end();
        EXPECT_EQ(started, roll < 100) << "roll " << roll;
    }
}

TEST_F(Bullet, PierceRollDecidesWhetherItFliesOnAndLosesAPointPerTarget) {
    struct Case {
        int pass;
        int roll;
        bool flies_on;
    };
    // The bullet flies on when the roll is below its chance, so chance 100 still ends on roll 100,
    // and chance 30 passes on 29 but not on 30. A chance of 30 that passes goes down to 29.
    const Case cases[] = {{0, 0, false}, {100, 99, true}, {100, 100, false}, {30, 29, true}, {30, 30, false}};
    for (const Case& c : cases) {
        Bim_Trigger* b = make_bullet({1, c.pass, 0});
        world.random().script_ints({c.roll});
        b->on_trigger_enter(*target("ENEMY"));
        EXPECT_EQ(!b->node().is_destroyed(), c.flies_on) << c.pass << " / " << c.roll;
        if (c.flies_on) {
            EXPECT_EQ(b->Pass_Number, c.pass - 1);
        }
    }
    // A target without an IEnemy still takes the pierce test.
    Bim_Trigger* b = make_bullet({1, 0, 0});
    world.random().script_ints({0});
    b->on_trigger_enter(*target("ENEMY", false));
    EXPECT_TRUE(b->node().is_destroyed());
}

TEST_F(Bullet, TemplatePierceChanceIsKeptWhenAsked) {
    eng::Node* n = world.create("bullet");
    Bim_Trigger* b = n->add<Bim_Trigger>();
    b->Pass_Number = 70;
    // The flag has to be set before SET_DAMAGE, which would otherwise replace the 70 with the
    // packet's 10. Damage and critical flag are taken from the packet either way.
    b->PASS_NOT_CHANGE = true;
    b->SET_DAMAGE({5, 10, 1});
    EXPECT_EQ(b->Pass_Number, 70);
    EXPECT_EQ(b->Damage, 5);
    EXPECT_EQ(b->Critical_Bool, 1);
}

TEST_F(Bullet, BombTypeArmsItsExplosionAndDealsNothingDirectly) {
    Bim_Trigger* b = make_bullet({500, 0, 1}, 3, 40);
    b->Bomb_Type = true;
    b->FX_HIT = "explosion";
    b->SET_DIDIVE_DAM(60);
    b->on_trigger_enter(*target("ENEMY"));
    // The spawned explosion receives damage and critical flag, then the status with its chance of
    // 40, then the divide damage. No damage line appears, because the bullet itself deals nothing
    // to the enemy it touched.
    EXPECT_EQ(log, (Log{"spawn explosion", "setdam 500 1", "SetSp 3 40", "SET_DIDIVE_DAM 60"}));
    EXPECT_TRUE(b->node().is_destroyed());
}

TEST_F(Bullet, BoxGetsOnlyItsEffectAndOtherTagsAreIgnored) {
    // Pierce chance 100 does not carry the bullet through a box: the box ends it, and FX_HIT is
    // not spawned there, only the box's own effect.
    Bim_Trigger* b = make_bullet({500, 100, 0});
    b->FX_HIT = "hit_fx";
    b->on_trigger_enter(*target("Untagged"));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(b->node().is_destroyed());
    b->on_trigger_enter(*target("DES_BOX"));
    EXPECT_EQ(log, (Log{"fx desbox"}));
    EXPECT_TRUE(b->node().is_destroyed());
}

TEST_F(Bullet, HitEffectFollowsTheEffectSwitch) {
    for (bool on : {true, false}) {
        log.clear();
        fb.effects_on = on;
        Bim_Trigger* b = make_bullet({3, 0, 0});
        b->FX_HIT = "hit_fx";
        world.random().script_ints({100});
        b->on_trigger_enter(*target("ENEMY"));
        // The hit effect is spawned ahead of the number and the damage, so looking at the first
        // line is enough in both cases.
        EXPECT_EQ(log.front() == "spawn hit_fx", on);
    }
}

TEST_F(Bullet, AnEndedBulletHitsNothingMoreInTheSameStep) {
    Bim_Trigger* b = make_bullet({8, 0, 0});
    world.random().script_ints({100});
    b->on_trigger_enter(*target("ENEMY"));
    const std::size_t after_first = log.size();
    // A destroyed node is still there until the step is over, so a second contact can reach the
    // bullet and has to be ignored.
    b->on_trigger_enter(*target("ENEMY"));
    EXPECT_EQ(log.size(), after_first);
}

TEST_F(Shots, ShotgunSharesPacketAndDivideDamageAmongItsPellets) {
    eng::Node* set = world.create("shotgun");
    Log pellets;
    Bim_Shotgun* gun = nullptr;
    std::vector<NodeRef> refs;
    for (int i = 0; i < 3; ++i) {
        eng::Node* p = world.create("pellet", set);
        p->add<Recording_Attack>(&pellets);
        refs.emplace_back(p);
    }
    gun = set->add<Bim_Shotgun>();
    gun->Bim_ob = refs;
    gun->awake();       // collect again now that the settings are in place
    gun->SetSp(0, 50);  // ignored
    // SetSp stores the status without telling the pellets. They hear of it during SET_DAMAGE,
    // which is why it comes first here.
    gun->SetSp(6, 50);
    // 100 shared among 3 pellets is 33 each and the remainder of 1 is lost, while pierce chance 20
    // and the critical flag go to each pellet whole. The divide damage of 10 becomes 3 each in the
    // same way.
    gun->SET_DAMAGE({100, 20, 1});
    gun->SET_DIDIVE_DAM(10);
    EXPECT_EQ(gun->pellet_count(), 3);
    EXPECT_EQ(gun->pellet_packet(), (Damage_Packet{33, 20, 1}));
    EXPECT_EQ(pellets,
              (Log{"SET_DAMAGE 33 20 1", "SetSp 6 50", "SET_DAMAGE 33 20 1", "SetSp 6 50", "SET_DAMAGE 33 20 1",
                   "SetSp 6 50", "SET_DIDIVE_DAM 3", "SET_DIDIVE_DAM 3", "SET_DIDIVE_DAM 3"}));
}

TEST_F(Shots, ShotgunWithoutPelletsSharesNothingAndNeverDividesByZero) {
    Bim_Shotgun* gun = world.create("shotgun")->add<Bim_Shotgun>();
    gun->SET_DAMAGE({100, 5, 0});
    gun->SET_DIDIVE_DAM(9);
    // With no pellets the damage share is 0, but pierce chance and critical flag stay in the
    // packet as given.
    EXPECT_EQ(gun->pellet_packet(), (Damage_Packet{0, 5, 0}));
    EXPECT_EQ(gun->pellet_divide_damage(), 0);
}

TEST_F(Shots, ShotgunEndsTheWholeSetAfterThreeSeconds) {
    Bim_Shotgun* gun = world.create("shotgun")->add<Bim_Shotgun>();
    eng::Node* n = &gun->node();
    const std::uint64_t id = n->id();
    for (int i = 0; i < 140; ++i) world.step(0.02f);  // 2.8 s
    EXPECT_NE(world.by_id(id), nullptr);
    for (int i = 0; i < 15; ++i) world.step(0.02f);
    EXPECT_EQ(world.by_id(id), nullptr);
}

TEST_F(Shots, SpecialBulletOnlyStartsItsStatusOnEnemyBodies) {
    for (const char* tag : {"ENEMY", "ENEMY_SHIELD"}) {
        log.clear();
        Bim_Trigger_Sp* sp = world.create("sp")->add<Bim_Trigger_Sp>();
        sp->SP_TYPE = 7;
        world.step(0.02f);  // start: pierce chance 0
        // Even the lowest roll is not below a chance of 0, so the bullet ends whatever it touches,
        // shield included.
        world.random().script_ints({0});
        sp->on_trigger_enter(*target(tag));
        EXPECT_EQ(log, std::string(tag) == "ENEMY" ? Log{"status 7"} : Log{}) << tag;
        EXPECT_TRUE(sp->node().is_destroyed()) << "pierce chance 0 always ends it";
    }
}

class Explosion : public Shots {
protected:
    Bomb_Trigger* make_explosion() {
        eng::Node* n = world.create("boom");
        // The collider goes on before Bomb_Trigger, which switches it off as soon as it is added.
        n->add<eng::CircleCollider>(2.0f, true);
        return n->add<Bomb_Trigger>();
    }
};

TEST_F(Explosion, DividesBeforeOrdinaryDamageAndShowsNumbersAtTheTarget) {
    Bomb_Trigger* bomb = make_explosion();
    bomb->setdam(700, 1);
    bomb->SET_DIDIVE_DAM(25);
    world.random().script_ints({0});
    bomb->SetSp(1, 100);
    bomb->on_trigger_enter(*target("ENEMY"));
    // The enemy takes 25 and 700 as two hits, each with its own number, and the status starts
    // between them.
    EXPECT_EQ(log, (Log{"fx critical", "dmg 25", "num 12 25", "num 1 700", "status 1", "dmg 700"}));
    bomb->on_trigger_enter(*target("DES_BOX"));
    EXPECT_EQ(log.size(), 6u) << "a box takes nothing from an explosion";
    // A hit does not use the explosion up, so it can go on to strike other targets while its
    // collider is on.
    EXPECT_FALSE(bomb->node().is_destroyed());
}

TEST_F(Explosion, ColliderIsOnlyOnForItsWindowAfterStart) {
    Bomb_Trigger* bomb = make_explosion();
    eng::Collider* c = bomb->node().get<eng::Collider>();
    EXPECT_FALSE(c->enabled()) << "off until armed and started";
    world.step(0.02f);
    EXPECT_TRUE(c->enabled());
    // 24 steps of 0.02 s make 0.48 s, just inside the window, and the next three bring it to 0.54
    // s, just past it.
    for (int i = 0; i < 23; ++i) world.step(0.02f);
    EXPECT_TRUE(c->enabled()) << "still on before 0.5 s";
    for (int i = 0; i < 3; ++i) world.step(0.02f);
    EXPECT_FALSE(c->enabled());
}

TEST_F(Shots, SecondBombPassesEnemiesAndExplodesOnShieldsWhenBombType) {
    Bomb_Trigger2* b = world.create("bomb2")->add<Bomb_Trigger2>();
    // Pierce works as a plain count here, not as a chance: with 1 the first enemy brings it to 0,
    // the shield costs nothing, and the second enemy ends the bomb. No roll is scripted for any of
    // it.
    b->SET_DAMAGE({320, 1, 0});
    b->on_trigger_enter(*target("ENEMY"));
    EXPECT_EQ(log, (Log{"SetTextData 320"}));
    EXPECT_FALSE(b->node().is_destroyed());
    EXPECT_EQ(b->Pass_Number, 0);
    b->on_trigger_enter(*target("ENEMY_SHIELD"));
    EXPECT_FALSE(b->node().is_destroyed()) << "a shield stops only a bomb-type";
    b->on_trigger_enter(*target("ENEMY"));
    EXPECT_TRUE(b->node().is_destroyed());

    log.clear();
    Bomb_Trigger2* c = world.create("bomb2")->add<Bomb_Trigger2>();
    c->Bomb_Type = true;
    c->FX_HIT = "explosion";
    c->setdam(90, 1);
    c->on_trigger_enter(*target("ENEMY_SHIELD_1"));
    // The critical flag of 1 given to setdam does not reach the explosion, which is armed with 0.
    // One set through SET_DAMAGE does, as the test below shows.
    EXPECT_EQ(log, (Log{"spawn explosion", "setdam 90 0"}));
    EXPECT_TRUE(c->node().is_destroyed());
}

// Both thrown bombs explode where they are once their time is up (not at the
// ordinary bullet's 2 s), arming the explosion with damage and critical flag
// only.
TEST_F(Shots, ThrownBombsExplodeAfterTheirTimeArmedWithDamageAndCriticalOnly) {
    Bim_Trigger* thrown = world.create("thrown")->add<Bim_Trigger>();
    thrown->Bool_Bomb_Throw = true;
    thrown->Bomb_Time = 2.5f;
    thrown->FX_HIT = "explosion";
    thrown->SET_DAMAGE({400, 0, 1});
    // The status and divide damage are there to be left out: neither may appear in the log when
    // the thrown bomb explodes.
    thrown->SetSp(3, 50);
    thrown->SET_DIDIVE_DAM(20);
    Bomb_Trigger2* arcing = world.create("arcing")->add<Bomb_Trigger2>();
    arcing->Bomb_Time = 1.0f;
    arcing->FX_HIT = "explosion";
    arcing->SET_DAMAGE({300, 2, 1});
    // Both bombs are gone before the test ends, so they are looked up by id and not through their
    // pointers.
    const std::uint64_t thrown_id = thrown->node().id();
    const std::uint64_t arcing_id = arcing->node().id();

    for (int i = 0; i < 45; ++i) world.step(0.02f);  // 0.9 s
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 10; ++i) world.step(0.02f);  // 1.1 s
    EXPECT_EQ(log, (Log{"spawn explosion", "setdam 300 1"}));
    EXPECT_EQ(world.by_id(arcing_id), nullptr);
    for (int i = 0; i < 50; ++i) world.step(0.02f);  // 2.1 s
    EXPECT_NE(world.by_id(thrown_id), nullptr) << "a thrown bomb does not time out at 2 s";
    for (int i = 0; i < 25; ++i) world.step(0.02f);  // 2.6 s
    EXPECT_EQ(log, (Log{"spawn explosion", "setdam 300 1", "spawn explosion", "setdam 400 1"}));
    EXPECT_EQ(world.by_id(thrown_id), nullptr);
}

// The pellet set's setdam only sets its divide share, handed to nobody, and
// its status draws no roll (the set never hits anything itself).
TEST_F(Shots, ShotgunSetdamKeepsItsFigureAndItsStatusDrawsNoRoll) {
    eng::Node* set = world.create("shotgun");
    Log pellets;
    eng::Node* p = world.create("pellet", set);
    p->add<Recording_Attack>(&pellets);
    Bim_Shotgun* gun = set->add<Bim_Shotgun>();
    gun->Bim_ob = {NodeRef(p)};
    gun->awake();
    gun->setdam(50, 1);
    EXPECT_EQ(gun->pellet_divide_damage(), 50);
    EXPECT_EQ(gun->pellet_packet(), (Damage_Packet{0, 0, 0}));
    world.random().script_ints({42});
    gun->SetSp(2, 30);
    // The test draws the scripted 42 itself. Had SetSp taken a roll, that value would already be
    // used up. The upper bound of 101 is exclusive, which gives the status roll's range of 0 to
    // 100.
    EXPECT_EQ(world.random().range(0, 101), 42);
    EXPECT_TRUE(pellets.empty());
}

}  // namespace
