// The tab handlers: one road for all forty groups (gate, equal-index
// return, side effects, redraw, click), the stage arrows, and the named
// messages the frame's buttons send.

#include <string>
#include <variant>

#include "data/DataManager.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"

// Turns taps on tabs and stage arrows into state changes, each followed by a full redraw.
// register_handlers ties the message names to methods; for a tab group the binding carries the
// group, and select_tab finds its rules in the tab table. select_tab stores the new index between
// two side-effect steps: the first prepares states the redraw has to show, the second refreshes
// panels that need the new index in place. The stage arrows and the weapon sub-panel's close
// button write their fields directly and skip those steps.
bool GameScript_UI::tab_always_acts(Tab_Group g) const { return tab_def(g).always_acts; }

void GameScript_UI::select_tab(Tab_Group g, int index) {
    if (!gate_open()) return;
    const Tab_Def& def = tab_def(g);
    // A group with 4 tabs takes 0 to 3. Anything else is logged and dropped, and the selected tab
    // stays.
    if (index < 0 || index >= def.count) {
        eng::log_error(std::string("GameScript_UI: ") + def.state + " has no tab " + std::to_string(index));
        return;
    }
    // A reference to the group's own field, so the assignment below is what changes the tab.
    int& state = tab_state(g);
    // Tapping the selected tab is silent, with no redraw and no click, unless the table marks the
    // group as always acting.
    if (!def.always_acts && index == state) return;
    // The field still holds the old tab during this step, so the new one is passed as an argument.
    tab_side_effects_before(g, index);
    state = index;
    SetUI_1();
    tab_side_effects_after(g, index);
    click_sound();
}

void GameScript_UI::tab_side_effects_before(Tab_Group g, int index) {
    switch (g) {
        case Tab_Group::UI_1_IN:
            // The abilities restart at their first sub-tab, as they do when the hero menu opens.
            if (index == HERO_ABILITIES) UI_1_1_IN_STATE = 0;
            break;
        case Tab_Group::UI_5_IN:
            if (index == SHOP_GEM) UI_5_1_IN_STATE = SHOP_GEM_EVENT;
            break;
        case Tab_Group::UI_2_IN: screens_.set_weapon_state(index, 0); break;
        case Tab_Group::UI_3_IN: {
            const DataManager* keeper = DataManager::Instance();
            // Index 0 takes the hero's equipped skin, 1 and 2 those of the two supporters: index 2
            // reads Friend_Equiped[1]. Without a record it stays 1.
            int skin = 1;
            if (keeper != nullptr) {
                const GameData& gd = keeper->gameData;
                if (index == 0) skin = gd.Skin_Equiped;
                if (index == 1) skin = gd.Friend_Equiped[0];
                if (index == 2) skin = gd.Friend_Equiped[1];
            }
            screens_.set_skin_state(index, skin);
            break;
        }
        default: break;
    }
}

void GameScript_UI::tab_side_effects_after(Tab_Group g, int index) {
    switch (g) {
        // After the state changed: the emptied panels show the new rarity's odds.
        case Tab_Group::UI_3_1_2_IN:
        // Both groups share the four resets, which the skin menu also runs when it opens.
        case Tab_Group::UI_3_1_2_1_IN:
            screens_.SetUI_Mix_Reset();
            screens_.SetUI_Mix_Reset_20();
            screens_.SetUI_Mix_Reset_55();
            screens_.SetUI_Mix_Reset_220();
            break;
        case Tab_Group::UI_2_IN: screens_.SetUI_Weapon(); break;
        case Tab_Group::UI_2_IN_STATE_BREAK:
            // Each panel is built only when its own tab is chosen; index 0 has nothing to build.
            if (index == 1) screens_.SetUI_Weapon_Break();
            if (index == 2) screens_.SetUI_Weapon_Upgrade();
            if (index == 3) screens_.SetUI_Weapon_ChangeSp();
            break;
        case Tab_Group::UI_3_IN: screens_.SetUI_Skin(); break;
        default: break;
    }
}

// Only the sign of step counts. Pages run from 0 to kStagePages - 1: with 5 pages, page 4 turns
// left but not right. SetUI_1 asks the same question for the arrows' look, so look and handler
// agree.
bool GameScript_UI::stage_page_turns(int step) const {
    return step < 0 ? UI_6_1_IN_STATE > 0 : UI_6_1_IN_STATE < kStagePages - 1;
}

// The selected number is kept apart from the tab state and may still name r while another
// supporter tab is chosen, so both are tested.
bool GameScript_UI::robot_in_panel(int r) const { return UI_4_1_IN_STATE == 1 && Craft_Selected_Robot_Number == r; }

void GameScript_UI::toright_6_1_in() {
    // Testing the page before the increment keeps the index in range, even if the message arrives
    // while the arrow is unavailable.
    if (!gate_open() || !stage_page_turns(+1)) return;
    ++UI_6_1_IN_STATE;
    SetUI_1();
    click_sound();
}

void GameScript_UI::toleft_6_1_in() {
    if (!gate_open() || !stage_page_turns(-1)) return;
    --UI_6_1_IN_STATE;
    SetUI_1();
    click_sound();
}

// The close button of the weapon sub-panel acts even while a popup holds the gate.
void GameScript_UI::Toclse_Break_Tap() {
    UI_2_IN_STATE_BREAK = WEAPON_PANEL_NONE;
    SetUI_1();
    click_sound();
}

void GameScript_UI::register_handlers() {
    for (const Tab_Def& def : tab_defs()) {
        // A group without a handler name gets no message here; its state is changed in other ways.
        if (def.handler == nullptr) continue;
        const Tab_Group g = def.group;
        const char* name = def.handler;
        // The group and the name are captured by value because the handler runs long after this
        // loop's variables are gone.
        on_message(name, [this, g, name](const eng::MsgArg& a) {
            // The argument is a variant. A button set up with another type, or with none, is
            // logged instead of selecting some tab by accident.
            if (const int* i = std::get_if<int>(&a)) {
                select_tab(g, *i);
            } else {
                eng::log_error(std::string("GameScript_UI: ") + name + " needs the tab index");
            }
        });
    }
    // From here on the names are written by hand. The string is what a sender uses, so renaming a
    // method must leave its string as it is, or the buttons that send it go unanswered.
    on_message("SelectInven_2_break_on", &GameScript_UI::SelectInven_2_break_on);
    on_message("SelectInven_2_Upgrade_on", &GameScript_UI::SelectInven_2_Upgrade_on);
    on_message("SelectInven_2_ChangeSp_on", &GameScript_UI::SelectInven_2_ChangeSp_on);
    on_message("SelectInven_2_break_close", &GameScript_UI::SelectInven_2_break_close);
    on_message("Toclse_Break_Tap", &GameScript_UI::Toclse_Break_Tap);
    on_message("SelectInven_1_4_in", &GameScript_UI::SelectInven_1_4_in);
    on_message("toright_6_1_in", &GameScript_UI::toright_6_1_in);
    on_message("toleft_6_1_in", &GameScript_UI::toleft_6_1_in);

    on_message("selectbot", &GameScript_UI::selectbot);
    on_message("selectbot_Btn", &GameScript_UI::selectbot_Btn);
    on_message("toclose", &GameScript_UI::toclose);
    on_message("toopen", &GameScript_UI::toopen);
    on_message("UI_ONOFF", &GameScript_UI::UI_ONOFF);
    on_message("SetUI_1", &GameScript_UI::SetUI_1);
    on_message("SetUI_Onoff_Battle", &GameScript_UI::SetUI_Onoff_Battle);
    on_message("UI_SET_ZOMBIE_UI_ACTIVE", &GameScript_UI::UI_SET_ZOMBIE_UI_ACTIVE);
    on_message("Open_New_Lv", &GameScript_UI::Open_New_Lv);
    on_message("to_Shop_Iap", &GameScript_UI::to_Shop_Iap);
    on_message("to_Dungeon", &GameScript_UI::to_Dungeon);
    on_message("toopen_inven_craft", &GameScript_UI::toopen_inven_craft);
    on_message("toopen_tb", &GameScript_UI::toopen_tb);
    on_message("toopen_adv", &GameScript_UI::toopen_adv);
    on_message("Check_Btn_Unlock", &GameScript_UI::Check_Btn_Unlock);
    on_message("SetUI_Skill_On_Off", &GameScript_UI::SetUI_Skill_On_Off);
    on_message("SetUI_Lv", &GameScript_UI::SetUI_Lv);
    // Press and release are a pair: without the second message a tooltip would stay open after the
    // finger lifts.
    on_message("skill_infor", &GameScript_UI::skill_infor);
    on_message("skill_infor_release", &GameScript_UI::skill_infor_release);
    on_message("toreview", &GameScript_UI::toreview);
    on_message("tomoregames", &GameScript_UI::tomoregames);
    on_message("toexit", &GameScript_UI::toexit);
    on_message("tox", &GameScript_UI::tox);
}
