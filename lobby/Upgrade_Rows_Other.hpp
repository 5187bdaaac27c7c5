#pragma once
// The accessory rows (accessories, jewels and soulstones: one behaviour, a
// display of the member's level and value, refilled by their list) and the
// balance dimmer Btn_Alpha_Gold, which only dims a button by a balance.

#include "combat/NodeRef.hpp"
#include "lobby/Upgrade_Row.hpp"

class Btn_Accessories : public Upgrade_Row {
public:
    Btn_Accessories() { timed = false; }

    int Numb = 1;  // accessory number (1.., 50.., 70..)
    NodeRef Label_Name, Label_INDEX, Label_VALUE, Label_Now_Have, Label_Now_Have_Max;
    NodeRef Sprite_Icon;
    NodeRef Btn_Locked, Btn_Unlocked;

    void SetUI() override;

    int Lv_this = 0, Max_Lv = 0, Data_Value = 0;
};
// The jewel and soulstone lists use the same row.
using Btn_Accessories_Jewel = Btn_Accessories;
using Btn_Accessories_Soulstone = Btn_Accessories;

class Btn_Alpha_Gold : public Upgrade_Row {
public:
    enum class Type_State_ALPHA { GOLD = 0, GEM = 1, STONE = 2, GOLD_ADDED = 3, OLD_GOLDS = 4 };

    Type_State_ALPHA TSA = Type_State_ALPHA::GOLD;
    double Value_Need = 0;
    NodeRef Sprite_Btn;

    void SetUI() override;

    // The balance read at the last refill (STONE reads none and keeps it).
    double Value_Now = 0;
};
