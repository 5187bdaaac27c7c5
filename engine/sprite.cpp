/*
 * Turns a sprite's node, size and look into a screen rectangle and a final look, and hands both to
 * the render context. draw takes place and size from screen_rect and adds mirroring and rotation
 * itself.
 */
#include "engine/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace eng {

// NaN is caught first, because clamp would let it through.
void Sprite::set_alpha(float alpha) { look_.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

Rect Sprite::screen_rect() const {
    Vec2 scale = node().scale();
    Vec2 world_size{size_.x * scale.x, size_.y * scale.y};
    if (const Camera* cam = Camera::main(world())) return cam->world_rect_to_screen(node().position(), world_size);
    // No camera: the default one, at the origin.
    Vec2 p = node().position();
    float w = std::fabs(world_size.x);
    float h = std::fabs(world_size.y);
    // World y points up and screen y down: a 64 x 64 sprite at the origin gets {328, 608, 64, 64}.
    float cx = p.x + static_cast<float>(kVirtualWidth) * 0.5f;
    float cy = static_cast<float>(kVirtualHeight) * 0.5f - p.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

void Sprite::draw(RenderContext& context) {
    SpriteLook look = look_;
    Vec2 scale = node().scale();
    // A negative scale mirrors, as it would in the world.
    if (scale.x < 0.0f) look.flip_x = !look.flip_x;
    if (scale.y < 0.0f) look.flip_y = !look.flip_y;
    look.rotation = node().rotation();
    context.draw_sprite(name_, screen_rect(), look);
}

}  // namespace eng
