#pragma once
// What the lobby's wallet and battle controller reads and calls outside
// itself. Every slot is optional: an empty slot is a no-op (or reads its
// neutral value), so the lobby runs before the subsystems that fill them
// exist. Slots for the combat peers (hero, feedback hub, drop spawner) are
// filled by those peers when they register; the lobby frame, quests, shop,
// options and battle-mode panels fill theirs when their behaviours start and
// empty them when they go.

#include <array>
#include <functional>
#include <string>

#include "engine/hook.hpp"

class DataBaseScript;
class DataBaseScript_Eq;
class DataBaseScript_Etc;
class DataStreamManager;
class DataTableManager;
struct GameData;
namespace plat {
class PrefStore;
}

// The data and rules the controller works on. Empty members are taken in the
// creation step from the running game's instances (the save keeper, the
// timer manager in the world's services, the rule book, the preference store).
struct GSM_Env {
    std::function<GameData*()> record;  // the live save record
    std::function<void()> save_data;    // DataManager::SaveData
    DataStreamManager* stream = nullptr;
    DataBaseScript* book = nullptr;
    DataBaseScript_Eq* eq = nullptr;
    DataBaseScript_Etc* etc = nullptr;
    const DataTableManager* tables = nullptr;
    plat::PrefStore* prefs = nullptr;
};

// The order keys of the save road's refreshers (GameScript_GSM::
// save_refreshers()), run after the save entry is written; the
// controller's own steps take their places between them.
enum GSM_SaveStep : int {
    kSaveMaterialLabels = 9,  // the controller: SetUI_Material
    kSaveRedDots,             // Redon_Lobby::Check_Red_Icon
    kSaveAutosaveClock,       // the controller: the 15 s autosave clock restarts
    kSaveGuideQuest,          // FastQuest::Check_Fast_Quest_Clear
    kSaveHeader,              // the controller: SetUI_Power_Bot
    kSaveShopPrices,          // Shop_Script::SetUI_Draw_UI
    kSaveQuestRows,           // Quest_Script::SetUI_Invens_Quest
    kSaveOptionSavedTime,     // Game_Option::SetUI_Social_Saved_Time
    kSaveOptionLogin,         // Game_Option::SetUI_Login
    kSaveAccessories,         // GameScript_Accessories::SetUI_Accessories
    kSaveBattleModes,         // Lobby_Dungeon_Manager::SetUI_Dungeon
    kSavePaidLooks,           // the looks of paying buttons whose screens refill no other way
};

// Each slot is filled with fill(), whose handle the filler keeps: the slot
// empties when the filler goes.
struct GSM_Hooks {
    // ---- lobby frame and scene state (lobby layer) ----
    eng::Hook<bool()> input_gate_open;             // State_Manager::UI_ACTIVE (empty: open)
    eng::Hook<void(bool open)> set_input_gate;     // the hub's modal popups close and open it
    eng::Hook<void(int next_level)> lv_up_closed;  // the level-up popup closed: unlock effects, new menu
    eng::Hook<bool()> menu_layer_open;             // GameScript_UI::UI_1_STATE_BOOL (empty: none open)
    eng::Hook<void()> set_scene_lobby;             // State_Manager::State_Scene_This = LOBBY
    eng::Hook<void()> ui_toclose;                  // GameScript_UI::toclose
    eng::Hook<void()> ui_setui_lv;                 // GameScript_UI::SetUI_Lv (besides our own header)

    // ---- the hero and allies (Player_Hero_Lobby) ----
    // The four skill charges ULT_Stream; empty: the preferences keep their values.
    eng::Hook<std::array<float, 4>()> hero_skill_charges;
    // Unlimited ammunition running (POWERUP_MODE entry 2); empty: false.
    eng::Hook<bool()> hero_unlimited_ammo;
    eng::Hook<void()> hero_set_gun;          // Player_Hero_Lobby::SetPlayer_Gun
    eng::Hook<void()> hero_set_player_data;  // Player_Hero_Lobby::SetPlayerData

    // ---- feedback hub (EffectManager) ----
    eng::Hook<void(double power, int up_power)> power_change_popup;    // LOBBY_POWER_CHANGE_POPUP
    eng::Hook<void(int kind, int index, int count)> popup_eq_draw_1x;  // Make_Popup_Eq_Draw_1x
    eng::Hook<void()> popup_full_inventory;                            // Popup_Msg_Full_Inven
    eng::Hook<void(int old_level)> system_message_lvup;                // SystemMessage_LVUP
    eng::Hook<void(int clip)> audio_success;                           // AudioPlay_Success
    // Spawns SystemMessageOb_Weapon_BluePrint and sends it "GetNum_" with the weapon.
    eng::Hook<void(int weapon)> blueprint_message;

    // ---- drop spawner (ItemManager): level rewards by supply drone ----
    // `credited`: the reward is already in the record, so the pickup that
    // flies is only its picture; otherwise the pickup credits it when taken.
    eng::Hook<void(int weapon, bool credited)> make_weapon_lobby;
    eng::Hook<void(int material, int count, bool credited)> make_material_lobby;

    // ---- scene animations ----
    eng::Hook<void(const std::string& trigger)> cam_trigger;  // Ani_Cam: "CAM_0".."CAM_2"
    eng::Hook<void()> ani_gold;
    eng::Hook<void()> ani_gem;

    // ---- kills ----
    eng::Hook<void()> fast_quest_enemy_kill;        // FastQuest::Check_Fast_Quest_Clear_Enemy_Kill
    eng::Hook<void(int new_level)> level_up_event;  // analytics; no effect
};

// The lobby frame's answers in the engine's hook form.
struct GSM_Frame_Hooks {
    // GameScript_UI: UI_0_STATE = layer, then SetUI_1 (the gem drone opens its choice, layer 6).
    eng::Hook<void(int layer)> set_top_layer;
};
