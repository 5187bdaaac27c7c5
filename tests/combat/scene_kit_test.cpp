// Floating numbers, the countdown, the item cell, the scene kit's small
// behaviours, and the battlefield templates themselves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/Img_Text.hpp"
#include "combat/SceneKit.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/anim_clip.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/sprite.hpp"
#include "engine/window_frontend.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "tests/combat/field_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using field_fixture::Field;

// Adds nothing to Field and just gives these tests a suite name of their own.
class Kit : public Field {};

TEST_F(Kit, DigitNumbersShowUpToSixPlacesAndAMillionReadsAllNines) {
    struct Case {
        int n;
        const char* shown;
    };
    // Six places can show at most 999999, so 1000000 is capped there instead of losing its leading
    // digit, and a negative number shows as 0.
    for (const Case c :
         {Case{0, "0"}, Case{405, "405"}, Case{123456, "123456"}, Case{1000000, "999999"}, Case{-12, "0"}}) {
        eng::Node* n = world.instantiate("Num_Damage", {});
        auto* t = n->get<Img_Text>();
        t->SetTextData(c.n);
        EXPECT_EQ(t->shown_text(), c.shown) << c.n;
    }
    // 405 after 123456 shows three places; the others are hidden.
    eng::Node* n = world.instantiate("Num_Critical", {});
    auto* t = n->get<Img_Text>();
    t->SetTextData(123456);
    t->SetTextData(405);
    EXPECT_EQ(t->shown_text(), "405");
    // NumberRender counts places from the right: index 0 holds the ones. For 405 index 2 therefore
    // shows the 4, and index 3, still lit for 123456, has to be switched off.
    EXPECT_FALSE(t->NumberRender[3]->node().active_self());
    EXPECT_EQ(t->NumberRender[2]->sprite_name(), "4");
    // Floating numbers remove themselves.
    step_seconds(1.0f);
    // A second is enough for the number to be gone, so n and t must not be used after this step.
    EXPECT_EQ(count_live("Num_Critical"), 0);
}

TEST_F(Kit, TheCountdownTintsFiveAndBelowRed) {
    eng::Node* n = world.create("Timer");
    auto* t = n->add<Img_Text_Timer>();
    // Two digit sprites are wired by hand, ones place first, so the timer here can show two
    // places.
    for (int k = 0; k < 2; ++k) t->NumberRender.push_back(world.create("P", n)->add<eng::Sprite>("0"));
    t->SetTextData(5);
    EXPECT_EQ(t->NumberRender[0]->tint(), (eng::Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(t->NumberRender[1]->node().active_self());
    // Going up from 5 to 12 checks that the red is taken back and that the hidden tens place gets
    // its digit: 2 at index 0, 1 at index 1.
    t->SetTextData(12);
    EXPECT_EQ(t->NumberRender[0]->sprite_name(), "2");
    EXPECT_EQ(t->NumberRender[1]->sprite_name(), "1");
    EXPECT_EQ(t->NumberRender[0]->tint(), (eng::Rgba{255, 255, 255, 255}));
}

// Builds an item cell by hand with an icon, one frame, two labels, a star row and a content node,
// and keeps pointers to the parts so that the tests can read what the cell did to them.
class Cell : public Field {
protected:
    UI_EQ* cell = nullptr;
    ui::Label* numb = nullptr;
    ui::Label* no = nullptr;
    eng::Node* stars = nullptr;
    eng::Node* content = nullptr;

    void SetUp() override {
        Field::SetUp();
        eng::Node* n = world.create("Cell");
        ui::Builder b(world, n);
        cell = n->add<UI_EQ>();
        cell->Sprite_Eq = &b.sprite("Icon", "", {}, {80.0f, 80.0f});
        cell->Sprite_Frames[0] = &b.sprite("Frame_0", "frame", {}, {90.0f, 90.0f});
        // The label starts as "old" so that a test can tell a label set to empty from one that was
        // left alone.
        numb = &b.label("Numb", "old", {0.0f, -40.0f});
        no = &b.label("No", "", {0.0f, 40.0f});
        cell->Label_Numb = numb;
        cell->Label_No = no;
        stars = b.group("Stars").parent();
        cell->Star_Ob = stars->add<Set_Star_Grade>();
        // The node that carries the star component is also the one the cell switches on and off,
        // so its active flag tells whether the star row shows.
        cell->Star_Node = stars;
        content = b.group("Content").parent();
        cell->OB_ACTIVE = content;
    }
};

TEST_F(Cell, CurrencyShowsItsCountWithoutNumberOrStars) {
    cell->SetUI(99, 1, 500);
    EXPECT_EQ(numb->text(), "+500");
    EXPECT_EQ(no->text(), "");
    EXPECT_FALSE(stars->active_self());
    // Icon and frame colour are compared with what the equipment rules give for the same kind and
    // number, so a change in the tables does not break the test.
    EXPECT_EQ(cell->Sprite_Eq.get(world)->sprite_name(), eq->Get_Sprite_Name_Equipment(99, 1));
    EXPECT_EQ(cell->Sprite_Frames[0].get(world)->color(), eq->Get_Color_Equipment(99, 1));
}

TEST_F(Cell, AWeaponShowsItsNumberAndStarsAndNoCount) {
    cell->SetUI(1, 5, 0);
    EXPECT_EQ(no->text(), "no.5");
    // A count of 0 passed to SetUI clears the "old" text, whereas SetUI_Numb(0), in the next test,
    // leaves it standing.
    EXPECT_EQ(numb->text(), "");
    EXPECT_TRUE(stars->active_self());
    EXPECT_EQ(cell->star(), eq->Get_Rare_Equipment(1, 5));
    EXPECT_EQ(cell->Star_Ob->Sprite_Star, Set_Star_Grade::star_sprites(cell->star()));
}

TEST_F(Cell, AnEmptyMaterialCellStaysHiddenAndAZeroAmountChangesNothing) {
    cell->SetUI_Numb(0);
    EXPECT_EQ(numb->text(), "old");
    // An amount of 0 leaves the show flag off. The timed activation that follows then hides the
    // content and does not bring it back, even at 0.3 s, well past its 0.1 s delay.
    cell->SetUI_Material(7, 0);
    cell->toActive_Time(0.1f);
    EXPECT_FALSE(content->active_self());
    step_seconds(0.3f);
    EXPECT_FALSE(content->active_self());
    EXPECT_FALSE(cell->show_flag());
    cell->SetUI_Wp(0, 1);
    EXPECT_EQ(no->text(), "");

    // A filled cell appears after its delay.
    eng::Node* other = world.create("Other");
    // This cell gets no labels, icon or stars, so filling it also shows that SetUI_Material copes
    // with parts that are not wired.
    auto* c2 = other->add<UI_EQ>();
    eng::Node* c2_content = world.create("Content", other);
    c2->OB_ACTIVE = c2_content;
    c2->SetUI_Material(7, 3);
    c2->toActive_Time(0.2f);
    EXPECT_FALSE(c2_content->active_self());
    step_seconds(0.25f);
    EXPECT_TRUE(c2_content->active_self());
}

TEST_F(Kit, SlashStretchesAndNeverFlipsBelowZero) {
    eng::Node* n = world.create("Slash");
    auto* s = n->add<Slash>();
    s->speed = {1.0f, -2.0f, 0.0f};
    // The scale starts at 1 and changes by speed times time: x becomes 1 + 0.75 = 1.75, while y
    // would be 1 - 1.5 = -0.5 and is held at 0. A negative scale would mirror the sprite.
    step_seconds(0.75f, 0.25f);
    EXPECT_FLOAT_EQ(s->scale()[0], 1.75f);
    EXPECT_FLOAT_EQ(s->scale()[1], 0.0f);
    EXPECT_FLOAT_EQ(s->scale()[2], 1.0f);
    EXPECT_FLOAT_EQ(n->local_scale().y, 0.0f);
}

TEST_F(Kit, FrameRateFollowsThePreference) {
    struct Case {
        int set, fps;
    };
    FrameManager* fm = world.create("Frame")->add<FrameManager>();
    // The order of the cases matters: 5 is not a known setting, so its expected rate comes from
    // the case before it.
    for (const Case c : {Case{0, 60}, Case{1, 60}, Case{2, 30}, Case{5, 30}}) {
        prefs->set_int("FrameSet", c.set);
        fm->SetFrame();
        EXPECT_EQ(fm->target_fps, c.fps) << c.set;  // 5 keeps the 30 set before
        EXPECT_FALSE(fm->vsync);
    }
}

TEST_F(Kit, TheFrameSettingSwitchesTheWindowsVsyncOffAndSetsItsRate) {
    eng::WindowOptions options;
    options.video_driver = "dummy";
    options.software_renderer = true;
    // 45 matches none of the rates expected below, so a rate left over from the options cannot
    // pass for one that SetFrame set.
    options.target_fps = 45;
    std::string error;
    auto window = eng::WindowFrontend::create(world, options, error);
    // The test needs a real window object, so where the dummy driver cannot provide one it is
    // skipped instead of failed.
    if (!window) GTEST_SKIP() << "no offscreen video driver: " << error;
    struct Case {
        int set, fps;
    };
    FrameManager* fm = world.create("Frame")->add<FrameManager>();
    // 7 follows 1 and 5 follows 2, so an unknown setting is seen to keep 60 in one case and 30 in
    // the other.
    for (const Case c : {Case{2, 30}, Case{1, 60}, Case{7, 60}, Case{2, 30}, Case{5, 30}}) {
        // Vsync goes back on before each case, so finding it off afterwards shows that this
        // SetFrame call switched it off.
        window->set_vsync(true);
        prefs->set_int("FrameSet", c.set);
        fm->SetFrame();
        EXPECT_FALSE(window->vsync()) << c.set;
        EXPECT_EQ(window->target_fps(), c.fps) << c.set;
    }
    window->set_vsync(true);
    world.create("Fps")->add<FPS60>()->FrameRate = 50;
    // FrameRate is set after the component was added, and the zero-length step lets it take effect
    // without any time passing.
    world.step(0.0f);
    EXPECT_FALSE(window->vsync());
    EXPECT_EQ(window->target_fps(), 50);
    window.reset();
}

TEST_F(Kit, UiMovePlaysItsClipAtItsSpeedAndAZeroSpeedBecomesOne) {
    auto clip = std::make_shared<eng::AnimClip>("Move_In");
    // The scale runs from 0 to 1 over one second, so the node's scale can be read directly as the
    // clip's time.
    clip->scale(0.0f, {0.0f, 0.0f}).scale(1.0f, {1.0f, 1.0f});
    auto other = std::make_shared<eng::AnimClip>("Idle", true);
    other->rotation(0.0f, 0.0f).rotation(1.0f, 90.0f);
    eng::Node* n = world.create("Panel");
    // The panel is inactive while it is put together because activation starts the move, and the
    // clip name and speed must be in place by then.
    n->set_active(false);
    auto* anim = n->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{other, clip}, false);
    auto* move = n->add<UI_MOVE>();
    move->Animation_Move = "Move_In";
    move->Animation_Speed = 4.0f;
    n->set_active(true);
    EXPECT_TRUE(anim->is_playing("Move_In"));
    // 0.125 s at speed 4 is 0.5 s of clip time, hence the scale of 0.5.
    world.step(0.125f);
    EXPECT_NEAR(n->local_scale().x, 0.5f, 1e-5f);
    move->Animation_Speed = 0.0f;
    // Speed 0 is replaced by 1 and the clip starts over, so 0.25 s later the scale is 0.25. Had it
    // gone on from 0.5 it would read 0.75.
    move->StarAnimation();
    EXPECT_EQ(move->Animation_Speed, 1.0f);
    world.step(0.25f);
    EXPECT_NEAR(n->local_scale().x, 0.25f, 1e-5f);

    eng::Node* w = world.create("Waiting");
    eng::Node* shown = world.create("Shown");
    auto* wanim = w->add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{clip}, false);
    w->set_active(false);
    auto* wait = w->add<UI_MOVE_Wait>();
    wait->WaitTime = 0.5f;
    wait->Animation_Move = "Move_In";
    wait->Animation_Speed = 2.0f;
    wait->OB_ACTIVE = shown;
    w->set_active(true);
    // Activating the waiting panel hides its object at once, and the object comes back with the
    // clip when the 0.5 s wait is over.
    EXPECT_FALSE(shown->active_self());
    step_seconds(0.55f);
    EXPECT_TRUE(shown->active_self());
    EXPECT_TRUE(wanim->is_playing("Move_In"));
    EXPECT_EQ(wanim->speed(), 2.0f);
}

TEST_F(Kit, DesSecondRemovesItsObjectAfterItsTime) {
    eng::Node* n = world.create("Temp");
    n->add<Des_Second>(0.5f);
    // The id is looked up instead of the pointer, which must not be touched once the node has been
    // removed.
    const std::uint64_t id = n->id();
    step_seconds(0.45f);
    EXPECT_NE(world.by_id(id), nullptr);
    step_seconds(0.1f);
    EXPECT_EQ(world.by_id(id), nullptr);
}

TEST_F(Kit, EveryTemplateTheControllersNameExists) {
    ItemManager& m = *items;
    std::vector<std::string> names = {m.Item_Weapon,
                                      m.Item_Weapon_Hunting,
                                      m.FX_HIT_SD_NORMAL,
                                      m.FX_HIT_SD_CRITICAL,
                                      m.FX_HIT_SD_DAM_1,
                                      m.FX_HIT_SD_DIVDAM,
                                      m.FX_HIT_DESBOX,
                                      m.FX_GOLD_DUST,
                                      m.Sprite_DamTxt_LastHit,
                                      m.Sprite_Txt_Gold,
                                      m.Sprite_Txt_Miss,
                                      m.Sprite_Txt_Block,
                                      combat_templates::kSkillBomb,
                                      "Explosion",
                                      combat_templates::kSkillText,
                                      combat_templates::kPing};
    for (const auto* list :
         {&m.Item_Chest, &m.Item_Material, &m.Item_Material_Hunting, &m.Item, &m.Item_Golds, &m.Item_Gold_Hunting,
          &m.Item_Scroll, &m.Item_Scroll_Hunting, &m.FX_HIT_CONDITION, &m.FX_HIT_CRI, &m.FX_ITEM, &m.Sprite_Number_T,
          &m.Sprite_DamTxt_Sp, &m.Sprite_Txt_Material, &fx->SystemMessageOb, &fx->SystemMessageOb_Gem}) {
        names.insert(names.end(), list->begin(), list->end());
    }
    for (int z = 0; z < 45; ++z) names.push_back(combat_templates::zombie(z));
    for (const std::string& n : names) {
        // An empty name marks a slot without a template and is passed over. The slots that must be
        // filled are therefore checked by number after this loop.
        if (n.empty()) continue;
        EXPECT_TRUE(world.has_template(n)) << n;
    }
    // The number kinds that shots and pickups use are all there.
    for (int kind : {0, 1, 7, 12}) EXPECT_FALSE(m.Sprite_Number(kind).empty()) << kind;
    for (int s : {3, 5, 6, 7}) EXPECT_FALSE(m.Sprite_DamTxt_Sp[static_cast<std::size_t>(s)].empty()) << s;
}

}  // namespace

namespace {

TEST_F(Kit, TheMagnetPullsOnlyAfterTouchingAMagnetUnlessAlwaysOn) {
    eng::Node* target = world.create("PlayerPos");
    target->set_position({10.0f, 0.0f});
    eng::Node* a = world.create("Pulled");
    auto* m = a->add<mag>();
    // The timer acts as the share of the remaining distance covered in a step: with 0.5 the node
    // goes from 0 to 5 and then to 7.5 on its way to 10.
    m->timer = 0.5f;
    world.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(a->position().x, 0.0f);
    m->on_trigger_enter(*target);  // not tagged "Mag"
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(m->pulling());
    eng::Node* field = world.create("Field");
    field->set_tag("Mag");
    m->on_trigger_enter(*field);
    world.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(a->position().x, 5.0f);
    world.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(a->position().x, 7.5f);

    eng::Node* b = world.create("Always");
    auto* always = b->add<mag>();
    always->EVERY_MAG = true;
    // With a share of 1 the whole gap closes in one pull, so the node stands exactly on the
    // target, and no tagged magnet was needed for it.
    always->timer = 1.0f;
    world.step(1.0f / 60.0f);
    world.step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(b->position().x, 10.0f);
}

}  // namespace
