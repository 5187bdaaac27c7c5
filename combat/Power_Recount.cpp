#include "combat/Power_Recount.hpp"

#include "data/GameData.hpp"
#include "data/GameData_Fields.hpp"
#include "rules/DataBaseScript.hpp"

Power_Recount::Power_Recount() = default;
Power_Recount::~Power_Recount() = default;

double Power_Recount::total(const DataBaseScript& book) {
    const GameData& record = book.env().gd();
    if (seen_ != nullptr && book_ == &book) {
        copy_unread(record, *seen_);
        if (gamedata::same_fields(*seen_, record)) return power_;
    }
    const double power = book.Get_Total_Power();
    if (seen_ == nullptr) {
        seen_ = std::make_unique<GameData>(record);
    } else {
        *seen_ = record;
    }
    book_ = &book;
    power_ = power;
    return power;
}

void Power_Recount::copy_unread(const GameData& from, GameData& to) {
    to.Gold_New = from.Gold_New;
    to.gem = from.gem;
    to.HVIRUS = from.HVIRUS;
    to.Infor_Used_Gold = from.Infor_Used_Gold;
    to.Infor_Used_Gem = from.Infor_Used_Gem;
    to.OccupationTicket = from.OccupationTicket;
    to.RaidTicket = from.RaidTicket;
    to.DefenseTicket = from.DefenseTicket;
    to.EventTicket = from.EventTicket;
    to.OccupationTime = from.OccupationTime;
    to.RaidTime = from.RaidTime;
    to.DefenseTime = from.DefenseTime;
    to.EventTime = from.EventTime;
    to.Ticket_Time = from.Ticket_Time;
    to.playerExp = from.playerExp;
    to.Infor_KillMonster = from.Infor_KillMonster;
    to.Pro_Exp_Wp = from.Pro_Exp_Wp;
    to.Pro_Exp_Skin = from.Pro_Exp_Skin;
    to.Pro_Exp_Zombie = from.Pro_Exp_Zombie;
    to.Fast_Quest_Now_index = from.Fast_Quest_Now_index;
    to.Fast_Quest_Now_Value = from.Fast_Quest_Now_Value;
    to.Quest_Daily_Value = from.Quest_Daily_Value;
    to.KILL_MONSTER = from.KILL_MONSTER;
    to.KILL_MONSTER_TYPE = from.KILL_MONSTER_TYPE;
    to.Item_Material = from.Item_Material;
    to.LastTime_Buff = from.LastTime_Buff;
    to.LastTime_Etc = from.LastTime_Etc;
    to.Delay_Stream_Cloud = from.Delay_Stream_Cloud;
    to.Delay_Stream_7Day = from.Delay_Stream_7Day;
    to.Infor_Total_Playtime = from.Infor_Total_Playtime;
    to.Power = from.Power;
}
