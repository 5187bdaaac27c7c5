/*
 * Copies the wallet and progression fields between the save record and the lobby's working copy,
 * with load and store as mirror images. A new field needs a line in both, or it is lost in one
 * direction.
 */
#include "combat/GSM_Wallet.hpp"

#include <algorithm>

#include "data/GameData.hpp"

void GSM_Wallet::load(const GameData& gd) {
    GOLD = gd.Gold_New;
    GEM = gd.gem;
    HVIRUS = gd.HVIRUS;
    KILL_ENEMY = gd.Infor_KillMonster;
    USED_GOLD = gd.Infor_Used_Gold;
    USED_GEM = gd.Infor_Used_Gem;
    OCCUPATION_TICKET = gd.OccupationTicket;
    RAIDTICKET = gd.RaidTicket;
    DEFENSE_TICKET = gd.DefenseTicket;
    EVENT_TICKET = gd.EventTicket;
    LV = gd.playerLevel;
    EXP = gd.playerExp;
    SP = gd.sp;
    Map_Numb = gd.Selected_Map_Number;
    POWER = gd.Power;
    // Bounded by the shorter of the two: if the record held 40 entries, only the first 40 would be
    // copied and the rest here would keep their values.
    const std::size_t n = std::min(MATERIAL_HAVE.size(), gd.Item_Material.size());
    std::copy_n(gd.Item_Material.begin(), n, MATERIAL_HAVE.begin());
}

void GSM_Wallet::store(GameData& gd) const {
    gd.Gold_New = GOLD;
    gd.gem = GEM;
    gd.HVIRUS = HVIRUS;
    gd.Infor_KillMonster = KILL_ENEMY;
    gd.Infor_Used_Gold = USED_GOLD;
    gd.Infor_Used_Gem = USED_GEM;
    gd.OccupationTicket = OCCUPATION_TICKET;
    gd.RaidTicket = RAIDTICKET;
    gd.DefenseTicket = DEFENSE_TICKET;
    gd.EventTicket = EVENT_TICKET;
    gd.playerLevel = LV;
    gd.playerExp = EXP;
    gd.sp = SP;
    gd.Selected_Map_Number = Map_Numb;
    gd.Power = POWER;
    // Record entries past the working copy's size are left untouched.
    const std::size_t n = std::min(MATERIAL_HAVE.size(), gd.Item_Material.size());
    std::copy_n(MATERIAL_HAVE.begin(), n, gd.Item_Material.begin());
}
