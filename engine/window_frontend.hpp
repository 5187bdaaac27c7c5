#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input.hpp"
#include "engine/vec2.hpp"
#include "engine/window_letterbox.hpp"

namespace eng {

class World;
struct Image;

struct WindowOptions {
    std::string title = "Idle Shooter";
    int width = 450;  // initial window size in window units
    int height = 800;
    bool fullscreen = false;
    bool vsync = true;
    int target_fps = 60;
    // Where F12 writes its screenshots.
    std::filesystem::path screenshot_dir = ".";
    // SDL video driver to ask for ("dummy" in tests); empty: SDL's choice.
    std::string video_driver;
    // Draw without the graphics card (no GL driver loaded): the engine's own
    // rasteriser draws into the window's surface, sending only what changed.
    // Also taken with SDL_RENDER_DRIVER=software in the environment, and when
    // no accelerated renderer can be made.
    bool software_renderer = false;
};

// One window event, in the front end's own terms (SDL's are translated).
struct WindowEvent {
    enum class Kind {
        Quit,
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Back,
        Key,
        KeyUp,
        Text,
        Minimised,
        Restored,
        FocusLost,
        FocusGained,
        Resized,
        Exposed  // uncovered: the window's picture is sent again whole
    };
    WindowEvent() = default;
    explicit WindowEvent(Kind k, Vec2 p = {}) : kind(k), position(p) {}

    Kind kind = Kind::Quit;
    Vec2 position{};     // window units, for pointer events
    float wheel = 0.0f;  // steps, positive away from the user
    Key key = Key::Enter;
    bool repeat = false;
    std::string text;
};

// The input a key event of the window gives (Escape as the back key, other
// keys as key presses and releases, repeats as repeats). The window's own
// keys (F11, F12) act besides; a scripted run without a window feeds the
// same way.
void feed_key_event(Input& input, const WindowEvent& event);

// The desktop window: an SDL window showing the virtual 720 x 1280 screen
// letter-boxed at any size (resizable, F11 full screen), vsync and a target
// frame rate, the mouse as the finger (its wheel for scrolling), Escape as the back key, Ctrl+V as
// paste, minimise and focus loss as the app pause, F12 as a screenshot.
// It installs its renderer into the world and registers itself as a
// service so the game can set the frame rate.
class WindowFrontend {
public:
    // nullptr with `error` when no window can be made (no display, no video
    // driver); the caller then runs headless.
    static std::unique_ptr<WindowFrontend> create(World& world, const WindowOptions& options, std::string& error);
    ~WindowFrontend();
    WindowFrontend(const WindowFrontend&) = delete;
    WindowFrontend& operator=(const WindowFrontend&) = delete;

    // Feeds the waiting events into the world's input; false once the player
    // closed the window.
    bool pump();
    // Handles one event (pump's work; tests feed events directly). False for Quit.
    bool handle(const WindowEvent& event);
    // Waits out the rest of the frame at the target rate and returns the real
    // seconds since the previous call.
    float frame_seconds();

    // 30 or 60 as the game sets it; other values are clamped to 10..240.
    void set_target_fps(int fps);
    int target_fps() const { return target_fps_; }
    bool vsync() const;
    // Switches waiting for the display's refresh; false (and vsync() as it
    // was) when the renderer cannot.
    bool set_vsync(bool on);
    void set_fullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    bool paused() const { return paused_; }
    // Where the virtual screen sits in the window now.
    Letterbox letterbox() const;
    // The window's own pixels at its size, bars included, as last sent to the
    // display (drawing without the graphics card only; false otherwise).
    bool capture_window(Image& out) const;
    // Last F12 screenshot path ("" when none yet).
    const std::filesystem::path& last_screenshot() const { return last_screenshot_; }

    // Window, renderer and canvas, shared with the renderer it installs.
    struct State;

private:
    WindowFrontend(World& world, std::shared_ptr<State> state, const WindowOptions& options);
    void set_paused(bool paused);

    World& world_;
    std::shared_ptr<State> state_;
    WindowOptions options_;
    int target_fps_ = 60;
    bool fullscreen_ = false;
    bool paused_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    std::uint64_t last_ticks_ = 0;
    std::filesystem::path last_screenshot_;
};

}  // namespace eng
