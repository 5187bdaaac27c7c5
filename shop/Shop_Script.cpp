#include "shop/Shop_Script.hpp"

#include "lobby/GameScript_UI.hpp"

eng::Instance<Shop_Script> Shop_Script::instance;

Shop_Script::Shop_Script() {
    on_message("TOLOADING", &Shop_Script::TOLOADING);
    on_message("TOLOADING_END", &Shop_Script::TOLOADING_END);
    on_message("to_Loading_Start", &Shop_Script::to_Loading_Start);
    on_message("to_Loading_End", &Shop_Script::to_Loading_End);
}

void Shop_Script::awake() { registration_.enter(world(), this); }

void Shop_Script::on_destroy() { registration_.leave(); }

void Shop_Script::to_Loading_Start() { set_loading_layer(kLoadingLayer); }

void Shop_Script::to_Loading_End() { set_loading_layer(0); }

void Shop_Script::set_loading_layer(int layer) {
    GameScript_UI* frame = GameScript_UI::instance;
    if (frame == nullptr) return;  // no lobby frame (a test of the shop alone): nothing to cover
    frame->UI_0_STATE = layer;
    frame->SetUI_1();
}
