#pragma once
// The crafting rows: the material recipe rows with a single and a tenfold
// craft, the rows of the full recipe list, the robot rows (craft, upgrade,
// on/off state) and the robot on/off rows. Each reads the wallet and the
// save at every redraw, dims what the player cannot afford (the buttons
// still press: the actions test again) and hands its number to its buttons.
// The crafts themselves are the frame's handlers (tocraft_material_numb,
// tocraft_material, torobot_upgrade, torobot_on, torobot_craft).

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class GameScript_GSM;

// What a row or panel draws again: once at its start, on each enable after
// that, and (for the rows with a clock) every Time_Repeat seconds and after
// every save while shown.
class Craft_Redraw : public eng::Behaviour, public eng::FillsWhenShown {
public:
    // Its redraw, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SetUI(); }
    bool StartBool = false;
    float Stream_Time = 0.0f;
    float Time_Repeat = 1.0f;

    void start() override;
    void on_enable() override;
    void update() override;
    virtual void SetUI() = 0;

protected:
    virtual bool timed() const { return true; }

private:
    eng::HookHandle save_refresh_;
};

// A recipe row of the craft menu: one craft and ten.
class Btn_Material_Craft : public Craft_Redraw {
public:
    int Numb = 0;  // the recipe
    int Need_Mat_Index = 0, End_Mat_Index = 0, Value_Need = 0, Value_Need_Gold = 0;
    int Value_Now = 0, Value_End_Now = 0;
    double Value_Now_Gold = 0.0;
    ui::WidgetRef<ui::Sprite> Sprite_Need_Mat, Sprite_End_Mat;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame_Next_Mat{};
    ui::WidgetRef<ui::Label> Label_Craft_Price, Label_Craft_Need_Mat, Label_Craft_End_Mat;
    NodeRef Btn_Craft, Btn_Craft_10x;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Craft, Sprite_Btn_Craft_10x;

    Btn_Material_Craft();
    void SetUI() override;
    void CheckBtn();
    void tocraft_material();
    void tocraft_material_10x();

protected:
    // Reads the recipe and what the wallet holds of it; false without one.
    bool read(const GameScript_GSM& gsm);
    void craft(int count);
};

// A row of the full recipe list: one craft, its button a message button
// that gets the recipe number.
class Btn_Material_Craft_All : public Btn_Material_Craft {
public:
    void SetUI() override;
};

// A robot row: until built, a selector that turns the build panel to its
// robot ("Select"; "Selected" and unavailable while the panel shows it), then
// upgrade up to level 100, with the robot's damage, rate and on/off state.
class Btn_Robot_Craft : public Craft_Redraw {
public:
    static constexpr int kMaxLevel = 100;

    int Numb = 0;
    int Value_Lv = 0, Value_Need = 0, Value_Now = 0, Value_Damage_Now = 0, Value_Damage_Next = 0;
    float Value_Attack_Speed = 0.0f;
    bool canbuy = false;
    int Rare = 1, Max_Level = 1;
    ui::WidgetRef<ui::Label> Label_Unlock_Text, Label_Lv, Label_Name, Label_UpgradePrice, Label_Damage,
        Label_Damage_Final, Label_Attackspeed;
    ui::WidgetRef<ui::Sprite> Sprite_Robot, Sprite_Frame_Bg, Sprite_Upgrade, Sprite_Active_On_Off;
    ui::WidgetRef<ui::Label> Label_Craft;  // the selector's caption
    NodeRef Btn_Craft, Btn_Upgrade, Btn_MaxLv, Btn_Locked;

    void SetUI() override;
    void CheckBtn();
};

// A robot's switch row: on or off once built, a lock before.
class Btn_Robot_OnOff : public Craft_Redraw {
public:
    int Numb = 0;
    int Now_Lv = 0, Rare_This = 1;
    bool Bool_Unlocked = false;
    ui::WidgetRef<ui::Label> Label_Lv, Label_Name;
    ui::WidgetRef<ui::Sprite> Sprite_Robot, Sprite_Active_On_Off;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frames{};
    NodeRef Btn_Active, Btn_Locked;

    Btn_Robot_OnOff();
    void SetUI() override;
    void toONOFF_Btn();

protected:
    bool timed() const override { return false; }
};

namespace craft_rows {

// The robot's final damage shown beside its percent: the whole part of
// percent x 0.01 x the hero's total damage, at least 1.
int final_damage(int percent, int hero_total);

}  // namespace craft_rows
