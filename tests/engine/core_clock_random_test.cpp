/*
 * Checks the frame clock and the seeded random generator. A frame's time is capped, then scaled,
 * then turned into whole fixed steps, and the world runs each step through physics and its
 * contacts before the behaviours update. The generator is checked for equal numbers from equal
 * seeds, for its bounds, and for scripted values served ahead of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "engine/systems.hpp"
#include "engine/world.hpp"

TEST(CoreClock, FrameTimeIsCappedBeforeScaling) {
    eng::Clock c;
    c.set_time_scale(2.0f);
    c.advance(5.0f);  // a stall
    EXPECT_FLOAT_EQ(c.unscaled_dt(), 1.0f / 3.0f);
    // Capping first gives 1/3 * 2 = 2/3; capping after scaling would give 1/3. The real time below
    // still counts the whole stall.
    EXPECT_FLOAT_EQ(c.dt(), 2.0f / 3.0f);
    EXPECT_DOUBLE_EQ(c.real_time(), 5.0);
    c.set_time_scale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(c.time_scale(), 2.0f);
    c.set_time_scale(0.0f);
    c.advance(0.1f);
    EXPECT_FLOAT_EQ(c.dt(), 0.0f);
    EXPECT_FLOAT_EQ(c.unscaled_dt(), 0.1f);
    EXPECT_EQ(c.frame_count(), 2u);
}

TEST(CoreClock, FixedStepsFollowScaledTime) {
    struct Case {
        float dt;
        float scale;
        std::vector<int> steps;
    };
    // Time short of a 0.02 s step is carried over: a 0.05 s frame runs 2 steps and keeps 0.01 s,
    // so the next has 0.06 s and runs 3. A zero scale runs none.
    const std::vector<Case> cases = {
        {0.02f, 1.0f, {1, 1, 1, 1}}, {1.0f / 60.0f, 1.0f, {0, 1, 1, 1, 1, 1}},  // 1/60 s frames: 5 steps in 6 frames
        {0.05f, 1.0f, {2, 3, 2, 3}}, {0.1f, 0.0f, {0, 0, 0}},
        {1.0f, 4.0f, {16, 16}},  // capped per frame
    };
    for (const auto& k : cases) {
        eng::Clock c;
        c.set_time_scale(k.scale);
        std::vector<int> got;
        for (std::size_t i = 0; i < k.steps.size(); ++i) {
            c.advance(k.dt);
            got.push_back(c.fixed_steps_this_frame());
        }
        EXPECT_EQ(got, k.steps) << "dt " << k.dt << " scale " << k.scale;
    }
}

TEST(CoreClock, WorldRunsPhysicsFixedStepsEachFollowedByContacts) {
    struct FakePhysics : eng::PhysicsSystem {
        std::vector<std::string>& log;
        explicit FakePhysics(std::vector<std::string>& l) : log(l) {}
        void fixed_step(float dt) override { log.push_back(dt == 0.02f ? "step" : "bad dt"); }
        void dispatch_contacts() override { log.push_back("contacts"); }
    };
    struct Updater : eng::Behaviour {
        std::vector<std::string>& log;
        explicit Updater(std::vector<std::string>& l) : log(l) {}
        void update() override { log.push_back("update"); }
    };
    // Declared before the world, so it outlives the physics and the behaviour that hold references
    // to it.
    std::vector<std::string> log;
    eng::World world;
    world.set_physics(std::make_unique<FakePhysics>(log));
    world.create("n")->add<Updater>(log);
    world.step(0.04f);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "contacts", "step", "contacts", "update"}));
}

TEST(CoreRandom, SeededSequencesRepeatAndDiffer) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.range(0, 1000);
        EXPECT_EQ(va, b.range(0, 1000));
        differs = differs || va != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.value01(), b.value01());
}

TEST(CoreRandom, SeededOutputIsFixedAcrossPlatforms) {
    // xoshiro256** seeded through splitmix64, computed apart from this code: a
    // changed generator or mapping would change every seeded run's results.
    eng::Random zero(0);
    EXPECT_EQ(zero.next_u64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.next_u64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(eng::Random(12345).next_u64(), 0xbe6a36374160d49bull);
    eng::Random r(1);
    // A braced list is evaluated from left to right, so these draws take the generator's outputs
    // in a fixed order; function arguments would not promise that.
    const std::vector<int> ints = {r.range(0, 100), r.range(0, 100), r.range(0, 100), r.range(-5, 5)};
    EXPECT_EQ(ints, (std::vector<int>{57, 22, 0, -2}));
}

TEST(CoreRandom, IntRangeExcludesTheTopAndFloatRangeIncludesBothEnds) {
    eng::Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(2, 6);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        seen.insert(v);
        const float f = r.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(9, 3), 9);
    EXPECT_EQ(r.range(-2147483647 - 1, -2147483647 - 1), -2147483647 - 1);
    // This span is 4294967295, too large for an int, so the width cannot be computed as a plain
    // int difference.
    const int wide = r.range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
    EXPECT_FLOAT_EQ(r.range(3.0f, 3.0f), 3.0f);
}

TEST(CoreRandom, ScriptedValuesComeFirstPerKindThenTheGenerator) {
    eng::Random r(5), reference(5);
    r.script_ints({7, 99});
    r.script_floats({0.25f});
    EXPECT_EQ(r.range(0, 10), 7);
    // A scripted float is returned as it is, not scaled to 25 by the range.
    EXPECT_FLOAT_EQ(r.range(0.0f, 100.0f), 0.25f);
    EXPECT_EQ(r.range(0, 10), 99);  // returned as scripted, even outside the bounds
    // The untouched reference still agrees, so scripted values use up none of the generator's own
    // numbers.
    EXPECT_EQ(r.range(0, 10), reference.range(0, 10));
    EXPECT_EQ(r.value01(), reference.value01());
}
