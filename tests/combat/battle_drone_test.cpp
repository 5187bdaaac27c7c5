// The battle drone (set-up, cooldown, bursts, damage per muzzle), the looks
// (variants and sprite orders) and the wide-view switch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Option_InGame.hpp"
#include "combat/SetSkin_HR.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "tests/combat/ally_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using ally_fixture::Allies;

// Runs the drone on a world the tests step by hand, so each clock reading depends only on the
// frames a test asks for. The rule book and record come from the hero fixture, and shots are read
// back from its log.
class BattleDrone : public Allies {
protected:
    Set_Drone_Ob_Start* d = nullptr;
    eng::Node* bar_holder = nullptr;
    eng::Node* bar = nullptr;

    // Drone level 1 with the given figures and a body of `muzzles` muzzles,
    // beside a hero of total damage 1,000; started.
    Set_Drone_Ob_Start& make(float percent, int shots, float cooldown, int muzzles = 3, int level = 1) {
        // The row is copied before the table is cleared, so the figures a test doesn't set keep
        // their table values. Afterwards row 1 is the only one, whatever level the test asks for.
        RefDrone row = tables.refDrone.at(1);
        row.DR_SHOT_DAMAGE_PERSENT = percent;
        row.DR_SHOT_NUMB = shots;
        row.DR_SHOT_COLDTIME = cooldown;
        tables.refDrone.clear();
        EXPECT_TRUE(tables.refDrone.insert(1, row));
        gd.Artipact_Lv[0] = level;
        hero_damage(1000, kWeapon);
        EXPECT_EQ(db->Get_Total_Damage(), 1000);
        eng::Node* n = world.create("Battle_Drone");
        d = n->add<Set_Drone_Ob_Start>(make_ally_env());
        eng::Node* body = world.create("Drone_1", n);
        auto* in = body->add<Attack_Drone_In>();
        // The number of muzzles sets both how many bullets a volley spawns and how far the damage
        // is split, so 0 is a case of its own.
        for (int m = 0; m < muzzles; ++m) in->Pos_Shot.emplace_back(world.create("Muzzle", body));
        body->set_active(false);
        // These lists are indexed by drone level: entry 0 stands for no drone and entry 1 is the
        // body made above. A level past 1 therefore finds nothing here.
        d->Drone_Ins = {NodeRef{}, body};
        d->OB_BIMS = {"", "bullet"};
        d->OB_FX_GUNFIRES = {"", "flash"};
        bar_holder = world.create("Bar_Holder", n);
        bar = world.create("Bar", bar_holder);
        d->OB_ACTIVE_ULT_BAR = bar_holder;
        d->ULT_Bar = bar;
        // A step of zero seconds starts the component without moving its clocks, so a test can
        // check the exact starting values. The log is cleared after it, leaving only what the test
        // itself causes.
        world.step(0.0f);
        log.clear();
        return *d;
    }
    // Waits, in frames of 0.01 s, until the drone is ready.
    void until_ready() {
        // The limit of 3,000 frames is 30 s, which keeps a drone that never gets ready from
        // hanging the test. A failed ASSERT leaves only this helper, so the calling test still
        // runs on.
        for (int i = 0; i < 3000 && !d->can_attack(); ++i) world.step(0.01f);
        ASSERT_TRUE(d->can_attack());
    }
};

TEST_F(BattleDrone, SetUpCutsTheCooldownToWholeSecondsAndStartsAtThreeQuarters) {
    Set_Drone_Ob_Start& drone = make(100.0f, 5, 7.9f);
    EXPECT_TRUE(drone.has_drone());
    EXPECT_EQ(drone.Attack_Numb, 5);
    EXPECT_FLOAT_EQ(drone.Max_Colddown_Time, 7.0f);
    EXPECT_FLOAT_EQ(drone.cooldown_clock(), 5.25f);
    EXPECT_TRUE(bar_holder->active_self());
    EXPECT_FALSE(drone.can_attack());
    // Ready a quarter of the cooldown later; the bar fills as the clock runs.
    frames(100, 0.01f);
    // After 100 frames the clock is at 5.25 + 1.0 = 6.25 s of 7, and the bar's x scale is that
    // ratio. The next 80 frames bring the wait to 1.8 s, just past the 1.75 s needed, and the bar
    // then stands at exactly 1.
    EXPECT_NEAR(bar->local_scale().x, 6.25f / 7.0f, 0.01f);
    frames(80, 0.01f);
    EXPECT_TRUE(drone.can_attack());
    EXPECT_FLOAT_EQ(bar->local_scale().x, 1.0f);
}

// The shot opens a burst whose volleys are due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, and one more
// interval passes before it ends at about 0.6 s. The loop notes the frame of each volley by
// watching the packet count grow.
TEST_F(BattleDrone, BurstOfFiveVolleysAfterTheHeroShotThenCoolsDownFromZero) {
    Set_Drone_Ob_Start& drone = make(100.0f, 5, 7.0f);
    until_ready();
    drone.Shot_Drone();
    EXPECT_TRUE(drone.attacking());
    EXPECT_FLOAT_EQ(drone.cooldown_clock(), 0.0f);
    std::vector<float> volleys;
    float ended = -1.0f;
    for (int i = 1; i <= 80 && ended < 0.0f; ++i) {
        const std::size_t before = packets().size();
        world.step(0.01f);
        if (packets().size() > before) volleys.push_back(0.01f * static_cast<float>(i));
        if (!drone.attacking()) ended = 0.01f * static_cast<float>(i);
    }
    ASSERT_EQ(volleys.size(), 5u);
    // 0.1 s apart, never early; a frame's rest is dropped at each volley, so
    // each may come up to one frame (0.01 s) later than the one before allows.
    for (std::size_t k = 0; k < volleys.size(); ++k) {
        const float due = 0.1f * static_cast<float>(k + 1);
        EXPECT_GE(volleys[k], due - 0.001f) << k;
        EXPECT_LE(volleys[k], due + 0.0101f * static_cast<float>(k + 1)) << k;
    }
    EXPECT_GE(ended, 0.6f - 0.001f);
    // Six intervals may each run one frame late, 6 x 0.01 s, and 0.001 s is left for rounding.
    EXPECT_LE(ended, 0.6f + 0.061f);
    EXPECT_GT(ended, volleys.back());
    EXPECT_EQ(count("spawn flash"), 15);  // three muzzles a volley
    // The cooldown started again at the hero's shot, not at the burst's end.
    EXPECT_FALSE(drone.can_attack());
    // The shot set the clock to 0 and it still reads 0 some 0.6 s later, so it does not advance
    // while the burst lasts. The second shot below is refused because the drone isn't ready.
    EXPECT_NEAR(drone.cooldown_clock(), 0.0f, 0.001f);
    drone.Shot_Drone();
    EXPECT_FALSE(drone.attacking());
}

TEST_F(BattleDrone, BulletDamageSplitsOverTheMuzzlesAndIsNeverZero) {
    struct Case {
        float share;
        int hero;
        int muzzles;
        int expected;
    };
    // Share times hero damage is divided by the muzzles and cut to a whole number: 1,000 / 3 gives
    // 333. A result below one, 0.02 x 100 / 3 = 0.67, is raised to 1. Without muzzles the answer
    // is 0 rather than a division by zero, and 1,000 x 2,000,000,000 stops at the largest int
    // instead of wrapping.
    const Case cases[] = {{1.0f, 1000, 3, 333},
                          {0.02f, 100, 3, 1},
                          {1.0f, 1000, 1, 1000},
                          {1.0f, 1000, 0, 0},
                          {1000.0f, 2000000000, 1, 2147483647}};
    for (const Case& c : cases) {
        EXPECT_EQ(Set_Drone_Ob_Start::bullet_damage(c.share, c.hero, 1.0f, c.muzzles), c.expected)
            << c.share << " x " << c.hero << " / " << c.muzzles;
    }
    Set_Drone_Ob_Start& drone = make(100.0f, 1, 1.0f);
    until_ready();
    drone.Shot_Drone();
    // Twelve frames reach past the single volley due at 0.1 s. Each of the three muzzles sends its
    // own packet of 333, with pass and critical both 0.
    frames(12, 0.01f);
    EXPECT_EQ(packets(), (std::vector<std::string>(3, "SET_DAMAGE 333 0 0")));
}

// The burst runs on its clock and not on bullets spawned; if it waited for a bullet, such a body
// would stay attacking for good. The 80 frames cover the 0.6 s burst with room to spare.
TEST_F(BattleDrone, ABodyWithoutMuzzlesFiresNothing) {
    Set_Drone_Ob_Start& drone = make(100.0f, 5, 1.0f, 0);
    until_ready();
    drone.Shot_Drone();
    frames(80, 0.01f);
    EXPECT_TRUE(packets().empty());
    EXPECT_FALSE(drone.attacking());  // the burst still ends
}

TEST_F(BattleDrone, NoDroneAtLevelZeroUnknownLevelOrAutoDroneSet) {
    Set_Drone_Ob_Start& drone = make(100.0f, 5, 1.0f, 3, 0);
    EXPECT_FALSE(drone.has_drone());
    EXPECT_FALSE(bar_holder->active_self());
    frames(300, 0.01f);  // the clocks run anyway
    drone.Shot_Drone();
    frames(80, 0.01f);
    EXPECT_TRUE(packets().empty());

    // The record is read again only at set-up, so a changed level has no effect until SetDrone_Ob
    // is called. Level 7 has no table row here either.
    gd.Artipact_Lv[0] = 7;  // the scene has no body for it: no drone, logged
    drone.SetDrone_Ob();
    EXPECT_FALSE(drone.has_drone());
    EXPECT_FALSE(bar_holder->active_self());

    gd.Artipact_Lv[0] = 1;
    drone.SetDrone_Ob();
    ASSERT_TRUE(drone.has_drone());
    // With this setting at 2 the hero's shot is ignored without using up the drone's readiness:
    // once it is back at 0, the next shot starts a burst with no time passed in between.
    prefs->set_int("Auto_Drone", 2);
    until_ready();
    drone.Shot_Drone();
    EXPECT_FALSE(drone.attacking());
    prefs->set_int("Auto_Drone", 0);
    drone.Shot_Drone();
    EXPECT_TRUE(drone.attacking());
}

// Readiness is kept apart from the clock. Setting up again puts the clock back to 0.75 x 8 = 6 s,
// below the full cooldown, yet the drone can still attack.
TEST_F(BattleDrone, ReArmKeepsAReadyDroneReadyAndSetsTheClockToThreeQuarters) {
    Set_Drone_Ob_Start& drone = make(100.0f, 5, 8.0f);
    until_ready();
    drone.SetDrone_Ob();
    EXPECT_TRUE(drone.can_attack());
    EXPECT_FLOAT_EQ(drone.cooldown_clock(), 6.0f);
}

// ---------------------------------------------------------------- looks

class Looks : public Allies {
protected:
    // A character of n skins and n guns, each variant a sprite named by its number.
    SetSkin_HR& make(int n) {
        eng::Node* root = world.create("HR");
        auto* hr = root->add<SetSkin_HR>();
        NodeRef* parts[] = {&hr->Ob_Head,     &hr->Ob_Body,       &hr->Ob_Arm_Right,
                            &hr->Ob_Arm_Left, &hr->Ob_Foot_Right, &hr->Ob_Foot_Left};
        // Each part gets its own list of variants, filled in order so that a skin's number is its
        // index in the list. The name carries the same number, which lets a test tell by name
        // which one is showing.
        for (NodeRef* p : parts) {
            eng::Node* pn = world.create("Part", root);
            auto* num = pn->add<SetSkin_num>();
            for (int i = 0; i < n; ++i) {
                eng::Node* v = world.create("v" + std::to_string(i), pn);
                v->add<eng::Sprite>("s" + std::to_string(i));
                num->SkinOb.emplace_back(v);
            }
            *p = pn;
        }
        eng::Node* guns = world.create("Guns", root);
        auto* g = guns->add<Gun_Select_Object>();
        for (int i = 0; i < n; ++i) {
            eng::Node* v = world.create("g" + std::to_string(i), guns);
            v->add<eng::Sprite>("g" + std::to_string(i));
            g->GUN_OB.emplace_back(v);
        }
        hr->Ob_Guns = guns;
        return *hr;
    }
    // Reads the order from the part's Sprite_Depth without checking it, so call this only once a
    // skin has been shown.
    static int order(const eng::World& w, const NodeRef& part) {
        eng::Node* n = part.get(w);
        return sprite_of(w, n->get<SetSkin_num>()->Sprite_Depth)->sorting_order();
    }
};

TEST_F(Looks, EveryPartShowsOnlyTheSkinAndAnUnknownOneShowsTheLast) {
    SetSkin_HR& hr = make(4);
    hr.SetSkin(2);
    hr.SetGun(1);
    eng::Node* head = hr.Ob_Head.get(world);
    for (eng::Node* v : head->children()) EXPECT_EQ(v->active_self(), v->name() == "v2") << v->name();
    EXPECT_EQ(hr.Ob_Foot_Left.get(world)->get<SetSkin_num>()->shown(), 2);
    eng::Node* guns = hr.Ob_Guns.get(world);
    for (eng::Node* v : guns->children()) EXPECT_EQ(v->active_self(), v->name() == "g1") << v->name();

    // Four variants have indices 0 to 3, so skin 9 falls back to 3 and shown() reports the variant
    // on display. The gun differs: gun() returns the number asked for, -1, although the last gun
    // is the one visible.
    hr.SetSkin(9);  // a skin the scene has no look for
    EXPECT_EQ(head->get<SetSkin_num>()->shown(), 3);
    hr.SetGun(-1);
    EXPECT_EQ(guns->get<Gun_Select_Object>()->gun(), -1);
    EXPECT_TRUE(guns->children().back()->active_self());
}

TEST_F(Looks, SpriteOrdersAroundTheDefaultDepth) {
    SetSkin_HR& hr = make(2);
    hr.SetDepth_Setting(5);  // nothing shown yet: nothing to order, nothing breaks
    hr.SetSkin(1);
    hr.SetGun(1);
    // The three depths run on the same character to show that offsets count from the given depth
    // and do not add up. After 10, a depth of -10 puts the head at -8. From front to back the
    // order is gun, left arm, head, body, feet, right arm.
    for (int d : {0, 10, -10}) {
        hr.SetDepth_Setting(d);
        EXPECT_EQ(order(world, hr.Ob_Body), d);
        EXPECT_EQ(order(world, hr.Ob_Head), d + 2);
        EXPECT_EQ(order(world, hr.Ob_Arm_Left), d + 4);
        EXPECT_EQ(order(world, hr.Ob_Arm_Right), d - 2);
        EXPECT_EQ(order(world, hr.Ob_Foot_Right), d - 1);
        EXPECT_EQ(order(world, hr.Ob_Foot_Left), d - 1);
        EXPECT_EQ(sprite_of(world, hr.Ob_Guns.get(world)->get<Gun_Select_Object>()->Sprite_Depth)->sorting_order(),
                  d + 6);
    }
}

// ---------------------------------------------------------------- wide view

class WideView : public Allies {
protected:
    Option_InGame* opt = nullptr;
    eng::Camera* cam = nullptr;
    ui::Label* label = nullptr;
    ui::Sprite* sprite = nullptr;

    Option_InGame& make() {
        eng::Node* c = world.create("Cam");
        cam = c->add<eng::Camera>();
        // A starting size that matches none of the three steps, so a size of 17 can only come from
        // the option.
        cam->set_orthographic_size(6.4f);
        eng::Node* n = world.create("Option_InGame");
        ui::Builder b(world, n);
        label = &b.label("Label_Wide", "", {});
        sprite = &b.sprite("Sprite_ONOFF_Wide", "btn_wide", {}, {40.0f, 40.0f});
        opt = n->add<Option_InGame>();
        opt->Cam_2D = c;
        opt->Label_Wide = label;
        opt->Sprite_ONOFF_Wide = sprite;
        world.step(0.0f);
        return *opt;
    }
};

TEST_F(WideView, EachStepSetsSizeLabelAndColour) {
    struct Case {
        int stored;
        float size;
        const char* text;
        ui::Color colour;
    };
    // The stored value counts from 0 and the label from 1, while each step widens the view by 4:
    // 17, 21, 25.
    const Case cases[] = {{0, 17.0f, "1", ui::Color::white()},
                          {1, 21.0f, "2", ui::Color{0.0f, 1.0f, 0.0f, 1.0f}},
                          {2, 25.0f, "3", ui::Color{0.0f, 1.0f, 1.0f, 1.0f}}};
    Option_InGame& o = make();
    for (const Case& c : cases) {
        prefs->set_int(pref_keys::kWideCam, c.stored);
        o.SetUI_Option();
        EXPECT_FLOAT_EQ(cam->orthographic_size(), c.size);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_FLOAT_EQ(sprite->color().g, c.colour.g);
        EXPECT_FLOAT_EQ(sprite->color().r, c.colour.r);
    }
    // The size expected below is the one left by the last case, so this check relies on step 2
    // having run just before.
    prefs->set_int(pref_keys::kWideCam, 5);  // no step: nothing changes
    o.SetUI_Option();
    EXPECT_FLOAT_EQ(cam->orthographic_size(), 25.0f);
}

// The button stores the new step and applies it at once, with no call to SetUI_Option from the
// test. Steps go 1, 2, then round to 0.
TEST_F(WideView, ButtonStepsRoundAndADamagedValueStartsOver) {
    Option_InGame& o = make();
    prefs->set_int(pref_keys::kWideCam, 1);
    o.Btn_wide();
    EXPECT_EQ(prefs->get_int(pref_keys::kWideCam), 2);
    EXPECT_FLOAT_EQ(cam->orthographic_size(), 25.0f);
    EXPECT_EQ(label->text(), "3");
    o.Btn_wide();
    EXPECT_EQ(prefs->get_int(pref_keys::kWideCam), 0);
    EXPECT_FLOAT_EQ(cam->orthographic_size(), 17.0f);
    // A value outside the steps goes to 0 and isn't simply counted on and wrapped, which would
    // make 7 into 8 mod 3 = 2.
    prefs->set_int(pref_keys::kWideCam, 7);
    o.Btn_wide();
    EXPECT_EQ(prefs->get_int(pref_keys::kWideCam), 0);
    EXPECT_EQ(label->text(), "1");
}

}  // namespace
