// The whole-record comparison a save's power recount uses: a change in any
// one field, plain or string, first or last, is seen.

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "data/GameData.hpp"
#include "data/GameData_Fields.hpp"

namespace {

// Every number and flag set to small non-zero values, the strings set.
GameData filled() {
    // The strings are set by hand because the visitor below passes over them: an optional has a
    // value_type but no size(), so it matches neither branch.
    GameData n;
    n.UserName = "USER";
    n.playerName = "PLAYER";
    int i = 0;
    GameData::visit_fields(n, [&](const char*, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>) {
            // The value runs from 1 to 5 (i = 4 gives 5, i = 5 gives 1) and is never 0, so a flag
            // becomes true and a number differs from a zeroed one.
            field = static_cast<T>(++i % 5 + 1);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 field.size();
                             }) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>)
                for (auto& v : field) v = static_cast<typename T::value_type>(++i % 5 + 1);
        }
    });
    return n;
}

TEST(GameDataFields, EveryFieldCounts) {
    const GameData full = filled();
    const GameData copy = full;
    // The copy owns its strings, so they have to match by content.
    EXPECT_TRUE(gamedata::same_fields(copy, full));
    EXPECT_FALSE(gamedata::same_fields(GameData{}, full));

    const std::vector<std::pair<const char*, std::function<void(GameData&)>>> changes = {
        {"the first field, a string", [](GameData& g) { g.UserName.reset(); }},
        {"the second string", [](GameData& g) { g.playerName = "OTHER"; }},
        {"an int after the strings", [](GameData& g) { g.playerLevel += 1; }},
        {"a double", [](GameData& g) { g.HVIRUS += 0.5; }},
        {"a flag deep in an array", [](GameData& g) { g.MATERIAL_COLLECTION[499] = !g.MATERIAL_COLLECTION[499]; }},
        {"a float array's last entry", [](GameData& g) { g.Pro_Exp_Skin[199] += 1.0f; }},
        {"the last field", [](GameData& g) { g.Gold_New += 1.0; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Starting again from the full record keeps one change from hiding another.
        GameData changed = full;
        change(changed);
        // The record's own comparison first proves that the change took effect; without that, a
        // change that did nothing would be blamed on same_fields.
        ASSERT_NE(changed, full);
        EXPECT_FALSE(gamedata::same_fields(changed, full));
        EXPECT_TRUE(gamedata::same_fields(changed, changed));
    }
}

}  // namespace
