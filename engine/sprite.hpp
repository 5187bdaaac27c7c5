#pragma once

#include <string>

#include "engine/behaviour.hpp"
#include "engine/render_context.hpp"

namespace eng {

// A world-space picture on its node, drawn through the main camera with the
// node's position, rotation and scale. Sprites draw below the interface, in
// sorting order (lower first); the art comes from the name.
class Sprite : public Behaviour, public Drawable {
public:
    Sprite() = default;
    explicit Sprite(std::string name, Vec2 size = {64.0f, 64.0f}) : name_(std::move(name)), size_(size) {}

    const std::string& sprite_name() const { return name_; }
    void set_sprite_name(std::string name) { name_ = std::move(name); }
    // Size in world units before the node's scale.
    Vec2 size() const { return size_; }
    void set_size(Vec2 size) { size_ = size; }
    Rgba tint() const { return look_.tint; }
    void set_tint(Rgba tint) { look_.tint = tint; }
    float alpha() const { return look_.alpha; }
    void set_alpha(float alpha);
    bool flip_x() const { return look_.flip_x; }
    void set_flip_x(bool flip) { look_.flip_x = flip; }
    bool flip_y() const { return look_.flip_y; }
    void set_flip_y(bool flip) { look_.flip_y = flip; }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

    // The screen rectangle it covers with the main camera (or, with no camera,
    // the default camera at the origin).
    Rect screen_rect() const;

    DrawKey draw_key() const override { return {DrawKey::kWorldLayer, static_cast<float>(sorting_order_)}; }
    bool draw_visible() const override { return !name_.empty() && look_.alpha > 0.0f && look_.tint.a > 0; }
    void draw(RenderContext& context) override;

private:
    std::string name_;
    Vec2 size_{64.0f, 64.0f};
    SpriteLook look_{};
    int sorting_order_ = 0;
};

}  // namespace eng
