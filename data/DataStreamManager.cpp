#include "data/DataStreamManager.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/PrefKeys.hpp"
#include "data/TimeStamp.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "platform/prefs.hpp"

namespace {
constexpr std::size_t kLogLineMax = 200;

// The log line of an unreadable stamp, at most kLogLineMax bytes: the stamp
// as outside text (its control, bidirectional and format characters
// escaped), cut on a character boundary.
std::string bad_stamp_line(const std::string& stamp) {
    const std::string head = "TIME_SAVE cannot be read, no time away applied: \"";
    std::string shown = eng::outside_text(stamp);
    // (Text outside_text cut is longer than the line's room.)
    if (head.size() + shown.size() + 1 <= kLogLineMax) return head + shown + "\"";
    // Escapes are never shorter than what they stand for: start from the
    // bytes that would fit, and drop whole characters until the escaped
    // text does.
    const std::string tail = "\"...";
    std::size_t keep = std::min(stamp.size(), kLogLineMax - head.size() - tail.size());
    for (;;) {
        while (keep > 0 && (static_cast<unsigned char>(stamp[keep]) & 0xC0) == 0x80) --keep;
        shown = eng::outside_text(std::string_view(stamp).substr(0, keep));
        if (keep == 0 || head.size() + shown.size() + tail.size() <= kLogLineMax) break;
        --keep;
    }
    return head + shown + tail;
}

int* ticket_field(GameData& r, int mode) {
    switch (mode) {
        case 0: return &r.OccupationTicket;
        case 1: return &r.RaidTicket;
        case 2: return &r.DefenseTicket;
        case 3: return &r.EventTicket;
        default: return nullptr;
    }
}
}  // namespace

DataStreamManager::DataStreamManager(GameData& record, plat::PrefStore& prefs) : record_(record), prefs_(prefs) {}

int DataStreamManager::max_ticket(int m) const { return hooks_.Get_Max_Ticket ? hooks_.Get_Max_Ticket(m) : 0; }
int DataStreamManager::max_time(int m) const {
    return hooks_.Get_Max_Dungeon_Time ? hooks_.Get_Max_Dungeon_Time(m) : 0;
}
int DataStreamManager::now_ticket(int m) const {
    if (hooks_.Get_Now_Ticket) return hooks_.Get_Now_Ticket(m);
    const int* f = ticket_field(record_, m);
    return f ? *f : 0;
}
int64_t DataStreamManager::now() const { return hooks_.now_unix ? hooks_.now_unix() : timestamp::now_unix(); }

void DataStreamManager::start() {
    Set_Change_Max_Time();
    GetFirstData();
    GetBuffData();
    start_away_ = measure_time_away();
    Check_Update();
}

void DataStreamManager::apply_start_catch_up() {
    if (!start_away_) return;
    int away = *start_away_;
    start_away_.reset();
    Time_Diffence = away;
    Added_Time(away);
    // The tickets and buff time earned away, and the cleared stamp, must
    // reach the save now: a run that ends before the next save would
    // otherwise lose them.
    if (hooks_.save) hooks_.save();
}

void DataStreamManager::Set_Change_Max_Time() {
    for (int m = 0; m < kSlots; ++m) MAX_DUNGEON_TICKET[m] = max_ticket(m);
}

void DataStreamManager::GetFirstData() {
    Time_Dungeon_T[0] = record_.OccupationTime;
    Time_Dungeon_T[1] = record_.RaidTime;
    Time_Dungeon_T[2] = record_.DefenseTime;
    Time_Dungeon_T[3] = record_.EventTime;
}

void DataStreamManager::GetBuffData() {
    for (int i = 0; i < kSlots; ++i) {
        TimeBuff[i] = record_.LastTime_Buff[i];
        BuffBool[i] = TimeBuff[i] > 0.0f;
    }
}

void DataStreamManager::Check_Update() {
    if (record_.gold > 0 || record_.Added_Gold > 0) {
        double merged = record_.Added_Gold + static_cast<double>(record_.gold);
        record_.Gold_New += merged;
        record_.gold = 0;
        record_.Added_Gold = 0;
        if (hooks_.save) hooks_.save();
        eng::log_info("골드 최신업뎃:" + std::to_string(eng::trunc_to_int64(merged)));
    }
}

void DataStreamManager::StreamTime(float dt) {
    if (skip_next_dt_) {
        // The frame that spans a pause: the time away is the catch-up's job.
        skip_next_dt_ = false;
        dt = 0.0f;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!BuffBool[i]) continue;
        if (TimeBuff[i] > 0.0f) {
            TimeBuff[i] -= dt;
        } else {
            TimeBuff[i] = 0.0f;
            BuffBool[i] = false;
            if (hooks_.in_lobby && hooks_.in_lobby() && hooks_.Check_Video_Btn) hooks_.Check_Video_Btn();
        }
    }
    for (int m = 0; m < kTicketModes; ++m) {
        if (now_ticket(m) >= MAX_DUNGEON_TICKET[m]) continue;
        if (Time_Dungeon_T[m] > 0.0f) {
            Time_Dungeon_T[m] -= dt;
        } else {
            Time_Dungeon_T[m] = static_cast<float>(max_time(m));
            Plus_Ticket(m, 1);
        }
    }
}

void DataStreamManager::Plus_Ticket(int mode_, int plus_numb_) {
    if (hooks_.in_lobby && hooks_.in_lobby() && hooks_.lobby_plus_ticket) {
        hooks_.lobby_plus_ticket(mode_, plus_numb_);
    } else if (hooks_.Get_Ticket_Plus) {
        hooks_.Get_Ticket_Plus(mode_, plus_numb_);
    } else if (int* f = ticket_field(record_, mode_)) {
        *f = eng::sat_add(*f, plus_numb_);
    }
}

void DataStreamManager::Plus_Ticket_Time_Added(int s) {
    if (s <= 0) return;
    for (int m = 0; m < kTicketModes; ++m) {
        const int T = max_time(m);
        if (T <= 0) {
            Time_Dungeon_T[m] = 0.0f;
            continue;
        }
        const int cap = max_ticket(m);
        int now_t = now_ticket(m);
        if (now_t >= cap) {
            Time_Dungeon_T[m] = static_cast<float>(T);
            continue;
        }
        // 64-bit: a long absence must not overflow the sums below.
        const long long d = static_cast<long long>(eng::trunc_to_int(Time_Dungeon_T[m])) - s;
        const long long gained = d > 0 ? 0 : std::llabs(d) / T + 1;
        const long long plus = std::min<long long>(gained, static_cast<long long>(cap) - now_t);
        long long countdown = d;
        if (plus > 0) {
            Plus_Ticket(m, static_cast<int>(plus));
            now_t += static_cast<int>(plus);
            countdown = d + static_cast<long long>(T) * plus;
        }
        Time_Dungeon_T[m] = static_cast<float>(std::clamp<long long>(countdown, 0, T));
        if (now_t >= cap) Time_Dungeon_T[m] = static_cast<float>(T);
    }
}

std::optional<int> DataStreamManager::measure_time_away() {
    std::string stamp = prefs_.get_string(pref_keys::kTimeSave);
    if (stamp.empty()) return std::nullopt;
    // An older stamp is read in the culture it was written in.
    auto then = timestamp::parse(stamp, prefs_.get_int(pref_keys::kLanguage));
    if (!then) {
        // Counts as no stamp; the line stays short whatever the preference holds.
        eng::log_error(bad_stamp_line(stamp));
        return std::nullopt;
    }
    long long diff = now() - *then;
    if (diff < 0) {
        // The clock was set back: no time away, and no buff gains time.
        eng::log_warn("TIME_SAVE lies in the future; time away counts as 0");
        diff = 0;
    }
    return eng::sat_int(diff);
}

void DataStreamManager::GetTimeDiff() {
    auto away = measure_time_away();
    if (!away) return;
    Time_Diffence = *away;
    Added_Time(*away);
    if (hooks_.save) hooks_.save();
}

void DataStreamManager::Added_Time(int AddedTime_) {
    for (int i = 0; i < kSlots; ++i)
        if (BuffBool[i] && TimeBuff[i] > 0.0f) TimeBuff[i] -= static_cast<float>(AddedTime_);
    Plus_Ticket_Time_Added(AddedTime_);
    prefs_.set_string(pref_keys::kTimeSave, "");
}

void DataStreamManager::Save_Time_BR_Added() { prefs_.set_string(pref_keys::kTimeSave, time_stamp_now()); }

std::string DataStreamManager::time_stamp_now() const { return timestamp::format_utc(now()); }

void DataStreamManager::Save_Time_Stream() {
    record_.OccupationTime = Time_Dungeon_T[0];
    record_.RaidTime = Time_Dungeon_T[1];
    record_.DefenseTime = Time_Dungeon_T[2];
    record_.EventTime = Time_Dungeon_T[3];
}

void DataStreamManager::Save_Time_Data_no_Save() {
    record_.LastTime_Buff = TimeBuff;
    Save_Time_Stream();
}

void DataStreamManager::Save_Time_Data() {
    Save_Time_Data_no_Save();
    if (hooks_.save) hooks_.save();
}

void DataStreamManager::on_app_pause(bool paused) {
    if (paused) {
        Save_Time_BR_Added();
        if (hooks_.in_battle && hooks_.in_battle() && hooks_.topause_ingame) hooks_.topause_ingame();
    } else {
        GetTimeDiff();
        skip_next_dt_ = true;
    }
}
