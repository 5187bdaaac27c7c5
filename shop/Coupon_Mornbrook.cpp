/*
 * Passes a typed code to CouponManager and turns a reward number into a grant. A press of the send
 * button arrives as the toinput_coupon message, which submits the code with the player name from
 * the save and then empties the field. CouponSucceed routes the number to the shop, the check-in
 * or the wallet, and CouponFailed shows a message with an error sound. Managers are looked up when
 * needed and tested for null.
 */
#include "shop/Coupon_Mornbrook.hpp"

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "engine/log.hpp"
#include "lobby/Check_7.hpp"
#include "shop/CouponManager.hpp"
#include "shop/Shop_Script.hpp"
#include "ui/button.hpp"
#include "ui/text_input.hpp"
#include "ui/unavailable.hpp"

eng::Instance<Coupon_Mornbrook> Coupon_Mornbrook::instance;

namespace {
constexpr int kFailureColour = 2;
}

Coupon_Mornbrook::Coupon_Mornbrook() { on_message("toinput_coupon", &Coupon_Mornbrook::toinput_coupon); }

void Coupon_Mornbrook::awake() { registration_.enter(world(), this); }

bool Coupon_Mornbrook::send_ready() const {
    const ui::TextInput* field = Input_UIINPUT.get(world());
    return field != nullptr && !field->value().empty();
}

void Coupon_Mornbrook::show_send() {
    if (ui::Button* b = Btn_Send.get(world())) ui::set_pressable(b->node(), send_ready());
}

void Coupon_Mornbrook::toinput_coupon() {
    // Tests the field itself instead of relying on the button's look. It also proves that the
    // field exists, so the next line can use it without a null test.
    if (!send_ready()) return;
    const std::string code = Input_UIINPUT.get(world())->value();
    const DataManager* keeper = DataManager::Instance();
    const std::string player = keeper != nullptr ? keeper->gameData.playerName.value_or(std::string()) : std::string();
    if (CouponManager* manager = CouponManager::instance) {
        manager->SendCoupon(player, code);
    } else {
        eng::log_error("coupon: no coupon manager in this lobby");
    }
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
    Reset_Text();
}

void Coupon_Mornbrook::toLoading_Start() {
    if (Shop_Script* shop = Shop_Script::instance) shop->to_Loading_Start();
}

void Coupon_Mornbrook::toLoading_End() {
    if (Shop_Script* shop = Shop_Script::instance) shop->to_Loading_End();
}

// For example, 49 goes to the shop as a product, 99 resets the timers, and 50 or 100 is paid out
// as that many gems. Zero and negative numbers grant nothing.
void Coupon_Mornbrook::CouponSucceed(int numb_) {
    if (numb_ <= 0) return;
    if (numb_ <= kLastProduct) {
        if (Shop_Script* shop = Shop_Script::instance) {
            shop->BuySuccess(numb_);
        } else {
            eng::log_error("coupon: no shop to grant product " + std::to_string(numb_));
        }
        return;
    }
    if (numb_ == kTimerReset) {
        if (Check_7* check = Check_7::instance) {
            check->GetReward_Reset();
        } else {
            eng::log_error("coupon: no check-in to reset the timers");
        }
        return;
    }
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        gsm->GetGem(numb_);  // saturates at the wallet's limit
    } else {
        eng::log_error("coupon: no wallet for " + std::to_string(numb_) + " gems");
        // Returns here so that the gem effect does not play for gems that were not added.
        return;
    }
    if (EffectManager* fx = EffectManager::instance) fx->TOPOPUP_GETGEM(numb_);
}

void Coupon_Mornbrook::CouponFailed(const std::string& msg) {
    EffectManager* fx = EffectManager::instance;
    if (fx == nullptr) return;
    fx->SystemMessage("ERROR : " + msg, kFailureColour);
    fx->AudioPlay_Error(0);
}

void Coupon_Mornbrook::Reset_Text() {
    if (ui::TextInput* field = Input_UIINPUT.get(world())) field->set_value("");
}
