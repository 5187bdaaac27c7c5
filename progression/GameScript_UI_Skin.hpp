#pragma once
// The skin screen (bottom menu 2, its skins tab): the owner tabs (hero,
// mercenary 1, mercenary 2), the detail of the selected skin with its
// bonuses, passive damage and the equip and upgrade buttons, and the grid of
// skin cells, only the owned ones unless the preference "ONOFF_SKIN" is set.
//
// Equipping and upgrading test what they need before they change anything:
// a skin outside the table's range, one not owned, one the owner already
// wears, or one at its level cap is refused, so a button shown in error
// never spends copies nor puts a skin on twice.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class BTN_Skin_;
class Set_Star_Grade;

class GameScript_UI_Skin : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI_Skin> instance;
    static constexpr int kGridStep = 130;

    // ---- state ----
    int State_Skin_Top = 0;
    int State_Skin_Inven_Number = 1;
    std::array<int, 3> Equiped_Skin{1, 0, 0};
    std::array<int, 7> Data_Skin{};

    // ---- links ----
    std::vector<NodeRef> PLAYER_OB;  // hero and mercenaries: "SetPlayerSkinData" after an equip
    Set_Star_Grade* Star_Rare = nullptr;
    std::vector<ui::WidgetRef<BTN_Skin_>> UI_Invens_Skin;  // entry i: skin i (entry 0 unused)
    std::array<NodeRef, 2> ONOFF_OWNED;
    std::array<ui::WidgetRef<ui::Sprite>, 4> Sprite_Skins;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Skin_Frame;
    NodeRef BTN_EQUIP, BTN_EQUIPPED, BTN_LOCKED;
    ui::WidgetRef<ui::Label> Label_no, Label_Skin_Name, Label_Skin_Have, Label_Skin_Lv,
        Label_selected_skin_passive_data;
    std::array<ui::WidgetRef<ui::Label>, 7> Label_Data_Skin;
    std::array<NodeRef, 6> OB_Data_Skins;
    NodeRef BTN_SKIN_UPGRADE, BTN_SKIN_MAXLV;
    ui::WidgetRef<ui::Sprite> Sprite_selected_skin_upgrade_Icon, Sprite_selected_skin_upgrade_btn;
    ui::WidgetRef<ui::Label> Label_selected_skin_upgrade;
    ui::WidgetRef<ui::Sprite> Sprite_Icon_Survivor_In_Mercen;
    // The grid's content node (the scroll list's) and its length per row.
    NodeRef Grid_Content;
    eng::HookHandles Page_Claims;

    GameScript_UI_Skin();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void SetUI_Skin();
    void SetUI_ON_OFF_UI();
    void SetUI_Option();
    void to_onoff_items();
    void select_skin(int skin);
    void toequip_skin();
    void toupgrade_skin();

    // The last skin number of the grid (the rule book's MAX_SKIN_INDEX, within the save's arrays).
    int last_skin() const;
    bool valid_skin(int s) const { return s >= 1 && s <= last_skin(); }

private:
    void set_state(int top, int skin);
    void refill_cells();

    // Working values of the selected skin.
    bool skin_bool = false;
    int skin_have = 0, skin_plus = 0, skin_now_lv = 0, skin_max_lv = 0, skin_upgrade_price = 0;
    int skin_passive_default_dam = 0, skin_passive_plus_dam = 0;
    int now_in_am = 0;

    eng::Registration<GameScript_UI_Skin> registration_;
    eng::HookHandles handles_;
};
