/*
 * Connects the combat hooks to a world holding one State_Manager, then changes the gate and scene
 * state from one side and reads them from the other. Agreement both ways shows that the hooks work
 * on the keeper's state and not on a copy.
 */
#include <gtest/gtest.h>

#include "combat/GameScript_GSM.hpp"
#include "engine/world.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/State_Manager.hpp"
#include "startup_fixture.hpp"

namespace {

// The lobby controller's gate and scene state are the scene keeper's own.
TEST(LobbyCombatHooks, TheControllerSeesTheRealGateAndSetsTheRealSceneState) {
    startup_test::Fixture f;
    State_Manager* sm = nullptr;
    f.world->build([&](eng::World& w) {
        eng::Node* n = w.create("_State");
        n->set_persistent();
        sm = n->add<State_Manager>();
        lobby::connect_combat_hooks(w);
    });
    GSM_Hooks& hooks = GameScript_GSM::shared_hooks();
    ASSERT_TRUE(hooks.input_gate_open);
    ASSERT_TRUE(hooks.set_scene_lobby);

    EXPECT_TRUE(hooks.input_gate_open());
    State_Manager::set_gate(false);
    EXPECT_FALSE(hooks.input_gate_open());
    State_Manager::set_gate(true);
    EXPECT_TRUE(hooks.input_gate_open());
    // The hub's modal popups close and open the same gate.
    ASSERT_TRUE(hooks.set_input_gate);
    hooks.set_input_gate(false);
    EXPECT_FALSE(sm->UI_ACTIVE);
    hooks.set_input_gate(true);
    EXPECT_TRUE(sm->UI_ACTIVE);

    // LOADING is set first so that reading LOBBY afterwards proves the hook wrote it, whatever
    // state the keeper started in.
    sm->State_Scene_This = STATE_SCENE::LOADING;
    hooks.set_scene_lobby();
    EXPECT_EQ(sm->State_Scene_This, STATE_SCENE::LOBBY);
}

}  // namespace
