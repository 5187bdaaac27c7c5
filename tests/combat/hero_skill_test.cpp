/*
 * Checks how the hero's four skills charge, cast, run out and cast themselves, and how the HUD
 * shows it. A shot adds one to the ULT_Stream entry of an idle skill up to its ULT_MAX;
 * toskill_ult spends a full charge and sets POWERUP_MODE, which stops charging until the skill's
 * time is over. Record levels and stored charges must be written before make_hero, which runs the
 * hero's first frame, while the tests overwrite gun figures, maxima and charges after it. The
 * HeroHud tests drive the same hero and read the widgets one frame later.
 */
#include <gtest/gtest.h>

#include <climits>

#include "combat/Hero_HUD.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "engine/node.hpp"
#include "tests/combat/hero_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"

namespace {

using hero_fixture::Hero;

TEST_F(Hero, SkillMaximaAndTimesComeFromTheSkillRule) {
    Player_Hero_Lobby& h = make_hero();
    for (int i = 0; i < 4; ++i) {
        const std::vector<float> r = db->GetData_Skill_Data_With_Upgrade(i);
        // The rule's float is cut to a whole number before the compare, so a rule value of 59.4
        // would be expected as 59.
        EXPECT_FLOAT_EQ(h.ULT_MAX[static_cast<std::size_t>(i)], static_cast<float>(static_cast<int>(r[0]))) << i;
    }
}

// A skill line at the ends of the int range (a damaged save) gives a charge
// maximum clamped to the int range, never a wrapped one.
TEST_F(Hero, SkillMaximaOfHugeLevelsSaturate) {
    // The levels go in before make_hero because the maxima are worked out from the record when the
    // hero starts.
    gd.Skill_Lv[0] = INT_MIN;  // skill 0's cool-down line: a huge positive cool-down
    gd.Skill_Lv[2] = INT_MAX;  // skill 1's cool-down line: a huge negative one
    Player_Hero_Lobby& h = make_hero();
    // As a float INT_MAX rounds to 2147483648, so the compare holds at float precision; a wrapped
    // value would show the opposite sign.
    EXPECT_EQ(h.ULT_MAX[0], static_cast<float>(INT_MAX));
    EXPECT_EQ(h.ULT_MAX[1], static_cast<float>(INT_MIN));
}

TEST_F(Hero, ChargesStartFromThePreferences) {
    // The keys count from 1 and the array from 0: SKILL_CT_1 fills slot 0 and SKILL_CT_4 slot 3.
    // The two keys left unset read as 0.
    prefs->set_float("SKILL_CT_1", 3.0f);
    prefs->set_float("SKILL_CT_4", 12.5f);
    Player_Hero_Lobby& h = make_hero();
    EXPECT_EQ(h.ULT_Stream, (std::array<float, 4>{3.0f, 0.0f, 0.0f, 12.5f}));
}

TEST_F(Hero, EachShotChargesIdleSkillsAndReadyShowsOnTheStepAfterTheMaximum) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ULT_MAX = {2.0f, 100.0f, 100.0f, 100.0f};
    h.ULT_Stream = {0.0f, 0.0f, 0.0f, 0.0f};
    tap();
    tap();
    EXPECT_FLOAT_EQ(h.ULT_Stream[0], 2.0f);
    // The second shot brings the charge to 2 of 2, but ready is not shown yet. The third shot
    // finds it full, adds nothing and turns ready on.
    EXPECT_FALSE(h.skill_ready_shown(0));
    tap();
    EXPECT_FLOAT_EQ(h.ULT_Stream[0], 2.0f) << "no charge past the maximum";
    EXPECT_TRUE(h.skill_ready_shown(0));
    EXPECT_FLOAT_EQ(h.ULT_Stream[1], 3.0f);
}

TEST_F(Hero, CastingRunsTheSkillForItsTimeWithoutCharging) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ULT_MAX[0] = 2.0f;
    h.ULT_Stream[0] = 1.0f;
    h.toskill_ult(0);
    EXPECT_FALSE(h.POWERUP_MODE[0]) << "not charged";
    // Indices just outside 0 to 3 must be ignored, not used to reach past the four-entry arrays.
    h.toskill_ult(-1);
    h.toskill_ult(4);
    h.ULT_Stream[0] = 2.0f;
    h.toskill_ult(0);
    ASSERT_TRUE(h.POWERUP_MODE[0]);
    EXPECT_FLOAT_EQ(h.ULT_Stream[0], 0.0f);
    const float time = h.skill_time_left(0);
    EXPECT_GT(time, 0.0f);
    tap();  // charging pauses while active
    EXPECT_FLOAT_EQ(h.ULT_Stream[0], 0.0f);
    // The division drops a part frame, so two spare frames carry the clock past the end: 10 s left
    // would run 500 + 2 frames, or 10.04 s. No tap happens here, so the charge is still 0
    // afterwards.
    frames(static_cast<int>(time / 0.02f) + 2);
    EXPECT_FALSE(h.POWERUP_MODE[0]);
    tap();
    EXPECT_FLOAT_EQ(h.ULT_Stream[0], 1.0f);
}

TEST_F(Hero, AutoCastNeedsTheBuffAnUnlockedSkillAndTheLobby) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ULT_MAX = {1.0f, 1.0f, 1.0f, 1.0f};
    h.ULT_Stream = {1.0f, 1.0f, 1.0f, 1.0f};
    gd.Skill_Unlock = {false, true, false, false};
    // No shot is needed: a plain frame is enough for the automatic cast. The three frames of this
    // test change one condition at a time, so the cast can be put down to the last one.
    frames(1);
    EXPECT_FALSE(h.POWERUP_MODE[1]) << "no buff";
    buff = true;
    h.Mode_Hunting = true;
    frames(1);
    EXPECT_FALSE(h.POWERUP_MODE[1]) << "never in the battle scene";
    h.Mode_Hunting = false;
    frames(1);
    EXPECT_TRUE(h.POWERUP_MODE[1]);
    EXPECT_FALSE(h.POWERUP_MODE[0]) << "locked";
    EXPECT_FALSE(h.POWERUP_MODE[3]);
}

TEST_F(Hero, BombTakesTheLastShotsDamage) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ULT_MAX[3] = 1.0f;
    h.ULT_Stream[3] = 1.0f;
    h.toskill_ult(3);
    EXPECT_EQ(count("spawn bomb"), 1);
    EXPECT_EQ(count("SET_DAMAGE 0 7 0"), 1) << "no shot yet: damage 0";
    // Scripts the shot's rolls so that it lands as a plain hit of 1000, the figure the next bomb
    // builds on.
    world.random().script_ints({99, 99});
    tap();
    log.clear();
    // Raised after the hero has started, so the bomb must read the level when it is cast. Level 3
    // brings the 500 percent to 530, and 530 * 1000 / 100 gives 5300.
    gd.Skill_Lv[7] = 3;
    // Ends the first cast by hand instead of running out its time.
    h.POWERUP_MODE[3] = false;
    h.ULT_Stream[3] = 1.0f;
    h.toskill_ult(3);
    EXPECT_EQ(count("SET_DAMAGE " + std::to_string((500 + 30) * 1000 / 100) + " 7 0"), 1);
}

TEST_F(Hero, ReArmEndsActiveSkillsAndKeepsCharges) {
    Player_Hero_Lobby& h = make_plain_hero();
    h.ULT_MAX[1] = 1.0f;
    h.ULT_Stream[1] = 1.0f;
    h.toskill_ult(1);
    h.ULT_Stream[2] = 5.0f;
    ASSERT_TRUE(h.POWERUP_MODE[1]);
    h.SetPlayerData();
    EXPECT_FALSE(h.POWERUP_MODE[1]);
    EXPECT_FLOAT_EQ(h.ULT_Stream[2], 5.0f);
    EXPECT_EQ(h.HP, 100);
    // Compared with the maximum the re-arm leaves, not with the 1000 set by make_plain_hero.
    EXPECT_EQ(h.BULLET_NOW, h.BULLET_MAX);
}

class HeroHud : public Hero {
protected:
    eng::Node* hud = nullptr;
    void build() {
        // The HUD is built inside the callback, when the hero exists but its first frame has not
        // run, so the hero starts with its widgets in place.
        make_hero([this] { hud = build_hero_hud(world, nullptr, *hero); });
        frames(1);
    }
};

TEST_F(HeroHud, MagazineLabelReadsCountOverMaximumOrUnlimit) {
    build();
    ui::Label* label = hero->Label_Bullet.get(world);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), std::to_string(hero->BULLET_MAX) + " / " + std::to_string(hero->BULLET_MAX));
    // This hero keeps its real gun figures, so the rolls are scripted to make the tap cost exactly
    // one bullet.
    world.random().script_ints({99, 99});
    tap();
    frames(1);
    EXPECT_EQ(label->text(), std::to_string(hero->BULLET_MAX - 1) + " / " + std::to_string(hero->BULLET_MAX));
    activate(2);
    frames(1);
    EXPECT_EQ(label->text(), "UNLIMIT");
}

TEST_F(HeroHud, SkillButtonsChargeLabelsAndTimeLabels) {
    build();
    hero->ULT_MAX[0] = 2.0f;
    hero->ULT_Stream[0] = 1.0f;
    frames(1);
    EXPECT_EQ(hero->Label_POWERUP_VALUE[0].get(world)->text(), "1/2");
    EXPECT_TRUE(hero->ULT_BTN_OFF[0].get(world)->active_self());
    EXPECT_FALSE(hero->ULT_BTN_ON[0].get(world)->active_self());
    // Two rolls for each of the two taps. The first tap takes the charge from 1 to 2, the second
    // finds it full and switches the button on.
    world.random().script_ints({99, 99, 99, 99});
    tap();
    tap();  // charged, then shown ready
    EXPECT_TRUE(hero->ULT_BTN_ON[0].get(world)->active_self());
    EXPECT_FLOAT_EQ(hero->ULT_UI_Bar[0].get(world)->value(), 1.0f);
    world.send(&hero->node(), "toskill_ult", 0);  // the button's message
    ASSERT_TRUE(hero->POWERUP_MODE[0]);
    frames(1);
    // The label cuts the time to whole seconds, so 9.98 s left reads "9".
    EXPECT_EQ(hero->Label_POWERUP_TIME[0].get(world)->text(),
              std::to_string(static_cast<int>(hero->skill_time_left(0))));
    EXPECT_TRUE(hero->OB_ULT_EF[0].get(world)->active_self());
    EXPECT_TRUE(hero->ULT_BUFF_ICON_ON[0].get(world)->active_self());
}

// A charge stored before the cool-time upgrade shortened the skill's
// maximum is full: its gauge reads the maximum, never "2000/1980".
TEST_F(HeroHud, AChargeOverAShortenedMaximumReadsFull) {
    build();
    hero->ULT_MAX[1] = 2000.0f;
    hero->ULT_Stream[1] = 2000.0f;
    frames(1);
    EXPECT_EQ(hero->Label_POWERUP_VALUE[1].get(world)->text(), "2000/2000");
    hero->ULT_MAX[1] = 1980.0f;  // what the upgrade's new rule gives
    frames(1);
    EXPECT_EQ(hero->Label_POWERUP_VALUE[1].get(world)->text(), "1980/1980");
    EXPECT_FLOAT_EQ(hero->ULT_Stream[1], 2000.0f) << "the charge itself is the rule's";
}

TEST_F(HeroHud, ReloadBarShowsOnlyWhileReloading) {
    build();
    eng::Node* reload = hero->UI_RELOAD.get(world);
    ASSERT_NE(reload, nullptr);
    EXPECT_FALSE(reload->active_self());
    hero->RELOAD_TIME = 1.0f;
    hero->toreload();
    // 25 frames of 0.02 s are half of the 1 s reload, and the tolerance of 0.03 allows for a frame
    // either way. The 30 frames below bring the total to 1.1 s, past the end.
    frames(25);
    EXPECT_TRUE(reload->active_self());
    EXPECT_NEAR(hero->BAR_RELOAD.get(world)->value(), 0.5f, 0.03f);
    frames(30);
    EXPECT_FALSE(reload->active_self());
}

TEST_F(HeroHud, TouchFieldTapsAndHolds) {
    build();
    auto* field = hud->find_child("Touch_Field")->get<Hero_Touch_Field>();
    ASSERT_NE(field, nullptr);
    field->on_press(true);
    // The press only marks the touch; the shot is counted on the next frame, and one frame gives
    // one shot.
    frames(1);
    EXPECT_TRUE(hero->touching());
    EXPECT_EQ(hero->shots_fired(), 1u);
    field->on_press(false);
    EXPECT_FALSE(hero->touching());
}

}  // namespace
