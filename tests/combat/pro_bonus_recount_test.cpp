// The header's proficiency bonuses: counted again only when a proficiency
// level changed, and always what a fresh count gives.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "combat/Pro_Bonus_Recount.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "tests/combat/wallet_fixture.hpp"

namespace {

// A rule book over its own record on the shipped tables.
struct Book : wallet_fixture::RuleBook {
    // Asks the rules directly and takes element 1 of the answer, the same figure that damage(kind)
    // is expected to hold after an update.
    int fresh(int kind) const { return db.eq().Get_Data_Eq_Pro_Data_All(kind)[1]; }
};

void expect_fresh(const Pro_Bonus_Recount& kept, const Book& b) {
    // Kinds are numbered from 1 up to and including kKinds, and damage() gives 0 just outside that
    // range.
    for (int kind = 1; kind <= Pro_Bonus_Recount::kKinds; ++kind) EXPECT_EQ(kept.damage(kind), b.fresh(kind)) << kind;
}

TEST(ProBonusRecount, EveryBonusIsWhatAFreshCountGives) {
    Book b;
    b.gd.apply_new_game_values();
    Pro_Bonus_Recount kept;
    const std::vector<std::pair<const char*, std::function<void(GameData&)>>> steps = {
        {"a new game", [](GameData&) {}},
        {"every weapon proficiency", [](GameData& g) { g.Pro_Level_Wp.fill(2); }},
        {"nothing changed", [](GameData&) {}},
        {"one skin proficiency", [](GameData& g) { g.Pro_Level_Skin[1] = 3; }},
        {"every zombie proficiency", [](GameData& g) { g.Pro_Level_Zombie.fill(4); }},
        {"proficiency experience and kills only",
         [](GameData& g) {
             g.Pro_Exp_Wp[1] += 50.0f;
             g.KILL_MONSTER[2] += 7.0;
         }},
        {"one weapon proficiency back down", [](GameData& g) { g.Pro_Level_Wp[1] = 0; }},
    };
    // Adds up every bonus seen over the steps. Without the check that it ends above 0, a table of
    // zeros would match a fresh count of zeros and prove nothing.
    int shown = 0;
    for (const auto& [what, change] : steps) {
        SCOPED_TRACE(what);
        change(b.gd);
        // The bonuses are refreshed here and then read through damage(), so update has to follow
        // the change to the record.
        kept.update(b.db.eq());
        expect_fresh(kept, b);
        for (int kind = 1; kind <= Pro_Bonus_Recount::kKinds; ++kind) shown += kept.damage(kind);
    }
    EXPECT_GT(shown, 0) << "the steps level proficiencies that give the bonus";
    EXPECT_EQ(kept.damage(0), 0);
    EXPECT_EQ(kept.damage(Pro_Bonus_Recount::kKinds + 1), 0);

    // Another book's record with the same levels as this one had at first.
    Book other;
    other.gd.apply_new_game_values();
    // The kept figures belong to b's last step at this point, while this record has plain new-game
    // levels. Switching over and back shows that the figures follow the record handed in.
    kept.update(other.db.eq());
    expect_fresh(kept, other);
    kept.update(b.db.eq());
    expect_fresh(kept, b);
}

TEST(ProBonusRecount, WithoutARecordEveryBonusIsZeroAndNothingIsKept) {
    Book b;
    b.gd.apply_new_game_values();
    b.gd.Pro_Level_Wp.fill(2);
    b.gd.Pro_Level_Zombie.fill(2);
    Pro_Bonus_Recount kept;
    kept.update(b.db.eq());
    // The bonuses must be above zero first, or the zeros expected after the record goes would show
    // nothing.
    ASSERT_GT(kept.damage(1) + kept.damage(3), 0);
    b.db.env().record = [] { return static_cast<GameData*>(nullptr); };  // the keeper went
    kept.update(b.db.eq());
    for (int kind = 1; kind <= Pro_Bonus_Recount::kKinds; ++kind) EXPECT_EQ(kept.damage(kind), 0) << kind;
    // The same record returns with its levels unchanged. Had the levels from before been
    // remembered, the update would see no difference and leave the zeros standing.
    b.db.env().use_record(b.gd);
    kept.update(b.db.eq());
    expect_fresh(kept, b);
}

}  // namespace
