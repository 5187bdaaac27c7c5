#include "rules/RuleSettings.hpp"

#include <initializer_list>

namespace {

std::array<int, 20> steps(std::initializer_list<int> levels) {
    std::array<int, 20> a{};
    std::size_t i = 0;
    for (int v : levels) a[i++] = v;
    return a;
}

}  // namespace

RuleSettings shipped_rule_settings() {
    RuleSettings s;
    RuleLimits& l = s.limits;
    // Every accessory 1..14, jewel 50..63 and soulstone 70..82 can be drawn,
    // and nothing without an effect is.
    l.MAX_ACCESSORIES_NUMB = 14;
    l.MAX_ACCESSORIES_NUMB_JEWEL = 14;
    l.MAX_ACCESSORIES_NUMB_SOULSTONE = 13;
    // Last stage of hunting, boss raid, base defence, event and adventure, as
    // the shipped stage tables hold them.
    l.MAX_STAGE_DUNGEON = {30, 20, 30, 2, 11};
    // The skill-upgrade price rule prices levels up to 50 and gives 0 above:
    // the cap stops there so no level is free.
    l.MAX_SKILL_LV = 50;
    // Level packs open a step every few levels; passes more slowly.
    l.GOAL_LV_1 = steps({5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
    l.GOAL_LV_2 = steps({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    l.GOAL_LV_3 = steps({3, 6, 9, 12, 15, 18, 21, 24, 27, 30});
    l.GOAL_LV_4 = steps({20, 25, 30, 35, 40, 45, 50, 55, 60, 65});

    // Unlock levels in step with what the level-up popup announces at each
    // level: abilities (the hero menu) at 1, weapon upgrades at 2, the lure
    // (the base menu, opened on its lure tab) at 4, the skins and the shop at
    // 6, the battle modes at 9, base defence 11, the event 12, the boss raid
    // 14; skills at 5, 10, 15, 20; mercenaries at 8 and 19; robots at 16, 25,
    // 30, 35. The popup never announces the books, the quests, the options or
    // the craft: they are open from the start, so no level-up opens a menu
    // its popup does not name. A tab never opens before its menu.
    UnlockLevels& u = s.unlock;
    u.LV_SURVIVOR_BTN = 1;
    u.LV_WEAPON_BTN = 2;
    u.LV_SKIN_BTN = 6;
    u.LV_BASE_BTN = 4;
    u.LV_SHOP_BTN = 6;
    u.LV_HUNTING_BTN = 9;
    u.LV_BOOK_BTN = 0;
    u.LV_QUEST_BTN = 0;
    u.LV_OPTION_BTN = 0;
    u.LV_CRAFT_BTN = 0;
    u.LV_SKILL_TAP = 5;
    u.LV_ZOMBIEATTRACT_TAP = 4;
    u.LV_BASE_TAP = 4;
    u.LV_HUNTING_2_TAP_BOSS = 14;
    u.LV_HUNTING_3_TAP_BASEDEFENSE = 11;
    u.LV_HUNTING_4_TAP_EVENT = 12;
    u.LV_SUPPORT_TAP = 8;
    u.LV_SKILL_1 = 5;
    u.LV_SKILL_2 = 10;
    u.LV_SKILL_3 = 15;
    u.LV_SKILL_4 = 20;
    u.LV_FRIEND_1 = 8;
    u.LV_FRIEND_2 = 19;
    u.LV_ROBOT_1 = 16;
    u.LV_ROBOT_2 = 25;
    u.LV_ROBOT_3 = 30;
    u.LV_ROBOT_4 = 35;
    return s;
}
