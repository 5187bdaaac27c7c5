#pragma once
// The rows of the level packs (Btn_Lvpacks: pack 1 or 2, one step each: gems,
// gold and a third reward) and of the passes (Btn_Lvpacks_Pass: pass 3 or 4,
// one step each with a free and a second reward). Every player may claim
// both rewards of a pass step once its level is reached: the game has no
// store, so the second track is free too. A row redraws when it is enabled
// and when the shop runs CheckInAppBtn; its claim buttons hand the step to
// the shop, which tests the level and the claimed flag again.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UI_EQ;

class Btn_Lvpacks : public eng::Behaviour {
public:
    int Lvpack_Numb = 1;  // pack 1 or 2
    int Numb = 0;         // step 0..9

    ui::WidgetRef<ui::Label> Label_Name, Label_Num, Label_Get_Gem, Label_Get_Gold, Label_Get_Material;
    ui::WidgetRef<ui::Sprite> Sprite_Icon_Material;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame_Get_Materia;
    NodeRef Btn_Get, Btn_Getted, Btn_Locked;
    ui::WidgetRef<ui::Sprite> Sprite_Btn_Get;

    Btn_Lvpacks();
    void on_enable() override { SetUI(); }
    void SetUI();
    void get_reward_goalpack();

    // Values of the last refresh.
    bool Bool_Getted = false;
    int Need_Lv = 0, Now_Lv = 0, Get_Gem = 0, Get_Gold = 0, Get_Mat_Index = 1, Get_Mat_Numb = 1;
    std::vector<int> GET_REWARD_DATA;
};

class Btn_Lvpacks_Pass : public eng::Behaviour {
public:
    int Lvpack_Numb = 1;  // pass 3 or 4 (1 and 2 claim the level packs' steps)
    int Numb = 0;         // step 0..9

    ui::WidgetRef<ui::Label> Label_Name;
    ui::WidgetRef<UI_EQ> Item_Free, Item_Buy;
    NodeRef Btn_Get, Btn_Getted, Btn_Locked;
    NodeRef Btn_Get_Free, Btn_Getted_Free;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Btn_Get;

    Btn_Lvpacks_Pass();
    void on_enable() override { SetUI(); }
    void SetUI();
    void get_reward_goalpack();
    void get_reward_goalpack_free();

    // Values of the last refresh.
    bool Bool_Getted = false, Bool_Getted_Free = false, Bool_Can_Get = false;
    int Need_Lv = 0, Now_Lv = 0;
    std::vector<int> GET_REWARD_DATA_FREE, GET_REWARD_DATA_BUY;
};
