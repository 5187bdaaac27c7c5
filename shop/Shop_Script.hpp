#pragma once
// The lobby's shop: one behaviour on the frame, reached through `instance`.
// Its page holds the draws paid in game currencies, the level packs and
// passes and the small purchases in gems; the coupon screen and the product
// grant use its loading overlay (the frame's top layer 3).

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class Shop_Script : public eng::Behaviour {
public:
    static eng::Instance<Shop_Script> instance;

    // The frame's top layer that shows "please wait".
    static constexpr int kLoadingLayer = 3;

    Shop_Script();
    void awake() override;
    void on_destroy() override;

    // ---- the loading overlay ----
    // Shows it: the frame's UI_0_STATE becomes 3 and the frame redraws.
    void to_Loading_Start();
    // Hides it: UI_0_STATE back to 0, then the redraw.
    void to_Loading_End();
    // The same pair under the names the product grant and older buttons use.
    void TOLOADING() { to_Loading_Start(); }
    void TOLOADING_END() { to_Loading_End(); }

private:
    void set_loading_layer(int layer);

    eng::Registration<Shop_Script> registration_;
    eng::HookHandles handles_;
};
