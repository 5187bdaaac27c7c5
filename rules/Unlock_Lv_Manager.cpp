/*
 * Points an existing rule book at this component's levels on awake and detaches them on destroy.
 */
#include "rules/Unlock_Lv_Manager.hpp"

#include "rules/DataBaseScript.hpp"

eng::Instance<Unlock_Lv_Manager> Unlock_Lv_Manager::instance;

void Unlock_Lv_Manager::awake() {
    registration_.enter(world(), this);
    if (DataBaseScript::instance != nullptr) DataBaseScript::instance->env().unlock = this;
}

void Unlock_Lv_Manager::on_destroy() {
    registration_.leave();
    // Another component may have taken over; its levels must stay wired.
    if (DataBaseScript::instance != nullptr && DataBaseScript::instance->env().unlock == this) {
        DataBaseScript::instance->env().unlock = nullptr;
    }
}
