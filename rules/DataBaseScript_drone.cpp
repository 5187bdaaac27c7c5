// Drones: level caps, upgrade price, the stat value per level and the battle
// drone's shot data.

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;
using eng::trunc_to_int;

int DataBaseScript::Get_MaxLV_Drone(int dr_index) const { return env().tb().refDrone.at(dr_index).MAX_LV; }

int DataBaseScript::Get_Price_Drone_Upgrade(int dr_numb) const {
    const long long p = env().tb().refDrone.at(dr_numb).DR_UPGRADE_PRICE;
    long long L = rule_at(env().gd().Artipact_Lv, dr_numb, "Artipact_Lv");
    // Bounding the level keeps L * L at or below 10^10. With p = 100 and level 3 the price is 100
    // + 9 * 100 = 1000; level 0 costs p.
    if (L > 100000) L = 100000;
    if (L < -100000) L = -100000;
    return sat_int(p + L * L * p);
}

int DataBaseScript::Get_Data_Drone_Value_by_Lv(int dr_numb, int dr_lv) const {
    // With v = 30 and level 5 the gain of 1.5 is cut to 1, giving 31.
    const int v = env().tb().refDrone.at(dr_numb).DR_SP_VALUE;
    // Each level adds one percent of the base value, truncated per drone.
    return sat_int(static_cast<long long>(v) + trunc_to_int(static_cast<float>(dr_lv) * static_cast<float>(v) * 0.01f));
}

int DataBaseScript::Get_Data_Drone_Value_Now(int dr_numb) const {
    return Get_Data_Drone_Value_by_Lv(dr_numb, rule_at(env().gd().Artipact_Lv, dr_numb, "Artipact_Lv"));
}

// Gives just the gain, untruncated, from a base value the caller supplies: 30 at level 5 gives
// 1.5, without the 30 itself.
float DataBaseScript::Get_Data_Drone_Value_By_Lv_up(int default_sp_value, int dr_lv) const {
    return static_cast<float>(default_sp_value) * static_cast<float>(dr_lv) * 0.01f;
}

std::vector<std::string> DataBaseScript::Get_String_Sp_Name_Drone(int sp_index) const {
    static constexpr int kLang[8] = {161, 163, 165, 355, 314, 313, 401, 402};
    std::string name;
    // sp_index counts from 1. Outside 1 to 8 the name stays empty, but the vector keeps its three
    // parts, so element 0 can still be read.
    if (sp_index >= 1 && sp_index <= 8) name = lang(kLang[sp_index - 1]);
    return {name, "+", "%"};
}

std::string DataBaseScript::Get_String_Dron_Infor_text(int dr_numb) const {
    return Get_String_Sp_Name_Drone(env().tb().refDrone.at(dr_numb).DR_SP_INDEX)[0];
}

std::vector<float> DataBaseScript::Get_Total_Battle_Drone_Csv_Data(int Index) const {
    // Zero or below gets fixed defaults and no table read. The order is shot damage, shot number,
    // cooldown.
    if (Index <= 0) return {100.0f, 15.0f, 7.0f};
    const RefDrone& d = env().tb().refDrone.at(Index);
    return {d.DR_SHOT_DAMAGE_PERSENT, static_cast<float>(d.DR_SHOT_NUMB), d.DR_SHOT_COLDTIME};
}

std::vector<float> DataBaseScript::Get_Total_Battle_Drone_Data_by_Level(int Index) const {
    std::vector<float> data = Get_Total_Battle_Drone_Csv_Data(Index);
    if (Index <= 0) return data;
    const float base = data[0];
    const float L = static_cast<float>(rule_at(env().gd().Artipact_Lv, Index, "Artipact_Lv"));
    // Five percent of the base per level, on the damage alone: 100 at level 4 gives 120.
    data[0] = base * 0.05f * L + base;
    return data;
}
