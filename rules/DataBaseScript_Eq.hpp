#pragma once

// The item-kind half of the rule book (`Eq_Type`): per kind the highest
// index, icon sprite, rarity, colour and owned flag, and a random weapon of
// a rarity.

#include <string>
#include <vector>

#include "engine/instance.hpp"
#include "rules/RuleColor.hpp"

class DataBaseScript;

class DataBaseScript_Eq {
public:
    static eng::Instance<DataBaseScript_Eq> instance;

    explicit DataBaseScript_Eq(const DataBaseScript& book) : book_(book) {}

    const DataBaseScript& book() const { return book_; }

    // Item kinds (_Eq.cpp): highest index, icon, rarity, colour, owned flag, a weapon of a star.
    int Get_Max_Index_Eq(int kind) const;
    std::string Get_Sprite_Name_Equipment(int kind, int index) const;
    std::string Get_Sprite_Name_Tb(int index) const;
    std::string Get_Sprite_Name_Adv(int index) const;
    int Get_Rare_Equipment(int kind, int index) const;
    int Get_Rare_Material(int index) const;
    int Get_Rare_Weapon(int index) const;
    int Get_Rare_Skin(int index) const;
    RuleColor Get_Color_Equipment(int kind, int index) const;
    bool Get_Eq_Unlocked(int kind, int index) const;
    int Get_Index_Wp_by_Rare(int star) const;

    // Proficiency (_Eq_pro.cpp) of weapons (kind 1), skins (2) and zombies (3).
    int Get_Max_Lv_WpSd_Pro(int eq_type, int index) const;
    // {level, experience, 0...} (10 entries) from the save.
    std::vector<float> Get_Now_Pro_Data(int eq_type, int pro_index) const;
    // The kind's table row as 10 ints (rarity, need item, need count, material, count, stat kind, value).
    std::vector<int> Get_Pro_Csv_Data(int eq_type, int pro_index) const;
    int Get_Data_Need_Exp_WpSd_Pro_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Material_WpSd_Pro_upgrade(int default_data, int lv) const;
    int Get_Data_WpSd_Pro_Plus_By_Lv(int default_sp, int plus_lv) const;
    void toGetExp_Pro(int eq_type, int pro_index, int exp);
    void toLvup_Pro(int eq_type, int pro_index);
    // Sum by stat kind (50 entries indexed by Sp_Index).
    std::vector<int> Get_Data_Eq_Pro_Data_All(int eq_type) const;
    // Its entry sp_index alone, without building the other 49 (the power's
    // recount asks for one kind at a time).
    int Get_Data_Eq_Pro_Data_One(int eq_type, int sp_index) const;
    bool Check_Red_On_Eq_Pro(int eq_type, int star) const;

    // Collection lines (_collect.cpp), built like the book's own.
    std::string Get_String_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const;
    std::string Get_String_Collection_Data_One(int ab_numb, int ab_value, int bool_color_green) const;

private:
    template <class Add>
    void each_pro_stat(int eq_type, Add add) const;
    const DataBaseScript& book_;
};
