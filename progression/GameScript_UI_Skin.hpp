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
struct GSM_Price;

// The shop's grants of the merges (filled by the shop, which sits above
// this screen). Each says whether it granted: a refused merge gives the
// copies it took back. Empty: nothing is granted and nothing is taken.
struct Skin_Mix_Grants {
    eng::Hook<bool(int star, int success)> BUY_SKIN_MIX;
    eng::Hook<bool(int star)> BUY_SKIN_MIX_5X;
    eng::Hook<bool(int star)> BUY_SKIN_MIX_11X;
    eng::Hook<bool(int star)> BUY_SKIN_MIX_55X;
};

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
    // ---- merging (the merge tab): four sizes of 4, 20, 44 and 220 inputs ----
    static constexpr int kMixSizes = 4;
    static constexpr std::array<int, kMixSizes> kMixInputs{4, 20, 44, 220};
    int Now_Star = 1;
    std::vector<int> Input_Skin = std::vector<int>(4), Input_Skin_20 = std::vector<int>(20),
                     Input_Skin_55 = std::vector<int>(44), Input_Skin_220 = std::vector<int>(220);
    bool Can_Mix_Skin = false, Can_Mix_Skin_20 = false, Can_Mix_Skin_55 = false, Can_Mix_Skin_220 = false;
    std::array<int, 200> Skin_Star_ins{}, Skin_Have_ins{};
    // The one- and five-merge panels show every input; the other two a counter.
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Mix_Skin, Sprite_Mix_Skin_Flame, Sprite_Mix_Skin_20,
        Sprite_Mix_Skin_Flame_20;
    std::vector<ui::WidgetRef<Set_Star_Grade>> Ob_Mix_Star, Ob_Mix_Star_20;
    std::vector<NodeRef> Ob_None, Ob_None_20;
    ui::WidgetRef<ui::Sprite> Sprite_Mix_Skin_Flame_55, Sprite_Mix_Skin_Flame_220;
    ui::WidgetRef<Set_Star_Grade> Ob_Mix_Star_55, Ob_Mix_Star_220;
    ui::WidgetRef<ui::Label> Label_mix_55, Label_mix_220;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Mix, Sprite_Btn_Mix_20, Sprite_Btn_Mix_55, Sprite_Btn_Mix_220;
    std::array<ui::WidgetRef<ui::Sprite>, kMixSizes> Sprite_Btn_Mix_Fill{};  // by size
    // A spare copy of the open rarity tab is held: what "Fill" needs, read by
    // its handler and by its look.
    bool fill_ready() const;
    // The chance of a higher rarity for the open tab, one label per size.
    std::array<ui::WidgetRef<ui::Label>, kMixSizes> Label_Mix_Chance{};
    Skin_Mix_Grants& mix_grants() { return mix_grants_; }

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
    // What the next level of skin `S` costs, read by the upgrade's handler and its look.
    GSM_Price upgrade_price(int S) const;

    // ---- merging ----
    void SetData_Mix_Data() { choose_inputs(0); }
    void SetData_Mix_Data_20() { choose_inputs(1); }
    void SetData_Mix_Data_55() { choose_inputs(2); }
    void SetData_Mix_Data_220() { choose_inputs(3); }
    void SetUI_Mix() { show_mix(0); }
    void SetUI_Mix_20() { show_mix(1); }
    void SetUI_Mix_55() { show_mix(2); }
    void SetUI_Mix_220() { show_mix(3); }
    void SetUI_Mix_Reset() { reset_mix(0); }
    void SetUI_Mix_Reset_20() { reset_mix(1); }
    void SetUI_Mix_Reset_55() { reset_mix(2); }
    void SetUI_Mix_Reset_220() { reset_mix(3); }
    void toselect_mix_in() { fill_mix(0); }
    void toselect_mix_in_20() { fill_mix(1); }
    void toselect_mix_in_55() { fill_mix(2); }
    void toselect_mix_in_220() { fill_mix(3); }
    void toselect_mix() { merge(0); }
    void toselect_mix_20() { merge(1); }
    void toselect_mix_55() { merge(2); }
    void toselect_mix_220() { merge(3); }
    void Reset_All();
    std::vector<int>& mix_inputs(int size);
    bool& mix_ready(int size);

    // The last skin number of the grid (the rule book's MAX_SKIN_INDEX, within the save's arrays).
    int last_skin() const;
    bool valid_skin(int s) const { return s >= 1 && s <= last_skin(); }

private:
    void choose_inputs(int size);
    void show_mix(int size);
    void reset_mix(int size);
    void show_fill_look(int size);
    void fill_mix(int size);
    void merge(int size);
    void register_mix_handlers();
    void set_state(int top, int skin);
    void refill_cells();

    // Working values of the selected skin.
    bool skin_bool = false;
    int skin_have = 0, skin_plus = 0, skin_now_lv = 0, skin_max_lv = 0, skin_upgrade_price = 0;
    int skin_passive_default_dam = 0, skin_passive_plus_dam = 0;
    int now_in_am = 0;

    Skin_Mix_Grants mix_grants_;
    eng::Registration<GameScript_UI_Skin> registration_;
    eng::HookHandles handles_;
};
