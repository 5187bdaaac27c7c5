#pragma once
// The seven-day check-in: one reward a calendar day, seven in a row, then
// the row starts again. Whether a new day has begun is decided on network
// time, asked once per lobby start; the panel shows "no connection" until
// the answer comes (no reply at all: the device clock stands in).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

class UI_EQ;
namespace ui {
class Label;
}

class Check_7 : public eng::Behaviour {
public:
    static eng::Instance<Check_7> instance;
    static constexpr int kDays = 7;

    // ---- working state ----
    std::array<bool, kDays> GetReward_7{};
    int Day_7 = 0;
    int64_t GetString_Time_Long = 0;
    int64_t Nowed_Time_Long = 0;
    bool Connected_Internet = false;
    bool Ready_Get_Reward = false;
    bool firstConnect = false;
    std::string Time_Left;  // to the next local midnight while locked; "" otherwise
    std::string Saved_Time;
    bool Bool_Redon_Event = false;

    // ---- settings: the panel's widgets ----
    std::array<ui::WidgetRef<UI_EQ>, kDays> Invens_Reward_Items{};
    std::array<NodeRef, kDays> UI_REWARD_END{};
    NodeRef BTN_GET, BTN_LOCK, BTN_NOTCONNECT;
    ui::WidgetRef<ui::Label> Label_LastTime;
    NodeRef RedIcon_Event;

    // The shop's grant of a day's reward (Shop_Script::Get_Day_7). While the
    // shop does not fill it, the check-in grants the reward itself the same
    // way, so a claim is never a reward lost.
    eng::Hook<void(int day)> Get_Day_7;
    // The claim of the frame's page this panel fills; released with it.
    eng::HookHandles Page_Claim;

    Check_7();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void LoadData();
    void FirstConnect();
    // The start's arithmetic on the time read (local ticks).
    void Apply_Now_Time(int64_t now);
    void SetUI_CheckIn();
    // The countdown ticks each second while a claim is locked and opens the
    // claim at local midnight.
    void update() override;
    // The local time now: the answer's time and the real seconds since, as
    // the engine's clock counts them (every frame's full time, stalls too).
    int64_t Now_Time_Long() const;
    void toGetReward();
    void GetReward_Reset();
    void GetReward_Coupon();
    void SaveData();

    // The grant when no shop fills Get_Day_7.
    void Grant_Day_7(int day);

private:
    void mark_claimed();
    // Time_Left from Now_Time_Long(); true when its text changed.
    bool refresh_time_left();
    double real_now() const;

    double read_at_ = 0.0;     // the engine's real time when Nowed_Time_Long was read
    int64_t shown_left_ = -1;  // the whole seconds Time_Left was written for

    eng::Registration<Check_7> registration_;
    eng::HookHandles handles_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
