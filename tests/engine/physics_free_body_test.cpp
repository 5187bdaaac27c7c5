// Dynamic bodies without colliders, which the engine integrates itself: they
// must move exactly as the solver moves a body whose colliders touch nothing,
// and join or leave the solver as colliders come and go.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"

namespace {

using eng::Node;
using eng::Vec2;

// One row of starting conditions, given unchanged to both bodies of a pair. Speeds and forces are
// in world units, not metres, so the rows at 100 units per metre carry larger numbers.
struct Motion {
    const char* name;
    float units_per_meter;
    float gravity_scale;
    float drag;
    float angular_drag;
    Vec2 velocity;
    float spin;  // degrees a second
    bool freeze_rotation;
    Vec2 force;  // added in frames 0 and 40
};

TEST(PhysicsFreeBody, MovesFloatForFloatAsTheSolverMovesABodyThatTouchesNothing) {
    // Each row stresses a different part of the integration. The third asks for 400 * 0.02 = 8
    // units and 10000 * 0.02 = 200 degrees in a single step; the fourth has no gravity, so drag
    // can bring it to a stop.
    const std::vector<Motion> motions = {
        {"falls and spins", 1.0f, 1.0f, 0.0f, 0.05f, {1.5f, 4.0f}, 90.0f, false, {0.0f, 0.0f}},
        {"drag and pushes", 100.0f, 0.7f, 2.0f, 1.0f, {-300.0f, 800.0f}, -45.0f, false, {-250.0f, 900.0f}},
        {"too fast for one step", 1.0f, 0.0f, 0.0f, 0.0f, {400.0f, -50.0f}, 10000.0f, false, {0.0f, 0.0f}},
        {"slows to sleep", 1.0f, 0.0f, 4.0f, 4.0f, {0.5f, 0.0f}, 30.0f, false, {0.0f, 0.0f}},
        {"fixed rotation", 100.0f, 1.0f, 0.3f, 0.05f, {20.0f, 0.0f}, 0.0f, true, {50.0f, 0.0f}},
    };
    for (const Motion& m : motions) {
        SCOPED_TRACE(m.name);
        eng::World w;
        eng::install_physics(w, {.units_per_meter = m.units_per_meter});
        // Both bodies start on the same spot, which is harmless: one has no collider and the
        // other's collider meets nothing.
        auto make = [&](const char* name) {
            Node* n = w.create(name);
            n->set_position({10.0f, 20.0f});
            auto* rb = n->add<eng::RigidBody>();
            rb->set_gravity_scale(m.gravity_scale);
            rb->set_drag(m.drag);
            rb->set_angular_drag(m.angular_drag);
            rb->set_freeze_rotation(m.freeze_rotation);
            rb->set_velocity(m.velocity);
            rb->set_angular_velocity(m.spin);
            return rb;
        };
        eng::RigidBody* free = make("free");
        eng::RigidBody* solved = make("solved");
        // The radius follows the scale, so it is 0.1 m in every row. A collider's size leaves the
        // mass alone, so equal forces still give equal accelerations.
        auto* ghost = solved->node().add<eng::CircleCollider>(0.1f * m.units_per_meter);
        ghost->set_filter({.category = 0x0002, .mask = 0});  // meets nothing
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 0 || frame == 40) {
                free->add_force(m.force);
                solved->add_force(m.force);
            }
            w.step(0.02f);
            // The comparisons are exact, so even a different order of float operations can fail
            // here. ASSERT ends the whole test at the first frame that differs, before later
            // frames only repeat the error.
            ASSERT_EQ(free->node().position().x, solved->node().position().x) << "frame " << frame;
            ASSERT_EQ(free->node().position().y, solved->node().position().y) << "frame " << frame;
            ASSERT_EQ(free->node().rotation(), solved->node().rotation()) << "frame " << frame;
            ASSERT_EQ(free->velocity().x, solved->velocity().x) << "frame " << frame;
            ASSERT_EQ(free->velocity().y, solved->velocity().y) << "frame " << frame;
            ASSERT_EQ(free->angular_velocity(), solved->angular_velocity()) << "frame " << frame;
        }
        if (std::string_view(m.name) == "slows to sleep") {
            EXPECT_EQ(free->velocity().x, 0.0f);  // asleep: the solver zeroes a sleeping body's speed
        } else {
            // Guards against a false pass: two bodies that never moved would also agree in every
            // frame.
            EXPECT_NE(free->node().position().x, 10.0f);
        }
    }
}

TEST(PhysicsFreeBody, JoinsTheSolverWithItsFirstColliderAndLeavesItWithItsLast) {
    eng::World w;
    eng::install_physics(w);
    Node* ground = w.create("ground");
    ground->set_position({0.0f, -1.0f});
    ground->add<eng::BoxCollider>(Vec2{20.0f, 1.0f});
    Node* n = w.create("falling");
    n->set_position({0.0f, 3.0f});
    auto* rb = n->add<eng::RigidBody>();
    // 0.2 s of gravity gives about -1.96 units a second and a drop of about 0.2, so the body is
    // still well above the ground when it gets its box.
    for (int i = 0; i < 10; ++i) w.step(0.02f);
    EXPECT_LT(rb->velocity().y, -1.0f);  // falling, colliderless

    auto* box = n->add<eng::BoxCollider>(Vec2{1.0f, 1.0f});
    rb->add_force({0.0f, 0.0f});
    for (int i = 0; i < 200; ++i) w.step(0.02f);
    // The ground's top is at -1 + 0.5 = -0.5, and half the box's height puts the centre at 0.
    EXPECT_NEAR(n->position().y, 0.0f, 0.05f);  // came to rest on the ground's top
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.01f);

    box->set_enabled(false);
    // The body has been lying still, and a new speed wakes a resting one.
    rb->set_velocity({0.0f, -0.1f});
    for (int i = 0; i < 50; ++i) w.step(0.02f);
    EXPECT_LT(n->position().y, -1.0f);  // through the ground: it touches nothing again
    EXPECT_LT(rb->velocity().y, -5.0f);

    // A force added in the frame the body leaves the solver acts once.
    box->set_enabled(true);
    // The box is now about 5 units down, below the ground, so nothing touches it while it is back
    // in the solver.
    for (int i = 0; i < 3; ++i) w.step(0.02f);
    const float before = rb->velocity().x;
    // The force must come before the collider goes, so that it is pending across the change.
    // Sideways speed is checked because gravity does not alter it.
    rb->add_force({100.0f, 0.0f});
    box->set_enabled(false);
    w.step(0.02f);
    EXPECT_NEAR(rb->velocity().x, before + 100.0f * 0.02f, 1e-4f);
    w.step(0.02f);
    // The gain stays 100 * 0.02 = 2; a force applied again would make it 4.
    EXPECT_NEAR(rb->velocity().x, before + 100.0f * 0.02f, 1e-4f);
}

}  // namespace
