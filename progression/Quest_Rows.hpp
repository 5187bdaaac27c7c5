#pragma once
// The rows of the quest screen. Each refills itself from the save record and
// the rule book when it first starts and every time it is enabled after that
// (the level-reward rows also every second while shown); its buttons ask the
// screen (Quest_Script) for the claim with the row's quest number.
//
//   Btn_Quest         an achievement quest: level, goal, progress, gems; the
//                     claim and the doubled claim, the all-clear marker
//   Btn_Quest_Gift    a one-off gift: its reward cell, claim or claimed
//   Btn_Quest_Daily   a daily quest: the day's counter, its reward, claim
//   Btn_Quest_Lv      how far the player is from the level whose level-up
//   Btn_Quest_Lv_Mat  hands out a weapon, or a material

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_warm_up.hpp"
#include "ui/color.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
class UI_Eq_Draw;

// The plates of an achievement's claim and doubled claim, and of either
// while it cannot be taken yet.
inline constexpr ui::Color kClaimGreen = ui::Color::from_bytes(90, 200, 110);
inline constexpr ui::Color kVideoOrange = ui::Color::from_bytes(240, 170, 50);
inline constexpr ui::Color kNotReadyGrey = ui::Color::from_bytes(109, 109, 109);
inline constexpr float kNotReadyAlpha = 0.5f;

// The refill rule every row shares: once at start, then on every enable.
class Quest_Row : public eng::Behaviour, public eng::FillsWhenShown {
public:
    int Numb = 0;  // the quest number (unused by the level-reward rows)
    bool Start_Bool = false;

    void start() override;
    void on_enable() override;
    // Its refill, ahead of its first showing (the warm-up's call).
    void fill_ahead() override { SetUI(); }
    virtual void SetUI() = 0;
};

class Btn_Quest : public Quest_Row {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Icon_Quest;
    ui::WidgetRef<ui::Label> Label_Name, Label_Value, Label_GetGem;
    ui::WidgetRef<ui::ProgressBar> Bar_Value;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Reward, Sprite_Btn_Video;
    NodeRef Btn_Reward, Btn_Video, Btn_AllClear;

    Btn_Quest();
    void SetUI() override;
    void QuestEnd();
    void QuestEnd_Video();
};

class Btn_Quest_Gift : public Quest_Row {
public:
    ui::WidgetRef<ui::Label> Label_Value;
    ui::WidgetRef<ui::ProgressBar> Bar_Value;
    NodeRef Btn_Locked, Btn_Reward, Btn_Rewarded, UI_GETTED_REWARD;
    ui::WidgetRef<UI_Eq_Draw> Reward_Item;

    Btn_Quest_Gift();
    void SetUI() override;
    void QuestEnd();
};

class Btn_Quest_Daily : public Quest_Row {
public:
    ui::WidgetRef<ui::Label> Label_Name, Label_Value, Label_Get_Item;
    ui::WidgetRef<ui::Sprite> Sprite_Get_Item;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame_Get_Item;
    ui::WidgetRef<ui::ProgressBar> Bar_Value;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Reward;
    NodeRef Btn_Reward, Btn_AllClear;

    Btn_Quest_Daily();
    void SetUI() override;
    void QuestEnd_Daily();
};

// Shared by the weapon and the material level rewards.
class Btn_Quest_Lv_Base : public Quest_Row {
public:
    int Need_Lv = 1;
    NodeRef Reward_Yet, Reward_End;
    ui::WidgetRef<ui::Label> Label_Lv, Label_Name, Label_Value;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Flame_Reward;
    ui::WidgetRef<ui::ProgressBar> Bar_Value;
    float Time_Repeat = 1.0f;

    void update() override;

protected:
    // The level part of the refill; `lv_text` is "Lv." or "LV." in the name.
    void set_level_part(const char* lv_text);

private:
    float since_ = 0.0f;
};

class Btn_Quest_Lv : public Btn_Quest_Lv_Base {
public:
    int Reward_Weapon_Numb = 1;
    ui::WidgetRef<ui::Sprite> Sprite_Get_Weapon;
    void SetUI() override;
};

class Btn_Quest_Lv_Mat : public Btn_Quest_Lv_Base {
public:
    int Reward_Material_Index = 0;
    int Reward_Material_Numb = 1;
    ui::WidgetRef<ui::Sprite> Sprite_Get_Material;
    ui::WidgetRef<ui::Label> Label_Mat_Number;
    void SetUI() override;
};
