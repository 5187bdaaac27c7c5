/*
 * Provides the two front ends of the main loop: one with a fixed frame time and no events, and one
 * that forwards to the SDL window. run_game tries the window first and takes the headless one when
 * it gets nullptr. Keys from a script enter through deliver_key in both.
 */
#include "app/frontend.hpp"

#include "engine/log.hpp"
#include "engine/screenshot.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"

namespace app {
namespace {

class HeadlessFrontend : public Frontend {
public:
    explicit HeadlessFrontend(float dt) : dt_(dt) {}
    // A headless run is never closed from here; it ends by script, limit, quit request or signal.
    bool pump(eng::World&) override { return true; }
    float frame_seconds() override { return dt_; }
    void deliver_key(eng::World& world, const eng::WindowEvent& e) override {
        // Only the first press acts: repeats and releases are left out, so one key stroke saves
        // one picture.
        if (e.kind == eng::WindowEvent::Kind::Key && !e.repeat) {
            if (e.key == eng::Key::F11) eng::log_info("F11: no window to switch to full screen");
            if (e.key == eng::Key::F12) {
                const auto& dir = world.launch().profile_dir;
                eng::save_screenshot(world,
                                     eng::default_screenshot_path(dir.empty() ? std::filesystem::path(".") : dir));
            }
        }
        // Reached for every event, F11 and F12 included, so the world's input sees those keys too.
        eng::feed_key_event(world.input(), e);
    }

private:
    float dt_;
};

}  // namespace

std::unique_ptr<Frontend> make_headless_frontend(float dt) { return std::make_unique<HeadlessFrontend>(dt); }

namespace {
// The SDL window (engine/window_frontend.hpp) behind the main loop's interface.
class WindowFrontendAdapter : public Frontend {
public:
    explicit WindowFrontendAdapter(std::unique_ptr<eng::WindowFrontend> window) : window_(std::move(window)) {}
    bool pump(eng::World&) override { return window_->pump(); }
    float frame_seconds() override { return window_->frame_seconds(); }
    void deliver_key(eng::World&, const eng::WindowEvent& e) override { window_->handle(e); }

private:
    std::unique_ptr<eng::WindowFrontend> window_;
};
}  // namespace

std::unique_ptr<Frontend> make_window_frontend(eng::World& world, const Options&, std::string& error) {
    eng::WindowOptions window;
    // Read from the world's launch options, not from Options, so launch().profile_dir must be
    // filled in before this call.
    window.screenshot_dir =
        world.launch().profile_dir.empty() ? std::filesystem::path(".") : world.launch().profile_dir;
    auto w = eng::WindowFrontend::create(world, window, error);
    if (!w) return nullptr;
    return std::make_unique<WindowFrontendAdapter>(std::move(w));
}

}  // namespace app
