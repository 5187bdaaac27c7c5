/*
 * Registers itself as the shared instance and listens for the wallet controller's level-ups,
 * keeping the subscription handle until destruction, when it is released first.
 */
#include "lobby/Game_Analy.hpp"

#include "combat/GameScript_GSM.hpp"
#include "engine/world.hpp"

eng::Instance<Game_Analy> Game_Analy::instance;

void Game_Analy::awake() { registration_.enter(world(), this); }

void Game_Analy::start() {
    if (GameScript_GSM* g = GameScript_GSM::instance)
        handles_ += g->hooks().level_up_event.fill([this](int level) { Level_Up_Event(level); });
}

void Game_Analy::on_destroy() {
    handles_.reset();
    registration_.leave();
}
