#pragma once
// A stage row of hunting (mode 0) or boss raid (mode 1) in the battle-modes
// menu: the stage's name, level, map, bosses and drops from its table row,
// and from the save whether it is cleared (start and sweep), the next one
// (start and glow) or locked. It hands its stage to its start and sweep
// buttons ("SetNum") and dims the start sprites without a ticket; the
// launchers and sweeps test everything again. Redrawn whenever enabled.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Btn_Exploration : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SetUI(); }
    static constexpr float kDimmed = 0.35f;

    // ---- settings ----
    int mode = 0;  // 0 hunting, 1 boss raid
    int stage = 0;
    int Plus_Stage = 0;
    NodeRef BTN_ENTER, BTN_ENTER_Pass, BTN_LOCKED, BTN_GLOW;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Enter;
    ui::WidgetRef<ui::Label> Label_Stage, Label_Lv, Label_Numb_Get_Coin, LB_BP_INDEX;
    ui::WidgetRef<ui::Sprite> Sprite_DropItem_1, Sprite_DropItem_2, Sprite_Map;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_DropItem_1_Flame, Sprite_DropItem_2_Flame;
    std::array<ui::WidgetRef<ui::Sprite>, 3> Sprite_Boss;

    // ---- drawn ----
    int Final_Numb = 1;
    std::string stage_string;
    int NowTicket = 0;

    void start() override;
    void on_enable() override;
    void SetUI();

private:
    void draw_hunting(int n);
    void draw_raid(int n);
    bool started_ = false;
};
