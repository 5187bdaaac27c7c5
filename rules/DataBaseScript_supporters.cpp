// Mercenaries, robot towers and the hero's four skills with their eight
// upgrade lines: prices, unlock levels and values.

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;
using eng::trunc_to_int;

// ---- mercenaries and robot towers ----

int DataBaseScript::GetPrice_Mercenary_Hire(int mer_numb) const {
    // An index outside 0 to 3 gives 0, which reads as a free hire rather than as an error.
    switch (mer_numb) {
        case 0: return 1500;
        case 1: return 50000;
        case 2: return 100000;
        case 3: return 150000;
        default: return 0;
    }
}

// Type 0 has two entries and type 1 has four. Any other pair falls through to 0, and
// Check_Unlock_Supporter then passes for every player level from 0 up.
int DataBaseScript::Need_Level_Supporter(int type, int numb) const {
    const UnlockLevels& u = env().unlock_levels();
    if (type == 0) {
        if (numb == 0) return u.LV_FRIEND_1;
        if (numb == 1) return u.LV_FRIEND_2;
    } else if (type == 1) {
        switch (numb) {
            case 0: return u.LV_ROBOT_1;
            case 1: return u.LV_ROBOT_2;
            case 2: return u.LV_ROBOT_3;
            case 3: return u.LV_ROBOT_4;
            default: break;
        }
    }
    return 0;
}

bool DataBaseScript::Check_Unlock_Supporter(int type, int numb) const {
    return env().gd().playerLevel >= Need_Level_Supporter(type, numb);
}

// True while at least one of the first two type 0 supporters is open by level but its
// Friend_Unlock flag is still false. Once both flags are set the level no longer matters.
bool DataBaseScript::Check_Base_Mercenary_Red() const {
    const GameData& gd = env().gd();
    for (int n = 0; n <= 1; ++n) {
        if (!gd.Friend_Unlock[static_cast<std::size_t>(n)] && Check_Unlock_Supporter(0, n)) return true;
    }
    return false;
}

// The price depends on the robot's current level, and the factor jumps at each band edge: level 10
// costs 22, 11 costs 44, 20 costs 80, 21 costs 168, 50 costs 2500 and 51 costs 10404. L is 64 bits
// wide so that the squares are formed before sat_int clamps them.
int DataBaseScript::GetPrice_Robot_Upgrade(int robot_numb) const {
    if (robot_numb < 0 || robot_numb > 4) return 0;
    const long long L = rule_at(env().gd().Robot_Lv, robot_numb, "Robot_Lv");
    if (L <= 10) return sat_int(2 * L + 2);
    if (L <= 20) return sat_int(4 * L);
    if (L <= 30) return sat_int(8 * L);
    if (L <= 40) return sat_int(16 * L);
    if (L <= 50) return sat_int(L * L);
    return sat_int(4 * L * L);
}

int DataBaseScript::GetDamage_Robot(int RobotNumb, int Robot_Lv) const {
    const long long d = env().tb().refRobot.at(RobotNumb).W_DAMAGE;
    // Each level adds a twentieth of the table damage. Multiplying before dividing keeps the
    // fractions of several levels: 30 damage at level 3 gives 30 + 90 / 20 = 34, while dividing
    // first would give 33.
    return sat_int(d + static_cast<long long>(Robot_Lv) * d / 20);
}

int DataBaseScript::GetDamage_Robot_Now(int RobotNumb) const {
    return GetDamage_Robot(RobotNumb, rule_at(env().gd().Robot_Lv, RobotNumb, "Robot_Lv"));
}

std::string DataBaseScript::Get_Name_Robot(int index) const { return info(env().tb().refRobot.at(index).W_NAME); }

std::string DataBaseScript::Get_Sprite_Name_Robot(int index) const { return "rb_" + std::to_string(index); }

int DataBaseScript::Get_View_Robot_Damage_by_Persent(float persent) const {
    // Single precision in this order: 10 percent of 100 shows as 9.
    const int v = trunc_to_int((persent * 0.01f) * static_cast<float>(Get_Total_Damage()));
    // A small share still shows as 1: 5 percent of 10 truncates to 0 and is raised here.
    return v <= 1 ? 1 : v;
}

// ---- skills ----

int DataBaseScript::GetPrice_Skill_Learn(int Skill_numb) const {
    switch (Skill_numb) {
        case 0: return 50;
        case 1: return 300;
        case 2: return 10000;
        case 3: return 30000;
        default: return 0;
    }
}

int DataBaseScript::Get_Unlock_Skill_Numb(int Skill_numb) const {
    const UnlockLevels& u = env().unlock_levels();
    switch (Skill_numb) {
        case 0: return u.LV_SKILL_1;
        case 1: return u.LV_SKILL_2;
        case 2: return u.LV_SKILL_3;
        case 3: return u.LV_SKILL_4;
        default: return 0;
    }
}

bool DataBaseScript::Get_Unlock_Skill(int Skill_numb) const {
    // The range check has to come first, because Get_Unlock_Skill_Numb answers 0 for an unknown
    // skill and a level of 0 or more would pass that.
    if (Skill_numb < 0 || Skill_numb > 3) return false;
    return env().gd().playerLevel >= Get_Unlock_Skill_Numb(Skill_numb);
}

// Priced by upgrade line, not by skill, from the line's current level. The factor on the squared
// level grows per band: level 10 costs 2030, 11 costs 12100, 20 costs 40000 and 21 costs 220500.
// Past level 50 the result is 0.
int DataBaseScript::GetPrice_Skill_Upgrade(int line) const {
    const long long L = rule_at(env().gd().Skill_Lv, line, "Skill_Lv");
    if (L <= 10) {
        // For a hugely negative level the square times 20 could overflow 64 bits. The substitute
        // value is already above the int range, so sat_int gives the same limit as the true
        // product would.
        if (L < -100000) return sat_int(20LL * 100000 * 100000 + 30);
        return sat_int(20 * L * L + 30);
    }
    if (L <= 20) return sat_int(100 * L * L);
    if (L <= 30) return sat_int(500 * L * L);
    if (L <= 40) return sat_int(2500 * L * L);
    if (L <= 50) return sat_int(10000 * L * L);
    return 0;
}

int DataBaseScript::GetData_Skill_Upgrade_Data(int line, int skill_lv) const {
    switch (line) {
        case 1:
        case 3:
        case 5: return sat_int(2LL * skill_lv);
        case 7: return sat_int(10LL * skill_lv);
        case 0:
        case 2:
        case 4:
        case 6: return skill_lv;
        default: return 0;
    }
}

int DataBaseScript::GetData_Skill_Upgrade_Data_nowlv(int line) const {
    return GetData_Skill_Upgrade_Data(line, rule_at(env().gd().Skill_Lv, line, "Skill_Lv"));
}

// The first element is the base cooldown and the second the base duration;
// GetData_Skill_Data_With_Upgrade relies on that order and on both being present.
std::vector<float> DataBaseScript::GetData_Skill_Data(int Skill_numb) const {
    if (Skill_numb >= 0 && Skill_numb <= 2) return {2000.0f, 20.0f};
    if (Skill_numb == 3) return {200.0f, 1.0f};
    return {0.0f, 0.0f};
}

float DataBaseScript::Get_Total_Skill_Coldtime_Persent() const {
    // The cast on the first term makes the whole sum 64-bit, so large bonuses are clamped instead
    // of wrapping.
    return static_cast<float>(sat_int(static_cast<long long>(Get_Data_Acc_SK_COLDTIME_Per()) +
                                      GetData_Sp_Collection_Data_All(10) + GetData_Sp_Pro_Data_All(10)));
}

float DataBaseScript::Get_Total_Skill_Duration_Persent() const {
    return static_cast<float>(sat_int(static_cast<long long>(Get_Data_Acc_SK_DURATION_Per()) +
                                      GetData_Sp_Collection_Data_All(11) + GetData_Sp_Pro_Data_All(11)));
}

// Percentages are taken from the base values and added up, so they don't compound. For skill 0
// with both lines at level 10 and totals of 5 percent, cooldown is 2000 - 200 - 100 = 1700 and
// duration is 1 + (20 + 4) = 25.
std::vector<float> DataBaseScript::GetData_Skill_Data_With_Upgrade(int Skill_numb) const {
    if (Skill_numb < 0 || Skill_numb > 3) return {0.0f, 0.0f};
    const std::vector<float> base = GetData_Skill_Data(Skill_numb);
    const float C = base[0];
    const float D = base[1];
    const float c = Get_Total_Skill_Coldtime_Persent();
    if (Skill_numb == 3) {
        const float u = static_cast<float>(GetData_Skill_Upgrade_Data_nowlv(6));
        return {C + C * u / -100.0f - C * c * 0.01f, D};
    }
    const float d = Get_Total_Skill_Duration_Persent();
    // Skills 0 to 2 own the line pairs 0/1, 2/3 and 4/5: the even line shortens the cooldown, the
    // odd one lengthens the duration.
    const float u_cool = static_cast<float>(GetData_Skill_Upgrade_Data_nowlv(2 * Skill_numb));
    const float u_dur = static_cast<float>(GetData_Skill_Upgrade_Data_nowlv(2 * Skill_numb + 1));
    const float cool = C + C * u_cool / -100.0f - C * c * 0.01f;
    const float duration = D * d * 0.01f + (D + D * u_dur / 100.0f);
    return {cool, duration};
}

int DataBaseScript::GetDamage_Skill_Bomb() const { return sat_int(500 + 10LL * env().gd().Skill_Lv[7]); }

std::string DataBaseScript::Get_String_Skill_Name(int s_numb) const {
    if (s_numb < 0 || s_numb > 3) return {};
    return info(271 + s_numb);
}
