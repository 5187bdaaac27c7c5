/*
 * Checks how eng::World changes scenes, which objects survive a change, and how nodes are found by
 * name, path and tag. Scene builders and templates create probes that write to one journal; a test
 * loads a scene at once with load_scene_now, or asks with load_scene and steps the world, then
 * compares the journal and the nodes left. Builders and behaviours hold the journal and counters
 * by reference, so these are declared before the world and outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core_probe.hpp"
#include "engine/world.hpp"
#include "error_capture.hpp"

using enginetest::ErrorCapture;
using enginetest::Journal;
using enginetest::Probe;

namespace {
constexpr float kFrame = 1.0f / 60.0f;
using Steps = std::vector<std::string>;

// Asks for its loads from inside update, in the middle of a frame, and then empties the list so
// that each request is made once. It sits on a persistent node, as it must survive the loads it
// asks for.
struct Loader : eng::Behaviour {
    std::vector<std::string> requests;
    void update() override {
        for (const auto& r : requests) world().load_scene(r);
        requests.clear();
    }
};

void register_scenes(eng::World& world, Journal& j) {
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured by value as a pointer to a string literal, so it stays good after
        // the loop; the journal is captured by reference and must outlive the world's use of the
        // builder.
        world.register_scene(name, [&j, name](eng::World& w) {
            j.push_back(std::string("build ") + name);
            w.create(std::string("obj") + name)->add<Probe>(j, name);
        });
    }
}
}  // namespace

TEST(CoreScene, LoadRequestHappensAtTheEndOfTheFrameAndTheLastValidOneWins) {
    Journal j;
    eng::World world;
    register_scenes(world, j);
    world.load_scene_now("A");
    eng::Node* keeper = world.create("keeper");
    keeper->set_persistent();
    auto* loader = keeper->add<Loader>();
    world.step(kFrame);
    j.clear();

    // C replaces the pending B, and the unregistered "Nope" is refused without disturbing C.
    loader->requests = {"B", "C", "Nope"};
    world.step(kFrame);
    EXPECT_EQ(world.scene_name(), "C");
    // A's object updated this frame, then went before C was built; B never built.
    EXPECT_EQ(j,
              (Journal{"A:update", "A:late", "A:disable", "A:destroy", "build C", "C:awake", "C:enable", "C:start"}));
    EXPECT_EQ(world.find("objA"), nullptr);
    EXPECT_NE(world.find("objC"), nullptr);
    EXPECT_EQ(world.find("keeper"), keeper);  // persistent

    j.clear();
    loader->requests = {"Nope"};
    world.step(kFrame);
    EXPECT_EQ(world.scene_name(), "C");
    // A refused request must not unload anything: the scene that is already loaded stays as it
    // was.
    EXPECT_EQ(std::count(j.begin(), j.end(), "C:destroy"), 0);
}

TEST(CoreScene, PersistentObjectsKeepTheirBehavioursAndRoutines) {
    struct Ticker : eng::Behaviour {
        int ticks = 0;
        eng::Routine tick() {
            // Has no end of its own, so the tick count shows whether the routine was carried
            // through the load.
            for (;;) {
                co_await eng::next_frame();
                ++ticks;
            }
        }
    };
    Journal j;
    eng::World world;
    register_scenes(world, j);
    world.load_scene_now("A");
    eng::Node* keep = world.create("keep");
    keep->set_persistent();
    auto* t = keep->add<Ticker>();
    t->start_routine(t->tick(), "tick");
    eng::Node* child = world.create("child", keep);
    world.step(kFrame);
    world.load_scene_now("B");
    world.step(kFrame);
    // One tick for the step before the load and one for the step after it.
    EXPECT_EQ(t->ticks, 2);
    // The child was never marked persistent; it stays because its root is.
    EXPECT_EQ(world.find_path("keep/child"), child);

    // Only roots can be kept.
    child->set_persistent();
    EXPECT_FALSE(child->persistent());
}

TEST(CoreScene, UnknownSceneIsRefusedAtOnce) {
    eng::World world;
    EXPECT_FALSE(world.load_scene_now("missing"));
    EXPECT_EQ(world.scene_name(), "");
}

TEST(CoreScene, ListenersHearTheLoadAfterEnableBeforeStart) {
    Journal j;
    eng::World world;
    register_scenes(world, j);
    int id = world.add_scene_loaded_listener([&j](const std::string& name) { j.push_back("loaded " + name); });
    world.load_scene_now("A");
    EXPECT_EQ(j, (Journal{"build A", "A:awake", "A:enable", "loaded A", "A:start"}));
    world.remove_scene_loaded_listener(id);
    j.clear();
    world.load_scene_now("B");
    EXPECT_EQ(std::count(j.begin(), j.end(), "loaded B"), 0);
}

TEST(CoreScene, ObjectsInstantiatedWhileBuildingWaitForTheScenesCreationStep) {
    Journal j;
    eng::World world;
    world.register_template("t", [&j](eng::World& w) {
        eng::Node* n = w.create("t");
        n->add<Probe>(j, "t");
        return n;
    });
    world.register_scene("S", [&j](eng::World& w) {
        w.instantiate("t");
        j.push_back("after instantiate");
        w.create("s")->add<Probe>(j, "s");
    });
    world.load_scene_now("S");
    // "after instantiate" comes first, so instantiate runs no steps of its own during a build.
    // Afterwards the steps go phase by phase over all new objects, in creation order, instead of
    // object by object.
    EXPECT_EQ(j, (Journal{"after instantiate", "t:awake", "s:awake", "t:enable", "s:enable", "t:start", "s:start"}));
}

TEST(CoreScene, LongLivedBuildRunsTheSceneRulesWithoutUnloading) {
    Journal j;
    eng::World world;
    register_scenes(world, j);
    world.build([&j](eng::World& w) {
        eng::Node* m = w.create("manager");
        m->set_persistent();
        m->add<Probe>(j, "m");
    });
    // All three steps have run by the time build() returns, without a call to step().
    EXPECT_EQ(j, (Journal{"m:awake", "m:enable", "m:start"}));
    world.load_scene_now("A");
    EXPECT_NE(world.find("manager"), nullptr);
}

TEST(CoreScene, FindByNamePathAndTag) {
    eng::World world;
    eng::Node* ui = world.create("UI");
    eng::Node* panel = world.create("Panel", ui);
    eng::Node* button = world.create("Button", panel);
    button->set_tag("Target");
    eng::Node* hidden = world.create("Hidden", panel);
    hidden->set_tag("Target");
    // From here on the world's path and tag searches pass over this node, while find_child on its
    // ancestor still reaches it.
    hidden->set_active(false);
    EXPECT_EQ(world.find("Button"), button);
    EXPECT_EQ(world.find_path("UI/Panel/Button"), button);
    EXPECT_EQ(world.find_path("UI/Panel/Hidden"), nullptr);
    EXPECT_EQ(ui->find_child("Panel/Hidden"), hidden);  // children include inactive ones
    EXPECT_EQ(ui->find_child("Panel/Nope"), nullptr);
    EXPECT_EQ(world.find_with_tag("Target"), button);
    std::vector<eng::Node*> all;
    world.find_all_with_tag("Target", all);
    EXPECT_EQ(all, (std::vector<eng::Node*>{button}));

    // Nodes keep one copy of each tag between them, in this world and others.
    EXPECT_EQ(ui->tag(), "Untagged");
    eng::World other;
    eng::Node* elsewhere = other.create("Elsewhere");
    // Put together at run time, so the equal addresses checked below cannot come from two uses of
    // one string literal.
    elsewhere->set_tag(std::string("Tar") + "get");
    EXPECT_EQ(&elsewhere->tag(), &button->tag());
    EXPECT_EQ(&other.create("Plain")->tag(), &ui->tag());
    // Must point the button at another shared copy, not write into the one it has: writing in
    // place would change the tag of the node in the other world as well.
    button->set_tag("Untagged");
    EXPECT_EQ(world.find_with_tag("Target"), nullptr);
    EXPECT_EQ(elsewhere->tag(), "Target");
}

namespace {
// Leaves an effect behind from one of its leaving steps, as a dying zombie drops a coin.
struct Dropper : eng::Behaviour {
    // Picks which of the two leaving steps makes the effect, so one Dropper makes one "fx" and
    // each step can be tested alone.
    bool from_disable;
    explicit Dropper(bool disable_step) : from_disable(disable_step) {}
    void on_disable() override {
        if (from_disable) world().instantiate("fx");
    }
    void on_destroy() override {
        if (!from_disable) world().instantiate("fx");
    }
};

void register_fx(eng::World& world, Journal& j) {
    world.register_template("fx", [&j](eng::World& w) {
        eng::Node* n = w.create("fx");
        n->add<Probe>(j, "fx");
        return n;
    });
}
}  // namespace

TEST(CoreScene, WhatLeavingObjectsMakeDuringAnUnloadGoesWithThem) {
    for (const bool from_disable : {false, true}) {
        SCOPED_TRACE(from_disable ? "made by a disable step" : "made by a destroy step");
        Journal j;
        eng::World world;
        register_scenes(world, j);
        register_fx(world, j);
        world.register_scene("Dying",
                             [from_disable](eng::World& w) { w.create("zombie")->add<Dropper>(from_disable); });
        world.build([&j](eng::World& w) {
            eng::Node* keeper = w.create("keeper");
            keeper->set_persistent();
            keeper->add<Probe>(j, "k");
            w.create("kept child", keeper)->add<Probe>(j, "kc");
        });
        world.load_scene_now("Dying");
        world.step(kFrame);
        j.clear();

        world.load_scene("B");
        // The request is carried out at the end of this step, so the step after it is B's first
        // full frame.
        world.step(kFrame);
        world.step(kFrame);
        EXPECT_EQ(world.scene_name(), "B");
        // Made and destroyed within the unload: its start never runs.
        EXPECT_EQ(Probe::of(j, "fx"), (Steps{"awake", "enable", "disable", "destroy"}));
        EXPECT_EQ(world.find("fx"), nullptr);
        EXPECT_EQ(world.node_count(), 3u);  // keeper, its child, objB
        // Two steps give two pairs of update and late. No disable or destroy stands between them,
        // so the unload did not touch the keeper.
        EXPECT_EQ(Probe::of(j, "k"), (Steps{"update", "late", "update", "late"}));
        EXPECT_EQ(Probe::of(j, "kc"), (Steps{"update", "late", "update", "late"}));
    }
}

TEST(CoreScene, AnUnloadWhoseLeavingObjectsKeepMakingNewOnesStillEnds) {
    struct Echo : eng::Behaviour {
        // Both are references because each echo made by the template shares them: the flag keeps
        // the chain going and the counter adds up over all echoes.
        bool& echoing;
        int& destroyed;
        Echo(bool& e, int& d) : echoing(e), destroyed(d) {}
        void on_destroy() override {
            ++destroyed;
            if (echoing) world().instantiate("echo");
        }
    };
    bool echoing = true;
    int destroyed = 0;
    Journal j;
    eng::World world;
    register_scenes(world, j);
    world.register_template("echo", [&](eng::World& w) {
        eng::Node* n = w.create("echo");
        n->add<Echo>(echoing, destroyed);
        return n;
    });
    world.load_scene_now("A");
    world.instantiate("echo");

    // Installed only now, so it collects just the errors of the load that follows.
    ErrorCapture capture;
    EXPECT_TRUE(world.load_scene_now("B"));
    EXPECT_EQ(world.scene_name(), "B");
    EXPECT_NE(world.find("objB"), nullptr);
    // More than one means that at least one echo made during the unload was itself destroyed. The
    // exact number of rounds is left open.
    EXPECT_GT(destroyed, 1);
    // The last one made is kept, with an error, rather than unloading forever.
    EXPECT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(std::count_if(world.roots().begin(), world.roots().end(),
                            [](const eng::Node* n) { return n->name() == "echo"; }),
              1);
    // One echo is still in the world; with the flag off, a destroy step that runs while the world
    // is torn down makes no further one.
    echoing = false;
}

TEST(CoreScene, OutsideAnUnloadWhatADestroyStepMakesLivesOn) {
    Journal j;
    eng::World world;
    register_fx(world, j);
    eng::Node* zombie = world.create("zombie");
    zombie->add<Dropper>(false);
    world.step(kFrame);
    zombie->destroy();
    // The zombie goes in this step and its destroy step makes "fx" too late for this frame's
    // update, which is why two steps give "fx" a single update.
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_EQ(Probe::of(j, "fx"), (Steps{"awake", "enable", "start", "update", "late"}));
    EXPECT_NE(world.find("fx"), nullptr);
}
