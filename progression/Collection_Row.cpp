/*
 * Ties a row's refills to its start, its enabling and the saves, and hangs effect copies under its
 * frame. Derived rows supply SETUI and the anchor node.
 */
#include "progression/Collection_Row.hpp"

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "engine/node.hpp"
#include "lobby/UIEF_W_Script.hpp"

void Collection_Row::start() {
    FirstRun = true;
    // The paying buttons read their handlers' rule again after every save.
    if (GameScript_GSM* g = GameScript_GSM::instance)
        save_refresh_ = save_refresh::add_screen_refresher(*g, kSavePaidLooks, node(), [this] { SETUI(); });
    SETUI();
}

void Collection_Row::on_enable() {
    // An enable that comes before start is skipped, because start does the first fill itself.
    if (FirstRun) SETUI();
}

void Collection_Row::UIEF_ON(int effect) { effect_under(effect, effect_anchor()); }

void Collection_Row::effect_under(int effect, eng::Node* at) const {
    UIEF_W_Script* ef = UIEF_W_Script::instance;
    if (ef == nullptr || at == nullptr) return;
    if (eng::Node* made = ef->make_row_effect(effect, at)) {
        made->set_local_position({0.0f, 0.0f});
        made->set_local_scale({1.0f, 1.0f});
    }
}
