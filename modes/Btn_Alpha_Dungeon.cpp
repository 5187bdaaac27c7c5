#include "modes/Btn_Alpha_Dungeon.hpp"

#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

void Btn_Alpha_Dungeon::start() {
    started_ = true;
    Check_SetUI();
}

void Btn_Alpha_Dungeon::on_enable() {
    if (started_) Check_SetUI();
}

void Btn_Alpha_Dungeon::Check_SetUI() {
    const DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr) return;
    const GameData& gd = keeper->gameData;
    int tickets = 0;
    switch (Type_This) {
        case Type_State::M0: tickets = gd.OccupationTicket; break;
        case Type_State::M1_BOSSRAID: tickets = gd.RaidTicket; break;
        case Type_State::M2_DEFENSE: tickets = gd.DefenseTicket; break;
        case Type_State::M3_EVENT: tickets = gd.EventTicket; break;
    }
    Ticket_On = tickets >= 1;
    if (ui::Sprite* s = Sprite_Alpha.get(world())) ui::set_pressable(s->node(), Ticket_On, kDimmed, s);
}
