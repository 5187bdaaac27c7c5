// The live-event switches: the material setting and the event-material roll.

#include <gtest/gtest.h>

#include "modes/Event_Switches.hpp"
#include "tests/rules/fixture_b.hpp"

namespace {

TEST(EventSwitches, MaterialEventsOneToTwelveGiveMaterials53To64) {
    for (int n = 1; n <= 12; ++n) {
        Event_Switches s;
        s.Set_Drop_Event_Material_Setting(n);
        EXPECT_TRUE(s.ON_Event_Drop_Event_Material) << n;
        EXPECT_EQ(s.Drop_Event_Material_Index, n + 52);
        EXPECT_EQ(s.Drop_Event_Material_Persent, 25.0f);
    }
    for (int n : {0, 13, -1}) {
        Event_Switches s;
        s.Set_Drop_Event_Material_Setting(n);
        EXPECT_FALSE(s.ON_Event_Drop_Event_Material) << n;
        EXPECT_EQ(s.Drop_Event_Material_Index, 53);
        EXPECT_EQ(s.Drop_Event_Material_Persent, 1.0f);
    }
}

TEST(EventSwitches, ClearingKeepsTheMaterialAndItsChance) {
    Event_Switches s;
    s.ON_Event_Drop2x = s.ON_Event_Gold2x = true;
    s.Set_Drop_Event_Material_Setting(4);
    s.Clear_Switches();
    EXPECT_FALSE(s.ON_Event_Drop2x);
    EXPECT_FALSE(s.ON_Event_Gold2x);
    EXPECT_FALSE(s.ON_Event_Drop_Event_Material);
    EXPECT_EQ(s.Drop_Event_Material_Index, 56);
    EXPECT_EQ(s.Drop_Event_Material_Persent, 25.0f);
}

TEST(EventSwitches, RollAgainstChanceWithDropBonus) {
    struct Case {
        bool drop2x;
        int drop_percent;
        float r;
        bool hits;
    };
    // p = 25: 25 % plain; the drop event adds p and its 100 to the percent (75);
    // a percent of 200 makes every roll succeed.
    const Case cases[] = {
        {false, 0, 25.0f, true},   {false, 0, 25.01f, false},  {true, 100, 75.0f, true}, {true, 100, 75.01f, false},
        {false, 200, 75.0f, true}, {false, 300, 100.0f, true}, {false, 0, 0.0f, true},
    };
    for (const Case& c : cases) {
        Event_Switches s;
        s.Set_Drop_Event_Material_Setting(1);
        s.ON_Event_Drop2x = c.drop2x;
        EXPECT_EQ(s.Roll_Hits(c.r, c.drop_percent), c.hits) << c.r << " " << c.drop_percent;
    }
    Event_Switches none;
    none.Drop_Event_Material_Index = 0;
    EXPECT_FALSE(none.Roll_Hits(0.0f, 500));
}

class EventRoll : public fixture_b::RulesB {};

// The roll draws r from the book's source and adds the drop event's 100 to
// the book's item-drop percent.
TEST_F(EventRoll, DrawsFromTheBookAndReadsItsDropPercent) {
    Event_Switches s;
    s.Set_Drop_Event_Material_Setting(2);
    random.script_floats({25.0f, 25.5f});
    EXPECT_TRUE(s.Roll_Event_Material(db));
    EXPECT_FALSE(s.Roll_Event_Material(db));
    drop2x = true;             // the book's drop total +100 ...
    s.ON_Event_Drop2x = true;  // ... and one more p: 75
    random.script_floats({75.0f, 75.5f});
    EXPECT_TRUE(s.Roll_Event_Material(db));
    EXPECT_FALSE(s.Roll_Event_Material(db));
}

}  // namespace
