#pragma once
// The rows of the collection screen (menu 11). BTN_MonCollect shows a
// monster entry (paid with kills of one zombie), BTN_WpCollect a weapon-break
// (kind 4, weapon souls) or skin-piece entry (kind 5, spare skin copies);
// both add one material for upgrades. BTN_MatCollect shows a material entry
// paid with up to five materials. A row shows its state (buy before
// enabling, upgrade while enabled below the cap, the max mark at the cap),
// its stat line and its costs, dimming what cannot be paid.
//
// The monster and paid rows judge materials on the wallet's working counts;
// the material row shows the saved counts (Item_Material) while its handler
// pays from the wallet, so the two can differ until the next save.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "progression/Collection_Row.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// What the monster and the weapon-break / skin-piece rows share.
class Paid_Collection_Row : public Collection_Row, public Row_Face {
public:
    int SCL_Numb = 0;  // the entry number
    // ---- widgets (set by the layout; the face in Row_Face) ----
    ui::WidgetRef<ui::Sprite> Sprite_btn_buy, Sprite_btn_upgrade;
    NodeRef BTN_BUY, BTN_UPGRADE, BTN_MAX;

    // ---- working state, recomputed by every refill ----
    int Mon_Index = 0, Mon_Num = 0, Mat_Index = 0, Mat_Num = 0, Rare_CL = 1;
    double Now_Held = 0.0;  // kills, souls or spare copies
    int Now_Lv = 0, Max_Lv = 0, Now_Need_Upgrade_Mon = 0, Now_Need_Upgrade_Mat = 0;
    double Now_Have_Mat = 0.0;
    int SP_INDEX = 0, SP_VALUE = 0, SP_VALUE_Plus = 0;
    bool Bool_Active_Collection = false;
    float bar_float = 0.0f;

    void SETUI() override;

protected:
    // Collection kind 1, 4 or 5.
    virtual int kind() const = 0;
    // Whether the buttons are generic integer buttons told the entry ("SetNum").
    virtual bool numbered_buttons() const { return true; }
    eng::Node* effect_anchor() const override;
};

class BTN_MonCollect : public Paid_Collection_Row {
protected:
    int kind() const override { return 1; }
};

class BTN_WpCollect : public Paid_Collection_Row {
public:
    int Type_Collection = 4;  // 4 weapon break, 5 skin piece
    int Numb = 1, Plus_Numb = 0;

    BTN_WpCollect();
    void SETUI() override;
    // Bound to the row's own buttons.
    void toenable_collection();
    void toupgrade_collection();

protected:
    int kind() const override { return Type_Collection; }
    bool numbered_buttons() const override { return false; }
};

class BTN_MatCollect : public Collection_Row {
public:
    static constexpr int kSlots = 5;
    int SCL_Numb = 0;
    // ---- widgets ----
    ui::WidgetRef<ui::Sprite> Sprite_Top_Color;
    ui::WidgetRef<ui::Label> Label_Name, Label_SP_INDEX_VALUE;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Buy, Sprite_Btn_Upgrade;
    std::array<NodeRef, kSlots> OB_MAT_ACTIVE;
    std::array<ui::WidgetRef<ui::Label>, kSlots> Label_No, Label_Num;
    std::array<ui::WidgetRef<ui::Sprite>, kSlots> Sprite_Items, Sprite__Frame_Round, Sprite__Frame_Bg;
    NodeRef BTN_BUY, BTN_UPGRADE, BTN_ON;

    // ---- working state ----
    std::array<int, kSlots> need_eq_idex{}, need_eq_rare{}, need_eq_num{}, need_eq_num_upgrade{}, need_eq_num_end{},
        now_eq_have{};
    bool Bool_Active_Collection = false, Bool_Can_Buy_Collection = true, Bool_Can_Upgrade_Collection = true;
    int Now_Lv = 0, Max_Lv = 0, SP_INDEX = 0, SP_VALUE = 0, SP_VALUE_Plus = 0;

    void SETUI() override;
    // One copy under each of the five slot frames.
    void UIEF_ON(int effect) override;
};
