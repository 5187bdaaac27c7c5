// The skin screen's merges with the shop's grants: the fill's choice of
// inputs, the four sizes with a scripted random source, the sign-in above
// two stars, and the merge that finds its fill stale (copies spent since)
// and refills instead of taking copies it no longer has.

#include <gtest/gtest.h>

#include <algorithm>

#include "lobby/GameScript_UI.hpp"
#include "lobby/SocialManager.hpp"
#include "platform/game_services.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "shop_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// A shop lobby with helpers that write the tab state and the skin counts straight into the
// interface and the record, so a test starts from exact copies without drawing them. Each test
// builds its own, and the loops build a fresh one per pass, so no counts carry over.
struct Merge : shop_test::Shop {
    // Lets two frames pass before reading the sign-in, for an answer that does not come at once.
    bool frames_then_signed_in(plat::LocalGameServices* services) {
        frames(2);
        return services->is_signed_in();
    }
    GameScript_UI_Skin& skin() { return *GameScript_UI_Skin::instance; }
    // The merge tab of rarity `star`.
    void tab(int star) {
        // Stars count from 1 and the tab state from 0, so tab(2) writes 1. No tab is pressed here,
        // hence the Reset_All by hand after the write.
        ui().UI_3_1_2_IN_STATE = star - 1;
        skin().Reset_All();
    }
    // Zeroes all counts first, so the copies listed are the only ones there. Skin_Bool is only
    // ever set here: skins owned earlier stay owned with 0 copies. Take skins_held() after this
    // call, or the difference includes the wipe.
    void spare(std::initializer_list<std::pair<int, int>> copies) {
        std::fill(record().Skin_Have.begin(), record().Skin_Have.end(), 0);
        for (auto [s, n] : copies) {
            record().Skin_Bool[static_cast<std::size_t>(s)] = true;
            record().Skin_Have[static_cast<std::size_t>(s)] = n;
        }
    }
};

TEST(SkinMerge, TheFillTakesTheLowestNumberedCopiesAndTheMergeSpendsThem) {
    Merge lobby;
    lobby.open();
    lobby.tab(2);
    lobby.spare({{8, 3}, {9, 2}});  // two-star skins 8 and 9
    lobby.skin().toselect_mix_in();
    // Four slots filled in skin order: all 3 copies of skin 8, then 1 of the 2 of skin 9, which
    // leaves the single 9 expected after the merge.
    EXPECT_EQ(lobby.skin().Input_Skin, (std::vector<int>{8, 8, 8, 9}));
    EXPECT_TRUE(lobby.skin().Can_Mix_Skin);
    EXPECT_FLOAT_EQ(lobby.skin().Sprite_Btn_Mix.get(*lobby.world)->alpha(), 1.0f);
    EXPECT_FALSE(lobby.skin().Sprite_Btn_Mix.get(*lobby.world)->shows_unavailable());
    const int held = lobby.skins_held();
    // The roll is scripted because the exact counts below hold only if the skin granted is neither
    // 8 nor 9.
    lobby.world->random().script_floats({30.5f});  // a failed two-star merge
    lobby.skin().toselect_mix();
    EXPECT_EQ(lobby.record().Skin_Have[8], 0);
    EXPECT_EQ(lobby.record().Skin_Have[9], 1);
    EXPECT_EQ(lobby.skins_held(), held - 4 + 1);
    EXPECT_EQ(lobby.roots_named(draw_templates::kSkin), 1);
    EXPECT_FALSE(lobby.skin().Can_Mix_Skin);  // every merge empties the panels
    lobby.world->random().clear_script();
}

TEST(SkinMerge, AShortFillIsNotReadyAndItsMergeDoesNothing) {
    Merge lobby;
    lobby.open();
    lobby.tab(1);
    lobby.spare({{2, 3}});
    lobby.skin().toselect_mix_in();
    // Three copies cannot fill four slots. The vacant one holds 0, and its marker is Ob_None[3],
    // the fourth.
    EXPECT_EQ(lobby.skin().Input_Skin, (std::vector<int>{2, 2, 2, 0}));
    EXPECT_FALSE(lobby.skin().Can_Mix_Skin);
    EXPECT_TRUE(lobby.active_self(lobby.skin().Ob_None[3]));
    EXPECT_FLOAT_EQ(lobby.skin().Sprite_Btn_Mix.get(*lobby.world)->alpha(), 0.3f);
    // Drawn as what cannot be pressed now.
    EXPECT_TRUE(lobby.skin().Sprite_Btn_Mix.get(*lobby.world)->shows_unavailable());
    // Called directly and not through the dimmed button, so the refusal has to come from the merge
    // itself. The count of 3 afterwards also shows that filling spends nothing.
    lobby.skin().toselect_mix();
    EXPECT_EQ(lobby.record().Skin_Have[2], 3);
    // The eleven-merge counter: 40 of 44 in red.
    lobby.spare({{2, 40}});
    // The _55 names belong to the eleven-merge size, which needs 11 x 4 = 44 copies; the 55-merge
    // size goes by _220.
    lobby.skin().toselect_mix_in_55();
    EXPECT_EQ(lobby.skin().Label_mix_55.get(*lobby.world)->text(), "40 / 44");
    EXPECT_FALSE(lobby.skin().Can_Mix_Skin_55);
    EXPECT_TRUE(lobby.skin().Sprite_Btn_Mix_55.get(*lobby.world)->shows_unavailable());
    lobby.skin().toselect_mix_55();
    EXPECT_EQ(lobby.record().Skin_Have[2], 40);
}

TEST(SkinMerge, AMergeWhoseCopiesWereSpentSinceTheFillRefillsAndTakesNothing) {
    Merge lobby;
    lobby.open();
    lobby.tab(1);
    lobby.spare({{3, 4}});
    lobby.skin().toselect_mix_in();
    ASSERT_TRUE(lobby.skin().Can_Mix_Skin);
    // Two copies go on an upgrade on the detail panel before the merge.
    lobby.record().Skin_Have[3] = 2;
    const int held = lobby.skins_held();
    // Can_Mix_Skin is still true from the fill, so the merge has to compare its four inputs with
    // the 2 copies left. It refills to 3, 3, 0, 0, drops its readiness and shows no popup.
    lobby.skin().toselect_mix();
    EXPECT_EQ(lobby.record().Skin_Have[3], 2);
    EXPECT_EQ(lobby.skins_held(), held);
    EXPECT_EQ(lobby.skin().Input_Skin, (std::vector<int>{3, 3, 0, 0}));
    EXPECT_FALSE(lobby.skin().Can_Mix_Skin);
    EXPECT_EQ(lobby.roots_named(draw_templates::kSkin), 0);
}

TEST(SkinMerge, FromThreeStarsTheMergeNeedsTheGameServices) {
    for (int star : {2, 3}) {
        Merge lobby;
        lobby.open();
        // The sign-out has to follow this answer, which could otherwise sign the player in again.
        lobby.frames(2);  // the automatic sign-in's answer
        auto* services = dynamic_cast<plat::LocalGameServices*>(lobby.world->services().get<plat::GameServices>());
        ASSERT_NE(services, nullptr);
        services->sign_out();
        ASSERT_FALSE(SocialManager::instance->Logined());
        lobby.tab(star);
        const int skin = star == 2 ? 8 : 14;
        lobby.spare({{skin, 4}});
        lobby.skin().toselect_mix_in();
        lobby.skin().toselect_mix();
        EXPECT_EQ(lobby.record().Skin_Have[static_cast<std::size_t>(skin)], star == 2 ? 0 : 4) << star;
        // The three-star merge asked for the sign-in instead.
        EXPECT_EQ(services->is_signed_in() || lobby.frames_then_signed_in(services), star == 3);
    }
}

TEST(SkinMerge, TheFourSizesTakeTheirInputsAndGrantTheirMerges) {
    // Inputs are four times the merges in each row. The size indexes the two method tables below
    // and is what mix_ready takes.
    const struct {
        int size, inputs, merges;
        const char* popup;
    } sizes[] = {{0, 4, 1, draw_templates::kSkin},
                 {1, 20, 5, draw_templates::kMix5},
                 {2, 44, 11, draw_templates::kMix11},
                 {3, 220, 55, draw_templates::kMix55}};
    for (const auto& z : sizes) {
        SCOPED_TRACE(z.inputs);
        Merge lobby;
        lobby.open();
        lobby.tab(1);
        // 250 one-star copies cover the largest fill of 220, which has to run over from skin 1
        // into skin 4, as neither holds enough alone.
        lobby.spare({{1, 100}, {4, 150}});
        const int merges = lobby.record().MERGE_NUM;
        const int held = lobby.skins_held();
        void (GameScript_UI_Skin::*fill[4])() = {
            &GameScript_UI_Skin::toselect_mix_in, &GameScript_UI_Skin::toselect_mix_in_20,
            &GameScript_UI_Skin::toselect_mix_in_55, &GameScript_UI_Skin::toselect_mix_in_220};
        void (GameScript_UI_Skin::*merge[4])() = {
            &GameScript_UI_Skin::toselect_mix, &GameScript_UI_Skin::toselect_mix_20,
            &GameScript_UI_Skin::toselect_mix_55, &GameScript_UI_Skin::toselect_mix_220};
        (lobby.skin().*fill[z.size])();
        ASSERT_TRUE(lobby.skin().mix_ready(z.size));
        (lobby.skin().*merge[z.size])();
        EXPECT_EQ(lobby.skins_held(), held - z.inputs + z.merges);
        // MERGE_NUM counts merges and not presses: one press of the largest size adds 55.
        EXPECT_EQ(lobby.record().MERGE_NUM, merges + z.merges);
        EXPECT_EQ(lobby.roots_named(z.popup), 1);
        // The total above would still agree if one skin went below zero while another kept too
        // many, so each count is checked.
        for (int s = 1; s < 200; ++s) EXPECT_GE(lobby.record().Skin_Have[static_cast<std::size_t>(s)], 0);
    }
}

}  // namespace
