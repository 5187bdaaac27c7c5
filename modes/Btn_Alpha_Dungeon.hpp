#pragma once
// A mode-entry button of the battle-modes menu: its picture dimmed while the
// wallet holds no ticket of its mode, by the sweep's own price (a look only;
// the launchers test the tickets themselves). Redrawn whenever enabled and after
// every save while shown.

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Sprite;
}

class Btn_Alpha_Dungeon : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { Check_SetUI(); }
    enum class Type_State { M0 = 0, M1_BOSSRAID = 1, M2_DEFENSE = 2, M3_EVENT = 3 };
    static constexpr float kDimmed = 0.35f;

    Type_State Type_This = Type_State::M0;
    ui::WidgetRef<ui::Sprite> Sprite_Alpha;
    bool Ticket_On = false;

    void start() override;
    void on_enable() override;
    void Check_SetUI();

private:
    bool started_ = false;
    eng::HookHandles handles_;
};
