// The reward grid's cells and the battle music; the late video answer; the
// base-defence restart with the values of the launch that began it.

#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/audio_source.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "modes/InGameBgm.hpp"
#include "modes/Result_Cells.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "scene_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/sprite.hpp"

namespace {

using scene_test::Battle;
namespace b = battle;

// Builds the cell by hand, once with all its parts and once with only a picture and one frame, and
// calls SetUI_Eq on each. The full cell is drawn with a count of 0 and of 3, because a zero count
// must leave the number label empty instead of showing "+0".
TEST(ResultCells, AnItemCellDrawsWithOrWithoutItsOptionalParts) {
    Battle t;
    t.enter(b::M0, 1);
    ui::Builder ui(*t.world, t.world->create("Cells"));
    struct Case {
        int count;
        const char* shown;
    };
    for (const Case c : {Case{0, ""}, Case{3, "+3"}}) {
        SCOPED_TRACE(c.count);
        ui::Builder full = ui.group("Full");
        Eq_Loot* cell = full.parent()->add<Eq_Loot>();
        // The widgets start with the placeholders "x" and "old", so a part that SetUI_Eq fails to
        // write is noticed. This matters most for the zero count, where the old text has to be
        // cleared.
        cell->Sprite_Eq = &full.sprite("Eq", "x", {}, {10.0f, 10.0f});
        cell->Frame_Bg = {&full.sprite("F0", "x", {}, {10.0f, 10.0f}), &full.sprite("F1", "x", {}, {10.0f, 10.0f})};
        cell->Label_no = &full.label("No", "old", {}, 10);
        cell->Eq_Have_Numb = &full.label("Numb", "old", {}, 10);
        eng::Node* stars = t.world->create("Stars", full.parent());
        cell->Star_Set = stars->add<Set_Star_Grade>();
        cell->SetUI_Eq(1, 7, c.count);
        // The first argument decides how the picture is named: kind 1 with number 7 gives "g7",
        // while kind 19 with number 2 gives "eq_19_2" further down.
        EXPECT_EQ(cell->Sprite_Eq.get(*t.world)->sprite_name(), "g7");
        EXPECT_EQ(cell->Label_no.get(*t.world)->text(), "no.7");
        EXPECT_EQ(cell->Eq_Have_Numb.get(*t.world)->text(), c.shown);
        // The star grade is not passed in; it has to match the weapon table's row for number 7.
        EXPECT_EQ(cell->star_this, DataTableManager::Instance->refWeapons.at(7).W_STAR);
    }
    // Only the picture and frames: still drawn.
    ui::Builder bare = ui.group("Bare");
    // The labels, the star set and the second frame stay unset here, and SetUI_Eq has to get past
    // them.
    Eq_Loot* cell = bare.parent()->add<Eq_Loot>();
    cell->Sprite_Eq = &bare.sprite("Eq", "x", {}, {10.0f, 10.0f});
    cell->Frame_Bg[0] = &bare.sprite("F0", "x", {}, {10.0f, 10.0f});
    cell->SetUI_Eq(19, 2, 0);
    EXPECT_EQ(cell->Sprite_Eq.get(*t.world)->sprite_name(), "eq_19_2");
}

TEST(ResultCells, AMaterialCellShowsItsCountWithThousandsAndRedrawsWhenEnabled) {
    Battle t;
    t.enter(b::M0, 1);
    t.play();
    t.results().Get_Materials(9, 12345);
    t.screen().Check_Input_Material();
    ui::Builder ui(*t.world, t.world->create("Cells"));
    Material_Loot* cell = ui.parent()->add<Material_Loot>();
    // This is a position in the grid, not a material number: position 0 shows material 9 because
    // that is what the battle collected.
    cell->inven_numb = 0;
    cell->Material_Icon = &ui.sprite("Icon", "x", {}, {10.0f, 10.0f});
    cell->Material_Numb = &ui.label("Numb", "", {}, 10);
    cell->SetUI();
    EXPECT_EQ(cell->Material_Icon.get(*t.world)->sprite_name(), "m_9");
    EXPECT_EQ(cell->Material_Numb.get(*t.world)->text(), "+12,345");
    // The tally is changed behind the cell's back and SetUI is not called again, so only switching
    // the node off and on can bring the new number to the label.
    t.results().GET_MATERIAL[9] = 24690;
    ui.parent()->set_active(false);
    ui.parent()->set_active(true);
    EXPECT_EQ(cell->Material_Numb.get(*t.world)->text(), "+24,690");
}

// A battle with the silent sound back end, which goes after the scene's
// sources and before the world.
struct With_Sound {
    // Declared before audio because the back end is made from this battle's world, and members are
    // destroyed in reverse order, so the world goes last.
    Battle t;
    std::unique_ptr<eng::Audio> audio;
    With_Sound() { audio = eng::make_audio(*t.world, {.silent = true}); }
    ~With_Sound() {
        // Replacing the scene at once removes the battle's audio sources while the back end still
        // exists; only then is the back end released.
        t.world->load_scene_now(data_boot::kNewGameScene);
        audio.reset();
    }
};

TEST(BattleMusic, OneClipPerModeMutedFromTheStartWhileMusicIsOff) {
    for (int off : {0, 1}) {
        SCOPED_TRACE(off);
        With_Sound s;
        Battle& t = s.t;
        // The setting has to be stored before the battle is entered, since the mute is checked
        // right after entry.
        t.set_pref(pref_keys::kBgmOff, off);
        t.enter(b::M2_DEFENSE, 0);
        InGameBgm* bgm = InGameBgm::instance;
        ASSERT_NE(bgm, nullptr);
        EXPECT_EQ(bgm->selected(), 3);
        // Music that is turned off is muted, not stopped: the source plays in both passes, which
        // is what lets ONBGM bring the sound back without a restart.
        EXPECT_TRUE(bgm->thisaudio->is_playing());
        EXPECT_EQ(bgm->thisaudio->mute(), off != 0);
        bgm->ONBGM();  // lifted without a restart
        EXPECT_FALSE(bgm->thisaudio->mute());
        EXPECT_TRUE(bgm->thisaudio->is_playing());
        t.play();
        t.screen().GameOver();
        t.seconds(4.1f);
        EXPECT_TRUE(bgm->thisaudio->mute());  // the end of the animation mutes it
    }
    Battle t;
    t.enter(b::M0, 1);
    InGameBgm::instance->SetBGM_Number(17);  // no such clip: logged, the music stays
    EXPECT_EQ(InGameBgm::instance->selected(), 1);
}

TEST(VideoReward, TheDoubledResultByVideoOnlyWhileTheBattleLasts) {
    Battle t;
    t.enter(b::M0, 1);
    t.play();
    t.results().GetGold(50);
    t.screen().GameClear();
    t.seconds(4.1f);
    // The 50 gold must be on record first, otherwise the doubling to 100 below would prove
    // nothing.
    ASSERT_EQ(t.record().Gold_New, 50.0);
    FullAD_Ingame::instance->Video_End_Reward(FullAD_Ingame::kBattle2x);
    EXPECT_EQ(t.record().Gold_New, 100.0);
    FullAD_Ingame::instance->Video_End_Reward(FullAD_Ingame::kBattle2x);  // once only
    EXPECT_EQ(t.record().Gold_New, 100.0);

    // An answer that arrives once the battle scene is gone grants nothing.
    Battle late;
    late.enter(b::M0, 1);
    late.play();
    late.results().GetGold(50);
    late.screen().GameClear();
    late.seconds(4.1f);
    late.world->send(&late.screen().node(), "toexit");
    // Leaving takes two scene changes, one in between and then the lobby's scene, so each gets its
    // own wait.
    late.run_until_scene_change(1.0f);
    late.run_until_scene_change(3.0f);
    ASSERT_EQ(late.world->scene_name(), "GamePlay");
    late.frames(2);
    // The instance may be null once its scene is gone, so the call is made only if there is one.
    // In both cases the record has to stay at 50.
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) ads->Video_End_Reward(FullAD_Ingame::kBattle2x);
    EXPECT_EQ(late.record().Gold_New, 50.0);
}

// The defence is entered with a start level of 50 and 1000 monsters, and both must survive a
// restart after a loss.
TEST(Relaunch, ARestartOfTheThousandKillDefenceKeepsItsStart) {
    Battle t;
    t.record().DefenseTicket = 3;
    t.enter(b::M2_DEFENSE, 0, 50, 1000);
    t.play();
    t.screen().GameOver();
    t.seconds(4.1f);
    t.world->send(&t.screen().node(), "torestart");
    // The restart has only requested the next scene at this point, so the settings below are read
    // as that launch will find them.
    EXPECT_EQ(t.world->pending_scene(), scenes::kToBattle);
    EXPECT_EQ(t.pref(pref_keys::kMode), b::M2_DEFENSE);
    EXPECT_EQ(t.pref(pref_keys::kDefLv), 50);
    EXPECT_EQ(t.pref(pref_keys::kDefMonNum), 1000);
}

}  // namespace
