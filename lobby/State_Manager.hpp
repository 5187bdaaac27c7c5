#pragma once
// The process-wide scene state: the lobby's input gate, the kind of the
// current scene and the long-lived managers' ready flags. Created once, in
// the first scene, on an object that survives scene loads; everyone reaches
// it through State_Manager::instance (nullptr before it exists, so readers
// check it).

#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

enum class STATE_SCENE { LOADING = 0, LOBBY = 1, GAME_BATTLE = 2, GAME_SURVIVAL = 3 };

const char* state_scene_name(STATE_SCENE s);

class State_Manager : public eng::Behaviour {
public:
    static eng::Instance<State_Manager> instance;

    // The input gate: true lets the lobby's openers act. One flag, no nesting:
    // a modal popup clears it when it opens and sets it when it closes.
    bool UI_ACTIVE = true;
    STATE_SCENE State_Scene_This = STATE_SCENE::LOBBY;
    bool ON_DataManager = false;        // the save keeper finished its start step
    bool ON_DataStreamManager = false;  // the timer manager ran its creation step
    bool ON_DataBase = false;           // the rule book ran its creation step

    // Creation step: registers, opens the gate, clears the ready flags, marks
    // LOBBY, writes "play10x" = 0 and "LOBBY_INVEN" = 0, and fills the lower
    // subsystems' ready hooks and the script's gate probe.
    void awake() override;
    // Managers built after this one in the same build have run their creation
    // steps by now: their flags and hooks are taken here.
    void start() override;
    void on_destroy() override;

    // "open LOBBY" / "closed LOADING" (the script command "gate").
    std::string describe() const;

    // Gate test for handlers: true when the gate is open (or no holder exists,
    // as in a scene started on its own in a test).
    static bool gate_open() { return instance == nullptr || instance->UI_ACTIVE; }
    static void set_gate(bool open) {
        if (instance != nullptr) instance->UI_ACTIVE = open;
    }
    static void set_scene_state(STATE_SCENE s) {
        if (instance != nullptr) instance->State_Scene_This = s;
    }

private:
    void take_ready_flags();
    eng::Registration<State_Manager> registration_;
    eng::HookHandles handles_;  // the world's gate probe, the keeper's and the timers' questions
};
