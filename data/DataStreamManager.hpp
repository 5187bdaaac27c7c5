#pragma once
// Buff slots and ticket regeneration of the four ticketed battle modes
// (0 hunting, 1 boss raid, 2 base defence, 3 event), with the catch-up for
// the time spent away. Plain logic; data/DataStreamBehaviour.hpp drives it
// from the engine.
//
// TimeBuff is this manager's own array: it is copied into the record's
// LastTime_Buff at every save (Save_Time_Data_no_Save), so a cloud load that
// replaces the record never leaves a pointer into a dead record.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/GameData.hpp"
#include "engine/hook.hpp"

namespace plat {
class PrefStore;
}

// Calls into higher subsystems; each has a neutral default.
struct DataStreamHooks {
    // Rule book: ticket cap and regeneration time (seconds) of a mode.
    // Defaults: cap 0, time 0 (no regeneration until the rules are wired).
    eng::Hook<int(int mode)> Get_Max_Ticket;
    eng::Hook<int(int mode)> Get_Max_Dungeon_Time;
    // Rule book: tickets held / add tickets to the record. Defaults read and
    // write the record's four ticket fields directly.
    eng::Hook<int(int mode)> Get_Now_Ticket;
    eng::Hook<void(int mode, int count)> Get_Ticket_Plus;
    // True while the loaded scene is the lobby ("GamePlay").
    eng::Hook<bool()> in_lobby;
    // Lobby wallet: GameScript_GSM::Plus_Ticket then PlayerData_Save(false).
    eng::Hook<void(int mode, int count)> lobby_plus_ticket;
    // Game_Option::Check_Video_Btn (buff buttons refresh).
    eng::Hook<void()> Check_Video_Btn;
    // True while the scene state is GAME_BATTLE; and the battle's pause.
    eng::Hook<bool()> in_battle;
    eng::Hook<void()> topause_ingame;
    // DataManager::SaveData.
    eng::Hook<void()> save;
    // Unix seconds now (default: the system clock).
    eng::Hook<int64_t()> now_unix;
};

class DataStreamManager {
public:
    static constexpr int kSlots = 20;
    static constexpr int kTicketModes = 4;

    DataStreamManager(GameData& record, plat::PrefStore& prefs);

    std::array<float, kSlots> TimeBuff{};
    std::array<bool, kSlots> BuffBool{};
    std::array<int, kSlots> MAX_DUNGEON_TICKET{};
    std::array<float, kSlots> Time_Dungeon_T{};
    int64_t Time_Diffence = 0;  // seconds of the last measured time away

    DataStreamHooks& hooks() { return hooks_; }

    // The start step: caps, countdowns and buffs from the record, the time
    // away measured before the legacy gold merge saves (so the merge's fresh
    // stamp cannot swallow it), then the merge. The caller applies the
    // measured time 0.5 s later with apply_start_catch_up().
    void start();
    void apply_start_catch_up();

    // Each frame (dt in game seconds, 0 while the time scale is 0).
    void StreamTime(float dt);

    void Set_Change_Max_Time();
    void GetFirstData();
    void GetBuffData();
    void Check_Update();
    void Plus_Ticket(int mode_, int plus_numb_);
    void Plus_Ticket_Time_Added(int Added_Time);
    void GetTimeDiff();
    void Added_Time(int AddedTime_);
    void Save_Time_BR_Added();
    // The "TIME_SAVE" text of this moment.
    std::string time_stamp_now() const;
    // The clock the timers run on, in Unix seconds (the save stamps it).
    int64_t now() const;
    void Save_Time_Stream();
    void Save_Time_Data_no_Save();
    void Save_Time_Data();

    // Seconds since the "TIME_SAVE" stamp (negative counts as 0); nullopt
    // with no stamp, or one that cannot be read (logged; the stamp stays).
    std::optional<int> measure_time_away();

    void on_app_pause(bool paused);

private:
    int max_ticket(int m) const;
    int max_time(int m) const;
    int now_ticket(int m) const;

    GameData& record_;
    plat::PrefStore& prefs_;
    DataStreamHooks hooks_;
    std::optional<int> start_away_;
    bool skip_next_dt_ = false;
};
