/*
 * Runs a draw popup from opening to removal, shutting the input gate at the start and opening it
 * again on close.
 */
#include "progression/Draw_Popup.hpp"

#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Screen_Kit.hpp"

Draw_Popup::Draw_Popup() { on_message("Desthis", &Draw_Popup::Desthis); }

void Draw_Popup::start() {
    opening();
    // A popup inside another leaves the gate and the timing to its parent.
    if (inside()) return;
    State_Manager::set_gate(false);
    if (Start_Timed_Close && WaitTime_ > 0.0f) start_routine(DesThisOb(), "DesThisOb");
}

eng::Routine Draw_Popup::DesThisOb() {
    co_await eng::wait_seconds(WaitTime_);
    close(false);
}

void Draw_Popup::Desthis() { close(true); }

void Draw_Popup::close(bool by_tap) {
    // The timer and a tap can both arrive here; only the first takes effect.
    if (closed_) return;
    closed_ = true;
    if (by_tap && tap_sound()) screen_kit::click_sound();
    if (!inside()) State_Manager::set_gate(true);
    if (by_tap && tap_menu() >= 0) {
        if (GameScript_UI* frame = GameScript_UI::instance) frame->selectbot(tap_menu());
    }
    node().destroy();
}
