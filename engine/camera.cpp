/*
 * Maps points between world, viewport and screen, and keeps the camera's size and shake. World and
 * screen meet in the viewport, so a full mapping takes two steps, one of which flips y. An enabled
 * camera registers in the world's services if no other has, and withdraws when disabled or
 * destroyed.
 */
#include "engine/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {

void Camera::set_orthographic_size(float half_height) {
    // The negated test also refuses NaN, which fails the comparison; the mappings divide by this
    // size.
    if (!(half_height > 0.0f) || !std::isfinite(half_height)) {
        log_warn("camera: orthographic size must be positive");
        return;
    }
    size_ = half_height;
}

// With size 640 and the camera at the origin, half_w is 360, so (180, 320) gives (0.75, 0.75),
// then (540, 320) on screen.
Vec2 Camera::world_to_viewport(Vec2 world) const {
    Vec2 c = node().position();
    float half_w = size_ * aspect();
    return {(world.x - c.x) / (2.0f * half_w) + 0.5f, (world.y - c.y) / (2.0f * size_) + 0.5f};
}

Vec2 Camera::viewport_to_world(Vec2 viewport) const {
    Vec2 c = node().position();
    float half_w = size_ * aspect();
    return {c.x + (viewport.x - 0.5f) * 2.0f * half_w, c.y + (viewport.y - 0.5f) * 2.0f * size_};
}

Vec2 Camera::viewport_to_screen(Vec2 viewport) {
    return {viewport.x * static_cast<float>(kVirtualWidth), (1.0f - viewport.y) * static_cast<float>(kVirtualHeight)};
}

Vec2 Camera::screen_to_viewport(Vec2 screen) {
    return {screen.x / static_cast<float>(kVirtualWidth), 1.0f - screen.y / static_cast<float>(kVirtualHeight)};
}

Vec2 Camera::world_to_screen(Vec2 world) const { return viewport_to_screen(world_to_viewport(world)); }

Vec2 Camera::screen_to_world(Vec2 screen) const { return viewport_to_world(screen_to_viewport(screen)); }

Rect Camera::world_rect_to_screen(Vec2 centre, Vec2 size) const {
    Vec2 c = world_to_screen(centre);
    // One scale serves both axes because aspect() comes from the same virtual screen.
    float ppu = pixels_per_unit();
    float w = std::fabs(size.x) * ppu;
    float h = std::fabs(size.y) * ppu;
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void Camera::set_shake(Vec2 world_offset) {
    // A non-finite offset clears the shake instead of keeping the last one.
    shake_ = std::isfinite(world_offset.x) && std::isfinite(world_offset.y) ? world_offset : Vec2{};
}

Camera::Pixels Camera::shake_pixels() const {
    // Bounded to a screen so the rounding cannot overflow.
    const float limit = static_cast<float>(kVirtualHeight);
    const float ppu = pixels_per_unit();
    return {static_cast<int>(std::lround(std::clamp(shake_.x * ppu, -limit, limit))),
            static_cast<int>(std::lround(std::clamp(-shake_.y * ppu, -limit, limit)))};
}

Camera* Camera::main(World& world) { return world.services().get<Camera>(); }

void Camera::on_enable() {
    if (world().services().get<Camera>() == nullptr) world().services().set<Camera>(this);
}

// A camera that never became the main one also gets here, so it passes itself to be compared.
void Camera::on_disable() { world().services().remove_if_same<Camera>(this); }

void Camera::on_destroy() { world().services().remove_if_same<Camera>(this); }

}  // namespace eng
