/*
 * Compares the wallet with the sweep price of the button's mode and dims the picture to match. One
 * method does this for the start, the save hook and each later enabling.
 */
#include "modes/Btn_Alpha_Dungeon.hpp"

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "modes/Dungeon_Pass_Actions.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

void Btn_Alpha_Dungeon::start() {
    started_ = true;
    if (GameScript_GSM* g = GameScript_GSM::instance)
        handles_ += save_refresh::add_screen_refresher(*g, kSavePaidLooks, node(), [this] { Check_SetUI(); });
    Check_SetUI();
}

void Btn_Alpha_Dungeon::on_enable() {
    // Enabling before start draws nothing, because start draws once itself.
    if (started_) Check_SetUI();
}

void Btn_Alpha_Dungeon::Check_SetUI() {
    const GameScript_GSM* g = GameScript_GSM::instance;
    Ticket_On = g != nullptr && g->can_pay(Dungeon_Pass_Actions::sweep_price(static_cast<int>(Type_This)));
    if (ui::Sprite* s = Sprite_Alpha.get(world())) ui::set_pressable(s->node(), Ticket_On, kDimmed, s);
}
