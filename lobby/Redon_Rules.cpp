/*
 * Works out from the save record, the wallet, the timers and the rule book which red dots should
 * be lit. Redon_Evaluate clears the flags, then goes through the rules menu by menu; a rule that
 * holds hands light a chain of dots, usually from the bottom button through the tab to the
 * sub-tab. light checks each dot's control against the player level through dot_level and
 * redon_tab_row, and sets the whole chain or nothing. The costly collection and book counts go
 * through a memo that compares the bytes of their record arrays, so an unchanged array is not
 * counted again.
 */
#include "lobby/Redon_Rules.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "lobby/Lobby_Locks.hpp"
#include "rules/Collection_Ready.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

namespace {

// Must stay in the order of Redon_Array, since the array number is used as the index; a name out
// of place would make the logs point at the wrong dots.
constexpr const char* kArrayNames[kRedonArrayCount] = {
    "REDON_BTN",
    "REDICON_TAP_0",
    "REDICON_MID_0_0",
    "REDICON_MID_0_1",
    "REDICON_MID_0_2",
    "REDICON_MID_0_3",
    "REDICON_TAP_3_Base",
    "REDICON_MID_3_0_SUPPORT",
    "REDICON_MID_3_1_BASE",
    "REDICON_MID_3_2_ZOMBIE",
    "REDICON_TAP_4_Shop",
    "REDICON_MID_4_0_GEM",
    "REDICON_MID_4_3_ITEM",
    "REDICON_TAP_5_Dungeon",
    "REDICON_TAP_6_BOOK",
    "REDICON_TAP_9_CRAFT",
    "RedIcon_11_Collection",
    "RedIcon_11_Collection_1_MONCL",
    "RedIcon_11_2",
    "RedIcon_11_4",
    "RedIcon_11_5",
    "RedIcon_Tap_12_Event",
    "RedIcon_Tap_12_0",
    "RedIcon_Tap_13_Pro",
    "RedIcon_Tap_13_1",
    "RedIcon_Tap_13_2",
    "RedIcon_Tap_13_3",
};

using Dot = std::pair<int, int>;  // (array, index)

// The player level that opens the control a dot sits on (0: no level locks it).
int dot_level(const UnlockLevels& u, const Dot& d) {
    // The bottom row is asked separately because it has no entry in redon_tab_row's table.
    if (d.first == RED_BTN) return lobby::bottom_button_level(u, d.second);
    Tab_Group row{};
    return redon_tab_row(d.first, row) ? lobby::tab_level(u, row, d.second) : 0;
}

// Whether `arrays` hold the bytes `c` was counted from (and `c` is from
// `book`); either way `c` keeps them after the call. Arrays of plain values
// have no padding: equal bytes are equal values.
template <class Result, class... Arrays>
bool same_arrays(Redon_Memo::Kept<Result>& c, const DataBaseScript& book, const Arrays&... arrays) {
    // The key is all arrays laid end to end. For arrays of 40 and 60 bytes it holds 100, the first
    // compared at offset 0 and the second at 40.
    const std::size_t size = (sizeof(Arrays) + ...);
    bool same = c.book == &book && c.arrays.size() == size;
    // A new slot, or one of another size, is resized first so that the copies below stay inside
    // it; same is already false by then, so every array gets copied.
    if (c.arrays.size() != size) c.arrays.assign(size, 0);
    std::size_t at = 0;
    const auto take = [&](const void* bytes, std::size_t n) {
        unsigned char* seen = c.arrays.data() + at;
        // From the first difference on, everything is copied. The arrays before it compared equal,
        // so the key ends up complete without copying them. When only the book differs, same
        // starts out false and all are copied.
        if (same && std::memcmp(seen, bytes, n) != 0) same = false;
        if (!same) std::memcpy(seen, bytes, n);
        at += n;
    };
    (take(arrays.data(), sizeof(Arrays)), ...);
    return same;
}

}  // namespace

// A bad number gives "?", so error messages can pass an array number that has not been checked
// yet.
const char* redon_array_name(int a) { return a >= 0 && a < kRedonArrayCount ? kArrayNames[a] : "?"; }

// When it gives false, row is left untouched, so callers must test the result before using it.
bool redon_tab_row(int a, Tab_Group& row) {
    using G = Tab_Group;
    // RED_BTN and RED_3_2_ZOMBIE have no entry. For the second one dot_level therefore gives 0,
    // and only the other dots of its chain can hold it back.
    static const std::pair<int, G> rows[] = {
        {RED_0, G::UI_1_IN},
        {RED_0_0, G::UI_1_1_IN},
        {RED_0_1, G::UI_1_2_IN},
        {RED_0_2, G::UI_1_3_IN},
        {RED_0_3, G::UI_0_3_EQ_TAP},
        {RED_3_BASE, G::UI_4_IN},
        {RED_3_0_SUPPORT, G::UI_4_1_IN},
        {RED_3_1_BASE, G::UI_4_2_IN},
        {RED_4, G::UI_5_IN},
        {RED_4_0, G::UI_5_1_IN},
        {RED_4_3, G::UI_5_4_IN},
        {RED_5_DUNGEON, G::UI_6_IN},
        {RED_6_BOOK, G::UI_7_IN},
        {RED_9_CRAFT, G::UI_10_IN},
        {RED_11_COLLECTION, G::UI_11_IN},
        {RED_11_1, G::UI_11_IN_1_MONCL},
        {RED_11_2, G::UI_INVEN_11_2},
        {RED_11_4, G::UI_INVEN_11_4},
        {RED_11_5, G::UI_INVEN_11_5},
        {RED_12_EVENT, G::UI_INVEN_12},
        {RED_12_0, G::UI_INVEN_12_0},
        {RED_13_PRO, G::UI_INVEN_13},
        {RED_13_1, G::UI_INVEN_13_1},
        {RED_13_2, G::UI_INVEN_13_2},
        {RED_13_3, G::UI_INVEN_13_3},
    };
    for (const auto& [array, group] : rows) {
        if (array != a) continue;
        row = group;
        return true;
    }
    return false;
}

// Setting the same flag twice is harmless, which the rules rely on: several of them light the same
// bottom button.
void Redon_Flags::set(int a, int k) {
    if (!valid(a, k)) {
        eng::log_error("red dots: no flag " + std::to_string(k) + " in array " + std::to_string(a));
        return;
    }
    flags_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] = true;
}

bool Redon_Flags::get(int a, int k) const {
    if (!valid(a, k)) {
        eng::log_error("red dots: no flag " + std::to_string(k) + " in array " + std::to_string(a));
        return false;
    }
    return flags_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
}

// Unlike get, a bad array number gives false without a log line.
bool Redon_Flags::any(int a) const {
    if (a < 0 || a >= kRedonArrayCount) return false;
    const auto& f = flags_[static_cast<std::size_t>(a)];
    return std::find(f.begin(), f.end(), true) != f.end();
}

int Redon_Flags::count() const {
    int n = 0;
    for (const auto& f : flags_) n += static_cast<int>(std::count(f.begin(), f.end(), true));
    return n;
}

bool Redon_Evaluate(const Redon_Inputs& in, Redon_Flags& out, Redon_Memo* memo) {
    // Cleared before the inputs are checked, so a failed call leaves no flags from an earlier one.
    out.clear();
    if (in.record == nullptr || in.book == nullptr) {
        eng::log_error("red dots: no save record or rule book; every dot stays off");
        return false;
    }
    const GameData& gd = *in.record;
    const DataBaseScript& db = *in.book;
    const UnlockLevels& u = db.env().unlock_levels();
    const int L = gd.playerLevel;
    const double G = in.gold;
    // A dot on a button or tab that is still locked tells of something that
    // cannot be done yet: a rule whose dots lead through one lights none.
    const auto light = [&](std::initializer_list<Dot> dots) {
        // All levels are checked before any flag is set. If the sub-tab opens at level 30 and the
        // player is at 20, the bottom button stays dark too, although it is open itself.
        for (const Dot& d : dots)
            if (L < dot_level(u, d)) return;
        for (const Dot& d : dots) out.set(d.first, d.second);
    };

    // ---- hero menu ----
    if (in.sp > 0) light({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 0}});
    // Ready means below the ability's top level and with enough gold for the next step; gold equal
    // to the price is enough. If the rule book call fails, the answer is false and the other rules
    // still run.
    auto ability_ready = [&](int n) {
        return rule_safe::call(
            [&] {
                return gd.Ability_Lv[static_cast<std::size_t>(n)] < db.MAXLV_SURVIVOR_ABILITY(n) &&
                       G >= db.GetData_Ability_UpgradePrice(n);
            },
            false, "red dots: ability upgrade");
    };
    if (L >= u.LV_SURVIVOR_BTN && ability_ready(7)) light({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 1}});
    if (L >= u.LV_TAP_SHELL && ability_ready(9)) light({{RED_BTN, 0}, {RED_0, 0}, {RED_0_0, 3}});
    // The skill number is also the dot's index on its sub-tab, so skill 2 lights flag 2 of
    // RED_0_1. Skills already unlocked are not asked about.
    for (int s = 0; s < 4; ++s) {
        if (!gd.Skill_Unlock[static_cast<std::size_t>(s)] &&
            rule_safe::call([&] { return db.Get_Unlock_Skill(s); }, false, "red dots: skill unlock"))
            light({{RED_BTN, 0}, {RED_0, 1}, {RED_0_1, s}});
    }
    if (L >= u.LV_TAP_EQUIPMENTS && L >= u.LV_TAP_E18_TB &&
        rule_safe::call([&] { return db.Check_Bool_Not_Best_Tb(); }, false, "red dots: better equipment"))
        light({{RED_BTN, 0}, {RED_0, 3}, {RED_0_3, 0}});
    if (L >= u.LV_TAP_EQUIPMENTS && L >= u.LV_TAP_E19_ADV &&
        rule_safe::call([&] { return db.Check_Bool_Not_Best_Advanturer(); }, false, "red dots: better adventurer rank"))
        light({{RED_BTN, 0}, {RED_0, 3}, {RED_0_3, 1}});

    // ---- base menu ----
    if (rule_safe::call([&] { return db.Check_Base_Mercenary_Red(); }, false, "red dots: mercenary"))
        light({{RED_BTN, 3}, {RED_3_BASE, 0}, {RED_3_0_SUPPORT, 0}});
    if (rule_safe::call([&] { return db.Check_Zombie_Unlock_Red(10); }, false, "red dots: zombie lure"))
        light({{RED_BTN, 3}, {RED_3_BASE, 2}, {RED_3_2_ZOMBIE, 0}});

    // ---- shop, and the level packs of the event menu ----
    if (L >= u.LV_SHOP_BTN) {
        // Collected over all steps first, so each pack lights its chain at most once. The shop's
        // level gates packs 3 and 4 as well, though their dots sit in the event menu.
        bool pack1 = false, pack2 = false, pack3 = false, pack4 = false;
        // The first 10 of the 20 steps; pack 4 opens its rows at the pack-3
        // levels, so an unclaimed row shows before its own level.
        for (std::size_t i = 0; i < 10; ++i) {
            // One reached and unclaimed step is enough: with goals at 10, 20 and 30, a player at
            // 25 who has claimed only the first still gets the dot for the second.
            pack1 = pack1 || (L >= db.GOAL_LV_1[i] && !gd.GOALPACK_1_END[i]);
            pack2 = pack2 || (L >= db.GOAL_LV_2[i] && !gd.GOALPACK_2_END[i]);
            if (L >= db.GOAL_LV_3[i]) {
                // Each row has two END entries, and the dot stays until both are set.
                pack3 = pack3 || !gd.GOALPACK_3_END[i] || !gd.GOALPACK_3_FREE_END[i];
                pack4 = pack4 || !gd.GOALPACK_4_END[i] || !gd.GOALPACK_4_FREE_END[i];
            }
        }
        if (pack1) light({{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 3}});
        if (pack2) light({{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 4}});
        if (pack3) light({{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 0}});
        if (pack4) light({{RED_BTN, 12}, {RED_12_EVENT, 0}, {RED_12_0, 1}});

        // The draw tab's sub-tabs, where each dot's draw is: the timed gold
        // draws (skins and stones, each shown from its own level), the skin
        // draws for gems and tickets, and the blueprints.
        constexpr int kGoldDraws = 0, kSkinDraws = 1, kBlueprints = 5;
        const std::array<bool, 20>* buff = in.buff_bool;
        // A false timer flag means the draw can be taken now. Without the timer array nothing is
        // lit, instead of every draw looking ready.
        if (buff != nullptr && !(*buff)[17]) light({{RED_BTN, 4}, {RED_4, 0}, {RED_4_0, 2}});
        if (gd.Skin_Ticket > 0) light({{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, kSkinDraws}});
        if (rule_safe::call([&] { return db.Check_Shop_Blueprint_Red(); }, false, "red dots: blueprint papers"))
            light({{RED_4_3, kBlueprints}});
        if (buff != nullptr) {
            // Each pair is the level that opens a draw and its slot in the timer flags. All of
            // these draws share one dot, so any open one with a false flag lights it.
            const std::pair<int, std::size_t> skin_draws[] = {
                {u.LV_DRAW_SKIN_1, 4}, {u.LV_DRAW_SKIN_11, 5}, {u.LV_DRAW_SKIN_55, 6}, {u.LV_DRAW_SKIN_220, 7}};
            for (const auto& [level, slot] : skin_draws) {
                if (L >= level && !(*buff)[slot]) light({{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, kGoldDraws}});
            }
            const std::pair<int, std::size_t> stone_draws[] = {
                {u.LV_DRAW_STONE_1, 8}, {u.LV_DRAW_STONE_11, 9}, {u.LV_DRAW_STONE_220, 10}};
            for (const auto& [level, slot] : stone_draws) {
                if (L >= level && !(*buff)[slot]) light({{RED_BTN, 4}, {RED_4, 3}, {RED_4_3, kGoldDraws}});
            }
        }
    }

    // ---- battle modes ----
    if (in.occupation_ticket > 0 && L >= u.LV_HUNTING_BTN) light({{RED_BTN, 5}, {RED_5_DUNGEON, 0}});
    if (in.raid_ticket > 0 && L >= u.LV_HUNTING_2_TAP_BOSS) light({{RED_BTN, 5}, {RED_5_DUNGEON, 1}});
    if (in.defense_ticket > 0 && L >= u.LV_HUNTING_3_TAP_BASEDEFENSE) light({{RED_BTN, 5}, {RED_5_DUNGEON, 2}});
    if (in.event_ticket > 0 && L >= u.LV_HUNTING_4_TAP_EVENT) light({{RED_BTN, 5}, {RED_5_DUNGEON, 3}});
    if (L >= u.LV_TAP_E19_ADV && gd.Maxstageclear[4] < 1) light({{RED_BTN, 5}, {RED_5_DUNGEON, 4}});

    // What `read` gives, from the memo while `arrays` (all it reads besides
    // the tables) are as they were. A read that failed is tried again. The
    // reads go through the rule book's own record: its arrays are the keys.
    const GameData* const read_from = db.env().record ? db.env().record() : nullptr;
    // Without the rule book's own record there is no key to compare, so the memo is dropped for
    // this call and every count is made afresh. The caller's memo object itself is not changed.
    if (read_from == nullptr) memo = nullptr;
    const GameData& rd = read_from != nullptr ? *read_from : gd;
    // The arrays passed in must cover every record value that read uses. With one left out, a
    // change to it would go unnoticed and the old result would be given back.
    const auto kept = [&](auto* slot, auto read, const char* what, const auto&... arrays) {
        if (slot != nullptr && same_arrays(*slot, db, arrays...)) return slot->result;
        // Value-initialised, so a failed read gives zero counts or false and lights nothing.
        decltype(read()) r{};
        const bool ok = rule_safe::call(
            [&] {
                r = read();
                return true;
            },
            false, what);
        if (slot != nullptr) {
            // Clearing the book after a failure makes the next same_arrays call report a
            // difference even when the bytes are equal, which is what brings the retry.
            slot->book = ok ? &db : nullptr;
            slot->result = r;
        }
        return r;
    };
    // n is the memo slot. Each collection needs its own, or two of them would overwrite each
    // other's key and result in every pass.
    const auto by_star = [&](int n, auto ready, const char* what, const auto&... arrays) {
        auto* slot = memo != nullptr ? &memo->collections[static_cast<std::size_t>(n)] : nullptr;
        return kept(
            slot, [&] { return ready(db); }, what, arrays...);
    };

    // ---- books ----
    const auto book = [&](int n, auto check, const char* what, const auto& found, const auto& rewarded) {
        // The books have slots apart from the collections, so the numbers 0 to 2 may repeat here.
        auto* slot = memo != nullptr ? &memo->books[static_cast<std::size_t>(n)] : nullptr;
        return kept(
            slot, [&] { return (db.*check)(); }, what, found, rewarded);
    };
    if (book(0, &DataBaseScript::Check_Weapon_Book_Red, "red dots: weapon book", rd.Weapon_Book, rd.Weapon_Book_Reward))
        light({{RED_BTN, 6}, {RED_6_BOOK, 0}});
    if (book(1, &DataBaseScript::Check_Zombie_Book_Red, "red dots: zombie book", rd.Zombie_Book, rd.Zombie_Book_Reward))
        light({{RED_BTN, 6}, {RED_6_BOOK, 1}});
    if (book(2, &DataBaseScript::Check_Skin_Book_Red, "red dots: skin book", rd.Skin_Book, rd.Skin_Book_Reward))
        light({{RED_BTN, 6}, {RED_6_BOOK, 2}});

    // ---- craft: a found blueprint whose weapon was never owned and whose
    // materials are held ----
    const int last_weapon = std::min(db.MAX_WEAPON_INDEX, static_cast<int>(gd.Weapon_Book.size()));
    if (db.MAX_WEAPON_INDEX > static_cast<int>(gd.Weapon_Book.size()))
        eng::log_error("red dots: MAX_WEAPON_INDEX " + std::to_string(db.MAX_WEAPON_INDEX) +
                       " is past the weapon book");
    for (int w = 1; w < last_weapon; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (gd.Weapon_Book[i] || !gd.Unlock_Weapon[i]) continue;
        if (rule_safe::call([&] { return db.Check_Weapon_Craft(w); }, false, "red dots: weapon craft")) {
            light({{RED_BTN, 9}, {RED_9_CRAFT, 1}});
            // The one dot is already settled, so the remaining weapons need no material check.
            break;
        }
    }

    // ---- collections: each collection's rows once, every star's count ----
    const rules::ReadyByStar mon =
        by_star(0, rules::Ready_MonCL_By_Star, "red dots: zombie collection", rd.MONSTER_COLLECTION, rd.KILL_MONSTER);
    const rules::ReadyByStar mat = by_star(1, rules::Ready_MatCL_By_Star, "red dots: material collection",
                                           rd.MATERIAL_COLLECTION, rd.Item_Material);
    // Counts are indexed by star from 1, dots from 0: a ready entry at star 3 lights flag 2 of the
    // sub-tab.
    for (int j = 1; j <= 5; ++j) {
        if (mon[static_cast<std::size_t>(j)] > 0) light({{RED_BTN, 11}, {RED_11_COLLECTION, 1}, {RED_11_1, j - 1}});
        if (mat[static_cast<std::size_t>(j)] > 0) light({{RED_BTN, 11}, {RED_11_COLLECTION, 2}, {RED_11_2, j - 1}});
    }
    // Keeps star - 1 within a flag row: 25 tabs are treated as 20, and with none the count is not
    // made at all.
    const int wp_stars = std::clamp(in.weapon_collection_tabs, 0, Redon_Flags::kFlags);
    if (wp_stars > 0) {
        const rules::ReadyByStar wp = by_star(2, rules::Ready_WpCL_By_Star, "red dots: weapon collection",
                                              rd.WP_Break_COLLECTION, rd.Wp_Break_Soul);
        for (int star = 1; star <= wp_stars; ++star)
            if (wp[static_cast<std::size_t>(star)] > 0)
                light({{RED_BTN, 11}, {RED_11_COLLECTION, 4}, {RED_11_4, star - 1}});
    }
    const int skin_stars = std::clamp(in.skin_collection_tabs, 0, Redon_Flags::kFlags);
    if (skin_stars > 0) {
        const rules::ReadyByStar skin = by_star(3, rules::Ready_SkinPCL_By_Star, "red dots: skin collection",
                                                rd.Skin_Break_COLLECTION, rd.Skin_Have);
        for (int star = 1; star <= skin_stars; ++star)
            if (skin[static_cast<std::size_t>(star)] > 0)
                light({{RED_BTN, 11}, {RED_11_COLLECTION, 5}, {RED_11_5, star - 1}});
    }

    // ---- event: the check-in ----
    if (L >= u.LV_12_EVENT_CHECKIN && in.checkin_ready) light({{RED_BTN, 12}, {RED_12_EVENT, 1}});

    // ---- proficiency, kinds 1 to 3 ----
    if (L >= u.LV_13_PRO) {
        // Only this section depends on the equipment rules, so their absence leaves the flags set
        // so far in place and the evaluation still returns true.
        if (in.eq == nullptr) {
            eng::log_error("red dots: no equipment rule book; the proficiency dots stay off");
        } else {
            // The last star differs by kind: kind 1 checks stars 1 to 5 and can light flags 0 to 4
            // of RED_13_1, while kind 3 stops at star 4, flag 3 of RED_13_3.
            constexpr int kinds[3][2] = {{1, 5}, {2, 6}, {3, 4}};  // kind, last star
            constexpr int sub[3] = {RED_13_1, RED_13_2, RED_13_3};
            for (int t = 0; t < 3; ++t) {
                // The kind is also the index in the RED_13_PRO row, so that row's flags 1 to 3 are
                // used here and flag 0 is not.
                const int kind = kinds[t][0];
                for (int k = 1; k <= kinds[t][1]; ++k) {
                    if (rule_safe::call([&] { return in.eq->Check_Red_On_Eq_Pro(kind, k); }, false,
                                        "red dots: proficiency"))
                        light({{RED_BTN, 13}, {RED_13_PRO, kind}, {sub[t], k - 1}});
                }
            }
        }
    }
    return true;
}
