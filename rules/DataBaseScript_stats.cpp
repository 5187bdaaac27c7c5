// Stat totals: every bonus source (accessories, drones, skins, collections,
// proficiency, abilities, adventurer rank, kind-18 items, bases, lures and
// the drop event) summed per stat kind, recomputed at every call.

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"

using eng::sat_int;
using eng::trunc_to_int;

namespace {

// Returns 64 bits so that sums and doublings such as 2 * ab(gd, 0) are not done in int. The index
// is used directly, so n must lie inside Ability_Lv; the highest used here is 99.
long long ab(const GameData& gd, int n) { return gd.Ability_Lv[static_cast<std::size_t>(n)]; }

// A skin number of 0 or below is no skin: it reads no row and adds nothing.
const RefSkin& skin_of_slot(const DataBaseScript& db, int skin) {
    // Static because the function returns a reference: a plain local would be gone by the time the
    // caller reads it.
    static const RefSkin kNoSkin{};
    return skin <= 0 ? kNoSkin : db.skin_row(skin);
}

}  // namespace

// ---- sums by stat kind ----

int DataBaseScript::GetData_Sp_Collection_Data_All(int sp_index) const {
    // Casting the first term makes the whole left-to-right sum 64-bit, so nothing overflows before
    // the final clamp. The other totals here use the same pattern; a new term should go after the
    // cast one.
    const long long sum = static_cast<long long>(GetData_Sp_1_MonCL(sp_index)) + GetData_Sp_2_MatCL(sp_index) +
                          GetData_Sp_3_SkinCL(sp_index) + GetData_Sp_4_WpBreakCL(sp_index) +
                          GetData_Sp_5_SkinBreakCL(sp_index);
    return sat_int(sum);
}

// Adds the values of proficiency kinds 1 to 3 for one stat. The totals use one sp_index for both
// this sum and the collection sum, so the two share a numbering.
int DataBaseScript::GetData_Sp_Pro_Data_All(int sp_index) const {
    long long sum = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        sum += eq().Get_Data_Eq_Pro_Data_One(kind, sp_index);
    }
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Data_Drone_Sp_Value(int drone_sp_index) const {
    const GameData& gd = env().gd();
    long long sum = 0;
    for (int d = 1; d <= MAX_DRONE; ++d) {
        // Locked drones are skipped before their row and level are read.
        if (!rule_at(gd.Artipact_Unlock, d, "Artipact_Unlock")) continue;
        const RefDrone& row = env().tb().refDrone.at(d);
        // A row names a single stat kind, so a drone feeds one total. If two unlocked drones of
        // kind 3 are worth 10 and 15, asking for kind 3 gives 25.
        if (row.DR_SP_INDEX != drone_sp_index) continue;
        sum += Get_Data_Drone_Value_by_Lv(d, rule_at(gd.Artipact_Lv, d, "Artipact_Lv"));
    }
    return sat_int(sum);
}

// ---- accessory, jewel and soulstone parts ----

int DataBaseScript::Get_Data_Acc_Damage_Per() const { return Get_Accessories_Value(1); }
int DataBaseScript::Get_Data_Acc_Damage_Plus() const { return Get_Accessories_Value(2); }
int DataBaseScript::Get_Data_Acc_Cri_Per() const { return Get_Accessories_Value(3); }
int DataBaseScript::Get_Data_Acc_Cri_Dam() const { return Get_Accessories_Value(4); }
int DataBaseScript::Get_Data_Acc_Double_Per() const { return Get_Accessories_Value(5); }
int DataBaseScript::Get_Data_Acc_Pass_Per() const { return Get_Accessories_Value(6); }
int DataBaseScript::Get_Data_Acc_Get_Gold_Per() const { return Get_Accessories_Value(8); }
int DataBaseScript::Get_Data_Acc_DropItem_Per() const { return Get_Accessories_Value(9); }
int DataBaseScript::Get_Data_Acc_Get_Exp_Per() const { return Get_Accessories_Value(10); }
int DataBaseScript::Get_Data_Acc_SP_Per() const { return Get_Accessories_Value(13); }
int DataBaseScript::Get_Data_Acc_Div_Dam() const { return Get_Accessories_Value(14); }

namespace {
// Adds the two numbers of one stat. The gap between them is not constant (50 and 70, but 55 and
// 74), so the second cannot be computed from the first.
int pair_value(const DataBaseScript& db, int jewel, int soulstone) {
    return sat_int(static_cast<long long>(db.Get_Accessories_Value(jewel)) + db.Get_Accessories_Value(soulstone));
}
}  // namespace

int DataBaseScript::Get_Data_Manual_Damage_Per() const { return pair_value(*this, 50, 70); }
int DataBaseScript::Get_Data_Manual_Damage_Plus() const { return pair_value(*this, 51, 71); }
int DataBaseScript::Get_Data_Manual_Cri_Dam() const { return pair_value(*this, 52, 72); }
int DataBaseScript::Get_Data_Manual_Get_Gold_Per() const { return pair_value(*this, 55, 74); }
int DataBaseScript::Get_Data_Manual_DropItem_Per() const { return pair_value(*this, 56, 75); }
int DataBaseScript::Get_Data_Manual_Get_Exp_Per() const { return pair_value(*this, 57, 76); }
int DataBaseScript::Get_Data_Manual_SP_Per() const { return pair_value(*this, 58, 77); }
int DataBaseScript::Get_Data_Manual_Div_Dam() const { return pair_value(*this, 63, 82); }
// Has a single source, number 53, and so bypasses pair_value.
int DataBaseScript::Get_Data_Manual_Added_Bullet_Player() const { return Get_Accessories_Value(53); }

// ---- drone parts ----

int DataBaseScript::GetData_Drone_Added_Dam_Per_Now() const { return Get_Total_Data_Drone_Sp_Value(1); }
int DataBaseScript::GetData_Drone_Added_Gold_Per_Now() const { return Get_Total_Data_Drone_Sp_Value(2); }
int DataBaseScript::GetData_Drone_Added_ItemDrop_Per_Now() const { return Get_Total_Data_Drone_Sp_Value(3); }
int DataBaseScript::GetData_Drone_Added_Weapon_Upgrade_Per_Now() const { return Get_Total_Data_Drone_Sp_Value(4); }
int DataBaseScript::GetData_Drone_Added_Cri_Dam_Now() const { return Get_Total_Data_Drone_Sp_Value(5); }
int DataBaseScript::GetData_Drone_Added_Cri_Per_Now() const { return Get_Total_Data_Drone_Sp_Value(6); }
int DataBaseScript::GetData_Drone_Added_Miss_Now() const { return Get_Total_Data_Drone_Sp_Value(7); }
int DataBaseScript::GetData_Drone_Added_Event_Time_Now() const { return Get_Total_Data_Drone_Sp_Value(8); }

// ---- skin parts ----

int DataBaseScript::GetData_Skin_Dam_Per() const { return GetData_Skin_Attack_Speed(env().gd().Skin_Equiped); }
int DataBaseScript::GetData_Skin_Attack_Speed(int skin) const { return skin_of_slot(*this, skin).S_ATTACK_SPEED; }
int DataBaseScript::GetData_Skin_Reload_Time(int skin) const { return skin_of_slot(*this, skin).S_RELOAD; }
int DataBaseScript::GetData_Skin_Added_Bullet(int skin) const { return skin_of_slot(*this, skin).S_BULLET; }

namespace {
// The hero's skin and the skins of both mercenary slots (hired or not); a
// slot holding no skin (0) adds nothing.
template <class Field>
int three_skins(const DataBaseScript& db, Field field) {
    const GameData& gd = db.env().gd();
    const long long sum = static_cast<long long>(skin_of_slot(db, gd.Skin_Equiped).*field) +
                          skin_of_slot(db, gd.Friend_Equiped[0]).*field + skin_of_slot(db, gd.Friend_Equiped[1]).*field;
    return sat_int(sum);
}
}  // namespace

int DataBaseScript::GetData_Skin_Dropitem_All() const { return three_skins(*this, &RefSkin::S_DROPITEM); }
int DataBaseScript::GetData_Skin_Gold_All() const { return three_skins(*this, &RefSkin::S_DROPGOLD); }
int DataBaseScript::GetData_Skin_Exp_All() const { return three_skins(*this, &RefSkin::S_GETEXP); }

// Covers owned skins, worn or not: each adds a default part plus a part that depends on its level.
// The sum goes into Get_Total_Divival_Damage_Now, not into the percent damage.
int DataBaseScript::Get_Total_Data_Skin_Passive_Data() const {
    const GameData& gd = env().gd();
    long long sum = 0;
    for (int s = 1; s <= MAX_SKIN_INDEX; ++s) {
        if (!rule_at(gd.Skin_Bool, s, "Skin_Bool")) continue;
        sum += Get_Data_Skin_Passive_Default(s);
        sum += Get_Data_Skin_Passive_Plus(s, rule_at(gd.Skin_Lv, s, "Skin_Lv"));
    }
    return sat_int(sum);
}

// ---- other parts ----

int DataBaseScript::Get_Total_Advanturer_Dam_Per_up() const {
    // Rank 0 or below means no rank and must not reach the table, whose row is fetched with at().
    const int rank = env().gd().Now_Advanturer;
    return rank <= 0 ? 0 : env().tb().ref19Adv.at(rank).EQ_DAM_UP;
}

int DataBaseScript::Get_Total_Advanturer_Bullet_up() const {
    const int rank = env().gd().Now_Advanturer;
    return rank <= 0 ? 0 : env().tb().ref19Adv.at(rank).EQ_BULLET_UP;
}

int DataBaseScript::Get_Plus_Passive_TB_DAMUP_PER() const {
    // Counts the equipped item alone, unlike the other kind-18 passives, which add up the owned
    // items.
    const int item = env().gd().Equiped_13_Tb;
    return item <= 0 ? 0 : env().tb().refTB.at(item).ITME_DAM_UP;
}

// Position 3 of the base ability row holds the drop bonus, so that row needs at least four entries
// in a fixed order.
int DataBaseScript::GetData_Passive_Base_Dropitem() const { return GetData_Base_Ability()[3]; }

int DataBaseScript::Get_Total_Zombie_Lv_Damage_Plus() const {
    const GameData& gd = env().gd();
    long long sum = 0;
    for (std::size_t i = 0; i < gd.Zombie_Attract_Lv.size(); ++i) {
        // The two arrays run in parallel, so Zombie_Attract_Bool must be at least as long as
        // Zombie_Attract_Lv. The loop starts at slot 0, unlike the drone and skin loops.
        if (gd.Zombie_Attract_Bool[i] && gd.Zombie_Attract_Lv[i] >= 0) {
            sum += Get_Plus_Damage_Plus_by_Zombie_Index(static_cast<int>(i), gd.Zombie_Attract_Lv[i]);
        }
    }
    return sat_int(sum);
}

// A lure is worth its level whichever lure it is, so owned lures at levels 3 and 5 add 8 flat
// damage together.
int DataBaseScript::Get_Plus_Damage_Plus_by_Zombie_Index(int /*lure*/, int level) const { return level; }

int DataBaseScript::Get_Divival_Damage_Material() const {
    const GameData& gd = env().gd();
    long long sum = 0;
    // Ability slots 9 to 19 inclusive, eleven in number, add one point per level.
    for (int n = 9; n <= 19; ++n) sum += ab(gd, n);
    return sat_int(sum);
}

// ---- base damage ----

int DataBaseScript::GetDamage_Weapons(int weapon, int upgrade) const {
    const long long d = weapon_row(weapon).W_DAMAGE;
    // Each upgrade adds a fifth of the base damage. Multiplying before dividing keeps the fraction
    // until the end: base 12 at upgrade 3 gives 12 + 36 / 5 = 19, while 12 / 5 first would give
    // 18.
    return sat_int(d + static_cast<long long>(upgrade) * d / 5);
}

// Order: damage, critical chance, critical damage, double chance, taken from the weapon in slot 0
// plus abilities 0 to 3. Get_Total_Damage_Player_with_Weapon reads position 0, so damage must stay
// first.
std::vector<int> DataBaseScript::GetData_Now_Player_Ability() const {
    const GameData& gd = env().gd();
    const int weapon = gd.Weapon_Equiped[0];
    const RefWeapons& w = weapon_row(weapon);
    return {
        sat_int(static_cast<long long>(GetDamage_Weapons(weapon, gd.Weapon_Equiped_Plus[0])) + 2 * ab(gd, 0)),
        sat_int(static_cast<long long>(w.W_HEAD_PERSENT) + ab(gd, 1) + 5),
        sat_int(static_cast<long long>(w.W_HEAD_DAMAGE) + 2 * ab(gd, 2) + 50),
        sat_int(static_cast<long long>(w.W_DOUBLE_PERSENT) + ab(gd, 3)),
    };
}

int DataBaseScript::Get_Total_Damage_Player_with_Weapon() const { return GetData_Now_Player_Ability()[0]; }

// ---- the totals ----

int DataBaseScript::Get_Total_Damage_Plus() const {
    // Flat damage, added as it stands in Get_Total_Damage without being raised by the percent.
    const long long sum = static_cast<long long>(Get_Accessories_Value(2)) + Get_Accessories_Value(51) +
                          Get_Accessories_Value(71) + GetData_Sp_Collection_Data_All(2) + GetData_Sp_Pro_Data_All(2) +
                          Get_Total_Zombie_Lv_Damage_Plus();
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Damage_Persent() const {
    const GameData& gd = env().gd();
    // Whole percent points, added together rather than multiplied: two sources of 20 give 40, not
    // 44. Ability 99 counts double.
    const long long sum = static_cast<long long>(Get_Accessories_Value(1)) + Get_Accessories_Value(50) +
                          Get_Accessories_Value(70) + Get_Total_Data_Drone_Sp_Value(1) + GetData_Skin_Dam_Per() +
                          GetData_Sp_Collection_Data_All(1) + GetData_Sp_Pro_Data_All(1) +
                          Get_Total_Advanturer_Dam_Per_up() + Get_Plus_Passive_TB_DAMUP_PER() + 2 * ab(gd, 99) +
                          trunc_to_int(GetData_Ability_P_Damage_pupple_Now());
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Damage() const {
    // The percent applies to the base only; the product is kept in 64 bits.
    const long long b = Get_Total_Damage_Player_with_Weapon();
    // With base 200, flat 30 and 50 percent, this gives 200 + 30 + 100 = 330. Dividing last keeps
    // small bonuses alive: base 15 at 10 percent still gains 1, where 10 / 100 in integers would
    // be 0.
    return sat_int(b + Get_Total_Damage_Plus() + b * Get_Total_Damage_Persent() / 100);
}

// The part of the damage above the weapon and ability base: 130 for a total of 330 on a base of
// 200.
int DataBaseScript::Get_View_Plus_Dam() const {
    return sat_int(static_cast<long long>(Get_Total_Damage()) - Get_Total_Damage_Player_with_Weapon());
}

int DataBaseScript::Get_Total_Divival_Damage_Now() const {
    // A damage value kept apart from Get_Total_Damage; the two meet only in Get_Total_Power. It
    // takes the owned kind-18 items and owned skins, so it can rise without anything being
    // equipped.
    const long long sum = static_cast<long long>(Get_Accessories_Value(14)) + Get_Accessories_Value(63) +
                          Get_Accessories_Value(82) + GetData_Sp_Collection_Data_All(23) + GetData_Sp_Pro_Data_All(23) +
                          Get_Divival_Damage_Material() + Get_Total_Advanturer_Div_Dam_up() +
                          Get_Plus_Passive_TB_ATK() + Get_Total_Data_Skin_Passive_Data();
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Added_Attack_Speed() const {
    return sat_int(static_cast<long long>(GetData_Skin_Attack_Speed(env().gd().Skin_Equiped)) +
                   GetData_Sp_Collection_Data_All(4) + GetData_Sp_Pro_Data_All(4));
}

int DataBaseScript::Get_Total_Added_Reload_Speed() const {
    // Unlike attack speed, reload also takes an ability, slot 5.
    return sat_int(static_cast<long long>(GetData_Skin_Reload_Time(env().gd().Skin_Equiped)) +
                   GetData_Sp_Collection_Data_All(5) + GetData_Sp_Pro_Data_All(5) + ab(env().gd(), 5));
}

int DataBaseScript::Get_Total_Added_Cri_Persent() const {
    // Ability 1 and the fixed 5 also sit in position 1 of GetData_Now_Player_Ability. The weapon's
    // own chance is not in this sum, and adding the two results would count the ability and the 5
    // twice.
    return sat_int(static_cast<long long>(Get_Accessories_Value(3)) + Get_Total_Data_Drone_Sp_Value(6) +
                   GetData_Sp_Collection_Data_All(6) + GetData_Sp_Pro_Data_All(6) + ab(env().gd(), 1) + 5);
}

int DataBaseScript::Get_Total_Added_Cri_Damage() const {
    // Same overlap as for the chance: the doubled ability 2 and the fixed 50 are also in position
    // 2 of the ability row.
    return sat_int(static_cast<long long>(Get_Accessories_Value(4)) + Get_Accessories_Value(52) +
                   Get_Accessories_Value(72) + Get_Total_Data_Drone_Sp_Value(5) + GetData_Sp_Collection_Data_All(7) +
                   GetData_Sp_Pro_Data_All(7) + 2 * ab(env().gd(), 2) + 50);
}

int DataBaseScript::Get_Total_Added_Double_Persent() const {
    // Ability 3 is shared with position 3 of the ability row; the weapon's W_DOUBLE_PERSENT is
    // found there, not here.
    return sat_int(static_cast<long long>(Get_Accessories_Value(5)) + GetData_Sp_Collection_Data_All(8) +
                   GetData_Sp_Pro_Data_All(8) + ab(env().gd(), 3));
}

int DataBaseScript::Get_Total_Added_Pass_Persent() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(6)) + GetData_Sp_Collection_Data_All(9) +
                   GetData_Sp_Pro_Data_All(9));
}

int DataBaseScript::Get_Total_Added_Bullet_Sp_Per_Up() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(13)) + Get_Accessories_Value(58) +
                   Get_Accessories_Value(77) + GetData_Sp_Collection_Data_All(12) + GetData_Sp_Pro_Data_All(12));
}

int DataBaseScript::Get_Total_Bullet_Added() const {
    const GameData& gd = env().gd();
    // Two separate ability slots, 4 and 43, both add bullets here, one per level.
    return sat_int(static_cast<long long>(Get_Accessories_Value(53)) + GetData_Skin_Added_Bullet(gd.Skin_Equiped) +
                   GetData_Sp_Collection_Data_All(3) + GetData_Sp_Pro_Data_All(3) + ab(gd, 4) + ab(gd, 43) +
                   Get_Total_Advanturer_Bullet_up());
}

int DataBaseScript::Get_Total_Drop_Item_Per() const {
    const long long sum = static_cast<long long>(Get_Accessories_Value(9)) + Get_Accessories_Value(56) +
                          Get_Accessories_Value(75) + GetData_Passive_Base_Dropitem() + ab(env().gd(), 21) +
                          Get_Total_Data_Drone_Sp_Value(3) + GetData_Skin_Dropitem_All() +
                          GetData_Sp_Collection_Data_All(16) + GetData_Sp_Pro_Data_All(16) + (env().drop2x() ? 100 : 0);
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Get_Exp_Persent() const {
    // Same layout as the drop and gold totals, but with no drone term.
    const long long sum = static_cast<long long>(Get_Accessories_Value(10)) + Get_Accessories_Value(57) +
                          Get_Accessories_Value(76) + GetData_Passive_Base_Exp() + ab(env().gd(), 22) +
                          GetData_Skin_Exp_All() + GetData_Sp_Collection_Data_All(17) + GetData_Sp_Pro_Data_All(17);
    return sat_int(sum);
}

int DataBaseScript::Get_Total_Get_Gold_Persent() const {
    // Follows the pattern of the drop total, with stat 14 for collections and proficiency but kind
    // 2 for drones.
    const long long sum = static_cast<long long>(Get_Accessories_Value(8)) + Get_Accessories_Value(55) +
                          Get_Accessories_Value(74) + GetData_Passive_Base_Gold() + ab(env().gd(), 20) +
                          Get_Total_Data_Drone_Sp_Value(2) + GetData_Skin_Gold_All() +
                          GetData_Sp_Collection_Data_All(14) + GetData_Sp_Pro_Data_All(14);
    return sat_int(sum);
}

float DataBaseScript::Get_Total_Chest_Drop_Plus_Persent() const {
    const long long sum = static_cast<long long>(GetData_Passive_Base_Chest()) + ab(env().gd(), 23) +
                          GetData_Sp_Collection_Data_All(15) + GetData_Sp_Pro_Data_All(15);
    // Summed and clamped as integers before the conversion, so the result is a whole number
    // despite the float type.
    return static_cast<float>(sat_int(sum));
}

int DataBaseScript::Get_Total_Added_Event_Time() const {
    return sat_int(static_cast<long long>(Get_Total_Data_Drone_Sp_Value(8)) + GetData_Sp_Collection_Data_All(25) +
                   GetData_Sp_Pro_Data_All(25));
}

int DataBaseScript::Get_Total_Added_Miss() const {
    return sat_int(static_cast<long long>(Get_Total_Data_Drone_Sp_Value(7)) + GetData_Sp_Collection_Data_All(24) +
                   GetData_Sp_Pro_Data_All(24));
}

float DataBaseScript::Get_Total_Player_Miss() const {
    // The default is added before the conversion to float, so large values are not rounded part by
    // part.
    return static_cast<float>(sat_int(static_cast<long long>(Get_Total_Added_Miss()) + Get_Default_Player_Miss()));
}

int DataBaseScript::Get_Total_Added_Block() const {
    return sat_int(static_cast<long long>(GetData_Sp_Collection_Data_All(26)) + GetData_Sp_Pro_Data_All(26));
}

float DataBaseScript::Get_Total_Player_Block() const {
    // Repeats the sum of Get_Total_Added_Block and adds the default. A new block source has to be
    // added in both methods.
    return static_cast<float>(sat_int(static_cast<long long>(GetData_Sp_Collection_Data_All(26)) +
                                      GetData_Sp_Pro_Data_All(26) + Get_Default_Player_Block()));
}

int DataBaseScript::Get_Total_Fesne_Hp_Plus() const {
    // Bonus only; Get_Fense_Hp adds the default to it.
    return sat_int(static_cast<long long>(GetData_Sp_Collection_Data_All(13)) + GetData_Sp_Pro_Data_All(13) +
                   ab(env().gd(), 40));
}

int DataBaseScript::Get_Fense_Hp() const {
    return sat_int(static_cast<long long>(Get_Total_Fesne_Hp_Plus()) + Get_Default_Fense_Hp());
}

// ---- power score ----

int DataBaseScript::Get_Power_Friend(int n) const {
    const GameData& gd = env().gd();
    // A locked slot returns before its weapon is read, so that slot need not hold a valid weapon
    // number.
    if (!rule_at(gd.Friend_Unlock, n, "Friend_Unlock")) return 0;
    const int weapon = rule_at(gd.Weapon_Friend_Equiped, n, "Weapon_Friend_Equiped");
    const int damage =
        GetDamage_Weapons(weapon, rule_at(gd.Weapon_Friend_Equiped_Plus, n, "Weapon_Friend_Equiped_Plus"));
    const float speed = weapon_row(weapon).W_AT_SPEED;
    // A table speed of 0 or below would divide by zero: such a gun adds nothing.
    if (!(speed > 0.0f)) return 0;
    // W_AT_SPEED acts as a divisor, so a smaller value scores higher: damage 90 at 0.5 gives 180,
    // at 2.0 it gives 45.
    return trunc_to_int(static_cast<float>(damage) / speed);
}

int DataBaseScript::Get_Power_Robot(int n) const {
    const GameData& gd = env().gd();
    if (!rule_at(gd.Robot_Unlock, n, "Robot_Unlock")) return 0;
    const int damage = GetDamage_Robot(n, rule_at(gd.Robot_Lv, n, "Robot_Lv"));
    const float speed = env().tb().refRobot.at(n).W_AT_SPEED;
    // Same guard as for friends, written as a negation so that a NaN speed also returns 0 instead
    // of reaching the division.
    if (!(speed > 0.0f)) return 0;
    return trunc_to_int(static_cast<float>(damage) / speed);
}

double DataBaseScript::Get_Total_Power() const {
    const long long d = Get_Total_Damage();
    const long long v = Get_Total_Divival_Damage_Now();
    // The friend slots 0 and 1 and the robot slots 0 to 3 are listed by hand, so a new slot must
    // be added here to count.
    const long long friends = static_cast<long long>(Get_Power_Friend(0)) + Get_Power_Friend(1);
    const long long robots =
        static_cast<long long>(Get_Power_Robot(0)) + Get_Power_Robot(1) + Get_Power_Robot(2) + Get_Power_Robot(3);
    // The hero's damage weighs ten times as much as the other parts: damage 330, v 40 and friends
    // worth 180 give 3300 + 40 + 180 = 3520. The product is 64-bit because d is, and the result is
    // a double with no clamp to int.
    return static_cast<double>(10 * d + v) + static_cast<double>(friends) + static_cast<double>(robots);
}
