#pragma once
// One cell of the material screen: material Numb with its saved count, in
// its rarity colour, grey when none is held; its button picks the material
// (the frame's "mat_btn"). A cell that is not Active shows a question mark
// and no count; a display-only cell (Bool_just_view) has no button and no
// selection mark. It refills when it starts and each time it is enabled
// again, so a reopened list shows the counts of the last save.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Lobby_Mathave : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SetUI_Img(); }
    // ---- settings ----
    bool Active = true;
    bool Bool_just_view = false;
    int Numb = 0;
    // ---- links ----
    ui::WidgetRef<ui::Sprite> Sprite_Zombie;  // the material icon
    ui::WidgetRef<ui::Label> Label_Z_Numb, Label_No_Numb;
    NodeRef OB_ACTIVE, OB_LOCKED, OB_SELECTED, BTN_MAT;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Flame;

    int Item_Have_Numb = 0;

    void start() override;
    void on_enable() override;
    void SetUI_Img();

private:
    bool FirstRun = false;
};
