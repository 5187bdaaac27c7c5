/*
 * Checks the ways objects find and call each other without owning each other: one manager per
 * world, a hook with a single callable, and a list of listeners. A Registration puts its manager
 * into the shared Instance, which answers for the world that runs now. Hooks and lists return
 * handles, and resetting or destroying a handle takes back only what it added. The tests lean on
 * the awkward orders: a replaced entry leaving late, a handle outliving its hook, and changes made
 * in the middle of a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "engine/world.hpp"

namespace {

// A manager that enters itself on awake and leaves on destroy. The instance is shared by all
// worlds, but the registration belongs to the single object, which is how leaving can tell its own
// entry from a successor's.
struct Keeper : eng::Behaviour {
    static eng::Instance<Keeper> instance;
    void awake() override { registration.enter(world(), this); }
    void on_destroy() override { registration.leave(); }
    eng::Registration<Keeper> registration;
};
eng::Instance<Keeper> Keeper::instance;

}  // namespace

TEST(ManagerInstance, EachWorldSeesOnlyItsOwnManagerAndLosesItWhenItGoes) {
    eng::World a;
    Keeper* ka = a.create("keeper")->add<Keeper>();
    EXPECT_EQ(Keeper::instance.get(), ka);

    {
        eng::World b;  // the newest world runs now: a's keeper is not its keeper
        EXPECT_EQ(Keeper::instance.get(), nullptr);
        Keeper* kb = b.create("keeper")->add<Keeper>();
        EXPECT_EQ(Keeper::instance.get(), kb);
        // Stepping a world makes it the running one, and it stays so after the step returns.
        a.step(1.0f / 60.0f);  // a runs again
        EXPECT_EQ(Keeper::instance.get(), ka);
        b.step(1.0f / 60.0f);
        EXPECT_EQ(Keeper::instance.get(), kb);
    }
    EXPECT_EQ(Keeper::instance.get(), nullptr);  // b went; nobody runs until a does
    a.step(1.0f / 60.0f);
    EXPECT_EQ(Keeper::instance.get(), ka);

    // destroy() only marks the node; the step carries it out and runs on_destroy, which leaves the
    // instance. ka must not be used after that.
    a.destroy(&ka->node());
    a.step(1.0f / 60.0f);
    EXPECT_EQ(Keeper::instance.get(), nullptr);
    EXPECT_FALSE(Keeper::instance);
}

TEST(ManagerInstance, AReplacedManagerLeavingKeepsItsReplacement) {
    eng::World w;
    Keeper* first = w.create("first")->add<Keeper>();
    // The second keeper's awake takes the place over and ends the first one's registration, so the
    // first one's later leave() has nothing to remove.
    Keeper* second = w.create("second")->add<Keeper>();
    EXPECT_EQ(Keeper::instance.get(), second);
    EXPECT_FALSE(first->registration.entered());
    w.destroy(&first->node());
    w.step(1.0f / 60.0f);
    EXPECT_EQ(Keeper::instance.get(), second);
    EXPECT_TRUE(second->registration.entered());
}

TEST(Hook, EmptyIsANeutralNoOpAndTheHandleEmptiesOnlyItsOwnFill) {
    eng::Hook<int(int)> doubled;
    eng::Hook<void()> ping;
    EXPECT_FALSE(doubled);
    // An empty hook returns the zero value of its result type. call_or takes the fallback first,
    // so -1 is the answer and 21 the argument.
    EXPECT_EQ(doubled(21), 0);
    EXPECT_EQ(doubled.call_or(-1, 21), -1);
    ping();  // nothing to call

    eng::HookHandle first = doubled.fill([](int v) { return v * 2; });
    EXPECT_EQ(doubled(21), 42);
    // A hook holds one callable, so this fill replaces the first: 2 now gives 6, not 4 or 10.
    eng::HookHandle second = doubled.fill([](int v) { return v * 3; });
    first.reset();  // an older filler going leaves the newer one in place
    EXPECT_EQ(doubled(2), 6);
    second.reset();
    EXPECT_FALSE(doubled);
    EXPECT_EQ(doubled(2), 0);
}

TEST(Hook, HandlesOutliveTheirHookAndAFillerMayEmptyItselfWhileRunning) {
    eng::HookHandle orphan;
    {
        eng::Hook<void()> gone;
        orphan = gone.fill([] {});
    }
    orphan.reset();  // the hook is gone: nothing to empty, nothing touched
    EXPECT_FALSE(orphan.held());

    eng::Hook<int()> once;
    eng::HookHandle handle;
    std::string seen = "captured text kept alive while the call runs";
    // The callable empties its own hook and then reads its captured string. The hook must keep the
    // callable alive until the call returns, or seen would already be destroyed.
    handle = once.fill([&handle, seen] {
        handle.reset();
        return static_cast<int>(seen.size());
    });
    EXPECT_EQ(once(), static_cast<int>(seen.size()));
    EXPECT_FALSE(once);
}

TEST(HookHandles, ReleaseEveryFillWhenTheOwnerGoes) {
    eng::Hook<void()> a;
    eng::Hook<void()> b;
    {
        // The handles are released at the end of this block, which empties both hooks without a
        // reset by hand.
        eng::HookHandles handles;
        handles += a.fill([] {});
        handles += b.fill([] {});
        EXPECT_TRUE(a && b);
    }
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(ListenerList, CallsByOrderThenByAdditionAndCopesWithChangesWhileNotifying) {
    eng::ListenerList<int> list;
    std::vector<std::string> calls;
    eng::HookHandle late;
    // c is added first but has order 2, so it comes after a and b, which share order 1 and run in
    // the order they were added.
    eng::HookHandle c = list.add(2, [&](int v) { calls.push_back("c" + std::to_string(v)); });
    eng::HookHandle a = list.add(1, [&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The held() check adds the listener once only. Its order 0 lies before a, whose turn has
        // already come, so it is first called in the next notify.
        if (!late.held()) late = list.add(0, [&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    eng::HookHandle b = list.add(1, [&](int v) {
        calls.push_back("b" + std::to_string(v));
        c.reset();  // removed before its turn: not called
    });
    list.notify(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(list.size(), 3u);  // a, b and the one added during the notify

    calls.clear();
    list.notify(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2", "a2", "b2"}));

    eng::HookHandle orphan;
    {
        eng::ListenerList<> gone;
        orphan = gone.add(0, [] {});
    }
    orphan.reset();
    b.reset();
    calls.clear();
    list.notify(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"late3", "a3"}));
}
