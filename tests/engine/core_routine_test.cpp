/*
 * Steps an eng::World frame by frame and checks when coroutines started on a behaviour resume, end
 * or are dropped. Runner's routines and its late update append to the same log, so the order of
 * entries shows where in a frame a resume fell. Fixture supplies a world whose one Runner has
 * already been through a frame and has an empty log. A test then starts routines, steps the world,
 * and compares the log, the queries by name or handle, and the world's routine count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine.hpp"
#include "engine/world.hpp"

namespace {

// A tenth of a second per step makes waits easy to count: 0.3 s needs three steps, and 0.25 s
// needs three as well, since two reach only 0.2 s.
constexpr float kFrame = 0.1f;

// Records how far its routines got.
struct Runner : eng::Behaviour {
    std::vector<std::string> log;

    eng::Routine seconds(float s, std::string tag) {
        log.push_back(tag + ":begin");
        co_await eng::wait_seconds(s);
        log.push_back(tag + ":end");
    }
    eng::Routine real_seconds(float s) {
        co_await eng::wait_real_seconds(s);
        log.push_back("real:end");
    }
    // The entry is written after the wait, so frames(2) logs nothing when started, then one entry
    // in each of the next two frames.
    eng::Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await eng::next_frame();
            log.push_back("frame" + std::to_string(i));
        }
    }
    eng::Routine end_of_frame_once() {
        co_await eng::end_of_frame();
        log.push_back("eof");
    }
    // The inner routine is awaited directly instead of being handed to start_routine, so it runs
    // as part of this one and "outer:end" has to wait for "inner:end".
    eng::Routine nested() {
        log.push_back("outer:begin");
        co_await seconds(0.15f, "inner");
        log.push_back("outer:end");
    }
    void late_update() override { log.push_back("late"); }
};

struct Fixture {
    // Members are initialised in the order they are declared: the node needs the world and the
    // Runner needs the node, so this order must stay.
    eng::World world;
    eng::Node* node = world.create("n");
    Runner* r = node->add<Runner>();
    Fixture() {
        // Takes the new Runner through its first frame; the "late" entry this leaves is then
        // cleared so that it does not head every expected log.
        world.step(kFrame);
        r->log.clear();
    }
};

}  // namespace

TEST(CoreRoutine, StartRunsToTheFirstWaitAtOnce) {
    Fixture f;
    f.r->start_routine(f.r->seconds(1.0f, "a"), "a");
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"a:begin"}));
    EXPECT_TRUE(f.r->is_routine_running("a"));
}

TEST(CoreRoutine, WaitSecondsUsesScaledTimeAndHoldsWhileTimeScaleIsZero) {
    Fixture f;
    f.r->start_routine(f.r->seconds(0.3f, "a"));
    f.world.clock().set_time_scale(0.0f);
    // Fifty steps are 5 s of unscaled time, far beyond the 0.3 s wait, yet at scale zero none of
    // it counts and only "late" entries are added.
    for (int i = 0; i < 50; ++i) f.world.step(kFrame);
    EXPECT_EQ(f.r->log.back(), "late");
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "a:end"), 0);
    f.world.clock().set_time_scale(1.0f);
    // Also drops "a:begin" and the fifty "late" entries, so the last comparison covers just the
    // three frames at normal scale.
    f.r->log.clear();
    f.world.step(kFrame);
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "a:end"), 0);
    f.world.step(kFrame);
    // Resumed in the routine pass of the third frame: before that frame's late update.
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"late", "late", "a:end", "late"}));
}

TEST(CoreRoutine, RealSecondsIgnoreTheTimeScale) {
    Fixture f;
    f.world.clock().set_time_scale(0.0f);
    f.r->start_routine(f.r->real_seconds(0.25f));
    // Two steps give 0.2 real seconds, short of 0.25; the third gives 0.3 and ends the wait
    // although scaled time stands still.
    f.world.step(kFrame);
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "real:end"), 0);
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "real:end"), 1);
}

TEST(CoreRoutine, NextFrameAndEndOfFrameWaits) {
    Fixture f;
    f.r->start_routine(f.r->frames(2));
    EXPECT_TRUE(f.r->log.empty());
    f.world.step(kFrame);
    f.world.step(kFrame);
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"frame0", "late", "frame1", "late"}));
    f.r->log.clear();
    // Started between frames: runs after the next frame's late update.
    f.r->start_routine(f.r->end_of_frame_once());
    f.world.step(kFrame);
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"late", "eof"}));
}

TEST(CoreRoutine, SeveralCopiesRunAndStopByNameStopsThemAll) {
    Fixture f;
    f.r->start_routine(f.r->seconds(0.1f, "x"), "same");
    f.r->start_routine(f.r->seconds(0.1f, "y"), "same");
    auto keep = f.r->start_routine(f.r->seconds(0.1f, "z"), "other");
    // Names need not be unique: both routines called "same" are counted, together with "other".
    EXPECT_EQ(f.world.routine_count(), 3u);
    f.r->stop_routine("same");
    EXPECT_FALSE(f.r->is_routine_running("same"));
    EXPECT_TRUE(f.r->is_routine_running(keep));
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "x:end"), 0);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "y:end"), 0);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "z:end"), 1);
    // A handle may still be asked about after its routine has ended; it then answers false.
    EXPECT_FALSE(f.r->is_routine_running(keep));
}

TEST(CoreRoutine, StopByHandleStopsOnlyThatCopy) {
    Fixture f;
    auto a = f.r->start_routine(f.r->seconds(0.1f, "a"), "same");
    f.r->start_routine(f.r->seconds(0.1f, "b"), "same");
    f.r->stop_routine(a);
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "a:end"), 0);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "b:end"), 1);
}

TEST(CoreRoutine, RoutinesEndWhenTheirNodeOrAnAncestorIsDeactivatedOrDestroyed) {
    Fixture f;
    eng::Node* child = f.world.create("child", f.node);
    auto* cr = child->add<Runner>();
    cr->start_routine(cr->seconds(0.1f, "c"), "c");
    f.r->start_routine(f.r->seconds(0.1f, "p"), "p");
    // Deactivating the parent is enough to end the child's routine too, and both queries already
    // say so before the next step.
    f.node->set_active(false);
    EXPECT_FALSE(cr->is_routine_running("c"));
    EXPECT_FALSE(f.r->is_routine_running("p"));
    f.node->set_active(true);  // not restarted
    f.world.step(kFrame);
    EXPECT_EQ(std::count(cr->log.begin(), cr->log.end(), "c:end"), 0);

    // Starting on an inactive node does nothing.
    f.node->set_active(false);
    // The refusal shows in the returned handle, which is not valid.
    EXPECT_FALSE(f.r->start_routine(f.r->seconds(0.1f, "q")).valid());
    f.node->set_active(true);

    cr->start_routine(cr->seconds(0.1f, "d"), "d");
    child->destroy();
    f.world.step(kFrame);
    // Zero here also shows that the routines ended by deactivation were dropped from the world's
    // count, not merely held back.
    EXPECT_EQ(f.world.routine_count(), 0u);
}

TEST(CoreRoutine, ARoutineOfADestroyedObjectNeverResumes) {
    struct Owner : eng::Behaviour {
        // Refers to a counter in the test body, so the result can still be read once the owner is
        // gone.
        int& ends;
        explicit Owner(int& counter) : ends(counter) {}
        eng::Routine run() {
            co_await eng::wait_seconds(0.1f);
            ++ends;
        }
    };
    eng::World world;
    int ends = 0;
    auto* owner = world.create("o")->add<Owner>(ends);
    world.step(kFrame);
    owner->start_routine(owner->run());
    owner->node().destroy();
    world.step(kFrame);  // the wait is over in this frame, but the object is already going
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(world.routine_count(), 0u);
}

TEST(CoreRoutine, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    Fixture f;
    f.r->start_routine(f.r->seconds(0.1f, "a"), "a");
    // Contrast with set_active(false) on the node, which ends routines: a behaviour's enabled flag
    // has no say in whether they go on.
    f.r->set_enabled(false);
    f.world.step(kFrame);
    EXPECT_EQ(std::count(f.r->log.begin(), f.r->log.end(), "a:end"), 1);
}

TEST(CoreRoutine, AwaitingARoutineRunsItToItsEnd) {
    Fixture f;
    f.r->start_routine(f.r->nested(), "outer");
    EXPECT_EQ(f.r->log, (std::vector<std::string>{"outer:begin", "inner:begin"}));
    f.world.step(kFrame);
    EXPECT_TRUE(f.r->is_routine_running("outer"));
    // The 0.15 s wait is over in the second step (0.2 s). "inner:end" and "outer:end" then appear
    // with no "late" between them, so the outer routine goes on in the same frame in which the
    // inner one ends.
    f.world.step(kFrame);
    EXPECT_EQ(f.r->log,
              (std::vector<std::string>{"outer:begin", "inner:begin", "late", "inner:end", "outer:end", "late"}));
    EXPECT_FALSE(f.r->is_routine_running("outer"));
}

TEST(CoreRoutine, ARoutineMayStopItselfAndDestroyItsNode) {
    struct SelfStop : eng::Behaviour {
        int& after;
        explicit SelfStop(int& counter) : after(counter) {}
        eng::Routine run() {
            co_await eng::next_frame();
            // Neither this call nor stop_routine cuts the running coroutine short. Both take hold
            // at the next co_await, which is never resumed, so the counter ends at 1 and not 2.
            node().destroy();
            stop_routine("self");
            ++after;  // still runs up to the next wait
            co_await eng::next_frame();
            ++after;
        }
    };
    eng::World world;
    int after = 0;
    auto* s = world.create("s")->add<SelfStop>(after);
    s->start_routine(s->run(), "self");
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.find("s"), nullptr);
    EXPECT_EQ(world.routine_count(), 0u);
}

// A frame that destroys many objects looks only at their own routines, not
// at every routine of the world for each one (a burst of pickups).
TEST(CoreRoutine, DestroyingObjectsLooksOnlyAtTheirOwnRoutines) {
    eng::World world;
    std::vector<Runner*> many;
    for (int i = 0; i < 200; ++i) many.push_back(world.create("m" + std::to_string(i))->add<Runner>());
    auto* keeper = world.create("keeper")->add<Runner>();
    world.step(kFrame);
    for (Runner* r : many) r->start_routine(r->seconds(5.0f, "wait"), "wait");
    keeper->start_routine(keeper->seconds(5.0f, "a"), "a");
    keeper->start_routine(keeper->seconds(5.0f, "b"), "b");
    keeper->start_routine(keeper->seconds(0.05f, "done"), "done");
    world.step(kFrame);  // "done" ends and leaves its owner's routines
    // 200 waiting routines plus the keeper's "a" and "b"; "done" needed 0.05 s and finished within
    // the 0.1 s step.
    ASSERT_EQ(world.routine_count(), 202u);

    // Switching off an object without routines looks at none.
    std::uint64_t before = world.routines_examined();
    auto* idle = world.create("idle")->add<Runner>();
    world.step(kFrame);
    idle->node().set_active(false);
    EXPECT_EQ(world.routines_examined(), before);

    // A stop by name and a question look at the owner's two alone, and stop only that one.
    before = world.routines_examined();
    keeper->stop_routine("a");
    EXPECT_FALSE(keeper->is_routine_running("a"));
    EXPECT_TRUE(keeper->is_routine_running("b"));
    // Four leaves room for two looks by the stop, while "a" and "b" are both there, and one for
    // each of the two questions.
    EXPECT_LE(world.routines_examined() - before, 4u);

    before = world.routines_examined();
    for (Runner* r : many) r->node().destroy();
    world.step(kFrame);
    // Looking through all 202 routines for each of the 200 nodes would put this in the tens of
    // thousands.
    EXPECT_EQ(world.routines_examined() - before, many.size());  // one each
    EXPECT_EQ(world.routine_count(), 1u);
    EXPECT_TRUE(keeper->is_routine_running("b"));
    keeper->node().destroy();
    world.step(kFrame);
    EXPECT_EQ(world.routine_count(), 0u);
}
