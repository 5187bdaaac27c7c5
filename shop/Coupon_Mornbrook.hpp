#pragma once
// The coupon panel: the code field and its send button, the shop's loading
// overlay while a request is out, the reward the service granted and the
// failure message. The request itself is CouponManager's.

#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Button;
class TextInput;
}  // namespace ui

class Coupon_Mornbrook : public eng::Behaviour {
public:
    static eng::Instance<Coupon_Mornbrook> instance;

    // Rewards from the service: up to kLastProduct a product pack, kTimerReset
    // every cool-down and ticket timer, any other positive number gems.
    static constexpr int kLastProduct = 49;
    static constexpr int kTimerReset = 99;

    ui::WidgetRef<ui::TextInput> Input_UIINPUT;
    ui::WidgetRef<ui::Button> Btn_Send;

    Coupon_Mornbrook();
    void awake() override;

    // The send button: the field's text exactly as typed, unless empty.
    void toinput_coupon();
    // A code is typed: what the send button needs, read by its handler and,
    // on every edit of the field, by its look.
    bool send_ready() const;
    void show_send();
    void toLoading_Start();
    void toLoading_End();
    void CouponSucceed(int numb_);
    void CouponFailed(const std::string& msg);
    void Reset_Text();

private:
    eng::Registration<Coupon_Mornbrook> registration_;
};
