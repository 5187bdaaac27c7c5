#include "lobby/CombatHooks.hpp"

#include "combat/GameScript_GSM.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "lobby/Lobby_Popup.hpp"
#include "lobby/State_Manager.hpp"

namespace lobby {

void connect_combat_hooks() {
  GSM_Hooks& hooks = GameScript_GSM::shared_hooks();
  hooks.input_gate_open = [] { return State_Manager::gate_open(); };
  hooks.set_input_gate = [](bool open) { State_Manager::set_gate(open); };
  hooks.lv_up_closed = [](int next_level) { lobby::level_up_closed(next_level); };
  hooks.set_scene_lobby = [] { State_Manager::set_scene_state(STATE_SCENE::LOBBY); };
  // Leaving the game saves the lobby's working wallet, not only the record.
  if (DataManager* keeper = DataManager::Instance()) {
    keeper->hooks().save_working_copy = [keeper] {
      if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save(false);
      else keeper->SaveData();
    };
  }
}

void create_combat_managers(eng::World& world) { TrackingManager::create_persistent(world); }

}  // namespace lobby
