/*
 * Puts a sign-in check in front of the platform's score and achievement calls and runs the one
 * cloud slot through open, write and read. OpenSavedGame_Auto fills selectedSavedGame; saving and
 * loading need that slot open, and a request made before then only starts the opening and has to
 * be made again. Answers arrive in callbacks that update Loaded_Time and then call the hooks.
 * These callbacks capture this, so the object must outlive every request still pending.
 */
#include "data/GPC_SaveLoad.hpp"

#include "data/TimeStamp.hpp"
#include "engine/log.hpp"

eng::Instance<GPC_SaveLoad> GPC_SaveLoad::instance;

GPC_SaveLoad::GPC_SaveLoad(plat::GameServices& services, std::string slot_name)
    : String_Name(std::move(slot_name)), services_(services) {}

void GPC_SaveLoad::debug(const std::string& line) const {
    if (hooks_.debug) hooks_.debug(line);
    else eng::log_info(line);
}

bool GPC_SaveLoad::IsLogined() const { return services_.is_signed_in(); }

void GPC_SaveLoad::Init() {
    if (!IsLogined()) services_.sign_in();
}

std::string GPC_SaveLoad::Get_User_Name() const { return IsLogined() ? services_.user_name() : std::string(); }

void GPC_SaveLoad::SignOut() { services_.sign_out(); }

void GPC_SaveLoad::ShowLeaderboardUI() {
    // Signed out, the call only starts the sign-in; the screen has to be asked for again
    // afterwards.
    if (!IsLogined()) return Init();
    services_.show_leaderboards();
    hooks_.show_leaderboards();
}

void GPC_SaveLoad::ShowSelectedLeaderboardUI(const std::string& name) {
    if (IsLogined()) services_.show_leaderboards(name);
}

void GPC_SaveLoad::ShowAchievementUI() {
    if (!IsLogined()) return Init();
    services_.show_achievements();
    hooks_.show_achievements();
}

void GPC_SaveLoad::Load_Board(const std::string& name,
                              std::function<void(std::optional<plat::LeaderboardEntry>)> done) {
    // Calling an empty std::function would throw, so an empty done is turned away before the
    // request. In either refused case done is never called, and a caller must not wait for it.
    if (!IsLogined() || !done) return;
    services_.load_local_score(
        name, [done = std::move(done)](std::string, std::optional<plat::LeaderboardEntry> e) { done(e); });
}

void GPC_SaveLoad::Load_Achievements(std::function<void(std::vector<std::string>)> done) {
    if (!IsLogined() || !done) return;
    services_.load_achievements(std::move(done));
}

void GPC_SaveLoad::ReportScore(const std::string& name, int64_t score) {
    if (IsLogined()) services_.report_score(name, score);
}

void GPC_SaveLoad::UnlockAchievement(const std::string& name) {
    if (IsLogined()) services_.unlock_achievement(name);
}

void GPC_SaveLoad::Get_Score_Player() {
    if (!IsLogined()) return;
    std::string board = hooks_.rank_board ? hooks_.rank_board() : std::string();
    services_.load_local_score(board, [this](std::string, std::optional<plat::LeaderboardEntry> entry) {
        if (entry && hooks_.on_local_rank) hooks_.on_local_rank(entry->rank);
    });
}

void GPC_SaveLoad::Check_Data_Opened() {
    // Looks only at whether a slot is held, not whether it is open; Check_Opened_And_OpenSave also
    // reopens a slot that is held but closed.
    if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

bool GPC_SaveLoad::Check_Bool_Opend() const { return selectedSavedGame && selectedSavedGame->open; }

void GPC_SaveLoad::Check_Opened_And_OpenSave() {
    if (!Check_Bool_Opend()) OpenSavedGame_Auto();
}

void GPC_SaveLoad::OpenSavedGame_Auto() {
    services_.open_saved_game(String_Name, [this](plat::SavedGameSlot slot, std::string error) {
        // A failed open returns before any state changes, so a slot and time from an earlier open
        // stay in place.
        if (!error.empty()) {
            debug("Open saved game failed with error: " + error);
            return;
        }
        debug("Saved game opened successfully!");
        Loaded_Time = slot.modified_unix;
        Bool_Loaded_Time = true;
        selectedSavedGame = std::move(slot);
    });
}

void GPC_SaveLoad::Save_Cloud(std::string data, bool show_result) {
    // With no open slot the data is dropped and neither result hook is called; the caller has to
    // save again once the slot has opened.
    if (!Check_Bool_Opend()) {
        debug("save - not opend");
        OpenSavedGame_Auto();
        return;
    }
    debug("save - is opend");
    services_.write_saved_game(*selectedSavedGame, std::move(data),
                               [this, show_result](plat::SavedGameSlot slot, std::string error) {
                                   if (error.empty()) {
                                       Loaded_Time = slot.modified_unix;
                                       Bool_Loaded_Time = true;
                                       debug("The data of saved game '" + slot.name + "' was updated successfully.");
                                       // Moved only after the time and name have been read from
                                       // slot, since the move may leave its name empty.
                                       selectedSavedGame = std::move(slot);
                                       if (show_result && hooks_.saveend) hooks_.saveend();
                                   } else {
                                       debug("Save game data failed with error: " + error);
                                       if (show_result && hooks_.saveend_error) hooks_.saveend_error();
                                   }
                               });
}

plat::GameServices::SlotWriter GPC_SaveLoad::cloud_writer() {
    // An empty writer tells the caller that the slot is not open; unlike Save_Cloud, this does not
    // start opening it.
    if (!Check_Bool_Opend()) return {};
    return services_.saved_game_writer(*selectedSavedGame);
}

void GPC_SaveLoad::cloud_written(int64_t modified_unix, const std::string& error, bool show_result) {
    // The result carries no slot, so the name comes from the held one, or from String_Name when
    // none is held.
    const std::string name = selectedSavedGame ? selectedSavedGame->name : String_Name;
    if (error.empty()) {
        Loaded_Time = modified_unix;
        Bool_Loaded_Time = true;
        // Only the time is refreshed here, while Save_Cloud's answer replaces the whole slot with
        // the one handed back.
        if (selectedSavedGame) selectedSavedGame->modified_unix = modified_unix;
        debug("The data of saved game '" + name + "' was updated successfully.");
        if (show_result && hooks_.saveend) hooks_.saveend();
    } else {
        debug("Save game data failed with error: " + error);
        if (show_result && hooks_.saveend_error) hooks_.saveend_error();
    }
}

void GPC_SaveLoad::Load_Cloud() {
    if (!Check_Bool_Opend()) {
        OpenSavedGame_Auto();
        return;
    }
    // A load has no show_result: once the read is under way, its outcome goes to loadend or
    // loadend_error whenever that hook is set.
    services_.read_saved_game(*selectedSavedGame,
                              [this](plat::SavedGameSlot slot, std::string bytes, std::string error) {
                                  if (!error.empty()) {
                                      debug("Read saved game failed with error: " + error);
                                      if (hooks_.loadend_error) hooks_.loadend_error();
                                      return;
                                  }
                                  Loaded_Time = slot.modified_unix;
                                  Bool_Loaded_Time = true;
                                  if (hooks_.loadend) hooks_.loadend(bytes);
                              });
}

std::string GPC_SaveLoad::Get_String_Saved_Time() const {
    // The flag, not a zero Loaded_Time, says whether a time is known, because 0 is itself a valid
    // Unix time.
    if (!Bool_Loaded_Time) return {};
    std::string text(1, '[');
    text.append(timestamp::format_local(Loaded_Time));
    text.push_back(']');
    return text;
}
