/*
 * Runs a daily claim over a row of seven rewards. The start step copies the row from the save
 * record, asks for the time and draws the panel; the answer reaches Apply_Now_Time(), which
 * decides whether a claim is open. While it is locked, update() counts down to local midnight and
 * then opens the next one. toGetReward() passes its checks, advances the row, copies it to the
 * record and only then grants the reward. The members are a working copy, so a change reaches the
 * record only through SaveData().
 */
#include "lobby/Check_7.hpp"

#include <algorithm>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/Time_Manager_Main.hpp"
#include "lobby/Time_Ticks.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "ui/label.hpp"

eng::Instance<Check_7> Check_7::instance;

namespace {
constexpr int kBuffSlots = 3;  // timer slots 0..2 are buffs; the rest count cool-downs down
constexpr float kResetSeconds = 20.0f;

// A keeper without a record counts as no keeper, so callers need one null test before they use
// gameData.
DataManager* keeper_of(eng::World& w) {
    DataManager* k = w.services().get<DataManager>();
    return k != nullptr && k->has_record() ? k : nullptr;
}

void show(eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}
}  // namespace

Check_7::Check_7() { on_message("toGetReward", &Check_7::toGetReward); }

void Check_7::awake() { registration_.enter(world(), this); }

void Check_7::start() {
    if (Redon_Lobby* dots = Redon_Lobby::instance) {
        // The lobby's red dot reads the flag at each call, so it follows later changes without
        // being told; the handle is released in on_destroy().
        handles_ += dots->checkin_ready.fill([this] { return Bool_Redon_Event; });
    }
    LoadData();
    FirstConnect();
    SetUI_CheckIn();
}

// The flag goes false before anything is released, so a time answer that arrives late returns
// without touching this object.
void Check_7::on_destroy() {
    *alive_ = false;
    handles_.reset();
    Page_Claim.reset();
    registration_.leave();
}

void Check_7::LoadData() {
    DataManager* keeper = keeper_of(world());
    if (keeper == nullptr) return;
    const GameData& g = keeper->gameData;
    GetReward_7 = g.Get_Reward_7_Day;
    Day_7 = g.Now_Day;
    // Day_7 indexes GetReward_7 in mark_claimed(), so a stored 7 would write past the end of the
    // array.
    if (Day_7 < 0 || Day_7 >= kDays) {
        eng::log_warn("check-in: stored day " + std::to_string(Day_7) + " is outside 0..6; day 0 is next");
        Day_7 = 0;
    }
    GetString_Time_Long = g.Saved_7_Day_Time_long;
}

void Check_7::FirstConnect() {
    if (firstConnect) return;
    Connected_Internet = false;  // until the time comes
    Time_Manager_Main* tm = Time_Manager_Main::instance;
    if (tm == nullptr) {
        eng::log_warn("check-in: no network time in this scene");
        return;
    }
    // The answer can come after the panel is gone. The weak pointer covers an object already
    // freed, and the flag covers one that is destroyed but still in memory.
    tm->GetNetworkTime([this, alive = std::weak_ptr<bool>(alive_)](int64_t now) {
        const auto a = alive.lock();
        if (a == nullptr || !*a) return;
        Apply_Now_Time(now);
        SetUI_CheckIn();
        if (Redon_Lobby* dots = Redon_Lobby::instance) dots->Check_Red_Icon();
    });
}

// The first usable time settles the state and later calls change nothing. An unusable one leaves
// firstConnect false, so FirstConnect() can ask again, and the panel shows no connection until
// then.
void Check_7::Apply_Now_Time(int64_t now) {
    if (firstConnect) return;
    Connected_Internet = true;
    if (!Time_Manager_Main::usable(now)) {
        Connected_Internet = false;
        return;
    }
    // A stored time of 0 means that no claim is on record, so the row begins at day 0 with its
    // claim open at once.
    if (GetString_Time_Long == 0) {
        Nowed_Time_Long = GetString_Time_Long = now;
        Day_7 = 0;
        Ready_Get_Reward = true;
    } else {
        const int64_t last = GetString_Time_Long;
        Saved_Time = time_ticks::format(last);
        Nowed_Time_Long = now;
        // Missed days do not break the row: after three days away one claim opens, still for the
        // stored Day_7.
        Ready_Get_Reward = time_ticks::days_between(now, last) > 0;
    }
    // read_at_ and Nowed_Time_Long are a pair and must be set together, because Now_Time_Long()
    // adds the real time since read_at_ to the time read.
    read_at_ = real_now();
    firstConnect = true;
    refresh_time_left();
}

// Before awake the clock is not asked and 0 stands in, so Now_Time_Long() then returns the time
// read with nothing added.
double Check_7::real_now() const { return awoken() ? world().clock().real_time() : 0.0; }

int64_t Check_7::Now_Time_Long() const {
    // Counted from the read, not frame by frame: the panel's steps do not
    // run while its object is off, and the real time goes on meanwhile.
    const double since = std::max(0.0, real_now() - read_at_);
    return Nowed_Time_Long + static_cast<int64_t>(since * static_cast<double>(time_ticks::kPerSecond));
}

// A left of -1 means there is no countdown, either without a connection or with a claim open, and
// gives an empty text. It is also the first value of shown_left_, which matches the empty
// Time_Left at the start.
bool Check_7::refresh_time_left() {
    int64_t left = -1;
    if (Connected_Internet && !Ready_Get_Reward) {
        // Whole seconds to the next local midnight, where the next claim opens.
        const int64_t now = Now_Time_Long();
        // The second remainder keeps the result inside one day even for a negative time. At
        // 23:59:50 local time ten seconds are left; in the last part of a second the division
        // gives 0, shown as "00:00:00".
        const int64_t into_day = (now % time_ticks::kPerDay + time_ticks::kPerDay) % time_ticks::kPerDay;
        left = (time_ticks::kPerDay - into_day) / time_ticks::kPerSecond;
    }
    // The text is made again only when the second it shows changed.
    if (left == shown_left_) return false;
    shown_left_ = left;
    std::string text;
    if (left >= 0) text = left > 0 ? rules::format_hours_minutes_seconds(static_cast<int>(left)) : "00:00:00";
    if (text == Time_Left) return false;
    Time_Left = std::move(text);
    return true;
}

void Check_7::update() {
    if (!Connected_Internet || Ready_Get_Reward) return;
    if (time_ticks::days_between(Now_Time_Long(), GetString_Time_Long) > 0) {
        // Midnight passed: the claim of the new day is stamped with its time.
        Nowed_Time_Long = Now_Time_Long();
        // Moved together with Nowed_Time_Long. With the old value, a time read 300 seconds earlier
        // would have those 300 seconds counted twice from here on.
        read_at_ = real_now();
        Ready_Get_Reward = true;
        SetUI_CheckIn();
        if (Redon_Lobby* dots = Redon_Lobby::instance) dots->Check_Red_Icon();
        return;
    }
    if (!refresh_time_left()) return;
    if (ui::Label* l = Label_LastTime.get(world())) l->set_text(Time_Left);
}

// Redraws the whole panel from the working state and sets Bool_Redon_Event again from nothing, so
// it must run after each change of the connection, the claim or the row. Of the three button
// objects one is switched on: not connected, get or locked.
void Check_7::SetUI_CheckIn() {
    eng::World& w = world();
    Bool_Redon_Event = false;
    const DataBaseScript* book = DataBaseScript::instance;
    for (int i = 0; i < kDays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (UI_EQ* cell = Invens_Reward_Items[k].get(w); cell != nullptr && book != nullptr) {
            const std::vector<int> r = book->GetData_D7_Reward_Item(i);
            // A reward row needs three numbers; with a shorter one the cell keeps what it showed.
            if (r.size() >= 3) cell->Set_Eq(r[0], r[1], r[2]);
        }
        show(w, UI_REWARD_END[k], GetReward_7[k]);
    }
    const bool open = Connected_Internet && Ready_Get_Reward;
    show(w, BTN_NOTCONNECT, !Connected_Internet);
    show(w, BTN_GET, open);
    show(w, BTN_LOCK, Connected_Internet && !open);
    if (open) Bool_Redon_Event = true;
    refresh_time_left();
    // Written even when refresh_time_left() found no change, because the label itself may not hold
    // the text yet.
    if (ui::Label* l = Label_LastTime.get(w)) l->set_text(Time_Left);
    show(w, RedIcon_Event, Bool_Redon_Event);
}

// Advances the row by one day. Claiming day 2 sets entry 2 and leaves Day_7 at 3; claiming day 6
// gives 7, which goes back to 0 and clears all seven marks.
void Check_7::mark_claimed() {
    const int d = Day_7;
    GetReward_7[static_cast<std::size_t>(d)] = true;
    Day_7 = d + 1;
    if (Day_7 > kDays - 1) {
        Day_7 = 0;
        GetReward_7.fill(false);  // the seventh claim ends the row
    }
    // The stamp is the time the claim was opened on, not the moment of the tap. A claim opened on
    // Monday and taken after midnight is stamped Monday, so update() opens Tuesday's claim next.
    GetString_Time_Long = Nowed_Time_Long;
}

// The checks run before any change to the row, so a refused call leaves the claim as it was. A
// player who is not logged in is sent to the login and has to claim again afterwards.
void Check_7::toGetReward() {
    if (!State_Manager::gate_open()) return;
    eng::World& w = world();
    SocialManager* social = SocialManager::instance;
    if (social == nullptr || !social->Logined()) {
        if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Need_Login();
        if (social != nullptr) {
            social->Login_Go();
        } else if (GPC_SaveLoad* c = w.services().get<GPC_SaveLoad>()) {
            c->Init();
        }
        return;
    }
    DataManager* keeper = keeper_of(w);
    if (keeper == nullptr) return;
    if (!keeper->Check_Can_Get_7day()) {
        if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Wait();
        return;
    }
    // The button shows only while a claim is open; a call by name at any
    // other time would be a second reward for one day.
    if (!Connected_Internet || !Ready_Get_Reward) {
        eng::log_warn("check-in: no claim is open");
        return;
    }
    // Tested before mark_claimed(), since a day marked with nobody to grant it would be used up
    // without a reward.
    if (!Get_Day_7 && GameScript_GSM::instance == nullptr) {
        eng::log_error("check-in: nothing can grant the reward here; the claim waits");
        return;
    }
    // Kept because mark_claimed() moves Day_7 on: the grant must get the day claimed, not the next
    // one.
    const int d = Day_7;
    mark_claimed();
    GameData& g = keeper->gameData;
    g.DAY7_GET_NUM += 1;
    // The first claim on a record only sets the flag; each later one also resets the daily quests.
    if (g.First_D7) keeper->Reset_All_Daily_Quest();
    g.First_D7 = true;
    Bool_Redon_Event = false;
    // The row goes into the record before the grant, so the PlayerData_Save() in Grant_Day_7()
    // runs with the claim already noted there. The claim is closed before the grant too, so the
    // redraw at its end shows the lock.
    SaveData();
    Ready_Get_Reward = false;
    if (Get_Day_7) {
        Get_Day_7(d);
    } else {
        Grant_Day_7(d);
    }
}

void Check_7::Grant_Day_7(int day) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataManager* keeper = keeper_of(world());
    const DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || keeper == nullptr || book == nullptr) return;
    const std::vector<int> r = book->GetData_D7_Reward_Item(day);
    if (r.size() >= 3) gsm->Get_Item_Lobby(r[0], r[1], r[2], true);
    keeper->gameData.Delay_Stream_7Day = 0.0f;
    gsm->PlayerData_Save(false);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
    SetUI_CheckIn();
}

// Uses up the current day as a claim does, count included, but makes none of the checks of
// toGetReward(), grants nothing itself and does not redraw the panel.
void Check_7::GetReward_Coupon() {
    DataManager* keeper = keeper_of(world());
    mark_claimed();
    if (keeper != nullptr) keeper->gameData.DAY7_GET_NUM += 1;
    SaveData();
    Ready_Get_Reward = false;
}

void Check_7::GetReward_Reset() {
    eng::World& w = world();
    if (DataStreamManager* stream = w.services().get<DataStreamManager>()) {
        // Every buff runs at least 20 s more and every cool-down and ticket
        // countdown ends within 20 s; time the player already has is kept.
        for (int i = 0; i < DataStreamManager::kSlots; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (i < kBuffSlots) {
                // A buff that is off counts as 0 whatever its timer still holds: a leftover 90
                // becomes 20, while a running 90 stays 90 and a running 5 becomes 20.
                const float left = stream->BuffBool[k] ? stream->TimeBuff[k] : 0.0f;
                stream->TimeBuff[k] = std::max(left, kResetSeconds);
                stream->BuffBool[k] = true;
            } else if (stream->BuffBool[k]) {
                // Only a running cool-down is cut: 300 becomes 20 and 8 stays 8.
                stream->TimeBuff[k] = std::min(stream->TimeBuff[k], kResetSeconds);
            }
        }
        for (int m = 0; m < DataStreamManager::kTicketModes; ++m) {
            const auto k = static_cast<std::size_t>(m);
            stream->Time_Dungeon_T[k] = std::min(stream->Time_Dungeon_T[k], kResetSeconds);
        }
        stream->Save_Time_Data_no_Save();
    }
    // The claim time stays: moving it to now would lock a claim still open.
    SaveData();
    // The lobby's controller does the save when there is one; the keeper saves by itself only
    // without it.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        gsm->PlayerData_Save(false);
    } else if (DataManager* keeper = keeper_of(w)) {
        keeper->SaveData();
    }
    SetUI_CheckIn();
}

// The counterpart of LoadData(): a field added to one belongs in the other. It only copies into
// the record in memory, and starting a save is left to the callers.
void Check_7::SaveData() {
    DataManager* keeper = keeper_of(world());
    if (keeper == nullptr) return;
    GameData& g = keeper->gameData;
    g.Get_Reward_7_Day = GetReward_7;
    g.Now_Day = Day_7;
    g.Saved_7_Day_Time_long = GetString_Time_Long;
}
