// Bodies at rest: pickups of one category that leaves itself out of its mask
// land on the ground apart from each other, fall asleep and leave the
// solver's broad phase (no contacts, nothing to move), yet triggers and the
// tap pick still find them; anything that must move one wakes it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"

namespace {

using eng::Node;
using eng::Vec2;

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;
constexpr float kRestY = -0.5f + kRadius;  // on the ground's top at y = -0.5
constexpr eng::CollisionFilter kPickups{0x0002, static_cast<std::uint16_t>(0xFFFF & ~0x0002)};

class PhysicsRest : public ::testing::Test {
protected:
    PhysicsRest() {
        physics = &eng::install_physics(world);
        ground = world.create("ground");
        ground->set_position({0.0f, -1.0f});
        ground_box = ground->add<eng::BoxCollider>(Vec2{20.0f, 1.0f});
    }
    // A pile dropped on one spot, as a kill drops its loot.
    void drop_pile(int n) {
        for (int i = 0; i < n; ++i) {
            Node* c = world.create("coin_" + std::to_string(i));
            c->set_position({0.1f * static_cast<float>(i % 7), 1.0f + 0.2f * static_cast<float>(i % 5)});
            auto* rb = c->add<eng::RigidBody>();
            rb->set_freeze_rotation(true);
            rb->set_drag(1.5f);
            c->add<eng::CircleCollider>(kRadius)->set_filter(kPickups);
            coins.push_back(c);
        }
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(kStep);
    }
    // Steps until nothing moves (at most 10 s).
    void settle() {
        for (int i = 0; i < 500 && physics->awake_body_count() > 0; ++i) world.step(kStep);
    }

    eng::World world;
    eng::PhysicsWorld* physics = nullptr;
    Node* ground = nullptr;
    eng::BoxCollider* ground_box = nullptr;
    std::vector<Node*> coins;
};

TEST_F(PhysicsRest, APileLandsApartOnTheGroundAndCostsTheStepNothingAtRest) {
    drop_pile(60);
    steps(5);
    EXPECT_EQ(physics->awake_body_count(), 60u);
    EXPECT_EQ(physics->resting_body_count(), 0u);
    settle();
    for (Node* c : coins) EXPECT_NEAR(c->position().y, kRestY, 0.02f) << c->name();  // none on another
    EXPECT_EQ(physics->awake_body_count(), 0u);
    EXPECT_EQ(physics->resting_body_count(), 60u);
    EXPECT_EQ(physics->contact_count(), 0u) << "resting bodies keep no contacts, not even with the ground";

    // Steps later they lie where they were, still at rest.
    std::vector<Vec2> at;
    for (Node* c : coins) at.push_back(c->position());
    steps(100);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_EQ(coins[i]->position().x, at[i].x);
        EXPECT_EQ(coins[i]->position().y, at[i].y);
    }
    EXPECT_EQ(physics->resting_body_count(), 60u);

    // A trigger that meets them and the tap pick still find resting ones;
    // a trigger of a category they leave out of their mask sees none.
    Node* zone = world.create("zone");
    zone->set_position({0.3f, kRestY});
    auto* sensor = zone->add<eng::BoxCollider>(Vec2{2.0f, 0.2f}, true);
    Node* shot = world.create("shot");
    shot->set_position({0.3f, kRestY});
    auto* shot_box = shot->add<eng::BoxCollider>(Vec2{2.0f, 0.2f}, true);
    shot_box->set_filter({0x0004, static_cast<std::uint16_t>(0xFFFF & ~(0x0004 | 0x0002))});
    steps(1);
    int seen = 0;
    for (Node* c : coins) {
        const auto* shape = c->get<eng::CircleCollider>();
        seen += physics->overlapping(*sensor, *shape) ? 1 : 0;
        EXPECT_FALSE(physics->overlapping(*shot_box, *shape));
    }
    EXPECT_EQ(seen, 60);
    EXPECT_EQ(physics->resting_body_count(), 60u) << "triggers do not wake what they overlap";
    zone->destroy();
    shot->destroy();
    steps(1);
    Node* picked = physics->pick(coins[3]->position());  // above the ground: only coins lie there
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->name().rfind("coin_", 0), 0u) << picked->name();
}

// Whatever must move a resting body wakes it: it then moves as it would
// have, and rests again afterwards.
TEST_F(PhysicsRest, APushAMoveANewSpeedOrALostGroundWakesIt) {
    struct Case {
        const char* name;
        std::function<void(Node&)> act;
        std::function<void(const Node&, Vec2 before)> check;  // 20 steps after the act
        bool rests_again;
    };
    const std::vector<Case> cases = {
        {"pushed up",
         [](Node& c) {
             c.get<eng::RigidBody>()->add_force({0.0f, 300.0f});
         },
         [](const Node& c, Vec2 b) { EXPECT_GT(c.position().y, b.y + 0.3f); }, true},
        {"kicked sideways",
         [](Node& c) {
             c.get<eng::RigidBody>()->add_impulse({3.0f, 0.0f});
         },
         [](const Node& c, Vec2 b) { EXPECT_GT(c.position().x, b.x + 0.3f); }, true},
        {"given a speed",
         [](Node& c) {
             c.get<eng::RigidBody>()->set_velocity({-2.0f, 0.0f});
         },
         [](const Node& c, Vec2 b) { EXPECT_LT(c.position().x, b.x - 0.3f); }, true},
        {"moved by code",
         [](Node& c) {
             c.set_position({2.0f, 3.0f});
         },
         [](const Node& c, Vec2) {
             EXPECT_NEAR(c.position().x, 2.0f, 1e-4f);
             EXPECT_LT(c.position().y, 3.0f - 0.3f);  // falling from there
         },
         true},
        {"its collider grown", [](Node& c) { c.get<eng::CircleCollider>()->set_radius(0.5f); },
         [](const Node& c, Vec2 b) { EXPECT_GT(c.position().y, b.y + 0.1f); }, true},
        {"the ground gone", [this](Node&) { ground_box->set_enabled(false); },
         [](const Node& c, Vec2 b) { EXPECT_LT(c.position().y, b.y - 0.3f); }, false},
    };
    drop_pile(1);
    Node& coin = *coins[0];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        settle();
        ASSERT_EQ(physics->resting_body_count(), 1u);
        const Vec2 before = coin.position();
        k.act(coin);
        steps(20);
        k.check(coin, before);
        settle();
        EXPECT_EQ(physics->resting_body_count(), k.rests_again ? 1u : 0u);
    }
}

// A solid body that meets them, dropped onto a resting one, lands on it
// instead of passing through; the resting one wakes for the contact.
TEST_F(PhysicsRest, ABodyThatMeetsItLandsOnItAndWakesIt) {
    drop_pile(1);
    settle();
    ASSERT_EQ(physics->resting_body_count(), 1u);
    const float x = coins[0]->position().x;
    Node* box = world.create("box");
    box->set_position({x, 2.0f});
    box->add<eng::RigidBody>()->set_freeze_rotation(true);
    box->add<eng::BoxCollider>(Vec2{0.4f, 0.4f});  // the default filter meets the coins
    bool woke = false;
    for (int i = 0; i < 150; ++i) {
        world.step(kStep);
        woke = woke || physics->resting_body_count() == 0;
    }
    EXPECT_TRUE(woke);
    EXPECT_NEAR(box->position().y, kRestY + kRadius + 0.2f, 0.05f) << "on the coin, not through it";
    settle();
    EXPECT_EQ(physics->resting_body_count(), 2u) << "both rest again";
}

}  // namespace
