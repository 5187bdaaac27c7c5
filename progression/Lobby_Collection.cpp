/*
 * Prices, pays for and applies the enabling and levelling of collection entries and the levelling
 * of proficiencies, then redraws the rows concerned. A request first becomes a price, or nothing
 * when it is refused; the handler hands that price to the wallet together with a GSM_Step holding
 * the change, the save mode and the refresh. The ready tests build the same price and only ask
 * can_pay, so a row's look and its handler follow one set of rules. Kinds 1, 4 and 5 share one
 * path through Paid_Entry, while kind 2 has its own because it costs five material slots.
 */
#include "progression/Lobby_Collection.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "progression/Collection_Row.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

eng::Instance<Lobby_Collection> Lobby_Collection::instance;

namespace {

// One entry of a kind paid with a counter (kills, souls or spare copies)
// plus one material for upgrades, resolved against the record and tables.
struct Paid_Entry {
    const RefMonCollect* row = nullptr;  // null: the entry does not exist
    // This and the pointers below aim into the live save record, so writing through them changes
    // the save directly. They may be followed only when row is not null.
    bool* enabled = nullptr;
    int32_t* level = nullptr;
    double* held_double = nullptr;  // kills or souls
    int32_t* held_int = nullptr;    // spare copies
    // Highest level the entry can reach; an entry at this level gets no upgrade price.
    int cap = 0;

    double held() const { return held_double != nullptr ? *held_double : static_cast<double>(*held_int); }
    // `need` of the held count, as a part of a price.
    GSM_Price part(int need) const {
        // The price carries the address of the counter next to the amount, so it stays tied to the
        // record and not to a copied count.
        GSM_Price p{.in = GSM_Price::In::Count, .amount = static_cast<double>(need)};
        if (held_double != nullptr) p.held = held_double;
        else p.held = held_int;
        return p;
    }
};

// A need of 0 is no part (a row that costs no material may name none).
GSM_Price material(int m, int count) {
    if (count == 0) return {};
    return {.in = GSM_Price::In::Material, .amount = static_cast<double>(count), .material = m};
}

// Checks an entry completely before handing out any pointer. N bounds the entry number and M the
// item it pays with, as the flags and the held counts are arrays of different sizes. With N = 100,
// entries 1 to 99 pass if the table has them; 0 and 100 are logged and come back with a null row.
template <class Row, std::size_t N, class Held, std::size_t M>
Paid_Entry resolve(const Table<Row>& table, int n, std::array<bool, N>& flags, std::array<int32_t, N>& levels,
                   std::array<Held, M>& held, int cap, const char* what) {
    Paid_Entry e;
    const Row* row = table.try_get(n);
    if (n <= 0 || n >= static_cast<int>(N) || row == nullptr) {
        eng::log_error(std::string("collection: no ") + what + " entry " + std::to_string(n));
        return e;
    }
    const int item = row->S_SCO_MON_INDEX;
    // The item index comes from table data, so it is checked against the held array before it is
    // used as a subscript. Item 0 is accepted here, unlike entry 0.
    if (item < 0 || item >= static_cast<int>(M)) {
        eng::log_error(std::string("collection: ") + what + " entry " + std::to_string(n) + " pays item " +
                       std::to_string(item) + ", outside the save");
        return e;
    }
    // Filled in only after both checks, which is why a non-null row is enough for callers to rely
    // on the other pointers.
    e.row = row;
    e.enabled = &flags[static_cast<std::size_t>(n)];
    e.level = &levels[static_cast<std::size_t>(n)];
    // Must be if constexpr: the branch not taken would assign a pointer of the wrong type and fail
    // to compile.
    if constexpr (std::is_same_v<Held, double>) e.held_double = &held[static_cast<std::size_t>(item)];
    else e.held_int = &held[static_cast<std::size_t>(item)];
    e.cap = cap;
    return e;
}

// Picks the table, flags, levels, counters and cap that belong to a kind. Kinds 1 and 4 pay from
// kills and souls, kind 5 from the spare skin copies in Skin_Have. An empty result, with a null
// row, means a missing manager, a refused entry or a kind not paid this way.
Paid_Entry paid_entry(int kind, int n) {
    DataManager* keeper = DataManager::Instance();
    const DataTableManager* tables = DataTableManager::Instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (keeper == nullptr || tables == nullptr || book == nullptr) return {};
    GameData& gd = keeper->gameData;
    switch (kind) {
        case 1:
            return resolve(tables->refMonCollect, n, gd.MONSTER_COLLECTION, gd.MONSTER_COLLECTION_LV, gd.KILL_MONSTER,
                           book->Get_Max_Lv_MonCL(n), "monster");
        case 4:
            return resolve(tables->refWpCollect, n, gd.WP_Break_COLLECTION, gd.WP_Break_COLLECTION_LV, gd.Wp_Break_Soul,
                           book->Get_Max_Lv_WpCL(n), "weapon-break");
        case 5:
            return resolve(tables->refSkinPCollect, n, gd.Skin_Break_COLLECTION, gd.Skin_Break_COLLECTION_LV,
                           gd.Skin_Have, book->Get_Max_Lv_SkinPCL(n), "skin-piece");
        // Kind 2 ends here as well; its callers go through material_price instead.
        default: return {};
    }
}

// The counter's and the material's need of the next level from level L.
std::array<int, 2> upgrade_needs(const DataBaseScript& book, int kind, const RefMonCollect& row, int L) {
    // L is the level the entry has now, not the one being bought. The first number is the
    // counter's need and the second the material's, the order in which collection_price reads
    // them.
    switch (kind) {
        case 1:
            return {book.Get_Data_Need_Monster_MonCL_upgrade(row.S_SCO_MON_NUM, L),
                    book.Get_Data_Need_Material_MonCL_upgrade(row.S_SCO_MAT_NUM, L)};
        case 4:
            return {book.Get_Data_Need_Monster_WpCL_upgrade(row.S_SCO_MON_NUM, L),
                    book.Get_Data_Need_Material_WpCL_upgrade(row.S_SCO_MAT_NUM, L)};
        // Serves kind 5; any other kind has already been stopped by paid_entry's null row.
        default:
            return {book.Get_Data_Need_Monster_SkinPCL_upgrade(row.S_SCO_MON_NUM, L),
                    book.Get_Data_Need_Material_SkinPCL_upgrade(row.S_SCO_MAT_NUM, L)};
    }
}

struct Mat_Slots {
    std::array<int, 5> index{};
    std::array<int, 5> count{};
};
// Gathers the row's numbered fields into two parallel arrays, so that position i of index and of
// count describe the same slot and the slots can be looped over.
Mat_Slots mat_slots(const RefMatCollect& r) {
    return {{r.S_SCO_M1_INDEX, r.S_SCO_M2_INDEX, r.S_SCO_M3_INDEX, r.S_SCO_M4_INDEX, r.S_SCO_M5_INDEX},
            {r.S_SCO_M1_NUM, r.S_SCO_M2_NUM, r.S_SCO_M3_NUM, r.S_SCO_M4_NUM, r.S_SCO_M5_NUM}};
}

// Material entry `n`'s row when the table and the save both hold it; nullptr (logged) else.
const RefMatCollect* material_entry(const DataTableManager& tables, const GameData& gd, int n) {
    const RefMatCollect* row = tables.refMatCollect.try_get(n);
    // The upper bound is the size of the save's array, so a row that the table has but the save
    // cannot hold is refused too.
    if (n <= 0 || n >= static_cast<int>(gd.MATERIAL_COLLECTION.size()) || row == nullptr) {
        eng::log_error("collection: no material entry " + std::to_string(n));
        return nullptr;
    }
    return row;
}

// Every slot's held working count reaches its need (an empty slot, number 0,
// is tested too, and never paid); the slots with a material are the price.
bool slots_price(const GameScript_GSM& gsm, const Mat_Slots& slots, const std::array<int, 5>& need,
                 std::vector<GSM_Price>& price) {
    // Slots {3, 0, 0, 0, 0} with needs {10, 0, 0, 0, 0} give one part, 10 of material 3, as long
    // as the working count of material 0 is not negative. Whether the 10 are held is left to
    // can_pay or purchase. On a false return the price may be partly filled and must be dropped.
    for (std::size_t i = 0; i < 5; ++i) {
        if (slots.index[i] == 0 && gsm.Now_Material(0) < need[i]) return false;
        if (slots.index[i] != 0) price.push_back(material(slots.index[i], need[i]));
    }
    return true;
}

void refill(const std::vector<NodeRef>& rows, eng::World& w) {
    // Starts at 1 because rows are stored by entry number and position 0 is unused. Links without
    // a node, and nodes without a Collection_Row, are passed over.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (eng::Node* n = rows[i].get(w)) {
            if (auto* row = n->get<Collection_Row>()) row->SETUI();
        }
    }
}

// A null list means the kind has no rows and is ignored quietly, whereas an entry outside the list
// is logged. The row is refilled before the effect is started on it.
void refill_one(const std::vector<NodeRef>* rows, eng::World& w, int entry, int effect) {
    if (rows == nullptr) return;
    if (entry <= 0 || entry >= static_cast<int>(rows->size())) {
        eng::log_error("collection: no row for entry " + std::to_string(entry));
        return;
    }
    eng::Node* n = (*rows)[static_cast<std::size_t>(entry)].get(w);
    auto* row = n != nullptr ? n->get<Collection_Row>() : nullptr;
    if (row == nullptr) return;
    row->SETUI();
    row->UIEF_ON(effect);
}

}  // namespace

// Binds message names to handlers. The names are plain strings, so renaming a method here does not
// rename the message its senders use.
Lobby_Collection::Lobby_Collection() {
    on_message("toenable_mon_collection", &Lobby_Collection::toenable_mon_collection);
    on_message("toupgrade_mon_collection", &Lobby_Collection::toupgrade_mon_collection);
    on_message("toenable_mat_collection", &Lobby_Collection::toenable_mat_collection);
    on_message("toupgrade_mat_collection", &Lobby_Collection::toupgrade_mat_collection);
    on_message("toenable_wp_collection", &Lobby_Collection::toenable_wp_collection);
    on_message("toupgrade_wp_collection", &Lobby_Collection::toupgrade_wp_collection);
    on_message("toenable_skinp_collection", &Lobby_Collection::toenable_skinp_collection);
    on_message("toupgrade_skinp_collection", &Lobby_Collection::toupgrade_skinp_collection);
    on_message("SetUI_Colletion", &Lobby_Collection::SetUI_Colletion);
    on_message("SetUI_Pro", &Lobby_Collection::SetUI_Pro);
}

void Lobby_Collection::awake() { registration_.enter(world(), this); }
void Lobby_Collection::on_destroy() { registration_.leave(); }

void Lobby_Collection::toenable_mon_collection(int n) { enable_paid(1, n); }
void Lobby_Collection::toupgrade_mon_collection(int n) { upgrade_paid(1, n); }
void Lobby_Collection::toenable_wp_collection(int n) { enable_paid(4, n); }
void Lobby_Collection::toupgrade_wp_collection(int n) { upgrade_paid(4, n); }
void Lobby_Collection::toenable_skinp_collection(int n) { enable_paid(5, n); }
void Lobby_Collection::toupgrade_skinp_collection(int n) { upgrade_paid(5, n); }

std::optional<std::vector<GSM_Price>> Lobby_Collection::collection_price(int kind, int n, bool upgrade) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr) return std::nullopt;
    // Branches off before the check on the rule book, since material_price makes its own checks.
    if (kind == 2) return material_price(n, upgrade);
    if (upgrade && book == nullptr) return std::nullopt;
    // A missing manager, an unknown kind such as 3 and a bad entry all arrive as a null row, so
    // one test covers them.
    const Paid_Entry e = paid_entry(kind, n);
    if (e.row == nullptr) return std::nullopt;
    if (!upgrade) {
        if (*e.enabled) return std::nullopt;  // already enabled: nothing to pay for
        // Enabling costs the counter alone: a row with S_SCO_MON_NUM of 50 gives a single part of
        // 50 and no material.
        return std::vector{e.part(e.row->S_SCO_MON_NUM)};
    }
    // Only an enabled entry below its cap has a next level to pay for.
    if (!*e.enabled || *e.level >= e.cap) return std::nullopt;
    // The book pointer was tested above for upgrades only, so it may be followed only past the
    // enabling branch.
    const std::array<int, 2> need = upgrade_needs(*book, kind, *e.row, *e.level);
    // The material part goes through material(), so a need of 0 turns into an empty part instead
    // of naming a material.
    return std::vector{e.part(need[0]), material(e.row->S_SCO_MAT_INDEX, need[1])};
}

std::optional<std::vector<GSM_Price>> Lobby_Collection::material_price(int n, bool upgrade) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    const DataTableManager* tables = DataTableManager::Instance;
    const DataBaseScript* book = DataBaseScript::instance;
    // The rule book is needed for upgrade costs only; enabling can be priced without it.
    if (gsm == nullptr || keeper == nullptr || tables == nullptr || (upgrade && book == nullptr)) return std::nullopt;
    const GameData& gd = keeper->gameData;
    const RefMatCollect* row = material_entry(*tables, gd, n);
    if (row == nullptr) return std::nullopt;
    const auto at = static_cast<std::size_t>(n);
    const Mat_Slots slots = mat_slots(*row);
    // Enabling uses the row's counts unchanged. For an upgrade they are the base from which the
    // need at the present level is worked out, slot by slot.
    std::array<int, 5> need = slots.count;
    if (!upgrade) {
        if (gd.MATERIAL_COLLECTION[at]) return std::nullopt;
    } else {
        const int32_t level = gd.MATERIAL_COLLECTION_LV[at];
        // With a cap of 10, level 9 still gets a price and level 10 gets none. The flag is tested
        // too, so an entry that was never enabled cannot be levelled.
        if (!gd.MATERIAL_COLLECTION[at] || level >= book->Get_Max_Lv_MatCL(n)) return std::nullopt;
        for (std::size_t i = 0; i < 5; ++i) need[i] = book->Get_Data_Need_Material_MatCL_upgrade(slots.count[i], level);
    }
    std::vector<GSM_Price> price;
    if (!slots_price(*gsm, slots, need, price)) return std::nullopt;
    return price;
}

// Answers whether the handler would go through at this moment, without changing anything. False
// covers both a refused entry and a cost that is not held.
bool Lobby_Collection::collection_ready(int kind, int n, bool upgrade) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const std::optional<std::vector<GSM_Price>> price = collection_price(kind, n, upgrade);
    return gsm != nullptr && price && gsm->can_pay(*price);
}

// The price is worked out first because a returned price proves that the entry resolves; only then
// are the pointers of the second lookup followed.
void Lobby_Collection::enable_paid(int kind, int n) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    const std::optional<std::vector<GSM_Price>> price = collection_price(kind, n, false);
    if (!price) return;
    const Paid_Entry e = paid_entry(kind, n);
    // e is captured by value, so the step owns its copy of the pointers and still writes to the
    // save record after this function's local is gone.
    gsm->purchase(*price, changed(kind, n, false, [e] { *e.enabled = true; }));
}

void Lobby_Collection::upgrade_paid(int kind, int n) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    const std::optional<std::vector<GSM_Price>> price = collection_price(kind, n, true);
    if (!price) return;
    const Paid_Entry e = paid_entry(kind, n);
    // The sum is made in 64 bits, so a level of 2147483647 does not overflow before sat_int brings
    // it back to an int.
    gsm->purchase(*price,
                  changed(kind, n, true, [e] { *e.level = eng::sat_int(static_cast<long long>(*e.level) + 1); }));
}

void Lobby_Collection::toenable_mat_collection(int n) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    if (gsm == nullptr || keeper == nullptr) return;
    const std::optional<std::vector<GSM_Price>> price = material_price(n, false);
    if (!price) return;
    // A returned price means material_entry has already checked n against this array, so the
    // subscript is within range.
    bool& enabled = keeper->gameData.MATERIAL_COLLECTION[static_cast<std::size_t>(n)];
    gsm->purchase(*price, changed(2, n, false, [&] { enabled = true; }));
}

// Same shape as upgrade_paid, but the level is reached directly in the record, since kind 2 has no
// Paid_Entry.
void Lobby_Collection::toupgrade_mat_collection(int n) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataManager* keeper = DataManager::Instance();
    if (gsm == nullptr || keeper == nullptr) return;
    const std::optional<std::vector<GSM_Price>> price = material_price(n, true);
    if (!price) return;
    int32_t& level = keeper->gameData.MATERIAL_COLLECTION_LV[static_cast<std::size_t>(n)];
    gsm->purchase(*price, changed(2, n, true, [&] { level = eng::sat_int(static_cast<long long>(level) + 1); }));
}

// The purchase's steps after paying: the change, the save with the hero
// re-armed, the rows, the sound and the row's effect.
GSM_Step Lobby_Collection::changed(int kind, int n, bool upgrade, std::function<void()> apply) {
    // Everything the refresh needs is captured by value, as this function has returned by the time
    // the wallet can run it. Only the object itself is held by pointer.
    return {.apply = std::move(apply), .save = GSM_Save::Hero, .refresh = [this, kind, n, upgrade] {
                // The whole list is refilled because a payment can change what other rows can
                // afford. The acting row comes last, so its effect starts on a row that is already
                // up to date.
                SetUI_Colletion(kind);
                if (upgrade) screen_kit::upgrade_sound();
                else screen_kit::equip_sound();
                Upgrade_UI_In_UIOB(kind, n, kEffect);
            }};
}

// Kind 3 has no list here and gives null, which the callers take as nothing to do.
std::vector<NodeRef>* Lobby_Collection::collection_rows(int kind) {
    switch (kind) {
        case 1: return &UIOB_1_MON_CL;
        case 2: return &UIOB_2_MAT_CL;
        case 4: return &UIOB_4_WP_CL;
        case 5: return &UIOB_5_SKINP_CL;
        default: return nullptr;
    }
}

// These kind numbers are separate from the collection ones: 2 means skins here but materials in
// collection_rows.
std::vector<NodeRef>* Lobby_Collection::pro_rows(int kind) {
    switch (kind) {
        case 1: return &UIOB_1_WP_PRO;
        case 2: return &UIOB_2_SKIN_PRO;
        case 3: return &UIOB_3_ZOMBIE_PRO;
        default: return nullptr;
    }
}

void Lobby_Collection::SetUI_Colletion(int kind) {
    if (const std::vector<NodeRef>* rows = collection_rows(kind)) refill(*rows, world());
}

void Lobby_Collection::Upgrade_UI_In_UIOB(int kind, int entry, int effect) {
    refill_one(collection_rows(kind), world(), entry, effect);
}

void Lobby_Collection::SetUI_Pro(int kind) {
    if (const std::vector<NodeRef>* rows = pro_rows(kind)) refill(*rows, world());
}

void Lobby_Collection::Upgrade_Pro_UI_In_UIOB(int kind, int entry, int effect) {
    refill_one(pro_rows(kind), world(), entry, effect);
}

// Builds the price of the next proficiency level from the table row and the present state. It
// charges one material only; experience works as a condition, not as a part of the price.
std::optional<GSM_Price> Lobby_Collection::pro_price(int kind, int entry) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr || kind < 1 || kind > 3) return std::nullopt;
    DataBaseScript_Eq& eq = book->eq();
    // The size of the weapon level array bounds the entry for all three kinds.
    if (entry <= 0 || entry >= static_cast<int>(std::tuple_size_v<decltype(GameData::Pro_Level_Wp)>)) {
        eng::log_error("proficiency: no entry " + std::to_string(entry));
        return std::nullopt;
    }
    std::vector<int> row;
    std::vector<float> now;
    bool unlocked = false;
    // The three lookups run as one guarded group, and a failure in it ends in no price. Their
    // order matters, because the unlock test takes its item number from row[1], which the first
    // lookup fills.
    if (!rule_safe::run(
            [&] {
                row = eq.Get_Pro_Csv_Data(kind, entry);
                now = eq.Get_Now_Pro_Data(kind, entry);
                unlocked = eq.Get_Eq_Unlocked(kind, row[1]);
            },
            "proficiency"))
        return std::nullopt;
    // The present state is a list of floats with the level first and the experience second, so the
    // level is cut to a whole number before it is compared or used in a formula.
    const int L = eng::trunc_to_int(now[0]);
    // A level above the cap would not survive the next load, and an item
    // never obtained has nothing to level: both would charge for nothing.
    if (L >= eq.Get_Max_Lv_WpSd_Pro(kind, entry) || !unlocked) return std::nullopt;
    const int mat = row[3];
    // row[4] and row[2] are the base amounts for material and experience; each is scaled by the
    // present level L.
    const int M = eq.Get_Data_Need_Material_WpSd_Pro_upgrade(row[4], L);
    const int X = eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(row[2], L);
    // The experience is tested, not paid: the level-up spends it.
    if (static_cast<double>(now[1]) < static_cast<double>(X)) return std::nullopt;
    // If the scaled amount is 0 the result is an empty price, which still differs from nullopt:
    // the level-up is allowed and costs no material.
    return material(mat, M);
}

bool Lobby_Collection::pro_ready(int kind, int entry) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const std::optional<GSM_Price> price = pro_price(kind, entry);
    return gsm != nullptr && price && gsm->can_pay(*price);
}

// Prices first, then lets the wallet run the step, with toLvup_Pro making the change to the
// record.
void Lobby_Collection::toupgrade_eq_pro(int kind, int entry) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return;
    const std::optional<GSM_Price> price = pro_price(kind, entry);
    if (!price) return;
    DataBaseScript_Eq& eq = book->eq();
    // These lambdas capture kind and entry by reference, so the step must be finished before this
    // function returns; keeping it for later would need captures by value, as in changed.
    gsm->purchase(*price, {.apply = [&] { eq.toLvup_Pro(kind, entry); },
                           .save = GSM_Save::Hero,
                           .refresh =
                               [&] {
                                   // The list is refilled before the single row, so that the row's
                                   // effect is started last.
                                   SetUI_Pro(kind);
                                   screen_kit::upgrade_sound();
                                   Upgrade_Pro_UI_In_UIOB(kind, entry, kEffect);
                               }});
}
