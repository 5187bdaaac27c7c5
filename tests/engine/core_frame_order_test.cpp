#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/systems.hpp"
#include "engine/world.hpp"

namespace {

using Log = std::vector<std::string>;

struct FakePhysics : eng::PhysicsSystem {
    eng::World& world;
    Log& log;
    FakePhysics(eng::World& w, Log& l) : world(w), log(l) {}
    void fixed_step(float) override { log.push_back(world.input().pointer_down() ? "fixed (input latched)" : "fixed"); }
    void dispatch_contacts() override { log.push_back("contacts"); }
};

struct FakeRenderer : eng::Renderer {
    Log& log;
    explicit FakeRenderer(Log& l) : log(l) {}
    void render(eng::World&) override { log.push_back("render"); }
};

// Asks for everything a frame can carry, once, in its second frame.
struct Busy : eng::Behaviour {
    Log& log;
    bool armed = false;
    explicit Busy(Log& l) : log(l) {}
    void update() override {
        log.push_back("update");
        if (!armed) return;
        armed = false;
        start_routine(after_frame());
        world().find("doomed")->destroy();
        world().load_scene("Next");
    }
    void late_update() override { log.push_back("late"); }
    eng::Routine ticks() {
        for (;;) {
            co_await eng::next_frame();
            log.push_back("routine");
        }
    }
    eng::Routine after_frame() {
        co_await eng::end_of_frame();
        log.push_back("end of frame");
    }
};

struct Doomed : eng::Behaviour {
    Log& log;
    explicit Doomed(Log& l) : log(l) {}
    void on_destroy() override { log.push_back("destroy"); }
};

}  // namespace

TEST(CoreFrameOrder, OneFrameRunsEveryPhaseInItsPlace) {
    Log log;
    eng::World world;
    world.set_physics(std::make_unique<FakePhysics>(world, log));
    world.set_renderer(std::make_unique<FakeRenderer>(log));
    world.register_scene("Next", [&log](eng::World&) { log.push_back("scene load"); });
    eng::Node* keeper = world.create("keeper");
    keeper->set_persistent();
    auto* busy = keeper->add<Busy>(log);
    busy->start_routine(busy->ticks());
    world.create("doomed")->add<Doomed>(log);
    world.step(0.02f);
    log.clear();

    busy->armed = true;
    world.input().feed_pointer_down({1.0f, 1.0f});
    world.step(0.04f);  // two fixed steps
    EXPECT_EQ(log, (Log{"fixed (input latched)", "contacts", "fixed (input latched)", "contacts", "update", "routine",
                        "late", "render", "end of frame", "destroy", "scene load"}));
    EXPECT_EQ(world.scene_name(), "Next");
}

namespace {
// Counts its late updates only: its update is Behaviour's empty one.
struct LateOnly : eng::Behaviour {
    int late = 0;
    void late_update() override { ++late; }
};
struct UpdateOnly : eng::Behaviour {
    int updates = 0;
    void update() override { ++updates; }
};
// In its first update: makes a new behaviour and destroys another node.
struct Spawner : eng::Behaviour {
    UpdateOnly* made = nullptr;
    void update() override {
        if (made) return;
        made = world().create("made")->add<UpdateOnly>();
        world().find("victim")->destroy();
    }
};
}  // namespace

// The passes leave out a behaviour whose pass is the empty default, and only
// that one: overrides keep being called through liveness changes, and one
// made live inside a pass is called from the next frame on.
TEST(CoreFrameOrder, APassSkipsOnlyTheEmptyDefaultUpdates) {
    eng::World world;
    auto* late = world.create("late")->add<LateOnly>();
    auto* upd = world.create("upd")->add<UpdateOnly>();
    for (int i = 0; i < 3; ++i) world.step(1.0f / 60.0f);
    EXPECT_EQ(late->late, 3);
    EXPECT_EQ(upd->updates, 3);

    upd->set_enabled(false);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(upd->updates, 3);
    upd->set_enabled(true);
    late->node().set_active(false);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(upd->updates, 4);
    EXPECT_EQ(late->late, 4);
    late->node().set_active(true);
    auto* added = world.create("added")->add<UpdateOnly>();
    for (int i = 0; i < 2; ++i) world.step(1.0f / 60.0f);
    EXPECT_EQ(late->late, 6);
    EXPECT_EQ(upd->updates, 6);
    EXPECT_EQ(added->updates, 2);

    auto* victim = world.create("victim")->add<UpdateOnly>();
    auto* spawner = world.create("spawner")->add<Spawner>();
    world.step(1.0f / 60.0f);  // the spawner's first frame: it makes one and destroys the victim
    ASSERT_NE(spawner->made, nullptr);
    EXPECT_EQ(spawner->made->updates, 0);
    EXPECT_EQ(world.find("victim"), nullptr);
    (void)victim;
    for (int i = 0; i < 2; ++i) world.step(1.0f / 60.0f);
    EXPECT_EQ(spawner->made->updates, 2);
    EXPECT_EQ(upd->updates, 9);
}
