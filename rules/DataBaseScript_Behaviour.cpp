#include "rules/DataBaseScript_Behaviour.hpp"

#include <utility>

#include "rules/Unlock_Lv_Manager.hpp"

DataBaseScript_Behaviour::DataBaseScript_Behaviour(RuleEnv env, const RuleLimits& limits)
    : book_(std::move(env), limits), etc_(book_), pool_(book_) {}

DataBaseScript_Behaviour::~DataBaseScript_Behaviour() { unregister(); }

void DataBaseScript_Behaviour::awake() {
    DataBaseScript::instance = &book_;
    DataBaseScript_Eq::instance = &book_.eq();
    DataBaseScript_Etc::instance = &etc_;
    Random_Manager::intance = &pool_;
    // An unlock-level component that registered first is picked up now.
    if (book_.env().unlock == nullptr && Unlock_Lv_Manager::instance != nullptr) {
        book_.env().unlock = Unlock_Lv_Manager::instance;
    }
    if (book_.env().on_ready) book_.env().on_ready();
}

void DataBaseScript_Behaviour::on_destroy() { unregister(); }

void DataBaseScript_Behaviour::unregister() {
    if (DataBaseScript::instance == &book_) DataBaseScript::instance = nullptr;
    if (DataBaseScript_Eq::instance == &book_.eq()) DataBaseScript_Eq::instance = nullptr;
    if (DataBaseScript_Etc::instance == &etc_) DataBaseScript_Etc::instance = nullptr;
    if (Random_Manager::intance == &pool_) Random_Manager::intance = nullptr;
}
