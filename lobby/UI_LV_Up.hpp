#pragma once
// The level-up popup: "LV.9 ->  [99ff00]LV.10", the notice that every
// ticket was refilled once the battle modes are open, and up to three
// unlock texts of the new level. It closes itself after 20 s; closing plays
// the unlock effects of the bottom buttons the new level opens and jumps to
// the menu it unlocked. The rise itself was done and saved before.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "lobby/Lobby_Popup.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class UI_LV_Up : public Lobby_Popup {
 public:
  static constexpr float kSelfClose = 20.0f;

  ui::WidgetRef<ui::Label> Label_value;
  NodeRef Label_Map_All_Charge;
  std::array<ui::WidgetRef<ui::Label>, 3> Label_Unlock_Data;

  UI_LV_Up();
  void start() override;

  // The level before the rise.
  void GetNum_(int lv_ins);
  void SetUI();
  int now_level() const { return Numb_now; }
  int next_level() const { return Numb_next; }

 protected:
  void play_close_sound(EffectManager& hub) override;
  void closing_work() override;

 private:
  void Check_New_Tap(int lv);

  int Numb_now = 0;
  int Numb_next = 0;
  std::array<std::string, 3> getstring_;
};
