// The wallet loaded from the save record and the save road back into it.

#include "combat/GameScript_GSM.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

void GameScript_GSM::PlayerData_Load() {
    GameData* gd = record();
    if (gd == nullptr) {
        eng::log_error("lobby: no save record to load the wallet from");
        return;
    }
    load(*gd);
    // A record the keeper has not filled yet (the lobby as the process's
    // first scene) has no equipped weapon: its power waits for the reload.
    if (env_.book != nullptr && gd->Weapon_Equiped[0] != 0) {
        POWER = rule_safe::call([&] { return power_recount_.total(*env_.book); }, gd->Power, "total power");
        gd->Power = POWER;
    }
    loaded_ = true;
}

void GameScript_GSM::PlayerData_Save(bool Bool_With_Power_Popup_) {
    save_requested_ = false;
    ++saves_made_;
    GameData* gd = record();
    if (gd == nullptr || !loaded_) {
        // Without a loaded wallet a save would write zeros over the record.
        AutoSaveTime_Stream = 0.0f;
        eng::log_error("lobby: save skipped, the wallet was never loaded");
        return;
    }
    // Power before and after, with the toast when it changed.
    up_power = 0;
    Saved_Power = gd->Power;
    if (env_.book != nullptr)
        POWER = rule_safe::call([&] { return power_recount_.total(*env_.book); }, POWER, "total power");
    up_power = eng::trunc_to_int(POWER - Saved_Power);
    if (up_power != 0 && Bool_With_Power_Popup_) hook (&GSM_Hooks::power_change_popup)(POWER, up_power);

    // The wallet into the record.
    store(*gd);

    // The hero's skill charges, committed with the save's entry; a charge the
    // store already holds (most are full, or unchanged since the last save)
    // is not staged again.
    if (const auto& charges = hook(&GSM_Hooks::hero_skill_charges); charges && env_.prefs != nullptr) {
        const std::array<float, 4> ct = charges();
        for (std::size_t i = 0; i < ct.size(); ++i) {
            const auto key = pref_keys::skill_ct(static_cast<int>(i));
            if (!key) continue;
            const std::optional<plat::PrefValue> held = env_.prefs->get(*key);
            if (!held || *held != plat::PrefValue(ct[i])) env_.prefs->stage(*key, ct[i]);
        }
    }

    // The encrypted save entry, once the record holds all of the above (the
    // keeper copies the buff timers and ticket countdowns in as it writes).
    run(env_.save_data);

    // Then everything that shows saved values is refreshed, in order: labels,
    // red dots, autosave clock, guide quest, header, shop prices, quest rows,
    // cloud time, sign-in, accessories, battle modes.
    save_refreshers_.notify();
}

void GameScript_GSM::request_save() {
    if (world().in_step()) save_requested_ = true;
    else PlayerData_Save(false);
}

void GameScript_GSM::save_if_requested() {
    if (save_requested_) PlayerData_Save(false);
}

void GameScript_GSM::PlayerData_Save_and_Player_Data_Chanage(bool Bool_With_Power_Popup_) {
    PlayerData_Save(Bool_With_Power_Popup_);
    run(&GSM_Hooks::hero_set_player_data);
}

void GameScript_GSM::SetUI_Power_Bot() {
    if (UI_Lobby_Header* h = Header.get(world())) h->SetUI_Lv(LV, EXP, POWER);
    run(&GSM_Hooks::ui_setui_lv);
}
