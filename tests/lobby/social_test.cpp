// Sign-in, leaderboards and achievements on the real lobby against the
// local game-services stand-in: nothing goes out while signed out, a
// stage clear reports its board and achievement, the rank reaches the level
// header, numbers outside the id lists are refused, and the cloud slot
// carries a save from one profile to another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <unistd.h>

#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "frame_fixture.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/SocialManager.hpp"
#include "platform/game_services.hpp"
#include "ui/label.hpp"

namespace {

// Runs the social features inside a real lobby: a test calls the social manager, lets frames pass
// so that pending answers arrive, then reads the result back from the local services object. The
// fixture opens the lobby and finds both objects; the manager itself is reached through its global
// instance. The cloud-save test needs no lobby and drives two service objects by polling them by
// hand. The last test trims the live language table and captures the log.
struct Social : ::testing::Test {
    frame_test::Lobby f{{lobby::build_services_part}};
    plat::LocalGameServices* services = nullptr;
    SocialManager* social = nullptr;

    void SetUp() override {
        f.open();
        f.frames(2);  // the auto sign-in's answer
        // The cast gives null if the lobby holds another kind of service. A fatal failure in SetUp
        // keeps googletest from running the test body, so tests may use both pointers without
        // checking them.
        services = dynamic_cast<plat::LocalGameServices*>(f.world->services().get<plat::GameServices>());
        social = SocialManager::instance;
        ASSERT_NE(services, nullptr);
        ASSERT_NE(social, nullptr);
    }
    // Turns a board number into the id the services know it by. The number is not checked here, so
    // callers stay between 0 and kBoards - 1; the achievement helper works the same way.
    std::string board(int n) const { return social->A_Rank[static_cast<std::size_t>(n)]; }
    std::string achievement(int n) const { return social->A_Achieve[static_cast<std::size_t>(n)]; }
};

TEST_F(Social, TheLobbySignsInByItselfAndTheFirstSignInIsKept) {
    EXPECT_TRUE(services->is_signed_in());
    EXPECT_TRUE(social->Logined());
    EXPECT_TRUE(f.record().Logined_Once);
    EXPECT_EQ(social->CheckGPC_Name(), "Player");
}

TEST_F(Social, SignedOutNothingIsSubmittedOrShownAndOnlyTheLeaderboardAsksForSignIn) {
    services->sign_out();
    // The automatic sign-in has already set this flag, so it is cleared to show that nothing sets
    // it again while signed out.
    f.record().Logined_Once = false;
    social->Clear_Hunting_Stage(10);
    social->Show_Achievement();
    social->Get_Score_Player_by_Server();
    // One frame gives a wrongly sent request the chance to be answered before the checks.
    f.frames(1);
    // This has to come before Show_Leaderboard, which does sign in and would hide an earlier
    // request.
    EXPECT_FALSE(services->is_signed_in());  // the achievement screen asked for nothing
    // Board 2 and achievement 1 are what stage 10 reports when signed in, as the next test shows,
    // so finding them empty is meaningful.
    EXPECT_FALSE(services->best_score(board(2)).has_value());
    EXPECT_FALSE(services->is_unlocked(achievement(1)));
    EXPECT_EQ(social->CheckGPC_Name(), "");
    EXPECT_FALSE(social->Logined());
    EXPECT_FALSE(f.record().Logined_Once);
    social->Show_Leaderboard();
    f.frames(1);
    EXPECT_TRUE(services->is_signed_in());

    services->sign_out();
    social->TestMode = true;  // treated as signed in without the platform
    EXPECT_TRUE(social->Logined());
    EXPECT_TRUE(f.record().Logined_Once);
}

TEST_F(Social, StageTenReportsItsBoardAndAchievementStageElevenOnlyItsBoard) {
    social->Clear_Hunting_Stage(10);
    EXPECT_EQ(services->best_score(board(2)), 10);
    EXPECT_TRUE(services->is_unlocked(achievement(1)));
    social->Clear_Hunting_Stage(11);
    EXPECT_EQ(services->best_score(board(2)), 11);
    // Going through the whole list shows that stage 11 unlocked nothing new and that stage 10's
    // achievement is still the only one.
    for (int n = 0; n < SocialManager::kAchievements; ++n)
        EXPECT_EQ(services->is_unlocked(achievement(n)), n == 1) << n;
}

TEST_F(Social, WideScoresReachTheBoardClampedToItsRange) {
    // Power, points and kills are doubles: a value past the int range, a
    // fraction, a negative and NaN each report a whole number in range.
    social->RankEnd(0, 1e15);
    social->RankEnd(1, 1234.9);
    social->RankEnd(5, -1e15);
    social->RankEnd(6, std::nan(""));
    EXPECT_EQ(services->best_score(board(0)), std::numeric_limits<int>::max());
    EXPECT_EQ(services->best_score(board(1)), 1234);
    EXPECT_EQ(services->best_score(board(5)), std::numeric_limits<int>::min());
    EXPECT_EQ(services->best_score(board(6)), 0);
}

TEST_F(Social, NumbersOutsideTheIdListsAreRefused) {
    // The counts are themselves the first invalid numbers, so these calls test both edges. The
    // loops then look at all valid ids, in case a refused number was redirected to one of them.
    social->RankEnd(SocialManager::kBoards, 5);
    social->RankEnd(-1, 5);
    social->AchieveEnd(SocialManager::kAchievements);
    social->AchieveEnd(-1);
    for (int n = 0; n < SocialManager::kBoards; ++n) EXPECT_FALSE(services->best_score(board(n)).has_value()) << n;
    for (int n = 0; n < SocialManager::kAchievements; ++n) EXPECT_FALSE(services->is_unlocked(achievement(n))) << n;
}

TEST_F(Social, TheRankOnBoardOneReachesTheLevelHeader) {
    // An answer without scores, before any rank is known, must not mark the rank as loaded.
    social->Get_OnLocalUserScoreLoaded(0);
    EXPECT_FALSE(social->Bool_Get_Score_Rank);
    social->RankEnd(1, 1234);
    social->Get_Score_Player_by_Server();
    // The answer arrives with the next frame, so the rank is read only after it.
    f.frames(1);
    ASSERT_TRUE(social->Bool_Get_Score_Rank);
    EXPECT_EQ(social->Get_Score_Rank_numb, 1);
    EXPECT_EQ(social->Get_String_Rank_Score(), "[99ff00]1Rank[-]");
    f.ui().SetUI_Lv();
    UI_Lobby_Header* header = f.ui().Header.get(*f.world);
    ASSERT_NE(header, nullptr);
    ui::Label* lv = header->Label_LV.get(*f.world);
    ASSERT_NE(lv, nullptr);
    // The header puts its own brackets around the coloured rank text, which explains the doubled
    // opening bracket.
    EXPECT_NE(lv->text().find(" [[99ff00]1Rank[-]]"), std::string::npos) << lv->text();
    social->Get_OnLocalUserScoreLoaded(0);  // a later empty answer keeps the rank
    EXPECT_EQ(social->Get_Score_Rank_numb, 1);
}

TEST(GameServicesStandIn, ACloudSaveFromOneProfileLoadsInAnother) {
    // The process id keeps parallel runs apart, and removing the folder first clears what an
    // earlier run with the same id may have left.
    const auto root = std::filesystem::temp_directory_path() / ("svc_cloud_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    auto make = [&](const char* who) {
        plat::LocalGameServices::Options o;
        o.profile_dir = root / who;
        // Both profiles get the same shared folder but separate profile folders. The cloud text
        // can cross between them, while the scores checked at the end do not.
        o.shared_dir = root / "shared";
        o.player_name = who;
        std::filesystem::create_directories(o.profile_dir);
        return std::make_unique<plat::LocalGameServices>(o);
    };
    auto a = make("alice");
    auto b = make("bob");
    GPC_SaveLoad ga(*a), gb(*b);
    std::string loaded;
    bool saved = false;
    eng::HookHandle on_save = ga.hooks().saveend.fill([&] { saved = true; });
    eng::HookHandle on_load = gb.hooks().loadend.fill([&](const std::string& text) { loaded = text; });
    ga.Init();
    gb.Init();
    // No lobby frames run here, so answers are delivered by polling. A request needs a poll of its
    // own service before its result can be checked.
    a->poll();
    b->poll();
    EXPECT_EQ(ga.Get_User_Name(), "alice");
    ga.OpenSavedGame_Auto();
    gb.OpenSavedGame_Auto();
    a->poll();
    b->poll();
    ga.Save_Cloud("U2F2ZSB0ZXh0", true);
    a->poll();
    EXPECT_TRUE(saved);
    // The load is asked for after the first profile's save has been polled through, so the text is
    // already there to be found.
    gb.Load_Cloud();
    b->poll();
    EXPECT_EQ(loaded, "U2F2ZSB0ZXh0");
    // Scores stay with their profile.
    ga.ReportScore("board_power", 50);
    EXPECT_EQ(a->best_score("board_power"), 50);
    EXPECT_FALSE(b->best_score("board_power").has_value());
    std::filesystem::remove_all(root);
}

TEST_F(Social, TheRankAndTheLevelHeaderGoWithoutTheWordsTheTablesLack) {
    // A language table without the "Rank" word (45) and the power caption.
    DataTableManager* tables = DataTableManager::Instance;
    ASSERT_NE(tables, nullptr);
    // The copy takes the live table's name, because the expected error messages quote it.
    Table<RefLanguage> kept(tables->refLanguage.name());
    for (int id : tables->refLanguage.ids())
        if (id != 45 && id != text_ids::lang::POWER) kept.insert(id, tables->refLanguage.at(id));
    tables->refLanguage.swap_rows(kept);
    std::vector<std::string> errors;
    // The sink writes into a local vector and copies the text, since a string_view does not own
    // its characters. It is in place before the rank and header texts are built, so both missing
    // words are caught.
    eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    social->RankEnd(1, 1234);
    social->Get_Score_Player_by_Server();
    f.frames(1);
    EXPECT_EQ(social->Get_String_Rank_Score(), "[99ff00]1[-]");
    f.ui().SetUI_Lv();
    // The old sink goes back before the ASSERT below. An early return there would otherwise leave
    // the log writing to a destroyed vector.
    eng::set_log_sink(previous);
    ui::Label* lv = f.ui().Header.get(*f.world)->Label_LV.get(*f.world);
    ASSERT_NE(lv, nullptr);
    // Without its caption the header keeps the dash and colon around an empty gap, and still shows
    // the rest of the line.
    EXPECT_NE(lv->text().find(" - :"), std::string::npos) << lv->text();  // no power caption
    EXPECT_NE(std::find(errors.begin(), errors.end(), "text: table refLanguage has no id 45"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "text: table refLanguage has no id 714"), errors.end());
}

}  // namespace
