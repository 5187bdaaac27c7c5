#pragma once

#include <memory>
#include <string>

#include "app/options.hpp"

namespace eng {
class World;
struct WindowEvent;
}  // namespace eng

namespace app {

// What drives the main loop's frames: a window (events, real frame time,
// drawing) or nothing at all (fixed frame time).
class Frontend {
public:
    virtual ~Frontend() = default;
    // Feeds this frame's events into the world's input; false when the player
    // closed the window.
    virtual bool pump(eng::World& world) = 0;
    // Real seconds the coming frame covers.
    virtual float frame_seconds() = 0;
    // A key event as the window delivers it (the script command "key"): the
    // window handles it as its own, with its F11 and F12; without one the
    // same input goes in, F12 writes the screenshot into the profile folder and
    // F11 has no window to change.
    virtual void deliver_key(eng::World& world, const eng::WindowEvent& event) = 0;
};

// Fixed frame time, no events.
std::unique_ptr<Frontend> make_headless_frontend(float dt);

// The one place a window back end plugs in (it may also install a renderer
// into the world). nullptr while there is none, or with `error` when it could
// not start.
std::unique_ptr<Frontend> make_window_frontend(eng::World& world, const Options& options, std::string& error);

}  // namespace app
