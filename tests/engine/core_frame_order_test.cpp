#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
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

namespace {
// Notes its position in the frame's update and late passes.
struct InOrder : eng::Behaviour {
    std::vector<int>& updates;
    std::vector<int>& lates;
    int id;
    bool late_too;
    InOrder(std::vector<int>& u, std::vector<int>& l, int i, bool late) : updates(u), lates(l), id(i), late_too(late) {}
    void update() override { updates.push_back(id); }
    void late_update() override {
        if (late_too) lates.push_back(id);
    }
};
struct SkipsUpdate : eng::Behaviour {
    std::vector<int>& lates;
    int id;
    SkipsUpdate(std::vector<int>& l, int i) : lates(l), id(i) {}
    void late_update() override { lates.push_back(id); }
};
}  // namespace

// Destroyed objects leave gaps that are squeezed out now and then, from the
// lowest gap on: through squeezes of the tail, of the middle and of both,
// every pass still meets the survivors once each, in the order they came.
TEST(CoreFrameOrder, SqueezingOutDestroyedObjectsKeepsEveryPassInAttachOrder) {
    eng::World world;
    std::vector<int> updates, lates;
    std::vector<std::pair<int, eng::Node*>> alive;
    int next = 0;
    auto make = [&](int count) {
        for (int k = 0; k < count; ++k, ++next) {
            eng::Node* n = world.create("n" + std::to_string(next));
            if (next % 3 == 2) n->add<SkipsUpdate>(lates, next);
            else n->add<InOrder>(updates, lates, next, next % 2 == 0);
            alive.emplace_back(next, n);
        }
    };
    auto destroy = [&](std::size_t from, std::size_t count) {
        for (std::size_t k = 0; k < count && from < alive.size(); ++k) {
            alive[from].second->destroy();
            alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(from));
        }
    };
    make(400);
    // (where the destroyed ones start, how many, how many made after)
    const std::tuple<std::size_t, std::size_t, int> rounds[] = {
        {390, 10, 5},  // the tail alone
        {3, 40, 0},    // the middle: waits for more gaps, then squeezes most of the list
        {200, 1, 30}, {100, 60, 10}, {0, 5, 0}, {350, 80, 20}, {10, 1, 1},
    };
    for (const auto& [from, count, made] : rounds) {
        destroy(from, count);
        make(made);
        for (int frame = 0; frame < 3; ++frame) {
            updates.clear();
            lates.clear();
            world.step(1.0f / 60.0f);
            std::vector<int> want_updates, want_lates;
            for (const auto& [id, node] : alive) {
                if (id % 3 != 2) want_updates.push_back(id);
                if (id % 3 == 2 || id % 2 == 0) want_lates.push_back(id);
            }
            ASSERT_EQ(updates, want_updates) << "round from " << from << ", frame " << frame;
            ASSERT_EQ(lates, want_lates) << "round from " << from << ", frame " << frame;
        }
    }
}
