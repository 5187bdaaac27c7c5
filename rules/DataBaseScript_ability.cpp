// Ability tree: value of each ability per level, level caps, the price of the
// next level and the currency it is paid in.

#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;

namespace {

// Turns an ability number and a level into an effect value, and prices the next level of that
// ability. GetData_Ability picks a formula by number and answers in float, while the named getters
// apply the same formulas for one ability each. The _Now methods feed them with the level kept in
// the save array Ability_Lv. Cap, price, currency code and sign text are separate lookups over the
// same numbers, so a new ability has to be entered in each of them. No order of calls is needed,
// and Reset_All_Stat_Point is the one method here that writes the save.
enum class AbilityShape { None, Level, TwoLevel, HalfLevel, Touch };

// Numbers not matched here end as None and are worth 0: negative ones, 33 to 39, 48 to 98 and
// those above 99. From 24 to 32 the even numbers give half a level and the odd ones a full level,
// so the two groups are listed number by number.
AbilityShape shape_of(int n) {
    if (n == 0 || n == 2 || n == 99) return AbilityShape::TwoLevel;
    if (n == 6) return AbilityShape::Touch;
    switch (n) {
        case 24:
        case 26:
        case 28:
        case 30:
        case 32:
        case 41:
        case 42:
        case 44:
        case 46:
        case 47: return AbilityShape::HalfLevel;
        default: break;
    }
    if (n == 1 || (n >= 3 && n <= 5) || (n >= 7 && n <= 23) || n == 25 || n == 27 || n == 29 || n == 31 || n == 40 ||
        n == 43 || n == 45) {
        return AbilityShape::Level;
    }
    return AbilityShape::None;
}

int level_value(long long L) { return sat_int(L); }
// The parameter is long long, so doubling an int level cannot overflow before sat_int narrows it.
int two_level_value(long long L) { return sat_int(2 * L); }
// Float keeps the half step: level 3 gives 1.5.
float half_level_value(int L) { return 0.5f * static_cast<float>(L); }

long long sq(long long L) { return L * L; }
long long cube(long long L) { return L * L * L; }

// Price curve of abilities 7 and 9 (gold).
long long gold_curve(long long L) {
    // Below 25 the price is 250 x L^4 + 100: level 0 costs 100, level 10 costs 2500100 and level
    // 24 costs 82944100, still under the fixed 100000000 of level 25.
    if (L < 25) {
        // A level far below 0 would overflow L^4; such a level is not reachable.
        if (L < -10000) return 1000000000;
        // With L no lower than -10000 the product stays near 2.5 x 10^18 at most, which fits in
        // long long.
        return 250 * sq(L) * sq(L) + 100;
    }
    // Levels 25 to 28 rise by 200000000 each; from 29 on the price stays at 1000000000, which fits
    // in an int.
    switch (L) {
        case 25: return 100000000;
        case 26: return 300000000;
        case 27: return 500000000;
        case 28: return 700000000;
        default: return 1000000000;
    }
}

// Price curve of the material-35 and material-39 abilities without a formula of their own.
long long step_curve(long long L) {
    // Each band includes its upper level, and the price jumps right after it: level 10 costs 305
    // and level 11 costs 605, level 40 costs 16000 and level 41 costs 33620. The added 5 keeps
    // level 0 from being free.
    if (L <= 10) return 3 * sq(L) + 5;
    if (L <= 20) return 5 * sq(L);
    if (L <= 30) return 7 * sq(L);
    if (L <= 40) return 10 * sq(L);
    return 20 * sq(L);
}

// Products of levels kept in range before they are clamped.
long long clamp_level(long long L) {
    // At this limit the largest cubic price, 40 x L^3, is about 4 x 10^16 and fits in long long,
    // so sat_int gets a true value to narrow and not an overflowed one.
    if (L > 100000) return 100000;
    if (L < -100000) return -100000;
    return L;
}

}  // namespace

// Takes the level from the caller and adds no base amount: n = 1 at level 10 gives 10, while
// GetData_Ability_CriPersent_Now gives 15 for the same saved level.
float DataBaseScript::GetData_Ability(int n, int L) const {
    switch (shape_of(n)) {
        case AbilityShape::Level: return static_cast<float>(L);
        case AbilityShape::TwoLevel: return 2.0f * static_cast<float>(L);
        case AbilityShape::HalfLevel: return half_level_value(L);
        // Level 0 already gives 200 and level 1 gives 300. GetData_Ability_TouchingSpeed repeats
        // this formula in int, so the two have to change together.
        case AbilityShape::Touch: return 100.0f * static_cast<float>(L) + 200.0f;
        case AbilityShape::None: break;
    }
    return 0.0f;
}

// Neither this getter nor those after it hold the level to the cap of MAXLV_SURVIVOR_ABILITY; the
// level passed in counts in full.
int DataBaseScript::GetData_Ability_Added_Damage(int L) const { return two_level_value(L); }
int DataBaseScript::GetData_Ability_CriPersent(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_CriDamage(int L) const { return two_level_value(L); }
int DataBaseScript::GetData_Ability_DoublePersent(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_AddedBullet(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_ReduceReload(int L) const { return level_value(L); }
// 100LL moves the whole sum to 64 bits before it is narrowed.
int DataBaseScript::GetData_Ability_TouchingSpeed(int L) const { return sat_int(100LL * L + 200); }
int DataBaseScript::GetData_Ability_Added_Sp_Gold(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_Getgold_sliver(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_GetItem_sliver(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_Exp_sliver(int L) const { return level_value(L); }
int DataBaseScript::GetData_Ability_Chest_sliver(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_W_Upgrade_sliver(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_Ticket_Occu_sliver(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_Ticket_Occu_coldtime_sliver(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_Ticket_Boss_sliver(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_Ticket_Boss_coldtime_sliver(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_Ticket_Defense_sliver(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_Ticket_Defense_coldtime_sliver(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_Ticket_Event_sliver(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_Ticket_Event_coldtime_sliver(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_FenseHp_pupple(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_Enemy_Speed_pupple(int L) const { return half_level_value(L); }
float DataBaseScript::GetData_Ability_P_Damage_pupple(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_P_Bullet_pupple(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_F_Damage_pupple(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_F_Bullet_pupple(int L) const { return level_value(L); }
float DataBaseScript::GetData_Ability_R_Damage_pupple(int L) const { return half_level_value(L); }
float DataBaseScript::GetData_Ability_R_Firerate_pupple(int L) const { return half_level_value(L); }
int DataBaseScript::GetData_Ability_Added_Damage_Per(int L) const { return two_level_value(L); }

namespace {
// The callers below pass fixed numbers up to 99, so Ability_Lv needs at least 100 entries.
// GetData_Ability_UpgradePrice gets its number from outside and therefore reads through rule_at.
int saved_level(const DataBaseScript& db, int n) { return db.env().gd().Ability_Lv[static_cast<std::size_t>(n)]; }
}  // namespace

// The fixed number has to agree with shape_of: 0 is a two-level ability there and goes to a
// two-level getter here. The same holds for the _Now methods that follow.
int DataBaseScript::GetData_Ability_Added_Damage_Now() const {
    return GetData_Ability_Added_Damage(saved_level(*this, 0));
}
int DataBaseScript::GetData_Ability_CriPersent_Now() const {
    // The base of 5 is added here and not in the plain getter: level 0 gives 5, and the cap of 30
    // gives 35.
    return sat_int(static_cast<long long>(saved_level(*this, 1)) + 5);
}
// The base of 50 belongs to the saved value only: level 0 gives 50, and the cap of 250 gives 550.
int DataBaseScript::GetData_Ability_CriDamage_Now() const { return sat_int(2LL * saved_level(*this, 2) + 50); }
int DataBaseScript::GetData_Ability_DoublePersent_Now() const {
    return GetData_Ability_DoublePersent(saved_level(*this, 3));
}
int DataBaseScript::GetData_Ability_AddedBullet_Now() const {
    return GetData_Ability_AddedBullet(saved_level(*this, 4));
}
int DataBaseScript::GetData_Ability_ReduceReload_Now() const {
    return GetData_Ability_ReduceReload(saved_level(*this, 5));
}
int DataBaseScript::GetData_Ability_TouchingSpeed_Now() const {
    return GetData_Ability_TouchingSpeed(saved_level(*this, 6));
}
int DataBaseScript::GetData_Ability_Added_Sp_Gold_Now() const {
    return GetData_Ability_Added_Sp_Gold(saved_level(*this, 7));
}
int DataBaseScript::GetData_Ability_Added_Sp_Gem_Now() const {
    return GetData_Ability_Added_Sp_Gem(saved_level(*this, 8));
}
int DataBaseScript::GetData_Ability_Getgold_sliver_Now() const {
    return GetData_Ability_Getgold_sliver(saved_level(*this, 20));
}
int DataBaseScript::GetData_Ability_GetItem_sliver_Now() const {
    return GetData_Ability_GetItem_sliver(saved_level(*this, 21));
}
int DataBaseScript::GetData_Ability_Exp_sliver_Now() const {
    return GetData_Ability_Exp_sliver(saved_level(*this, 22));
}
int DataBaseScript::GetData_Ability_Chest_sliver_Now() const {
    return GetData_Ability_Chest_sliver(saved_level(*this, 23));
}
float DataBaseScript::GetData_Ability_W_Upgrade_sliver_Now() const {
    return GetData_Ability_W_Upgrade_sliver(saved_level(*this, 24));
}
int DataBaseScript::GetData_Ability_Ticket_Occu_sliver_Now() const {
    return GetData_Ability_Ticket_Occu_sliver(saved_level(*this, 25));
}
float DataBaseScript::GetData_Ability_Ticket_Occu_coldtime_sliver_Now() const {
    return GetData_Ability_Ticket_Occu_coldtime_sliver(saved_level(*this, 26));
}
int DataBaseScript::GetData_Ability_Ticket_Boss_sliver_Now() const {
    return GetData_Ability_Ticket_Boss_sliver(saved_level(*this, 27));
}
float DataBaseScript::GetData_Ability_Ticket_Boss_coldtime_sliver_Now() const {
    return GetData_Ability_Ticket_Boss_coldtime_sliver(saved_level(*this, 28));
}
int DataBaseScript::GetData_Ability_Ticket_Defense_sliver_Now() const {
    return GetData_Ability_Ticket_Defense_sliver(saved_level(*this, 29));
}
float DataBaseScript::GetData_Ability_Ticket_Defense_coldtime_sliver_Now() const {
    return GetData_Ability_Ticket_Defense_coldtime_sliver(saved_level(*this, 30));
}
int DataBaseScript::GetData_Ability_Ticket_Event_sliver_Now() const {
    return GetData_Ability_Ticket_Event_sliver(saved_level(*this, 31));
}
float DataBaseScript::GetData_Ability_Ticket_Event_coldtime_sliver_Now() const {
    return GetData_Ability_Ticket_Event_coldtime_sliver(saved_level(*this, 32));
}
int DataBaseScript::GetData_Ability_FenseHp_pupple_Now() const {
    return GetData_Ability_FenseHp_pupple(saved_level(*this, 40));
}
float DataBaseScript::GetData_Ability_Enemy_Speed_pupple_Now() const {
    return GetData_Ability_Enemy_Speed_pupple(saved_level(*this, 41));
}
float DataBaseScript::GetData_Ability_P_Damage_pupple_Now() const {
    return GetData_Ability_P_Damage_pupple(saved_level(*this, 42));
}
int DataBaseScript::GetData_Ability_P_Bullet_pupple_Now() const {
    return GetData_Ability_P_Bullet_pupple(saved_level(*this, 43));
}
float DataBaseScript::GetData_Ability_F_Damage_pupple_Now() const {
    return GetData_Ability_F_Damage_pupple(saved_level(*this, 44));
}
int DataBaseScript::GetData_Ability_F_Bullet_pupple_Now() const {
    return GetData_Ability_F_Bullet_pupple(saved_level(*this, 45));
}
float DataBaseScript::GetData_Ability_R_Damage_pupple_Now() const {
    return GetData_Ability_R_Damage_pupple(saved_level(*this, 46));
}
float DataBaseScript::GetData_Ability_R_Firerate_pupple_Now() const {
    return GetData_Ability_R_Firerate_pupple(saved_level(*this, 47));
}
int DataBaseScript::GetData_Ability_Added_Damage_Per_Now() const {
    return GetData_Ability_Added_Damage_Per(saved_level(*this, 99));
}

// A cap of 0 is the answer for numbers without an ability, such as 33 to 39 and 48 to 98.
int DataBaseScript::MAXLV_SURVIVOR_ABILITY(int n) const {
    switch (n) {
        case 0:
        case 1:
        case 3:
        case 7:
        case 8: return 30;
        case 2: return 250;
        case 4: return 10;
        case 5: return 20;
        case 6: return 1;
        case 25: return 4;
        case 27:
        case 29:
        case 31: return 2;
        case 26:
        case 28:
        case 30:
        case 32: return 50;
        case 40:
        case 43:
        case 45: return 10;
        case 41:
        case 42:
        case 44:
        case 46:
        case 47: return 50;
        case 99: return 1000;
        default: break;
    }
    // Ability 9 shares the price curve of ability 7 but not its cap: 200 against 30.
    if (n >= 9 && n <= 19) return 200;
    if (n >= 20 && n <= 24) return 50;
    return 0;
}

// Prices the step up from the saved level. The cap plays no part, so a level at or above it still
// gets a price. The currency for the same n comes from Get_Type_Ability_Need_Index.
int DataBaseScript::GetData_Ability_UpgradePrice(int n) const {
    // The saved level is read for every number, so a number outside the
    // level array fails here like any other bad save index.
    const long long L = clamp_level(rule_at(env().gd().Ability_Lv, n, "Ability_Lv"));
    if (n > 47) return n == 99 ? 1 : 0;
    if (n < 0) return 0;
    // Abilities 0 to 3 and 99, with their flat price of 1, are the same five that
    // Reset_All_Stat_Point sets back to 0.
    if (n <= 3) return 1;
    switch (n) {
        case 4: return sat_int(10 * sq(L) + 20);
        case 5: return sat_int(5 * sq(L) + 20);
        case 6: return sat_int(500 * sq(L) + 2000);
        case 8: return sat_int(400 * sq(L) + 100);
        case 7:
        case 9: return sat_int(gold_curve(L));
        case 25: return sat_int(1000 * sq(L) + 200);
        case 27:
        case 29:
        case 31: return sat_int(2000 * sq(L) + 500);
        case 40:
        // Ability 41 follows the cubic curve of 40, while the other half-level abilities 42, 44,
        // 46 and 47 use step_curve. Level 2 costs 20 x 8 + 10 = 170.
        case 41: return sat_int(20 * cube(L) + 10);
        case 43:
        case 45: return sat_int(40 * cube(L) + 10);
        default: break;
    }
    // At level 3 abilities 10 to 14 cost 280, and 15 to 19 on the next line cost half of that,
    // 140.
    if (n >= 10 && n <= 14) return sat_int(10 * cube(L) + 10);
    if (n >= 15 && n <= 19) return sat_int(5 * cube(L) + 5);
    if (n >= 33 && n <= 39) return 0;
    // What reaches this line is 20 to 24, 26, 28, 30, 32, 42, 44, 46 and 47.
    return sat_int(step_curve(L));
}

// Code 0 stands for the flat-price abilities and for unknown numbers alike. The ranges of 35 and
// 39 are wider than the priced abilities: 33 to 39 and 48 to 59 get a code although their price is
// 0.
int DataBaseScript::Get_Type_Ability_Need_Index(int n) const {
    if (n == 7 || n == 9) return 1;
    if (n == 4 || n == 5 || n == 6 || n == 8) return 2;
    // Each of these ten abilities has its own code: 13 gives 103.
    if (n >= 10 && n <= 19) return 100 + (n - 10);
    if (n >= 20 && n <= 39) return 35;
    if (n >= 40 && n <= 59) return 39;
    return 0;
}

int DataBaseScript::Get_Index_Ability_Numb_to_Material_Index(int n) const {
    const int code = Get_Type_Ability_Need_Index(n);
    // Takes the offset of 100 off again, so ability 13 gives 3. Ability 10 gives 0, and so does a
    // number outside 10 to 19; only the code tells them apart.
    return (code >= 100 && code <= 109) ? code - 100 : 0;
}

// Returns the sign to put before the value and the unit to put after it. There are two entries
// even for an unknown number.
std::vector<std::string> DataBaseScript::GetData_Ability_String_FB(int n) const {
    switch (n) {
        case 0:
        case 4:
        case 25:
        case 27:
        case 29:
        case 31:
        case 40:
        case 43:
        case 45: return {"+", ""};
        case 1:
        case 2:
        case 3:
        case 6:
        case 42:
        case 44:
        case 46:
        case 47:
        case 99: return {"+", "%"};
        case 5:
        case 26:
        case 28:
        case 30:
        case 32:
        // The getters return positive amounts for these abilities at positive levels; the minus
        // exists in this text alone.
        case 41: return {"-", "%"};
        default: break;
    }
    if (n >= 7 && n <= 19) return {"+", ""};
    if (n >= 20 && n <= 24) return {"+", "%"};
    return {"", ""};
}

int DataBaseScript::Get_Total_Stat_Point() const {
    const GameData& gd = env().gd();
    // The cast makes the additions 64-bit. Player level 40 with abilities 7 and 8 at 30 each gives
    // 100. Levels already bought are not taken off.
    return sat_int(static_cast<long long>(gd.playerLevel) + gd.Ability_Lv[8] + gd.Ability_Lv[7]);
}

// Abilities 7 and 8 keep their levels, so Get_Total_Stat_Point gives the same total after a reset.
void DataBaseScript::Reset_All_Stat_Point() {
    GameData& gd = env().gd();
    for (int n : {0, 1, 2, 3, 99}) gd.Ability_Lv[static_cast<std::size_t>(n)] = 0;
}
