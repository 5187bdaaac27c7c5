#pragma once
// Kind-18 equipment: the numbered pieces 1 to MAX_TB_INDEX on a page of the
// hero menu's equipment tab. Every owned piece adds division damage, more
// with its level; the worn one also a damage percentage. The shown piece is
// worn, upgraded with gold up to its rarity's cap, merged (five spare copies
// into one of the next piece) and broken (a spare copy into basic
// materials).
//
// The actions test the gate, then everything they rely on before anything
// is paid: the piece in range and owned, the cap, a next piece to merge into
// (the last piece does not merge), spare copies to break. A hidden button
// pressed from a script changes nothing.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/color.hpp"
#include "ui/widget_ref.hpp"

struct GSM_Price;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// A cell of the kind-18 and kind-19 grids: piece or rank Index_This,
// sending it to the panel (its message settings are the button's).
class BTN_18 : public Button_Message_Base {
public:
    int Index_This = 1;
    ui::WidgetRef<ui::Sprite> Sprite_EQ;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Flame;
    ui::WidgetRef<ui::Label> Label_Lv, Label_Have;
    NodeRef UIOB_LOCK, UI_SELECT, UI_EQUIP_Eq;
    bool ACTIVE_BUTTON = true;
    // The values shown.
    int EQ_Plus_ = 0, EQ_Rare = 1, EQ_Have = 0;
    bool EQ_Bool_ = false;

    void start() override;
    void on_enable() override;
    void on_click() override;
    virtual void SETUI();

protected:
    // Draws the cell from the values of its kind.
    void draw(bool owned, int level, int have, ui::Color frame, const std::string& icon, bool selected, bool worn);
    bool FirstRun = false;
};

class INVEN_UI_EQ_18 : public eng::Behaviour {
public:
    static eng::Instance<INVEN_UI_EQ_18> instance;
    static constexpr int kMergeNeed = 5;

    int EQ_TYPE = 18;
    int Selected_18_TB = 1;
    std::vector<ui::WidgetRef<BTN_18>> INVEN_BTNS;
    ui::WidgetRef<ui::Label> Label_selected_3_helmet_Name, Label_selected_3_helmet_Rare, Label_selected_3_helmet_Plus,
        Label_Have, Label_Damup, Label_ATK, Label_Price_Upgrade, Label_Price_Merge;
    ui::WidgetRef<ui::Sprite> Sprite_selected_3_helmet_Icon, Sprite_selected_3_helmet_frame,
        Sprite_selected_3_helmet_bg, Sprite_Icon_Merge_Now, Sprite_Icon_Merge_Next, Sprite_Alpha_Upgrade,
        Sprite_Alpha_Merge, Sprite_Alpha_Break;
    NodeRef BTN_EQUIP, BTN_EQUIPED, BTN_LOCKED, BTN_MERGE, BTN_UPGRADE, BTN_BREAK;
    eng::HookHandles Page_Claims;

    INVEN_UI_EQ_18();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void SetUI_This();
    void Onoff_Inven();
    void toselect_18(int numb_);
    void toequip_18();
    void toupgrade_18();
    void tomerge_18();
    void tobreak_18();

    // The last piece (the rule book's MAX_TB_INDEX, within the save's arrays).
    static int last_piece();
    static bool valid_piece(int k) { return k >= 1 && k <= last_piece(); }
    // What each press pays, read by its handler and by its button's look.
    static GSM_Price upgrade_price(int level);
    GSM_Price merge_price(int k) const;
    GSM_Price break_price(int k) const;

private:
    void after_action(int effect);
    eng::Registration<INVEN_UI_EQ_18> registration_;
    eng::HookHandles handles_;
};
