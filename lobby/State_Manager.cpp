/*
 * Keeps the lobby's input gate, the current scene kind and the managers' ready flags in one object
 * that others read through its instance. Creation resets all of them and then looks for the
 * managers; the start step looks again for those that came later.
 */
#include "lobby/State_Manager.hpp"

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"

eng::Instance<State_Manager> State_Manager::instance;

const char* state_scene_name(STATE_SCENE s) {
    switch (s) {
        case STATE_SCENE::LOADING: return "LOADING";
        case STATE_SCENE::LOBBY: return "LOBBY";
        case STATE_SCENE::GAME_BATTLE: return "GAME_BATTLE";
        case STATE_SCENE::GAME_SURVIVAL: return "GAME_SURVIVAL";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "UNKNOWN";
}

void State_Manager::awake() {
    registration_.enter(world(), this);
    UI_ACTIVE = true;
    ON_DataManager = false;
    ON_DataStreamManager = false;
    ON_DataBase = false;
    State_Scene_This = STATE_SCENE::LOBBY;
    // With no preference store the two resets are skipped.
    if (auto* prefs = world().services().get<plat::PrefStore>()) {
        prefs->set_int(pref_keys::kPlay10x, 0);
        prefs->set_int(pref_keys::kLobbyInven, 0);
    }
    handles_ += world().debug_hooks().input_gate.fill([this] { return describe(); });
    // Must follow the clearing above, which would otherwise wipe flags just taken.
    take_ready_flags();
}

void State_Manager::start() { take_ready_flags(); }

void State_Manager::take_ready_flags() {
    // The timer manager and the rule book set their flags in their creation
    // steps; seeing them registered means those steps ran.
    if (world().services().get<DataStreamManager>() != nullptr) ON_DataStreamManager = true;
    if (DataBaseScript::instance != nullptr) ON_DataBase = true;
    if (auto* stream = world().services().get<DataStreamManager>()) {
        auto& h = stream->hooks();
        // The emptiness test lets this method run twice without filling a hook again.
        // GAME_SURVIVAL does not count as in battle.
        if (!h.in_battle) handles_ += h.in_battle.fill([this] { return State_Scene_This == STATE_SCENE::GAME_BATTLE; });
    }
    if (auto* keeper = DataManager::Instance()) {
        auto& h = keeper->hooks();
        // This flag waits for the keeper's own call; finding the keeper is not enough.
        if (!h.set_ready_flag) handles_ += h.set_ready_flag.fill([this] { ON_DataManager = true; });
    }
}

void State_Manager::on_destroy() {
    handles_.reset();
    registration_.leave();
}

std::string State_Manager::describe() const {
    return std::string(UI_ACTIVE ? "open " : "closed ") + state_scene_name(State_Scene_This);
}
