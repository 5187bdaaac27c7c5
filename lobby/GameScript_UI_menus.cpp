// Opening and closing the bottom menus, the shortcuts into them, the
// level-up jump, the back key and the quit.

#include <algorithm>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "rules/RuleSettings.hpp"

// Opens and closes the bottom menus by writing state fields and letting SetUI_1 redraw from them.
// The shortcuts and the level-up jump set the tabs they want, then call selectbot, which runs this
// extra step, marks the menu open, redraws and clicks. The step therefore runs after a shortcut's
// choice and can override it: the hero menu goes back to ability sub-tab 0, the skin menu to the
// hero's skins. A new shortcut has to set only fields that its menu's case leaves alone. The back
// key and tox also move between whole layers.
void GameScript_UI::menu_extra_step(int n) {
    switch (n) {
        case MENU_HERO: UI_1_1_IN_STATE = 0; break;  // the first ability sub-tab
        case MENU_WEAPON:
            UI_2_IN_STATE_BREAK = WEAPON_PANEL_NONE;
            screens_.SetUI_Weapon();
            Check_UI_Friend();
            break;
        case MENU_SKIN: {
            UI_3_IN_STATE = OWNER_HERO;
            const DataManager* keeper = DataManager::Instance();
            // Skin 1 stands in when there is no record, the same fallback the skin tabs use.
            screens_.set_skin_state(OWNER_HERO, keeper != nullptr ? keeper->gameData.Skin_Equiped : 1);
            screens_.SetUI_Mix_Reset();
            screens_.SetUI_Mix_Reset_20();
            screens_.SetUI_Mix_Reset_55();
            screens_.SetUI_Mix_Reset_220();
            Check_UI_Friend();
            break;
        }
        case MENU_BASE:
            // Only the drones tab is swapped for the robots. Another choice, such as the
            // mercenaries set by Open_New_Lv, survives the opening.
            if (UI_4_1_IN_STATE == SUPPORTER_DRONES) UI_4_1_IN_STATE = SUPPORTER_ROBOTS;
            break;
        case MENU_SHOP: screens_.Check_UI_Btn_Blueprint(); break;
        case MENU_BOOKS:
            if (UI_7_IN_STATE == BOOK_WEAPON_INFO) UI_7_IN_STATE = BOOK_WEAPONS;
            break;
        case MENU_CRAFT: UI_10_IN_STATE = 1; break;  // the second craft tab
        default: break;
    }
}

void GameScript_UI::selectbot(int n) {
    if (!gate_open()) return;
    // Has to run before SetUI_1, which draws the tab states set here. The menu number is not
    // checked in this method; SetUI_1 logs one that has no panel.
    menu_extra_step(n);
    UI_1_STATE_BOOL = true;
    UI_1_STATE = n;
    SetUI_1();
    click_sound();
}

void GameScript_UI::selectbot_Btn(int n) {
    // Checked here although selectbot checks it too: otherwise a closed gate would still let the
    // skin call and the shop reset below through.
    if (!gate_open()) return;
    // UI_1_STATE still names the last menu after closing, so the number alone does not tell
    // whether it is open. Without the flag, tapping a just closed menu's button would close again
    // instead of opening.
    if (UI_1_STATE_BOOL && n == UI_1_STATE) {
        toclose();  // the open menu's button closes it
        return;
    }
    if (n == MENU_SKIN) screens_.SetUI_ON_OFF_UI();
    if (n == MENU_SHOP) {
        // The reset belongs to the bottom button and not to menu_extra_step, so shortcuts that
        // call selectbot directly keep the shop tabs as they are.
        UI_5_IN_STATE = SHOP_GEM;
        UI_5_1_IN_STATE = SHOP_GEM_EVENT;
    }
    selectbot(n);
}

void GameScript_UI::toclose() {
    if (!gate_open()) return;
    UI_1_STATE_BOOL = false;  // UI_1_STATE keeps the last menu
    SetUI_1();
    click_sound();
}

// Shows the last menu again with its tabs as they were: no gate check and no extra step.
void GameScript_UI::toopen() {
    UI_1_STATE_BOOL = true;
    SetUI_1();
    click_sound();
}

// Jumps only when lv equals an unlock level exactly; other levels do nothing. The first match
// wins, so if two unlocks share a level, the earlier branch decides and the skills come last.
void GameScript_UI::Open_New_Lv(int lv) {
    const UnlockLevels& u = unlock_levels();
    if (lv == u.LV_SURVIVOR_BTN) {
        selectbot(MENU_HERO);
    } else if (lv == u.LV_ZOMBIEATTRACT_TAP) {
        UI_4_IN_STATE = BASE_LURES;
        selectbot(MENU_BASE);
    } else if (lv == u.LV_SHOP_BTN) {
        UI_5_4_IN_STATE = SHOP_ITEM_SKIN_DRAWS;
        selectbot(MENU_SHOP);
    } else if (lv == u.LV_HUNTING_BTN) {
        UI_6_IN_STATE = MODE_HUNTING;
        selectbot(MENU_MODES);
    } else if (lv == u.LV_HUNTING_2_TAP_BOSS) {
        UI_6_IN_STATE = MODE_BOSS_RAID;
        selectbot(MENU_MODES);
    } else if (lv == u.LV_HUNTING_3_TAP_BASEDEFENSE) {
        UI_6_IN_STATE = MODE_BASE_DEFENCE;
        selectbot(MENU_MODES);
    } else if (lv == u.LV_HUNTING_4_TAP_EVENT) {
        UI_6_IN_STATE = MODE_EVENT;
        selectbot(MENU_MODES);
    } else if (lv == u.LV_FRIEND_1 || lv == u.LV_FRIEND_2) {
        UI_4_IN_STATE = BASE_SUPPORTERS;
        UI_4_1_IN_STATE = SUPPORTER_MERCENARIES;
        selectbot(MENU_BASE);
    } else if (lv == u.LV_ROBOT_1 || lv == u.LV_ROBOT_2 || lv == u.LV_ROBOT_3 || lv == u.LV_ROBOT_4) {
        UI_4_IN_STATE = BASE_SUPPORTERS;
        UI_4_1_IN_STATE = SUPPORTER_ROBOTS;
        selectbot(MENU_BASE);
    } else {
        const int skills[4] = {u.LV_SKILL_1, u.LV_SKILL_2, u.LV_SKILL_3, u.LV_SKILL_4};
        for (int k = 0; k < 4; ++k) {
            if (lv != skills[k]) continue;
            UI_1_IN_STATE = HERO_SKILLS;
            // The skill's place in the list is its sub-tab: lv equal to LV_SKILL_3 gives k = 2.
            // The hero menu's extra step resets a different field, so this choice holds.
            UI_1_2_IN_STATE = k;
            selectbot(MENU_HERO);
            return;
        }
    }
}

void GameScript_UI::to_Shop_Iap() {
    UI_5_IN_STATE = SHOP_GEM;
    UI_5_1_IN_STATE = SHOP_GEM_EVENT;
    selectbot(MENU_SHOP);
}

void GameScript_UI::to_Dungeon(int mode) {
    // A mode's number is its tab's plus one (0 also opens the first): checked
    // before the subtraction, which a mode near INT_MIN would overflow.
    if (mode < 0 || mode > tab_def(Tab_Group::UI_6_IN).count) {
        eng::log_error("GameScript_UI: to_Dungeon has no mode " + std::to_string(mode));
        return;
    }
    // Mode 3 gives tab 2, mode 1 gives tab 0, and mode 0 would give -1 but is raised to 0.
    UI_6_IN_STATE = std::max(mode - 1, 0);
    selectbot(MENU_MODES);
}

void GameScript_UI::toopen_inven_craft(bool new_) { selectbot(new_ ? MENU_WEAPON : MENU_CRAFT); }

void GameScript_UI::toopen_tb() {
    // The outer tab and the kind inside it are both set before selectbot, whose redraw reads them.
    UI_1_IN_STATE = HERO_EQUIPMENT;
    UI_STATE_0_3_EQ_TAP = EQUIPMENT_KIND_18;
    selectbot(MENU_HERO);
}

void GameScript_UI::toopen_adv() {
    UI_1_IN_STATE = HERO_EQUIPMENT;
    UI_STATE_0_3_EQ_TAP = EQUIPMENT_ADVENTURER_RANK;
    selectbot(MENU_HERO);
}

// The back key: close the menu, else ask to quit, else back to the lobby.
void GameScript_UI::update() {
    if (!world().input().back_pressed() || !gate_open()) return;
    switch (UI_0_STATE) {
        case LAYER_NORMAL:
            // From an open menu, the first press closes it, the second asks to quit and the third
            // returns to the lobby.
            if (UI_1_STATE_BOOL) {
                toclose();
            } else {
                UI_0_STATE = LAYER_EXIT;
                SetUI_1();
            }
            break;
        case LAYER_EXIT:
        case LAYER_REWARD_VIDEO:
            UI_0_STATE = LAYER_NORMAL;
            SetUI_1();
            break;
        default: break;  // tutorial, loading, cloud checks and the reward choice keep the key
    }
}

void GameScript_UI::toexit() {
    // The wallet goes into the record and the record is written before the app goes.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save(false);
    world().request_quit();
}

// Leaves the menu fields alone, so a menu that was open under the other layer is still open
// afterwards.
void GameScript_UI::tox() {
    UI_0_STATE = LAYER_NORMAL;
    SetUI_1();
}
