#pragma once
// Which bottom buttons and tabs of the lobby frame the player level locks,
// and the level that opens each: one table for the frame's locks and for the
// red dots, which never light what cannot be pressed yet.

#include <array>

#include "lobby/GameScript_UI_Tabs.hpp"
#include "rules/RuleSettings.hpp"

namespace lobby {

struct Level_Lock {
    Tab_Group group;
    int tab;
    int UnlockLevels::*level;
};

// BTN_TAP_COLLIDER 0..10 in order, then the kind-18 equipment, adventurer-rank
// and adventure tabs.
inline constexpr int kLevelLockedTabs = 14;
const std::array<Level_Lock, kLevelLockedTabs>& level_locked_tabs();

// The level that opens bottom button n (0..9); 0 for a menu without one.
int bottom_button_level(const UnlockLevels& u, int n);
// The level that opens tab `tab` of group g; 0 for a tab no level locks.
int tab_level(const UnlockLevels& u, Tab_Group g, int tab);

}  // namespace lobby
