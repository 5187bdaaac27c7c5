#pragma once
// An adventure row of the battle-modes menu: stage s of the adventure table
// with its adventurer grade, open when cleared or next (glow), else locked.
// No sweep and no ticket. Its start button calls togo_dungeon. Redrawn
// whenever enabled.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Btn_M5_Adv : public eng::Behaviour {
public:
    // ---- settings ----
    int stage = 0;
    int Plus_Stage = 0;
    NodeRef BTN_ENTER, BTN_GLOW, BTN_LOCKED;
    ui::WidgetRef<ui::Label> Label_Stage, Label_Lv;
    ui::WidgetRef<ui::Sprite> Sprite_DropItem, Sprite_Boss, Sprite_Map;  // boss and map: set by the scene
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_DropItem_Frame;

    // ---- drawn ----
    int Final_Stage = 1;
    std::string stage_string;
    int Max_Clear_Stage = 0;

    Btn_M5_Adv();
    void start() override;
    void on_enable() override;
    void SetUI();
    // The launcher of the adventure mode with this row's stage.
    void togo_dungeon();

private:
    bool started_ = false;
};
