/*
 * Takes the lobby frame through its life and answers lookups about its state. The awake step
 * registers the frame, start chooses the opening layer, menu and tabs before it redraws, and
 * on_destroy gives up the hooks before the registration. In between, the wallet controller calls
 * in through those hooks, which read and change the same state fields that the redraw works from.
 * The lookups for tabs, pages, panels, unlock levels and the player's level check for an absent
 * manager or entry and give a plain fallback.
 */
#include "lobby/GameScript_UI.hpp"

#include <algorithm>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Page.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

eng::Instance<GameScript_UI> GameScript_UI::instance;

// Registering in the constructor puts the handlers in place before awake or start can run.
GameScript_UI::GameScript_UI() { register_handlers(); }

GameScript_UI::~GameScript_UI() = default;

// Creation step: the frame is found from here on, and every visit of the
// lobby starts with the gate open.
void GameScript_UI::awake() {
    registration_.enter(world(), this);
    if (State_Manager::instance != nullptr) State_Manager::instance->UI_ACTIVE = true;
    STATE_MAT_SELECT = 0;
}

void GameScript_UI::start() {
    fill_gsm_hooks();
    if (eng::Node* black = UI_BLACK_FIRST.get(world())) black->set_active(true);
    // The opening states are assigned directly, so they have to be complete before SetUI_1 further
    // down; a value set after that call would wait for the next redraw.
    UI_0_STATE = LAYER_NORMAL;
    UI_1_STATE_BOOL = false;
    UI_1_STATE = MENU_HERO;
    UI_5_IN_STATE = SHOP_ITEM;
    UI_4_IN_STATE = BASE_LURES;
    UI_8_IN_STATE = 2;  // the third quest tab
    Craft_Selected_Weapon_Number = 1;
    const GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    const int best = gd != nullptr ? std::max(0, gd->Maxstageclear[0]) : 0;
    // Opens on the page of the stage after the best clear, as page p holds stages p * 10 + 1 to p
    // * 10 + 10. A best of 37 gives page 3 (31 to 40), 40 gives page 4 (41 to 50), and 100 gives
    // 10, which is cut to the last page, 9.
    UI_6_1_IN_STATE = std::min(kStagePages - 1, best / kStagesPerPage);
    // Past the last stage the tables hold, open on the last page that has one, not on an empty page.
    if (const DataTableManager* tables = DataTableManager::Instance.get()) {
        const auto has_stage = [&](int page) {
            for (int k = 1; k <= kStagesPerPage; ++k)
                if (tables->refStage.contains(page * kStagesPerPage + k)) return true;
            return false;
        };
        // Searches downwards only: with a last stage of 65 and a start on page 9, it stops at page
        // 6.
        int page = UI_6_1_IN_STATE;
        while (page > 0 && !has_stage(page)) --page;
        // The loop also ends at page 0 without testing it, so this test is needed; if no page
        // qualifies, the page worked out above stays.
        if (has_stage(page)) UI_6_1_IN_STATE = page;
    }
    SetUI_1();
    SetUI_Skill_On_Off();
    SetUI_Lv();
    Check_Review();
    SetUI_Level_Label();
    // The red dots redo this after every recheck; the locks are right from the first frame too.
    Check_Btn_Unlock();
}

void GameScript_UI::on_destroy() {
    // The controller may outlive us within the unload: it must not call into a frame that is gone.
    handles_.reset();
    registration_.leave();
}

// Every slot of the wallet controller's hooks the frame answers, in one place.
void GameScript_UI::fill_gsm_hooks() {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // Without the controller no hook is filled and handles_ stays empty, which on_destroy can
    // still reset.
    if (gsm == nullptr) return;
    GSM_Hooks& h = gsm->hooks();
    // The lambdas capture this and read the fields when called, not now. The handles must
    // therefore be kept in handles_ and released before the frame goes.
    handles_ += h.menu_layer_open.fill([this] { return UI_1_STATE_BOOL; });
    handles_ += h.ui_toclose.fill([this] { toclose(); });
    handles_ += h.ui_setui_lv.fill([this] { SetUI_Lv(); });
    // The gem drone's choice (layer 6) opens over the battlefield when it is tapped.
    handles_ += gsm->frame_hooks().set_top_layer.fill([this](int layer) {
        // SetUI_1 takes no argument, so the layer must be stored before the redraw.
        UI_0_STATE = layer;
        SetUI_1();
    });
}

// Returns the field itself, not a copy, so a caller can assign the new tab through it. A new
// Tab_Group needs its own case here, or it would share the hero menu's state.
int& GameScript_UI::tab_state(Tab_Group g) {
    switch (g) {
        case Tab_Group::UI_1_IN: return UI_1_IN_STATE;
        case Tab_Group::UI_1_1_IN: return UI_1_1_IN_STATE;
        case Tab_Group::UI_1_2_IN: return UI_1_2_IN_STATE;
        case Tab_Group::UI_1_3_IN: return UI_1_3_IN_STATE;
        case Tab_Group::UI_0_3_EQ_TAP: return UI_STATE_0_3_EQ_TAP;
        case Tab_Group::UI_2_IN: return UI_2_IN_STATE;
        case Tab_Group::UI_2_IN_STATE_BREAK: return UI_2_IN_STATE_BREAK;
        case Tab_Group::UI_3_IN: return UI_3_IN_STATE;
        case Tab_Group::UI_3_1_IN: return UI_3_1_IN_STATE;
        case Tab_Group::UI_3_1_2_IN: return UI_3_1_2_IN_STATE;
        case Tab_Group::UI_3_1_2_1_IN: return UI_3_1_2_1_IN_STATE;
        case Tab_Group::UI_4_IN: return UI_4_IN_STATE;
        case Tab_Group::UI_4_1_IN: return UI_4_1_IN_STATE;
        case Tab_Group::UI_4_2_IN: return UI_4_2_IN_STATE;
        case Tab_Group::UI_4_3_IN: return UI_4_3_IN_STATE;
        case Tab_Group::UI_5_IN: return UI_5_IN_STATE;
        case Tab_Group::UI_5_1_IN: return UI_5_1_IN_STATE;
        case Tab_Group::UI_5_4_IN: return UI_5_4_IN_STATE;
        case Tab_Group::UI_6_IN: return UI_6_IN_STATE;
        case Tab_Group::UI_6_1_IN: return UI_6_1_IN_STATE;
        case Tab_Group::UI_INVEN_5_4: return UI_STATE_5_4_ADV;
        case Tab_Group::UI_7_IN: return UI_7_IN_STATE;
        case Tab_Group::UI_8_IN: return UI_8_IN_STATE;
        case Tab_Group::Inven_7_2: return UIState_7_2;
        case Tab_Group::UI_9_IN: return UI_9_IN_STATE;
        case Tab_Group::Inven_8_0_Setting: return UIState_8_0;
        case Tab_Group::UI_10_IN: return UI_10_IN_STATE;
        case Tab_Group::UI_10_2_IN: return UI_10_2_IN_STATE;
        case Tab_Group::UI_INVEN_10_BAG: return UI_STATE_10_BAG;
        case Tab_Group::UI_11_IN: return UI_11_IN_STATE;
        case Tab_Group::UI_11_IN_1_MONCL: return UI_11_IN_1_MONCL_STATE;
        case Tab_Group::UI_INVEN_11_2: return UI_STATE_11_2;
        case Tab_Group::UI_INVEN_11_4: return UI_STATE_11_4;
        case Tab_Group::UI_INVEN_11_5: return UI_STATE_11_5;
        case Tab_Group::UI_INVEN_12: return UI_STATE_12;
        case Tab_Group::UI_INVEN_12_0: return UI_STATE_12_0;
        case Tab_Group::UI_INVEN_13: return UI_STATE_13;
        case Tab_Group::UI_INVEN_13_1: return UI_STATE_13_1;
        case Tab_Group::UI_INVEN_13_2: return UI_STATE_13_2;
        case Tab_Group::UI_INVEN_13_3: return UI_STATE_13_3;
    }
    return UI_1_IN_STATE;  // unreachable: every group is listed
}

// Keeps a plain pointer without taking ownership. Duplicates are not filtered, and the order of
// adding decides which page a lookup by name finds first.
void GameScript_UI::add_page(UI_Page* p) {
    if (p != nullptr) pages_.push_back(p);
}

eng::Node* GameScript_UI::menu_panel(int n) const {
    // The size is cast to int so that the comparison stays signed, and a negative n is refused
    // before it is cast to an index.
    if (n < 0 || n >= static_cast<int>(UI_1.size())) return nullptr;
    return UI_1[static_cast<std::size_t>(n)].get(world());
}

UI_Page* GameScript_UI::page(const std::string& name) const {
    for (UI_Page* p : pages_) {
        // Destroyed nodes are passed over, so a later page of the same name can still be found.
        if (p->node().name() == name && !p->node().is_destroyed()) return p;
    }
    return nullptr;
}

bool GameScript_UI::gate_open() const { return State_Manager::gate_open(); }

void GameScript_UI::click_sound() const {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay_Click(0);
}

// The scene's manager wins over the rule book, and plain defaults come last, so callers get a
// valid reference in each case.
const UnlockLevels& GameScript_UI::unlock_levels() {
    if (Unlock_Lv_Manager::instance != nullptr) return *Unlock_Lv_Manager::instance;
    if (DataBaseScript::instance != nullptr) return DataBaseScript::instance->env().unlock_levels();
    // Static because a reference to it leaves the function.
    static const UnlockLevels defaults{};
    return defaults;
}

int GameScript_UI::player_level() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? keeper->gameData.playerLevel : 0;
}
