#include "data/DataManager.hpp"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <variant>

#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/GameDataJson.hpp"
#include "data/PrefKeys.hpp"
#include "data/TimeStamp.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "platform/prefs.hpp"

namespace {
// English forms of the notices, for a keeper without the text tables.
std::string fallback_text(int id) {
    switch (id) {
        case text_ids::lang::SAVE_KEPT_AS_BACKUP:
            return "Your save could not be read. It was kept as a backup and a new game has started.";
        case text_ids::lang::SAVE_WRITE_FAILED: return "Your progress could not be saved. The game will keep trying.";
        case text_ids::lang::SAVE_FILE_WAS_EMPTY:
            return "Your save file was empty (an interrupted start can leave it so). A new game has started.";
        case text_ids::lang::SAVE_FROM_NEWER_VERSION:
            return "Your save comes from a newer version of the game. It is kept unchanged as the backup";
        default: return {};
    }
}

// The kept saves that restore-backup can bring back.
constexpr std::string_view kBackupPrefixes[] = {pref_keys::kUnreadableSavePrefix, pref_keys::kNewerSavePrefix,
                                                pref_keys::kSetRightSavePrefix};

std::string_view backup_prefix(std::string_view key) {
    for (std::string_view prefix : kBackupPrefixes)
        if (key.starts_with(prefix)) return prefix;
    return {};
}

// The run of digits at `i` of `s`, without its leading zeros; `i` moves past it.
std::string_view digit_run(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    std::string_view run = s.substr(start, i - start);
    while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
    return run;
}

// Two digit runs as numbers of any length (a key may hold more digits than
// any integer type): the shorter is the smaller, else the text decides.
int compare_numbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// "<prefix><unix>[_<n>]" ordered by (unix, n), newest last; the whole key
// breaks ties, so the order is one and the same every time.
bool backup_older(const std::string& a, const std::string& b) {
    const std::string_view ra = std::string_view(a).substr(backup_prefix(a).size());
    const std::string_view rb = std::string_view(b).substr(backup_prefix(b).size());
    std::size_t ia = 0, ib = 0;
    const std::string_view ta = digit_run(ra, ia), tb = digit_run(rb, ib);
    if (const int c = compare_numbers(ta, tb); c != 0) return c < 0;
    std::string_view na, nb;
    if (ia < ra.size() && ra[ia] == '_') na = digit_run(ra, ++ia);
    if (ib < rb.size() && rb[ib] == '_') nb = digit_run(rb, ++ib);
    if (const int c = compare_numbers(na, nb); c != 0) return c < 0;
    return a < b;
}
// Names for one log line: the first few, and how many more.
std::string name_list(const std::vector<std::string>& names, bool outside) {
    constexpr std::size_t kNamed = 8;
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i)
        out += (i > 0 ? ", " : "") + (outside ? eng::outside_text(names[i]) : names[i]);
    if (names.size() > kNamed) out += " and " + std::to_string(names.size() - kNamed) + " more";
    return out;
}
}  // namespace

eng::Instance<DataManager> DataManager::Instance;

DataManager::DataManager(plat::PrefStore& prefs, DataManagerConfig config)
    : prefs_(prefs), store_(prefs), config_(std::move(config)) {}

void DataManager::creation() { store_.Init(config_.passphrase); }

void DataManager::fail(const std::string& why) {
    run_failed_ = true;
    eng::log_error(why);
    if (hooks_.fail_run) hooks_.fail_run(why);
}

std::string DataManager::unique_key(std::string_view prefix) const {
    // Two backups in one second must not share (and overwrite) one entry.
    const std::string base = std::string(prefix) + std::to_string(timestamp::now_unix());
    std::string key = base;
    for (int n = 2; prefs_.has(key); ++n) key = base + "_" + std::to_string(n);
    return key;
}

void DataManager::start() {
    std::string scene = hooks_.scene_name ? hooks_.scene_name() : std::string();
    const PlayerPrefsPro2::ReadResult read = store_.GetClass_Checked(pref_keys::kGameData);
    switch (read.status) {
        case PlayerPrefsPro2::Read::StoreFailed:
            // Busy, locked or failing storage is never "no save": a new game
            // here would be written over the player's progress.
            fail("the saved game could not be read from the preference store (" + read.error +
                 "); nothing was changed");
            return;
        case PlayerPrefsPro2::Read::Loaded:
            eng::log_info("Data Load : 기존데이터");
            if (!read.report.missing.empty())
                eng::log_warn("the saved game has no member for " + name_list(read.report.missing, false) +
                              "; they keep their new-game values");
            if (read.report.newer() && !keep_newer_save(read.report)) return;
            gameData = std::move(*read.record);
            has_record_ = true;
            repair_loaded(true, read.report.set_right);
            if (!has_record_) return;  // its backup could not be kept
            break;
        case PlayerPrefsPro2::Read::Unreadable: {
            eng::log_info("Data Load : 기존데이터");
            // Never overwrite a save we cannot read: keep its exact stored
            // entry under a backup entry of its own, then start afresh.
            const std::string key = unique_key(pref_keys::kUnreadableSavePrefix);
            if (!prefs_.copy(PlayerPrefsPro2::entry_name(pref_keys::kGameData), key)) {
                fail("the saved game cannot be read (" + read.error + ") and could not be kept as a backup (" +
                     prefs_.last_error() + "); it was left in place and no new game was started");
                return;
            }
            backup_key_ = key;
            eng::log_error("the saved game cannot be read (" + read.error + "); kept as \"" + backup_key_ +
                           "\", starting a new game");
            // The cause and its place in the text, so the backup can be mended by hand.
            prefs_.set_string(pref_keys::kSaveBackupCause,
                              "\"" + eng::outside_text(key) + "\": " + eng::outside_text(read.error));
            prefs_.set_int(pref_keys::kSaveBackupNotice, 1);
            build_new_game();
            break;
        }
        case PlayerPrefsPro2::Read::Missing:
            if (prefs_.found_empty_file() && prefs_.get_int(pref_keys::kSaveEmptyNotice) == 0 && !empty_file_told_) {
                empty_file_told_ = true;
                eng::log_warn("the preference store " + eng::outside_text(prefs_.file().string()) +
                              " was an empty file (a start cut short can leave it so); starting a new game");
                prefs_.set_int(pref_keys::kSaveEmptyNotice, 1);
            }
            if (!config_.ThisScene.empty() && scene == config_.ThisScene) build_new_game();
            break;
    }
    // Told until the lobby has shown it, over as many runs as it takes.
    if (prefs_.get_int(pref_keys::kSaveBackupNotice) != 0) add_notice(text_ids::lang::SAVE_KEPT_AS_BACKUP);
    if (prefs_.get_int(pref_keys::kSaveEmptyNotice) != 0) add_notice(text_ids::lang::SAVE_FILE_WAS_EMPTY);
    // One kept in an earlier run; this run's is told once it is stored.
    if (!prefs_.get_string(pref_keys::kSaveNewerNotice).empty() && !newer_unconfirmed_)
        add_notice(text_ids::lang::SAVE_FROM_NEWER_VERSION);
    if (hooks_.set_ready_flag) hooks_.set_ready_flag();
}

namespace {

std::string newer_parts(const gamedata::ReadReport& report) {
    std::string what;
    if (!report.unknown.empty()) what = "members this version does not know: " + name_list(report.unknown, true);
    if (!report.longer.empty())
        what += (what.empty() ? "" : "; ") + std::string("longer arrays: ") + name_list(report.longer, false);
    return what;
}

}  // namespace

std::string DataManager::kept_backup(std::string_view prefix, std::string_view text) const {
    for (const std::string& k : backup_keys()) {
        if (!k.starts_with(prefix)) continue;
        if (const auto v = prefs_.get(k);
            v && std::holds_alternative<std::string>(*v) && std::get<std::string>(*v) == text)
            return k;
    }
    return {};
}

bool DataManager::keep_newer_save(const gamedata::ReadReport& report) {
    const std::string entry = PlayerPrefsPro2::entry_name(pref_keys::kGameData);
    const std::string what = newer_parts(report);
    // A run cut short before this version's first save left the same text
    // kept already: kept once, not again.
    if (const std::string kept = kept_backup(pref_keys::kNewerSavePrefix, prefs_.get_string(entry)); !kept.empty()) {
        eng::log_warn("the saved game comes from a newer version of the game (" + what + "); it is kept already as \"" +
                      eng::outside_text(kept) + "\"");
        return true;
    }
    // Kept before this version's first save writes over it: with the store's
    // writer the copy is committed with that save or before it.
    const std::string key = unique_key(pref_keys::kNewerSavePrefix);
    if (!prefs_.copy(entry, key)) {
        fail("the saved game comes from a newer version and could not be kept as a backup (" + prefs_.last_error() +
             "); it was left in place and not loaded");
        return false;
    }
    keeping_newer("the saved game comes from a newer version of the game (" + what + ")", key);
    return true;
}

void DataManager::keeping_newer(const std::string& what, const std::string& key) {
    prefs_.set_string(pref_keys::kSaveNewerNotice, key);
    newer_unconfirmed_ = {what, key};
    confirm_newer_backup();
}

// Named in the log and to the player only once the copy is stored: a copy
// another program keeps from the file is no backup yet.
void DataManager::confirm_newer_backup() {
    if (!newer_unconfirmed_ || prefs_.is_staged(newer_unconfirmed_->second)) return;
    const auto [what, key] = std::move(*newer_unconfirmed_);
    newer_unconfirmed_.reset();
    if (!prefs_.has(key)) return;
    eng::log_warn(what + "; kept as \"" + key + "\" before this version saves over it");
    add_notice(text_ids::lang::SAVE_FROM_NEWER_VERSION);
}

void DataManager::build_new_game() {
    gameData = GameData{};
    has_record_ = true;
    gameData.apply_new_game_values();
    prefs_.set_int(pref_keys::kNowMatState, 1);
    prefs_.set_int(pref_keys::kFrameSet, 0);
    gameData.playerName = GetQuenvale12UUID();
    CheckLanguage();
    SaveData();
    eng::log_info("NotFound : gameData Key");
    eng::log_info("Data Create : 데이터 생성");
    prefs_.set_int(pref_keys::kWideCam, 1);
    if (hooks_.screen_is_narrow()) prefs_.set_int(pref_keys::kWideCam, 2);
}

void DataManager::update(float dt) {
    if (skip_next_dt_) {
        skip_next_dt_ = false;
        dt = 0.0f;
    }
    gameData.Delay_Stream_Cloud += dt;
    gameData.Delay_Stream_7Day += dt;
    gameData.Infor_Total_Playtime += dt;
    Infor_PlayTime_Ins += dt;
}

struct DataManager::CloudCopy {
    plat::GameServices::SlotWriter write;  // set before any job sees it
    bool show_result = false;              // the owner's alone
    std::atomic<bool> claimed{false};      // a save's job took it
    std::atomic<bool> done{false};         // written or failed: the answer below is set
    int64_t modified = 0;
    std::string error;
};

bool DataManager::SaveData() {
    if (!has_record_) {
        // The constructor's blank record is no one's progress.
        eng::log_warn("save skipped: no saved game was loaded or made in this run");
        return false;
    }
    save_requested_ = true;
    if (hooks_.in_frame()) return !save_failed_;
    return write_requested_save();
}

bool DataManager::write_requested_save() {
    if (!save_requested_) return !save_failed_;
    save_requested_ = false;
    if (stream_) stream_->Save_Time_Data_no_Save();
    // The frame only copies the record; the stamp dates the timers it holds,
    // and is committed with it or not at all.
    // The writer formats the stamp and the text; the frame takes one copy of
    // the record, into a buffer an earlier save used.
    std::optional<std::int64_t> stamp;
    if (stream_) stamp = stream_->now();
    // Cloud copies no job has taken yet (one replaced before it ran left its own).
    std::vector<std::shared_ptr<CloudCopy>> cloud;
    for (const auto& c : cloud_copies_)
        if (!c->claimed.load(std::memory_order_acquire)) cloud.push_back(c);
    prefs_.write_in_background([record = copies_.copy_of(gameData), secret = store_.secret(),
                                cache = store_.cipher_cache(), stamp,
                                cloud = std::move(cloud)](plat::PrefStore::Entries& out, std::string& error) {
        std::string text = PlayerPrefsPro2::encrypt_text(secret, gamedata::to_json_text(*record), cache.get());
        if (text.empty()) {
            error = "the save could not be encrypted";
            return false;
        }
        std::vector<CloudCopy*> mine;
        for (const auto& c : cloud)
            if (!c->claimed.exchange(true, std::memory_order_acq_rel)) mine.push_back(c.get());
        if (!mine.empty()) {
            int64_t modified = 0;
            std::string cloud_error;
            if (!mine.back()->write(text, modified, cloud_error) && cloud_error.empty())
                cloud_error = "the cloud copy could not be written";
            for (CloudCopy* c : mine) {
                c->modified = modified;
                c->error = cloud_error;
                c->done.store(true, std::memory_order_release);
            }
        }
        out.emplace_back(PlayerPrefsPro2::entry_name(pref_keys::kGameData), std::move(text));
        if (stamp) out.emplace_back(std::string(pref_keys::kTimeSave), timestamp::format_utc(*stamp));
        return true;
    });
    take_save_results();  // a store without its writer has written it already
    return !save_failed_;
}

void DataManager::collect_save_results() {
    take_save_results();
    collect_cloud_copies();
}

void DataManager::collect_cloud_copies() {
    // Answered here, never inside the call that asked: as the platform's
    // own answers come, on a later frame.
    std::vector<std::shared_ptr<CloudCopy>> answered;
    std::erase_if(cloud_copies_, [&answered](const std::shared_ptr<CloudCopy>& c) {
        if (!c->done.load(std::memory_order_acquire)) return false;
        answered.push_back(c);
        return true;
    });
    for (const auto& c : answered)
        if (cloud_) cloud_->cloud_written(c->modified, c->error, c->show_result);
}

void DataManager::take_save_results() {
    confirm_newer_backup();
    for (const plat::PrefStore::Result& r : prefs_.take_results()) {
        if (r.outcome == plat::PrefStore::Outcome::Replaced) continue;
        if (r.outcome == plat::PrefStore::Outcome::Failed) {
            // SQLite writes the entry whole or not at all: the last good save
            // stays in place, and the next save tries again.
            save_failed_ = true;
            save_error_ = r.error;
            eng::log_error("the game could not be saved: " + save_error_);
            if (!save_failure_told_) {
                save_failure_told_ = true;
                add_notice(text_ids::lang::SAVE_WRITE_FAILED);
            }
            continue;
        }
        if (save_failed_) eng::log_info("the game is saved again");
        save_failed_ = false;
        save_failure_told_ = false;
        save_error_.clear();
    }
}

bool DataManager::finish_saves() {
    write_requested_save();
    prefs_.flush();
    collect_save_results();
    return !save_failed_;
}

bool DataManager::SaveAll() {
    if (!has_record_) return false;
    if (hooks_.save_working_copy) hooks_.save_working_copy();
    else SaveData();
    return finish_saves();
}

void DataManager::SaveData_Cloud(int index_) {
    prefs_.set_int(pref_keys::kSaveIndex, index_);
    if (!cloud_ || !cloud_->IsLogined()) return;
    if (!cloud_->Check_Bool_Opend()) {
        cloud_->Check_Data_Opened();
        return;
    }
    // The copy is the save's own text: made and written off the frame with
    // the next save, on the store's writer, where the platform can write the
    // slot from there.
    if (has_record_) {
        if (plat::GameServices::SlotWriter writer = cloud_->cloud_writer()) {
            auto copy = std::make_shared<CloudCopy>();
            copy->write = std::move(writer);
            copy->show_result = index_ == 1;
            cloud_copies_.push_back(std::move(copy));
            SaveData();
            return;
        }
    }
    // The timers live in the stream until a save copies them in.
    if (stream_) stream_->Save_Time_Data_no_Save();
    cloud_->Save_Cloud(store_.GetStringData(pref_keys::kGameData, gameData), index_ == 1);
}

void DataManager::SaveData_Cloud_Draw() {
    if (gameData.playerLevel > 9) SaveData_Cloud(0);
}

CloudLoadResult DataManager::LoadData_Cloud(const std::string& intostringd_) {
    if (intostringd_.empty()) return CloudLoadResult::Empty;
    std::string error;
    gamedata::ReadReport report;
    auto loaded = store_.GetClass_String(pref_keys::kGameData, intostringd_, &error, &report);
    if (!loaded) {
        eng::log_error("the cloud save cannot be read: " + error);
        return CloudLoadResult::Unreadable;
    }
    if (report.newer()) {
        // The slot's next save would cut what this version does not read:
        // its text is kept as a stored save from a newer version is.
        const std::string what = "the cloud save comes from a newer version of the game (" + newer_parts(report) + ")";
        if (const std::string kept = kept_backup(pref_keys::kNewerSavePrefix, intostringd_); !kept.empty()) {
            eng::log_warn(what + "; it is kept already as \"" + eng::outside_text(kept) + "\"");
        } else {
            const std::string key = unique_key(pref_keys::kNewerSavePrefix);
            if (!prefs_.set_string(key, intostringd_)) {
                eng::log_error(what + " and could not be kept as a backup (" + prefs_.last_error() + "); not loaded");
                return CloudLoadResult::Unreadable;
            }
            keeping_newer(what, key);
        }
    }
    gameData = std::move(*loaded);
    has_record_ = true;
    repair_loaded(false, report.set_right);  // the save below stores the repairs
    gameData.Delay_Stream_Cloud = 0;
    gameData.Cloud_Load_Today += 1;
    gameData.Infor_Cloud_Load_Total_Numb += 1;
    // SaveData copies the running buff and ticket timers into the new record.
    DataManager* keeper = Instance() ? Instance() : this;
    keeper->SaveData();
    return CloudLoadResult::Loaded;
}

void DataManager::LoadData() {
    if (!store_.HasKey(pref_keys::kGameData)) {
        eng::log_info("NotFound : gameData Key");
        return;
    }
    PlayerPrefsPro2::ReadResult read = store_.GetClass_Checked(pref_keys::kGameData);
    if (read.record) {
        gameData = std::move(*read.record);
        has_record_ = true;
        repair_loaded(true, read.report.set_right);
    } else {
        eng::log_error("the saved game cannot be read: " + read.error);
    }
}

int DataManager::language_index(const std::string& name) {
    static const std::pair<const char*, int> kMap[] = {
        {"English", 0},
        {"Korean", 1},
        {"Japanese", 2},
        {"Chinese", 3},
        {"ChineseSimplified", 3},
        {"ChineseTraditional", 4},
        {"French", 5},
        {"Spanish", 6},
        {"German", 7},
        {"Portuguese", 8},
        {"Russian", 9},
    };
    for (const auto& [n, i] : kMap)
        if (name == n) return i;
    return 0;
}

void DataManager::CheckLanguage() {
    prefs_.set_int(pref_keys::kLanguage, language_index(config_.system_language));
    eng::log_info("system language: " + config_.system_language);
}

std::string DataManager::GetQuenvale12UUID() const {
    const std::string& id = config_.device_id;
    std::string tail = id.size() > 12 ? id.substr(id.size() - 12) : id;
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail;
}

std::string DataManager::CheckID() {
    std::string id = prefs_.get_string(pref_keys::kUserId);
    if (id.empty()) {
        int n = hooks_.random_int(0, 999999);
        id = std::to_string(n) + "Player";
        prefs_.set_string(pref_keys::kUserId, id);
    }
    UserID = id;
    return id;
}

void DataManager::Check_Delete_Event() {
    if (Infor_PlayTime_Ins >= kEventRunSeconds) {
        prefs_.set_int(pref_keys::kEvent1, 0);
        hooks_.clear_event_switches();
    }
}

bool DataManager::Check_Can_Get_7day() const { return !gameData.First_D7 || gameData.Delay_Stream_7Day > 60.0f; }

void DataManager::Reset_All_Daily_Quest() {
    gameData.Quest_Daily_Value.fill(0);
    gameData.Quest_Daily_End.fill(false);
    for (int i : {8, 9, 10, 11, 12, 5, 6, 7}) gameData.INAPP[static_cast<std::size_t>(i)] = 0;
    gameData.Cloud_Load_Today = 0;
    gameData.Now_Use_Ticket_Daily.fill(0);
    gameData.TICKET_DAILY_BUYED.fill(0);
    gameData.Oneday_Shop_Buyed.fill(false);
}

void DataManager::DeleteAllData_Debug() {
    store_.DeleteAll();
    // A fresh new game, never an empty record, is what the next save writes.
    build_new_game();
    hooks_.load_scene("0_Logo");
}

void DataManager::SaveAllData_Debug() {
    SaveData();
    hooks_.load_scene("0_Logo");
}

void DataManager::add_notice(int text_id) {
    if (std::find(pending_notices_.begin(), pending_notices_.end(), text_id) == pending_notices_.end())
        pending_notices_.push_back(text_id);
}

std::string DataManager::take_pending_notice() {
    if (pending_notices_.empty()) return {};
    const int id = pending_notices_.front();
    pending_notices_.erase(pending_notices_.begin());
    if (id == text_ids::lang::SAVE_FILE_WAS_EMPTY) prefs_.set_int(pref_keys::kSaveEmptyNotice, 0);
    std::string text = hooks_.text ? hooks_.text(id) : std::string();
    if (text.empty()) text = fallback_text(id);
    if (id == text_ids::lang::SAVE_KEPT_AS_BACKUP) {
        // Which backup and why, escaped when it was kept.
        if (const std::string cause = prefs_.get_string(pref_keys::kSaveBackupCause); !cause.empty())
            text += " " + cause;
        prefs_.set_int(pref_keys::kSaveBackupNotice, 0);
        prefs_.remove(pref_keys::kSaveBackupCause);
    }
    if (id == text_ids::lang::SAVE_FROM_NEWER_VERSION) {
        // Where it is kept: the name restore-backup brings back (the entry
        // is the player's to edit, so it is outside text).
        text += " \"" + eng::outside_text(prefs_.get_string(pref_keys::kSaveNewerNotice)) + "\"";
        prefs_.remove(pref_keys::kSaveNewerNotice);
    }
    return text;
}

std::vector<std::string> DataManager::backup_keys() const {
    std::vector<std::string> out;
    const auto keys = prefs_.keys();
    if (!keys) return out;
    for (const std::string& k : *keys)
        if (!backup_prefix(k).empty()) out.push_back(k);
    std::sort(out.begin(), out.end(), backup_older);
    return out;
}

bool DataManager::Restore_Backup(std::string& message) {
    const std::vector<std::string> backups = backup_keys();
    if (backups.empty()) {
        message = "there is no backup of an unreadable save";
        return false;
    }
    // The newest backup that this passphrase reads: after a wrong passphrase
    // was set and set back, the newest one is the stop-gap game saved under
    // the wrong one, and the player's save is the one before it.
    std::string newest;
    std::optional<GameData> record;
    gamedata::ReadReport report;
    std::vector<std::string> causes;  // why each one tried could not be read, newest first
    for (auto it = backups.rbegin(); it != backups.rend() && !record; ++it) {
        plat::PrefValue value;
        std::string why;
        if (const plat::PrefStore::Read r = prefs_.read(*it, value); r != plat::PrefStore::Read::Found) {
            why = r == plat::PrefStore::Read::Missing ? "it is gone from the store"
                                                      : "the store could not read it (" + prefs_.last_error() + ")";
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            report = {};
            record = store_.GetClass_String(pref_keys::kGameData, *text, &why, &report);
            if (record) newest = *it;
        } else {
            why = "it is a number, not a saved game's text";
        }
        // The JSON reader's words quote what it read: outside text too.
        if (!record) causes.push_back("\"" + eng::outside_text(*it) + "\": " + eng::outside_text(why));
    }
    if (!record) {
        // Each one's own cause: a wrong passphrase is only one of them.
        // Every one, each name and cause escaped on its own (a JSON error's
        // place in the text comes after the name: it is not cut off).
        message = "none of the " + std::to_string(backups.size()) + " backups can be read: ";
        for (std::size_t i = 0; i < causes.size(); ++i) message += (i > 0 ? "; " : "") + causes[i];
        return false;
    }
    const std::string entry = PlayerPrefsPro2::entry_name(pref_keys::kGameData);
    // One act, one commit: the save it replaces kept aside, the backup taken
    // off the list, and the restored record saved as this version writes it
    // (so a save from a newer version is never the stored save again, to be
    // kept a second time at the next start), all with the save below.
    std::string kept;
    if (prefs_.has(entry)) {
        // The save it replaces is kept too: nothing the player earned since goes.
        kept = unique_key(pref_keys::kReplacedSavePrefix);
        if (!prefs_.copy_with_next_job(entry, kept)) {
            message = "the current save could not be kept aside (" + eng::outside_text(prefs_.last_error()) +
                      "); nothing was changed";
            return false;
        }
    }
    // A newer version's save is more than this one reads: its backup stays
    // for that version, whatever this one saves over it.
    const bool newer = report.newer();
    gameData = std::move(*record);
    has_record_ = true;
    // The save below stores the repairs; a backup that needed them stays, as
    // it was stored.
    const bool repaired = repair_loaded(false, report.set_right);
    if (!newer && !repaired) prefs_.stage_with_next_job(newest, std::nullopt);
    if (stream_) {
        // The timers run on from the restored save, not from the one it replaced.
        stream_->GetFirstData();
        stream_->GetBuffData();
    }
    save_requested_ = true;
    const std::string shown = "\"" + eng::outside_text(newest) + "\"";
    if (!finish_saves()) {
        message = "restored " + shown + " in the game, but it could not be stored yet (" +
                  eng::outside_text(save_error_) + "); the next save tries again";
        return false;
    }
    message = "restored " + shown + " as the save" +
              (kept.empty() ? "" : "; the replaced save is kept as \"" + kept + "\"") +
              (newer      ? "; it comes from a newer version, so its backup stays"
               : repaired ? "; it held values set right as it loaded, so its backup stays"
                          : "");
    eng::log_info(message);
    return true;
}

const char* DataManager::cloud_load_message(CloudLoadResult r) {
    switch (r) {
        case CloudLoadResult::Empty: return "None_Data_Error";
        case CloudLoadResult::Unreadable: return "Load_Error";
        case CloudLoadResult::Loaded: return "Data Load(Complete)";
    }
    return "Load_Error";
}

bool DataManager::repair_loaded(bool store, const std::vector<std::string>& set_right) {
    std::vector<std::string> repairs =
        tables_ != nullptr ? gamedata_repair::repair(gameData, *tables_, save_caps_) : std::vector<std::string>{};
    if (repairs.empty() && set_right.empty()) return false;
    // One line per field, also for a value set right as it was read and
    // then into its rule's range ("gem -2147483649 -> -2147483648, then gem
    // -2147483648 -> 0").
    const auto field_of = [](std::string_view line) { return line.substr(0, line.find_first_of(" [")); };
    for (const std::string& line : set_right) {
        std::string text = "the saved game held a value its type cannot hold; repaired " + line;
        const auto then = std::find_if(repairs.begin(), repairs.end(),
                                       [&](const std::string& r) { return field_of(r) == field_of(line); });
        if (then != repairs.end()) {
            text += ", then " + *then;
            repairs.erase(then);
        }
        eng::log_warn(text);
    }
    for (const std::string& field : repairs)
        eng::log_warn("the saved game held a value no table or rule accepts; repaired " + field);
    if (!store) return true;
    // The stored text is kept before the set-right save replaces it, so that
    // restore-backup can bring it back (mended by hand, say); a run cut short
    // before that save left it kept already.
    const std::string entry = PlayerPrefsPro2::entry_name(pref_keys::kGameData);
    std::string kept = kept_backup(pref_keys::kSetRightSavePrefix, prefs_.get_string(entry));
    if (kept.empty()) {
        kept = unique_key(pref_keys::kSetRightSavePrefix);
        if (!prefs_.copy(entry, kept)) {
            gameData = GameData{};
            has_record_ = false;
            fail("the saved game holds values set right as it loads and could not be kept as a backup (" +
                 prefs_.last_error() + "); it was left in place and not loaded");
            return true;
        }
    }
    eng::log_warn("the saved game as it was stored is kept as \"" + eng::outside_text(kept) +
                  "\" before its set-right values are saved");
    // Straight to the store: the timers may not have read the record yet, and
    // the last stamp must stay for the time-away catch-up.
    if (!store_.SetClass(pref_keys::kGameData, gameData))
        eng::log_error("the repaired game could not be saved: " + prefs_.last_error());
    return true;
}
