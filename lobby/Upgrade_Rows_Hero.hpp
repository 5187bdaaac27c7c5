#pragma once
// The hero menu's upgrade rows: an ability row, a skill-upgrade row and a
// skill row. Each fills its labels from the rules and the save, shows the
// buttons its state allows (upgrade, maximum, locked, learn, learned), hands
// its number to them with "SetNum", and dims the upgrade button while the
// wallet cannot pay (dimmed, never disabled).

#include "combat/NodeRef.hpp"
#include "lobby/Upgrade_Row.hpp"

class Btn_1_Ability : public Upgrade_Row {
public:
    int Numb = 0;
    NodeRef Label_Name, Label_Value, Label_UpgradePrice, Label_Lv;  // ui::Label each
    NodeRef Btn_Upgrade, Btn_Max, Btn_Locked;
    NodeRef Sprite_Upgrade;  // ui::Sprite
    // With bool_plus set, the row shows one of two sprites instead of dimming.
    bool bool_plus = false;
    NodeRef Sprite_Upgrade_off;

    void SetUI() override;
    void CheckBtn();

    int Value_Need = 0;
    double Value_Now = 0;
};

class Btn_2_Ability_skillup : public Upgrade_Row {
public:
    int Numb = 0;        // skill-upgrade slot 0..7
    int Skill_Numb = 0;  // its skill 0..3
    NodeRef Label_Value, Label_UpgradePrice, Label_Lv;
    NodeRef Btn_Upgrade, Btn_Max, Btn_Locked;
    NodeRef Sprite_Upgrade;

    void SetUI() override;
    void CheckBtn();

    int Value_Need = 0;
    double Value_Now = 0;
};

class Btn_Skill_Learn : public Upgrade_Row {
public:
    int Numb = 0;  // skill 0..3
    NodeRef Label_Cost, Label_Duration, Label_NeedLv, Label_BuyPrice;
    NodeRef Btn_Learn, Btn_Learned, Btn_Locked;
    NodeRef Sprite_Upgrade;

    void SetUI() override;
    void CheckBtn();

    int Value_Need = 0;
    double Value_Now = 0;
};
