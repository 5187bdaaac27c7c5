/*
 * Parses CSV text into typed rows, checks that the rows agree with one another and with the save's
 * array sizes, and serves text lookups and JSON from them. Fields are handled through the records'
 * column visitors: the same visitor counts a sheet's columns, fills a row and writes its JSON, so
 * its order must match the sheet. with_table turns a dictionary name into a typed member, and the
 * loaders, swap_all and table_json go through it. Full loads build a second manager, check it and
 * swap rows at the end, while a checked single-table replacement swaps first and swaps back on
 * failure.
 */
#include "data/DataTableManager.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/Csv_Table.hpp"
#include "data/GameData.hpp"
#include "platform/file_io.hpp"
#include "platform/json.hpp"

eng::Instance<DataTableManager> DataTableManager::Instance;

// Builds a message such as "Zombie.csv:12 column 3: text", leaving out the line when it is 0 and
// the column when it is negative. The base class is constructed first, so it reads file before
// file_ moves from it. detail_ keeps the bare text so that from() can build the message again
// without doubling the prefix.
TableLoadError::TableLoadError(std::string file, int line, int column, const std::string& what)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) +
                         (column >= 0 ? " column " + std::to_string(column) : std::string()) + ": " + what),
      detail_(what),
      file_(std::move(file)),
      line_(line),
      column_(column) {}

namespace {

// A dictionary name here must also have a branch in with_table: its false return is ignored by the
// callers, so a name without a branch would load nothing and report nothing. The size must equal
// the number of rows, since spare entries would hold null names that find_info cannot compare.
constexpr std::array<DataTableManager::TableInfo, 24> kTables{{
    {"refLanguage", "Language.csv"},
    {"refInforText", "Language2.csv"},
    {"refZombie", "Zombie.csv"},
    {"refZombie_Boss", "Zombie_Boss.csv"},
    {"refWeapons", "Weapons.csv"},
    {"refSkin", "Skin.csv"},
    {"refMonCollect", "Mon_Collect.csv"},
    {"refMatCollect", "Mat_Collect.csv"},
    {"refSkinCollect", "Skin_Collect.csv"},
    {"refWpCollect", "Wp_Collect.csv"},
    {"refSkinPCollect", "Skin_Piece_Collect.csv"},
    {"refMaterial", "Material.csv"},
    {"refRobot", "Robot.csv"},
    {"refDrone", "Drone.csv"},
    {"refBase", "Base.csv"},
    {"refTB", "18_tb.csv"},
    {"ref19Adv", "19_adv.csv"},
    {"refFastquest", "Fastquest.csv"},
    {"refWpPro", "wp_pro.csv"},
    {"refSkinPro", "skin_pro.csv"},
    {"refZombiePro", "zombie_pro.csv"},
    {"refStage", "Stage_M0.csv"},
    {"refStage_B", "Stage_M1_BOSSRAID.csv"},
    {"refStage_M4", "Stage_M4.csv"},
}};

// Counts the columns a visitor reads.
struct ColumnCounter {
    int n = 0;
    template <class T>
    void operator()(const char*, T&) {
        ++n;
    }
};

// The price and cost columns: a negative one would pay the player where it
// is spent, so each is a whole number from 0 up, or the row is an error.
constexpr std::array<std::string_view, 16> kPriceColumns{
    "ITEM_BUY_PRICE", "ITEM_UPGRADE_PRICE", "W_M1_NUMB",      "W_M2_NUMB",     "W_M3_NUMB",     "W_CRAFT_PRICE",
    "DR_BUY_PRICE",   "DR_UPGRADE_PRICE",   "BASE_BUY_VALUE", "S_SCO_MON_NUM", "S_SCO_MAT_NUM", "S_SCO_M1_NUM",
    "S_SCO_M2_NUM",   "S_SCO_M3_NUM",       "S_SCO_M4_NUM",   "S_SCO_M5_NUM"};

// Matches by the name the visitor passes, not by position. If a price field is renamed in its
// record but not in the list, it is read without the lower bound of 0.
bool is_price(std::string_view column) {
    return std::find(kPriceColumns.begin(), kPriceColumns.end(), column) != kPriceColumns.end();
}

// Fills one record's fields from columns 1.. of a row.
struct ColumnFiller {
    const csv::Row& row;
    // Column 0 holds the row's id, so the fields start at 1.
    int col = 1;

    // Fields are filled by position: the n-th visited field takes column n, and the name serves
    // just to recognise prices. Adding or moving a field in a visitor therefore needs the same
    // change in the CSV file.
    template <class T>
    void operator()(const char* name, T& out) {
        if constexpr (std::is_same_v<T, std::string>) {
            out.assign(row.field(col));
        } else if constexpr (std::is_same_v<T, float>) {
            out = row.real(col);
        } else {
            // A field that is neither text, float nor int32_t stops the build here instead of
            // being converted silently.
            static_assert(std::is_same_v<T, int32_t>);
            out = is_price(name) ? row.integer(col, 0, std::numeric_limits<int>::max()) : row.integer(col);
        }
        ++col;
    }
};

// Runs the visitor once on a throwaway record to learn the width, then once on each row to fill
// it. A visitor with 7 fields gives a shape of 8 columns, the extra one being the id.
template <class R, class Visit>
void parse_into(Table<R>& out, std::string_view text, const std::string& file, Visit visit) {
    ColumnCounter counter;
    R probe{};
    visit(probe, counter);
    const csv::Table_Shape shape{static_cast<std::size_t>(counter.n) + 1};
    csv::read_table(out, text, file, shape, [&](const csv::Row& row, R& record) {
        // A new filler for each row puts the column counter back to 1.
        ColumnFiller filler{row};
        visit(record, filler);
    });
}

template <class R>
struct DefaultVisit {
    template <class T, class F>
    void operator()(T& r, F& f) const {
        R::visit_columns(r, f);
    }
};
// Boss rows share the RefZombie record but not its sheet layout: the drop items stand in columns
// 12 and 14 here, against 13 and 15 in the zombie sheet. The default visitor would read them
// shifted.
struct BossVisit {
    template <class T, class F>
    void operator()(T& r, F& f) const {
        RefZombie::visit_columns_boss(r, f);
    }
};

// Calls fn(table, visit) with the table of a dictionary name.
template <class M, class Fn>
bool with_table(M& m, std::string_view dict, Fn&& fn) {
// The member's name doubles as the dictionary name, so renaming a table member changes the text it
// answers to. fn is compiled for all the table types, whichever one is chosen at run time, so a
// callback has to be generic.
#define IDLE_TABLE(name, Rec)            \
    if (dict == #name) {                 \
        fn(m.name, DefaultVisit<Rec>{}); \
        return true;                     \
    }
    IDLE_TABLE(refLanguage, RefLanguage)
    IDLE_TABLE(refInforText, RefInforText)
    IDLE_TABLE(refZombie, RefZombie)
    if (dict == "refZombie_Boss") {
        // Written out by hand because the macro would pair the table with DefaultVisit.
        fn(m.refZombie_Boss, BossVisit{});
        return true;
    }
    IDLE_TABLE(refWeapons, RefWeapons)
    IDLE_TABLE(refSkin, RefSkin)
    IDLE_TABLE(refMonCollect, RefMonCollect)
    IDLE_TABLE(refMatCollect, RefMatCollect)
    IDLE_TABLE(refSkinCollect, RefSkinCollect)
    IDLE_TABLE(refWpCollect, RefWpCollect)
    IDLE_TABLE(refSkinPCollect, RefSkinPCollect)
    IDLE_TABLE(refMaterial, RefMaterial)
    IDLE_TABLE(refRobot, RefRobot)
    IDLE_TABLE(refDrone, RefDrone)
    IDLE_TABLE(refBase, RefBase)
    IDLE_TABLE(refTB, RefTB)
    IDLE_TABLE(ref19Adv, Ref19Adv)
    IDLE_TABLE(refFastquest, RefFastquest)
    IDLE_TABLE(refWpPro, RefEqPro)
    IDLE_TABLE(refSkinPro, RefEqPro)
    IDLE_TABLE(refZombiePro, RefEqPro)
    IDLE_TABLE(refStage, RefStage)
    IDLE_TABLE(refStage_B, RefStage_BR)
    IDLE_TABLE(refStage_M4, RefStage_M4)
#undef IDLE_TABLE
    return false;
}

// Dictionary and file name of a table given by either; nullptr if unknown.
const DataTableManager::TableInfo* find_info(std::string_view name) {
    // Compares whole names with case, so "Weapons.csv" and "refWeapons" both find the weapons
    // entry but "weapons" finds none.
    for (const auto& t : kTables)
        if (name == t.dictionary || name == t.file) return &t;
    return nullptr;
}

// Exchanges rows table by table and leaves the language switches and language_source alone, so
// these survive a reload. The old rows end up in b and go away with it.
void swap_all(DataTableManager& a, DataTableManager& b) {
    for (const auto& t : kTables) {
        with_table(a, t.dictionary, [&](auto& ta, auto) {
            with_table(b, t.dictionary, [&](auto& tb, auto) {
                // Both lookups use the same name and so meet the same member at run time, but the
                // compiler builds the inner callback for each pair of table types. The type test
                // drops the pairs whose rows could not be swapped.
                if constexpr (std::is_same_v<decltype(ta), decltype(tb)>) ta.swap_rows(tb);
            });
        });
    }
}

// JSON of one record through its column visitor.
struct JsonWriter {
    plat::Json& j;
    template <class T>
    void operator()(const char* name, const T& v) {
        if constexpr (std::is_same_v<T, float>) j[name] = plat::json_float(v);
        else j[name] = v;
    }
};

}  // namespace

DataTableManager::DataTableManager() = default;

const std::array<DataTableManager::TableInfo, 24>& DataTableManager::table_infos() { return kTables; }

void DataTableManager::set_all_languages(bool on) { KR = JP = CN = CN2 = FR = SP = GE = PO = RU = on; }

namespace {
// One of lang and info must be given and the other null; info is dereferenced when lang is null.
// Both kinds of row are read as RefLanguage, so the fallback to English is the same for the two
// tables.
std::string lookup_text(const Table<RefLanguage>* lang, const Table<RefInforText>* info, int id, int language,
                        const DataTableManager& m) {
    // Comes before the row lookup and the array access: a bad language index gives empty text even
    // for an unknown id, and never reads past the ten switches.
    if (language < 0 || language > 9) return {};
    const RefLanguage& row = lang ? lang->at(id) : static_cast<const RefLanguage&>(info->at(id));
    // The order must match by_index. With language 2, the JP switch decides: on gives by_index(2),
    // off gives the EN text.
    const bool switches[10] = {true, m.KR, m.JP, m.CN, m.CN2, m.FR, m.SP, m.GE, m.PO, m.RU};
    return switches[language] ? *row.by_index(language) : row.EN;
}
}  // namespace

std::string DataTableManager::GetLanguageData(int l_num) const {
    return lookup_text(&refLanguage, nullptr, l_num, language_source ? language_source() : 0, *this);
}

std::string DataTableManager::GetInfortextData(int l_num) const {
    return lookup_text(nullptr, &refInforText, l_num, language_source ? language_source() : 0, *this);
}

// Parses into a separate table and swaps after that succeeds, so a bad row throws while the old
// rows are still in place.
void DataTableManager::load_table_text(std::string_view table, std::string_view text, std::string_view source) {
    const TableInfo* info = find_info(table);
    if (!info) throw std::invalid_argument("unknown table: " + std::string(table));
    const std::string file = source.empty() ? std::string(info->file) : std::string(source);
    with_table(*this, info->dictionary, [&](auto& t, auto visit) {
        std::remove_reference_t<decltype(t)> fresh(t.name());
        parse_into(fresh, text, file, visit);
        t.swap_rows(fresh);
    });
}

// The new rows have to be swapped in before the check, because check_references reads this
// manager's own members. Until it returns, lookups on this object would see rows that may yet be
// withdrawn.
void DataTableManager::replace_table_checked(std::string_view table, std::string_view text, std::string_view source) {
    const TableInfo* info = find_info(table);
    if (!info) throw std::invalid_argument("unknown table: " + std::string(table));
    const std::string file = source.empty() ? std::string(info->file) : std::string(source);
    with_table(*this, info->dictionary, [&](auto& t, auto visit) {
        std::remove_reference_t<decltype(t)> fresh(t.name());
        parse_into(fresh, text, file, visit);
        t.swap_rows(fresh);
        try {
            check_references();
        } catch (const TableLoadError& e) {
            // The swap back comes before the error is rethrown, so the caller finds the previous
            // rows again.
            t.swap_rows(fresh);
            // A broken reference in the new rows is the new text's fault.
            if (e.file() == info->file && file != info->file) throw e.from(file);
            // Here the error either names the right file already or belongs to another table. For
            // example, a new material sheet lacking a material that a zombie drops is reported
            // against Zombie.csv, where the broken reference stands.
            throw;
        } catch (...) {
            // Covers failures other than a table error, such as running out of memory while a
            // message is built.
            t.swap_rows(fresh);
            throw;
        }
    });
}

// Tables not named in texts end up empty even if this object held rows for them, because all the
// tables are swapped. If a table is given twice, the later text wins.
void DataTableManager::load_texts(const std::vector<std::pair<std::string, std::string>>& texts, bool check_refs) {
    DataTableManager fresh;
    for (const auto& [name, text] : texts) fresh.load_table_text(name, text);
    if (check_refs) fresh.check_references();
    swap_all(*this, fresh);
}

// Read and parse errors carry the full path, while errors from the reference check carry the bare
// file name from kTables.
void DataTableManager::load_folder(const std::filesystem::path& dir) {
    DataTableManager fresh;
    for (const auto& t : kTables) {
        std::filesystem::path p = dir / t.file;
        std::string error;
        auto text = plat::read_file_capped(p, MADUtils::kMaxCsvBytes, error);
        if (!text) throw TableLoadError(p.string(), 0, -1, error);
        // Parsing straight into the table is enough here: a throw discards the whole of fresh,
        // half-filled tables included.
        with_table(fresh, t.dictionary, [&](auto& table, auto visit) { parse_into(table, *text, p.string(), visit); });
    }
    // An empty guide quest table passes this check, since check_guide_quests returns early without
    // rows; that is why the folder load tests for it separately.
    fresh.check_references();
    // The shipped folder always holds the guide quest's chain.
    if (fresh.refFastquest.ids().empty())
        throw TableLoadError((dir / find_info("refFastquest")->file).string(), 0, -1, "no guide quests");
    swap_all(*this, fresh);
}

namespace {

// The column numbers are written by hand at the calls, 0-based with the id as 0. They affect the
// message alone, so a moved CSV column would leave the check working but the report pointing at
// the wrong cell.
template <class R>
void need(const Table<R>& target, int id, const char* file, int line, int column, const char* what) {
    if (!target.contains(id))
        throw TableLoadError(file, line, column,
                             std::string(what) + " " + std::to_string(id) + " is not in " + target.name());
}

// Dereferences the lookup without a test, so dict must be a name in kTables. Callers also pass
// table.name(), which ties the name given to a table member in the header to its dictionary name.
const char* file_of(std::string_view dict) { return find_info(dict)->file; }

// An index into a save array of `size` entries must lie in [low, size).
void fits(int id, int low, int size, const char* file, int line, int column, const char* what) {
    // With low 1 and size 10, ids 1 to 9 pass, while 0 and 10 are refused.
    if (id < low || id >= size)
        throw TableLoadError(file, line, column,
                             std::string(what) + " " + std::to_string(id) + " is outside the save's " +
                                 std::to_string(low) + ".." + std::to_string(size - 1));
}

// The entries of a save array, by its member: slots<&GameData::KILL_MONSTER>().
template <auto Member>
constexpr int slots() {
    // Taken from the member's type at compile time, with no GameData created. Resizing a save
    // array therefore moves the limits below with it.
    return static_cast<int>(std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<GameData>().*Member)>>);
}

}  // namespace

// Stops at the first problem found, so one run reports one error. Most references are tested just
// when their chance or count is above 0, which lets unused cells hold any index.
void DataTableManager::check_references() const {
    // Hunting stages: bosses and zombies of each wave that spawns any.
    const char* f = file_of("refStage");
    for (int id : refStage.ids()) {
        const RefStage& s = refStage.at(id);
        int line = refStage.line_of(id);
        const int b_idx[3] = {s.STAGE_B1_INDEX, s.STAGE_B2_INDEX, s.STAGE_B3_INDEX};
        const int b_num[3] = {s.STAGE_B1_NUM, s.STAGE_B2_NUM, s.STAGE_B3_NUM};
        const int m_idx[3] = {s.STAGE_M1_INDEX, s.STAGE_M2_INDEX, s.STAGE_M3_INDEX};
        const int m_sp[3] = {s.STAGE_M1_SP_INDEX, s.STAGE_M2_SP_INDEX, s.STAGE_M3_SP_INDEX};
        const int m_num[3] = {s.STAGE_M1_NUM, s.STAGE_M2_NUM, s.STAGE_M3_NUM};
        const int m_pct[3] = {s.STAGE_M1_SP_PERSENT, s.STAGE_M2_SP_PERSENT, s.STAGE_M3_SP_PERSENT};
        // A stage that spawns nobody could never be cleared; a negative count is no count.
        long long spawns = 0;
        for (int w = 0; w < 3; ++w) {
            // Negative counts are refused before the sum is used; otherwise a -2 in one wave and a
            // 2 in another would cancel out and look like an empty stage.
            if (b_num[w] < 0) throw TableLoadError(f, line, 6 + w, "boss count " + std::to_string(b_num[w]));
            if (m_num[w] < 0) throw TableLoadError(f, line, 15 + 2 * w, "enemy count " + std::to_string(m_num[w]));
            // Widened before adding, as two large int counts could overflow.
            spawns += static_cast<long long>(b_num[w]) + m_num[w];
        }
        if (spawns == 0)
            throw TableLoadError(f, line, -1, "stage " + std::to_string(id) + " spawns no enemy in any wave");
        for (int w = 0; w < 3; ++w) {
            // The sheet groups its columns by kind, so for the second wave (w = 1) the boss index
            // is column 4 and its count column 7, the zombie index column 11, the special zombie
            // column 12 and the enemy count column 17.
            if (b_num[w] > 0) need(refZombie_Boss, b_idx[w], f, line, 3 + w, "boss");
            if (m_num[w] > 0) {
                need(refZombie, m_idx[w], f, line, 9 + 2 * w, "zombie");
                // Tested only inside a wave that has enemies: a special chance in a wave with a
                // count of 0 needs no valid index.
                if (m_pct[w] > 0) need(refZombie, m_sp[w], f, line, 10 + 2 * w, "special zombie");
            }
        }
    }
    // Boss-raid and adventure stages: their material and weapon drops.
    auto check_br = [&](const auto& table) {
        const char* file = file_of(table.name());
        for (int id : table.ids()) {
            // Rows of both stage tables are read as RefStage_BR, so one check serves the two, and
            // both sheets must keep the material in column 7 and the weapon in column 9.
            const RefStage_BR& s = table.at(id);
            int line = table.line_of(id);
            if (s.STAGE_MAT_PERSENT > 0) need(refMaterial, s.STAGE_MAT_INDEX, file, line, 7, "material");
            if (s.STAGE_WEAPON_PERSENT > 0) need(refWeapons, s.STAGE_WEAPON_INDEX, file, line, 9, "weapon");
        }
    };
    check_br(refStage_B);
    check_br(refStage_M4);
    // Zombie drops are materials; a boss's second drop is a weapon's blueprint.
    f = file_of("refZombie");
    for (int id : refZombie.ids()) {
        const RefZombie& z = refZombie.at(id);
        int line = refZombie.line_of(id);
        if (z.ITEM_DROP_PERSENT_1 > 0) need(refMaterial, z.ITEM_DROP_ITEM_1, f, line, 13, "drop material");
        if (z.ITEM_DROP_PERSENT_2 > 0) need(refMaterial, z.ITEM_DROP_ITEM_2, f, line, 15, "drop material");
    }
    f = file_of("refZombie_Boss");
    for (int id : refZombie_Boss.ids()) {
        const RefZombie& z = refZombie_Boss.at(id);
        int line = refZombie_Boss.line_of(id);
        if (z.ITEM_DROP_PERSENT_1 > 0) need(refMaterial, z.ITEM_DROP_ITEM_1, f, line, 12, "drop material");
        // The same field that names a material in a zombie row is looked up among the weapons
        // here, so the two loops cannot be merged.
        if (z.ITEM_DROP_PERSENT_2 > 0) need(refWeapons, z.ITEM_DROP_ITEM_2, f, line, 14, "drop weapon");
    }
    // Collections: the paid item and the material cost. Entry numbers, the
    // paid item and the material all index the save's fixed arrays, so each
    // must fit its array (entry 0 stays empty).
    constexpr int kMaterialSlots = slots<&GameData::Item_Material>();
    constexpr int kSkinSlots = slots<&GameData::Skin_Bool>();
    // Rows are read as RefMonCollect whichever collection is passed. entries is the size of the
    // array indexed by the row's id, and item_slots that of the array indexed by the paid item.
    auto check_collect = [&](const auto& table, const auto& items, const char* what, int entries, int item_slots) {
        const char* file = file_of(table.name());
        for (int id : table.ids()) {
            const RefMonCollect& c = table.at(id);
            int line = table.line_of(id);
            fits(id, 1, entries, file, line, 0, "entry");
            // Both tests are needed: an item can exist in its table and still lie beyond the save
            // array, or fit the array and have no row.
            fits(c.S_SCO_MON_INDEX, 1, item_slots, file, line, 4, what);
            need(items, c.S_SCO_MON_INDEX, file, line, 4, what);
            if (c.S_SCO_MAT_NUM > 0) {
                // Material 0 is accepted as a real index here, unlike the entry and the paid item,
                // which start at 1.
                fits(c.S_SCO_MAT_INDEX, 0, kMaterialSlots, file, line, 6, "material");
                need(refMaterial, c.S_SCO_MAT_INDEX, file, line, 6, "material");
            }
        }
    };
    check_collect(refMonCollect, refZombie, "zombie", slots<&GameData::MONSTER_COLLECTION>(),
                  slots<&GameData::KILL_MONSTER>());
    check_collect(refWpCollect, refWeapons, "weapon", slots<&GameData::WP_Break_COLLECTION>(),
                  slots<&GameData::Wp_Break_Soul>());
    check_collect(refSkinPCollect, refSkin, "skin", slots<&GameData::Skin_Break_COLLECTION>(),
                  slots<&GameData::Skin_Have>());
    f = file_of("refSkinCollect");
    for (int id : refSkinCollect.ids()) {
        const RefSkinCollect& c = refSkinCollect.at(id);
        const int line = refSkinCollect.line_of(id);
        const int skins[6] = {c.S_SCO_S1, c.S_SCO_S2, c.S_SCO_S3, c.S_SCO_S4, c.S_SCO_S5, c.S_SCO_S6};
        for (int k = 0; k < 6; ++k) {
            // A 0 marks an unused slot and is skipped rather than ending the loop, so in 5, 0, 7
            // the 7 is still checked.
            if (skins[k] == 0) continue;
            fits(skins[k], 1, kSkinSlots, f, line, 3 + k, "skin");
            need(refSkin, skins[k], f, line, 3 + k, "skin");
        }
    }
    check_guide_quests();
    f = file_of("refMatCollect");
    for (int id : refMatCollect.ids()) {
        const RefMatCollect& c = refMatCollect.at(id);
        const int line = refMatCollect.line_of(id);
        fits(id, 1, slots<&GameData::MATERIAL_COLLECTION>(), f, line, 0, "entry");
        const int mats[5] = {c.S_SCO_M1_INDEX, c.S_SCO_M2_INDEX, c.S_SCO_M3_INDEX, c.S_SCO_M4_INDEX, c.S_SCO_M5_INDEX};
        for (int k = 0; k < 5; ++k) {
            // With 0 taken as an unused slot, the lower limit of the next test catches negative
            // indexes.
            if (mats[k] == 0) continue;
            fits(mats[k], 0, kMaterialSlots, f, line, 4 + k, "material");
            need(refMaterial, mats[k], f, line, 4 + k, "material");
        }
    }
    // Proficiency: experience is earned at the item's number while the row,
    // level and experience are read at the entry number, so entry n must
    // describe item n, and both must fit the save's arrays.
    auto check_pro = [&](const Table<RefEqPro>& table, const auto& items, const char* what) {
        const char* file = file_of(table.name());
        const int entries = slots<&GameData::Pro_Level_Wp>();
        for (int id : table.ids()) {
            const RefEqPro& p = table.at(id);
            const int line = table.line_of(id);
            fits(id, 1, entries, file, line, 0, "entry");
            // Once this equality holds, the range test on the entry covers the item number too, so
            // the item needs no fits call of its own.
            if (p.S_SCO_MON_INDEX != id)
                throw TableLoadError(file, line, 4,
                                     "entry " + std::to_string(id) + " describes " + what + " " +
                                         std::to_string(p.S_SCO_MON_INDEX) + ", not " + what + " " +
                                         std::to_string(id));
            need(items, p.S_SCO_MON_INDEX, file, line, 4, what);
            if (p.S_SCO_MAT_NUM > 0) {
                fits(p.S_SCO_MAT_INDEX, 0, kMaterialSlots, file, line, 6, "material");
                need(refMaterial, p.S_SCO_MAT_INDEX, file, line, 6, "material");
            }
        }
    };
    check_pro(refWpPro, refWeapons, "weapon");
    check_pro(refSkinPro, refSkin, "skin");
    check_pro(refZombiePro, refZombie, "zombie");
    // Robots: the upgrade material a row shows is the one the upgrade spends.
    f = file_of("refRobot");
    for (int id : refRobot.ids()) {
        const int shown = refRobot.at(id).NEED_UPGRADE_MAT_INDEX;
        // The spent material comes from a function of the robot's id, not from the table. Changing
        // the cell alone is therefore refused; upgrade_material must change with it.
        if (shown != RefRobot::upgrade_material(id))
            throw TableLoadError(f, refRobot.line_of(id), 23,
                                 "robot " + std::to_string(id) + " shows upgrade material " + std::to_string(shown) +
                                     " but its upgrade spends material " +
                                     std::to_string(RefRobot::upgrade_material(id)));
    }
}

// The guide quest walks rows 1, 2, ... in order and pays gold (reward type 1)
// or gems (2); a gap would stop the chain with a failed lookup, and another
// reward type would take the claim and pay nothing. A table given no rows at
// all (a test's partial set) is not a chain and is not checked.
void DataTableManager::check_guide_quests() const {
    if (refFastquest.ids().empty()) return;
    const char* f = file_of("refFastquest");
    for (int q = 1; q <= kGuideQuestRows; ++q) {
        if (!refFastquest.contains(q))
            throw TableLoadError(f, 0, -1,
                                 "guide quest " + std::to_string(q) + " is missing (the chain is 1 to " +
                                     std::to_string(kGuideQuestRows) + ")");
    }
    for (int id : refFastquest.ids()) {
        const int line = refFastquest.line_of(id);
        if (id < 1 || id > kGuideQuestRows)
            throw TableLoadError(
                f, line, 0,
                "guide quest " + std::to_string(id) + " is outside 1 to " + std::to_string(kGuideQuestRows));
        const int reward = refFastquest.at(id).Q_REWARD_TYPE_1;
        if (reward != 1 && reward != 2)
            throw TableLoadError(f, line, 6,
                                 "reward type " + std::to_string(reward) + " grants nothing (1 gold, 2 gems)");
    }
}

// Without an id the result is an object keyed by the id as text, empty for an empty table. With an
// id it is that record's fields alone, without the id. The table's own visitor is used, so boss
// rows are written with the boss columns.
std::string DataTableManager::table_json(std::string_view table, const int* id) const {
    const TableInfo* info = find_info(table);
    if (!info) throw std::invalid_argument("unknown table: " + std::string(table));
    plat::Json out = plat::Json::object();
    with_table(*this, info->dictionary, [&](const auto& t, auto visit) {
        auto one = [&](int key) {
            plat::Json j = plat::Json::object();
            JsonWriter w{j};
            visit(t.at(key), w);
            return j;
        };
        if (id) {
            out = one(*id);
        } else {
            for (int key : t.ids()) out[std::to_string(key)] = one(key);
        }
    });
    return plat::json_dump(out);
}
