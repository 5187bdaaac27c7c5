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

struct GSM_Hooks {
    // ---- lobby frame and scene state (lobby layer) ----
    std::function<bool()> input_gate_open;    // State_Manager::UI_ACTIVE (empty: open)
    std::function<void(bool open)> set_input_gate;  // the hub's modal popups close and open it
    std::function<void(int next_level)> lv_up_closed;  // the level-up popup closed: unlock effects, new menu
    std::function<bool()> menu_layer_open;    // GameScript_UI::UI_1_STATE_BOOL (empty: none open)
    std::function<void()> set_scene_lobby;    // State_Manager::State_Scene_This = LOBBY
    std::function<void()> ui_toclose;         // GameScript_UI::toclose
    std::function<void()> ui_setui_lv;        // GameScript_UI::SetUI_Lv (besides our own header)
    std::function<void()> bgm_set;            // BGM_MANAGER::SetBgm

    // ---- the hero and allies (Player_Hero_Lobby, Parts_Friends) ----
    // The four skill charges ULT_Stream; empty: the preferences keep their values.
    std::function<std::array<float, 4>()> hero_skill_charges;
    // Unlimited ammunition running (POWERUP_MODE entry 2); empty: false.
    std::function<bool()> hero_unlimited_ammo;
    std::function<void()> hero_set_gun;          // Player_Hero_Lobby::SetPlayer_Gun
    std::function<void()> hero_set_player_data;  // Player_Hero_Lobby::SetPlayerData
    std::function<void(int friend_index)> friend_set_gun;  // 1 or 2: Parts_Friends::SetPlayer_Gun

    // ---- feedback hub (EffectManager) ----
    std::function<void(double power, int up_power)> power_change_popup;  // LOBBY_POWER_CHANGE_POPUP
    std::function<void(int kind, int index, int count)> popup_eq_draw_1x;  // Make_Popup_Eq_Draw_1x
    std::function<void()> popup_full_inventory;                           // Popup_Msg_Full_Inven
    std::function<void(int old_level)> system_message_lvup;               // SystemMessage_LVUP
    std::function<void(int clip)> audio_success;                          // AudioPlay_Success
    // Spawns SystemMessageOb_Weapon_BluePrint and sends it "GetNum_" with the weapon.
    std::function<void(int weapon)> blueprint_message;

    // ---- drop spawner (ItemManager): level rewards by supply drone ----
    // `credited`: the reward is already in the record, so the pickup that
    // flies is only its picture; otherwise the pickup credits it when taken.
    std::function<void(int weapon, bool credited)> make_weapon_lobby;
    std::function<void(int material, int count, bool credited)> make_material_lobby;

    // ---- scene animations ----
    std::function<void(const std::string& trigger)> cam_trigger;  // Ani_Cam: "CAM_0".."CAM_2"
    std::function<void()> ani_gold;
    std::function<void()> ani_gem;

    // ---- the save road's refreshers, in the order the save calls them ----
    std::function<void()> red_dots;               // Redon_Lobby::Check_Red_Icon
    std::function<void()> fast_quest_clear;       // FastQuest::Check_Fast_Quest_Clear
    std::function<void()> shop_draw_ui;           // Shop_Script::SetUI_Draw_UI
    std::function<void()> quest_rows;             // Quest_Script::SetUI_Invens_Quest
    std::function<void()> option_saved_time;      // Game_Option::SetUI_Social_Saved_Time
    std::function<void()> option_login;           // Game_Option::SetUI_Login
    std::function<void()> accessories_ui;         // GameScript_Accessories::SetUI_Accessories
    std::function<void()> dungeon_ui;             // Lobby_Dungeon_Manager::SetUI_Dungeon

    // ---- kills ----
    std::function<void()> fast_quest_enemy_kill;  // FastQuest::Check_Fast_Quest_Clear_Enemy_Kill
    std::function<void(int new_level)> level_up_event;  // analytics; no effect
};
