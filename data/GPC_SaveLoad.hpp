#pragma once
// The game's door to the game-services platform: sign-in, leaderboards,
// achievements, and the one cloud saved-game slot holding the save's Base64
// text. Results of the slot go to the options screen through the hooks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "platform/game_services.hpp"

struct GpcHooks {
    eng::Hook<void()> saveend;                    // Game_Option::saveend
    eng::Hook<void()> saveend_error;              // Game_Option::saveend_error
    eng::Hook<void(const std::string&)> loadend;  // Game_Option::loadend
    eng::Hook<void()> loadend_error;              // Game_Option::loadend_error
    eng::Hook<void(const std::string&)> debug;    // DebugManager::GetData
    eng::Hook<std::string()> rank_board;          // SocialManager::A_Rank entry 1
    eng::Hook<void(int rank)> on_local_rank;      // SocialManager::Get_OnLocalUserScoreLoaded
    // The platform's own screens, as the lobby draws them (Social_View).
    eng::Hook<void()> show_leaderboards;
    eng::Hook<void()> show_achievements;
};

class GPC_SaveLoad {
public:
    explicit GPC_SaveLoad(plat::GameServices& services, std::string slot_name = "My_Saved_Game");

    static eng::Instance<GPC_SaveLoad> instance;

    std::optional<plat::SavedGameSlot> selectedSavedGame;
    std::string String_Name;
    bool Bool_Loaded_Time = false;
    int64_t Loaded_Time = 0;  // Unix seconds

    GpcHooks& hooks() { return hooks_; }

    bool IsLogined() const;
    void Init();
    std::string Get_User_Name() const;
    void SignOut();
    void ShowLeaderboardUI();
    void ShowSelectedLeaderboardUI(const std::string& name);
    void ShowAchievementUI();
    void ReportScore(const std::string& name, int64_t score);
    void UnlockAchievement(const std::string& name);
    void Get_Score_Player();
    // For the platform's screens: the player's entry of one board, and the
    // achievements unlocked (answers on a later frame; nothing while signed out).
    void Load_Board(const std::string& name, std::function<void(std::optional<plat::LeaderboardEntry>)> done);
    void Load_Achievements(std::function<void(std::vector<std::string>)> done);
    void Check_Data_Opened();
    bool Check_Bool_Opend() const;
    void Check_Opened_And_OpenSave();
    void OpenSavedGame_Auto();
    // `show_result`: the copy was asked for by the options screen, so its
    // result is shown; it travels with this request.
    void Save_Cloud(std::string data, bool show_result);
    // The open slot's writer for a copy made and written off the frame
    // (empty: only Save_Cloud can write it now), and that copy's result,
    // given as Save_Cloud's answer is.
    plat::GameServices::SlotWriter cloud_writer();
    void cloud_written(int64_t modified_unix, const std::string& error, bool show_result);
    void Load_Cloud();
    std::string Get_String_Saved_Time() const;
    void toLoaded_Time() { Bool_Loaded_Time = true; }

private:
    void debug(const std::string& line) const;

    plat::GameServices& services_;
    GpcHooks hooks_;
};
