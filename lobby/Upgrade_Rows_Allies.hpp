#pragma once
// The base menu's upgrade rows: a mercenary row (hire, then on/off), a drone
// row (buy, upgrade with its material, make active), a zombie-lure row (buy,
// upgrade, select, or the masked look of a lure not yet offered) and a base
// row (buy with gold or gems, select). Each fills from the rules, the tables
// and the save, hands its number to its buttons with "SetNum", and dims what
// the wallet cannot pay (dimmed, never disabled).

#include "combat/NodeRef.hpp"
#include "engine/hook.hpp"
#include "lobby/Upgrade_Row.hpp"

class Btn_Mercenary_Hire : public Upgrade_Row {
public:
    int Numb = 0;  // mercenary 0, 1
    NodeRef Label_BuyPrice, Label_Unlock_Text;
    NodeRef Sprite_Picture;
    NodeRef Btn_Hire, Btn_Hired, Btn_Locked;
    NodeRef Sprite_Hire, Sprite_Hired_On_Off;

    void SetUI() override;
    void CheckBtn();

    int Value_Need = 0;
    double Value_Now = 0;
};

class Btn_Drone_Buy : public Upgrade_Row {
public:
    int Numb = 1;  // drone from 1
    NodeRef Label_Name, Label_Lv, Label_InforText, Label_Value, Label_BuyPrice, Label_UpgradePrice;
    NodeRef Sprite_Picture, Sprite_Buy_Icon, Sprite_Upgrade_Icon;
    NodeRef Btn_Buy, Btn_Upgrade, Btn_Active_Drone, Btn_MaxLv;
    NodeRef Sprite_BuyBtn, Sprite_Upgrade, Sprite_Active_On_Off, Sprite_Active_Checked;

    void SetUI() override;
    void CheckBtn();

    // The battle numbers of the drone at its level.
    float GetData_Drone[3] = {0, 0, 0};
    int Dam_Per = 0, Attack_Numb = 0;
    float Coldtime = 10.0f;
    int Drone_Final_Damage = 0;
    int Value_Need_Buy = 0, Value_upgrade_Need = 0;
    double Value_Now_Buy = 0, Value_upgrade_Now = 0;
};

class Btn_4_Ability_Zombie : public Upgrade_Row {
public:
    int Numb = 1;  // lure number
    NodeRef Label_Lv, Label_Name, Label_BuyPrice, Label_UpgradePrice, Label_Value_HP, Label_Value_DROPGOLD,
        Label_Unlock_infor;
    NodeRef Sprite_Icon, Sprite_Drop_1, Sprite_Drop_2, Sprite_Drop_Frame_1, Sprite_Drop_Frame_2;
    NodeRef Btn_Buy, Btn_Upgrade, Btn_Max, Btn_Locked, Btn_Sel_on, Btn_Sel_off, Btn_Sel_locked, UI_UP_MATERIAL;
    NodeRef Sprite_Buy, Sprite_Upgrade;

    void start() override;
    void SetUI() override;
    void CheckBtn();

    int Max_Lv = 10;
    bool Bool_Locked = false;
    int Name_Int = 1;
    int Value_Need_Buy = 0, Value_upgrade_Need = 0;
    double Value_buy_Now = 0, Value_upgrade_Now = 0;

private:
    void masked(bool buy);
    // "Select" by its handler's own rule, redrawn as the target zombie comes and goes.
    void show_select();
    eng::HookHandles handles_;
};

class Btn_Base : public Upgrade_Row {
public:
    int Numb = 1;  // base number
    NodeRef Label_Name, Label_BuyPrice, Label_Value_Text, Label_Value_Value, Label_Unlock_infor;
    NodeRef Sprite_Icon, Sprite_Buy_Icon;
    NodeRef Btn_Buy, Btn_Buyed, Btn_Locked, Btn_Sel_on, Btn_Sel_off, Btn_Sel_locked;
    NodeRef Sprite_Buy;

    void SetUI() override;
    void CheckBtn();

    int buy_type = 0;
    bool Bool_Locked = false;  // true when the base is available
    int Value_Need = 0;
    double Value_Now = 0;
};
