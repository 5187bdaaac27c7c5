// Rigid bodies (forces, impulses, drag, sync with nodes, unit scale) and the tap pick.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/camera.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

using eng::Node;
using eng::Vec2;

TEST(PhysicsBody, ForceLastsOneStepImpulseActsAtOnceWhateverTheScale) {
    for (float upm : {1.0f, 100.0f}) {
        SCOPED_TRACE(upm);
        eng::World w;
        eng::install_physics(w, {.gravity = {0.0f, 0.0f}, .units_per_meter = upm});
        Node* n = w.create("box");
        auto* rb = n->add<eng::RigidBody>();
        rb->set_mass(2.0f);
        n->add<eng::BoxCollider>(Vec2{0.5f * upm, 0.5f * upm});  // size does not change the mass
        rb->add_force({200.0f, 0.0f});
        w.step(0.02f);
        EXPECT_NEAR(rb->velocity().x, 200.0f / 2.0f * 0.02f, 1e-4f);
        w.step(0.02f);
        EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);  // the force was for one step only
        const float x = n->position().x;
        EXPECT_NEAR(x, 2.0f * 0.02f * 2.0f, 1e-4f);  // and it moves the node
        rb->add_impulse({0.0f, 6.0f});
        EXPECT_NEAR(rb->velocity().y, 3.0f, 1e-4f);
    }
}

TEST(PhysicsBody, GravityScaleAndDrag) {
    eng::World w;
    eng::install_physics(w);
    Node* falling = w.create("falling");
    falling->add<eng::RigidBody>();
    Node* floating = w.create("floating");
    floating->add<eng::RigidBody>()->set_gravity_scale(0.0f);
    Node* dragged = w.create("dragged");
    auto* drb = dragged->add<eng::RigidBody>();
    drb->set_gravity_scale(0.0f);
    drb->set_drag(5.0f);
    drb->set_velocity({10.0f, 0.0f});
    for (int i = 0; i < 50; ++i) w.step(0.02f);
    EXPECT_NEAR(falling->position().y, -0.5f * 9.81f, 0.2f);
    EXPECT_EQ(floating->position().y, 0.0f);
    EXPECT_LT(drb->velocity().x, 1.0f);
    EXPECT_GT(drb->velocity().x, 0.0f);
}

TEST(PhysicsBody, NodeMovesTeleportBodiesAndKinematicFollowsItsVelocity) {
    eng::World w;
    eng::install_physics(w, {.gravity = {0.0f, 0.0f}});
    Node* d = w.create("dynamic");
    auto* rb = d->add<eng::RigidBody>();
    rb->set_velocity({1.0f, 0.0f});
    w.step(0.02f);
    d->set_position({50.0f, 50.0f});
    w.step(0.02f);
    EXPECT_NEAR(d->position().x, 50.02f, 1e-3f);
    EXPECT_NEAR(d->position().y, 50.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);

    Node* k = w.create("kinematic");
    auto* krb = k->add<eng::RigidBody>(eng::BodyType::Kinematic);
    krb->set_velocity({0.0f, 5.0f});
    w.step(0.1f);
    EXPECT_NEAR(k->position().y, 0.5f, 1e-3f);

    // Values set while disabled are kept and applied when it joins again.
    rb->set_enabled(false);
    EXPECT_FALSE(rb->simulated());
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    rb->set_velocity({0.0f, -2.0f});
    rb->set_enabled(true);
    w.step(0.02f);
    EXPECT_NEAR(rb->velocity().y, -2.0f, 1e-5f);
}

TEST(PhysicsBody, DynamicBodyLandsOnStaticGround) {
    eng::World w;
    eng::install_physics(w);
    Node* ground = w.create("ground");
    ground->set_position({0.0f, -1.0f});
    ground->add<eng::BoxCollider>(Vec2{10.0f, 1.0f});
    Node* coin = w.create("coin");
    coin->set_position({0.0f, 2.0f});
    coin->add<eng::RigidBody>();
    coin->add<eng::CircleCollider>(0.25f);
    for (int i = 0; i < 150; ++i) w.step(0.02f);
    EXPECT_NEAR(coin->position().y, -0.5f + 0.25f, 0.05f);
}

// Colliders meet only when each one's mask holds the other's category:
// coins of one category that leaves itself out of its mask land on the
// ground and stack in one place, while a trigger of the default filter
// still sees them, and a filter changed later applies at once.
TEST(PhysicsBody, CategoryAndMaskDecideWhichCollidersMeet) {
    eng::World w;
    eng::PhysicsWorld& physics = eng::install_physics(w);
    Node* ground = w.create("ground");
    ground->set_position({0.0f, -1.0f});
    ground->add<eng::BoxCollider>(Vec2{10.0f, 1.0f});
    const eng::CollisionFilter coins{0x0002, static_cast<std::uint16_t>(0xFFFF & ~0x0002)};
    std::vector<Node*> coin;
    std::vector<eng::CircleCollider*> shape;
    for (int i = 0; i < 3; ++i) {
        Node* c = w.create("coin");
        c->set_position({0.0f, 1.0f + 0.3f * static_cast<float>(i)});
        c->add<eng::RigidBody>()->set_freeze_rotation(true);
        shape.push_back(c->add<eng::CircleCollider>(0.25f));
        shape.back()->set_filter(coins);
        coin.push_back(c);
    }
    Node* zone = w.create("zone");
    zone->set_position({0.0f, -0.25f});
    auto* sensor = zone->add<eng::BoxCollider>(Vec2{1.0f, 0.5f}, true);
    for (int i = 0; i < 150; ++i) w.step(0.02f);
    for (Node* c : coin) {
        EXPECT_NEAR(c->position().y, -0.5f + 0.25f, 0.05f);  // on the ground, none on another
        EXPECT_NEAR(c->position().x, 0.0f, 1e-3f);           // nothing pushed them apart
        EXPECT_TRUE(physics.overlapping(*sensor, *c->get<eng::CircleCollider>()));
    }

    // Back to the default filter: the coins push each other apart again.
    for (auto* s : shape) s->set_filter({});
    for (int i = 0; i < 100; ++i) w.step(0.02f);
    EXPECT_GT(std::abs(coin[0]->position().x - coin[1]->position().x) +
                  std::abs(coin[0]->position().y - coin[1]->position().y),
              0.4f);
}

class PhysicsPick : public ::testing::Test {
protected:
    PhysicsPick() { physics = &eng::install_physics(world, {.gravity = {0.0f, 0.0f}}); }
    Node* item(const char* name, const char* tag, Vec2 at, float depth = 0.0f) {
        Node* n = world.create(name);
        n->set_tag(tag);
        n->set_position(at);
        n->set_depth(depth);
        n->add<eng::BoxCollider>(Vec2{2.0f, 2.0f}, true);
        return n;
    }
    eng::World world;
    eng::PhysicsWorld* physics = nullptr;
};

TEST_F(PhysicsPick, TagFilterPicksTheTopMostMatch) {
    Node* low = item("gem", "ITEM_LOBBY", {0.0f, 0.0f}, 1.0f);
    Node* high = item("drone", "DRONE", {0.5f, 0.0f}, 5.0f);
    item("zombie", "ENEMY", {0.0f, 0.0f}, 9.0f);
    const std::vector<std::string_view> lobby_taps{"ITEM_LOBBY", "DRONE"};
    struct Case {
        Vec2 at;
        std::vector<std::string_view> tags;
        Node* want;
    } cases[] = {
        {{0.2f, 0.0f}, lobby_taps, high},     // both tapped tags: the higher depth
        {{0.2f, 0.0f}, {"ITEM_LOBBY"}, low},  // filter skips the nearer drone
        {{-0.8f, 0.0f}, lobby_taps, low},     // only the gem is under this point
        {{0.2f, 0.0f}, {"BULLET"}, nullptr},  // no such tag
        {{5.0f, 5.0f}, {}, nullptr},          // nothing there
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics->pick(c.at, c.tags), c.want) << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(physics->pick({0.2f, 0.0f}), world.find("zombie"));
}

TEST_F(PhysicsPick, TiesGoToSortingOrderThenTheNewest) {
    Node* a = item("a", "ITEM", {0.0f, 0.0f});
    Node* b = item("b", "ITEM", {0.0f, 0.0f});
    EXPECT_EQ(physics->pick({0.0f, 0.0f}, {"ITEM"}), b);
    a->add<eng::Sprite>("g1")->set_sorting_order(3);
    EXPECT_EQ(physics->pick({0.0f, 0.0f}, {"ITEM"}), a);
    // Switched off, hidden or destroyed: never picked.
    a->get<eng::BoxCollider>()->set_enabled(false);
    EXPECT_EQ(physics->pick({0.0f, 0.0f}, {"ITEM"}), b);
    b->set_active(false);
    EXPECT_EQ(physics->pick({0.0f, 0.0f}, {"ITEM"}), nullptr);
    b->set_active(true);
    b->destroy();
    EXPECT_EQ(physics->pick({0.0f, 0.0f}, {"ITEM"}), nullptr);
}

TEST_F(PhysicsPick, PickSeesNodesMovedThisFrameAndScreenPointsGoThroughTheCamera) {
    Node* gem = item("gem", "ITEM_LOBBY", {100.0f, 0.0f});
    gem->set_position({3.0f, 4.0f});  // moved by code, no step since
    EXPECT_EQ(physics->pick({3.5f, 4.5f}), gem);
    // No camera: screen centre is the world origin, one unit per screen unit.
    EXPECT_EQ(physics->pick_screen({363.0f, 636.0f}), gem);
    Node* cam = world.create("camera");
    cam->add<eng::Camera>()->set_orthographic_size(10.0f);  // 64 screen units per world unit
    EXPECT_EQ(physics->pick_screen({360.0f + 3.0f * 64.0f, 640.0f - 4.0f * 64.0f}), gem);
    EXPECT_EQ(physics->pick_screen({363.0f, 636.0f}), nullptr);
}

TEST_F(PhysicsPick, CirclesAndRotatedBoxesAreExact) {
    Node* c = world.create("c");
    c->add<eng::CircleCollider>(1.0f);
    EXPECT_EQ(physics->pick({0.69f, 0.69f}), c);
    EXPECT_EQ(physics->pick({0.72f, 0.72f}), nullptr);
    Node* r = world.create("r");
    r->set_position({10.0f, 0.0f});
    r->set_rotation(45.0f);
    r->add<eng::BoxCollider>(Vec2{2.0f, 2.0f});
    EXPECT_EQ(physics->pick({10.0f, 1.3f}), r);  // the corner points up
    EXPECT_EQ(physics->pick({10.9f, 0.9f}), nullptr);
}

}  // namespace
