#pragma once
// The kind-18 odds view on the shop's kind-18 draw page: the draw level with
// its experience bar, the six pieces the next draw can give with their
// chances, and the material 29 that pays the material draws.

#include <array>

#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

class UI_TB_VIEW : public eng::Behaviour {
public:
    static constexpr int kCells = 6;

    bool StartBool = false;
    ui::WidgetRef<ui::Label> Label_Draw_Lv, Label_Draw_Exp, Label_Mat29;
    ui::WidgetRef<ui::ProgressBar> Bar_Exp;
    std::array<ui::WidgetRef<ui::Sprite>, kCells> Sprite_Bg_Items{}, Sprite_Round_Items{}, Sprite_Icon_Items{};
    std::array<ui::WidgetRef<ui::Label>, kCells> Label_No_Items{}, Label_Persent_Items{};

    void start() override;
    void on_enable() override;
    void SetUI();
};
