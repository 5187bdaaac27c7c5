#pragma once
// One cell of the skin grid: skin `num` with its rarity stars and frames,
// its spare copies, and the marks for locked (not owned), selected, worn by
// the current owner and worn by another owner. A click sends functionName
// with num to its target (the skin screen's "select_skin") while
// ACTIVE_BUTTON is set. It refills when it starts and each time it is
// enabled after that. And the shop's skin-ticket counter.

#include <array>

#include "combat/NodeRef.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class Set_Star_Grade;

class BTN_Skin_ : public Button_Message_Base {
public:
    NodeRef StarOb;
    Set_Star_Grade* Script_Star = nullptr;  // found on StarOb on first use
    ui::WidgetRef<ui::Sprite> Sprite_Item;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Color;
    ui::WidgetRef<ui::Label> Label_Plus;
    NodeRef UIOB_LOCK, UIOB_SELECTED, UIOB_EQUIPED, UIOB_EQUIPED_Other;
    bool ACTIVE_BUTTON = true;

    void start() override;
    void on_enable() override;
    void on_click() override;
    void SETUI();

private:
    bool Have_Skin = false;
    int Star_Skin = 0;
    bool FirstRun = false;
};

// The skin-ticket counter of the shop's skin draws: t / 1, t / 11 and
// t / 55, each dimmed while the tickets do not pay for it.
class BTN_Skin_Ticket : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Label> Label_Number, Label_Number_11x, Label_Number_55x;
    ui::WidgetRef<ui::Sprite> Sprite_Alpha, Sprite_Alpha_11x, Sprite_Alpha_55x;

    void start() override;
    void on_enable() override;
    void SETUI();

private:
    bool FirstRun = false;
};
