// The battle's floating numbers stay on the field: six-digit numbers of
// every kind, made wherever a hit can land (right of the wall, from the
// ground to over a boss's head), never put their ink on a drawn caption or
// button of the battle's interface ("Auto Fire", the speed and pause
// buttons, the bars' texts), through their pop and their rise, in the hunt
// and the adventure.

#include <gtest/gtest.h>

#include <string>

#include "modes/Battle_Actors_Part.hpp"
#include "modes/Battle_Types.hpp"
#include "scene_fixture.hpp"
#include "tests/app/number_ink.hpp"

namespace {

using scene_test::Battle;

TEST(BattleNumbers, BigNumbersCoverNoCaptionOrButtonOfTheBattle) {
    for (const int mode : {battle::M0, battle::M4_ADV}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Battle t({modes::battle_actors_part()});  // the real field and its interface
        t.enter(mode, 1);
        t.play();
        eng::Node* interface = nullptr;
        for (eng::Node* r : t.world->roots())
            if (r->name() == "UI Root") interface = r;
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(number_ink::big_numbers_over(*t.world, *interface, {-1.4f, -1.5f}, {3.5f, 2.5f},
                                               [&](int frames) { t.frames(frames); }),
                  "");
    }
}

}  // namespace
