#pragma once

// The rule book: every price, cap, odd, reward, stat total, name and display
// format of the game, computed from the save record and the tables at each
// call. Nothing is cached; every rule re-reads its sources and returns a fresh
// value, so callers ask on events, not per frame.
//
// Neutral results: an unknown kind, mode, star or case, or an item number of
// 0 or below, gives the neutral value named with the rule (0, 1, white, an
// empty text). An id a table lacks fails the table lookup with its typed
// error; a save-array index out of bounds throws RuleIndexError.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/RuleColor.hpp"
#include "rules/RuleEnv.hpp"
#include "rules/RuleSettings.hpp"

struct RefWeapons;
struct RefSkin;
struct RefZombie;
struct RefMaterial;

class DataBaseScript : public RuleLimits {
 public:
    // The one rule book of the process (set by its creation step).
    static DataBaseScript* instance;

    explicit DataBaseScript(RuleEnv env, const RuleLimits& limits = RuleLimits{});

    RuleEnv& env() { return env_; }
    const RuleEnv& env() const { return env_; }

    // Text of the language table / information table in the player's language.
    std::string lang(int id) const;
    std::string info(int id) const;

    // ---- frame: names, colours, formats ----
    int Get_Delay_Time_Cloud() const { return 150; }

    std::string GetName_Weapons(int index) const;
    std::string GetName_Skin(int index) const;
    std::string GetName_Zombie(int index) const;
    std::string Get_Name_Material(int index) const;
    std::string Get_String_Rare_Name(int star) const;
    std::string Get_Text_Name_By_Mode(int mode) const;
    std::string Get_String_Advanturer_Grade(int index) const;
    std::string Get_String_Material_Drop_Text(int place) const;

    RuleColor Get_Color_Star(int star) const;
    RuleColor Get_Color_Material(int index) const;
    RuleColor Get_Color_Advanturer_Grade(int index) const;
    RuleColor Get_Color_Brown() const;
    RuleColor Get_Color_Gray() const;
    RuleColor Get_Color_Green() const;
    RuleColor Get_Color_Green_Dark() const;
    RuleColor Get_Color_Gray_Dark() const;
    RuleColor Get_Color_Gray_Text() const;
    RuleColor Get_Color_Orange() const;
    RuleColor Get_Color_Btn_On() const;
    RuleColor Get_Color_Btn_Off() const;

    std::string Get_String_Number_Gold(double x) const;
    std::string Get_String_Number_Gold_M(double x) const;
    int View_Number_Attackspeed(float seconds_per_shot) const;
    std::string Get_STRING_0(int n) const;

    int Get_Tracking_TB_Max() const;
    int Get_Tracking_TB_Total_Have() const;
    int Get_Material_Index_Blueprint_Star(int star) const;

    // ---- economy, drops, tickets ----
    int Gold_By_Hp(int hp) const;
    std::vector<int> GetData_Zombie_Value(int zombie, int level) const;
    std::vector<int> GetData_Zombie_B_Value(int boss, int level) const;
    int Get_Exp(int hp) const;
    int Sliver_By_HP(float hp) const;

    int Get_DropGold_by_All(int gold) const;
    int Get_Drop_Gold_Numb_by_Getgold(int gold) const;
    int Get_Free_Gold_by_Level(int level, bool low) const;

    bool Get_Check_Drop_On(float default_drop_persent) const;
    bool Drop_Chest_Bool() const;
    float Get_Default_Chest_Drop_Persent() const { return 5.0f; }
    int Get_Chest_Numb_By_Zombie_Lv(int level) const;
    int Persent_Chest_Gem_Drop() const { return 500; }

    std::vector<int> GetData_Craft_Material(int recipe) const;

    int Get_Now_Ticket(int mode) const;
    int Get_Max_Ticket(int mode) const;
    int Max_Occupation_Ticekt() const;
    int Max_Raid_Ticekt() const;
    int Max_Defense_Ticekt() const;
    int Max_Event_Ticekt() const;
    int Get_Max_Dungeon_Time(int mode) const;
    int Max_Occupation_Time() const;
    int Max_Raid_Time() const;
    int Max_Defense_Time() const;
    int Max_Event_Time() const;
    void Get_Ticket_Plus(int mode, int n);

    // ---- draws ----
    float Plus_Persent_By_Vip(int vip) const;
    int Get_Star_Draw_Skin_Normal();
    float Get_Persent_Draw_Rare(int star) const;
    int Get_Star_Draw_Skin_Rare();
    int Get_Skin_Draw_End(int type);
    int Get_Skin_Draw_End_by_rare(int star);
    int Get_Skin_Mix_Success(int star);

    int Get_Star_Draw_Stone_Normal();
    int Get_Star_Draw_Stone_Rare();
    std::vector<int> Get_Stone_Draw_End(int type);

    std::vector<int> Get_Star_Draw_Blueprint(int star);
    int Get_Star_Draw_W_Paper();
    int Get_Blueprint_Draw_End_by_rare(int star);

    // ---- quests, level packs, unlock levels ----
    std::vector<std::string> Get_Unlock_String_By_Level(int level_p) const;

    std::vector<int> Quest_Data(int Quest_numb, int Quest_Lv) const;
    int Quest_Get_Gem(int Quest_numb) const;
    int Quest_MaxLv(int Quest_numb) const;
    int Quest_Taptype(int Quest_numb) const;
    bool Quest_Bool(int Quest_numb) const;
    std::string Quest_Text(int Quest_numb) const;
    int Check_Book_Numb_Skin() const;
    int Check_Book_Numb_Zombie() const;
    int Check_Book_Numb_Weapon() const;

    std::vector<int> Quest_Data_Daily(int Quest_numb) const;
    int Quest_Get_Item_Type_Daily(int Quest_numb) const;
    int Quest_Get_Item_Index_Daily(int Quest_numb) const;
    int Quest_Get_Item_Number_Daily(int Quest_numb) const;
    std::string Quest_Text_Daily(int Quest_numb) const;
    bool Quest_Bool_Daily(int Quest_numb) const;

    std::vector<int> GetData_Quest_GiftItem(int Quest_numb) const;
    bool Quest_Bool_Gift(int Quest_numb) const;

    std::vector<int> Get_LVPACK_GET_ITEMS(int type, int numb) const;
    std::vector<int> Get_LVPACK_GET_ITEM_One(int lvpack_type, int numb, bool bool_free) const;
    std::vector<int> GetData_D7_Reward_Item(int index) const;
    int Check_Tutorial_Lock() const;

    // ---- stat totals, ability tree, weapon/accessory, gear, collections ----
    // ---- end ----

    // Table rows by number (the table's typed error when the id is missing).
    const RefWeapons& weapon_row(int index) const;
    const RefSkin& skin_row(int index) const;
    const RefZombie& zombie_row(int index) const;
    const RefZombie& boss_row(int index) const;
    const RefMaterial& material_row(int index) const;

 private:
    RuleEnv env_;
};
