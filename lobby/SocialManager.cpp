/*
 * Stands between the lobby and the cloud service for sign-in, leaderboards, achievements and the
 * player's rank. Calls check Logined() first and then fetch the service, which may be absent.
 * Ranks come back the other way: start() hooks on_local_rank, Get_OnLocalUserScoreLoaded() keeps
 * the number, and the frame's screens read it through two more hooks. WORLDSCORE turns button
 * messages into calls on the manager, and Service_Login_Auto starts a sign-in when one was asked
 * for.
 */
#include "lobby/SocialManager.hpp"

#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/PrefKeys.hpp"
#include "data/Table_Text.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "platform/prefs.hpp"

eng::Instance<SocialManager> SocialManager::instance;

namespace {
constexpr int kRankText = 45;  // the "Rank" word after the number
constexpr int kHuntingBoard = 2;
}  // namespace

// The position is the board number passed to RankEnd(), so entries must keep their order;
// kHuntingBoard = 2 means "board_hunting_stage".
std::vector<std::string> SocialManager::default_boards() {
    return {"board_hvirus",    "board_power",        "board_hunting_stage", "board_defense_kills",
            "board_bossraid",  "board_level",        "board_total_kills",   "board_vip_equipment",
            "board_adventure", "board_event_eggs_1", "board_event_eggs_2"};
}

// Same order as kStages in Clear_Hunting_Stage(): entry 1 belongs to stage 10.
std::vector<std::string> SocialManager::default_achievements() {
    return {"achieve_stage_1",  "achieve_stage_10", "achieve_stage_20",
            "achieve_stage_30", "achieve_stage_40", "achieve_stage_50"};
}

SocialManager::SocialManager() : A_Rank(default_boards()), A_Achieve(default_achievements()) {}

GPC_SaveLoad* SocialManager::cloud() const { return world().services().get<GPC_SaveLoad>(); }

// Registered at creation, so the options screen (whose start runs first,
// on the frame's own object) finds it in its start step.
void SocialManager::awake() { registration_.enter(world(), this); }

void SocialManager::start() {
    if (GPC_SaveLoad* c = cloud()) {
        GpcHooks& h = c->hooks();
        // Reads A_Rank when the hook is called, not now, so a list changed later is respected; a
        // list too short gives an empty id.
        handles_ += h.rank_board.fill([this] {
            return A_Rank.size() > static_cast<std::size_t>(kRankBoard) ? A_Rank[kRankBoard] : std::string();
        });
        handles_ += h.on_local_rank.fill([this](int rank) { Get_OnLocalUserScoreLoaded(rank); });
    }
    if (GameScript_UI* ui = GameScript_UI::instance) {
        handles_ += ui->screens().Bool_Get_Score_Rank.fill([this] { return Bool_Get_Score_Rank; });
        handles_ += ui->screens().Get_String_Rank_Score.fill([this] { return Get_String_Rank_Score(); });
    }
}

// The hooks capture this, so they are released here before the object goes away.
void SocialManager::on_destroy() {
    handles_.reset();
    registration_.leave();
}

void SocialManager::Login_Go() {
    if (GPC_SaveLoad* c = cloud()) c->Init();
}

// More than a query: when signed in it also marks the loaded record with Logined_Once. TestMode
// counts as signed in even without a cloud service, which is why callers still test cloud()
// afterwards.
bool SocialManager::Logined() {
    GPC_SaveLoad* c = cloud();
    const bool in = TestMode || (c != nullptr && c->IsLogined());
    if (!in) return false;
    if (DataManager* keeper = world().services().get<DataManager>(); keeper != nullptr && keeper->has_record()) {
        keeper->gameData.Logined_Once = true;  // written by the next save
    }
    return true;
}

void SocialManager::RankEnd(int board, int score) {
    // Checked before the sign-in, so a wrong board number is logged even when signed out.
    if (board < 0 || board >= static_cast<int>(A_Rank.size())) {
        eng::log_error("game services: no leaderboard " + std::to_string(board));
        return;
    }
    if (!Logined()) return;
    if (GPC_SaveLoad* c = cloud()) c->ReportScore(A_Rank[static_cast<std::size_t>(board)], score);
}

// The fraction is dropped: 12.9 is reported as 12.
void SocialManager::RankEnd(int board, double score) { RankEnd(board, eng::trunc_to_int(score)); }

void SocialManager::AchieveEnd(int n) {
    if (n < 0 || n >= static_cast<int>(A_Achieve.size())) {
        eng::log_error("game services: no achievement " + std::to_string(n));
        return;
    }
    if (!Logined()) return;
    if (GPC_SaveLoad* c = cloud()) c->UnlockAchievement(A_Achieve[static_cast<std::size_t>(n)]);
}

void SocialManager::Show_Leaderboard() {
    // Signed out, the press starts a sign-in instead and the board is not opened afterwards; the
    // player presses again. Show_Achievement() simply does nothing in that case.
    if (!Logined()) {
        Login_Go();
        return;
    }
    if (GPC_SaveLoad* c = cloud()) c->ShowLeaderboardUI();
}

void SocialManager::Show_Leaderboard_Select(int) {
    if (!Logined()) return;
    if (GPC_SaveLoad* c = cloud()) c->ShowLeaderboardUI();
}

void SocialManager::Show_Achievement() {
    if (!Logined()) return;
    if (GPC_SaveLoad* c = cloud()) c->ShowAchievementUI();
}

std::string SocialManager::CheckGPC_Name() {
    if (!Logined()) return {};
    GPC_SaveLoad* c = cloud();
    return c != nullptr ? c->Get_User_Name() : std::string();
}

void SocialManager::Get_Score_Player_by_Server() {
    if (!Logined()) return;
    if (GPC_SaveLoad* c = cloud()) c->Get_Score_Player();
}

void SocialManager::Get_OnLocalUserScoreLoaded(int rank) {
    // A rank of zero or less is no result: the last good rank and its flag stay as they were.
    if (rank <= 0) return;
    Bool_Get_Score_Rank = true;
    Get_Score_Rank_numb = rank;
}

// The bracketed parts are colour tags, so the label showing this needs markup on. Rank 3 gives
// "[99ff00]3", the rank word, then "[-]".
std::string SocialManager::Get_String_Rank_Score() const {
    return "[99ff00]" + std::to_string(Get_Score_Rank_numb) + lang_text(kRankText) + "[-]";
}

std::string SocialManager::Get_String_Saved_Time() const {
    GPC_SaveLoad* c = cloud();
    return c != nullptr ? c->Get_String_Saved_Time() : std::string();
}

// The stage is reported on each call, but an achievement needs an exact match: stage 10 unlocks
// entry 1, stage 11 unlocks nothing.
void SocialManager::Clear_Hunting_Stage(int stage) {
    RankEnd(kHuntingBoard, stage);
    constexpr int kStages[kAchievements] = {1, 10, 20, 30, 40, 50};
    for (int n = 0; n < kAchievements; ++n) {
        if (kStages[n] == stage) AchieveEnd(n);
    }
}

WORLDSCORE::WORLDSCORE() {
    on_message("showleaderboard", &WORLDSCORE::showleaderboard);
    on_message("ShowAchieve", &WORLDSCORE::ShowAchieve);
}

void WORLDSCORE::showleaderboard() {
    if (SocialManager* s = SocialManager::instance) s->Show_Leaderboard();
}

void WORLDSCORE::ShowAchieve() {
    if (SocialManager* s = SocialManager::instance) s->Show_Achievement();
}

void Service_Login_Auto::Login_Auto() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // Either the component's own switch or a saved preference above zero is enough; a missing
    // store counts as not asked.
    const bool asked = Bool_Auto_Login_Go || (prefs != nullptr && prefs->get_int(pref_keys::kAutoLogin) > 0);
    if (!asked) return;
    // The facade registers in its own start step, which may come after this one.
    if (SocialManager* s = SocialManager::instance) {
        s->Login_Go();
    } else if (GPC_SaveLoad* c = world().services().get<GPC_SaveLoad>()) {
        // The same call Login_Go() makes, so the sign-in does not depend on which component starts
        // first.
        c->Init();
    }
}
