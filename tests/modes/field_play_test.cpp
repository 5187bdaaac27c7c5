// The battle scene with the real field actors: hunting stage 1 played with
// auto fire brings the walking enemies of its rows in, the hero kills them
// and their coins reach the result keeper; base defence without a shot
// fired ends when the walkers break the wall.

#include <gtest/gtest.h>

#include "modes/Battle_Actors_Part.hpp"
#include "modes/Battle_Templates.hpp"
#include "modes/Enemy_Hunting.hpp"
#include "modes/Wall_Ob.hpp"
#include "tests/modes/scene_fixture.hpp"

namespace {

struct Field_Play : ::testing::Test {
    scene_test::Battle b{{modes::battle_actors_part()}};

    int walkers() {
        int n = 0;
        for (eng::Node* r : b.world->roots()) {
            if (!r->is_destroyed() && r->get<Enemy_Hunting>() != nullptr) ++n;
        }
        return n;
    }
};

TEST_F(Field_Play, HuntingStageOneBringsItsWalkersInAndTheHeroKillsThem) {
    b.set_pref(pref_keys::kAutoOff, 1);
    b.enter(0, 1);
    ASSERT_FALSE(b.spawner().Setup_Failed) << b.spawner().Setup_Error;
    ASSERT_EQ(b.spawner().OB_ENEMY[1], battle_templates::walker(1));
    b.play();
    b.seconds(20.0f);
    EXPECT_GT(b.spawner().Out_Enemy, 5);
    EXPECT_GT(walkers(), 0);
    EXPECT_GT(b.spawner().Killed_Enemy, 0);
    EXPECT_GT(b.results().GET_GOLD, 0);  // their coins collect themselves into the battle's gold
}

TEST_F(Field_Play, DefenceWithoutFireEndsWhenTheWalkersBreakTheWall) {
    b.set_pref(pref_keys::kAutoOff, 0);
    b.enter(2, 0);
    ASSERT_FALSE(b.spawner().Setup_Failed) << b.spawner().Setup_Error;
    b.play();
    Wall_Ob* wall = nullptr;
    for (int i = 0; i < 240 * 60 && b.screen().State_Game_Hunting == battle::GAME; ++i) b.frames(1);
    wall = b.world->find("Wall_Ob") != nullptr ? b.world->find("Wall_Ob")->get<Wall_Ob>() : nullptr;
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->Game_End);
    EXPECT_LE(b.results().Player_Hp, 0);
    EXPECT_EQ(b.screen().State_Game_Hunting, battle::OVER);
    // The fence's label never shows a negative number.
    EXPECT_TRUE(b.shows_text("0/" + std::to_string(b.results().Max_Hp)));
}

}  // namespace
