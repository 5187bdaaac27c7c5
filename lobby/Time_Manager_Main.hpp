#pragma once
// Network time for the lobby: one SNTP exchange per request, run off the
// main thread; the answer comes back to the caller on a later frame (on the
// next one in a headless run). No reply at all falls back to the device
// clock; a reply that is no usable server answer reads as 1900-01-01, which
// every caller takes as "no network" (a year below 2000). Host and port are
// the settings "sntp_host" and "sntp_port".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "platform/sntp.hpp"

class Time_Manager_Main : public eng::Behaviour {
public:
    static eng::Instance<Time_Manager_Main> instance;

    bool OFFLINE_REWARD = false;  // the device clock only; nothing is sent
    int Timeout_Ms = 3000;

    // Unix milliseconds of the device clock (tests set it).
    std::function<int64_t()> device_clock;
    // Local date and time of a Unix time, as ticks (tests fix the zone).
    std::function<int64_t(int64_t unix_ms)> to_local;

    void awake() override;
    void update() override;

    // Asks for the time; `done` gets local ticks on a later frame (at once
    // with OFFLINE_REWARD). A stamp below the year 2000 means no network.
    void GetNetworkTime(std::function<void(int64_t ticks)> done);
    int64_t GetNetworkTime_Offline();  // logs "offline time : ..." and returns the device's local time

    // On the last usable time read (this lobby start's), 0 while none has
    // come: nothing here waits on the network.
    int64_t Check_Now_Time() const;
    void Save_Time_Data();
    void Save_Time_Data_NoSave();
    double Check_Change_Time(int64_t stamp) const;  // seconds, never negative
    int Check_Now_Date() const;
    int Check_Now_Month() const;

    static bool usable(int64_t ticks);  // year 2000 or later
    static int64_t ticks_1900();

private:
    int64_t device_ms() const;
    int64_t local(int64_t unix_ms) const;

    eng::Registration<Time_Manager_Main> registration_;
    std::unique_ptr<plat::SntpClient> client_;
    std::optional<int64_t> read_ticks_;  // the last usable time read
};
