#pragma once
// The weapon information page (the book menu's tab 3): every table number of
// one weapon with its recipe, paged left and right between weapon 1 and the
// rule book's MAX_WEAPON_INDEX. It draws once at its start and again when it
// is given a weapon or paged; it keeps its weapon between openings.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Book_Wp_Enable : public eng::Behaviour {
public:
    // ---- settings ----
    bool with_sp = true;  // show the weapon's status type

    // ---- state ----
    int weapon_index = 1;
    int Max_Index_Eq = 10;  // MAX_WEAPON_INDEX from the start
    int Next_Index = 1;
    bool StartBool = false;

    // ---- the shown weapon's table values ----
    int star_this = 0, need_gold = 0;
    int m1_index = 0, m2_index = 0, m3_index = 0;
    int need_now_m1 = 0, need_now_m2 = 0, need_now_m3 = 0;
    int damage = 0, bullet = 0, pass = 0, headshot_persent = 0, headshot_damage = 0, doubleshot_persent = 0;
    float reload_time = 0.0f, attack_speed = 0.0f;
    int Sp_Numb = 0;
    std::string Sp_Name;

    // ---- links ----
    ui::WidgetRef<ui::Sprite> Sprite_Weapon;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Weapon_Flame;
    NodeRef Star_Ob;                    // a Set_Star_Grade
    std::array<NodeRef, 2> BTN_ARROWS;  // "<" and ">"
    ui::WidgetRef<ui::Label> Label_No_Wp, Label_Name, Label_Damage, Label_Bullet, Label_ReloadTime, Label_AT_Speed,
        Label_Pass, Label_Headshot_Per, Label_Headshot_Dam, Label_Doubleshot_Per, Label_Sp, Label_Price_Craft;
    std::array<ui::WidgetRef<ui::Label>, 3> Label_Need_M, Label_No_Need_Material;
    std::array<ui::WidgetRef<ui::Sprite>, 3> Sprite_M, Sprite_M_Flame, Sprite_M_Flame_bg;

    Book_Wp_Enable();
    void start() override;
    // Whether the arrow of direction `step` (-1 "<", +1 ">") turns to another
    // weapon: what the arrow does with a tap (besides its click) and how it looks.
    bool turns(int step) const;

    void SetIndex(int index_);
    void toleft();
    void toright();
    void SetUI_Data();
    // The weapon's picture, stars, number and name, as the shared card fills them.
    screen_kit::Weapon_Card card() {
        return {&Sprite_Weapon_Flame, &Sprite_Weapon, &Star_Ob, &Label_No_Wp, &Label_Name};
    }

private:
    // The rule book's last weapon index (Max_Index_Eq before the start has run).
    int last_index() const;
    void page_to(int index);
};
