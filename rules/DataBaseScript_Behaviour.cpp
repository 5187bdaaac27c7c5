/*
 * Owns the rule objects and publishes them as the current instances from awake until on_destroy;
 * the display half and the pool are built from the book, so the book is constructed first.
 */
#include "rules/DataBaseScript_Behaviour.hpp"

#include <utility>

#include "rules/Unlock_Lv_Manager.hpp"

DataBaseScript_Behaviour::DataBaseScript_Behaviour(RuleEnv env, const RuleLimits& limits)
    : book_(std::move(env), limits), etc_(book_), pool_(book_) {}

void DataBaseScript_Behaviour::awake() {
    book_registration_.enter(world(), &book_);
    eq_registration_.enter(world(), &book_.eq());
    etc_registration_.enter(world(), &etc_);
    pool_registration_.enter(world(), &pool_);
    // An unlock-level component that registered first is picked up now.
    if (book_.env().unlock == nullptr && Unlock_Lv_Manager::instance != nullptr) {
        book_.env().unlock = Unlock_Lv_Manager::instance;
    }
    // Kept last, so the hook runs with the registrations and the unlock component in place.
    if (book_.env().on_ready) book_.env().on_ready();
}

void DataBaseScript_Behaviour::on_destroy() {
    pool_registration_.leave();
    etc_registration_.leave();
    eq_registration_.leave();
    book_registration_.leave();
}
