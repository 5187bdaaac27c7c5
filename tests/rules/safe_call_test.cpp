// The rule book's safe call: a rule that throws gives the caller's neutral
// value (or a refusal) and one logged line naming the caller and the fault.

#include <string>

#include "../engine/error_capture.hpp"
#include "fixture.hpp"
#include "rules/RuleSafe.hpp"

namespace {

using fixture::Rules;

using Logged = enginetest::ErrorCapture;

TEST_F(Rules, SafeCallGivesTheFallbackAndLogsWhenARuleThrows) {
    Logged logged;
    EXPECT_EQ(rule_safe::call([&] { return eq.Get_Rare_Weapon(99); }, -7, "weapon star"), -7);
    ASSERT_EQ(logged.errors.size(), 1u);
    EXPECT_EQ(logged.errors[0].rfind("weapon star: ", 0), 0u) << logged.errors[0];
    EXPECT_GT(logged.errors[0].size(), std::string("weapon star: ").size());

    int star = 0;
    EXPECT_FALSE(rule_safe::run([&] { star = eq.Get_Eq_Unlocked(2, -1) ? 1 : 2; }, "unlock"));
    EXPECT_EQ(star, 0);
    EXPECT_EQ(logged.errors.size(), 2u);

    // A rule that answers passes its answer through and logs nothing.
    EXPECT_EQ(rule_safe::call([&] { return db.Get_String_Rare_Name(9); }, std::string("x"), "rarity"), "");
    EXPECT_TRUE(rule_safe::run([&] { star = 3; }, "plain"));
    EXPECT_EQ(star, 3);
    EXPECT_EQ(logged.errors.size(), 2u);
}

}  // namespace
