#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/Csv.hpp"
#include "data/TimeStamp.hpp"
#include "engine/world.hpp"
#include "lobby/BootObjects.hpp"
#include "lobby/DisplayCulture.hpp"
#include "platform/json.hpp"
#include "rules/NumberFormat.hpp"
#include "startup_fixture.hpp"

namespace {

using startup_test::Fixture;

// What the game stores or reads back, in one text, to compare across the switch.
std::string stored_forms(std::int64_t t) {
    const auto parsed = csv::parse_float("1.5");
    return timestamp::format_utc(t) + "|" + plat::json_dump(plat::Json{{"f", 1234.5}, {"i", 1234567}}) + "|" +
           (parsed ? std::to_string(*parsed) : "none");
}

// The culture switch changes what the player reads (number separators, the
// general date form) and never what is stored: the "TIME_SAVE" stamp, JSON
// and the tables' numbers keep their one invariant form.
TEST(StartupCulture, RussianSwitchChangesDisplayFormsOnly) {
    const std::int64_t t = 1709622489;  // 2024-03-05 07:08:09 UTC
    const std::string stored_before = stored_forms(t);
    const std::string grouped_before = rules::format_fixed_grouped(1234.5, 1);
    ASSERT_EQ(grouped_before, "1,234.5");

    for (bool ru : {false, true}) {
        Fixture f;
        f.world->build([ru](eng::World& w) { w.create("Culture")->add<Mornbrook_Culture>()->Bool_Ru = ru; });
        EXPECT_EQ(lobby::display_culture_russian(), ru);
        EXPECT_EQ(rules::format_fixed_grouped(1234.5, 1), ru ? "1\u00A0234,5" : grouped_before);
        const std::string date = lobby::format_general_datetime(t);
        EXPECT_EQ(date.substr(2, 1), ru ? "." : "/") << date;
        EXPECT_EQ(stored_forms(t), stored_before);
    }
    lobby::set_display_culture_russian(false);
    EXPECT_EQ(rules::format_fixed_grouped(1234.5, 1), grouped_before);
}

}  // namespace
