// What the rest of the game calls on these rules: each name with the
// argument and result types its callers use (checked when this file
// compiles), and the registration of the rule components in a world.

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "fixture.hpp"
#include "rules/DataBaseScript_Behaviour.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/Random_Manager.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace {

using S = std::string;
using VI = std::vector<int>;
using Goals = std::array<int, 20>;

// Declared without a body, because it is named only inside decltype, where nothing runs. It hands
// the checks a non-const lvalue of the class without building one, so a class whose constructor
// needs arguments can be checked too. A call outside decltype would fail at link time.
template <class T>
T& obj();

// Compares with is_same_v, so no conversion is forgiven: a rule that turns from int to float or
// bool breaks the build even where callers would still compile. The arguments need only convert to
// the parameters, and since the call is never run, their values do not matter. Result is a single
// macro argument, so a type with a bare comma, such as std::array<int, 20>, has to come in through
// an alias like Goals. The failure message joins the class name and the call text.
#define RULE_SIG(Class, call, Result) \
    static_assert(std::is_same_v<decltype(obj<Class>().call), Result>, #Class "::" #call)

// Index arguments are plain int literals, so a parameter changed to an enum class would fail here
// even with the result type kept.
RULE_SIG(DataBaseScript, Get_Blueprint_Draw_End_by_rare(1), int);
RULE_SIG(DataBaseScript, Get_Check_Drop_On(1.0f), bool);
// Colours are expected by value. A rule that returned a const reference to a stored RuleColor
// would be a different type and fail.
RULE_SIG(DataBaseScript, Get_Color_Advanturer_Grade(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Star(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Material(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Green_Dark(), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Gray_Dark(), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Orange(), RuleColor);
// Texts come back as std::string by value. A change to string_view or to a const reference is
// caught here, before a caller can keep a view into a string that is gone.
RULE_SIG(DataBaseScript, Get_Name_Material(1), S);
RULE_SIG(DataBaseScript, Get_DropGold_by_All(1), int);
// The third argument is a bool literal, but an int parameter would accept it as well: this line
// fixes the number of arguments and the result, not the exact parameter types.
RULE_SIG(DataBaseScript, Get_LVPACK_GET_ITEM_One(3, 0, true), VI);
RULE_SIG(DataBaseScript, Get_LVPACK_GET_ITEMS(1, 0), VI);
RULE_SIG(DataBaseScript, Get_Material_Index_Blueprint_Star(1), int);
RULE_SIG(DataBaseScript, Get_Max_Ticket(0), int);
RULE_SIG(DataBaseScript, Get_Now_Ticket(0), int);
RULE_SIG(DataBaseScript, Get_Skin_Draw_End(1), int);
RULE_SIG(DataBaseScript, Get_Skin_Draw_End_by_rare(1), int);
RULE_SIG(DataBaseScript, Get_Skin_Mix_Success(1), int);
RULE_SIG(DataBaseScript, Get_Star_Draw_Blueprint(1), VI);
RULE_SIG(DataBaseScript, Get_Star_Draw_W_Paper(), int);
RULE_SIG(DataBaseScript, Get_Stone_Draw_End(0), VI);
RULE_SIG(DataBaseScript, Get_String_Advanturer_Grade(1), S);
RULE_SIG(DataBaseScript, Get_String_Material_Drop_Text(1), S);
// Amounts are passed as double. A parameter narrowed to float would still compile here through the
// implicit conversion, so this check does not guard the precision of large amounts.
RULE_SIG(DataBaseScript, Get_String_Number_Gold(1.0), S);
RULE_SIG(DataBaseScript, Get_String_Number_Gold_M(1.0), S);
RULE_SIG(DataBaseScript, Get_String_Rare_Name(1), S);
RULE_SIG(DataBaseScript, Get_Text_Name_By_Mode(0), S);
RULE_SIG(DataBaseScript, GetData_Craft_Material(0), VI);
// Rows of numbers are returned as vector<int>, whose length is not part of the type. A caller that
// indexes into the result depends on a length that no check in this list covers.
RULE_SIG(DataBaseScript, GetData_D7_Reward_Item(0), VI);
RULE_SIG(DataBaseScript, GetData_Quest_GiftItem(1), VI);
RULE_SIG(DataBaseScript, Quest_Bool_Gift(1), bool);
RULE_SIG(DataBaseScript, GetData_Zombie_B_Value(1, 0), VI);
RULE_SIG(DataBaseScript, GetData_Zombie_Value(1, 0), VI);
RULE_SIG(DataBaseScript, GetName_Weapons(1), S);
RULE_SIG(DataBaseScript, GetName_Zombie(1), S);
RULE_SIG(DataBaseScript, Gold_By_Hp(1), int);
RULE_SIG(DataBaseScript, Quest_Data(0, 0), VI);
RULE_SIG(DataBaseScript, Quest_Get_Gem(0), int);
RULE_SIG(DataBaseScript, Quest_MaxLv(0), int);
RULE_SIG(DataBaseScript, Quest_Text(0), S);
RULE_SIG(DataBaseScript, Quest_Bool(0), bool);
RULE_SIG(DataBaseScript, Quest_Taptype(0), int);
RULE_SIG(DataBaseScript, Quest_Data_Daily(1), VI);
RULE_SIG(DataBaseScript, Quest_Get_Item_Type_Daily(1), int);
RULE_SIG(DataBaseScript, Quest_Get_Item_Index_Daily(1), int);
RULE_SIG(DataBaseScript, Quest_Get_Item_Number_Daily(1), int);
RULE_SIG(DataBaseScript, Quest_Text_Daily(1), S);
RULE_SIG(DataBaseScript, Quest_Bool_Daily(1), bool);
RULE_SIG(DataBaseScript, Sliver_By_HP(1.0f), int);
// For a data member, decltype gives the declared type, not a reference. Plain int is therefore
// required: a const int member would fail, and the limits must stay writable because tests set
// MAX_TB_INDEX and MAX_WEAPON_INDEX on a live book. Wrapping the expression in another pair of
// parentheses would yield int& and break these lines.
RULE_SIG(DataBaseScript, MAX_GUN_UPGRADE, int);
RULE_SIG(DataBaseScript, MAX_WEAPON_INDEX, int);
RULE_SIG(DataBaseScript, MAX_TB_INDEX, int);
RULE_SIG(DataBaseScript, MAX_SKILL_LV, int);
RULE_SIG(DataBaseScript, MAX_SKIN_INDEX, int);
RULE_SIG(DataBaseScript, MAX_INDEX_ZOMBIE, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB_JEWEL, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB_SOULSTONE, int);
// The length 20 is part of the std::array type, so growing or shrinking the goal tables fails at
// this line and Goals has to change with them.
RULE_SIG(DataBaseScript, GOAL_LV_1, Goals);
RULE_SIG(DataBaseScript, GOAL_LV_4, Goals);
// A vector, unlike the goal arrays, so its length is free as far as this check goes. The
// shipped-profile tests pin it to five entries.
RULE_SIG(DataBaseScript, MAX_STAGE_DUNGEON, VI);

// Two-argument rules of this class take the item kind first and the number within that kind
// second. Both are int, so swapping them compiles: 99, 0 is the kind whose sprite is Icon_Gold,
// while 0, 99 would be material 99.
RULE_SIG(DataBaseScript_Eq, Get_Color_Equipment(99, 0), RuleColor);
RULE_SIG(DataBaseScript_Eq, Get_Index_Wp_by_Rare(1), int);
// A yes or no, unlike the counts below that also begin with a checking name. An int result would
// behave the same in a condition but fail here.
RULE_SIG(DataBaseScript_Eq, Get_Eq_Unlocked(1, 1), bool);
RULE_SIG(DataBaseScript_Eq, Get_Max_Index_Eq(1), int);
RULE_SIG(DataBaseScript_Eq, Get_Rare_Equipment(1, 1), int);
RULE_SIG(DataBaseScript_Eq, Get_Rare_Material(1), int);
RULE_SIG(DataBaseScript_Eq, Get_Rare_Weapon(1), int);
RULE_SIG(DataBaseScript_Eq, Get_Sprite_Name_Tb(1), S);
RULE_SIG(DataBaseScript_Eq, Get_Sprite_Name_Adv(1), S);
RULE_SIG(DataBaseScript_Eq, Get_Sprite_Name_Equipment(1, 1), S);

RULE_SIG(DataBaseScript_Etc, Get_String_Drop_Persent_Text(1.0f), S);
RULE_SIG(DataBaseScript_Etc, Get_Color_Drop_Persent_Text(1.0f), RuleColor);
// These three colours are also checked on DataBaseScript, because callers reach them through
// either class. Removing one of the pair as a duplicate breaks the callers of that half.
RULE_SIG(DataBaseScript_Etc, Get_Color_Green_Dark(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_Color_Gray_Dark(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_Color_Orange(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_String_Sec(), S);
// The two amounts are passed as double, like those of the gold texts, and the result is one
// finished string.
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Green_White(1.0, 2.0), S);
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Craft(1.0, 2.0, true), S);
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Green(1.0, 2.0), S);
RULE_SIG(DataBaseScript_Etc, View_Persent_Exp_String(1.0f), S);
RULE_SIG(DataBaseScript_Etc, View_Persent_String(1.0f, 2.0f), S);

// Takes a level as int and gives int, so a need that outgrows the int range calls for a new type
// here and in its callers together.
RULE_SIG(LV_Manager, Need_Exp(1), int);
// Returns nothing because it is also reached by name through a world message, where the
// registration test sends an int and reads the outcome from on_star.
RULE_SIG(Set_Star_Grade, SetStar(1), void);
// A field, not a call, so there are no parentheses. Turning the unlock levels into getter
// functions would break these lines.
RULE_SIG(Unlock_Lv_Manager, LV_13_PRO, int);
RULE_SIG(Unlock_Lv_Manager, LV_QUEST_BTN, int);
// float, not double: the exact match also catches a generator swapped for one that returns double,
// which callers would narrow silently.
RULE_SIG(Random_Manager, Get_Random_Number(), float);

// Stat totals, ability tree, weapons and accessories, other gear,
// collections and proficiency.
using VF = std::vector<float>;
using VS = std::vector<std::string>;

// These return int although their names read like yes or no questions. Code that adds or compares
// the results needs the number, and a change to bool would cut it to 0 or 1 without a compile
// error at the caller.
RULE_SIG(DataBaseScript, Check_Mon_Collection_Now_On(), int);
RULE_SIG(DataBaseScript, Check_Mat_Collection_Now_On(), int);
RULE_SIG(DataBaseScript, Check_Wp_Collection_Now_On(), int);
RULE_SIG(DataBaseScript, Check_SkinP_Collection_Now_On(), int);
RULE_SIG(DataBaseScript, Check_Red_On_MonCL_Numb(1), int);
RULE_SIG(DataBaseScript, Check_Red_On_MatCL_Numb(1), int);
RULE_SIG(DataBaseScript, Check_Red_On_WpCL_Numb(1), int);
RULE_SIG(DataBaseScript, Check_Red_On_SkinPCL_Numb(1), int);
// Fields again, with plain int required, like the other limits above.
RULE_SIG(DataBaseScript, MAX_MONCL_INDEX, int);
RULE_SIG(DataBaseScript, MAX_MATCL_INDEX, int);
RULE_SIG(DataBaseScript, MAX_WP_CL_INDEX, int);
RULE_SIG(DataBaseScript, MAX_SKIN_PIECE_CL_INDEX, int);
RULE_SIG(DataBaseScript, MAX_SKIN_COLLECT, int);
RULE_SIG(DataBaseScript, Bomb_Default_Damage(), int);
RULE_SIG(DataBaseScript, Check_Accessories_Max(0), bool);
// The lock is asked in two forms, a bool here and a text on the next line, both with the same
// single argument. A caller can test one and show the other, so the two must keep taking the same
// number.
RULE_SIG(DataBaseScript, Check_Base_Locked(0), bool);
RULE_SIG(DataBaseScript, Check_Base_Locked_String(0), S);
RULE_SIG(DataBaseScript, Get_String_Base_Ability(0), S);
RULE_SIG(DataBaseScript, Check_Break_Fast_Min_Rare(), int);
RULE_SIG(DataBaseScript, Check_Can_Draw_Weapon(1), bool);
RULE_SIG(DataBaseScript, Max_Weapon_Inven(), int);
RULE_SIG(DataBaseScript, Check_Go_Possible_BossRaid(), bool);
RULE_SIG(DataBaseScript, Check_Unlock_Supporter(0, 0), bool);
RULE_SIG(DataBaseScript, Need_Level_Supporter(0, 0), int);
RULE_SIG(DataBaseScript, Check_Weapon_Craft(1), bool);
RULE_SIG(DataBaseScript, Check_Weapon_Inven_Gloval(), int);
RULE_SIG(DataBaseScript, Check_Zombie_Locked(1), bool);
RULE_SIG(DataBaseScript, Draw_Accessories(), int);
RULE_SIG(DataBaseScript, Draw_Accessories_Jewel(), int);
RULE_SIG(DataBaseScript, Draw_Accessories_Soulstone(), int);
RULE_SIG(DataBaseScript, Get_Data_Skin_Passive_Default(1), int);
RULE_SIG(DataBaseScript, Get_Data_Skin_Passive_Plus(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_TB_Merge_numb(), int);
RULE_SIG(DataBaseScript, Get_Price_Upgrade_TB(1), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_TB(1), int);
RULE_SIG(DataBaseScript, Get_String_Tb_Name(1), S);
RULE_SIG(DataBaseScript, Get_Draw_TB_Index(), int);
// float stands among int neighbours: the draw index is whole, its percentage may have a fraction.
// Making it int would drop that fraction without a warning at many call sites.
RULE_SIG(DataBaseScript, Get_Draw_Tb_Persent(1), float);
RULE_SIG(DataBaseScript, Get_TB_INDEX_By_Rare(1, 0), int);
RULE_SIG(DataBaseScript, Get_Fense_Hp(), int);
RULE_SIG(DataBaseScript, Get_Default_Fense_Hp(), int);
RULE_SIG(DataBaseScript, Get_Gem_Book_Weapon(1), int);
RULE_SIG(DataBaseScript, Get_Gem_Book_Skin(1), int);
RULE_SIG(DataBaseScript, Get_Gem_Book_Zombie(1), int);
RULE_SIG(DataBaseScript, Get_Index_Ability_Numb_to_Material_Index(100), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_Accessories(1), int);
RULE_SIG(DataBaseScript, Get_Accessories_Value(1), int);
// A vector of strings instead of one joined text, so the caller decides how the pieces are laid
// out.
RULE_SIG(DataBaseScript, Get_String_Accessories(1), VS);
RULE_SIG(DataBaseScript, Get_Max_Lv_Skin(1), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_Weapon(1), int);
RULE_SIG(DataBaseScript, Get_Name_Robot(1), S);
RULE_SIG(DataBaseScript, Get_Sprite_Name_Robot(1), S);
RULE_SIG(DataBaseScript, Get_Num_Sp_By_Upgrade(), int);
RULE_SIG(DataBaseScript, Get_Price_Drone_Upgrade(1), int);
RULE_SIG(DataBaseScript, Get_MaxLV_Drone(1), int);
RULE_SIG(DataBaseScript, Get_Price_Skin_Upgrade(1), int);
RULE_SIG(DataBaseScript, Get_String_Dron_Infor_text(1), S);
RULE_SIG(DataBaseScript, Get_Data_Drone_Value_Now(1), int);
RULE_SIG(DataBaseScript, Get_String_Sp_By_Num(1), S);
RULE_SIG(DataBaseScript, Get_String_Sp_By_Num_Book(1), S);
RULE_SIG(DataBaseScript, Get_Time_Sp_Duration(1), float);
// A vector of floats. The values are told apart by position alone, so reordering them would pass
// this check and still break the readers.
RULE_SIG(DataBaseScript, Get_Total_Battle_Drone_Data_by_Level(1), VF);
RULE_SIG(DataBaseScript, Get_Total_Damage(), int);
RULE_SIG(DataBaseScript, Get_Total_Drop_Item_Per(), int);
RULE_SIG(DataBaseScript, Get_Total_Get_Gold_Persent(), int);
// Block and miss totals are float here, while Get_Total_Added_Block and Get_Total_Added_Miss
// further down are int. The near-identical names make them easy to swap, and the exact types keep
// the two pairs apart.
RULE_SIG(DataBaseScript, Get_Total_Player_Block(), float);
RULE_SIG(DataBaseScript, Get_Total_Player_Miss(), float);
RULE_SIG(DataBaseScript, Get_Total_Stat_Point(), int);
RULE_SIG(DataBaseScript, Get_Total_Upgrade_Success_Persent(), float);
RULE_SIG(DataBaseScript, Get_Type_Ability_Need_Index(1), int);
RULE_SIG(DataBaseScript, Get_Unlock_Skill(0), bool);
RULE_SIG(DataBaseScript, Get_Unlock_Skill_Numb(0), int);
RULE_SIG(DataBaseScript, Get_View_Robot_Damage_by_Persent(1.0f), int);
RULE_SIG(DataBaseScript, Get_Zombie_Max_Lv(1), int);
RULE_SIG(DataBaseScript, GetDamage_Robot(1, 0), int);
RULE_SIG(DataBaseScript, GetData_Ability(0, 0), float);
RULE_SIG(DataBaseScript, GetData_Ability_String_FB(0), VS);
RULE_SIG(DataBaseScript, GetData_Ability_UpgradePrice(0), int);
RULE_SIG(DataBaseScript, GetData_Skill_Data_With_Upgrade(0), VF);
RULE_SIG(DataBaseScript, GetData_Skill_Upgrade_Data(0, 1), int);
RULE_SIG(DataBaseScript, GetData_Skill_Upgrade_Data_nowlv(0), int);
RULE_SIG(DataBaseScript, GetData_Zombie_Upgrade_Price(1), int);
RULE_SIG(DataBaseScript, GetMat_Break_Final(1, 0), VI);
RULE_SIG(DataBaseScript, GetMat_Break_Weapon_Index(1), int);
RULE_SIG(DataBaseScript, GetMat_Break_Weapon_Max(1, 0), VI);
RULE_SIG(DataBaseScript, GetPlusDamage_Weapons(10, 1), int);
RULE_SIG(DataBaseScript, GetDamage_Weapons(1, 0), int);
RULE_SIG(DataBaseScript, GetPrice_Mercenary_Hire(0), int);
RULE_SIG(DataBaseScript, GetPrice_Robot_Upgrade(0), int);
RULE_SIG(DataBaseScript, GetPrice_Skill_Learn(0), int);
RULE_SIG(DataBaseScript, GetPrice_Skill_Upgrade(0), int);
RULE_SIG(DataBaseScript, GetWeapon_Upgrade_Persent(1, 0), int);
RULE_SIG(DataBaseScript, GetWeapon_Upgrade_Success(1, 0), int);
RULE_SIG(DataBaseScript, GetWeapon_Upgrade_Success_10x(1, 0), int);
RULE_SIG(DataBaseScript, Max_Draw_Lv_Tb(), int);
RULE_SIG(DataBaseScript, Need_Exp_DRAW_TB(0), int);
RULE_SIG(DataBaseScript, MAXLV_SURVIVOR_ABILITY(0), int);
// Gives no result, so a caller that shows the points after a reset has to ask for them again.
RULE_SIG(DataBaseScript, Reset_All_Stat_Point(), void);
RULE_SIG(DataBaseScript, Get_Data_Mon_Collection_Data_All(), VI);
RULE_SIG(DataBaseScript, Get_Data_Mat_Collection_Data_All(), VI);
RULE_SIG(DataBaseScript, Get_Data_Wp_Collection_Data_All(), VI);
RULE_SIG(DataBaseScript, Get_Data_SkinP_Collection_Data_All(), VI);
RULE_SIG(DataBaseScript, Get_Data_Mon_Collection_Plus_By_Lv(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Mat_Collection_Plus_By_Lv(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Wp_Collection_Plus_By_Lv(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_SkinP_Collection_Plus_By_Lv(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Monster_MonCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Material_MonCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Monster_WpCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Material_WpCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Monster_SkinPCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Material_SkinPCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Need_Material_MatCL_upgrade(1, 1), int);
RULE_SIG(DataBaseScript, Get_Data_Skin_Collection_Data_All(), VI);
RULE_SIG(DataBaseScript, Check_Skin_Collection_Have(1), bool);
RULE_SIG(DataBaseScript, Check_Skin_Collection_Now_On(), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_MonCL(1), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_MatCL(1), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_WpCL(1), int);
RULE_SIG(DataBaseScript, Get_Max_Lv_SkinPCL(1), int);
// Three arguments here and for materials, but two for skins below. The calls are not
// interchangeable even though all three return one string.
RULE_SIG(DataBaseScript, Get_String_Collection_Data(1, 1, 0), S);
RULE_SIG(DataBaseScript, Get_String_Mat_Collection_Data(1, 1, 0), S);
RULE_SIG(DataBaseScript, Get_String_Skin_Collection_Data(1, 1), S);
RULE_SIG(DataBaseScript, Get_String_Collection_Text(1), VS);
RULE_SIG(DataBaseScript, GetData_Now_Player_Ability(), VI);
RULE_SIG(DataBaseScript, Get_View_Plus_Dam(), int);
// The one double among the result types in this list. Narrowing it to int or float would limit the
// range or precision of the total, and the exact comparison stops that at compile time.
RULE_SIG(DataBaseScript, Get_Total_Power(), double);
// Within this ability group the bullet counts and the reload reduction are int, while the damage,
// speed and fire rate values below are float. The split follows what each rule returns, so one
// type cannot be used for the whole group.
RULE_SIG(DataBaseScript, GetData_Ability_AddedBullet_Now(), int);
RULE_SIG(DataBaseScript, GetData_Ability_P_Bullet_pupple_Now(), int);
RULE_SIG(DataBaseScript, GetData_Ability_F_Bullet_pupple_Now(), int);
RULE_SIG(DataBaseScript, GetData_Ability_ReduceReload_Now(), int);
RULE_SIG(DataBaseScript, GetData_Ability_P_Damage_pupple_Now(), float);
RULE_SIG(DataBaseScript, GetData_Ability_Enemy_Speed_pupple_Now(), float);
RULE_SIG(DataBaseScript, GetData_Ability_F_Damage_pupple_Now(), float);
RULE_SIG(DataBaseScript, GetData_Ability_R_Damage_pupple_Now(), float);
RULE_SIG(DataBaseScript, GetData_Ability_R_Firerate_pupple_Now(), float);
RULE_SIG(DataBaseScript, Get_Data_Acc_Damage_Per(), int);
RULE_SIG(DataBaseScript, Get_Data_Acc_Damage_Plus(), int);
RULE_SIG(DataBaseScript, Get_Data_Acc_Cri_Per(), int);
RULE_SIG(DataBaseScript, Get_Data_Acc_Cri_Dam(), int);
RULE_SIG(DataBaseScript, Get_Data_Acc_Double_Per(), int);
RULE_SIG(DataBaseScript, Get_Data_Manual_Damage_Per_Friend(), int);
RULE_SIG(DataBaseScript, Get_Data_Manual_Added_Bullet_Friend(), int);
RULE_SIG(DataBaseScript, Get_Data_Manual_Damage_Per_Robot(), int);
RULE_SIG(DataBaseScript, Get_Data_Manual_FireRate_Robot(), int);
RULE_SIG(DataBaseScript, GetData_Skin_Added_Bullet(1), int);
RULE_SIG(DataBaseScript, GetData_Skin_Reload_Time(1), int);
RULE_SIG(DataBaseScript, GetData_Skin_Attack_Speed(1), int);
RULE_SIG(DataBaseScript, GetData_Sp_Collection_Data_All(1), int);
RULE_SIG(DataBaseScript, GetData_Sp_Pro_Data_All(1), int);
RULE_SIG(DataBaseScript, Get_Total_Damage_Persent(), int);
RULE_SIG(DataBaseScript, Get_Total_Damage_Plus(), int);
RULE_SIG(DataBaseScript, Get_Total_Bullet_Added(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Attack_Speed(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Reload_Speed(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Cri_Persent(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Cri_Damage(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Double_Persent(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Pass_Persent(), int);
// The cooldown and duration percentages are float in the middle of int totals, as is the chest
// drop percentage below. Code that sums these totals in an int loses their fractions.
RULE_SIG(DataBaseScript, Get_Total_Skill_Coldtime_Persent(), float);
RULE_SIG(DataBaseScript, Get_Total_Skill_Duration_Persent(), float);
RULE_SIG(DataBaseScript, Get_Total_Added_Bullet_Sp_Per_Up(), int);
RULE_SIG(DataBaseScript, Get_Total_Fesne_Hp_Plus(), int);
RULE_SIG(DataBaseScript, Get_Total_Chest_Drop_Plus_Persent(), float);
RULE_SIG(DataBaseScript, Get_Total_Get_Exp_Persent(), int);
RULE_SIG(DataBaseScript, Get_Total_Divival_Damage_Now(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Miss(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Event_Time(), int);
RULE_SIG(DataBaseScript, Get_Total_Added_Block(), int);

// The table's data is int while the current values on the next line are float, both under the same
// two arguments. The vector types do not convert into each other, so mixing them up is a compile
// error.
RULE_SIG(DataBaseScript_Eq, Get_Pro_Csv_Data(1, 1), VI);
RULE_SIG(DataBaseScript_Eq, Get_Now_Pro_Data(1, 1), VF);
RULE_SIG(DataBaseScript_Eq, Get_Max_Lv_WpSd_Pro(1, 1), int);
RULE_SIG(DataBaseScript_Eq, Get_Data_Need_Exp_WpSd_Pro_upgrade(1, 1), int);
RULE_SIG(DataBaseScript_Eq, Get_Data_Need_Material_WpSd_Pro_upgrade(1, 1), int);
RULE_SIG(DataBaseScript_Eq, Get_Data_WpSd_Pro_Plus_By_Lv(1, 1), int);
// Both proficiency updates return nothing: a caller learns the new state from the reading rules,
// not from a success value.
RULE_SIG(DataBaseScript_Eq, toLvup_Pro(1, 1), void);
RULE_SIG(DataBaseScript_Eq, toGetExp_Pro(1, 1, 1), void);
RULE_SIG(DataBaseScript_Eq, Get_Data_Eq_Pro_Data_All(1), VI);
RULE_SIG(DataBaseScript_Eq, Check_Red_On_Eq_Pro(1, 1), bool);
// DataBaseScript has a rule of the same name and the same argument shape. They belong to separate
// classes, so a call through the wrong instance compiles and only the class named here tells them
// apart.
RULE_SIG(DataBaseScript_Eq, Get_String_Collection_Data(1, 1, 0), S);
RULE_SIG(DataBaseScript_Eq, Get_String_Collection_Data_One(1, 1, true), S);

// Friend, robot and skill levels are checked as fields with plain int type, since callers compare
// them directly with the player's level.
RULE_SIG(Unlock_Lv_Manager, LV_FRIEND_1, int);
RULE_SIG(Unlock_Lv_Manager, LV_FRIEND_2, int);
RULE_SIG(Unlock_Lv_Manager, LV_ROBOT_1, int);
RULE_SIG(Unlock_Lv_Manager, LV_ROBOT_4, int);
RULE_SIG(Unlock_Lv_Manager, LV_SKILL_1, int);
RULE_SIG(Unlock_Lv_Manager, LV_SKILL_4, int);

#undef RULE_SIG

// Builds a real world by hand, adds the book, then the lobby, then a star cell, and takes the
// first two down again. The order matters: each part checks that the static instances appear with
// their component and vanish with it.
TEST(RulesRegistration, ComponentsRegisterInCreationAndReachTheUnlockLevels) {
    // The record, tables and generator are locals lent to the environment by reference or address.
    // They are declared before the world, so they are destroyed after it and outlive the
    // components that use them.
    GameData gd;
    DataTableManager tables;
    // A fixed seed keeps the run repeatable.
    eng::Random random{7};
    int ready = 0;
    RuleEnv env;
    // Binds the record itself, not a snapshot: the playerLevel written to gd later in the test
    // changes the book's answers without another call.
    env.use_record(gd);
    env.tables = &tables;
    env.random = &random;
    // Counts instead of setting a flag, so a callback fired twice would show up as 2.
    env.on_ready = [&] { ++ready; };

    eng::World world;
    eng::Node* keeper = world.create("DataBase");
    // Adding this one component has to bring up the whole book. The checks follow at once with no
    // world step between, so the set-up must be finished by the time add returns.
    auto* rules = keeper->add<DataBaseScript_Behaviour>(env);
    // ASSERT stops the test here, because the lines below follow pointers that only a finished
    // set-up fills.
    ASSERT_EQ(ready, 1);
    // The instance must be the very book inside this component, compared by address, not just some
    // non-null book.
    ASSERT_EQ(DataBaseScript::instance, &rules->book());
    ASSERT_NE(DataBaseScript_Eq::instance, nullptr);
    ASSERT_NE(DataBaseScript_Etc::instance, nullptr);
    // The member is really spelled intance, and other code has to use that spelling to compile.
    ASSERT_NE(Random_Manager::intance, nullptr);
    // No rows were loaded into the tables, so 50 cannot come from counting weapons: it has to come
    // from the limits.
    EXPECT_EQ(DataBaseScript_Eq::instance->Get_Max_Index_Eq(1), 50);

    // The lobby's unlock levels are read while their component lives.
    UnlockLevels levels;
    // The code default of this level is 0, so 8 can be seen in the book only if these levels were
    // really picked up.
    levels.LV_FRIEND_1 = 8;
    eng::Node* lobby = world.create("Lobby");
    // Added after the book was built, so the book cannot have copied the levels at its own
    // creation and must look them up when asked.
    lobby->add<Unlock_Lv_Manager>(levels);
    EXPECT_EQ(rules->book().env().unlock_levels().LV_FRIEND_1, 8);
    // One below the level and then exactly at it: with LV_FRIEND_1 at 8, player level 7 is refused
    // and 8 is accepted, so the comparison includes the limit.
    gd.playerLevel = 7;
    EXPECT_FALSE(rules->book().Check_Unlock_Supporter(0, 0));
    gd.playerLevel = 8;
    EXPECT_TRUE(rules->book().Check_Unlock_Supporter(0, 0));
    world.destroy(lobby);
    // The checks come after a step, so the test does not require the component to be gone the
    // moment destroy returns.
    world.step(0.02f);
    EXPECT_EQ(Unlock_Lv_Manager::instance, nullptr);
    // With the lobby gone the book falls back to zero levels instead of keeping the 8 or following
    // a pointer to the removed component.
    EXPECT_EQ(rules->book().env().unlock_levels().LV_FRIEND_1, 0);

    // The star widget answers its message.
    eng::Node* cell = world.create("Cell");
    auto* stars = cell->add<Set_Star_Grade>();
    std::vector<std::string> shown;
    // The position argument is ignored, so the expected list relies on the sprites being reported
    // in order from the first star to the fifth.
    stars->on_star = [&](int, const std::string& sprite) { shown.push_back(sprite); };
    // The method is found by its text name at run time. Renaming SetStar without changing the
    // registered name or the senders would not be caught by the compiler, but it would be caught
    // here.
    world.send(cell, "SetStar", 7);
    // 7 is five full stars with two of them raised: 7 - 5 = 2 sprites of star_full_2, then three
    // of star_full. Exactly five reports are expected.
    EXPECT_EQ(shown, (std::vector<std::string>{"star_full_2", "star_full_2", "star_full", "star_full", "star_full"}));

    // Destroying the node that holds the book must clear the static pointers as well, or a later
    // test in the same program could reach a destroyed object through them.
    world.destroy(keeper);
    world.step(0.02f);
    EXPECT_EQ(DataBaseScript::instance, nullptr);
    EXPECT_EQ(Random_Manager::intance, nullptr);
}

}  // namespace
