/*
 * Steps a world by hand in slices of 0.02 s and checks the two ways a bullet ends: at a target or
 * by age. Both tests keep the bullet's id instead of its pointer, since the node may be gone after
 * a step, and ask the world whether the id still resolves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/Bim_Trigger.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "tests/combat/shot_fixture.hpp"

namespace {

using shot_fixture::Log;
using shot_fixture::Shots;

// A bullet pushed along its right flies by physics into an enemy body and
// hits it once; with no pierce chance it ends there.
TEST_F(Shots, BulletFliesAlongItsRightIntoTheEnemyAndEndsThere) {
    eng::PhysicsSettings settings;
    settings.gravity = {0.0f, 0.0f};
    eng::install_physics(world, settings);

    eng::Node* enemy = target("ENEMY");
    enemy->set_position({5.0f, 0.0f});
    enemy->add<eng::BoxCollider>(eng::Vec2{1.0f, 2.0f});

    eng::Node* n = world.create("bullet");
    n->set_rotation(-90.0f);  // its right points down
    n->set_position({5.0f, 5.0f});
    auto* body = n->add<eng::RigidBody>(eng::BodyType::Dynamic);
    body->set_gravity_scale(0.0f);
    n->add<eng::CircleCollider>(0.2f, true);
    Bim_Trigger* b = n->add<Bim_Trigger>();
    b->Speed = 20.0f;
    b->SET_DAMAGE({77, 0, 0});
    const std::uint64_t id = n->id();

    // Up to 0.6 s for the 5 units to the enemy, well short of the two-second age limit, so an end
    // here comes from the hit.
    for (int i = 0; i < 30 && world.by_id(id) != nullptr; ++i) world.step(0.02f);
    EXPECT_EQ(world.by_id(id), nullptr) << "ended at its first target";
    EXPECT_EQ(std::count(log.begin(), log.end(), "dmg 77"), 1);
}

TEST_F(Shots, UnhitBulletEndsAfterTwoSeconds) {
    Bim_Trigger* b = world.create("bullet")->add<Bim_Trigger>();
    const std::uint64_t id = b->node().id();
    // 95 steps make 1.9 s, just short of the limit; the ten after them reach 2.1 s.
    for (int i = 0; i < 95; ++i) world.step(0.02f);
    EXPECT_NE(world.by_id(id), nullptr);
    for (int i = 0; i < 10; ++i) world.step(0.02f);
    EXPECT_EQ(world.by_id(id), nullptr);
}

}  // namespace
