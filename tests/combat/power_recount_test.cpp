// The save road's power: counted again only when the record changed in a
// field the count can read, and always what a fresh count gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/Power_Recount.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "tests/combat/wallet_fixture.hpp"

namespace {

// A rule book over its own record on the shipped tables.
struct Book : wallet_fixture::RuleBook {
    // A player who owns and levels something of every kind the power adds up.
    void level_everything() {
        // The new-game values come first because the levels below are laid over them.
        gd.apply_new_game_values();
        for (int w = 1; w <= db.MAX_WEAPON_INDEX; ++w) gd.Pro_Level_Wp[static_cast<std::size_t>(w)] = 3;
        for (int s = 1; s <= db.MAX_SKIN_INDEX; ++s) {
            gd.Skin_Bool[static_cast<std::size_t>(s)] = true;
            gd.Pro_Level_Skin[static_cast<std::size_t>(s)] = 2;
        }
        for (int z = 1; z <= db.MAX_INDEX_ZOMBIE; ++z) gd.Pro_Level_Zombie[static_cast<std::size_t>(z)] = 4;
        for (int i = 1; i <= 30; ++i) {
            gd.MONSTER_COLLECTION[static_cast<std::size_t>(i)] = true;
            gd.MONSTER_COLLECTION_LV[static_cast<std::size_t>(i)] = 5;
            gd.MATERIAL_COLLECTION[static_cast<std::size_t>(i)] = true;
        }
        for (int n = 0; n < 100; ++n) gd.Ability_Lv[static_cast<std::size_t>(n)] = 5;
        // The third friend stays unhired, so that hiring one is still a real change for the steps
        // in EveryTotalIsWhatAFreshCountGives.
        gd.Friend_Unlock = {true, true, false};
        gd.Robot_Unlock[0] = true;
        gd.Robot_Lv[0] = 20;
        gd.Weapon_Equiped[0] = db.MAX_WEAPON_INDEX;
        gd.Weapon_Equiped_Plus[0] = 4;
    }
};

// Every number and flag of a record set to small non-zero values.
GameData noise() {
    GameData n;
    int i = 0;
    GameData::visit_fields(n, [&](const char*, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>) {
            // One counter runs through the whole record, so values go 2, 3, up to 7, then 1, and 2
            // again. The + 1 keeps them off zero, which also makes a bool field true.
            field = static_cast<T>(++i % 7 + 1);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 field.size();
                             }) {
            // Containers are filled at the size they already have, so an empty one stays empty,
            // and containers of other element types are left alone.
            if constexpr (std::is_arithmetic_v<typename T::value_type>)
                for (auto& v : field) v = static_cast<typename T::value_type>(++i % 7 + 1);
        }
    });
    return n;
}

TEST(PowerRecount, ThePowerReadsNoneOfTheFieldsWhoseChangesSkipTheCount) {
    Book b;
    b.level_everything();
    const double before = b.db.Get_Total_Power();
    ASSERT_GT(before, 0.0);
    const GameData levelled = b.gd;
    // Overwrites in the book's record just the fields the recount treats as unread, while the
    // levels set above stay. If the power did read one of them, the total below would move.
    Power_Recount::copy_unread(noise(), b.gd);
    // These two guards show that the copy really changed something. Without them a copy that did
    // nothing would pass the comparison below.
    ASSERT_NE(b.gd.KILL_MONSTER, levelled.KILL_MONSTER);
    ASSERT_NE(b.gd.Pro_Exp_Wp, levelled.Pro_Exp_Wp);
    EXPECT_EQ(b.db.Get_Total_Power(), before) << "the power reads a field a save's recount skips";

    // The same noise over a field the power reads does move it.
    b.gd = levelled;
    // The control case: every ability was at 5 and now gets mixed values from 1 to 7, so a total
    // that ignored the record altogether would fail here.
    b.gd.Ability_Lv = noise().Ability_Lv;
    EXPECT_NE(b.db.Get_Total_Power(), before);
}

TEST(PowerRecount, EveryTotalIsWhatAFreshCountGives) {
    Book b;
    b.level_everything();
    // One recount serves all the steps, so a total kept from an earlier step is there to be
    // returned wrongly if a change goes unnoticed.
    Power_Recount recount;
    // The changes pile up on one record and are not undone between steps. The list mixes fields
    // the power reads with ones it does not, and each entry's text names the failing step in the
    // trace.
    const std::vector<std::pair<const char*, std::function<void(GameData&)>>> steps = {
        {"nothing changed", [](GameData&) {}},
        {"kills, gold and materials",
         [](GameData& g) {
             g.KILL_MONSTER[3] += 40;
             g.Gold_New += 1e6;
             g.Item_Material[5] += 9;
         }},
        {"an ability level", [](GameData& g) { g.Ability_Lv[0] += 1; }},
        {"the equipped weapon's upgrade", [](GameData& g) { g.Weapon_Equiped_Plus[0] += 1; }},
        {"another weapon equipped", [](GameData& g) { g.Weapon_Equiped[0] = 2; }},
        {"a collection level", [](GameData& g) { g.MONSTER_COLLECTION_LV[2] += 3; }},
        {"a proficiency level", [](GameData& g) { g.Pro_Level_Wp[1] += 1; }},
        {"proficiency experience only", [](GameData& g) { g.Pro_Exp_Wp[1] += 5.0f; }},
        {"a friend hired", [](GameData& g) { g.Friend_Unlock[2] = true; }},
        {"a robot's level", [](GameData& g) { g.Robot_Lv[0] += 1; }},
        {"a name", [](GameData& g) { g.playerName = "SOMEONE"; }},
        {"back to an earlier weapon", [](GameData& g) { g.Weapon_Equiped[0] = 1; }},
    };
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change(b.gd);
        // The doubles are compared exactly, without a tolerance, so a kept total must equal the
        // fresh one to the last bit.
        EXPECT_EQ(recount.total(b.db), b.db.Get_Total_Power());
    }

    // Another book's record is counted on its own.
    Book other;
    other.gd.apply_new_game_values();
    other.gd.Weapon_Equiped[0] = 1;
    // The recount still holds b's total here. The next check shows that the two books' totals
    // differ, so handing back the kept one could not pass unseen.
    EXPECT_EQ(recount.total(other.db), other.db.Get_Total_Power());
    EXPECT_NE(other.db.Get_Total_Power(), b.db.Get_Total_Power());
    EXPECT_EQ(recount.total(b.db), b.db.Get_Total_Power());
}

TEST(PowerRecount, ACountThatFailsKeepsNothing) {
    Book b;
    b.level_everything();
    Power_Recount recount;
    const double levelled = recount.total(b.db);
    b.gd.Weapon_Equiped[0] = 100000;  // no such weapon row
    // The earlier total is already kept when this count throws. The record then moves to weapon 2,
    // and the result must be neither that old total nor anything left by the failed count.
    EXPECT_ANY_THROW(recount.total(b.db));
    b.gd.Weapon_Equiped[0] = 2;
    EXPECT_EQ(recount.total(b.db), b.db.Get_Total_Power());
    EXPECT_NE(recount.total(b.db), levelled);
}

}  // namespace
