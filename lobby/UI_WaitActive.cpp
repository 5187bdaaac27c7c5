/*
 * Runs three timed sequences that switch parts of a panel on and off. Enabling the object restarts
 * the named routine, which hides parts before its first wait and then alternates waits with
 * visibility changes. The first two classes replace one part by the next, the last one adds parts.
 */
#include "lobby/UI_WaitActive.hpp"

#include <array>

#include "engine/node.hpp"
#include "engine/world.hpp"

namespace {

void show(const eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}

template <std::size_t N>
void show_only(const eng::World& w, const std::array<const NodeRef*, N>& all, const NodeRef* shown) {
    // Compares the addresses of the references, so shown must point at an entry of all; nullptr
    // matches none and hides everything.
    for (const NodeRef* r : all) show(w, *r, r == shown);
}

}  // namespace

void UI_WaitActive::on_enable() {
    // A sequence still running from an earlier enabling would otherwise switch parts in parallel
    // with the new one.
    stop_routine("Sequence");
    start_routine(Sequence(), "Sequence");
}

eng::Routine UI_WaitActive::Sequence() {
    const std::array<const NodeRef*, 2> both = {&UI_FIRST, &UI_SEC};
    show_only(world(), both, nullptr);
    co_await eng::wait_seconds(WaitTime_Start);
    show(world(), UI_FIRST, true);
    co_await eng::wait_seconds(WaitTime);
    show_only(world(), both, &UI_SEC);
    co_await eng::wait_seconds(WaitTime_End);
    show_only(world(), both, nullptr);
}

void UI_WaitActive3::on_enable() {
    stop_routine("Sequence");
    start_routine(Sequence(), "Sequence");
}

eng::Routine UI_WaitActive3::Sequence() {
    const std::array<const NodeRef*, 3> all = {&UI_FIRST, &UI_SEC, &UI_THIRD};
    show_only(world(), all, nullptr);
    co_await eng::wait_seconds(WaitTime_Start);
    show_only(world(), all, &UI_FIRST);
    co_await eng::wait_seconds(WaitTime);
    show_only(world(), all, &UI_SEC);
    co_await eng::wait_seconds(WaitTime_End);
    show_only(world(), all, &UI_THIRD);
    co_await eng::wait_seconds(WaitTime_Last);
    show_only(world(), all, nullptr);
    // No wait separates hiding all three from showing the third again, so it simply remains.
    if (End_Noting) show(world(), UI_THIRD, true);
}

void UI_WaitActive_active::on_enable() {
    stop_routine("Sequence");
    start_routine(Sequence(), "Sequence");
}

eng::Routine UI_WaitActive_active::Sequence() {
    for (const NodeRef* r : {&UI_1, &UI_2, &UI_3, &UI_4}) show(world(), *r, false);
    co_await eng::wait_seconds(WaitTime_Start);
    show(world(), UI_1, true);
    co_await eng::wait_seconds(WaitTime_1);
    show(world(), UI_2, true);
    co_await eng::wait_seconds(WaitTime_2);
    show(world(), UI_3, true);
    co_await eng::wait_seconds(WaitTime_3);
    show(world(), UI_4, true);
    co_await eng::wait_seconds(WaitTime_4);
    // With the default times the parts appear after 0.2, 2.2, 4.2 and 6.2 s, and the fifth after
    // 9.2 s.
    co_await eng::wait_seconds(WaitTime_5);
    show(world(), UI_5_New, true);
}
