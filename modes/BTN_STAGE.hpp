#pragma once
// A numbered stage cell that is its own message button: it shows its stage,
// glows for the stages near the mode's best, is locked past the next one,
// and sends its message with the stage only while open. Redrawn whenever
// enabled (and then it replays the hover state, as every message button).

#include "combat/NodeRef.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class BTN_STAGE : public Button_Message_Base {
public:
    // 0, 1 or 2 picks the best stage of that mode; any other counts as 0 cleared.
    int type_this = 0;
    ui::WidgetRef<ui::Label> Label_Stage;
    NodeRef BTN_ACTVIE, BTN_LOCKED, OB_FLAME_GLOW;
    bool Active_This = false;

    void start() override;
    void on_enable() override;
    void SetUI();
    bool can_send() const override { return Active_This && Button_Message_Base::can_send(); }

private:
    bool drawn_once_ = false;
};
