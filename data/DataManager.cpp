#include "data/DataManager.hpp"

#include <algorithm>
#include <cctype>

#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/TimeStamp.hpp"
#include "engine/log.hpp"
#include "platform/prefs.hpp"

namespace {
DataManager* g_instance = nullptr;
constexpr const char* kUnreadableNotice =
    "Your saved game could not be read. It has been kept as a backup and a new game has started.";
}  // namespace

DataManager* DataManager::Instance() { return g_instance; }
void DataManager::set_instance(DataManager* keeper) { g_instance = keeper; }

DataManager::DataManager(plat::PrefStore& prefs, DataManagerConfig config, DataManagerHooks hooks)
    : prefs_(prefs), store_(prefs), config_(std::move(config)), hooks_(std::move(hooks)) {}

DataManager::~DataManager() {
    if (g_instance == this) g_instance = nullptr;
}

void DataManager::creation() { store_.Init(config_.passphrase); }

void DataManager::start() {
    std::string scene = hooks_.scene_name ? hooks_.scene_name() : std::string();
    if (store_.HasKey(kSaveKey)) {
        eng::log_info("Data Load : 기존데이터");
        std::string error;
        auto loaded = store_.GetClass(kSaveKey, &error);
        if (loaded) {
            gameData = std::move(*loaded);
            repair_loaded(true);
        } else {
            // Never overwrite a save we cannot read: keep its text under a
            // backup entry of its own, then start afresh and tell the player.
            backup_key_ = "gameData_unreadable_" + std::to_string(timestamp::now_unix());
            prefs_.set_string(backup_key_, store_.raw_value(kSaveKey));
            eng::log_error("the saved game cannot be read (" + error + "); kept as \"" + backup_key_ +
                           "\", starting a new game");
            pending_notice_ = kUnreadableNotice;
            build_new_game();
        }
    } else if (!config_.ThisScene.empty() && scene == config_.ThisScene) {
        build_new_game();
    }
    if (hooks_.set_ready_flag) hooks_.set_ready_flag();
}

void DataManager::build_new_game() {
    gameData = GameData{};
    gameData.apply_new_game_values();
    prefs_.set_int("NowMat_State", 1);
    prefs_.set_int("FrameSet", 0);
    gameData.playerName = GetQuenvale12UUID();
    CheckLanguage();
    SaveData();
    eng::log_info("NotFound : gameData Key");
    eng::log_info("Data Create : 데이터 생성");
    prefs_.set_int("WideCam", 1);
    if (hooks_.screen_is_narrow && hooks_.screen_is_narrow()) prefs_.set_int("WideCam", 2);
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

void DataManager::SaveData() {
    if (stream_) {
        stream_->Save_Time_Data_no_Save();
        stream_->Save_Time_BR_Added();
    }
    if (!store_.SetClass(kSaveKey, gameData)) eng::log_error("the game could not be saved: " + prefs_.last_error());
}

void DataManager::SaveData_Cloud(int index_) {
    prefs_.set_int("SAVE_INDEX", index_);
    if (!cloud_ || !cloud_->IsLogined()) return;
    if (!cloud_->Check_Bool_Opend()) {
        cloud_->Check_Data_Opened();
        return;
    }
    cloud_->Save_Cloud(store_.GetStringData(kSaveKey, gameData), index_ == 1);
}

void DataManager::SaveData_Cloud_Draw() {
    if (gameData.playerLevel > 9) SaveData_Cloud(0);
}

CloudLoadResult DataManager::LoadData_Cloud(const std::string& intostringd_) {
    if (intostringd_.empty()) return CloudLoadResult::Empty;
    std::string error;
    auto loaded = store_.GetClass_String(kSaveKey, intostringd_, &error);
    if (!loaded) {
        eng::log_error("the cloud save cannot be read: " + error);
        return CloudLoadResult::Unreadable;
    }
    gameData = std::move(*loaded);
    repair_loaded(false);  // the save below stores the repairs
    gameData.Delay_Stream_Cloud = 0;
    gameData.Cloud_Load_Today += 1;
    gameData.Infor_Cloud_Load_Total_Numb += 1;
    if (stream_) stream_->Save_Time_BR_Added();
    // SaveData copies the running buff and ticket timers into the new record.
    DataManager* keeper = Instance() ? Instance() : this;
    keeper->SaveData();
    return CloudLoadResult::Loaded;
}

void DataManager::LoadData() {
    if (!store_.HasKey(kSaveKey)) {
        eng::log_info("NotFound : gameData Key");
        return;
    }
    std::string error;
    auto loaded = store_.GetClass(kSaveKey, &error);
    if (loaded) {
        gameData = std::move(*loaded);
        repair_loaded(true);
    } else {
        eng::log_error("the saved game cannot be read: " + error);
    }
}

int DataManager::language_index(const std::string& name) {
    static const std::pair<const char*, int> kMap[] = {
        {"English", 0}, {"Korean", 1},  {"Japanese", 2}, {"Chinese", 3},    {"ChineseSimplified", 3},
        {"ChineseTraditional", 4},      {"French", 5},   {"Spanish", 6},    {"German", 7},
        {"Portuguese", 8},              {"Russian", 9},
    };
    for (const auto& [n, i] : kMap)
        if (name == n) return i;
    return 0;
}

void DataManager::CheckLanguage() {
    prefs_.set_int("Language", language_index(config_.system_language));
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
    std::string id = prefs_.get_string("USERID");
    if (id.empty()) {
        int n = hooks_.random_int ? hooks_.random_int(0, 999999) : 0;
        id = std::to_string(n) + "Player";
        prefs_.set_string("USERID", id);
    }
    UserID = id;
    return id;
}

void DataManager::Check_Delete_Event() {
    if (Infor_PlayTime_Ins >= kEventRunSeconds) {
        prefs_.set_int("EVENT1", 0);
        if (hooks_.clear_event_switches) hooks_.clear_event_switches();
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
    if (hooks_.load_scene) hooks_.load_scene("0_Logo");
}

void DataManager::SaveAllData_Debug() {
    SaveData();
    if (hooks_.load_scene) hooks_.load_scene("0_Logo");
}

std::string DataManager::take_pending_notice() {
    std::string s;
    s.swap(pending_notice_);
    return s;
}

const char* DataManager::cloud_load_message(CloudLoadResult r) {
    switch (r) {
        case CloudLoadResult::Empty: return "None_Data_Error";
        case CloudLoadResult::Unreadable: return "Load_Error";
        case CloudLoadResult::Loaded: return "Data Load(Complete)";
    }
    return "Load_Error";
}

bool DataManager::repair_loaded(bool store) {
    if (tables_ == nullptr) return false;
    const std::vector<std::string> repairs = gamedata_repair::repair(gameData, *tables_, save_caps_);
    if (repairs.empty()) return false;
    eng::log_warn("the saved game held values no table or rule accepts; repaired: " +
                  gamedata_repair::summary(repairs));
    // Straight to the store: the timers may not have read the record yet, and
    // the last stamp must stay for the time-away catch-up.
    if (store && !store_.SetClass(kSaveKey, gameData))
        eng::log_error("the repaired game could not be saved: " + prefs_.last_error());
    return true;
}
