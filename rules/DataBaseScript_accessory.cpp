// The accessory family: 14 accessories (1..14), 14 jewels (50..63) and 13
// soulstones (70..82) sharing the level array Accessories_Lv; each soulstone
// repeats the effect of one jewel.

#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"

using eng::sat_int;

namespace {

// Maps an item number and its saved level to an effect kind, a value and display text, and picks
// random items that still have room to level. Two constant tables drive it; the soulstone rows
// borrow effect text, sign and unit from their twin jewel. Levels come from the save array
// Accessories_Lv, and nothing here writes them. Draws and totals walk ranges set by the count
// settings and not by the tables, so the two have to agree.
struct AccessoryRow {
    int number;
    // Equal to number in every row but 14, which has 23.
    int effect_kind;
    int per_level;
    int name_info;
    int effect_info;
    int effect_lang;  // 0: the effect text has no "(lang)" suffix
    const char* sign;
    const char* unit;
};

constexpr AccessoryRow kAccessories[] = {
    {1, 1, 2, 211, 74, 309, "+", "%"},   {2, 2, 2, 212, 74, 309, "+", ""},    {3, 3, 1, 213, 75, 309, "+", "%"},
    {4, 4, 2, 214, 84, 309, "+", "%"},   {5, 5, 1, 215, 85, 309, "+", "%"},   {6, 6, 1, 216, 86, 309, "+", "%"},
    {7, 7, 4, 217, 80, 0, "+", "%"},     {8, 8, 4, 218, 72, 0, "+", "%"},     {9, 9, 4, 219, 73, 0, "+", "%"},
    {10, 10, 4, 220, 79, 0, "+", "%"},   {11, 11, 1, 221, 230, 137, "", "%"}, {12, 12, 1, 222, 231, 137, "+", "%"},
    {13, 13, 2, 223, 87, 0, "+", "%"},   {14, 23, 2, 224, 233, 309, "+", ""}, {50, 50, 2, 245, 74, 309, "+", "%"},
    {51, 51, 2, 246, 74, 309, "+", ""},  {52, 52, 3, 247, 84, 309, "+", "%"}, {53, 53, 1, 248, 88, 309, "+", ""},
    {54, 54, 1, 249, 80, 0, "+", "%"},   {55, 55, 1, 250, 72, 0, "+", "%"},   {56, 56, 2, 251, 73, 0, "+", "%"},
    {57, 57, 2, 252, 79, 0, "+", "%"},   {58, 58, 1, 253, 87, 0, "+", "%"},   {59, 59, 1, 254, 74, 123, "+", "%"},
    {60, 60, 1, 255, 88, 123, "+", ""},  {61, 61, 1, 256, 74, 333, "+", "%"}, {62, 62, 1, 257, 83, 333, "+", "%"},
    {63, 63, 3, 258, 233, 309, "+", ""},
};

struct SoulstoneRow {
    int number;
    // Doubles as the effect kind of the soulstone, which works because each jewel row has its own
    // number as kind. Jewel 53 has no soulstone.
    int twin_jewel;
    int per_level;
    int name_info;
};

constexpr SoulstoneRow kSoulstones[] = {
    {70, 50, 1, 180}, {71, 51, 1, 181}, {72, 52, 1, 182}, {73, 54, 1, 183}, {74, 55, 1, 184},
    {75, 56, 1, 185}, {76, 57, 1, 186}, {77, 58, 1, 187}, {78, 59, 1, 188}, {79, 60, 1, 189},
    {80, 61, 1, 190}, {81, 62, 1, 191}, {82, 63, 5, 192},
};

// Scans the rows because the numbers jump from 14 to 50. The pointer leads into the constant table
// and stays valid; null means there is no such row.
const AccessoryRow* find_accessory(int number) {
    for (const AccessoryRow& r : kAccessories) {
        if (r.number == number) return &r;
    }
    return nullptr;
}

const SoulstoneRow* find_soulstone(int number) {
    for (const SoulstoneRow& r : kSoulstones) {
        if (r.number == number) return &r;
    }
    return nullptr;
}

// The first-number range of each family and its count setting.
struct FamilyRange {
    int first;
    int count;
};

}  // namespace

std::vector<int> DataBaseScript::Get_Accessories_Data(int ac_numb, int ac_lv) const {
    if (const SoulstoneRow* s = find_soulstone(ac_numb)) {
        // Soulstone 82 at level 10 gives {63, 50}, while jewel 63 at level 10 gives {63, 30}: the
        // same kind at another rate.
        return {s->twin_jewel, sat_int(static_cast<long long>(s->per_level) * ac_lv)};
    }
    if (const AccessoryRow* a = find_accessory(ac_numb)) {
        return {a->effect_kind, sat_int(static_cast<long long>(a->per_level) * ac_lv)};
    }
    // An unknown number still gets two entries, since Get_Accessories_Value reads the second one
    // without a size check.
    return {0, 0};
}

int DataBaseScript::Get_Accessories_Value(int ac_numb) const {
    const int lv = rule_at(env().gd().Accessories_Lv, ac_numb, "Accessories_Lv");
    return Get_Accessories_Data(ac_numb, lv)[1];
}

int DataBaseScript::Get_Max_Lv_Accessories(int index) const {
    // Has to come before the ranges, which would give 63 a cap of 50 and 82 a cap of 200.
    if (index == 14 || index == 63 || index == 82) return 10000;
    if (index >= 70 && index <= 89) return 200;
    if (index >= 50 && index <= 69) return 50;
    // Numbers without a table row land here too, so a cap does not show that an item exists.
    return 30;
}

namespace {

// Up to 5000 tries of a number in [first, first + count); the first one below
// its cap wins, but every try still draws (the random stream depends on it).
int draw_family(const DataBaseScript& db, int first, int count, int fallback) {
    eng::Random& rnd = db.env().rnd();
    const GameData& gd = db.env().gd();
    // 0 can mark "nothing found yet" because the families start at 1, 50 and 70.
    int found = 0;
    for (int i = 0; i < 5000; ++i) {
        const int n = rnd.range(first, first + count);
        if (found != 0) continue;
        if (rule_at(gd.Accessories_Lv, n, "Accessories_Lv") < db.Get_Max_Lv_Accessories(n)) found = n;
    }
    // With the whole family at its caps no try succeeds, and the fallback comes back although it
    // is full; Check_Accessories_Max detects that state.
    return found != 0 ? found : fallback;
}

}  // namespace

int DataBaseScript::Draw_Accessories() { return draw_family(*this, 1, MAX_ACCESSORIES_NUMB, 1); }

int DataBaseScript::Draw_Accessories_Jewel() { return draw_family(*this, 50, MAX_ACCESSORIES_NUMB_JEWEL, 50); }

int DataBaseScript::Draw_Accessories_Soulstone() { return draw_family(*this, 70, MAX_ACCESSORIES_NUMB_SOULSTONE, 70); }

std::vector<int> DataBaseScript::Get_Accessories_Max_Now(int acc_type) const {
    FamilyRange range{};
    switch (acc_type) {
        case 0: range = {1, MAX_ACCESSORIES_NUMB}; break;
        case 1: range = {50, MAX_ACCESSORIES_NUMB_JEWEL}; break;
        case 2: range = {70, MAX_ACCESSORIES_NUMB_SOULSTONE}; break;
        default: return {0, 0};
    }
    const GameData& gd = env().gd();
    long long caps = 0;
    long long levels = 0;
    for (int n = range.first; n < range.first + range.count; ++n) {
        levels += rule_at(gd.Accessories_Lv, n, "Accessories_Lv");
        caps += Get_Max_Lv_Accessories(n);
    }
    // Caps come first and levels second. For 13 soulstones the caps add up to 12 x 200 + 10000 =
    // 12400.
    return {sat_int(caps), sat_int(levels)};
}

bool DataBaseScript::Check_Accessories_Max(int acc_type) const {
    if (acc_type < 0 || acc_type > 2) return true;
    const std::vector<int> now = Get_Accessories_Max_Now(acc_type);
    // Compares totals, so it means "every item is full" as long as no single level is above its
    // cap.
    return now[1] >= now[0];
}

std::vector<std::string> DataBaseScript::Get_String_Accessories(int acess_numb) const {
    if (acess_numb == 0) return {"none", "none", "", ""};
    const AccessoryRow* row = nullptr;
    int name_info = 0;
    if (const SoulstoneRow* s = find_soulstone(acess_numb)) {
        // Soulstone 70 is named by info 180 but takes effect text, sign and unit from jewel 50.
        row = find_accessory(s->twin_jewel);
        name_info = s->name_info;
    } else if ((row = find_accessory(acess_numb)) != nullptr) {
        name_info = row->name_info;
    }
    if (row == nullptr) return {"", "", "", ""};
    std::string effect = info(row->effect_info);
    if (row->effect_lang != 0) effect += "(" + lang(row->effect_lang) + ")";
    return {info(name_info), effect, row->sign, row->unit};
}

int DataBaseScript::Get_Data_Acc_SK_COLDTIME_Per() const { return Get_Accessories_Value(11); }
int DataBaseScript::Get_Data_Acc_SK_DURATION_Per() const { return Get_Accessories_Value(12); }

// Adds jewel 59 and its soulstone 78: levels 10 and 20 give 30. The next three methods pair 60
// with 79, 61 with 80 and 62 with 81.
int DataBaseScript::Get_Data_Manual_Damage_Per_Friend() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(59)) + Get_Accessories_Value(78));
}
int DataBaseScript::Get_Data_Manual_Added_Bullet_Friend() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(60)) + Get_Accessories_Value(79));
}
int DataBaseScript::Get_Data_Manual_Damage_Per_Robot() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(61)) + Get_Accessories_Value(80));
}
int DataBaseScript::Get_Data_Manual_FireRate_Robot() const {
    return sat_int(static_cast<long long>(Get_Accessories_Value(62)) + Get_Accessories_Value(81));
}
