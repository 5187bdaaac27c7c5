/*
 * Answers the combat layer's hooks with lobby calls, so that combat needs no knowledge of the
 * lobby. A behaviour on a persistent root fills the slots in awake() and holds their handles until
 * it is destroyed. A separate function creates the combat managers that outlast scenes.
 */
#include "lobby/CombatHooks.hpp"

#include "combat/BGM_MANAGER.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Popup.hpp"
#include "lobby/State_Manager.hpp"

namespace lobby {

namespace {

// Fills the combat controllers' shared slots while it lives.
class CombatHookFiller : public eng::Behaviour {
public:
    // The keeper's slot is filled only if DataManager exists when this runs, so the keeper must be
    // made first; there is no second try.
    void awake() override {
        GSM_Hooks& hooks = GameScript_GSM::shared_hooks();
        handles_ += hooks.input_gate_open.fill([] { return State_Manager::gate_open(); });
        handles_ += hooks.set_input_gate.fill([](bool open) { State_Manager::set_gate(open); });
        handles_ += hooks.lv_up_closed.fill([](int next_level) { lobby::level_up_closed(next_level); });
        handles_ += hooks.set_scene_lobby.fill([] { State_Manager::set_scene_state(STATE_SCENE::LOBBY); });
        // Leaving the game saves the lobby's working wallet, not only the
        // record, with the pickups that would collect themselves credited.
        if (DataManager* keeper = DataManager::Instance()) {
            handles_ += keeper->hooks().save_working_copy.fill([keeper] {
                // The controller is looked up at the moment of the save, since this hook outlives
                // scenes and there may be no controller then; the record alone is saved in that
                // case.
                if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->Leave_Lobby_And_Save();
                else keeper->SaveData();
            });
        }
    }
    void on_destroy() override { handles_.reset(); }

private:
    eng::HookHandles handles_;
};

}  // namespace

void connect_combat_hooks(eng::World& world) {
    eng::Node* root = world.create(kCombatHooksRoot);
    // Without this a scene load would take the object away, and on_destroy() would empty the
    // combat slots.
    root->set_persistent();
    root->add<CombatHookFiller>();
}

void create_combat_managers(eng::World& world) {
    TrackingManager::create_persistent(world);
    BGM_MANAGER::create_persistent(world);
}

}  // namespace lobby
