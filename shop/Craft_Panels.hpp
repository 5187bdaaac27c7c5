#pragma once
// The robot build panel: the robot chosen on the robot page
// (GameScript_UI::Craft_Selected_Robot_Number) with its stats, its three
// materials held against needed and its gold price; its build button is the
// weapon screen's tocraft_robot. (The weapon's craft panel is the craft
// menu's, progression/Craft_Enable.)

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Craft_Enable_Robot : public eng::Behaviour {
public:
    bool StartBool = false;
    int weapon_index = 0, star_this = 0;
    double now_gold = 0.0;
    int need_gold = 0;
    int m1_index = 0, m2_index = 0, m3_index = 0;
    int now_m1 = 0, now_m2 = 0, now_m3 = 0;
    int need_now_m1 = 0, need_now_m2 = 0, need_now_m3 = 0;
    int damage = 0, bullet = 0;
    float reload_time = 0.0f, attack_speed = 0.0f;
    int pass = 0, headshot_persent = 0, headshot_damage = 0, doubleshot_persent = 0;
    int Robot_Damage = 0;
    bool bool_CanBuy = false;

    // No critical-hit lines: towers roll no criticals.
    ui::WidgetRef<ui::Label> Label_Name, Label_Damage, Label_AT_Speed, Label_Pass, Label_Doubleshot_Per,
        Label_Price_Craft;
    ui::WidgetRef<ui::Sprite> Sprite_Weapon, Sprite_CRAFT_BTN_Flame;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame_Robot{};
    std::array<ui::WidgetRef<ui::Sprite>, 5> Stars{};
    std::array<ui::WidgetRef<ui::Label>, 3> Label_Need_M{};
    std::array<ui::WidgetRef<ui::Sprite>, 3> Sprite_M{}, Sprite_M_Flame{};
    std::vector<NodeRef> Robot_Rows;  // the rows whose selectors turn this panel

    void start() override;
    void on_enable() override;
    void SetUI_Data();

private:
    eng::HookHandles handles_;  // the frame's robot-panel refresh
};
