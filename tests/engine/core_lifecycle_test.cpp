/*
 * Pins down when a behaviour's steps run: awake, enable, start, update, late update, disable and
 * destroy. Probes write their steps into a shared journal, and the tests compare it with the exact
 * expected order. A scene build holds the steps back until its builder returns, while an object
 * added outside a build awakes at once; start waits for the pass before the first update. Many
 * tests therefore step the world once to get past the start, clear the journal, and only then make
 * the change they look at.
 */
#include <gtest/gtest.h>

#include "core_probe.hpp"
#include "engine/world.hpp"

using enginetest::Journal;
using enginetest::Probe;
using Steps = std::vector<std::string>;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

// Each pass covers the whole scene before the next begins, so an enable can rely on every awake of
// the scene and a start on every enable.
TEST(CoreLifecycle, SceneRunsEveryCreationThenEveryEnableThenEveryStartBeforeItsFirstFrame) {
    Journal j;
    eng::World world;
    world.register_scene("S", [&j](eng::World& w) {
        w.create("a")->add<Probe>(j, "a");
        eng::Node* b = w.create("b");
        b->add<Probe>(j, "b1");
        b->add<Probe>(j, "b2");
        // Written last by the builder, yet first in the journal: adding a probe during a build
        // runs none of its steps.
        j.push_back("built");
    });
    ASSERT_TRUE(world.load_scene_now("S"));
    EXPECT_EQ(j, (Journal{"built", "a:awake", "b1:awake", "b2:awake", "a:enable", "b1:enable", "b2:enable", "a:start",
                          "b1:start", "b2:start"}));
    j.clear();
    world.step(kFrame);
    EXPECT_EQ(j, (Journal{"a:update", "b1:update", "b2:update", "a:late", "b1:late", "b2:late"}));
}

TEST(CoreLifecycle, AwakeSeesObjectsMadeLaterInTheSameBuild) {
    // A creation step may look up any object of its scene, whatever the build order.
    struct Looker : eng::Behaviour {
        bool found = false;
        void awake() override { found = world().find("later") != nullptr; }
    };
    eng::World world;
    Looker* looker = nullptr;
    world.register_scene("S", [&](eng::World& w) {
        // The awake of this node waits until the builder returns; run at once, it would look for
        // "later" before that exists.
        looker = w.create("first")->add<Looker>();
        w.create("later");
    });
    world.load_scene_now("S");
    EXPECT_TRUE(looker->found);
}

TEST(CoreLifecycle, AddedOutsideABuildAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Journal j;
    eng::World world;
    eng::Node* n = world.create("n");
    auto* p = n->add<Probe>(j, "p");
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable"}));
    EXPECT_FALSE(p->started());
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable", "start", "update", "late"}));
}

TEST(CoreLifecycle, TemplateAwakesAndEnablesInsideInstantiateAndStartsAfterTheCallerSetItUp) {
    // Keeps the damage value seen at awake and at start, to show on which side of the caller's
    // setup each one runs.
    struct Bullet : eng::Behaviour {
        int damage = 0;
        int damage_at_awake = -1;
        int damage_at_start = -1;
        int got_message = 0;
        bool message_before_start = false;
        // Handlers are registered in the constructor, so a message can reach the bullet before its
        // start.
        Bullet() { on_message("Hit", &Bullet::hit); }
        void hit(int v) {
            got_message = v;
            message_before_start = !started();
        }
        void awake() override { damage_at_awake = damage; }
        void start() override { damage_at_start = damage; }
    };
    eng::World world;
    world.register_template("bullet", [](eng::World& w) {
        eng::Node* n = w.create("bullet");
        n->add<Bullet>();
        w.create("trail", n);
        return n;
    });
    eng::Node* gun = world.create("gun");
    gun->set_local_position({10.0f, 0.0f});

    // The position is in world space although a parent is given: with the gun at (10, 0), a bullet
    // at (3, 4) has the local position (-7, 4).
    eng::Node* b = world.instantiate("bullet", {3.0f, 4.0f}, gun);
    ASSERT_NE(b, nullptr);
    auto* bullet = b->get<Bullet>();
    EXPECT_TRUE(bullet->awoken());
    // Awake has already run inside instantiate, so it saw the default 0; a value set by the caller
    // afterwards can only be picked up in start.
    EXPECT_EQ(bullet->damage_at_awake, 0);
    EXPECT_EQ(b->parent(), gun);
    EXPECT_EQ(b->position(), (eng::Vec2{3.0f, 4.0f}));
    bullet->damage = 7;
    EXPECT_TRUE(world.send(b, "Hit", 5));
    EXPECT_FALSE(bullet->started());
    world.step(kFrame);
    EXPECT_EQ(bullet->damage_at_start, 7);
    EXPECT_EQ(bullet->got_message, 5);
    EXPECT_TRUE(bullet->message_before_start);

    // An unknown template name gives null, so callers that take names from data need a check.
    EXPECT_EQ(world.instantiate("no_such_template"), nullptr);
}

TEST(CoreLifecycle, DestroyIsDeferredToTheEndOfTheFrameAndStopsTheObjectsSteps) {
    // Destroys its victim once and looks it up by id in the same update. The pointer is cleared
    // afterwards because the node is gone once the frame ends.
    struct Killer : eng::Behaviour {
        eng::Node* victim = nullptr;
        bool victim_alive_after_destroy = false;
        void update() override {
            if (victim == nullptr) return;
            const std::uint64_t id = victim->id();
            victim->destroy();
            victim_alive_after_destroy = world().by_id(id) != nullptr;
            victim = nullptr;
        }
    };
    Journal j;
    eng::World world;
    eng::Node* killer_node = world.create("killer");
    auto* killer = killer_node->add<Killer>();
    eng::Node* victim = world.create("victim");
    victim->add<Probe>(j, "v");
    eng::Node* child = world.create("child", victim);
    child->add<Probe>(j, "c");
    const std::uint64_t victim_id = victim->id();
    const std::uint64_t child_id = child->id();
    // Both probes start in this frame, so the journal of the next one holds only what the destroy
    // causes.
    world.step(kFrame);
    j.clear();

    killer->victim = victim;
    world.step(kFrame);
    EXPECT_TRUE(killer->victim_alive_after_destroy);
    // Killer updates first, so the victim's own update and late update are skipped.
    EXPECT_EQ(Probe::of(j, "v"), (Steps{"disable", "destroy"}));
    // The child was never destroyed by name; it goes with its parent, after a disable of its own.
    EXPECT_EQ(Probe::of(j, "c"), (Steps{"disable", "destroy"}));
    EXPECT_EQ(world.by_id(victim_id), nullptr);
    EXPECT_EQ(world.by_id(child_id), nullptr);
    EXPECT_EQ(world.find("victim"), nullptr);

    // Ids are never reused.
    eng::Node* fresh = world.create("victim");
    // An id kept from a destroyed node must find nothing rather than a newer node, even one with
    // the same name.
    EXPECT_NE(fresh->id(), victim_id);
    EXPECT_NE(fresh->id(), child_id);
}

TEST(CoreLifecycle, EnableAndDisableRunOnEveryActivationAlsoThroughAParent) {
    Journal j;
    eng::World world;
    eng::Node* parent = world.create("parent");
    eng::Node* child = world.create("child", parent);
    child->add<Probe>(j, "c");
    world.step(kFrame);
    j.clear();

    parent->set_active(false);
    // The node's own switch stays on while the parent's is off. The effective state needs both,
    // which is what lets the child come back with its parent.
    EXPECT_FALSE(child->active_in_hierarchy());
    EXPECT_TRUE(child->active_self());
    world.step(kFrame);  // no steps while inactive
    parent->set_active(true);
    parent->set_active(false);
    // Each switch acts at once and not at the next step, so off, on, off, on leaves four entries.
    // The start is not repeated, since the probe already had it.
    parent->set_active(true);
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "c"), (Steps{"disable", "enable", "disable", "enable", "update", "late"}));

    // A child switched off itself stays off when its parent comes back.
    j.clear();
    child->set_active(false);
    parent->set_active(false);
    parent->set_active(true);
    // The one disable comes from the child's own switch; the parent's changes leave its effective
    // state off and so add nothing.
    EXPECT_EQ(Probe::of(j, "c"), (Steps{"disable"}));
}

TEST(CoreLifecycle, InactiveObjectsAwakeAndStartOnlyWhenFirstActivated) {
    Journal j;
    eng::World world;
    world.register_scene("S", [&j](eng::World& w) {
        eng::Node* popup = w.create("popup");
        popup->add<Probe>(j, "p");
        // Switched off before the builder returns, the popup misses the awake pass; its awake
        // waits for the first activation.
        popup->set_active(false);
    });
    world.load_scene_now("S");
    world.step(kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(world.find_path("popup"), nullptr);  // inactive: not found
    // roots() still lists the inactive node, so it is reached this way when a lookup by path finds
    // nothing.
    world.roots().front()->set_active(true);
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable"}));
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable", "start", "update", "late"}));
}

TEST(CoreLifecycle, DisabledBehaviourStartsOnlyOnceOnItsFirstEnable) {
    Journal j;
    eng::World world;
    eng::Node* n = world.create("n");
    auto* p = n->add<Probe>(j, "p");
    // Outside a build the probe has already had awake and enable. Disabling it before the first
    // step holds back its start as well.
    p->set_enabled(false);
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable", "disable"}));
    p->set_enabled(true);
    world.step(kFrame);
    p->set_enabled(false);
    // The second off and on gives one more disable and enable, but no second start.
    p->set_enabled(true);
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "p"), (Steps{"awake", "enable", "disable", "enable", "start", "update", "late", "disable",
                                        "enable", "update", "late"}));
}

TEST(CoreLifecycle, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    Journal j;
    eng::World world;
    eng::Node* hidden = world.create("hidden");
    hidden->set_active(false);
    eng::Node* n = world.create("n");
    n->add<Probe>(j, "n");
    j.clear();
    // Moving under an inactive parent changes the effective state without touching the node's own
    // switch, and it sends the same disable as set_active would.
    n->set_parent(hidden);
    n->set_parent(nullptr);
    EXPECT_EQ(Probe::of(j, "n"), (Steps{"disable", "enable"}));
    // No cycles.
    eng::Node* child = world.create("child", n);
    // The child hangs below n, so this request would close a loop. It is refused and n remains a
    // root.
    n->set_parent(child);
    EXPECT_EQ(n->parent(), nullptr);
}

TEST(CoreLifecycle, AppPauseReachesLiveBehaviours) {
    Journal j;
    eng::World world;
    world.create("a")->add<Probe>(j, "a");
    eng::Node* off = world.create("off");
    off->add<Probe>(j, "off");
    // An inactive object hears neither the pause nor the resume.
    off->set_active(false);
    j.clear();
    world.app_pause(true);
    world.app_pause(false);
    EXPECT_EQ(j, (Journal{"a:pause", "a:resume"}));
}

TEST(CoreLifecycle, WorldTeardownRunsDisableAndDestroyForEverything) {
    Journal j;
    {
        // The inner block ends the world while the journal lives on, because probes still write
        // into it during teardown.
        eng::World world;
        world.create("a")->add<Probe>(j, "a");
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"a:disable", "a:destroy"}));
}

TEST(CoreLifecycle, ObjectsMadeDuringUpdateWaitForTheNextFrameWithoutBreakingTheLoop) {
    struct Spawner : eng::Behaviour {
        Journal& j;
        int spawned = 0;
        explicit Spawner(Journal& journal) : j(journal) {}
        void update() override {
            // Frame one counts to 1 and returns, frame two counts to 2 and spawns, and later
            // frames return again, so "doomed" is looked up only while it exists.
            if (++spawned != 2) return;  // the second frame, with everything started
            // Enough new behaviours to force the world's lists to grow mid-loop.
            for (int i = 0; i < 64; ++i) world().create("spawn")->add<Probe>(j, "s" + std::to_string(i));
            world().find("doomed")->destroy();
        }
    };
    Journal j;
    eng::World world;
    world.create("spawner")->add<Spawner>(j);
    world.create("doomed")->add<Probe>(j, "d");
    world.step(kFrame);
    j.clear();
    world.step(kFrame);
    // No start, update or late update in the frame that made them.
    EXPECT_EQ(Probe::of(j, "s0"), (Steps{"awake", "enable"}));
    EXPECT_EQ(Probe::of(j, "s63"), (Steps{"awake", "enable"}));
    // The doomed node was created after the spawner, so it is destroyed before its turn and gets
    // no update in this frame.
    EXPECT_EQ(Probe::of(j, "d"), (Steps{"disable", "destroy"}));
    j.clear();
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "s63"), (Steps{"start", "update", "late"}));
}

// The passes skip inactive objects without looking at them, yet an object
// switched on earlier in a pass still gets its step in that pass when its
// turn comes, and one switched off does not, as in a pass over everything.
TEST(CoreLifecycle, ObjectsSwitchedOnOrOffDuringAPassFollowInTheSamePass) {
    // Flips two nodes from inside its own update. It disarms itself first, so the change happens
    // in a single frame.
    struct Switcher : eng::Behaviour {
        eng::Node* on = nullptr;
        eng::Node* off = nullptr;
        bool armed = false;
        void update() override {
            if (!armed) return;
            armed = false;
            on->set_active(true);
            off->set_active(false);
        }
    };
    Journal j;
    eng::World world;
    auto* sw = world.create("switcher")->add<Switcher>();
    // Both targets are created after the switcher, so their turns in the update pass come after
    // the switch.
    eng::Node* later_on = world.create("later_on");
    later_on->add<Probe>(j, "on");
    eng::Node* later_off = world.create("later_off");
    later_off->add<Probe>(j, "off");
    // A crowd of inactive nodes gives the pass something to skip, so the test covers the skipping
    // and not just a list of live objects.
    for (int i = 0; i < 100; ++i) world.create("idle")->set_active(false);
    world.step(kFrame);  // both start
    // later_on has already started in the frame before, so switching it back on yields enable and
    // update but no start.
    later_on->set_active(false);
    world.step(kFrame);
    j.clear();
    sw->on = later_on;
    sw->off = later_off;
    sw->armed = true;
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "on"), (Steps{"enable", "update", "late"}));
    EXPECT_EQ(Probe::of(j, "off"), (Steps{"disable"}));
    j.clear();
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "on"), (Steps{"update", "late"}));
    EXPECT_TRUE(Probe::of(j, "off").empty());
}
