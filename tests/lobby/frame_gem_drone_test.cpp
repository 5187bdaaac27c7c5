// The gem drone in the real lobby: a tap on it where it flies, routed by the
// controller's ray, stops it and opens the frame's gem-drone choice (layer 6);
// with a modal popup holding the gate the same tap does nothing.

#include <gtest/gtest.h>

#include "combat/Drone_Ob_GEM.hpp"
#include "engine/camera.hpp"
#include "frame_fixture.hpp"

namespace {

struct GemDroneFrame : ::testing::Test, frame_test::Lobby {
    Drone_Ob_GEM* drone = nullptr;

    void SetUp() override {
        lobby::connect_combat_hooks(*world);  // the gate, as the binary connects it
        open();
        eng::Node* n = make_gem_drone(*world);
        ASSERT_NE(n, nullptr);
        drone = n->get<Drone_Ob_GEM>();
        frames(90);  // in from the right edge
    }
    void tap_drone() {
        const eng::Camera* cam = eng::Camera::main(*world);
        const eng::Vec2 at = cam->world_to_screen(drone->Drone_Object.get(*world)->position());
        world->input().feed_pointer_down(at);
        world->input().feed_pointer_up(at);
        frames(1);
    }
};

TEST_F(GemDroneFrame, ATapOnTheDroneOpensTheChoiceLayerOnlyWhileTheGateIsOpen) {
    State_Manager::set_gate(false);
    tap_drone();
    EXPECT_EQ(drone->State_This, 0);
    EXPECT_EQ(ui().UI_0_STATE, 0);

    State_Manager::set_gate(true);
    tap_drone();
    EXPECT_EQ(drone->State_This, 1);
    EXPECT_EQ(ui().UI_0_STATE, Drone_Ob_GEM::kChoiceLayer);
    EXPECT_TRUE(shown(ui().UI_0_LAYERS[Drone_Ob_GEM::kChoiceLayer]));
    EXPECT_FALSE(shown(ui().UI_0_LAYERS[0]));
}

}  // namespace
