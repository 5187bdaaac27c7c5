#pragma once

#include "engine/behaviour.hpp"
#include "engine/render_types.hpp"
#include "engine/vec2.hpp"

namespace eng {

class World;

// Orthographic camera looking at its node's world position (y up). It
// shows `orthographic_size` world units above and below its centre across
// the virtual 720 x 1280 screen; rotation is not applied.
//
// Three spaces: world (y up), viewport (0..1, origin bottom-left) and
// screen (virtual units, origin top-left, y down, as Input reports).
class Camera : public Behaviour {
public:
    static constexpr float kDefaultSize = 640.0f;  // one world unit per screen unit

    float orthographic_size() const { return size_; }
    // Non-positive or non-finite sizes are refused (kept as they were).
    void set_orthographic_size(float half_height);
    static constexpr float aspect() { return static_cast<float>(kVirtualWidth) / static_cast<float>(kVirtualHeight); }
    // Screen units per world unit.
    float pixels_per_unit() const { return static_cast<float>(kVirtualHeight) * 0.5f / size_; }

    Vec2 world_to_viewport(Vec2 world) const;
    Vec2 viewport_to_world(Vec2 viewport) const;
    Vec2 world_to_screen(Vec2 world) const;
    Vec2 screen_to_world(Vec2 screen) const;
    static Vec2 viewport_to_screen(Vec2 viewport);
    static Vec2 screen_to_viewport(Vec2 screen);

    // A world-space rectangle (centre, size) as the screen rectangle it covers.
    Rect world_rect_to_screen(Vec2 centre, Vec2 size) const;

    // A shake: the renderers draw the world layers (everything below the
    // interface) moved by this many world units, rounded to whole screen
    // pixels, so a shaking frame moves the world's picture instead of
    // drawing it again. The mappings above stay at the camera's rest.
    void set_shake(Vec2 world_offset);
    Vec2 shake() const { return shake_; }
    struct Pixels {
        int x = 0, y = 0;  // screen pixels, y down
        bool operator==(const Pixels&) const = default;
    };
    Pixels shake_pixels() const;

    // The main camera: the first camera enabled in the world (set on enable,
    // handed to no one when it goes; the next camera enabled takes over).
    static Camera* main(World& world);

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    float size_ = kDefaultSize;
    Vec2 shake_{};
};

}  // namespace eng
