#include "rules/Unlock_Lv_Manager.hpp"

#include "rules/DataBaseScript.hpp"

Unlock_Lv_Manager* Unlock_Lv_Manager::instance = nullptr;

void Unlock_Lv_Manager::awake() {
    instance = this;
    if (DataBaseScript::instance != nullptr) DataBaseScript::instance->env().unlock = this;
}

void Unlock_Lv_Manager::on_destroy() {
    if (instance == this) instance = nullptr;
    if (DataBaseScript::instance != nullptr && DataBaseScript::instance->env().unlock == this) {
        DataBaseScript::instance->env().unlock = nullptr;
    }
}
