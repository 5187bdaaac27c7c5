#pragma once
// The two-material popup: each material's icon, "+count", and its frame and
// background tinted by the material's rarity.

#include <array>
#include <vector>

#include "lobby/Lobby_Popup.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class UI_Mat2 : public Lobby_Popup {
 public:
  std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Mat, Sprite_Frame, Sprite_Bg;
  std::array<ui::WidgetRef<ui::Label>, 2> Label_Numbs;

  UI_Mat2();
  // {index A, count A, index B, count B}.
  void GetData_mat2(const std::vector<int>& getdatas);

 protected:
  void play_close_sound(EffectManager& hub) override;
};
