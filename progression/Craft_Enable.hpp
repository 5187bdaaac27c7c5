#pragma once
// The weapon craft panel: the weapon picked in the craft grid (the frame's
// Craft_Selected_Weapon_Number) with its stats, its three materials held
// against needed, its price, and the develop and develop-ten buttons, dimmed
// while the wallet is short (the handlers test again). It draws at its start
// and each time it is shown, so a development's result shows the next time.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Craft_Enable : public eng::Behaviour {
public:
    // ---- shown ----
    int weapon_index = 1, star_this = 0, need_gold = 0;
    double now_gold = 0;
    int m1_index = 0, m2_index = 0, m3_index = 0;
    int now_m1 = 0, now_m2 = 0, now_m3 = 0;
    int need_now_m1 = 0, need_now_m2 = 0, need_now_m3 = 0;
    int damage = 0, bullet = 0, pass = 0, headshot_persent = 0, headshot_damage = 0, doubleshot_persent = 0;
    float reload_time = 0.0f, attack_speed = 0.0f;
    bool bool_CanBuy = true, bool_CanBuy_10x = true;

    // ---- links ----
    ui::WidgetRef<ui::Label> Label_Wp_No, Label_Name, Label_Damage, Label_Bullet, Label_ReloadTime, Label_AT_Speed,
        Label_Pass, Label_Headshot_Per, Label_Headshot_Dam, Label_Doubleshot_Per, Label_Price_Craft;
    ui::WidgetRef<ui::Sprite> Sprite_Weapon;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Weapon_Flame;
    NodeRef Star_Ob;  // a Set_Star_Grade
    std::array<ui::WidgetRef<ui::Label>, 3> Label_Need_M, Label_Need_Mat_No;
    std::array<ui::WidgetRef<ui::Sprite>, 3> Sprite_M, Sprite_M_Flame, Sprite_M_Flame_bg;
    ui::WidgetRef<ui::Sprite> Sprite_CRAFT_BTN_Flame, Sprite_CRAFT_10x_BTN_Flame;

    // The craft menu's pages this panel, the grid and the soul bag fill.
    eng::HookHandles Page_Claims;

    Craft_Enable();
    void on_enable() override { SetUI_Data(); }
    void SetUI_Data();
    // The weapon's picture, stars, number and name, as the shared card fills them.
    screen_kit::Weapon_Card card() {
        return {&Sprite_Weapon_Flame, &Sprite_Weapon, &Star_Ob, &Label_Wp_No, &Label_Name};
    }
    // The develop buttons: the weapon screen's development of the picked weapon.
    void tocraft();
    void tocraft_10x();
};
