// Trigger contacts: enter/exit once per overlap, collider switched on over an
// overlap, destroyed and deactivated nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"

namespace {

using eng::Node;
using eng::Vec2;

// Writes "enter:<other name>" / "exit:<other name>" with the other's tag.
class ContactLog : public eng::Behaviour {
public:
    explicit ContactLog(std::vector<std::string>& out) : out_(out) {}
    void on_trigger_enter(Node& other) override {
        out_.push_back(node().name() + " enter " + other.name() + "/" + other.tag());
    }
    void on_trigger_exit(Node& other) override {
        out_.push_back(node().name() + " exit " + other.name() + "/" + other.tag());
    }

private:
    std::vector<std::string>& out_;
};

// A bullet that hits once and destroys itself.
class HitOnce : public eng::Behaviour {
public:
    explicit HitOnce(std::vector<std::string>& out) : out_(out) {}
    void on_trigger_enter(Node& other) override {
        if (other.tag() != "ENEMY") return;
        out_.push_back("hit " + other.name());
        node().destroy();
    }

private:
    std::vector<std::string>& out_;
};

class PhysicsTrigger : public ::testing::Test {
protected:
    PhysicsTrigger() { eng::install_physics(world, {.gravity = {0.0f, 0.0f}}); }

    Node* target(const std::string& name, Vec2 at, Vec2 size = {1.0f, 1.0f}) {
        Node* n = world.create(name);
        n->set_tag("ENEMY");
        n->set_position(at);
        n->add<eng::BoxCollider>(size);
        n->add<ContactLog>(log);
        return n;
    }
    Node* bullet(Vec2 at, Vec2 velocity) {
        Node* n = world.create("bullet");
        n->set_tag("BULLET");
        n->set_position(at);
        auto* rb = n->add<eng::RigidBody>();
        n->add<eng::CircleCollider>(0.1f, true);
        n->add<ContactLog>(log);
        rb->set_velocity(velocity);
        return n;
    }
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }

    eng::World world;
    std::vector<std::string> log;
};

TEST_F(PhysicsTrigger, BulletMeetsTaggedTargetOnceAndLeavesOnce) {
    target("zombie", {0.0f, 0.0f});
    Node* b = bullet({-2.0f, 0.0f}, {10.0f, 0.0f});
    // The near edges meet after (2 - 0.5 - 0.1) / 10 = 0.14 s.
    frames(6);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(b->position().x, -0.8f, 1e-4f);  // 0.1 short of touching
    frames(2);
    ASSERT_EQ(log, (std::vector<std::string>{"zombie enter bullet/BULLET", "bullet enter zombie/ENEMY"}));
    log.clear();
    frames(10);  // 0.2 s inside and out the far side (leaves after 0.26 s)
    EXPECT_EQ(log, (std::vector<std::string>{"zombie exit bullet/BULLET", "bullet exit zombie/ENEMY"}));
    log.clear();
    frames(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTrigger, SwitchedOnOverAnOverlapEntersAtTheNextStep) {
    target("zombie", {0.0f, 0.0f});
    Node* blast = world.create("blast");
    blast->add<ContactLog>(log);
    auto* area = blast->add<eng::CircleCollider>(2.0f, true);
    area->set_enabled(false);
    frames(3);
    EXPECT_TRUE(log.empty());

    area->set_enabled(true);
    EXPECT_TRUE(log.empty());  // contacts are found by the fixed step
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zombie enter blast/Untagged", "blast enter zombie/ENEMY"}));
    log.clear();

    area->set_enabled(false);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"zombie exit blast/Untagged", "blast exit zombie/ENEMY"}));
    log.clear();
    // On again: a new overlap, a new enter.
    area->set_enabled(true);
    frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTrigger, OneOverlapNeverEntersTwice) {
    Node* z = target("zombie", {0.0f, 0.0f});
    Node* zone = world.create("zone");
    zone->add<ContactLog>(log);
    auto* area = zone->add<eng::BoxCollider>(Vec2{3.0f, 3.0f}, true);
    // Long frames run several fixed steps each.
    frames(4, 0.1f);
    ASSERT_EQ(log.size(), 2u);
    // Changes that rebuild a collider keep the overlap it already has.
    zone->set_local_scale({1.5f, 1.5f});
    area->set_size({2.5f, 2.5f});
    z->set_position({0.3f, 0.2f});
    area->set_offset({0.1f, 0.0f});
    frames(4, 0.1f);
    EXPECT_EQ(log.size(), 2u);
    // Two solids never report each other; the trigger flag off ends the overlap.
    area->set_trigger(false);
    frames(1);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2], "zombie exit zone/Untagged");
}

TEST_F(PhysicsTrigger, BulletDestroyedOnItsFirstHitHitsOnlyOnce) {
    target("z1", {0.0f, 0.0f});
    target("z2", {0.2f, 0.0f});
    std::vector<std::string> hits;
    Node* b = world.create("bullet");
    b->add<eng::RigidBody>()->set_gravity_scale(0.0f);
    b->add<eng::CircleCollider>(0.3f, true);
    b->add<HitOnce>(hits);
    b->set_position({0.1f, 0.0f});  // over both at once
    frames(5);
    EXPECT_EQ(hits, std::vector<std::string>{"hit z1"});
    // The destroyed bullet's overlap with z1 ends silently; z2 never met it.
    EXPECT_EQ(log, std::vector<std::string>{"z1 enter bullet/Untagged"});
    EXPECT_EQ(eng::PhysicsWorld::of(world)->overlap_count(), 0u);
}

TEST_F(PhysicsTrigger, DeactivatedNodeGivesTheOtherSideAnExit) {
    Node* z = target("zombie", {0.0f, 0.0f});
    Node* zone = world.create("zone");
    zone->add<ContactLog>(log);
    zone->add<eng::CircleCollider>(1.0f, true);
    frames(1);
    ASSERT_EQ(log.size(), 2u);
    log.clear();
    z->set_active(false);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"zone exit zombie/ENEMY"});
    log.clear();
    z->set_active(true);
    frames(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTrigger, StaticColliderMovedByCodeIsFollowed) {
    Node* z = target("zombie", {5.0f, 0.0f});
    Node* zone = world.create("zone");
    zone->add<ContactLog>(log);
    zone->add<eng::CircleCollider>(1.0f, true);
    frames(2);
    EXPECT_TRUE(log.empty());
    z->set_position({0.5f, 0.0f});
    frames(1);
    EXPECT_EQ(log.size(), 2u);
    // A collider on a child of a moving node follows its parent.
    log.clear();
    Node* parent = world.create("walker");
    parent->set_position({10.0f, 0.0f});
    Node* child = world.create("hitbox", parent);
    child->set_tag("ENEMY");
    child->add<eng::BoxCollider>();
    frames(1);
    parent->set_position({0.0f, 0.5f});
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"zone enter hitbox/ENEMY"});
}

TEST_F(PhysicsTrigger, CollidersEnabledBeforeInstallingAreJoined) {
    eng::World w;
    std::vector<std::string> out;
    Node* a = w.create("a");
    a->add<eng::BoxCollider>(Vec2{1.0f, 1.0f}, true);
    a->add<ContactLog>(out);
    Node* b = w.create("b");
    b->add<eng::RigidBody>();
    b->add<eng::BoxCollider>();
    eng::PhysicsWorld& physics = eng::install_physics(w, {.gravity = {0.0f, 0.0f}});
    EXPECT_EQ(physics.collider_count(), 2u);
    w.step(0.02f);
    EXPECT_EQ(out, std::vector<std::string>{"a enter b/Untagged"});
    // Replacing the physics system hands every collider over, without a second enter.
    eng::PhysicsWorld& again = eng::install_physics(w, {.gravity = {0.0f, 0.0f}});
    EXPECT_EQ(again.collider_count(), 2u);
    EXPECT_EQ(eng::PhysicsWorld::of(w), &again);
    w.step(0.02f);
    EXPECT_EQ(out.size(), 2u);  // a new world: the overlap is new to it
}

}  // namespace

namespace {

// A trigger overlap, as a solid contact, needs each collider's mask to hold
// the other's category: shots that pass through each other report nothing.
TEST_F(PhysicsTrigger, OverlapsFollowTheCollisionFilter) {
    constexpr std::uint16_t kShot = 0x0004;
    const eng::CollisionFilter shot{kShot, static_cast<std::uint16_t>(0xFFFF & ~kShot)};
    struct Case {
        eng::CollisionFilter a, b;
        bool meet;
    } cases[] = {
        {{}, {}, true},
        {shot, shot, false},                               // neither mask holds the other's category
        {shot, {}, true},                                  // a default collider meets a shot
        {{}, {.category = 0x0001, .mask = kShot}, false},  // one mask alone refuses
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.mask << "/" << c.b.mask);
        log.clear();
        Node* a = world.create("a");
        a->add<eng::BoxCollider>(Vec2{1.0f, 1.0f}, true)->set_filter(c.a);
        a->add<ContactLog>(log);
        Node* b = world.create("b");
        b->set_position({0.2f, 0.0f});
        b->add<eng::RigidBody>()->set_gravity_scale(0.0f);
        b->add<eng::BoxCollider>(Vec2{1.0f, 1.0f}, true)->set_filter(c.b);
        b->add<ContactLog>(log);
        frames(2);
        EXPECT_EQ(!log.empty(), c.meet) << (log.empty() ? "" : log.front());
        a->destroy();
        b->destroy();
        frames(1);
    }
}

}  // namespace
