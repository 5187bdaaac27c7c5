#pragma once
// Buttons that open a lobby menu on a chosen tab. Each sits on a button's
// node and answers its "OnClick". The tab fields are set even while a popup
// holds the input gate; the menu itself opens only through selectbot, so the
// next opening shows them.

#include "engine/behaviour.hpp"

class Button_ToSelectBot : public eng::Behaviour {
public:
    enum class State_SB { SUR_ABILITY = 0, SUR_SKILL = 1, GEM = 2, FREE = 3, EVNET = 4 };
    State_SB STATE_IGAWDA = State_SB::SUR_ABILITY;

    Button_ToSelectBot() { on_message("OnClick", &Button_ToSelectBot::OnClick); }
    void OnClick();
};

class Button_ToShop : public eng::Behaviour {
public:
    enum class State_Toshop { GOLD = 0, GEM = 1, FREE = 2, EVNET = 3, TICKET = 4, TB = 5, BUFF_SHOP = 6 };
    State_Toshop STATE_IGAWDA = State_Toshop::GOLD;

    Button_ToShop() { on_message("OnClick", &Button_ToShop::OnClick); }
    void OnClick();
};
