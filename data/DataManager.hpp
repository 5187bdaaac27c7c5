#pragma once
// The save keeper: owns the one live save record for the life of the
// process; loads it (or builds a new game), saves it as the encrypted entry,
// sends it to and takes it from the cloud slot, counts play time, clears the
// daily counters. Plain logic; DataManagerBehaviour (in data/DataBoot.cpp)
// is its engine shell and sets the instance.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameData.hpp"
#include "data/GameData_Repair.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "data/Record_Copies.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

namespace plat {
class PrefStore;
}
class DataStreamManager;
class DataTableManager;
class GPC_SaveLoad;

// Calls into the engine and higher subsystems; each is a no-op when empty.
// Fillers keep the handle fill() gives.
struct DataManagerHooks {
    eng::Hook<std::string()> scene_name;                  // the loaded scene
    eng::Hook<void(const std::string&)> load_scene;       // request a scene load
    eng::Hook<void()> set_ready_flag;                     // State_Manager::ON_DataManager
    eng::Hook<void()> clear_event_switches;               // Event_Main::ON_Event_Drop2x/Gold2x = false
    eng::Hook<bool()> screen_is_narrow;                   // Global_GameData::Check_Norch
    eng::Hook<int(int lo, int hi_inclusive)> random_int;  // for CheckID
    // EffectManager::SystemMessage: shows the pending notice once the lobby shows.
    eng::Hook<void(const std::string&)> show_system_message;
    // A text of the language table in the player's language (empty: English).
    eng::Hook<std::string(int id)> text;
    // The store cannot be trusted (unreadable, or an unreadable save that could
    // not be backed up): the run must end with status 1, writing nothing.
    eng::Hook<void(const std::string& why)> fail_run;
    // Saves everything the game holds, the lobby's working wallet included
    // (GameScript_GSM::PlayerData_Save); empty: SaveData of the record.
    eng::Hook<void()> save_working_copy;
    // A frame is running: its saves wait for its end (write_requested_save).
    eng::Hook<bool()> in_frame;
};

struct DataManagerConfig {
    std::string ThisScene;        // the only scene where a missing save becomes a new game
    bool TestMode = false;        // --debug: the Delete and Save test buttons
    std::string passphrase;       // the store passphrase (a secret setting)
    std::string device_id;        // the stored random install id
    std::string system_language;  // e.g. "Korean"
};

enum class CloudLoadResult { Empty, Unreadable, Loaded };

class DataManager {
public:
    using GameData = ::GameData;

    static constexpr double kEventRunSeconds = 172800.0;

    DataManager(plat::PrefStore& prefs, DataManagerConfig config);
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The keeper that the running game uses (Singleton<DataManager>::Instance).
    static eng::Instance<DataManager> Instance;

    GameData gameData;

    void set_stream(DataStreamManager* stream) { stream_ = stream; }
    void set_cloud(GPC_SaveLoad* cloud) { cloud_ = cloud; }
    // The tables and caps a loaded save is repaired against (none: no repair).
    void set_tables(const DataTableManager* tables) { tables_ = tables; }
    SaveCaps& save_caps() { return save_caps_; }
    DataManagerHooks& hooks() { return hooks_; }
    const DataManagerConfig& config() const { return config_; }
    PlayerPrefsPro2& store() { return store_; }

    // Creation step: the cipher key from the passphrase.
    void creation();
    // Start step: load, or a new game; see the .cpp for the unreadable case.
    void start();
    // Each frame: dt in game seconds (0 while the time scale is 0).
    void update(float dt);
    // The frame after a resume carries no paused time.
    void on_app_resumed() { skip_next_dt_ = true; }

    // Asks for a save. Outside a frame the record is snapshotted at once;
    // inside one, every save it asks for becomes one snapshot at its end.
    // The snapshot's JSON, cipher, Base64 and commit run on the store's
    // writer (see PrefStore::write_in_background). False when there is no
    // loaded or new record to write, or when the last save that ended
    // failed (the last good save then stays; the next save tries again).
    bool SaveData();
    // The snapshot of the saves asked for since the last one, if any.
    bool write_requested_save();
    // Takes what the store's writer has done since the last call (the
    // cloud copies' answers too).
    void collect_save_results();
    // Waits until every save asked for is on disk (or failed); false when the last failed.
    bool finish_saves();
    // SaveData through the working copy when one is running (quit, signals),
    // waited for.
    bool SaveAll();
    bool last_save_failed() const { return save_failed_; }
    const std::string& last_save_error() const { return save_error_; }
    // A record was loaded or made: there is something to save.
    bool has_record() const { return has_record_; }
    // The start found the store unusable; nothing may be written.
    bool run_failed() const { return run_failed_; }
    // Puts the newest backup (of an unreadable save, a newer version's save,
    // a save before its set-right) that the passphrase reads back as the save
    // (after keeping the current one under a backup entry of its own) and
    // into the live record. False with `message` when there is none or none
    // can be read (nothing changes then), naming every backup's cause. The
    // message's outside parts (names, causes) are escaped each on its own.
    bool Restore_Backup(std::string& message);
    void SaveData_Cloud(int index_);
    void SaveData_Cloud_Draw();
    CloudLoadResult LoadData_Cloud(const std::string& intostringd_);
    void LoadData();
    void CheckLanguage();
    std::string GetQuenvale12UUID() const;
    std::string CheckID();
    void Check_Delete_Event();
    bool Check_Can_Get_7day() const;
    void Reset_All_Daily_Quest();
    void DeleteAllData_Debug();
    void SaveAllData_Debug();

    double Infor_PlayTime_Ins = 0;

    // The next message the player must see once the lobby shows (a save kept
    // as a backup, a save that failed); empty once all are taken.
    std::string take_pending_notice();
    bool has_pending_notice() const { return !pending_notices_.empty(); }
    // The backup entry name used by the last unreadable start, if any.
    const std::string& backup_key() const { return backup_key_; }
    // The backup entries of unreadable saves and of saves from a newer
    // version, newest last.
    std::vector<std::string> backup_keys() const;

    static int language_index(const std::string& system_language);
    static const char* cloud_load_message(CloudLoadResult r);

private:
    void build_new_game();
    // Repairs a record just loaded (logged once, with the values its read
    // set right, `set_right`); with `store`, writes it back as repaired.
    // True when anything was repaired.
    bool repair_loaded(bool store, const std::vector<std::string>& set_right);
    void fail(const std::string& why);
    // Keeps the stored entry of a save from a newer version under a backup
    // entry and marks the notice; false (the run failed) when it cannot.
    bool keep_newer_save(const gamedata::ReadReport& report);
    // The newer-version backup holding exactly `text`, if one is kept.
    std::string kept_backup(std::string_view prefix, std::string_view text) const;
    // Marks the backup `key` of a newer-version save (what: the log's
    // opening) for the notice, told once the copy is stored.
    void keeping_newer(const std::string& what, const std::string& key);
    void confirm_newer_backup();
    void add_notice(int text_id);
    std::string unique_key(std::string_view prefix) const;

    plat::PrefStore& prefs_;
    PlayerPrefsPro2 store_;
    Record_Copies copies_;  // the record as each save hands it to the writer
    DataManagerConfig config_;
    DataManagerHooks hooks_;
    DataStreamManager* stream_ = nullptr;
    GPC_SaveLoad* cloud_ = nullptr;
    const DataTableManager* tables_ = nullptr;
    SaveCaps save_caps_;
    std::string UserID;
    std::vector<int> pending_notices_;
    std::string backup_key_;
    std::optional<std::pair<std::string, std::string>> newer_unconfirmed_;  // (what, backup key)
    bool skip_next_dt_ = false;
    bool save_requested_ = false;
    bool has_record_ = false;
    bool run_failed_ = false;
    bool save_failed_ = false;
    bool save_failure_told_ = false;
    bool empty_file_told_ = false;  // the empty store file is logged once
    std::string save_error_;
    // Cloud copies asked for and not answered yet: each is the save's own
    // text, made and written off the frame by the next save on the store's
    // writer, and answered from collect_save_results.
    struct CloudCopy;
    std::vector<std::shared_ptr<CloudCopy>> cloud_copies_;
    void take_save_results();
    void collect_cloud_copies();
};

// The find-or-create access of the game's long-lived managers; only the
// save keeper uses it.
template <class T>
struct Singleton {
    static T* Instance() { return T::Instance(); }
};
