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
