#include "lobby/Lobby_Shortcuts.hpp"

#include "lobby/GameScript_UI.hpp"

void Button_ToSelectBot::OnClick() {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    switch (STATE_IGAWDA) {
        case State_SB::SUR_ABILITY:
            ui->UI_1_IN_STATE = 0;
            ui->UI_1_1_IN_STATE = 0;
            ui->selectbot(0);
            break;
        case State_SB::SUR_SKILL:
            ui->UI_1_IN_STATE = 1;
            ui->selectbot(0);
            break;
        default: break;
    }
}

void Button_ToShop::OnClick() {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    switch (STATE_IGAWDA) {
        case State_Toshop::GOLD:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 2;
            break;
        case State_Toshop::GEM:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 1;
            break;
        case State_Toshop::FREE:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 2;
            break;
        case State_Toshop::EVNET:
            ui->UI_5_IN_STATE = 0;
            ui->UI_5_1_IN_STATE = 0;
            break;
        case State_Toshop::TICKET:
            ui->UI_5_IN_STATE = 3;
            ui->UI_5_4_IN_STATE = 3;
            break;
        case State_Toshop::TB:
            ui->UI_5_IN_STATE = 3;
            ui->UI_5_4_IN_STATE = 5;
            break;
        case State_Toshop::BUFF_SHOP: ui->UI_5_IN_STATE = 1; break;
    }
    ui->selectbot(4);
}
