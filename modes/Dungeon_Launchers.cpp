/*
 * Starts battles from the lobby. Menu buttons send messages to the frame's node, and the handler
 * for each mode checks what that mode requires before calling go(). go() saves the player data,
 * writes the mode and stage to the preferences, and loads the battle scene once those writes have
 * succeeded. The preferences are thus the hand-over between the two scenes.
 */
#include "modes/Dungeon_Launchers.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Battle_Types.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

eng::Instance<GameScript_UI_Dungeon> GameScript_UI_Dungeon::instance;

namespace {

void need_ticket_message() {
    if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Need_Ticket();
}

}  // namespace

GameScript_UI_Dungeon::GameScript_UI_Dungeon() {
    // These strings are the contract with the senders: Dungeon_Frame's buttons and, for
    // play_mode_4, Btn_M5_Adv. A handler renamed here must be renamed there too.
    on_message("play_hunting", &GameScript_UI_Dungeon::play_hunting);
    on_message("play_boss", &GameScript_UI_Dungeon::play_boss);
    on_message("play_event", &GameScript_UI_Dungeon::play_event);
    on_message("play_basedefense", &GameScript_UI_Dungeon::play_basedefense);
    on_message("play_basedefense_1000", &GameScript_UI_Dungeon::play_basedefense_1000);
    on_message("play_mode_4", &GameScript_UI_Dungeon::play_mode_4);
}

bool GameScript_UI_Dungeon::gate_open() const { return State_Manager::gate_open(); }

// Tests the count and spends nothing. A missing wallet counts as having no ticket.
bool GameScript_UI_Dungeon::has_ticket(int mode) const {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) {
        eng::log_error("launch: no lobby wallet to take the tickets from");
        return false;
    }
    switch (mode) {
        case battle::M0: return gsm->OCCUPATION_TICKET > 0;
        case battle::M1_BOSSRAID: return gsm->RAIDTICKET > 0;
        case battle::M2_DEFENSE: return gsm->DEFENSE_TICKET > 0;
        case battle::M3_EVENT: return gsm->EVENT_TICKET > 0;
        default: return true;  // adventure needs none
    }
}

bool GameScript_UI_Dungeon::go(int mode, int stage, bool defence, int def_lv, int def_monnum) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // The save comes before the hand-over is written, so it is made even if the launch then fails.
    if (gsm != nullptr) gsm->PlayerData_Save(false);
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // The chain stops at the first write that fails, and a missing preference store counts as a
    // failure.
    bool written =
        prefs != nullptr && prefs->set_int(pref_keys::kMode, mode) && prefs->set_int(pref_keys::kStage, stage);
    // Other modes leave the two defence values as they were.
    if (written && defence) {
        written = prefs->set_int(pref_keys::kDefLv, def_lv) && prefs->set_int(pref_keys::kDefMonNum, def_monnum);
    }
    if (!written) {
        // A battle on a half-written hand-over would play the wrong stage.
        eng::log_error("launch: the hand-over of mode " + std::to_string(mode) + " stage " + std::to_string(stage) +
                       " was not written; the lobby stays");
        return false;
    }
    world().load_scene(scenes::kToBattle);
    return true;
}

void GameScript_UI_Dungeon::play_hunting(int stage) {
    if (!gate_open()) return;
    if (!has_ticket(battle::M0)) return;  // silently, as hunting has always done
    go(battle::M0, stage, false, 0, 0);
}

void GameScript_UI_Dungeon::play_boss(int stage) {
    if (!gate_open()) return;
    if (!has_ticket(battle::M1_BOSSRAID)) {
        need_ticket_message();
        return;
    }
    const DataBaseScript* book = DataBaseScript::instance;
    // A missing rule book or a failing check counts as no room, so the player gets the
    // full-inventory message in those cases too.
    const bool room =
        book != nullptr && rule_safe::call([&] { return book->Check_Go_Possible_BossRaid(); }, false, "raid room");
    if (!room) {
        if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Full_Inven();
        return;
    }
    go(battle::M1_BOSSRAID, stage, false, 0, 0);
}

void GameScript_UI_Dungeon::play_event(int stage) {
    if (!gate_open()) return;
    if (!has_ticket(battle::M3_EVENT)) {
        need_ticket_message();
        return;
    }
    go(battle::M3_EVENT, stage, false, 0, 0);
}

void GameScript_UI_Dungeon::play_basedefense() {
    if (!gate_open()) return;
    if (!has_ticket(battle::M2_DEFENSE)) {
        need_ticket_message();
        return;
    }
    // The zeros are written out, which clears the 50 and 1000 that an earlier 1,000-kill start may
    // have left in the preferences.
    go(battle::M2_DEFENSE, 0, true, 0, 0);
}

void GameScript_UI_Dungeon::play_basedefense_1000() {
    // The 1,000-kill start does not test the input gate.
    if (!has_ticket(battle::M2_DEFENSE)) {
        need_ticket_message();
        return;
    }
    go(battle::M2_DEFENSE, 0, true, 50, 1000);
}

void GameScript_UI_Dungeon::play_mode_4(int stage) {
    if (!gate_open()) return;
    go(battle::M4_ADV, stage, false, 0, 0);
}

namespace modes {

// The launchers must sit on the frame's own node, because that is where the buttons send their
// messages.
void build_launchers_part(eng::World&, GameScript_UI& ui) { ui.node().add<GameScript_UI_Dungeon>(); }

}  // namespace modes
