#pragma once
// The two-material popup: each material's icon, "+count", and its frame and
// background tinted by the material's rarity.

#include <array>
#include <vector>

#include "combat/Hub_Popups.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class UI_Mat2 : public Hub_Popup {
public:
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Mat, Sprite_Frame, Sprite_Bg;
    std::array<ui::WidgetRef<ui::Label>, 2> Label_Numbs;

    UI_Mat2();
    // {index A, count A, index B, count B}.
    void GetData_mat2(const std::vector<int>& getdatas);

protected:
    float wait_time() const override { return 0.0f; }
    bool closes_on_back() const override { return true; }
    bool click_sound() const override { return false; }
};
