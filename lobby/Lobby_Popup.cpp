#include "lobby/Lobby_Popup.hpp"

#include "combat/EffectManager.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/State_Manager.hpp"

Lobby_Popup::Lobby_Popup() { on_message("DesThis", &Lobby_Popup::DesThis); }

void Lobby_Popup::start() { State_Manager::set_gate(false); }

void Lobby_Popup::update() {
  if (world().input().back_pressed()) DesThis();
}

void Lobby_Popup::DesThis() {
  if (closing_) return;
  closing_ = true;
  if (EffectManager* hub = EffectManager::instance) play_close_sound(*hub);
  State_Manager::set_gate(true);
  closing_work();
  node().destroy();  // its timer goes with it
}

void Lobby_Popup::close_after(float seconds) { start_routine(Wait_Close(seconds), "Wait_Close"); }

eng::Routine Lobby_Popup::Wait_Close(float seconds) {
  co_await eng::wait_seconds(seconds);
  DesThis();
}

void UI_GET_ITEMS::play_close_sound(EffectManager& hub) { hub.AudioPlay_Click(0); }

UI_Review_View::UI_Review_View() { on_message("review", &UI_Review_View::review); }

void UI_Review_View::start() {
  Lobby_Popup::start();
  close_after(kSelfClose);
}

void UI_Review_View::review() {
  if (closing()) return;
  if (Lobby_Links_Hooks* links = lobby::links()) links->to_review();
  DesThis();
}

void UI_Review_View::play_close_sound(EffectManager& hub) { hub.AudioPlay(0); }
