// Mercenaries and robot towers: their figures from the save and the tables,
// their clocks, magazines and rolls, and the switch their owners use.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "engine/node.hpp"
#include "tests/combat/ally_fixture.hpp"

namespace {

using ally_fixture::Allies;

class Mercenary : public Allies {
protected:
    Parts_Friends* f = nullptr;

    // Mercenary 0 with weapon kWeapon (edited) in skin kSkin (edited), started.
    Parts_Friends& make(
        const std::function<void(RefWeapons&)>& weapon, const std::function<void(RefSkin&)>& skin = [](RefSkin&) {}) {
        add_weapon(kWeapon, [&](RefWeapons& w) {
            w.W_DAMAGE = 1000;
            w.W_HEAD_PERSENT = -1;  // no critical unless a test asks
            w.W_HEAD_DAMAGE = 0;
            w.W_DOUBLE_PERSENT = -1;
            w.W_PASS_PERSENT = 7;
            w.W_BULLET = 1000;
            w.W_AT_SPEED = 0.3f;
            w.W_BULLET_INDEX = 0;
            w.W_GUNFIRE_INDEX = 0;
            w.W_BULLET_EMPTY_INDEX = 0;
            weapon(w);
        });
        add_skin(kSkin, [&](RefSkin& s) {
            s.S_ATTACK_SPEED = 0;
            s.S_BULLET = 0;
            s.S_RELOAD = 0;
            skin(s);
        });
        gd.Friend_Equiped[0] = kSkin;
        gd.Weapon_Friend_Equiped[0] = kWeapon;
        gd.Weapon_Friend_Equiped_Plus[0] = 0;
        gd.Weapon_Friend_Equiped_Sp[0] = 0;
        eng::Node* n = world.create("Friend_0");
        f = n->add<Parts_Friends>(make_ally_env());
        f->Friend_Numb = 0;
        world.step(0.0f);
        log.clear();
        return *f;
    }
    // One shot carried out (its work lands 0.01 s after the trigger).
    void shoot() {
        f->Attack_Fire();
        world.step(0.02f);
    }
};

TEST_F(Mercenary, DamageFromWeaponLevelAbilityAndItsCritical) {
    // 1,000 at level 5 is 2,000; ability 44 at level 3 adds 1.5 % of that.
    gd.Ability_Lv[44] = 3;
    Parts_Friends& m = make([](RefWeapons& w) { w.W_HEAD_PERSENT = 100; });
    gd.Weapon_Friend_Equiped_Plus[0] = 5;
    m.SetPlayer_Gun();
    EXPECT_EQ(m.DAMAGE, 2000 + 30);
    EXPECT_EQ(m.CRI_DAMAGE, 50);
    shoot();
    // Head damage 0 makes a critical 1.5 times the damage, on a bigger bullet.
    EXPECT_EQ(packets(), (std::vector<std::string>{"SET_DAMAGE 3045 7 1"}));
    EXPECT_EQ(m.last_critical(), 1);
    eng::Node* bullet = world.find("bullet");
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->local_scale().x, 1.25f);
    EXPECT_FLOAT_EQ(gd.Pro_Exp_Wp[kWeapon], 1.0f);  // a point of proficiency for its gun
}

TEST_F(Mercenary, HugeDamageSaturatesInsteadOfWrapping) {
    gd.Ability_Lv[44] = 200;  // +100 %
    Parts_Friends& m = make([](RefWeapons& w) { w.W_DAMAGE = 2000000000; });
    EXPECT_EQ(m.DAMAGE, INT_MAX);
    EXPECT_EQ(m.shots_fired(), 0u);
}

TEST_F(Mercenary, SkinShortensTheReloadAddsBulletsAndSpeed) {
    Parts_Friends& m = make(
        [](RefWeapons& w) {
            w.W_BULLET = 2;
            w.W_RELOADTIME = 2.0f;
        },
        [](RefSkin& s) {
            s.S_RELOAD = 25;
            s.S_BULLET = 1;
            s.S_ATTACK_SPEED = 100;
        });
    EXPECT_FLOAT_EQ(m.reduce_reload_time(), 0.5f);
    EXPECT_FLOAT_EQ(m.RELOAD_TIME, 1.5f);
    EXPECT_EQ(m.BULLET_MAX, 3);
    EXPECT_FLOAT_EQ(m.attack_speed_added(), 2.0f);

    // Switched on but firing only when the test says.
    m.ATTACK_SPEED = 1000.0f;
    world.send(&m.node(), "Active_This", true);
    for (int i = 0; i < 3; ++i) shoot();
    EXPECT_EQ(m.BULLET_NOW, 0);
    EXPECT_FALSE(m.RELOADING);
    shoot();  // empty: the reload starts
    EXPECT_TRUE(m.RELOADING);
    frames(25, 0.02f);  // 0.5 s into it
    const float into = m.RELOAD_TIME_Stream;
    shoot();  // empty and reloading: nothing fired, the reload goes on
    EXPECT_GT(m.RELOAD_TIME_Stream, into);
    EXPECT_EQ(packets().size(), 3u);
    frames(60, 0.02f);
    EXPECT_FALSE(m.RELOADING);
    EXPECT_EQ(m.BULLET_NOW, 3);
}

TEST_F(Mercenary, FiresByItsOwnClockOnlyWhileSwitchedOn) {
    Parts_Friends& m = make([](RefWeapons& w) { w.W_AT_SPEED = 0.25f; });
    frames(50, 0.02f);
    EXPECT_EQ(m.shots_fired(), 0u);
    world.send(&m.node(), "Active_This", true);
    frames(50, 0.02f);  // 1 s: a shot every 0.25 s
    EXPECT_GE(m.shots_fired(), 3u);
    EXPECT_LE(m.shots_fired(), 4u);
    world.send(&m.node(), "Active_This", false);
    const auto fired = m.shots_fired();
    frames(50, 0.02f);
    EXPECT_EQ(m.shots_fired(), fired);
}

TEST_F(Mercenary, SpecialOptionFromTheSaveCarriesNoBonus) {
    Parts_Friends& m = make([](RefWeapons&) {});
    gd.Weapon_Friend_Equiped_Sp[0] = 2;  // tier 0, status 2
    m.SetPlayer_Gun();
    EXPECT_EQ(m.SP_INDEX, 2);
    EXPECT_EQ(m.SP_PERSENT, 200);
}

// The special roll is 1..100 against a chance out of 10,000, and only with a
// second bullet: a chance of 200 fires it with every second bullet.
TEST_F(Mercenary, SpecialRollOfOneToHundredAtItsBoundaries) {
    struct Case {
        int chance;
        int double_roll;  // the second bullet comes with a roll of 0 (chance 0)
        int sp_roll;
        bool fires;
    };
    const Case cases[] = {
        {200, 0, 100, true}, {200, 0, 1, true}, {100, 0, 100, true}, {99, 0, 100, false},
        {1, 0, 1, true},     {0, 0, 1, false},  {200, 1, 1, false},
    };
    Parts_Friends& m = make([](RefWeapons& w) { w.W_DOUBLE_PERSENT = 0; });
    for (const Case& c : cases) {
        m.SP_INDEX = 1;
        m.SP_PERSENT = c.chance;
        log.clear();
        world.random().script_ints({99, c.double_roll, c.sp_roll});
        shoot();
        EXPECT_EQ(count("spawn sp1"), c.fires ? 1 : 0) << c.chance << " vs " << c.sp_roll;
        EXPECT_EQ(packets().size(), c.double_roll == 0 ? 2u : 1u);
        if (c.double_roll != 0) {
            // No second bullet: no special roll was drawn, the scripted one waits.
            world.random().clear_script();
        }
    }
}

TEST_F(Mercenary, UnknownTemplateIndexTakesTheLastAndABadSlotArmsNothing) {
    Parts_Friends& m = make([](RefWeapons& w) {
        w.W_BULLET_INDEX = 9;
        w.W_GUNFIRE_INDEX = 9;
    });
    EXPECT_EQ(m.Bim_Ob, "bullet");
    EXPECT_EQ(m.EF_Slash, "flash");
    m.Friend_Numb = 3;
    m.GUN_NUMBER = -5;
    m.SetPlayer_Gun();
    EXPECT_EQ(m.GUN_NUMBER, -5);
}

// ---------------------------------------------------------------- robot towers

class Tower : public Allies {
protected:
    Parts_Tower* t = nullptr;

    // Robot 0 with damage percent `percent` at level 0 and `speed` seconds a shot.
    Parts_Tower& make(int percent, float speed, std::vector<std::string> bullets = {"bullet"}) {
        RefRobot r = tables.refRobot.at(0);
        r.W_DAMAGE = percent;
        r.W_AT_SPEED = speed;
        r.W_PASS_PERSENT = 4;
        tables.refRobot.clear();
        EXPECT_TRUE(tables.refRobot.insert(0, r));
        eng::Node* n = world.create("Robot_0");
        t = n->add<Parts_Tower>(make_ally_env());
        t->Robot_Numb = 0;
        t->Ob_Bim_All = std::move(bullets);
        t->Ob_Gunfire = "flash";
        world.step(0.0f);
        world.send(n, "SetTurret");
        log.clear();
        return *t;
    }
    // Seconds (from now, in frames of 0.01 s) at which shots land within `span`.
    std::vector<float> shot_times(float span) {
        std::vector<float> at;
        const int steps = static_cast<int>(span / 0.01f + 0.5f);
        for (int i = 1; i <= steps; ++i) {
            const std::size_t before = packets().size();
            world.step(0.01f);
            if (packets().size() > before) at.push_back(0.01f * static_cast<float>(i));
        }
        return at;
    }
};

TEST_F(Tower, BulletByLevelBandLastForHigherLevels) {
    struct Case {
        int level;
        int templates;
        const char* expected;
    };
    const Case cases[] = {{12, 4, "b2"}, {12, 2, "b1"}, {0, 4, "b0"}, {4, 4, "b0"}, {5, 4, "b1"}, {-3, 4, "b0"}};
    Parts_Tower& r = make(100, 0.5f);
    for (const Case& c : cases) {
        gd.Robot_Lv[0] = c.level;
        r.Ob_Bim_All.clear();
        for (int i = 0; i < c.templates; ++i) r.Ob_Bim_All.push_back("b" + std::to_string(i));
        r.SetTurret();
        EXPECT_EQ(r.bullet(), c.expected) << "level " << c.level;
    }
}

TEST_F(Tower, DamageIsItsShareOfTheHeroDamageFrozenUntilTheNextSetUp) {
    hero_damage(1000, kWeapon);
    ASSERT_EQ(db->Get_Total_Damage(), 1000);
    Parts_Tower& r = make(150, 0.5f);
    EXPECT_FLOAT_EQ(r.damage_share(), 1.5f);
    EXPECT_EQ(r.Damage, 1500);
    r.Active_This(true);
    shot_times(1.6f);
    ASSERT_FALSE(packets().empty());
    EXPECT_EQ(packets().front(), "SET_DAMAGE 1500 4 0");  // never a critical

    // A stronger hero reaches the tower only at its next set-up.
    hero_damage(2000, kWeapon + 1);
    log.clear();
    shot_times(0.6f);
    ASSERT_FALSE(packets().empty());
    EXPECT_EQ(packets().back(), "SET_DAMAGE 1500 4 0");
    world.send(&r.node(), "SetTurret");
    log.clear();
    shot_times(0.6f);
    ASSERT_FALSE(packets().empty());
    EXPECT_EQ(packets().back(), "SET_DAMAGE 3000 4 0");
}

TEST_F(Tower, WarmsUpOneSecondThenFiresEveryIntervalAndSwitchingRestartsIt) {
    Parts_Tower& r = make(100, 0.5f);
    EXPECT_TRUE(shot_times(2.0f).empty());  // off
    world.send(&r.node(), "Active_This", true);
    std::vector<float> at = shot_times(2.05f);
    ASSERT_EQ(at.size(), 2u);
    // 1 s warm-up, then 0.5 s of its clock; each shot within two frames (the
    // clock starts from 0 again after a shot, dropping the frame's rest).
    EXPECT_NEAR(at[0], 1.5f, 0.021f);
    EXPECT_NEAR(at[1] - at[0], 0.5f, 0.021f);
    EXPECT_TRUE(r.warmed_up());

    // Switched again: the warm-up starts over.
    world.send(&r.node(), "Active_This", true);
    EXPECT_FALSE(r.warmed_up());
    at = shot_times(1.45f);
    EXPECT_TRUE(at.empty());
    at = shot_times(0.1f);
    EXPECT_EQ(at.size(), 1u);

    world.send(&r.node(), "Active_This", false);
    EXPECT_TRUE(shot_times(2.0f).empty());
}

TEST_F(Tower, FlashOnlyWhileDecorativeEffectsAreOn) {
    Parts_Tower& r = make(100, 0.5f);
    r.Shot_Normal();
    EXPECT_EQ(count("spawn flash"), 1);
    prefs->set_int("effect2d_on", 1);
    r.Shot_Normal();
    EXPECT_EQ(count("spawn flash"), 1);
    EXPECT_EQ(count("spawn bullet"), 2);
}

}  // namespace
