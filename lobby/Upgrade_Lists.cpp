/*
 * Refreshes whole groups of upgrade rows by calling SetUI on each stored row. Both managers
 * register themselves in awake, and their row lists are filled from outside.
 */
#include "lobby/Upgrade_Lists.hpp"

#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "lobby/Upgrade_Row.hpp"
#include "rules/DataBaseScript.hpp"

eng::Instance<Lobby_0_Upgrade_Manager> Lobby_0_Upgrade_Manager::instance;
eng::Instance<Base_Manager> Base_Manager::instance;

void Lobby_0_Upgrade_Manager::awake() { registration_.enter(world(), this); }

void Lobby_0_Upgrade_Manager::Check_UI_Stat() {
    DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    if (keeper == nullptr || book == nullptr) return;
    // At the cap the ability-0 row hides and the ability-99 row shows; with a cap of 50, level 49
    // still shows the first.
    const bool capped = keeper->gameData.Ability_Lv[0] >= book->MAXLV_SURVIVOR_ABILITY(0);
    if (eng::Node* n = BTN_STAT_0_DAMUP.get(world())) n->set_active(!capped);
    if (eng::Node* n = BTN_STATE_99_DAMUP2.get(world())) n->set_active(capped);
}

void Lobby_0_Upgrade_Manager::SetUI_Onoff_Invens() {
    // Settles which of the two rows is active before the refill.
    Check_UI_Stat();
    for (Upgrade_Row* row : Invens_Stats) {
        if (row != nullptr) row->SetUI();
    }
}

void Base_Manager::awake() { registration_.enter(world(), this); }

void Base_Manager::SetUI_Invens() {
    for (Upgrade_Row* row : Invens_Zombie_Upgrade) {
        if (row != nullptr) row->SetUI();
    }
}
