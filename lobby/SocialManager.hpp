#pragma once
// The one door to the game-services platform for sign-in, leaderboards and
// achievements: nothing is submitted or shown while the player is signed
// out, boards and achievements are small numbers into the id lists set on
// the object (a number outside them is refused with a log line), and the
// player's rank on board 1 is kept for the level header.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class GPC_SaveLoad;

class SocialManager : public eng::Behaviour {
public:
    static eng::Instance<SocialManager> instance;

    static constexpr int kBoards = 11;
    static constexpr int kAchievements = 6;
    static constexpr int kRankBoard = 1;  // the board whose rank the header shows

    // ---- settings ----
    bool TestMode = false;                       // treat the player as signed in
    std::vector<std::string> A_Rank;             // platform ids by board number
    std::vector<std::string> A_Achieve;          // platform ids by achievement number
    std::vector<std::string> I_Rank, I_Achieve;  // another platform's ids; not used

    // The ids the game ships with.
    static std::vector<std::string> default_boards();
    static std::vector<std::string> default_achievements();

    bool Bool_Get_Score_Rank = false;
    int Get_Score_Rank_numb = 0;

    SocialManager();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void Login_Go();
    bool Logined();
    void RankEnd(int board, int score);
    // A score the game keeps as a double (power, points, kills): whole, and
    // clamped to the range the board call carries (NaN reports 0).
    void RankEnd(int board, double score);
    void AchieveEnd(int n);
    void Show_Leaderboard();
    void Show_Leaderboard_Select(int n);
    void Show_Achievement();
    std::string CheckGPC_Name();
    void Get_Score_Player_by_Server();
    void Get_OnLocalUserScoreLoaded(int rank);
    std::string Get_String_Rank_Score() const;
    std::string Get_String_Saved_Time() const;

    // What a cleared stage submits: its number to the mode's board, and the
    // achievement of hunting stages 1, 10, 20, 30, 40 and 50.
    void Clear_Hunting_Stage(int stage);

private:
    GPC_SaveLoad* cloud() const;

    eng::Registration<SocialManager> registration_;
    eng::HookHandles handles_;  // the cloud slot's rank hooks and the header's
};

// The leaderboard and achievement buttons.
class WORLDSCORE : public eng::Behaviour {
public:
    WORLDSCORE();
    void showleaderboard();
    void ShowAchieve();
};

// Starts the sign-in as the lobby starts when asked to, or once the player
// has been found signed in ("Auto_Login").
class Service_Login_Auto : public eng::Behaviour {
public:
    bool Bool_Auto_Login_Go = true;
    void start() override { Login_Auto(); }
    void Login_Auto();
};
