#pragma once
// The weapon screen, bottom menu 1 of the lobby: the equipped weapons of the
// hero and the two mercenaries, the 99-slot inventory they share in its
// cells, the picked weapon against its owner's, and the actions on it: equip,
// lock, upgrade, break and the special-option reroll, with their three
// sub-panels. It also shows the lobby's mercenaries and robot towers as the
// save says. One per lobby scene, reached through `instance`.
//
// Every slot, owner and cell index that reaches it is checked; a handler that
// pays looks up every row and rule it needs before it takes anything, so a
// failed lookup leaves the wallet and the record as they were.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "progression/Weapon_Inventory.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
struct GameData;
struct RefWeapons;
class BTN_Weapon_;
class DataBaseScript;
class GameScript_GSM;

class GameScript_UI_Weapon : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI_Weapon> instance;

    static constexpr int kSpecialOptionLevel = 10;  // the special-option button shows from here
    static constexpr int kRerollPrice = 100;        // gems
    static constexpr int kTenFold = 10;

    GameScript_UI_Weapon();

    // ---- screen state ----
    int State_Weapon_Top = 0;                       // 0 hero, 1 mercenary 1, 2 mercenary 2
    int State_Weapon_Inven_Number = 0;              // 0 the owner's equipped weapon, 1..99 an inventory slot
    int State_Selected_Type = 0;                    // 0..2 that owner's equipped entry, 3 the inventory slot
    std::array<int, 4> w_numb_ins{}, w_plus_ins{};  // hero's, mercenary 1's, mercenary 2's, picked
    int w_star = 0, w_sp = 0;
    bool w_lock = false;
    int damage_ins_ = 0, ammo_ins_ = 0, damage_plus_ins_ = 0;
    float at_speed_ins_ = 0.0f, reload_time_ins_ = 0.0f;
    int dif_weapon_index_default = 0, dif_plus_default = 0, dif_damage_default = 0, dif_damage_plus_ins_default = 0,
        damage_diffience = 0;
    int Max_Lv_Weapon = 15;

    // ---- scene links ----
    std::vector<NodeRef> Invens_Eq;  // the cells (BTN_Weapon_)
    std::array<NodeRef, 2> Friend_Ob;
    std::array<NodeRef, 4> Robot_Ob;
    std::array<ui::WidgetRef<ui::Sprite>, 4> Sprite_Weapon_Icon;
    std::array<ui::WidgetRef<ui::Label>, 4> Label_Weapon_Plus;
    ui::WidgetRef<ui::Label> Label_Weapon_Name, Label_No;
    std::array<ui::WidgetRef<ui::Label>, 5> Label_Weapon_Ability;
    NodeRef StarOb;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Weapon_Frame;
    NodeRef OB_UP_DAMAGE, OB_DOWN_DAMAGE;
    ui::WidgetRef<ui::Label> LABEL_UP_DOWN_DAMAGE;
    NodeRef UIOB_SP_VIEW;
    NodeRef BTN_EQUIP, BTN_EQUIPED, BTN_SELL, BTN_UPGRADE, BTN_MAXLV, BTN_LOCK, BTN_CHANGESP, SPRITE_LOCK_BTN,
        SPRITE_LOCKED;

    // Upgrade panel.
    ui::WidgetRef<ui::Sprite> SP_UU_Weapon_1, SP_UU_Weapon_2;
    NodeRef UU_WP_Star_1, UU_WP_Star_2;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Frames_UU_Weapons;
    ui::WidgetRef<ui::Label> Label_UU_Weapon_Plus_1, Label_UU_Weapon_Plus_2, Label_UU_Weapon_Name, Label_UU_Dam,
        Label_UU_Ammo, Label_UU_FireRate, Label_UU_Reload;
    ui::WidgetRef<ui::Sprite> SP_UU_MAT, SP_UU_UPGRADE_BTN, SP_UU_MAT_4, SP_UU_UPGRADE_BTN_4, SP_UU_MAT_x10,
        SP_UU_UPGRADE_BTN_x10;
    ui::WidgetRef<ui::Label> Label_UU_MAT_NUMB, Label_UU_MAT_NUMB_4, Label_UU_MAT_NUMB_x10;
    NodeRef BTN_UU_UPGRADE, BTN_UU_UPGRADE_4, BTN_UU_UPGRADE_x10, BTN_UU_UPGRADE_x10_lock;
    ui::WidgetRef<ui::Label> Label_Upgrade_Persent, Label_Upgrade_Persent_10x;
    NodeRef UIOB_SP_VIEW_UPGRADE;

    // Break panel.
    ui::WidgetRef<ui::Sprite> SP_BU_Weapon, Sprite_Frame_Break_Weapon, SP_BU_WB_M1, SP_BU_WB_M2;
    NodeRef Star_Grade_Break_Weapon;
    ui::WidgetRef<ui::Label> Label_BU_Weapon_Plus, Label_BU_Weapon_Name, Label_BU_WB_M1_NUMB, Label_BU_WB_M2_NUMB;

    // Special-option panel.
    ui::WidgetRef<ui::Sprite> SP_SP_CHANGE_Weapon;
    NodeRef Star_Grade_ChangeSp_Weapon;
    ui::WidgetRef<ui::Label> Label_SP_CHANGE_Weapon_Plus, Label_SP_CHANGE_Weapon_Name, Label_SP_CHANGE_Weapon_NOWSP;
    std::array<ui::WidgetRef<ui::Sprite>, 2> SP_SP_FLAME_CHANGE_Weapon;
    NodeRef BTN_SP_CHANGE_END, BTN_SP_CHANGE_END_BUG;

    // The pages this screen fills (claimed when it starts).
    std::vector<std::string> Pages;

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void on_destroy() override;

    // ---- the screen ----
    void SetUI_Weapon();
    void SetUI_ON_OFF_UI();
    void select_weapon(int invennumb_);
    void toequip();
    void tolock();
    void SetFriend_Ob();
    void SetRobot_Ob();

    // ---- development (the craft panels' buttons) ----
    // One weapon of the frame's Craft_Selected_Weapon_Number, or ten at ten
    // times every cost; refused without a change when short, signed out
    // (star 3 and up) or without room (slot 99, for ten slot 90).
    void tocraft();
    void tocraft_10x();
    // The lobby weapon pickup's free craft: the weapon into the first empty slot.
    void tocraft_free(int w_numb);
    // Robot tower Craft_Selected_Robot_Number (0..3), built once.
    void tocraft_robot();

    // ---- upgrade ----
    void toupgrade();
    void SetUI_Weapon_Upgrade();
    void toupgrade_end();
    void toupgrade_end_x10();

    // ---- break and special options ----
    void tobreak();
    bool Check_Break_Now() const;
    void tobreak_end(bool bool_popup_);
    void tobreak_end_popup() { tobreak_end(true); }
    void SetUI_Weapon_Break();
    void tochangesp();
    void SetUI_Weapon_ChangeSp();
    void touchange_end();
    void touchange_end_bug();

    // The frame's owner tabs: owner and slot together.
    void set_state(int top, int inven_number);

    // Shown texts of the last upgrade-panel fill (tests read the figures).
    int shown_chance() const { return shown_chance_; }

private:
    struct Picked {
        weapon_inventory::Entry entry;
        const RefWeapons* row = nullptr;
        int star = 0;
        int plus = 0;
        int material = 0;
    };

    GameData* record() const;
    // The picked weapon with its table row and upgrade stone, looked up
    // before anything is spent; nullopt (logged) when any is missing.
    std::optional<Picked> picked() const;
    void upgrade_attempt(bool ten_fold);
    void develop(int times);
    void reroll(bool paid);
    void reload_gun(int selected_type);
    void click_sound() const;
    void pulse_preview() const;
    void fill_weapon_look(const ui::WidgetRef<ui::Sprite>& icon, const NodeRef& stars,
                          const std::vector<ui::Sprite*>& frames, const ui::WidgetRef<ui::Label>& plus,
                          const ui::WidgetRef<ui::Label>& name, int weapon, int level) const;

    int shown_chance_ = 0;
    eng::HookHandles handles_;
    eng::Registration<GameScript_UI_Weapon> registration_;
};
