#pragma once

// The rule book: every price, cap, odd, reward, stat total, name and display
// format of the game, computed from the save record and the tables at each
// call. Nothing is cached; every rule re-reads its sources and returns a fresh
// value, so callers ask on events, not per frame.
//
// The rules are grouped by topic below, each group defined in its own file
// (DataBaseScript_<topic>.cpp).
//
// Neutral results: an unknown kind, mode, star or case, or an item number of
// 0 or below, gives the neutral value named with the rule (0, 1, white, an
// empty text). An id a table lacks fails the table lookup with its typed
// error; a save-array index out of bounds throws RuleIndexError. Texts are
// the exception: an id the language or information table lacks is the empty
// text and a logged error (data/Table_Text.hpp), so no screen stops for one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/instance.hpp"
#include "rules/DataBaseScript_Eq.hpp"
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
    static eng::Instance<DataBaseScript> instance;

    explicit DataBaseScript(RuleEnv env, const RuleLimits& limits = RuleLimits{});

    // Its item-kind half refers back to it, so a book is never copied.
    DataBaseScript(const DataBaseScript&) = delete;
    DataBaseScript& operator=(const DataBaseScript&) = delete;

    RuleEnv& env() { return env_; }
    const RuleEnv& env() const { return env_; }

    // The item-kind half bound to this book; the book's own rules read its
    // rarities and proficiency sums.
    DataBaseScript_Eq& eq() { return eq_; }
    const DataBaseScript_Eq& eq() const { return eq_; }

    // Frame (_frame.cpp): texts, names, rarity and grade texts, colours, number formats, rows.
    // A text or name the tables lack is empty (logged), never a throw.
    std::string lang(int id) const;
    std::string info(int id) const;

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

    // Static: a screen formats counts with these without asking for the book.
    static std::string Get_String_Number_Gold(double x);
    static std::string Get_String_Number_Gold_M(double x);
    int View_Number_Attackspeed(float seconds_per_shot) const;
    std::string Get_STRING_0(int n) const;

    int Get_Tracking_TB_Max() const;
    int Get_Tracking_TB_Total_Have() const;
    int Get_Material_Index_Blueprint_Star(int star) const;

    // Table rows by number (the table's typed error when the id is missing).
    const RefWeapons& weapon_row(int index) const;
    const RefSkin& skin_row(int index) const;
    const RefZombie& zombie_row(int index) const;
    const RefZombie& boss_row(int index) const;
    const RefMaterial& material_row(int index) const;

    // Stat totals (_stats.cpp): each bonus summed over every source, damage, power.
    int GetData_Sp_Collection_Data_All(int sp_index) const;
    int GetData_Sp_Pro_Data_All(int sp_index) const;
    int Get_Total_Data_Drone_Sp_Value(int drone_sp_index) const;
    int Get_Total_Damage_Plus() const;
    int Get_Total_Damage_Persent() const;
    int Get_Total_Damage() const;
    int Get_Total_Divival_Damage_Now() const;
    int Get_Total_Added_Attack_Speed() const;
    int Get_Total_Added_Reload_Speed() const;
    int Get_Total_Added_Cri_Persent() const;
    int Get_Total_Added_Cri_Damage() const;
    int Get_Total_Added_Double_Persent() const;
    int Get_Total_Added_Pass_Persent() const;
    int Get_Total_Added_Bullet_Sp_Per_Up() const;
    int Get_Total_Bullet_Added() const;
    int Get_Total_Drop_Item_Per() const;
    int Get_Total_Get_Exp_Persent() const;
    int Get_Total_Get_Gold_Persent() const;
    float Get_Total_Chest_Drop_Plus_Persent() const;
    int Get_Total_Added_Event_Time() const;
    int Get_Total_Added_Miss() const;
    float Get_Total_Player_Miss() const;
    int Get_Total_Added_Block() const;
    float Get_Total_Player_Block() const;
    int Get_Total_Fesne_Hp_Plus() const;
    int Get_Fense_Hp() const;
    double Get_Total_Power() const;
    int Get_Default_Player_Miss() const { return 5; }
    int Get_Default_Player_Block() const { return 1; }
    int Get_Default_Fense_Hp() const { return 10; }

    int Get_Data_Acc_Damage_Per() const;
    int Get_Data_Acc_Damage_Plus() const;
    int Get_Data_Acc_Cri_Per() const;
    int Get_Data_Acc_Cri_Dam() const;
    int Get_Data_Acc_Double_Per() const;
    int Get_Data_Acc_Pass_Per() const;
    int Get_Data_Acc_Get_Gold_Per() const;
    int Get_Data_Acc_DropItem_Per() const;
    int Get_Data_Acc_Get_Exp_Per() const;
    int Get_Data_Acc_SP_Per() const;
    int Get_Data_Acc_Div_Dam() const;
    int Get_Data_Manual_Damage_Per() const;
    int Get_Data_Manual_Damage_Plus() const;
    int Get_Data_Manual_Cri_Dam() const;
    int Get_Data_Manual_Get_Gold_Per() const;
    int Get_Data_Manual_DropItem_Per() const;
    int Get_Data_Manual_Get_Exp_Per() const;
    int Get_Data_Manual_SP_Per() const;
    int Get_Data_Manual_Div_Dam() const;
    int Get_Data_Manual_Added_Bullet_Player() const;

    int GetData_Drone_Added_Dam_Per_Now() const;
    int GetData_Drone_Added_Gold_Per_Now() const;
    int GetData_Drone_Added_ItemDrop_Per_Now() const;
    int GetData_Drone_Added_Weapon_Upgrade_Per_Now() const;
    int GetData_Drone_Added_Cri_Dam_Now() const;
    int GetData_Drone_Added_Cri_Per_Now() const;
    int GetData_Drone_Added_Miss_Now() const;
    int GetData_Drone_Added_Event_Time_Now() const;

    int GetData_Skin_Dam_Per() const;
    int GetData_Skin_Attack_Speed(int skin) const;
    int GetData_Skin_Reload_Time(int skin) const;
    int GetData_Skin_Added_Bullet(int skin) const;
    int GetData_Skin_Dropitem_All() const;
    int GetData_Skin_Gold_All() const;
    int GetData_Skin_Exp_All() const;
    int Get_Total_Data_Skin_Passive_Data() const;

    int Get_Total_Advanturer_Dam_Per_up() const;
    int Get_Total_Advanturer_Bullet_up() const;
    int Get_Plus_Passive_TB_DAMUP_PER() const;
    int GetData_Passive_Base_Dropitem() const;
    int Get_Total_Zombie_Lv_Damage_Plus() const;
    int Get_Divival_Damage_Material() const;
    int Get_Plus_Damage_Plus_by_Zombie_Index(int lure, int level) const;

    // {damage, critical chance, critical damage, double-shot chance} of the equipped weapon.
    std::vector<int> GetData_Now_Player_Ability() const;
    int Get_Total_Damage_Player_with_Weapon() const;
    int Get_View_Plus_Dam() const;
    int GetDamage_Weapons(int weapon, int upgrade) const;
    int Get_Power_Friend(int n) const;
    int Get_Power_Robot(int n) const;

    // Ability tree (_ability.cpp): value of ability n at level L, caps, prices, currencies.
    float GetData_Ability(int n, int L) const;
    int GetData_Ability_Added_Damage(int L) const;
    int GetData_Ability_CriPersent(int L) const;
    int GetData_Ability_CriDamage(int L) const;
    int GetData_Ability_DoublePersent(int L) const;
    int GetData_Ability_AddedBullet(int L) const;
    int GetData_Ability_ReduceReload(int L) const;
    int GetData_Ability_TouchingSpeed(int L) const;
    int GetData_Ability_Added_Sp_Gold(int L) const;
    int GetData_Ability_Added_Sp_Gem(int L) const;
    int GetData_Ability_Getgold_sliver(int L) const;
    int GetData_Ability_GetItem_sliver(int L) const;
    int GetData_Ability_Exp_sliver(int L) const;
    int GetData_Ability_Chest_sliver(int L) const;
    float GetData_Ability_W_Upgrade_sliver(int L) const;
    int GetData_Ability_Ticket_Occu_sliver(int L) const;
    float GetData_Ability_Ticket_Occu_coldtime_sliver(int L) const;
    int GetData_Ability_Ticket_Boss_sliver(int L) const;
    float GetData_Ability_Ticket_Boss_coldtime_sliver(int L) const;
    int GetData_Ability_Ticket_Defense_sliver(int L) const;
    float GetData_Ability_Ticket_Defense_coldtime_sliver(int L) const;
    int GetData_Ability_Ticket_Event_sliver(int L) const;
    float GetData_Ability_Ticket_Event_coldtime_sliver(int L) const;
    int GetData_Ability_FenseHp_pupple(int L) const;
    float GetData_Ability_Enemy_Speed_pupple(int L) const;
    float GetData_Ability_P_Damage_pupple(int L) const;
    int GetData_Ability_P_Bullet_pupple(int L) const;
    float GetData_Ability_F_Damage_pupple(int L) const;
    int GetData_Ability_F_Bullet_pupple(int L) const;
    float GetData_Ability_R_Damage_pupple(int L) const;
    float GetData_Ability_R_Firerate_pupple(int L) const;
    int GetData_Ability_Added_Damage_Per(int L) const;
    // The same values at the saved levels (critical chance adds 5, critical damage 50).
    int GetData_Ability_Added_Damage_Now() const;
    int GetData_Ability_CriPersent_Now() const;
    int GetData_Ability_CriDamage_Now() const;
    int GetData_Ability_DoublePersent_Now() const;
    int GetData_Ability_AddedBullet_Now() const;
    int GetData_Ability_ReduceReload_Now() const;
    int GetData_Ability_TouchingSpeed_Now() const;
    int GetData_Ability_Added_Sp_Gold_Now() const;
    int GetData_Ability_Added_Sp_Gem_Now() const;
    int GetData_Ability_Getgold_sliver_Now() const;
    int GetData_Ability_GetItem_sliver_Now() const;
    int GetData_Ability_Exp_sliver_Now() const;
    int GetData_Ability_Chest_sliver_Now() const;
    float GetData_Ability_W_Upgrade_sliver_Now() const;
    int GetData_Ability_Ticket_Occu_sliver_Now() const;
    float GetData_Ability_Ticket_Occu_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Boss_sliver_Now() const;
    float GetData_Ability_Ticket_Boss_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Defense_sliver_Now() const;
    float GetData_Ability_Ticket_Defense_coldtime_sliver_Now() const;
    int GetData_Ability_Ticket_Event_sliver_Now() const;
    float GetData_Ability_Ticket_Event_coldtime_sliver_Now() const;
    int GetData_Ability_FenseHp_pupple_Now() const;
    float GetData_Ability_Enemy_Speed_pupple_Now() const;
    float GetData_Ability_P_Damage_pupple_Now() const;
    int GetData_Ability_P_Bullet_pupple_Now() const;
    float GetData_Ability_F_Damage_pupple_Now() const;
    int GetData_Ability_F_Bullet_pupple_Now() const;
    float GetData_Ability_R_Damage_pupple_Now() const;
    float GetData_Ability_R_Firerate_pupple_Now() const;
    int GetData_Ability_Added_Damage_Per_Now() const;
    int MAXLV_SURVIVOR_ABILITY(int n) const;
    int GetData_Ability_UpgradePrice(int n) const;
    int Get_Type_Ability_Need_Index(int n) const;
    int Get_Index_Ability_Numb_to_Material_Index(int n) const;
    // {before, after} framing an ability's value ("+", "%").
    std::vector<std::string> GetData_Ability_String_FB(int n) const;
    int Get_Total_Stat_Point() const;
    void Reset_All_Stat_Point();
    int GetData_CriDamage_Player() const { return 0; }

    // Economy (_economy.cpp): worth of a zombie, gold of a kill, drops, crafting, tickets.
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

    // Draws (_draws.cpp): skin, stone and blueprint draws; the rare ones take the random pool.
    float Plus_Persent_By_Vip(int vip) const;
    int Get_Star_Draw_Skin_Normal();
    float Get_Persent_Draw_Rare(int star) const;
    int Get_Star_Draw_Skin_Rare();
    int Get_Skin_Draw_End(int type);
    int Get_Skin_Draw_End_by_rare(int star);
    int Get_Skin_Mix_Success(int star);
    // The percent at or under which a merge's roll succeeds (0: never).
    float Get_Skin_Mix_Persent(int star) const;

    int Get_Star_Draw_Stone_Normal();
    int Get_Star_Draw_Stone_Rare();
    std::vector<int> Get_Stone_Draw_End(int type);

    std::vector<int> Get_Star_Draw_Blueprint(int star);
    int Get_Star_Draw_W_Paper();
    int Get_Blueprint_Draw_End_by_rare(int star);

    // Weapons (_weapon.cpp): plus damage, upgrades, breaks, special options, inventory.
    int GetPlusDamage_Weapons(int normaldamage, int w_lv) const;
    int Get_Max_Lv_Weapon(int index) const;
    int GetWeapon_Upgrade_Persent(int w_star, int w_plus) const;
    int GetWeapon_Upgrade_Success(int w_star, int w_plus);
    int GetWeapon_Upgrade_Success_10x(int w_star, int w_plus);
    float Get_Total_Upgrade_Success_Persent() const;
    // The chance out of 10,000 that a base chance gives with that bonus: the
    // one figure the rolls use and the upgrade panel shows.
    int Upgrade_Chance_With_Bonus(int chance) const;
    int Get_Data_Acc_WP_UPGRADE_Per() const;
    int Get_Data_Manual_WP_UPGRADE_Per() const;
    int GetMat_Break_Weapon_Index(int wp_star) const;
    std::vector<int> GetMat_Break_Weapon_Max(int wp_star, int wp_plus) const;
    std::vector<int> GetMat_Break_Final(int wp_star, int wp_plus);
    int Check_Break_Fast_Min_Rare() const;
    int Get_Num_Sp_By_Upgrade();
    std::vector<int> Get_IntArray_ValueData_Sp(int sp_numb) const;
    float Get_Time_Sp_Duration(int sp_type) const;
    std::string Get_String_Sp_By_Num(int sp_numb) const;
    std::string Get_String_Sp_By_Num_Book(int sp_numb) const;
    int Check_Weapon_Inven_Gloval() const;
    bool Check_Can_Draw_Weapon(int numb) const;
    int Max_Weapon_Inven() const { return 99; }
    bool Check_Go_Possible_BossRaid() const;
    bool Check_Weapon_Craft(int w_numb) const;

    // Accessories (_accessory.cpp): accessories 1..14, jewels 50..63, soulstones 70..82.
    std::vector<int> Get_Accessories_Data(int ac_numb, int ac_lv) const;
    int Get_Accessories_Value(int ac_numb) const;
    int Get_Max_Lv_Accessories(int index) const;
    int Draw_Accessories();
    int Draw_Accessories_Jewel();
    int Draw_Accessories_Soulstone();
    std::vector<int> Get_Accessories_Max_Now(int acc_type) const;
    bool Check_Accessories_Max(int acc_type) const;
    std::vector<std::string> Get_String_Accessories(int acess_numb) const;
    int Get_Data_Acc_SK_COLDTIME_Per() const;
    int Get_Data_Acc_SK_DURATION_Per() const;
    int Get_Data_Manual_Damage_Per_Friend() const;
    int Get_Data_Manual_Added_Bullet_Friend() const;
    int Get_Data_Manual_Damage_Per_Robot() const;
    int Get_Data_Manual_FireRate_Robot() const;

    // Supporters (_supporters.cpp): mercenaries, robot towers, the hero's skills and upgrades.
    int GetPrice_Mercenary_Hire(int mer_numb) const;
    int Need_Level_Supporter(int type, int numb) const;
    bool Check_Unlock_Supporter(int type, int numb) const;
    bool Check_Base_Mercenary_Red() const;
    int GetPrice_Robot_Upgrade(int robot_numb) const;
    int Max_Lv_Robot(int /*numb*/) const { return 100; }
    int GetDamage_Robot(int RobotNumb, int Robot_Lv) const;
    int GetDamage_Robot_Now(int RobotNumb) const;
    std::string Get_Name_Robot(int index) const;
    std::string Get_Sprite_Name_Robot(int index) const;
    int Get_View_Robot_Damage_by_Persent(float persent) const;

    int GetPrice_Skill_Learn(int Skill_numb) const;
    int Get_Unlock_Skill_Numb(int Skill_numb) const;
    bool Get_Unlock_Skill(int Skill_numb) const;
    int GetPrice_Skill_Upgrade(int line) const;
    int GetData_Skill_Upgrade_Data(int line, int skill_lv) const;
    int GetData_Skill_Upgrade_Data_nowlv(int line) const;
    std::vector<float> GetData_Skill_Data(int Skill_numb) const;
    float Get_Total_Skill_Coldtime_Persent() const;
    float Get_Total_Skill_Duration_Persent() const;
    std::vector<float> GetData_Skill_Data_With_Upgrade(int Skill_numb) const;
    int GetDamage_Skill_Bomb() const;
    int Bomb_Default_Damage() const { return 500; }
    std::string Get_String_Skill_Name(int s_numb) const;

    // Kind-18 items and adventurer ranks (_gear_tb.cpp): draws, levels, prices, passives.
    int Max_Draw_Lv_Tb() const { return 20; }
    int Need_Exp_DRAW_TB(int lv_now) const;
    int Get_Draw_TB_Index();
    float Get_Draw_Tb_Persent(int index) const;
    int Get_TB_INDEX_By_Rare(int rare, int draw_lv) const;
    int Get_Data_TB_Merge_numb() const { return 5; }
    int Get_Max_Lv_TB(int rare) const;
    int Get_Price_Upgrade_TB(int lv) const;
    int Get_Plus_Passive_TB_ATK() const;
    int Get_Plus_Passive_TB_HP() const;
    int Get_Plus_Passive_TB_DEF() const;
    std::string Get_String_Tb_Name(int eq_index) const;
    bool Check_Bool_Not_Best_Tb() const;
    bool Check_Bool_Not_Best_Advanturer() const;
    int Get_Total_Advanturer_Div_Dam_up() const;

    // Skins, zombie lures and bases (_gear.cpp): caps, prices, locks, passives, buff texts.
    int Get_Max_Lv_Skin(int index) const;
    int Get_Price_Skin_Upgrade(int nowlv) const;
    int Get_Data_Skin_Passive_Default(int skin_index) const;
    int Get_Data_Skin_Passive_Plus(int skin_index, int skin_lv) const;

    int Get_Zombie_Max_Lv(int /*index*/) const { return 10; }
    int Get_Default_Zombie_Lv() const { return 10; }
    int GetData_Zombie_Buy_Price(int numb) const;
    int GetData_Zombie_Upgrade_Price(int numb) const;
    bool Check_Zombie_Locked(int znumb) const;
    bool Check_Zombie_Btn_Unlocked(int zombnumb) const;
    bool Check_Zombie_Unlock_Red(int max_zombie_index) const;

    bool Check_Base_Locked(int bnumb) const;
    std::string Check_Base_Locked_String(int bnumb) const;
    std::vector<int> GetData_Base_Ability() const;
    int GetData_Passive_Base_Gold() const;
    int GetData_Passive_Base_Chest() const;
    int GetData_Passive_Base_Exp() const;
    std::string Get_String_Base_Ability(int ab_numb) const;
    std::vector<std::string> Buff_Infor_Text_Base(int nowbase_numb) const;
    std::vector<std::string> Buff_Infor_Text(int b_infor_numb) const;
    int GetPrice_Base_Buy(int Base_numb) const;

    // Drones (_drone.cpp): levels, prices, values and the battle drone's shot.
    int Get_MaxLV_Drone(int dr_index) const;
    int Get_Price_Drone_Upgrade(int dr_numb) const;
    int Get_Data_Drone_Value_by_Lv(int dr_numb, int dr_lv) const;
    int Get_Data_Drone_Value_Now(int dr_numb) const;
    float Get_Data_Drone_Value_By_Lv_up(int default_sp_value, int dr_lv) const;
    std::string Get_String_Dron_Infor_text(int dr_numb) const;
    std::vector<std::string> Get_String_Sp_Name_Drone(int sp_index) const;
    std::vector<float> Get_Total_Battle_Drone_Csv_Data(int Index) const;
    std::vector<float> Get_Total_Battle_Drone_Data_by_Level(int Index) const;

    // Collections, skin sets and books (_collect.cpp): levels, needs, sums, lines, red dots.
    bool Check_Mon_Collection_Have(int numb) const;
    bool Check_Mat_Collection_Have(int numb) const;
    bool Check_Wp_Collection_Have(int numb) const;
    bool Check_SkinP_Collection_Have(int numb) const;
    int Check_Mon_Collection_Now_On() const;
    int Check_Mat_Collection_Now_On() const;
    int Check_Wp_Collection_Now_On() const;
    int Check_SkinP_Collection_Now_On() const;
    int Get_Max_Lv_MonCL(int /*index*/) const { return 10; }
    int Get_Max_Lv_MatCL(int /*index*/) const { return 20; }
    int Get_Max_Lv_WpCL(int /*index*/) const { return 10; }
    int Get_Max_Lv_SkinPCL(int /*index*/) const { return 10; }
    int Get_Data_Mon_Collection_Plus_By_Lv(int default_sp, int plus_lv) const;
    int Get_Data_Mat_Collection_Plus_By_Lv(int default_sp, int plus_lv) const;
    int Get_Data_Wp_Collection_Plus_By_Lv(int default_sp, int plus_lv) const;
    int Get_Data_SkinP_Collection_Plus_By_Lv(int default_sp, int plus_lv) const;
    int Get_Data_Need_Material_MonCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Monster_MonCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Material_WpCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Monster_WpCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Material_SkinPCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Monster_SkinPCL_upgrade(int default_data, int lv) const;
    int Get_Data_Need_Material_MatCL_upgrade(int default_data, int lv) const;
    // Sums by stat kind: 50 entries indexed by Sp_Index.
    std::vector<int> Get_Data_Mon_Collection_Data_All() const;
    std::vector<int> Get_Data_Mat_Collection_Data_All() const;
    std::vector<int> Get_Data_Wp_Collection_Data_All() const;
    std::vector<int> Get_Data_SkinP_Collection_Data_All() const;
    std::vector<int> Get_Data_Skin_Collection_Data_All() const;
    int GetData_Sp_1_MonCL(int sp_index) const;
    int GetData_Sp_2_MatCL(int sp_index) const;
    int GetData_Sp_3_SkinCL(int sp_index) const;
    int GetData_Sp_4_WpBreakCL(int sp_index) const;
    int GetData_Sp_5_SkinBreakCL(int sp_index) const;
    int GetData_WpCL_Added_Dam_Per() const;
    int GetData_WpCL_Added_Dam() const;
    int GetData_SkinPCL_Added_Dam_Per() const;
    int GetData_SkinPCL_Added_Dam() const;
    bool Check_Skin_Collection_Have(int numb) const;
    int Check_Skin_Collection_Now_On() const;
    // {name, sign, unit} of a stat kind, and the display lines built from it.
    std::vector<std::string> Get_String_Collection_Text(int ab_numb) const;
    std::string Get_String_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const;
    std::string Get_String_Mat_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const;
    std::string Get_String_Skin_Collection_Data(int ab_numb, int ab_value) const;
    int Check_Red_On_MonCL_Numb(int star) const;
    int Check_Red_On_MatCL_Numb(int star) const;
    int Check_Red_On_WpCL_Numb(int star) const;
    int Check_Red_On_SkinPCL_Numb(int star) const;
    bool Check_Weapon_Book_Red() const;
    bool Check_Zombie_Book_Red() const;
    bool Check_Skin_Book_Red() const;
    int Get_Gem_Book_Weapon(int w_numb) const;
    int Get_Gem_Book_Skin(int w_numb) const;
    int Get_Gem_Book_Zombie(int /*w_numb*/) const { return 10; }
    bool Check_Shop_Blueprint_Red() const;

    // Quests (_quests.cpp): unlock texts, guide, daily, gift quests, level packs, 7-day rewards.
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

private:
    RuleEnv env_;
    DataBaseScript_Eq eq_{*this};
};
