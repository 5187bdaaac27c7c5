// The one table of ability kinds: every ability 0..99 has exactly one kind,
// and every handler it names is one the upgrade handlers register, so a
// misspelt handler fails here instead of as a log line at the press.

#include <gtest/gtest.h>

#include <string>

#include "engine/world.hpp"
#include "lobby/Upgrade_Ability_Kinds.hpp"
#include "lobby/Upgrade_Actions.hpp"

namespace {

using namespace upgrade_abilities;

TEST(AbilityKinds, EveryAbilityHasOneKindWhoseHandlerExists) {
    eng::World world;
    const Upgrade_Actions* actions = world.create("Upgrade")->add<Upgrade_Actions>();
    for (int ab = 0; ab < 100; ++ab) {
        SCOPED_TRACE(ab);
        int rows = 0;
        for (const Ability_Kind& k : kAbilityKinds) rows += ab >= k.first && ab <= k.last ? 1 : 0;
        EXPECT_EQ(rows, 1);
        const Ability_Kind& k = ability_kind(ab);
        ASSERT_NE(k.handler, nullptr);
        EXPECT_TRUE(actions->has_handler(k.handler)) << k.handler;
        EXPECT_EQ(k.grants_stat_point, ab == 7 || ab == 8);
        if (k.name_from == Name_From::Info || k.name_from == Name_From::Lang) {
            EXPECT_GT(k.name_id, 0);
        }
    }
    for (int ab : {-1, 100, 1000}) EXPECT_EQ(ability_kind(ab).handler, nullptr) << ab;
}

}  // namespace
