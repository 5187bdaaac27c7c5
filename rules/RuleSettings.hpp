#pragma once

#include <array>
#include <vector>

// Values set on the rule book's scene object. The member initialisers are the
// code defaults (what holds when the scene sets nothing); shipped_rule_settings()
// gives the values the game actually plays with, matched to the shipped tables.

// Public limit fields of the rule book.
struct RuleLimits {
    int MAX_WEAPON_INDEX = 50;
    int MAX_SKIN_INDEX = 23;
    int MAX_INDEX_ZOMBIE = 44;
    int MAX_DRONE = 13;
    int MAX_TB_INDEX = 30;
    int MAX_ADV_RANK_INDEX = 11;
    int MAX_MONCL_INDEX = 30;
    int MAX_MATCL_INDEX = 30;
    int MAX_WP_CL_INDEX = 30;
    int MAX_SKIN_PIECE_CL_INDEX = 30;
    int MAX_SKIN_COLLECT = 15;
    int MAX_SKILL_LV = 100;
    int MAX_GUN_UPGRADE = 10;
    int MAX_ACCESSORIES_NUMB = 15;
    int MAX_ACCESSORIES_NUMB_JEWEL = 10;
    int MAX_ACCESSORIES_NUMB_SOULSTONE = 12;
    int OCCUPATION_TIME = 300;
    int RAID_TIME = 900;
    int DEFENSE_TIME = 300;
    int EVENT_TIME = 900;
    // Player level of each step of level packs 1 and 2 and passes 3 and 4.
    std::array<int, 20> GOAL_LV_1{};
    std::array<int, 20> GOAL_LV_2{};
    std::array<int, 20> GOAL_LV_3{};
    std::array<int, 20> GOAL_LV_4{};
    // Last stage of each battle mode, indexed by DUNGEON_MODE (0..4). No code
    // default: the scene supplies one entry per mode; a missing entry reads as 0.
    std::vector<int> MAX_STAGE_DUNGEON;
};

// Player levels at which menus, tabs, modes, skills, supporters and draws open
// (reached when playerLevel >= the value). Fields without an initialiser come
// from the scene and are 0 (open at once) when it sets nothing.
struct UnlockLevels {
    int LV_SURVIVOR_BTN = 0;
    int LV_WEAPON_BTN = 0;
    int LV_SKIN_BTN = 0;
    int LV_BASE_BTN = 0;
    int LV_SHOP_BTN = 0;
    int LV_HUNTING_BTN = 0;
    int LV_BOOK_BTN = 0;
    int LV_QUEST_BTN = 0;
    int LV_OPTION_BTN = 0;
    int LV_CRAFT_BTN = 0;
    int LV_SKILL_TAP = 0;
    int LV_ZOMBIEATTRACT_TAP = 0;
    int LV_BASE_TAP = 0;
    int LV_HUNTING_2_TAP_BOSS = 0;
    int LV_HUNTING_3_TAP_BASEDEFENSE = 0;
    int LV_HUNTING_4_TAP_EVENT = 0;
    int LV_SUPPORT_TAP = 0;
    int LV_TAP_SHELL = 5;
    int LV_HUNTING_5_TAP_RANKUP = 11;
    int LV_TAP_EQUIPMENTS = 10;
    int LV_TAP_E18_TB = 10;
    int LV_TAP_E19_ADV = 11;
    int LV_12_EVENT_CHECKIN = 5;
    int LV_13_PRO = 5;
    int LV_SKILL_1 = 0;
    int LV_SKILL_2 = 0;
    int LV_SKILL_3 = 0;
    int LV_SKILL_4 = 0;
    int LV_FRIEND_1 = 0;
    int LV_FRIEND_2 = 0;
    int LV_ROBOT_1 = 0;
    int LV_ROBOT_2 = 0;
    int LV_ROBOT_3 = 0;
    int LV_ROBOT_4 = 0;
    int LV_DRAW_SKIN_1 = 10;
    int LV_DRAW_SKIN_11 = 30;
    int LV_DRAW_SKIN_55 = 50;
    int LV_DRAW_SKIN_220 = 70;
    int LV_DRAW_STONE_1 = 10;
    int LV_DRAW_STONE_11 = 30;
    int LV_DRAW_STONE_220 = 70;
    int LV_REVIEW = 7;
};

// Everything the scene object of the rules sets, in one place.
struct RuleSettings {
    RuleLimits limits;
    UnlockLevels unlock;
};

// The profile the game ships with.
RuleSettings shipped_rule_settings();
