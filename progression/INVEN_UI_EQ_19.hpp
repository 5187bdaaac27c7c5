#pragma once
// Kind-19 equipment: the adventurer ranks that clearing adventure stages
// grants, on the other page of the hero menu's equipment tab. Any rank can
// be looked at; an owned one is made current (its damage percent, division
// damage and extra bullets then count); the panel leads to the adventure tab
// of the battle-modes menu. Ranks are kept within 1 to 99 (the save holds
// 100 entries, rank 0 meaning none); making a rank current tests that it is
// owned.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "progression/INVEN_UI_EQ_18.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// A rank cell: the kind-18 cell's fields, drawn from the ranks.
class BTN_19 : public BTN_18 {
public:
    void SETUI() override;
};

class INVEN_UI_EQ_19 : public eng::Behaviour {
public:
    static eng::Instance<INVEN_UI_EQ_19> instance;
    static constexpr int kLastRank = 99;

    int EQ_TYPE = 19;
    int Selected_19_ADV = 1;
    int Index_This = 1;
    int damup = 0, div_dam_up = 0, bullet_up = 0;
    std::vector<ui::WidgetRef<BTN_19>> DIV_INVENS;
    ui::WidgetRef<ui::Label> Label_selected_eq_Name, Label_Damup, Label_Hpup, Label_Potionup;
    ui::WidgetRef<ui::Sprite> Sprite_selected_eq_Icon;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_selected_eq_frame;
    NodeRef BTN_EQUIP, BTN_EQUIPED, BTN_LOCKED;
    eng::HookHandles Page_Claims;

    INVEN_UI_EQ_19();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void SetUI_This();
    void SetUI_OnOff_Inven();
    void toselect_eq(int numb_);
    void toequip_eq();
    void togo_dungeon();

    static bool valid_rank(int i) { return i >= 1 && i <= kLastRank; }

private:
    eng::Registration<INVEN_UI_EQ_19> registration_;
};
