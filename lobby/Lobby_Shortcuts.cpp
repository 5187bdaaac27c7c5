/*
 * Lets a button jump to a given tab of the hero menu or the shop. OnClick writes the tab numbers
 * into the shared GameScript_UI first and calls selectbot last, and it does nothing while no
 * instance exists.
 */
#include "lobby/Lobby_Shortcuts.hpp"

#include "lobby/GameScript_UI.hpp"

void Button_ToSelectBot::OnClick() {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    switch (STATE_IGAWDA) {
        case State_SB::SUR_ABILITY:
            ui->UI_1_IN_STATE = GameScript_UI::HERO_ABILITIES;
            // The abilities tab also goes back to its first sub-tab; the skills case leaves that
            // field as it was.
            ui->UI_1_1_IN_STATE = 0;
            ui->selectbot(GameScript_UI::MENU_HERO);
            break;
        case State_SB::SUR_SKILL:
            ui->UI_1_IN_STATE = GameScript_UI::HERO_SKILLS;
            ui->selectbot(GameScript_UI::MENU_HERO);
            break;
        // GEM, FREE and EVNET open nothing here.
        default: break;
    }
}

void Button_ToShop::OnClick() {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    using G = GameScript_UI;
    // UI_5_IN_STATE picks the shop section; UI_5_1_IN_STATE goes with the gem section and
    // UI_5_4_IN_STATE with the item section. The numbering differs from State_SB: GEM is 1 here
    // but 2 there.
    switch (STATE_IGAWDA) {
        case State_Toshop::GOLD:
        case State_Toshop::FREE:
            ui->UI_5_IN_STATE = G::SHOP_GEM;
            ui->UI_5_1_IN_STATE = G::SHOP_GEM_GOLD;
            break;
        case State_Toshop::GEM:
            ui->UI_5_IN_STATE = G::SHOP_GEM;
            ui->UI_5_1_IN_STATE = G::SHOP_GEM_GEMS;
            break;
        case State_Toshop::EVNET:
            ui->UI_5_IN_STATE = G::SHOP_GEM;
            ui->UI_5_1_IN_STATE = G::SHOP_GEM_EVENT;
            break;
        case State_Toshop::TICKET:
            ui->UI_5_IN_STATE = G::SHOP_ITEM;
            ui->UI_5_4_IN_STATE = G::SHOP_ITEM_TICKETS;
            break;
        case State_Toshop::TB:
            ui->UI_5_IN_STATE = G::SHOP_ITEM;
            ui->UI_5_4_IN_STATE = G::SHOP_ITEM_TB;
            break;
        case State_Toshop::BUFF_SHOP: ui->UI_5_IN_STATE = G::SHOP_BUFF; break;
    }
    ui->selectbot(G::MENU_SHOP);
}
