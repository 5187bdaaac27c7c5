/*
 * Checks how an orthographic camera converts points between world, viewport and screen space,
 * which sizes it refuses, and which camera a world reports as main. Each test builds its own
 * world, so no camera carries over to the next. The expected values assume a 720 x 1280 screen
 * whose y points down, while world and viewport y point up.
 */
#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/world.hpp"

namespace {

using eng::Camera;
using eng::Vec2;

void expect_near(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(RenderCamera, MapsBetweenWorldViewportAndScreen) {
    eng::World world;
    eng::Node* n = world.create("Main Camera");
    auto* cam = n->add<Camera>();
    cam->set_orthographic_size(10.0f);  // 20 units tall, 11.25 wide
    n->set_position({100.0f, -50.0f});

    struct Case {
        Vec2 world;
        Vec2 viewport;
        Vec2 screen;
    };
    const Case cases[] = {
        {{100.0f, -50.0f}, {0.5f, 0.5f}, {360.0f, 640.0f}},  // centre
        {{94.375f, -60.0f}, {0.0f, 0.0f}, {0.0f, 1280.0f}},  // bottom-left
        {{105.625f, -40.0f}, {1.0f, 1.0f}, {720.0f, 0.0f}},  // top-right
        {{100.0f, -45.0f}, {0.5f, 0.75f}, {360.0f, 320.0f}},
    };
    for (const Case& c : cases) {
        expect_near(cam->world_to_viewport(c.world), c.viewport, "world->viewport");
        expect_near(cam->viewport_to_world(c.viewport), c.world, "viewport->world");
        expect_near(cam->world_to_screen(c.world), c.screen, "world->screen");
        expect_near(cam->screen_to_world(c.screen), c.world, "screen->world");
    }
    EXPECT_FLOAT_EQ(cam->pixels_per_unit(), 64.0f);
    // The rect goes in as centre and size and comes back as top-left corner and size: 360 - 64 / 2
    // = 328 and 640 - 128 / 2 = 576.
    eng::Rect r = cam->world_rect_to_screen({100.0f, -50.0f}, {1.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.x, 328.0f);
    EXPECT_FLOAT_EQ(r.y, 576.0f);
    EXPECT_FLOAT_EQ(r.w, 64.0f);
    EXPECT_FLOAT_EQ(r.h, 128.0f);
}

TEST(RenderCamera, RefusesBadSizes) {
    eng::World world;
    auto* cam = world.create("cam")->add<Camera>();
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        cam->set_orthographic_size(bad);
        EXPECT_FLOAT_EQ(cam->orthographic_size(), Camera::kDefaultSize);
    }
}

TEST(RenderCamera, FirstEnabledCameraIsMainUntilItGoes) {
    eng::World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    eng::Node* a = world.create("a");
    auto* ca = a->add<Camera>();
    auto* cb = world.create("b")->add<Camera>();
    EXPECT_EQ(Camera::main(world), ca);
    a->set_active(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    // b was enabled all along but did not take over when a went inactive; being enabled anew is
    // what makes it main.
    cb->set_enabled(false);
    cb->set_enabled(true);
    EXPECT_EQ(Camera::main(world), cb);
    // A camera that comes back does not push out the current main one, even though it held the
    // place first.
    a->set_active(true);
    EXPECT_EQ(Camera::main(world), cb);
    cb->node().destroy();
    world.step(0.02f);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
