/*
 * Turns a point of the battle into interface coordinates by way of the viewport, the common ground
 * of both cameras. to_ui goes through the registered Cam_Manager when there is one, otherwise
 * straight to convert with the main camera; z passes through unchanged.
 */
#include "combat/Cam_Manager.hpp"

#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

eng::Instance<Cam_Manager> Cam_Manager::instance;

void Cam_Manager::awake() { registration_.enter(world(), this); }

void Cam_Manager::on_destroy() { registration_.leave(); }

namespace {

std::array<float, 3> convert(eng::World& world, const eng::Camera* from, const eng::Camera* to, float x, float y,
                             float z) {
    const eng::Vec2 vp = from != nullptr ? from->world_to_viewport({x, y}) : eng::Vec2{x, y};
    // Without a target camera the viewport is spread over 720 by 1280 around the centre: (0.5,
    // 0.5) gives (0, 0) and (1, 1) gives (360, 640).
    if (to != nullptr) {
        const eng::Vec2 w = to->viewport_to_world(vp);
        return {w.x, w.y, z};
    }
    (void)world;
    // ui space: the virtual screen with its origin at the centre, y up.
    return {vp.x * 720.0f - 360.0f, vp.y * 1280.0f - 640.0f, z};
}

}  // namespace

std::array<float, 3> Cam_Manager::GetPOS_UI(float Pos_x, float Pos_y, float Pos_z) const {
    eng::Node* wc = Worldcam.get(world());
    eng::Node* uc = UIcam.get(world());
    const eng::Camera* from = wc != nullptr ? wc->get<eng::Camera>() : eng::Camera::main(world());
    const eng::Camera* to = uc != nullptr ? uc->get<eng::Camera>() : nullptr;
    return convert(world(), from, to, Pos_x, Pos_y, Pos_z);
}

std::array<float, 3> Cam_Manager::to_ui(eng::World& world, float x, float y, float z) {
    if (instance != nullptr) return instance->GetPOS_UI(x, y, z);
    return convert(world, eng::Camera::main(world), nullptr, x, y, z);
}
