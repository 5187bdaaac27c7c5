/*
 * Keeps the last usable time reading and answers date, month and elapsed-time questions from it.
 * GetNetworkTime sends an SNTP request, update polls the client while one is pending, and the
 * answer's handler turns it into local ticks, stores them in read_ticks_ if they pass usable, and
 * hands them to the caller either way. The Check_ and Save_ methods read only the stored value, so
 * before the first reading they give 0 or do nothing. awake must run before the first network
 * request, since it creates the client.
 */
#include "lobby/Time_Manager_Main.hpp"

#include <algorithm>
#include <chrono>

#include "data/DataManager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/Time_Ticks.hpp"
#include "platform/settings.hpp"

eng::Instance<Time_Manager_Main> Time_Manager_Main::instance;

void Time_Manager_Main::awake() {
    registration_.enter(world(), this);
    client_ = std::make_unique<plat::SntpClient>(plat::sntp_options(world()));
}

void Time_Manager_Main::update() {
    if (client_ && client_->pending() > 0) client_->poll();
}

int64_t Time_Manager_Main::device_ms() const {
    if (device_clock) return device_clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t Time_Manager_Main::local(int64_t unix_ms) const {
    return to_local ? to_local(unix_ms) : time_ticks::from_unix_ms_local(unix_ms);
}

// The 1900 stamp of a bad reply fails this test, and so does a tick count of 0, which falls in
// year 1.
bool Time_Manager_Main::usable(int64_t ticks) { return time_ticks::to_civil(ticks).year >= 2000; }

int64_t Time_Manager_Main::ticks_1900() { return time_ticks::from_civil({1900, 1, 1, 0, 0, 0, 0}); }

int64_t Time_Manager_Main::GetNetworkTime_Offline() {
    const int64_t now = local(device_ms());
    eng::log_info("offline time : " + time_ticks::format(now));
    return now;
}

void Time_Manager_Main::GetNetworkTime(std::function<void(int64_t ticks)> done) {
    if (OFFLINE_REWARD) {
        const int64_t now = local(device_ms());
        read_ticks_ = now;
        if (done) done(now);
        return;
    }
    std::string host = "pool.ntp.org";
    int port = 123;
    // The host and port above serve only when there is no Settings service; with one, both values
    // come from it.
    if (auto* s = world().services().get<plat::Settings>()) {
        host = s->get_string("sntp_host");
        port = s->get_int("sntp_port");
    }
    client_->request(host, port, Timeout_Ms, [this, done = std::move(done)](plat::SntpAnswer a) {
        int64_t t = 0;
        switch (a.kind) {
            case plat::SntpAnswer::Kind::Time: t = local(a.unix_ms); break;
            case plat::SntpAnswer::Kind::BadReply:
                // An answer that is none: no usable time, so no claim on it.
                eng::log_warn("network time: " + a.error);
                t = ticks_1900();
                break;
            case plat::SntpAnswer::Kind::NoReply:
                eng::log_warn("network time: " + a.error);
                eng::log_info("Error? - offline time get");
                t = GetNetworkTime_Offline();
                break;
        }
        // A bad reply's stamp stops here, so an earlier good reading stays in place. The caller
        // still gets the stamp and has to test its year.
        if (usable(t)) {
            read_ticks_ = t;
        }
        if (done) done(t);
    });
}

int64_t Time_Manager_Main::Check_Now_Time() const { return read_ticks_.value_or(0); }

void Time_Manager_Main::Save_Time_Data_NoSave() {
    const int64_t t = Check_Now_Time();
    DataManager* keeper = world().services().get<DataManager>();
    // 0 means that no reading has come, and it must not overwrite the stamp already in the game
    // data.
    if (t == 0 || keeper == nullptr) return;
    keeper->gameData.Saved_Time_Offline = t;
}

void Time_Manager_Main::Save_Time_Data() {
    const int64_t t = Check_Now_Time();
    DataManager* keeper = world().services().get<DataManager>();
    if (t == 0 || keeper == nullptr) return;
    keeper->gameData.Saved_Time_Offline = t;
    keeper->SaveData();
}

double Time_Manager_Main::Check_Change_Time(int64_t stamp) const {
    const int64_t now = Check_Now_Time();
    // The subtraction below is done in whole ticks, because present-day stamps are too large for a
    // double to hold exactly. A stamp 50,000,000 ticks before now gives 5.0.
    if (now == 0) return 0.0;
    // A clock set back gives no negative span.
    return static_cast<double>(std::max<int64_t>(0, now - stamp)) / static_cast<double>(time_ticks::kPerSecond);
}

int Time_Manager_Main::Check_Now_Date() const {
    const int64_t now = Check_Now_Time();
    // No month has a day 0, so callers can tell "no time yet" from a real date.
    return now == 0 ? 0 : time_ticks::to_civil(now).day;
}

int Time_Manager_Main::Check_Now_Month() const {
    const int64_t now = Check_Now_Time();
    return now == 0 ? 0 : time_ticks::to_civil(now).month;
}
