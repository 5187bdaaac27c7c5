// The lobby's interface effects: the weapon-upgrade result sequence, the
// touch effect at the last pointer position, buy, row and unlock effects,
// and bad indexes that show nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/UI_EQ.hpp"
#include "engine/anim_clip.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "tests/combat/field_fixture.hpp"
#include "ui/ui_space.hpp"

namespace {

class Uief : public field_fixture::Field {
public:
    std::unique_ptr<eng::Audio> audio;
    UIEF_W_Script* ef = nullptr;
    eng::Node* now = nullptr;
    eng::Node* next = nullptr;
    // Holds the handle that quest_icon.fill returns until the fixture object is destroyed, which
    // comes after TearDown.
    eng::HookHandles fills;

    void SetUp() override {
        Field::SetUp();
        audio = eng::make_audio(world, {.silent = true});
        // The templates UiEf_0 to UiEf_14 each make a bare node bearing the template's own name,
        // so a test can tell which effect was shown by counting nodes by name.
        for (int i = 0; i < 15; ++i) {
            const std::string name = "UiEf_" + std::to_string(i);
            world.register_template(name, [name](eng::World& w) { return w.create(name); });
        }
        eng::Node* n = world.create("UIEF_W_Script");
        ef = n->add<UIEF_W_Script>();
        // With two entries, index 2 is the first one out of range; the bad-index test relies on
        // that count and the touch test on entry 0.
        ef->UI_EFFECT = {"UiEf_0", ""};
        // Fifteen entries make 14 the last good index, so UIEF_ON(15, ...) in the bad-index test
        // is one past the end.
        for (int i = 0; i < 15; ++i) ef->UI_EFFECT_OB.push_back("UiEf_" + std::to_string(i));
        ef->POS_UP = world.create("POS_UP");
        ef->POS_EFFECT = world.create("POS_EFFECT");
        now = pulsing("Upgrade_Now");
        next = pulsing("Upgrade_Next");
        // Off-origin positions give the later check of a zero local position its force: an effect
        // left at the world origin would sit at (-100, -40) relative to the next-level widget.
        now->set_position({-100.0f, 40.0f});
        next->set_position({100.0f, 40.0f});
        ef->UI_MOVE_Weapon_Upgrade_Now = now;
        ef->UI_MOVE_Weapon_Upgrade_Next = next;
        world.step(1.0f / 60.0f);  // the hub registers in its start step
    }
    void TearDown() override {
        // The audio was made from the base fixture's world, so it goes before the base tears down.
        audio.reset();
        Field::TearDown();
    }

    // A widget with a one-second pulse clip.
    eng::Node* pulsing(const std::string& name, eng::Node* parent = nullptr) {
        // The keys at 0 s and 1 s keep the pulse running well past the 0.15 s or less after which
        // the tests look for it.
        auto clip = std::make_shared<eng::AnimClip>("Pulse");
        clip->scale(0.0f, {1.2f, 1.2f}).scale(1.0f, {1.0f, 1.0f});
        eng::Node* n = world.create(name, parent);
        n->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{clip}, false);
        n->add<UI_MOVE>()->Animation_Move = "Pulse";
        // Off, so that a playing Pulse points to the call under test; the first upgrade test
        // expects the next-level widget to be still until its result comes.
        n->get<UI_MOVE>()->Bool_PlayWhenEnabled = false;
        return n;
    }
    static eng::LegacyAnimation* anim(eng::Node* n) { return n->get<eng::LegacyAnimation>(); }
    // Counts direct children and skips destroyed ones, which can still be in the child list.
    static int children_named(eng::Node* n, const std::string& name) {
        int c = 0;
        for (eng::Node* ch : n->children()) c += !ch->is_destroyed() && ch->name() == name ? 1 : 0;
        return c;
    }
    // Counts repeats too: a clip that stands twice in the recent list gives 2.
    int sounds(const std::string& clip) const {
        int c = 0;
        for (const auto& r : audio->recent()) c += r == clip ? 1 : 0;
        return c;
    }
};

// The calls come at 0 s and 0.10 s. At 0.17 s the first result (1, UiEf_13) is out and the second
// is not; at 0.24 s the second (0, UiEf_12) has joined it.
TEST_F(Uief, TwoWeaponUpgradesATenthApartEachShowTheirOwnResult) {
    ef->MAKE_UI_EF_UPGRADE_WP_GO(1);
    EXPECT_TRUE(anim(now)->is_playing("Pulse"));
    EXPECT_EQ(children_named(now, "UiEf_11"), 1);
    EXPECT_FALSE(anim(next)->is_playing());
    step_seconds(0.05f);
    EXPECT_EQ(children_named(next, "UiEf_13"), 0) << "the result waits a tenth of a second";
    // This lands right on the tenth of a second, where frame rounding could go either way, so the
    // result is not checked here but at 0.17 s.
    step_seconds(0.05f);

    ef->MAKE_UI_EF_UPGRADE_WP_GO(0);
    EXPECT_EQ(children_named(now, "UiEf_11"), 2);
    step_seconds(0.07f);
    EXPECT_EQ(children_named(next, "UiEf_13"), 1);
    EXPECT_EQ(children_named(next, "UiEf_12"), 0);
    EXPECT_EQ(sounds("success_0"), 1);
    EXPECT_TRUE(anim(next)->is_playing("Pulse"));
    step_seconds(0.07f);
    // Still one UiEf_13: a waiting call keeps the result it was given, so the second neither
    // repeats nor replaces the first.
    EXPECT_EQ(children_named(next, "UiEf_13"), 1);
    EXPECT_EQ(children_named(next, "UiEf_12"), 1);
    EXPECT_EQ(sounds("failure_0"), 1);
    // Without a restart the clip, begun at about 0.10 s, would now stand near 0.14 s; restarted at
    // about 0.20 s it stands near 0.04 s.
    EXPECT_LT(anim(next)->time(), 0.1f) << "the second result pulses the next-level widget again";
    // Row effects sit on their widget, unscaled.
    for (eng::Node* c : next->children()) {
        EXPECT_EQ(c->local_position(), (eng::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(c->local_scale(), (eng::Vec2{1.0f, 1.0f}));
    }
}

// The calls come at 0 s and 0.05 s, so their results are due at about 0.10 s and 0.15 s. The check
// at 0.12 s falls between the two, the one at 0.19 s after both.
TEST_F(Uief, UpgradesWithinATenthOverlapAndBothResultsShow) {
    ef->MAKE_UI_EF_UPGRADE_WP_GO(2);
    step_seconds(0.05f);
    ef->MAKE_UI_EF_UPGRADE_WP_GO(0);  // the first is still waiting
    step_seconds(0.07f);
    EXPECT_EQ(children_named(next, "UiEf_14"), 1);
    EXPECT_EQ(children_named(next, "UiEf_12"), 0);
    step_seconds(0.07f);
    EXPECT_EQ(children_named(next, "UiEf_14"), 1);
    EXPECT_EQ(children_named(next, "UiEf_12"), 1);
    EXPECT_EQ(sounds("success_0"), 1);
    EXPECT_EQ(sounds("failure_0"), 1);
}

TEST_F(Uief, EachUpgradeResultHasItsEffectAndSound) {
    struct Row {
        int result;
        const char* effect;  // nullptr: only the pulse
        const char* sound;
    };
    for (const Row& r : {Row{2, "UiEf_14", "success_0"}, Row{1, "UiEf_13", "success_0"}, Row{0, "UiEf_12", "failure_0"},
                         Row{5, nullptr, nullptr}, Row{-1, nullptr, nullptr}}) {
        SCOPED_TRACE(r.result);
        // Removes the effects of the previous row; the step after it lets them leave the child
        // list, which is checked for its exact size below.
        for (eng::Node* c : next->children()) c->destroy();
        world.step(1.0f / 60.0f);
        // The recent list still holds the sounds of earlier rows, so silence is shown by an
        // unchanged play count.
        const auto plays = audio->play_count();
        ef->MAKE_UI_EF_UPGRADE_WP_GO(r.result);
        step_seconds(0.15f);
        EXPECT_TRUE(anim(next)->is_playing("Pulse"));
        if (r.effect == nullptr) {
            EXPECT_TRUE(next->children().empty());
            EXPECT_EQ(audio->play_count(), plays);
        } else {
            EXPECT_EQ(children_named(next, r.effect), 1);
            EXPECT_EQ(next->children().size(), 1u);
            ASSERT_FALSE(audio->recent().empty());
            EXPECT_EQ(audio->recent().back(), r.sound);
        }
    }
}

TEST_F(Uief, TouchEffectShowsWhereThePointerLastWasAboveTheMenus) {
    world.input().feed_pointer_down({100.0f, 200.0f});
    world.input().feed_pointer_up({100.0f, 200.0f});
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);  // no touch in this frame: the last position holds
    ef->Make_UI_Effect(0);
    eng::Node* top = ef->POS_UP.get(world);
    ASSERT_EQ(children_named(top, "UiEf_0"), 1);
    eng::Node* made = top->children().back();
    // The pointer was fed in screen coordinates, while the effect is placed in UI space; the small
    // tolerance below allows for float rounding.
    const eng::Vec2 at = ui::screen_to_ui({100.0f, 200.0f});
    EXPECT_NEAR(made->position().x, at.x, 1e-3f);
    EXPECT_NEAR(made->position().y, at.y, 1e-3f);
    EXPECT_EQ(made->local_scale(), (eng::Vec2{1.0f, 1.0f}));
}

TEST_F(Uief, BuyEffectsNeedTheirWidgetAndAMissingOneShowsNothing) {
    eng::Node* raid = pulsing("Ticket_Raid");
    // The gap at kind 0 puts the raid widget at kind 1, so an unset entry inside the range is
    // tried as well as a good one.
    ef->UI_MOVE_TICKET_BUY = {NodeRef{}, raid};
    ef->TOBUY_TICKET(0);     // a ticket kind without a widget
    ef->TOBUY_RESET_STAT();  // no stat-reset widget set
    EXPECT_EQ(count_prefix("UiEf_"), 0);
    ef->TOBUY_TICKET(1);
    EXPECT_EQ(children_named(raid, "UiEf_3"), 1);
    EXPECT_TRUE(anim(raid)->is_playing("Pulse"));
    ef->UI_MOVE_STAT_RESET = pulsing("StatReset");
    ef->TOBUY_RESET_STAT();
    EXPECT_EQ(children_named(ef->UI_MOVE_STAT_RESET.get(world), "UiEf_3"), 1);
}

TEST_F(Uief, RowsGetTheirTriggerAndEffectAndUnlocksSwitchOn) {
    auto row = [&](const std::string& name) {
        eng::Node* n = world.create(name);
        n->add<eng::Animator>();
        return n;
    };
    eng::Node* a0 = row("Ability_0");
    eng::Node* a1 = row("Ability_1");
    eng::Node* robot = row("Robot_0");
    // Two rows let the test see that index 1 reaches the second and leaves the first alone.
    ef->LVUP_ABILITY = {a0, a1};
    ef->LVUP_ROBOT = {robot};
    ef->LV_EF_ABILITY(1);
    EXPECT_TRUE(a1->get<eng::Animator>()->trigger_set("UPGRADE"));
    EXPECT_FALSE(a0->get<eng::Animator>()->trigger_set("UPGRADE"));
    EXPECT_EQ(children_named(a1, "UiEf_10"), 1);
    ef->LV_EF_ROBOT(0);
    EXPECT_TRUE(robot->get<eng::Animator>()->trigger_set("UPGRADE"));
    EXPECT_TRUE(robot->children().empty()) << "robots and drones get only the trigger";

    eng::Node* icon = world.create("QuestIcon_2");
    // The hub finds quest icons through this hook. It answers for quest 2 and gives null for
    // others, which is what LV_GET_QUEST(3) meets.
    fills += ef->quest_icon.fill([icon](int q) { return q == 2 ? icon : nullptr; });
    ef->LV_GET_QUEST(2);
    EXPECT_EQ(children_named(icon, "UiEf_10"), 1);
    ef->LV_GET_QUEST(3);  // no such row: logged, nothing shown

    eng::Node* unlock = world.create("Unlock_1");
    // Starts switched off, so that being active at the end shows the work of UNLOCK_EF.
    unlock->set_active(false);
    ef->UNLOCK_UI_EF = {NodeRef{}, unlock};
    ef->UNLOCK_EF(1);
    EXPECT_TRUE(unlock->active_self());
}

TEST_F(Uief, BadIndexesLogAndShowNothing) {
    eng::Node* a0 = world.create("Ability_0");
    a0->add<eng::Animator>();
    ef->LVUP_ABILITY = {a0};
    ef->UNLOCK_UI_EF = {world.create("Unlock_0")};
    // An effect made without a parent would raise this count of root nodes; one placed under a
    // widget is caught by the name count or by the look at the children of a0.
    const int before = static_cast<int>(world.roots().size());
    ef->Make_UI_Effect(-1);
    ef->Make_UI_Effect(1);  // an entry without a template
    ef->Make_UI_Effect(2);
    ef->UIEF_ON(15, a0);
    ef->UIEF_ON(-3, a0);
    ef->make_row_effect(99, a0);
    ef->MAKE_UI_EF_TB(0);  // no kind-18 panel set
    ef->MAKE_UI_EF_19_Adv(20);
    ef->UNLOCK_EF(1);
    ef->UNLOCK_EF(-1);
    // The ability list holds one row, so 1 is just past its end; the skill, zombie and drone lists
    // have not been filled here at all.
    ef->LV_EF_ABILITY(1);
    ef->LV_EF_SKILL(0);
    ef->LV_EF_ZOMBIE(-2);
    ef->LV_EF_DRONE(4);
    ef->CRAFT_EF_MATERIAL(-1);
    ef->CRAFT_EF_MATERIAL(0);
    ef->TOBUY_TICKET(9);
    ef->TOBUY_TICKET(-1);
    // These three take no index; the widgets they would work on have not been set in this fixture.
    ef->Play_Animation_UI_Tb();
    ef->TOSCALE_UI_WEAPON();
    ef->LV_EF_SKIN();
    EXPECT_EQ(static_cast<int>(world.roots().size()), before);
    EXPECT_EQ(count_prefix("UiEf_"), 0);
    EXPECT_TRUE(a0->children().empty());
    EXPECT_FALSE(a0->get<eng::Animator>()->trigger_set("UPGRADE"));
}

}  // namespace
