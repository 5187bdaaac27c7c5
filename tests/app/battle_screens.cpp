/*
 * Brings the real battle scene to a chosen screen so that tests can look at it. open writes the
 * mode and stage to the preferences, loads the scene, lets its start delay pass and then drives
 * the battle's own handlers. Failures are noted on the lobby walk under the name path builds, and
 * open returns false.
 */
#include "tests/app/battle_screens.hpp"

#include "data/PrefKeys.hpp"
#include "engine/clock.hpp"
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
    return "?";
}

std::string path(int mode, Screen s) { return "battle mode " + std::to_string(mode) + " / " + name(s); }

bool open(lobby_walk::LobbyWalk& lobby, int mode, Screen screen) {
    eng::World& w = lobby.world();
    plat::PrefStore& prefs = *w.services().get<plat::PrefStore>();
    // The mode and stage must be stored before the scene loads, so that they are in place when the
    // battle starts.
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
    // Seconds become frames at 60 each, with one second beyond the start wait: a wait of 2 would
    // give 180 frames.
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
            // Gold and materials are handed out before the battle ends, so the result screen has
            // rewards to show.
            GameScript_Hunting::instance->GetGold(1000);
            GameScript_Hunting::instance->Get_Materials(3, 2);
            if (screen == Screen::Clear) ui.GameClear();
            else ui.GameOver();
            lobby.frames(static_cast<int>((GameScript_UI_Hunting::kEndWait + 3.0f) * 60.0f));
            break;
    }
    return true;
}

}  // namespace battle_screens
