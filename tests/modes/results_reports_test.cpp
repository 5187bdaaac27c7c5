// What each mode's result reports, the defence's give-up against its exit,
// the next button after a failure, and the skin proficiency that every
// battle's result gives, hired mercenaries or not.

#include <gtest/gtest.h>

#include "data/DataManager.hpp"
#include "lobby/SocialManager.hpp"
#include "platform/game_services.hpp"
#include "scene_fixture.hpp"

namespace {

using scene_test::Battle;
namespace b = battle;

struct Reports : Battle {
    plat::LocalGameServices* services() {
        // The cast reaches the local implementation, on which the tests call sign_in and
        // best_score; it gives null if the world holds another kind of service.
        return dynamic_cast<plat::LocalGameServices*>(world->services().get<plat::GameServices>());
    }
    // A_Rank turns the board number into its id; an empty optional means that nothing was reported
    // there.
    std::optional<int64_t> board(int n) {
        return services()->best_score(SocialManager::instance->A_Rank[static_cast<std::size_t>(n)]);
    }
    void finish(bool clear) {
        if (clear) screen().GameClear();
        else screen().GameOver();
        // The result comes only after the end wait, so game time must run past kEndWait before
        // anything is checked.
        seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    }
};

TEST(ResultReports, EachModeReportsItsBoardAtItsEnd) {
    struct Case {
        int mode, stage;
        bool clear;
        int board;
        int64_t score;
    };
    // The score's source differs by mode: the stage for hunting, raid and adventure, the kill
    // count 17 for defence, and BREAK_EGG 6 for the event, whose stages 1 and 2 have separate
    // boards, 9 and 10.
    const Case cases[] = {{b::M0, 4, true, 2, 4},           {b::M1_BOSSRAID, 3, true, 4, 3},
                          {b::M2_DEFENSE, 0, false, 3, 17}, {b::M3_EVENT, 1, true, 9, 6},
                          {b::M3_EVENT, 2, true, 10, 6},    {b::M4_ADV, 2, true, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.stage));
        Reports t;
        t.enter(c.mode, c.stage);
        t.services()->sign_in();
        t.frames(2);
        t.play();
        // Both counters are set in every case and equal no stage used here, so a mode that reports
        // the wrong source fails.
        t.results().BREAK_EGG = 6;
        t.spawner().Killed_Enemy = 17;
        t.finish(c.clear);
        for (int n = 0; n < SocialManager::kBoards; ++n) {
            if (n == 1 || n == 0 || n == 5 || n == 6 || n == 7) continue;  // the lobby's own boards
            EXPECT_EQ(t.board(n), n == c.board ? std::optional<int64_t>(c.score) : std::nullopt) << n;
        }
    }
}

TEST(ResultReports, AFailureOutsideDefenceReportsNothing) {
    Reports t;
    t.enter(b::M0, 4);
    // Signed in, so that an empty board cannot be put down to a missing sign-in.
    t.services()->sign_in();
    t.frames(2);
    t.play();
    t.finish(false);
    EXPECT_FALSE(t.board(2).has_value());
}

TEST(ResultReports, DefenceGiveUpSpendsItsTicketAndExitSpendsNone) {
    for (bool give_up : {true, false}) {
        SCOPED_TRACE(give_up);
        Reports t;
        t.record().DefenseTicket = 2;
        t.enter(b::M2_DEFENSE, 0);
        t.play();
        t.world->send(&t.screen().node(), "topause");
        t.world->send(&t.screen().node(), give_up ? "togiveup" : "toexit");
        // Long enough for the give-up to reach its result, where the ticket goes from 2 to 1; the
        // exit must still leave 2.
        t.seconds(4.1f);
        EXPECT_EQ(t.record().DefenseTicket, give_up ? 1 : 2);
    }
}

TEST(ResultReports, TheNextButtonIsOfferedAfterAFailureOnAStageClearedBefore) {
    Reports t;
    t.record().OccupationTicket = 2;
    t.record().Maxstageclear[0] = 1;  // stage 2 is open in the stage list
    t.enter(b::M0, 1);
    t.play();
    t.finish(false);
    ASSERT_EQ(t.screen().State_Game_Hunting, b::OVER_END);
    EXPECT_TRUE(t.shown(t.screen().Btns_Next));
    t.world->send(&t.screen().node(), "tonext");
    EXPECT_EQ(t.world->pending_scene(), scenes::kToBattle);
    // The button hands over stage 1 + 1 = 2.
    EXPECT_EQ(t.pref(pref_keys::kStage), 2);
}

TEST(ResultReports, EveryResultGivesSkinProficiencyToTheHeroAndBothMercenariesHiredOrNot) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        Reports t;
        GameData& gd = t.record();
        gd.Skin_Equiped = 3;
        gd.Friend_Equiped[0] = 5;
        gd.Friend_Equiped[1] = 6;
        gd.Friend_Unlock = {false, false, false};
        // Copied before the battle, because gd refers to the live record that the result changes.
        const float before[] = {gd.Pro_Exp_Skin[3], gd.Pro_Exp_Skin[5], gd.Pro_Exp_Skin[6]};
        const int levels[] = {gd.Pro_Level_Skin[3], gd.Pro_Level_Skin[5], gd.Pro_Level_Skin[6]};
        t.enter(b::M0, 1);
        t.play();
        t.finish(clear);
        const int skins[] = {3, 5, 6};
        for (int i = 0; i < 3; ++i) {
            const auto s = static_cast<std::size_t>(skins[i]);
            // A gain can show as a higher level instead of more experience, so a rise in either
            // one counts.
            EXPECT_TRUE(gd.Pro_Exp_Skin[s] > before[i] || gd.Pro_Level_Skin[s] > levels[i]) << skins[i];
        }
    }
}

}  // namespace
