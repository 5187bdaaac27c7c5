// Collections (monster, material, weapon-break and skin-piece families, each
// enabled and then levelled), skin sets, the books and their red dots, and
// the display lines of a stat kind, which the item-kind half gives as well.

#include <array>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/saturate.hpp"
#include "rules/Collection_Ready.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/NumberFormat.hpp"

using eng::sat_int;

namespace {

// Adds up the stat bonuses of collections, counts the entries that are ready to be enabled, and
// formats values for display. The levelled families walk their table rows from 1 to a maximum and
// read matching flags, levels and counters from the save; skin sets follow from the skins owned
// instead. Bonuses end in vectors indexed by stat kind, and the same kind number selects name,
// sign and unit in Get_String_Collection_Text. Ready counts come for one star or for a range of
// stars in one walk, built on the same tests. The save is read and not changed.
constexpr int kStatKinds = 50;

// Adds v + v x level of every enabled row at its stat kind.
template <class TableT, class Flags, class Levels>
std::vector<int> family_sums(const TableT& table, int rows, const Flags& enabled, const Levels& levels) {
    // The sums stay in 64 bits until every row is in and are narrowed once at the end, so a total
    // that passes the int range on the way can still come back into it.
    std::vector<long long> acc(kStatKinds, 0);
    for (int k = 1; k <= rows; ++k) {
        // A level stored for a row that is not enabled adds nothing.
        if (!rule_at(enabled, k, "collection flag")) continue;
        const auto& row = table.at(k);
        const long long v = row.S_SCO_SP_VALUE;
        long long& sum = rule_at(acc, row.S_SCO_SP_INDEX, "stat kind");
        // An enabled row at level 0 gives its plain value: v = 5 gives 5, and at level 3 it gives
        // 5 + 15 = 20. The variable sum refers into acc, so this assignment stores the total.
        sum = eng::sat_add64(sum, v + v * rule_at(levels, k, "collection level"));
    }
    std::vector<int> out(kStatKinds, 0);
    for (int i = 0; i < kStatKinds; ++i) out[static_cast<std::size_t>(i)] = sat_int(acc[static_cast<std::size_t>(i)]);
    return out;
}

template <class Flags>
int count_enabled(const Flags& enabled, int rows) {
    int n = 0;
    for (int k = 1; k <= rows; ++k) {
        if (rule_at(enabled, k, "collection flag")) ++n;
    }
    return n;
}

// Row k's condition counter (kills, breaks or pieces) reaches its need:
// count(star) for each such row whose star `want` takes.
template <class TableT, class Flags, class Counter, class Star, class Want, class Count>
void each_ready(const TableT& table, int rows, const Flags& enabled, const Counter& counter, Star star_of, Want want,
                Count count) {
    for (int k = 1; k <= rows; ++k) {
        // An enabled row has nothing left to wait for, so it does not count as ready.
        if (rule_at(enabled, k, "collection flag")) continue;
        const auto& row = table.at(k);
        const int star = star_of(row);
        // Testing the star first spares the counter lookup for rows the caller does not want.
        if (!want(star)) continue;
        // S_SCO_MON_INDEX selects the entry in the family's own counter array. Both sides are
        // compared as double, so the arrays may differ in numeric type. Meeting the need exactly
        // is enough: 10 of 10 is ready.
        if (static_cast<double>(rule_at(counter, row.S_SCO_MON_INDEX, "collection counter")) >=
            static_cast<double>(row.S_SCO_MON_NUM)) {
            count(star);
        }
    }
}

// Walks the whole table for a single star; ready_by_star does the same walk once for a range of
// stars.
template <class TableT, class Flags, class Counter, class Star>
int count_ready(const TableT& table, int rows, const Flags& enabled, const Counter& counter, Star star_of, int star) {
    int n = 0;
    each_ready(
        table, rows, enabled, counter, star_of, [star](int s) { return s == star; }, [&n](int) { ++n; });
    return n;
}

template <class TableT, class Flags, class Counter, class Star>
rules::ReadyByStar ready_by_star(const TableT& table, int rows, const Flags& enabled, const Counter& counter,
                                 Star star_of) {
    rules::ReadyByStar out{};
    // The star becomes an array index in the count step, so this filter has to drop stars outside
    // 0 to kReadyStars - 1. Rows with such a star are missing from the result.
    each_ready(
        table, rows, enabled, counter, star_of, [](int s) { return s >= 0 && s < rules::kReadyStars; },
        [&out](int s) { ++out[static_cast<std::size_t>(s)]; });
    return out;
}

// Material collection row k: not taken, and every one of its five materials held.
template <class Want, class Count>
void each_ready_mat(const DataBaseScript& db, Want want, Count count) {
    const GameData& gd = db.env().gd();
    for (int k = 1; k <= db.MAX_MATCL_INDEX; ++k) {
        if (rule_at(gd.MATERIAL_COLLECTION, k, "MATERIAL_COLLECTION")) continue;
        const RefMatCollect& r = db.env().tb().refMatCollect.at(k);
        if (!want(r.S_SCO_RARE)) continue;
        // The two arrays run in parallel: slot i asks for need[i] pieces of material idx[i].
        const int idx[5] = {r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX};
        const int need[5] = {r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM, r.S_SCO_M5_NUM};
        bool held = true;
        // Stops at the first material that falls short. A slot with a need of 0 passes with a
        // stock of 0, but its index still goes through rule_at, so an unused slot needs a valid
        // index as well.
        for (int i = 0; i < 5 && held; ++i) held = rule_at(gd.Item_Material, idx[i], "Item_Material") >= need[i];
        // Nothing is set aside between rows, so one stock of materials can make several rows ready
        // at the same time.
        if (held) count(r.S_SCO_RARE);
    }
}

// The long long parameters keep the product of two int values from overflowing before it is
// narrowed.
int scaled(long long a, long long b) { return sat_int(a * b); }

std::string with_lang(const DataBaseScript& db, int info_id, int lang_id) {
    return db.info(info_id) + "(" + db.lang(lang_id) + ")";
}

}  // namespace

// ---- enabled flags and counts ----

bool DataBaseScript::Check_Mon_Collection_Have(int numb) const {
    return rule_at(env().gd().MONSTER_COLLECTION, numb, "MONSTER_COLLECTION");
}
bool DataBaseScript::Check_Mat_Collection_Have(int numb) const {
    return rule_at(env().gd().MATERIAL_COLLECTION, numb, "MATERIAL_COLLECTION");
}
bool DataBaseScript::Check_Wp_Collection_Have(int numb) const {
    return rule_at(env().gd().WP_Break_COLLECTION, numb, "WP_Break_COLLECTION");
}
bool DataBaseScript::Check_SkinP_Collection_Have(int numb) const {
    return rule_at(env().gd().Skin_Break_COLLECTION, numb, "Skin_Break_COLLECTION");
}

int DataBaseScript::Check_Mon_Collection_Now_On() const {
    return count_enabled(env().gd().MONSTER_COLLECTION, MAX_MONCL_INDEX);
}
int DataBaseScript::Check_Mat_Collection_Now_On() const {
    return count_enabled(env().gd().MATERIAL_COLLECTION, MAX_MATCL_INDEX);
}
int DataBaseScript::Check_Wp_Collection_Now_On() const {
    return count_enabled(env().gd().WP_Break_COLLECTION, MAX_WP_CL_INDEX);
}
int DataBaseScript::Check_SkinP_Collection_Now_On() const {
    return count_enabled(env().gd().Skin_Break_COLLECTION, MAX_SKIN_PIECE_CL_INDEX);
}

// ---- level parts and needs ----

int DataBaseScript::Get_Data_Mon_Collection_Plus_By_Lv(int default_sp, int plus_lv) const {
    // Gives the level part without the base value: 5 at level 3 gives 15, the same v x level term
    // that family_sums adds. The other three families follow the same rule.
    return scaled(default_sp, plus_lv);
}
int DataBaseScript::Get_Data_Mat_Collection_Plus_By_Lv(int default_sp, int plus_lv) const {
    return scaled(default_sp, plus_lv);
}
int DataBaseScript::Get_Data_Wp_Collection_Plus_By_Lv(int default_sp, int plus_lv) const {
    return scaled(default_sp, plus_lv);
}
int DataBaseScript::Get_Data_SkinP_Collection_Plus_By_Lv(int default_sp, int plus_lv) const {
    return scaled(default_sp, plus_lv);
}

int DataBaseScript::Get_Data_Need_Material_MonCL_upgrade(int default_data, int lv) const {
    // Grows in a straight line with the current level: a default of 10 needs 10 at level 0 and 50
    // at level 4. 1LL makes the addition 64-bit, so the highest int level does not overflow. The
    // five methods after this one use the same formula.
    return scaled(default_data, lv + 1LL);
}
int DataBaseScript::Get_Data_Need_Monster_MonCL_upgrade(int default_data, int lv) const {
    return scaled(default_data, lv + 1LL);
}
int DataBaseScript::Get_Data_Need_Material_WpCL_upgrade(int default_data, int lv) const {
    return scaled(default_data, lv + 1LL);
}
int DataBaseScript::Get_Data_Need_Monster_WpCL_upgrade(int default_data, int lv) const {
    return scaled(default_data, lv + 1LL);
}
int DataBaseScript::Get_Data_Need_Material_SkinPCL_upgrade(int default_data, int lv) const {
    return scaled(default_data, lv + 1LL);
}
int DataBaseScript::Get_Data_Need_Monster_SkinPCL_upgrade(int default_data, int lv) const {
    return scaled(default_data, lv + 1LL);
}

// Material collections grow with the square of the level: a default of 10 needs 10 at level 0, 20
// at level 1 and 100 at level 3.
int DataBaseScript::Get_Data_Need_Material_MatCL_upgrade(int default_data, int lv) const {
    const long long L = lv;
    // L x L alone can reach about 2^62, so multiplying by the default and adding it both have to
    // saturate in 64 bits.
    return sat_int(eng::sat_add64(default_data, eng::sat_mul64(default_data, eng::sat_mul64(L, L))));
}

// ---- sums by stat kind ----

std::vector<int> DataBaseScript::Get_Data_Mon_Collection_Data_All() const {
    const GameData& gd = env().gd();
    return family_sums(env().tb().refMonCollect, MAX_MONCL_INDEX, gd.MONSTER_COLLECTION, gd.MONSTER_COLLECTION_LV);
}
std::vector<int> DataBaseScript::Get_Data_Mat_Collection_Data_All() const {
    const GameData& gd = env().gd();
    return family_sums(env().tb().refMatCollect, MAX_MATCL_INDEX, gd.MATERIAL_COLLECTION, gd.MATERIAL_COLLECTION_LV);
}
std::vector<int> DataBaseScript::Get_Data_Wp_Collection_Data_All() const {
    const GameData& gd = env().gd();
    return family_sums(env().tb().refWpCollect, MAX_WP_CL_INDEX, gd.WP_Break_COLLECTION, gd.WP_Break_COLLECTION_LV);
}
std::vector<int> DataBaseScript::Get_Data_SkinP_Collection_Data_All() const {
    const GameData& gd = env().gd();
    return family_sums(env().tb().refSkinPCollect, MAX_SKIN_PIECE_CL_INDEX, gd.Skin_Break_COLLECTION,
                       gd.Skin_Break_COLLECTION_LV);
}

std::vector<int> DataBaseScript::Get_Data_Skin_Collection_Data_All() const {
    std::vector<long long> acc(kStatKinds, 0);
    for (int k = 1; k <= MAX_SKIN_COLLECT; ++k) {
        // Skin sets have no stored flag or level here: a set counts while all its skins are owned,
        // and then adds its value once.
        if (!Check_Skin_Collection_Have(k)) continue;
        const RefSkinCollect& row = env().tb().refSkinCollect.at(k);
        rule_at(acc, row.S_SCO_SP_INDEX, "stat kind") += row.S_SCO_SP_VALUE;
    }
    std::vector<int> out(kStatKinds, 0);
    for (int i = 0; i < kStatKinds; ++i) out[static_cast<std::size_t>(i)] = sat_int(acc[static_cast<std::size_t>(i)]);
    return out;
}

int DataBaseScript::GetData_Sp_1_MonCL(int sp_index) const {
    // Builds the sums of the whole family to read one entry, so a caller that wants several kinds
    // does less work by taking the vector once. The four methods below do the same for their
    // families.
    return rule_at(Get_Data_Mon_Collection_Data_All(), sp_index, "stat kind");
}
int DataBaseScript::GetData_Sp_2_MatCL(int sp_index) const {
    return rule_at(Get_Data_Mat_Collection_Data_All(), sp_index, "stat kind");
}
int DataBaseScript::GetData_Sp_3_SkinCL(int sp_index) const {
    return rule_at(Get_Data_Skin_Collection_Data_All(), sp_index, "stat kind");
}
int DataBaseScript::GetData_Sp_4_WpBreakCL(int sp_index) const {
    return rule_at(Get_Data_Wp_Collection_Data_All(), sp_index, "stat kind");
}
int DataBaseScript::GetData_Sp_5_SkinBreakCL(int sp_index) const {
    return rule_at(Get_Data_SkinP_Collection_Data_All(), sp_index, "stat kind");
}

// Kinds 1 and 2 share one name in Get_String_Collection_Text and differ in the unit: kind 1 is a
// percentage, kind 2 a flat amount. The next three methods read the same two kinds.
int DataBaseScript::GetData_WpCL_Added_Dam_Per() const { return Get_Data_Wp_Collection_Data_All()[1]; }
int DataBaseScript::GetData_WpCL_Added_Dam() const { return Get_Data_Wp_Collection_Data_All()[2]; }
int DataBaseScript::GetData_SkinPCL_Added_Dam_Per() const { return Get_Data_SkinP_Collection_Data_All()[1]; }
int DataBaseScript::GetData_SkinPCL_Added_Dam() const { return Get_Data_SkinP_Collection_Data_All()[2]; }

// ---- skin sets ----

bool DataBaseScript::Check_Skin_Collection_Have(int numb) const {
    const RefSkinCollect& row = env().tb().refSkinCollect.at(numb);
    const auto& owned = env().gd().Skin_Bool;
    for (int skin : {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6}) {
        // 0 marks an empty slot, so a set of fewer than six skins can be complete. A row of six
        // zeros counts as complete too.
        if (skin != 0 && !rule_at(owned, skin, "Skin_Bool")) return false;
    }
    return true;
}

int DataBaseScript::Check_Skin_Collection_Now_On() const {
    int n = 0;
    for (int k = 1; k <= MAX_SKIN_COLLECT; ++k) {
        if (Check_Skin_Collection_Have(k)) ++n;
    }
    return n;
}

// ---- display lines ----

std::vector<std::string> DataBaseScript::Get_String_Collection_Text(int ab_numb) const {
    struct KindText {
        int info_id;
        int lang_id;  // suffix "(lang)" when non-zero; -1: the name is a language text
        const char* sign;
        const char* unit;
    };
    // The position in this array is the stat kind, so the rows must keep their order. Row 0 is a
    // filler that the range test below never lets through. Kinds 24 to 49 fit in the sum vectors
    // but have no text here.
    static constexpr std::array<KindText, 24> kKinds = {{
        {0, 0, "", ""},     {74, 0, "+", "%"},   {74, 0, "+", ""},    {88, 0, "+", ""},   {83, 0, "+", "%"},
        {16, 0, "", "%"},   {75, 0, "+", "%"},   {84, 0, "+", "%"},   {85, 0, "", ""},    {86, 0, "+", "%"},
        {230, 0, "", "%"},  {231, 0, "+", "%"},  {87, 0, "+", "%"},   {352, -1, "+", ""}, {72, 0, "+", "%"},
        {78, 0, "+", "%"},  {73, 0, "+", "%"},   {79, 0, "+", "%"},   {80, 0, "+", "%"},  {74, 123, "+", "%"},
        {88, 123, "+", ""}, {74, 333, "+", "%"}, {83, 333, "+", "%"}, {233, 0, "+", ""},
    }};
    // There are three entries in every case, since the callers read t[0] to t[2] without a size
    // check.
    if (ab_numb < 1 || ab_numb >= static_cast<int>(kKinds.size())) return {"", "", ""};
    const KindText& k = kKinds[static_cast<std::size_t>(ab_numb)];
    std::string name;
    // Kind 13 is the one that takes this branch: its 352 is a lang number and not an info number.
    if (k.lang_id == -1) name = lang(k.info_id);
    else if (k.lang_id > 0) name = with_lang(*this, k.info_id, k.lang_id);
    else name = info(k.info_id);
    return {name, k.sign, k.unit};
}

std::string DataBaseScript::Get_String_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const {
    const std::vector<std::string> t = Get_String_Collection_Text(ab_numb);
    std::string s = t[0] + " " + t[1] + std::to_string(ab_value);
    // The level part appears only above 0. For kind 1, the values 10 and 5 give the name, +10,
    // then (+5) with the inner part in colour tags, and last a single % for both numbers.
    if (ab_plus_value > 0) {
        s += "(" + std::string(rules::kTagEnough) + "+" + std::to_string(ab_plus_value) + std::string(rules::kTagEnd) +
             ")";
    }
    return s + t[2];
}

std::string DataBaseScript::Get_String_Mat_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const {
    return Get_String_Collection_Data(ab_numb, ab_value, ab_plus_value);
}

std::string DataBaseScript::Get_String_Skin_Collection_Data(int ab_numb, int ab_value) const {
    const std::vector<std::string> t = Get_String_Collection_Text(ab_numb);
    // The same layout as Get_String_Collection_Data but with no level part, since skin sets have
    // no levels.
    return t[0] + " " + t[1] + std::to_string(ab_value) + t[2];
}

std::string DataBaseScript_Eq::Get_String_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const {
    // Forwards to the book object, so both classes show one format.
    return book().Get_String_Collection_Data(ab_numb, ab_value, ab_plus_value);
}

std::string DataBaseScript_Eq::Get_String_Collection_Data_One(int ab_numb, int ab_value, int bool_color_green) const {
    const std::vector<std::string> t = book().Get_String_Collection_Text(ab_numb);
    std::string value = std::to_string(ab_value);
    // The tags enclose the number alone; sign and unit stay outside the colour.
    if (bool_color_green != 0) value = std::string(rules::kTagEnough) + value + std::string(rules::kTagEnd);
    return t[0] + " " + t[1] + value + t[2];
}

// ---- red dots and books ----

int DataBaseScript::Check_Red_On_MonCL_Numb(int star) const {
    const GameData& gd = env().gd();
    // The star is stored in the monster row itself. Weapon and skin rows carry only the item
    // number in S_SCO_MON_INDEX, so the two methods below ask eq() for the rarity.
    return count_ready(
        env().tb().refMonCollect, MAX_MONCL_INDEX, gd.MONSTER_COLLECTION, gd.KILL_MONSTER,
        [](const RefMonCollect& r) { return r.S_SCO_RARE; }, star);
}

int DataBaseScript::Check_Red_On_WpCL_Numb(int star) const {
    const GameData& gd = env().gd();
    const DataBaseScript_Eq& eq = this->eq();
    return count_ready(
        env().tb().refWpCollect, MAX_WP_CL_INDEX, gd.WP_Break_COLLECTION, gd.Wp_Break_Soul,
        [&eq](const RefWpCollect& r) { return eq.Get_Rare_Weapon(r.S_SCO_MON_INDEX); }, star);
}

int DataBaseScript::Check_Red_On_SkinPCL_Numb(int star) const {
    const GameData& gd = env().gd();
    const DataBaseScript_Eq& eq = this->eq();
    return count_ready(
        env().tb().refSkinPCollect, MAX_SKIN_PIECE_CL_INDEX, gd.Skin_Break_COLLECTION, gd.Skin_Have,
        [&eq](const RefSkinPCollect& r) { return eq.Get_Rare_Skin(r.S_SCO_MON_INDEX); }, star);
}

int DataBaseScript::Check_Red_On_MatCL_Numb(int star) const {
    int n = 0;
    each_ready_mat(
        *this, [star](int s) { return s == star; }, [&n](int) { ++n; });
    return n;
}

namespace rules {

namespace {
// The same range as in ready_by_star. Ready_MatCL_By_Star passes it as the filter that keeps its
// array index in bounds.
bool counted(int s) { return s >= 0 && s < kReadyStars; }
}  // namespace

// For a star in range, the entry equals what Check_Red_On_MonCL_Numb returns for it, but one walk
// fills all entries. Flags, counter and star source have to stay the same in both methods, and
// likewise in the other three pairs.
ReadyByStar Ready_MonCL_By_Star(const DataBaseScript& db) {
    const GameData& gd = db.env().gd();
    return ready_by_star(db.env().tb().refMonCollect, db.MAX_MONCL_INDEX, gd.MONSTER_COLLECTION, gd.KILL_MONSTER,
                         [](const RefMonCollect& r) { return r.S_SCO_RARE; });
}

ReadyByStar Ready_MatCL_By_Star(const DataBaseScript& db) {
    ReadyByStar out{};
    each_ready_mat(db, counted, [&out](int s) { ++out[static_cast<std::size_t>(s)]; });
    return out;
}

ReadyByStar Ready_WpCL_By_Star(const DataBaseScript& db) {
    const GameData& gd = db.env().gd();
    const DataBaseScript_Eq& eq = db.eq();
    return ready_by_star(db.env().tb().refWpCollect, db.MAX_WP_CL_INDEX, gd.WP_Break_COLLECTION, gd.Wp_Break_Soul,
                         [&eq](const RefWpCollect& r) { return eq.Get_Rare_Weapon(r.S_SCO_MON_INDEX); });
}

ReadyByStar Ready_SkinPCL_By_Star(const DataBaseScript& db) {
    const GameData& gd = db.env().gd();
    const DataBaseScript_Eq& eq = db.eq();
    return ready_by_star(db.env().tb().refSkinPCollect, db.MAX_SKIN_PIECE_CL_INDEX, gd.Skin_Break_COLLECTION,
                         gd.Skin_Have, [&eq](const RefSkinPCollect& r) { return eq.Get_Rare_Skin(r.S_SCO_MON_INDEX); });
}

}  // namespace rules

namespace {
template <class A>
bool book_red(const A& found, const A& taken) {
    // Entry 0 is skipped and 199 is the last one read. Only the length of found is tested, so
    // taken has to be at least as long.
    for (std::size_t i = 1; i < 200 && i < found.size(); ++i) {
        // One entry that is found and not yet rewarded is enough.
        if (found[i] && !taken[i]) return true;
    }
    return false;
}
// One star gives 10 and five stars give 50; a star outside 1 to 5 gives 0.
int gem_for_star(int star) { return (star >= 1 && star <= 5) ? 10 * star : 0; }
}  // namespace

bool DataBaseScript::Check_Weapon_Book_Red() const {
    return book_red(env().gd().Weapon_Book, env().gd().Weapon_Book_Reward);
}
bool DataBaseScript::Check_Zombie_Book_Red() const {
    return book_red(env().gd().Zombie_Book, env().gd().Zombie_Book_Reward);
}
bool DataBaseScript::Check_Skin_Book_Red() const { return book_red(env().gd().Skin_Book, env().gd().Skin_Book_Reward); }

int DataBaseScript::Get_Gem_Book_Weapon(int w_numb) const {
    // The test on w_numb comes first, so 0 or a negative number does not reach the row lookup.
    return w_numb <= 0 ? 0 : gem_for_star(weapon_row(w_numb).W_STAR);
}

int DataBaseScript::Get_Gem_Book_Skin(int w_numb) const {
    return w_numb <= 0 ? 0 : gem_for_star(skin_row(w_numb).S_STAR);
}

bool DataBaseScript::Check_Shop_Blueprint_Red() const {
    const auto& mat = env().gd().Item_Material;
    for (int star = 1; star <= 5; ++star) {
        // Each star is judged by itself: 3 blueprints of every star give false, while 4 of a
        // single star give true.
        if (rule_at(mat, Get_Material_Index_Blueprint_Star(star), "Item_Material") > 3) return true;
    }
    return false;
}
