/*
 * Answers which player level opens a bottom button or a tab. The tables hold pointers to
 * UnlockLevels members instead of numbers, so each lookup reads the level from the object the
 * caller passes. A result of 0 means that no level locks it.
 */
#include "lobby/Lobby_Locks.hpp"

namespace lobby {

const std::array<Level_Lock, kLevelLockedTabs>& level_locked_tabs() {
    using G = Tab_Group;
    using U = UnlockLevels;
    static const std::array<Level_Lock, kLevelLockedTabs> locks = {{
        {G::UI_1_IN, 1, &U::LV_SKILL_TAP},
        {G::UI_4_IN, 2, &U::LV_ZOMBIEATTRACT_TAP},
        {G::UI_4_IN, 1, &U::LV_BASE_TAP},
        {G::UI_6_IN, 1, &U::LV_HUNTING_2_TAP_BOSS},
        {G::UI_6_IN, 2, &U::LV_HUNTING_3_TAP_BASEDEFENSE},
        {G::UI_6_IN, 3, &U::LV_HUNTING_4_TAP_EVENT},
        {G::UI_4_IN, 0, &U::LV_SUPPORT_TAP},
        {G::UI_1_IN, 2, &U::LV_SHOP_BTN},
        {G::UI_10_IN, 2, &U::LV_HUNTING_3_TAP_BASEDEFENSE},
        {G::UI_10_IN, 0, &U::LV_HUNTING_2_TAP_BOSS},
        {G::UI_1_1_IN, 2, &U::LV_TAP_SHELL},
        {G::UI_0_3_EQ_TAP, 0, &U::LV_TAP_E18_TB},
        {G::UI_0_3_EQ_TAP, 1, &U::LV_TAP_E19_ADV},
        {G::UI_6_IN, 4, &U::LV_HUNTING_5_TAP_RANKUP},
    }};
    return locks;
}

int bottom_button_level(const UnlockLevels& u, int n) {
    using U = UnlockLevels;
    static constexpr int U::*bottom[] = {&U::LV_SURVIVOR_BTN, &U::LV_WEAPON_BTN,  &U::LV_SKIN_BTN, &U::LV_BASE_BTN,
                                         &U::LV_SHOP_BTN,     &U::LV_HUNTING_BTN, &U::LV_BOOK_BTN, &U::LV_QUEST_BTN,
                                         &U::LV_OPTION_BTN,   &U::LV_CRAFT_BTN};
    constexpr int kCount = static_cast<int>(sizeof(bottom) / sizeof(bottom[0]));
    // The range test comes before the indexing: n = 9 reads LV_CRAFT_BTN, while -1 and 10 give 0.
    return n >= 0 && n < kCount ? u.*bottom[n] : 0;
}

int tab_level(const UnlockLevels& u, Tab_Group g, int tab) {
    // The first row matching both group and tab wins, so a repeated pair would hide the later row.
    for (const Level_Lock& l : level_locked_tabs())
        if (l.group == g && l.tab == tab) return u.*l.level;
    return 0;
}

}  // namespace lobby
