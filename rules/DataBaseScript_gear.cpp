// Skins (level caps, upgrade price, passive damage), zombie lures (prices,
// lock and red dot) and bases (unlock condition, passive bonus, buff texts).

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;

// ---- skins ----

int DataBaseScript::Get_Max_Lv_Skin(int index) const {
    // Zero or below returns the lowest cap without asking for a rarity; rarity 1 reaches the same
    // 5 through the default.
    if (index <= 0) return 5;
    switch (eq().Get_Rare_Skin(index)) {
        case 2: return 7;
        case 3: return 10;
        case 4: return 13;
        case 5: return 15;
        case 6: return 20;
        case 7: return 25;
        default: return 5;
    }
}

int DataBaseScript::Get_Price_Skin_Upgrade(int nowlv) const {
    long long L = nowlv;
    // Bounding the level keeps 2 * L * L near 2 * 10^10 at most, well inside long long, and
    // sat_int then narrows it. Level 3 costs 2 * 9 + 1 = 19.
    if (L > 100000) L = 100000;
    if (L < -100000) L = -100000;
    return sat_int(2 * L * L + 1);
}

int DataBaseScript::Get_Data_Skin_Passive_Default(int skin_index) const {
    return skin_index <= 0 ? 0 : skin_row(skin_index).S_PASSIVE_DAM;
}

int DataBaseScript::Get_Data_Skin_Passive_Plus(int skin_index, int skin_lv) const {
    // The level is multiplied by a factor set by rarity: a rarity 5 skin at level 10 adds 30.
    int factor = 1;
    switch (eq().Get_Rare_Skin(skin_index)) {
        case 3:
        case 4: factor = 2; break;
        case 5: factor = 3; break;
        case 6: factor = 4; break;
        default: break;
    }
    return sat_int(static_cast<long long>(skin_lv) * factor);
}

// ---- zombie lures ----

int DataBaseScript::GetData_Zombie_Buy_Price(int numb) const { return zombie_row(numb).ITEM_BUY_PRICE; }

int DataBaseScript::GetData_Zombie_Upgrade_Price(int numb) const {
    const long long p = zombie_row(numb).ITEM_UPGRADE_PRICE;
    const long long L = rule_at(env().gd().Zombie_Attract_Lv, numb, "Zombie_Attract_Lv");
    // Each level adds a tenth of the base price, divided first in integers: p = 1000 at level 3
    // costs 1300, while a p below 10 never rises.
    return sat_int(p + L * (p / 10));
}

bool DataBaseScript::Check_Zombie_Locked(int znumb) const {
    const RefZombie& z = zombie_row(znumb);
    // The level compared is that of the lure named by ITEM_UNLOCK_NEED_NUMB, not of znumb itself.
    // True means the required level has not been reached.
    return rule_at(env().gd().Zombie_Attract_Lv, z.ITEM_UNLOCK_NEED_NUMB, "Zombie_Attract_Lv") < z.ITEM_UNLOCK_NEED_LV;
}

bool DataBaseScript::Check_Zombie_Btn_Unlocked(int zombnumb) const {
    const auto& owned = env().gd().Zombie_Attract_Bool;
    if (rule_at(owned, zombnumb, "Zombie_Attract_Bool")) return true;
    // Owning the lure just before this one is enough. The test for 1 keeps the index from going
    // below zero.
    return zombnumb >= 1 && owned[static_cast<std::size_t>(zombnumb - 1)];
}

// Three tests in turn, any of which lights the dot: a lure that can be bought, an owned one that
// can be upgraded, and the starting hint at the end.
bool DataBaseScript::Check_Zombie_Unlock_Red(int max_zombie_index) const {
    const GameData& gd = env().gd();
    const double gold = env().now_gold();
    for (int z = 1; z <= max_zombie_index; ++z) {
        // To count as buyable, a lure must be owned or follow an owned one, meet its level
        // requirement, not be owned yet, and be affordable.
        if (Check_Zombie_Btn_Unlocked(z) && !Check_Zombie_Locked(z) &&
            !gd.Zombie_Attract_Bool[static_cast<std::size_t>(z)] && gold >= GetData_Zombie_Buy_Price(z)) {
            return true;
        }
    }
    for (int z = 1; z <= max_zombie_index; ++z) {
        // Owned lures count while they are below level 10; from there on they no longer light the
        // dot, however much gold there is.
        if (rule_at(gd.Zombie_Attract_Bool, z, "Zombie_Attract_Bool") && gold >= GetData_Zombie_Upgrade_Price(z) &&
            gd.Zombie_Attract_Lv[static_cast<std::size_t>(z)] < 10) {
            return true;
        }
    }
    // Gold plays no part here: lure 1 at level 0 lights the dot once the player reaches the level
    // for this tab.
    return gd.Zombie_Attract_Lv[1] == 0 && gd.playerLevel >= env().unlock_levels().LV_ZOMBIEATTRACT_TAP;
}

// ---- bases ----

bool DataBaseScript::Check_Base_Locked(int bnumb) const {
    const RefBase& b = env().tb().refBase.at(bnumb);
    const int i = b.BASE_UNLOCK_INDEX;
    // A true result means the cleared stage has reached the required value, that is, the condition
    // is met. An index outside the four stage counters gives false.
    if (i < 0 || i > 3) return false;
    return env().gd().Maxstageclear[static_cast<std::size_t>(i)] >= b.BASE_UNLOCK_VALUE;
}

std::string DataBaseScript::Check_Base_Locked_String(int bnumb) const {
    const RefBase& b = env().tb().refBase.at(bnumb);
    static constexpr int kModeText[4] = {345, 169, 346, 103};
    std::string mode;
    // The ids follow the same order as modes 0 to 3 in Get_Text_Name_By_Mode. Without a valid
    // index the text is just the value in brackets.
    if (b.BASE_UNLOCK_INDEX >= 0 && b.BASE_UNLOCK_INDEX <= 3) mode = lang(kModeText[b.BASE_UNLOCK_INDEX]);
    return mode + "(" + std::to_string(b.BASE_UNLOCK_VALUE) + ")";
}

std::vector<int> DataBaseScript::GetData_Base_Ability() const {
    std::vector<int> out(5, 0);
    const RefBase& b = env().tb().refBase.at(env().gd().Selected_Map_Number);
    // One slot is filled, chosen by the selected base: ability 2 with value 15 gives {0, 0, 15, 0,
    // 0}. The passive getters below therefore return 0 unless the base has their ability.
    rule_at(out, b.BASE_ABILITY_INDEX, "base ability") = b.BASE_ABILITY_VALUE;
    return out;
}

// The slot numbers in these three getters must match BASE_ABILITY_INDEX in the base table; the
// vector is rebuilt on each call.
int DataBaseScript::GetData_Passive_Base_Gold() const { return GetData_Base_Ability()[1]; }
int DataBaseScript::GetData_Passive_Base_Chest() const { return GetData_Base_Ability()[2]; }
int DataBaseScript::GetData_Passive_Base_Exp() const { return GetData_Base_Ability()[4]; }

std::string DataBaseScript::Get_String_Base_Ability(int ab_numb) const {
    static constexpr int kInfo[5] = {70, 72, 78, 73, 79};
    if (ab_numb < 0 || ab_numb > 4) return {};
    return info(kInfo[ab_numb]);
}

std::vector<std::string> DataBaseScript::Buff_Infor_Text_Base(int nowbase_numb) const {
    // Base 1 shows the text of ability 0 without a percentage, so its row is not read.
    if (nowbase_numb == 1) return {info(210), Get_String_Base_Ability(0)};
    const RefBase& b = env().tb().refBase.at(nowbase_numb);
    return {info(210),
            Get_String_Base_Ability(b.BASE_ABILITY_INDEX) + " +" + std::to_string(b.BASE_ABILITY_VALUE) + "%"};
}

std::vector<std::string> DataBaseScript::Buff_Infor_Text(int b_infor_numb) const {
    static constexpr int kDetail[6] = {290, 292, 289, 293, 294, 295};
    if (b_infor_numb < 1 || b_infor_numb > 6) return {info(1), info(1)};
    // Titles run in sequence from 280 to 285, but the details do not, so they need a table: 2
    // gives texts 281 and 292.
    return {info(279 + b_infor_numb), info(kDetail[b_infor_numb - 1])};
}

int DataBaseScript::GetPrice_Base_Buy(int Base_numb) const {
    switch (Base_numb) {
        case 0: return 100;
        case 1: return 500;
        case 2: return 1000;
        case 3: return 5000;
        // Numbers outside 0 to 3 cost the same as base 3.
        default: return 5000;
    }
}
