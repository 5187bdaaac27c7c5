/*
 * Checks how the lobby hero loads its gun, fires and reloads, mostly by comparing logged spawns
 * and messages or the shot counter with hand-worked numbers. Tests set saved data, tables or
 * preferences, build the hero, overwrite fields where exact values matter, then drive it by taps
 * or by stepping frames. Scripted random integers are used up in a fixed order for each tap:
 * critical roll, second-bullet roll, then special-bullet roll. Timed tests rely on frames of 0.02
 * s unless a length is passed.
 */
#include <gtest/gtest.h>

#include <climits>

#include "tests/combat/hero_fixture.hpp"

namespace {

using hero_fixture::Hero;
using hero_fixture::Log;

TEST_F(Hero, GunLoadTakesTheWeaponRowAndTheRuleTotals) {
    Player_Hero_Lobby& h = make_hero();
    const RefWeapons& w = tables.refWeapons.at(gd.Weapon_Equiped[0]);
    EXPECT_EQ(h.GUN_NUMBER, gd.Weapon_Equiped[0]);
    EXPECT_EQ(h.DAMAGE, db->Get_Total_Damage());
    // Critical chance, critical damage and pass are sums of a rule total and the weapon row, while
    // DAMAGE above is compared with the rule total alone.
    EXPECT_EQ(h.CRI_PERSENT, db->Get_Total_Added_Cri_Persent() + w.W_HEAD_PERSENT);
    EXPECT_EQ(h.CRI_DAMAGE, db->Get_Total_Added_Cri_Damage() + w.W_HEAD_DAMAGE);
    EXPECT_EQ(h.PASS_NUM, db->Get_Total_Added_Pass_Persent() + w.W_PASS_PERSENT);
    EXPECT_EQ(h.BULLET_MAX, w.W_BULLET + db->Get_Total_Bullet_Added());
    EXPECT_EQ(h.BULLET_NOW, h.BULLET_MAX);
    // The row's speed is loaded unscaled; the attack-speed bonus acts on the shot clock instead,
    // so applying it here too would count it twice.
    EXPECT_FLOAT_EQ(h.ATTACK_SPEED, w.W_AT_SPEED);
    EXPECT_FLOAT_EQ(h.Bullet_Pos_x.x, w.W_BULLET_X_POS);
    EXPECT_EQ(h.Bim_Ob, "bullet");
    EXPECT_EQ(h.EF_Slash, "flash");
    EXPECT_EQ(h.Bim_Empty_Ob, "casing");
    EXPECT_FALSE(h.touch_attack_bought());
    // The ability value is in hundredths: 250 would load as 2.5.
    EXPECT_FLOAT_EQ(h.Touching_Speed, static_cast<float>(db->GetData_Ability_TouchingSpeed_Now()) / 100.0f);
}

TEST_F(Hero, ReloadTimeHasAFloorAndLookIndicesOutsideTheListsNameNothing) {
    RefWeapons w = tables.refWeapons.at(1);
    w.W_RELOADTIME = 0.04f;
    w.W_BULLET_INDEX = 9;
    // The altered copy of row 1 must be in the table and equipped before make_hero, which loads
    // the gun.
    tables.refWeapons.insert(950, w);
    gd.Weapon_Equiped[0] = 950;
    Player_Hero_Lobby& h = make_hero();
    // The row's 0.04 s is raised to the 0.05 s floor.
    EXPECT_FLOAT_EQ(h.RELOAD_TIME, 0.05f);
    EXPECT_EQ(h.Bim_Ob, "");
    tap();
    EXPECT_EQ(count("spawn bullet"), 0);
}

TEST_F(Hero, MissingWeaponRowLeavesAnEmptyMagazine) {
    gd.Weapon_Equiped[0] = 4321;
    Player_Hero_Lobby& h = make_hero();
    EXPECT_EQ(h.BULLET_MAX, 0);
    tap();
    EXPECT_EQ(count("spawn bullet"), 0);
    // With a maximum of 0 the first tap already finds the magazine empty, so it starts a reload
    // instead of firing.
    EXPECT_TRUE(h.RELOADING);
}

TEST_F(Hero, CriticalRuleAndItsSaturation) {
    struct Case {
        int damage, cri_persent, cri_damage, roll;
        bool skill1;
        int sent, critical;
    };
    // A roll at or below the chance is critical: 10 against 10 % gives 1000 + 50 % = 1500, 11
    // stays at 1000. Skill 1 makes even a roll of 99 critical at 0 %. In the last row 2000000000
    // doubled would be 4000000000, past the int range, so INT_MAX is sent.
    const Case cases[] = {
        {1000, 10, 50, 10, false, 1500, 1},
        {1000, 10, 50, 11, false, 1000, 0},
        {1000, 0, 50, 0, false, 1500, 1},  // the 1 % at 0 %
        {1000, 0, 50, 1, false, 1000, 0},
        {1000, 0, 50, 99, true, 1500, 1},
        {2000000000, 100, 100, 0, false, INT_MAX, 1},
    };
    Player_Hero_Lobby& h = make_plain_hero();
    for (const Case& c : cases) {
        // Must come before the assignments below, so that nothing it loads can replace the case's
        // values.
        h.SetPlayerData();  // ends any skill
        h.DAMAGE = c.damage;
        h.CRI_PERSENT = c.cri_persent;
        h.CRI_DAMAGE = c.cri_damage;
        h.PASS_NUM = 7;
        if (c.skill1) activate(1);
        log.clear();
        // The 99 is the second-bullet roll, a miss, so exactly one damage packet is expected.
        world.random().script_ints({c.roll, 99});
        tap();
        EXPECT_EQ(h.last_damage(), c.sent) << c.damage << " roll " << c.roll;
        EXPECT_EQ(h.last_critical(), c.critical);
        const std::string packet = "SET_DAMAGE " + std::to_string(c.sent) + " 7 " + std::to_string(c.critical);
        EXPECT_EQ(count(packet), 1) << packet;
        EXPECT_EQ(count("spawn head_shot"), c.critical);
        EXPECT_EQ(count("spawn flash"), 1);
    }
}

TEST_F(Hero, SecondBulletByRollOrSkillZeroWithDivideDamageOnTheFirstOnly) {
    struct Case {
        int persent, roll;
        bool skill0;
        int bullets;
    };
    // The second bullet also comes on a roll equal to the chance: 30 against 30 fires two, 31
    // fires one. Skill 0 gives two even at 0 % with a roll of 99.
    const Case cases[] = {{30, 30, false, 2}, {30, 31, false, 1}, {0, 99, true, 2}, {100, 0, false, 2}};
    Player_Hero_Lobby& h = make_plain_hero();
    for (const Case& c : cases) {
        // Ends the skill of the case before; left on, it would give the last case its second
        // bullet whatever the roll.
        h.POWERUP_MODE[0] = false;
        if (c.skill0) activate(0);
        log.clear();
        h.DIVIVE_DAM = 44;
        h.DOUBLESHOT_PERSENT = c.persent;
        world.random().script_ints({99, c.roll});
        tap();
        EXPECT_EQ(count("spawn bullet"), c.bullets) << c.persent << " / " << c.roll;
        EXPECT_EQ(count("SET_DAMAGE 1000 7 0"), c.bullets);
        // One message even when two bullets leave; both carry the full 1000 damage.
        EXPECT_EQ(count("SET_DIDIVE_DAM 44"), 1);
        EXPECT_EQ(count("spawn casing"), c.bullets) << "casings while the effect switch is on";
    }
}

TEST_F(Hero, CasingsFollowTheEffectPreference) {
    make_plain_hero();
    // A stored 1 switches the casings off, despite the key's name; the bullet is still spawned.
    prefs->set_int("effect2d_on", 1);
    world.random().script_ints({99, 99});
    tap();
    EXPECT_EQ(count("spawn bullet"), 1);
    EXPECT_EQ(count("spawn casing"), 0);
}

TEST_F(Hero, SpecialBulletRollsOutOfTenThousand) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.SP_INDEX = 2;
    // 200 in ten thousand is 2 %, and the limit itself counts: 200 spawns the special bullet, 201
    // does not.
    h.SP_PERSENT = 200;
    for (int roll : {1, 200, 201, 10000}) {
        log.clear();
        world.random().script_ints({99, 99, roll});
        tap();
        EXPECT_EQ(count("spawn sp2"), roll <= 200 ? 1 : 0) << "roll " << roll;
    }
}

TEST_F(Hero, SpecialOptionChanceIsScaledAndNeverNegative) {
    Player_Hero_Lobby& h = make_hero();
    h.Set_Sp(0);
    EXPECT_EQ(h.SP_INDEX, 0);
    EXPECT_EQ(h.SP_PERSENT, 0);
    const int up = db->Get_Total_Added_Bullet_Sp_Per_Up();
    const std::vector<int> v = db->Get_IntArray_ValueData_Sp(12);
    h.Set_Sp(12);
    EXPECT_EQ(h.SP_INDEX, v[0]);
    // The bonus is a percentage of the option's own chance, and the fraction is cut: 150 with a
    // bonus of 25 gives 187.5, stored as 187.
    EXPECT_EQ(h.SP_PERSENT, static_cast<int>(static_cast<float>(v[1]) * (1.0f + static_cast<float>(up) / 100.0f)));
}

TEST_F(Hero, TapsCountFifteenPerRunningSecondAndNothingFiresUnasked) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ATTACK_SPEED = 0.05f;
    frames(50);  // auto fire off, field not held
    EXPECT_EQ(h.shots_fired(), 0u);
    // Line the taps up with the start of a window.
    while (h.taps_in_window() != 0 || world.clock().frame_count() % 50 != 0) {
        frames(1);
        // Ends the wait even if the two conditions never meet.
        if (world.clock().frame_count() > 400) break;
    }
    const std::uint64_t before = h.shots_fired();
    for (int i = 0; i < 16; ++i) h.toclick_attack();
    frames(1);
    // The sixteenth tap is dropped, not queued: the total further down is 16 after one more tap,
    // not 17.
    EXPECT_EQ(h.shots_fired() - before, 15u);
    EXPECT_EQ(h.taps_in_window(), 15);
    frames(50);  // the window has started again
    h.toclick_attack();
    frames(1);
    EXPECT_EQ(h.shots_fired() - before, 16u);
}

TEST_F(Hero, ShotClockFiresOnlyWithAutoFireAndRunsFasterByTheBonus) {
    Player_Hero_Lobby& h = make_plain_hero();
    // The clock runs faster by the attack-speed bonus: a shot every 5 frames.
    h.ATTACK_SPEED = 0.19f * h.attack_speed_added();
    frames(30, 0.04f);
    EXPECT_EQ(h.shots_fired(), 0u);
    prefs->set_int("autooff", 1);
    frames(30, 0.04f);
    settle();
    EXPECT_EQ(h.shots_fired(), 6u);
}

TEST_F(Hero, HoldClockWithAndWithoutTheTouchAbility) {
    // Without ability 6: only while held, at the touch speed.
    {
        Player_Hero_Lobby& h = make_plain_hero();
        h.ATTACK_SPEED = 0.19f;
        h.Touching_Speed = 2.0f;
        frames(30, 0.04f);
        EXPECT_EQ(h.shots_fired(), 0u);
        h.toclick_attack_on();
        frames(30, 0.04f);  // 0.08 a frame: a shot every 3 frames
        settle();
        EXPECT_EQ(h.shots_fired(), 10u);
        h.toclick_attack_off();
        // The first hero goes before the second is built; the step of zero length adds no time to
        // the clocks.
        h.node().destroy();
        world.step(0.0f);
    }
    // With it and auto fire on: every 0.1 s without touching, besides the shot clock.
    gd.Ability_Lv[6] = 1;
    prefs->set_int("autooff", 1);
    Player_Hero_Lobby& h = make_plain_hero();
    ASSERT_TRUE(h.touch_attack_bought());
    h.ATTACK_SPEED = 0.19f * h.attack_speed_added();
    const std::uint64_t before = h.shots_fired();
    frames(30, 0.04f);
    settle();
    // The shot clock gives 30 / 5 = 6; the touch clock passes 0.1 s every third frame (0.12),
    // giving 30 / 3 = 10.
    EXPECT_EQ(h.shots_fired() - before, 6u + 10u);
}

TEST_F(Hero, EmptyMagazineReloadsAndTapsShortenTheReload) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.BULLET_MAX = 12;
    h.BULLET_NOW = 2;
    h.RELOAD_TIME = 1.0f;
    tap();
    tap();
    EXPECT_EQ(h.shots_fired(), 2u);
    EXPECT_EQ(h.BULLET_NOW, 0);
    h.toclick_attack();  // empty: starts the reload, no shot
    EXPECT_TRUE(h.RELOADING);
    EXPECT_FLOAT_EQ(h.reload_clock(), 0.0f);
    h.toclick_attack();  // reloading: 0.5 s off
    EXPECT_FLOAT_EQ(h.reload_clock(), 0.5f);
    frames(1);
    EXPECT_EQ(h.shots_fired(), 2u);
    frames(24);  // 0.52 + 0.48 = 1.0 s on the clock
    EXPECT_TRUE(h.RELOADING);
    frames(2);
    EXPECT_FALSE(h.RELOADING);
    EXPECT_EQ(h.BULLET_NOW, 12);
}

TEST_F(Hero, AutoFireOnAnEmptyMagazineWaitsForTheReloadWithoutShorteningIt) {
    Player_Hero_Lobby& h = make_plain_hero();
    prefs->set_int("autooff", 1);
    h.ATTACK_SPEED = 0.01f;
    h.BULLET_NOW = 0;
    h.RELOAD_TIME = 3.0f;
    frames(10);
    EXPECT_TRUE(h.RELOADING);
    EXPECT_EQ(h.shots_fired(), 0u);
    // Ten frames add about 0.2 s. One shortening as by a tap would add 0.5 s and break this limit.
    EXPECT_LT(h.reload_clock(), 0.25f);
}

TEST_F(Hero, UnlimitedAmmunitionUsesNoBullets) {
    Player_Hero_Lobby& h = make_plain_hero();
    activate(2);
    // With one bullet left, a tap that used ammunition would empty the magazine and the next would
    // reload instead of firing.
    h.BULLET_NOW = 1;
    for (int i = 0; i < 5; ++i) tap();
    EXPECT_EQ(h.shots_fired(), 5u);
    EXPECT_EQ(h.BULLET_NOW, 1);
}

TEST_F(Hero, InactiveHeroDoesNotFireByItself) {
    Player_Hero_Lobby& h = make_plain_hero();
    prefs->set_int("autooff", 1);
    h.ATTACK_SPEED = 0.05f;
    world.send(&h.node(), "Active_This", false);
    frames(20);
    EXPECT_EQ(h.shots_fired(), 0u);
    world.send(&h.node(), "Active_This", true);
    frames(20);
    EXPECT_GT(h.shots_fired(), 0u);
}

TEST_F(Hero, EveryShotAddsOnePointOfWeaponProficiency) {
    make_plain_hero();
    const float before = eq->Get_Now_Pro_Data(1, hero->GUN_NUMBER)[1];
    // Two misses keep the tap to a single plain bullet, so the gain of 1 belongs to one shot.
    world.random().script_ints({99, 99});
    tap();
    EXPECT_FLOAT_EQ(eq->Get_Now_Pro_Data(1, hero->GUN_NUMBER)[1], before + 1.0f);
}

}  // namespace
