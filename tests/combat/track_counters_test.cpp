// Quest counters: which counters each event raises, and by how much.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/TrackingManager.hpp"
#include "data/GameData.hpp"
#include "engine/world.hpp"

namespace {

// A snapshot of the counters, compared as a whole, so an event that also raises a wrong counter
// fails. The expected rows below are filled by position: a new field needs its place in read() and
// in those rows too.
struct Counters {
    int fast1, fast2, fast3, fast4;
    int daily1, daily2, daily3, daily4, daily5, daily6, daily7;
    int videos;
    bool operator==(const Counters&) const = default;
};

// The number in a field's name is the index in the array; entry 0 of both arrays is left out.
Counters read(const GameData& gd) {
    return {gd.Fast_Quest_Now_Value[1], gd.Fast_Quest_Now_Value[2], gd.Fast_Quest_Now_Value[3],
            gd.Fast_Quest_Now_Value[4], gd.Quest_Daily_Value[1],    gd.Quest_Daily_Value[2],
            gd.Quest_Daily_Value[3],    gd.Quest_Daily_Value[4],    gd.Quest_Daily_Value[5],
            gd.Quest_Daily_Value[6],    gd.Quest_Daily_Value[7],    gd.Infor_ViewVideo};
}

TEST(TrackCounters, EachEventRaisesItsCounters) {
    struct Case {
        const char* what;
        void (*call)(TrackingManager&);
        Counters expected;
    };
    // Most events add 1, but a draw adds its amount: 220 skins put 220 in fast3 and in daily4. A
    // video raises three counters at once: fast4, daily7 and the total of videos.
    const Case cases[] = {
        {"kill", [](TrackingManager& t) { t.TRK_KILL_ENEMY(1); }, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"boss", [](TrackingManager& t) { t.TRK_KILL_ENEMY_BOSS(1); }, {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"upgrade", [](TrackingManager& t) { t.TRK_UPGRADE(); }, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"220 skins", [](TrackingManager& t) { t.TRK_DRAW_EQUIPMENT(220); }, {0, 0, 220, 0, 0, 0, 0, 220, 0, 0, 0, 0}},
        {"video", [](TrackingManager& t) { t.TRK_ADS_VIEW(); }, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"hunting clear", [](TrackingManager& t) { t.TRK_CLEAR_MODE(0); }, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"raid clear", [](TrackingManager& t) { t.TRK_CLEAR_MODE(1); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"defence, event, adventure, bad modes",
         [](TrackingManager& t) {
             // All five modes run against one record, so the empty expected value, all zeros,
             // shows that none of them counted.
             for (int m : {2, 3, 4, -1, 99}) t.TRK_CLEAR_MODE(m);
         },
         {}},
    };
    for (const Case& c : cases) {
        eng::World world;
        GameData gd;
        auto* t = world.create("Tracking")->add<TrackingManager>([&gd] { return &gd; });
        // No step has run, so the counting has to work before the manager's start and without the
        // shared instance.
        c.call(*t);
        EXPECT_EQ(read(gd), c.expected) << c.what;
    }
}

TEST(TrackCounters, TheInstanceIsSetAtStartAndGuideCountersRestartAfterAClaim) {
    eng::World world;
    GameData gd;
    eng::Node* n = world.create("Tracking");
    auto* t = n->add<TrackingManager>([&gd] { return &gd; });
    EXPECT_EQ(TrackingManager::instance, nullptr);
    world.step(0.0f);
    EXPECT_EQ(TrackingManager::instance, t);
    t->TRK_KILL_ENEMY(1);
    t->TRK_KILL_ENEMY(1);
    // Clears the guide counters and leaves the daily ones, so the third kill gives 1 and 3. The
    // manager has to add to what the record holds, not write back a count of its own.
    gd.Fast_Quest_Now_Value.fill(0);  // the guide quest's claim
    t->TRK_KILL_ENEMY(1);
    EXPECT_EQ(gd.Fast_Quest_Now_Value[1], 1);
    EXPECT_EQ(gd.Quest_Daily_Value[1], 3);
    n->destroy();
    // The instance is read after this step, which carries out the destruction.
    world.step(0.0f);
    EXPECT_EQ(TrackingManager::instance, nullptr);
}

TEST(TrackCounters, CountersSaturateInsteadOfWrapping) {
    eng::World world;
    GameData gd;
    // Leaves room for 47: adding 220 would give 2147483820, past the largest int, so the counter
    // stops at 2147483647.
    gd.Quest_Daily_Value[4] = 2147483600;
    world.create("Tracking")->add<TrackingManager>([&gd] { return &gd; })->TRK_DRAW_EQUIPMENT(220);
    EXPECT_EQ(gd.Quest_Daily_Value[4], 2147483647);
}

// One object for the whole process: its root survives scene loads, so the
// lobby battle and the battle scene reach the same instance.
TEST(TrackCounters, TheProcessObjectOutlivesSceneLoads) {
    eng::World world;
    // The scenes are empty, so nothing they build could set the instance in place of the
    // persistent object.
    world.register_scene("A", [](eng::World&) {});
    world.register_scene("B", [](eng::World&) {});
    TrackingManager* t = nullptr;
    // Created before the first load, so the object has to survive both entering A and the change
    // from A to B.
    world.build([&](eng::World& w) { t = TrackingManager::create_persistent(w); });
    world.load_scene_now("A");
    world.step(0.0f);
    EXPECT_EQ(TrackingManager::instance, t);
    world.load_scene_now("B");
    world.step(0.0f);
    EXPECT_EQ(TrackingManager::instance, t);
}

}  // namespace
