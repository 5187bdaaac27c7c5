// The keyboard demo characters: walking and turning on the horizontal
// axis, one jump until landing, dying while "k" is held (finishing that
// frame's movement), and the Demon's attack cleared by landing.

#include <gtest/gtest.h>

#include "combat/Demo_Characters.hpp"
#include "engine/animator.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"

namespace {

using eng::Key;

// Each test gets its own physics world and builds a character in it with make(), which points body
// and anim at the newest one. The ground has only a tag and no collider, so landing is played by
// calling on_trigger_enter by hand.
class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        eng::install_physics(world);
        ground = world.create("Ground");
        ground->set_tag("Ground");
    }
    template <class C>
    C& make() {
        eng::Node* n = world.create("Character");
        body = n->add<eng::RigidBody>();
        // Without gravity the vertical speed comes from the jump force alone and stays put in the
        // air.
        body->set_gravity_scale(0.0f);
        n->add<eng::BoxCollider>(eng::Vec2{1.0f, 1.0f});
        anim = n->add<eng::Animator>();
        anim->set_bool("walk", true);  // the start step clears every flag
        anim->set_bool("jump", true);
        // Added after the body, collider and animator, so they are already on the node when the
        // step below starts the character.
        C& c = *n->add<C>();
        world.step(kDt);
        return c;
    }
    void frame() { world.step(kDt); }
    static constexpr float kDt = 1.0f / 50.0f;
    eng::World world;
    eng::Node* ground = nullptr;
    eng::RigidBody* body = nullptr;
    eng::Animator* anim = nullptr;
};

TEST_F(Demo, WalksTurnsAndStopsOnTheHorizontalAxis) {
    Hatman& h = make<Hatman>();
    EXPECT_EQ(h.maxspeed, 1.0f);
    EXPECT_TRUE(h.faceright);
    EXPECT_FALSE(anim->get_bool("walk"));
    EXPECT_FALSE(anim->get_bool("jump"));
    eng::Input& in = world.input();
    in.feed_key_down(Key::Right);
    frame();
    EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
    EXPECT_TRUE(anim->get_bool("walk"));
    EXPECT_TRUE(h.faceright);
    EXPECT_EQ(h.node().local_scale().x, 1.0f);
    // Both key changes fall before one frame, so the speed goes from 1 straight to -1 with no
    // standing frame between.
    in.feed_key_up(Key::Right);
    in.feed_key_down(Key::A);
    frame();
    EXPECT_FLOAT_EQ(body->velocity().x, -1.0f);
    EXPECT_FALSE(h.faceright);
    // Turning mirrors the node through its x scale. A second flip while still facing left would
    // bring it back to 1, which the next frame rules out.
    EXPECT_EQ(h.node().local_scale().x, -1.0f);
    frame();  // still left: no second turn
    EXPECT_EQ(h.node().local_scale().x, -1.0f);
    in.feed_key_up(Key::A);
    frame();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FALSE(anim->get_bool("walk"));
    EXPECT_FALSE(h.faceright);  // stopping keeps the facing
}

TEST_F(Demo, JumpsOnceUntilItLandsOnTheGround) {
    Robot& r = make<Robot>();
    eng::Input& in = world.input();
    in.feed_key_down(Key::Space);
    frame();
    EXPECT_TRUE(r.jumping);
    EXPECT_TRUE(anim->get_bool("jump"));
    frame();  // the force acts in the next fixed step: 200 / mass x 0.02 s
    const float vy = body->velocity().y;
    // That is 4 / mass: a mass of 1 would give a speed of 4.
    EXPECT_NEAR(vy, 200.0f / body->mass() * 0.02f, 1e-3f);
    // Released first, so that the next key-down is a new press and not the old one still held.
    in.feed_key_up(Key::Space);
    in.feed_key_down(Key::Space);  // pressed again in the air
    // Two frames, since a force shows in the speed only one step after the frame that asks for it;
    // a second jump would have doubled vy.
    frame();
    frame();
    EXPECT_NEAR(body->velocity().y, vy, 1e-3f);
    eng::Node* wall = world.create("Wall");
    wall->set_tag("Wall");
    // Touching something with another tag must not end the jump; only the ground's tag does.
    r.on_trigger_enter(*wall);
    EXPECT_TRUE(r.jumping);
    r.on_trigger_enter(*ground);
    EXPECT_FALSE(r.jumping);
    EXPECT_FALSE(anim->get_bool("jump"));
}

TEST_F(Demo, HoldingKWhileJumpingDiesButFinishesThatFramesMovement) {
    Soldier& s = make<Soldier>();
    eng::Input& in = world.input();
    in.feed_key_down(Key::Space);
    frame();
    ASSERT_TRUE(s.jumping);
    // Both keys go down before the same frame, so dying and turning left meet in it.
    in.feed_key_down(Key::K);
    in.feed_key_down(Key::Left);
    frame();
    EXPECT_TRUE(s.isdead);
    EXPECT_TRUE(anim->get_bool("dead"));
    EXPECT_FLOAT_EQ(body->velocity().x, -1.0f);  // that frame still moved and turned
    EXPECT_FALSE(s.faceright);
    // Later frames do nothing, landing aside.
    in.feed_key_up(Key::Left);
    in.feed_key_down(Key::Right);
    // Cleared by hand, so the speed left from the last frame cannot hide the result: a living
    // character would now move at 1.
    body->set_velocity({0.0f, 0.0f});
    frame();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FALSE(s.faceright);
    EXPECT_TRUE(anim->get_bool("dead"));
}

TEST_F(Demo, OnlyTheDemonAttacksOnTAndLandingEndsTheAttack) {
    Demon& d = make<Demon>();
    eng::Input& in = world.input();
    in.feed_key_down(Key::T);
    frame();
    EXPECT_TRUE(d.attacking);
    EXPECT_TRUE(anim->get_bool("atack"));
    // No jump came before this, so landing ends an attack even when the character never left the
    // ground.
    d.on_trigger_enter(*ground);
    EXPECT_FALSE(d.attacking);
    EXPECT_FALSE(anim->get_bool("atack"));
    frame();  // still held: attacks again
    EXPECT_TRUE(d.attacking);

    // Released before make(), which steps the world, so the Ogre starts with no key held. The
    // Demon stays in the world, but anim now belongs to the Ogre.
    in.feed_key_up(Key::T);
    Ogre& o = make<Ogre>();
    in.feed_key_down(Key::T);
    frame();
    EXPECT_FALSE(o.attacking);
    EXPECT_FALSE(anim->get_bool("atack"));
}

}  // namespace
