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

template <class T>
T& obj();

#define RULE_SIG(Class, call, Result)                                                 \
    static_assert(std::is_same_v<decltype(obj<Class>().call), Result>, #Class "::" #call)

RULE_SIG(DataBaseScript, Get_Blueprint_Draw_End_by_rare(1), int);
RULE_SIG(DataBaseScript, Get_Check_Drop_On(1.0f), bool);
RULE_SIG(DataBaseScript, Get_Color_Advanturer_Grade(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Star(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Material(1), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Green_Dark(), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Gray_Dark(), RuleColor);
RULE_SIG(DataBaseScript, Get_Color_Orange(), RuleColor);
RULE_SIG(DataBaseScript, Get_Name_Material(1), S);
RULE_SIG(DataBaseScript, Get_DropGold_by_All(1), int);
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
RULE_SIG(DataBaseScript, Get_String_Number_Gold(1.0), S);
RULE_SIG(DataBaseScript, Get_String_Number_Gold_M(1.0), S);
RULE_SIG(DataBaseScript, Get_String_Rare_Name(1), S);
RULE_SIG(DataBaseScript, Get_Text_Name_By_Mode(0), S);
RULE_SIG(DataBaseScript, GetData_Craft_Material(0), VI);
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
RULE_SIG(DataBaseScript, MAX_GUN_UPGRADE, int);
RULE_SIG(DataBaseScript, MAX_WEAPON_INDEX, int);
RULE_SIG(DataBaseScript, MAX_TB_INDEX, int);
RULE_SIG(DataBaseScript, MAX_SKILL_LV, int);
RULE_SIG(DataBaseScript, MAX_SKIN_INDEX, int);
RULE_SIG(DataBaseScript, MAX_INDEX_ZOMBIE, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB_JEWEL, int);
RULE_SIG(DataBaseScript, MAX_ACCESSORIES_NUMB_SOULSTONE, int);
RULE_SIG(DataBaseScript, GOAL_LV_1, Goals);
RULE_SIG(DataBaseScript, GOAL_LV_4, Goals);
RULE_SIG(DataBaseScript, MAX_STAGE_DUNGEON, VI);

RULE_SIG(DataBaseScript_Eq, Get_Color_Equipment(99, 0), RuleColor);
RULE_SIG(DataBaseScript_Eq, Get_Index_Wp_by_Rare(1), int);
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
RULE_SIG(DataBaseScript_Etc, Get_Color_Green_Dark(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_Color_Gray_Dark(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_Color_Orange(), RuleColor);
RULE_SIG(DataBaseScript_Etc, Get_String_Sec(), S);
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Green_White(1.0, 2.0), S);
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Craft(1.0, 2.0, true), S);
RULE_SIG(DataBaseScript_Etc, Get_String_Txt_Now_Need_Full_Green(1.0, 2.0), S);
RULE_SIG(DataBaseScript_Etc, View_Persent_Exp_String(1.0f), S);
RULE_SIG(DataBaseScript_Etc, View_Persent_String(1.0f, 2.0f), S);

RULE_SIG(LV_Manager, Need_Exp(1), int);
RULE_SIG(Set_Star_Grade, SetStar(1), void);
RULE_SIG(Unlock_Lv_Manager, LV_13_PRO, int);
RULE_SIG(Unlock_Lv_Manager, LV_QUEST_BTN, int);
RULE_SIG(Random_Manager, Get_Random_Number(), float);

#undef RULE_SIG

TEST(RulesRegistration, ComponentsRegisterInCreationAndReachTheUnlockLevels) {
    GameData gd;
    DataTableManager tables;
    eng::Random random{7};
    int ready = 0;
    RuleEnv env;
    env.use_record(gd);
    env.tables = &tables;
    env.random = &random;
    env.on_ready = [&] { ++ready; };

    eng::World world;
    eng::Node* keeper = world.create("DataBase");
    auto* rules = keeper->add<DataBaseScript_Behaviour>(env);
    ASSERT_EQ(ready, 1);
    ASSERT_EQ(DataBaseScript::instance, &rules->book());
    ASSERT_NE(DataBaseScript_Eq::instance, nullptr);
    ASSERT_NE(DataBaseScript_Etc::instance, nullptr);
    ASSERT_NE(Random_Manager::intance, nullptr);
    EXPECT_EQ(DataBaseScript_Eq::instance->Get_Max_Index_Eq(1), 50);

    // The lobby's unlock levels are read while their component lives.
    UnlockLevels levels;
    levels.LV_FRIEND_1 = 8;
    eng::Node* lobby = world.create("Lobby");
    lobby->add<Unlock_Lv_Manager>(levels);
    EXPECT_EQ(rules->book().env().unlock_levels().LV_FRIEND_1, 8);
    gd.playerLevel = 7;
    EXPECT_FALSE(rules->book().Check_Unlock_Supporter(0, 0));
    gd.playerLevel = 8;
    EXPECT_TRUE(rules->book().Check_Unlock_Supporter(0, 0));
    world.destroy(lobby);
    world.step(0.02f);
    EXPECT_EQ(Unlock_Lv_Manager::instance, nullptr);
    EXPECT_EQ(rules->book().env().unlock_levels().LV_FRIEND_1, 0);

    // The star widget answers its message.
    eng::Node* cell = world.create("Cell");
    auto* stars = cell->add<Set_Star_Grade>();
    std::vector<std::string> shown;
    stars->on_star = [&](int, const std::string& sprite) { shown.push_back(sprite); };
    world.send(cell, "SetStar", 7);
    EXPECT_EQ(shown, (std::vector<std::string>{"star_full_2", "star_full_2", "star_full", "star_full", "star_full"}));

    world.destroy(keeper);
    world.step(0.02f);
    EXPECT_EQ(DataBaseScript::instance, nullptr);
    EXPECT_EQ(Random_Manager::intance, nullptr);
}

}  // namespace
