#pragma once

// The display half of the rule book: number, percent and time views,
// have-and-need texts, drop-rate words, small percent helpers, button sprite
// names and the fixed colours.

#include <string>

#include "engine/instance.hpp"
#include "rules/RuleColor.hpp"

class DataBaseScript;

class DataBaseScript_Etc {
public:
    static eng::Instance<DataBaseScript_Etc> instance;

    explicit DataBaseScript_Etc(const DataBaseScript& book) : book_(book) {}

    // Units, decimal, percent and time views.
    std::string Get_String_Sec() const;
    std::string Get_String_Persent() const;

    std::string View_String_under2(float x) const;
    std::string View_Persent_Exp_String(float x) const;
    std::string View_Persent_Exp_String(float x, bool with_percent_sign) const;
    std::string View_Persent_Int_Exp_String(float x) const;
    std::string View_Persent_String(float now, float max) const;
    float View_Persent_Exp(float x) const;
    std::string SecondToTime(int s) const;
    std::string SecondToTime_3(int s) const;

    // Have-and-need texts in colour tags.
    std::string Get_String_Txt_Now_Need(double have, double need) const;
    std::string Get_String_Txt_Now_Need_Full_Red(double have, double need) const;
    std::string Get_String_Txt_Now_Need_Full_Green(double have, double need) const;
    std::string Get_String_Txt_Now_Need_Full_Green_White(double have, double need) const;
    std::string Get_String_Txt_Now_Need_Full_Craft(double have, double need, bool spaced) const;

    // Drop-rate words and their colours.
    std::string Get_String_Drop_Persent_Text(float percent) const;
    int Get_Drop_Text_Type(float percent) const;
    float Get_Persent_Drop_Text_Type(int type) const;
    RuleColor Get_Color_Drop_Persent_Text(float percent) const;

    // Percent helpers and button alphas.
    float Get_Persent_Up(float base, float percent, bool with_base) const;
    float Get_Persent_Int_To_Float(int v) const;
    int Get_Persent_Float_To_Int(float v) const;
    float Get_Persent_To_Float_1(float p) const;
    float Get_Float_0_1(float x) const;
    bool Check_Random_Persent_On(float percent) const;
    float Get_Alpha_Btn_Eq_None() const { return 0.7f; }
    float Get_Alpha_Btn_Upgrade() const { return 0.5f; }

    // Button sprite names.
    std::string Get_Sprite_Name_Btn_OnOff(bool on) const;
    std::string Get_Sprite_Name_Btn_Green_OnOff(bool on) const;
    std::string Get_Sprite_Name_Btn_Orange_OnOff(bool on) const;
    std::string Get_String_Btn_Green_OnOff(bool on) const;
    std::string Get_Sprite_Name_Rune_Mark(bool passive) const;

    // The fixed colours, the same as the book's.
    RuleColor Get_Color_Brown() const;
    RuleColor Get_Color_Gray() const;
    RuleColor Get_Color_Green() const;
    RuleColor Get_Color_Green_Dark() const;
    RuleColor Get_Color_Gray_Dark() const;
    RuleColor Get_Color_Gray_Text() const;
    RuleColor Get_Color_Orange() const;
    RuleColor Get_Color_Btn_On() const;
    RuleColor Get_Color_Btn_Off() const;

private:
    const DataBaseScript& book_;
};
