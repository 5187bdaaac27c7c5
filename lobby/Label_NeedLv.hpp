#pragma once
// The level a locked battle-mode tab needs ("Lv.12"), written each time its
// label is enabled; other kinds leave the label empty.

#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class Label_NeedLv : public eng::Behaviour {
public:
    enum class Type_State {
        SURVIVOR_BTN = 0,
        WEAPON_BTN = 1,
        SKIN_BTN = 2,
        CRAFT_BTN = 3,
        BASE_BTN = 4,
        EXPLORATION_BTN = 5,
        SHOP_BTN = 6,
        TAP_BOSSRAID = 7,
        TAP_BASEDEFENSE = 8,
        TAP_EVENT = 9,
        TAP_M5_RANKUP = 10
    };

    Type_State Type_This = Type_State::SURVIVOR_BTN;
    ui::WidgetRef<ui::Label> Label_This;

    void on_enable() override { SetUI(); }
    void SetUI();
    int need_level() const { return Lv_Need; }

private:
    int Lv_Need = 0;
    bool Active_Bool = false;
};
