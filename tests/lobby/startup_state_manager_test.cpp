/*
 * Checks how State_Manager sets itself up, reports through the world's debug hook and the save
 * keeper's ready hook, and withdraws when destroyed. The static gate functions act on the one
 * current instance.
 */
#include <gtest/gtest.h>

#include "data/DataManager.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "startup_fixture.hpp"

namespace {

using startup_test::Fixture;

TEST(StartupStateManager, CreationOpensGateClearsPrefsAndReportsThroughGateProbe) {
    Fixture f;
    f.prefs->set_int("play10x", 3);
    f.prefs->set_int("LOBBY_INVEN", 2);
    State_Manager* sm = nullptr;
    f.world->build([&](eng::World& w) {
        eng::Node* n = w.create("_State");
        n->set_persistent();
        sm = n->add<State_Manager>();
    });
    ASSERT_EQ(State_Manager::instance, sm);
    EXPECT_TRUE(sm->UI_ACTIVE);
    EXPECT_EQ(sm->State_Scene_This, STATE_SCENE::LOBBY);
    EXPECT_FALSE(sm->ON_DataManager);
    // Creation resets both leftovers, the 3 and the 2 stored above, to 0.
    EXPECT_EQ(f.prefs->get_int("play10x", -1), 0);
    EXPECT_EQ(f.prefs->get_int("LOBBY_INVEN", -1), 0);
    ASSERT_TRUE(f.world->debug_hooks().input_gate);
    EXPECT_EQ(f.world->debug_hooks().input_gate(), "open LOBBY");

    State_Manager::set_gate(false);
    State_Manager::set_scene_state(STATE_SCENE::LOADING);
    EXPECT_FALSE(State_Manager::gate_open());
    EXPECT_EQ(f.world->debug_hooks().input_gate(), "closed LOADING");

    sm->node().destroy();
    // One step lets the destruction finish before the instance and the probe are checked.
    f.world->step(0.02f);
    EXPECT_EQ(State_Manager::instance, nullptr);
    EXPECT_FALSE(f.world->debug_hooks().input_gate);
    EXPECT_TRUE(State_Manager::gate_open());  // no holder: nothing is gated
}

TEST(StartupStateManager, SaveKeeperReportsReadyThroughItsHook) {
    Fixture f;
    DataManager keeper(*f.prefs, DataManagerConfig{});
    // Registered before the build, so State_Manager can find the keeper and fill in its hook.
    f.world->services().set<DataManager>(&keeper);
    State_Manager* sm = nullptr;
    f.world->build([&](eng::World& w) { sm = w.create("_State")->add<State_Manager>(); });
    ASSERT_TRUE(keeper.hooks().set_ready_flag);
    EXPECT_FALSE(sm->ON_DataManager);
    keeper.hooks().set_ready_flag();
    EXPECT_TRUE(sm->ON_DataManager);
    // The keeper is a local that dies before the world, so its pointer is taken out of the
    // services first.
    f.world->services().remove<DataManager>();
}

}  // namespace
