/*
 * Moves an interface object to where a battle object appears: world position, viewport position,
 * then interface position. A missing followed object or world camera leaves the old position in
 * place.
 */
#include "lobby/UI_PosFollow.hpp"

#include <string>

#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/render_types.hpp"
#include "engine/world.hpp"

namespace {

eng::Camera* camera_of(const eng::World& world, const NodeRef& ref) {
    eng::Node* n = ref.get(world);
    return n != nullptr ? n->get<eng::Camera>() : nullptr;
}

std::string text(eng::Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

}  // namespace

void UI_PosFollow::update() {
    eng::Node* followed = OB_OBB.get(world());
    if (followed == nullptr) return;
    // A Worldcam that is set but yields no camera does not fall back to the main one.
    eng::Camera* world_cam = Worldcam ? camera_of(world(), Worldcam) : eng::Camera::main(world());
    if (world_cam == nullptr) return;
    const eng::Vec2 pos = followed->position();
    const eng::Vec2 viewport = world_cam->world_to_viewport(pos);
    eng::Vec2 at;
    // Without an interface camera the viewport centre maps to the origin: viewport (0.75, 0.5)
    // lands a quarter of kVirtualWidth to the right at height 0.
    if (eng::Camera* ui_cam = camera_of(world(), UIcam)) {
        at = ui_cam->viewport_to_world(viewport);
    } else {
        // Interface space: the virtual screen around its centre, y up.
        at = {(viewport.x - 0.5f) * static_cast<float>(eng::kVirtualWidth),
              (viewport.y - 0.5f) * static_cast<float>(eng::kVirtualHeight)};
    }
    node().set_position(at);
    if (eng::debug_logging()) {
        eng::log_debug("position 3d: " + text(pos));
        eng::log_debug("position ui: " + text(viewport));
    }
}
