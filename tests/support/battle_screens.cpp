/*
 * Takes the world of a lobby walk into a battle and holds it at one screen for a test to look at.
 * open writes the mode and stage to the preferences, loads the scene and calls the interface's own
 * pause or end methods. set_tickets and double_reward then work on the result it left standing.
 * They find the battle through its singletons, which are null when none stands, so those are
 * checked on each call. What goes wrong is noted in the walk as a problem, under the name path()
 * gives.
 */
#include "tests/support/battle_screens.hpp"

#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/prefs.hpp"
#include "tests/support/lobby_walk.hpp"

namespace battle_screens {

const char* name(Screen s) {
    switch (s) {
        case Screen::Field: return "field";
        case Screen::Pause: return "pause";
        case Screen::Clear: return "clear";
        case Screen::Failure: return "failure";
    }
    // Reached only by a value outside the four screens.
    return "?";
}

std::string path(int mode, Screen s) { return "battle mode " + std::to_string(mode) + " / " + name(s); }

bool open(lobby_walk::LobbyWalk& lobby, int mode, Screen screen) {
    eng::World& w = lobby.world();
    plat::PrefStore& prefs = *w.services().get<plat::PrefStore>();
    // The load below is given just a scene name, so mode and stage have to be stored before it.
    prefs.set_int(pref_keys::kMode, mode);
    prefs.set_int(pref_keys::kStage, 1);
    const std::string where = path(mode, screen);
    // Loaded straight from a paused battle, as no player can: unpaused first.
    w.clock().set_time_scale(1.0f);
    if (!w.load_scene_now(scenes::kBattle) || GameScript_UI_Hunting::instance == nullptr ||
        GameScript_Hunting::instance == nullptr) {
        lobby.note_problem(where + ": the battle did not load");
        return false;
    }
    // One second past the start wait, in frames of 1/60 s: a wait of 2 s would give (2 + 1) * 60 =
    // 180 frames.
    lobby.frames(static_cast<int>((GameScript_UI_Hunting::kStartWait + 1.0f) * 60.0f));
    GameScript_UI_Hunting& ui = *GameScript_UI_Hunting::instance;
    switch (screen) {
        case Screen::Field: break;
        case Screen::Pause:
            ui.topause();
            lobby.frames(2);
            if (ui.State_Game_Hunting != battle::PAUSE) {
                lobby.note_problem(where + ": the battle did not pause");
                return false;
            }
            break;
        case Screen::Clear:
        case Screen::Failure:
            GameScript_Hunting::instance->GetGold(1000);
            GameScript_Hunting::instance->Get_Materials(3, 2);
            if (screen == Screen::Clear) ui.GameClear();
            else ui.GameOver();
            lobby.frames(static_cast<int>((GameScript_UI_Hunting::kEndWait + 3.0f) * 60.0f));
            break;
    }
    return true;
}

void set_tickets(lobby_walk::LobbyWalk& lobby, int mode, int n) {
    GameData& r = lobby.record();
    // Indexed by mode, 0 to 3, as is wallet below; both must keep the same order.
    int* held[4] = {&r.OccupationTicket, &r.RaidTicket, &r.DefenseTicket, &r.EventTicket};
    GameScript_GSM* g = GameScript_GSM::instance;
    int* wallet[4] = {nullptr, nullptr, nullptr, nullptr};
    if (g != nullptr) {
        wallet[0] = &g->OCCUPATION_TICKET;
        wallet[1] = &g->RAIDTICKET;
        wallet[2] = &g->DEFENSE_TICKET;
        wallet[3] = &g->EVENT_TICKET;
    }
    // A mode outside 0 to 3 has no tickets, and nothing is changed or refreshed for it.
    if (mode < 0 || mode >= 4) return;
    *held[mode] = n;
    if (wallet[mode] != nullptr) *wallet[mode] = n;
    // Refreshed after both writes, so that the result shows n whichever of the two it reads.
    if (GameScript_Hunting::instance != nullptr) GameScript_Hunting::instance->SetUI_Result_Tickets();
    lobby.frames(2);
}

bool double_reward(lobby_walk::LobbyWalk& lobby) {
    GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance;
    if (ui == nullptr) return false;
    eng::Node* x2 = ui->UI_REWARD2X.get(lobby.world());
    // Without the panel, press gets nullptr and notes the missing button; the answer then depends
    // on the end panel alone.
    lobby.press(x2 != nullptr ? x2->find_child("BTN_REWARD2X") : nullptr, "x2");
    lobby.frames(120);
    // Read again, as the battle may have gone during those 120 frames.
    ui = GameScript_UI_Hunting::instance;
    const eng::Node* done = ui != nullptr ? ui->UI_REWARD2X_END.get(lobby.world()) : nullptr;
    return done != nullptr && done->active_in_hierarchy();
}

eng::Node* ui_root(lobby_walk::LobbyWalk& lobby) {
    if (GameScript_UI_Hunting::instance == nullptr) return nullptr;
    for (eng::Node* n : lobby.world().roots())
        if (!n->is_destroyed() && n->name() == "UI Root") return n;
    return nullptr;
}

}  // namespace battle_screens
