// Weapon rules beyond the table row: plus damage, upgrade odds and rolls,
// break returns, special options and the inventory's free slots.

#include <cmath>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;
using eng::trunc_to_int;

namespace {

// Chance out of 10,000 of the step from plus 4..11, by star 1..5.
constexpr int kUpgradeChance[5][8] = {
    {9500, 9000, 8000, 7000, 5000, 3000, 2000, 1000}, {9000, 8000, 7000, 6000, 4000, 1500, 800, 500},
    {8500, 7000, 6000, 5000, 3000, 1000, 500, 200},   {7000, 5000, 4000, 3000, 1500, 500, 100, 50},
    {5000, 3000, 2000, 1000, 500, 200, 70, 20},
};

// The tens digit is the tier, 0 to 2, and the units digit the effect, 1 to 7. So 1-7, 11-17 and
// 21-27 pass, while 8, 10 and 31 fail.
bool valid_sp_code(int code) {
    const int tier = code / 10;
    const int effect = code % 10;
    return code > 0 && tier <= 2 && effect >= 1 && effect <= 7;
}

}  // namespace

// Returns only the extra damage, a fifth of the normal damage per plus level. The product is
// divided last, so 12 damage at plus 3 gives 36 / 5 = 7.
int DataBaseScript::GetPlusDamage_Weapons(int normaldamage, int w_lv) const {
    return sat_int(static_cast<long long>(normaldamage) * w_lv / 5);
}

int DataBaseScript::Get_Max_Lv_Weapon(int /*index*/) const { return MAX_GUN_UPGRADE; }

int DataBaseScript::GetWeapon_Upgrade_Persent(int w_star, int w_plus) const {
    // Tested before the star, so even a star outside 1 to 5 gets the full 10000 below plus 4. The
    // table starts at plus 4, hence the offset in the lookup.
    if (w_plus < 4) return 10000;
    if (w_star < 1 || w_star > 5) return 0;
    if (w_plus <= 11) return kUpgradeChance[w_star - 1][w_plus - 4];
    return w_star == 5 ? 20 : 500;
}

namespace {

// Returns 0 for failure, 1 for success and 2 for a success whose second draw is at most 500. Both
// numbers are drawn before the test, so each attempt uses up two draws whatever its outcome. A
// draw equal to the chance still succeeds.
int upgrade_roll(DataBaseScript& db, int chance) {
    eng::Random& rnd = db.env().rnd();
    const int a = rnd.range(0, 10001);
    const int b = rnd.range(0, 10001);
    if (db.Upgrade_Chance_With_Bonus(chance) < a) return 0;
    return b <= 500 ? 2 : 1;
}

}  // namespace

// The bonus is a percentage of the chance itself, not points added to it: 2000 with a bonus of 10
// becomes 2200. The result may exceed 10000, which simply makes the first draw succeed.
int DataBaseScript::Upgrade_Chance_With_Bonus(int chance) const {
    const float bonus = Get_Total_Upgrade_Success_Persent();
    return sat_int(static_cast<long long>(chance) + trunc_to_int(bonus * static_cast<float>(chance) * 0.01f));
}

int DataBaseScript::GetWeapon_Upgrade_Success(int w_star, int w_plus) {
    return upgrade_roll(*this, GetWeapon_Upgrade_Persent(w_star, w_plus));
}

int DataBaseScript::GetWeapon_Upgrade_Success_10x(int w_star, int w_plus) {
    // The tenfold chance is formed before the bonus applies: star 5 at plus 11 goes from 20 to
    // 200, and a bonus of 10 then makes it 220.
    return upgrade_roll(*this, GetWeapon_Upgrade_Persent(w_star, w_plus) * 10);
}

float DataBaseScript::Get_Total_Upgrade_Success_Persent() const {
    // The ability value is a float and loses its fraction before it joins the sum.
    const long long sum = static_cast<long long>(Get_Data_Acc_WP_UPGRADE_Per()) + Get_Data_Manual_WP_UPGRADE_Per() +
                          trunc_to_int(GetData_Ability_W_Upgrade_sliver_Now()) + Get_Total_Data_Drone_Sp_Value(4) +
                          GetData_Sp_Collection_Data_All(18) + GetData_Sp_Pro_Data_All(18);
    return static_cast<float>(sat_int(sum));
}

int DataBaseScript::Get_Data_Acc_WP_UPGRADE_Per() const { return Get_Accessories_Value(7); }

int DataBaseScript::Get_Data_Manual_WP_UPGRADE_Per() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(73)) + Get_Accessories_Value(54));
}

int DataBaseScript::GetMat_Break_Weapon_Index(int wp_star) const {
    // Stars 2 to 5 map to materials 26 to 29; star 1 and any star out of range share 25.
    return (wp_star >= 2 && wp_star <= 5) ? 24 + wp_star : 25;
}

std::vector<int> DataBaseScript::GetMat_Break_Weapon_Max(int wp_star, int wp_plus) const {
    return {GetMat_Break_Weapon_Index(wp_star), sat_int(2LL * wp_plus + 5)};
}

std::vector<int> DataBaseScript::GetMat_Break_Final(int wp_star, int wp_plus) {
    eng::Random& rnd = env().rnd();
    long long bonus = 1;
    // A draw of 95 or more replaces the usual bonus of 1 with one from m / 2 up to m. At plus 10,
    // m is 25, so the amount is 22 to 35 instead of 11.
    if (rnd.range(0, 100) >= 95) {
        const int m = sat_int(2LL * wp_plus + 5);
        bonus = rnd.range(m / 2, sat_int(static_cast<long long>(m) + 1));
    }
    return {GetMat_Break_Weapon_Index(wp_star), sat_int(wp_plus + bonus)};
}

int DataBaseScript::Check_Break_Fast_Min_Rare() const { return env().pref(pref_keys::kBreakMinRare); }

// One draw picks the tier and a second the effect, so each result is a code that valid_sp_code
// accepts. The thresholds are tested in rising order: a first draw of 1200 misses 250 and lands in
// 11 to 17.
int DataBaseScript::Get_Num_Sp_By_Upgrade() {
    eng::Random& rnd = env().rnd();
    const int r = rnd.range(0, 10001);
    if (r <= 250) return rnd.range(21, 28);
    if (r <= 2000) return rnd.range(11, 18);
    return rnd.range(1, 8);
}

std::vector<int> DataBaseScript::Get_IntArray_ValueData_Sp(int sp_numb) const {
    // This check also guards the array: code 31 would index kTrigger at 3, past its end. Code 13
    // gives {3, 300}.
    if (!valid_sp_code(sp_numb)) return {0, 0};
    static constexpr int kTrigger[3] = {200, 300, 500};
    return {sp_numb % 10, kTrigger[sp_numb / 10]};
}

// Takes the bare effect digit, not the full code: 13 would fall to the default.
float DataBaseScript::Get_Time_Sp_Duration(int sp_type) const {
    switch (sp_type) {
        case 1: return 5.0f;
        case 2: return 10.0f;
        case 3: return 10.0f;
        case 4: return 0.2f;
        case 5: return 7.0f;
        case 6: return 4.0f;
        case 7: return 10.0f;
        default: return 1.0f;
    }
}

std::string DataBaseScript::Get_String_Sp_By_Num(int sp_numb) const {
    // Must precede the validity check, which rejects 0 and would leave the text empty.
    if (sp_numb == 0) return info(70);
    if (!valid_sp_code(sp_numb)) return {};
    return lang(364 + sp_numb % 10) + "(" + lang(375 + sp_numb / 10) + ")";
}

std::string DataBaseScript::Get_String_Sp_By_Num_Book(int sp_numb) const {
    if (sp_numb >= 1 && sp_numb <= 7) return lang(364 + sp_numb);
    return info(70);
}

// Slot 0 is skipped, which frees the value 0 to mean that no slot is empty.
int DataBaseScript::Check_Weapon_Inven_Gloval() const {
    const GameData& gd = env().gd();
    for (std::size_t i = 1; i < gd.Weapon_Inven.size(); ++i) {
        if (gd.Weapon_Inven[i] == 0) return static_cast<int>(i);
    }
    return 0;
}

bool DataBaseScript::Check_Can_Draw_Weapon(int numb) const {
    // The inventory is packed from slot 1, so slot 100 - numb empty means numb
    // free places among the 99. Asking for none always fits; more than 99 never.
    if (numb < 1) return true;
    // Without this bound, 101 would make 100 - numb negative and the cast would turn it into a
    // huge index.
    if (numb > Max_Weapon_Inven()) return false;
    return env().gd().Weapon_Inven[static_cast<std::size_t>(100 - numb)] == 0;
}

bool DataBaseScript::Check_Go_Possible_BossRaid() const { return Check_Can_Draw_Weapon(1); }

// Only compares the held amounts with the three needed ones; nothing is taken from the inventory
// here.
bool DataBaseScript::Check_Weapon_Craft(int w_numb) const {
    const RefWeapons& w = weapon_row(w_numb);
    const auto& mat = env().gd().Item_Material;
    return rule_at(mat, w.W_M1_INDEX, "Item_Material") >= w.W_M1_NUMB &&
           rule_at(mat, w.W_M2_INDEX, "Item_Material") >= w.W_M2_NUMB &&
           rule_at(mat, w.W_M3_INDEX, "Item_Material") >= w.W_M3_NUMB;
}
