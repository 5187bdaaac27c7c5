#include "engine/window_frontend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/log.hpp"
#include "engine/render_sdl_canvas.hpp"
#include "engine/screenshot.hpp"
#include "engine/systems.hpp"
#include "engine/world.hpp"

namespace eng {

// Shared by the front end and the renderer it installs, so that whichever
// goes last closes the window.
struct WindowFrontend::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // the virtual screen
    std::unique_ptr<detail::SdlCanvas> canvas;
    std::unique_ptr<FontLibrary> own_fonts;
    bool vsync = false;
    bool video_owned = false;
    long long frames = 0;

    ~State() {
        canvas.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (video_owned) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Letterbox letterbox_pixels() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return compute_letterbox(w, h);
    }
};

namespace {

class WindowRenderer : public Renderer, public FrameSource {
public:
    explicit WindowRenderer(std::shared_ptr<WindowFrontend::State> state) : state_(std::move(state)) {}

    void render(World& world) override;
    bool capture_frame(Image& out) override;

private:
    std::shared_ptr<WindowFrontend::State> state_;
};

}  // namespace
}  // namespace eng

// The renderer needs State's definition; keep it in this file.
namespace eng {
namespace {

void WindowRenderer::render(World& world) {
    auto& s = *state_;
    FontLibrary* fonts = world.services().get<FontLibrary>();
    if (!fonts) {
        if (!s.own_fonts) s.own_fonts = std::make_unique<FontLibrary>();
        fonts = s.own_fonts.get();
    }
    SDL_SetRenderTarget(s.renderer, s.target);
    s.canvas->draw_world(world, fonts);
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    Letterbox box = s.letterbox_pixels();
    SDL_FRect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopyF(s.renderer, s.target, nullptr, &dst);
    SDL_RenderPresent(s.renderer);
    ++s.frames;
}

bool WindowRenderer::capture_frame(Image& out) {
    auto& s = *state_;
    if (s.frames == 0) return false;
    Image image(kVirtualWidth, kVirtualHeight);
    SDL_SetRenderTarget(s.renderer, s.target);
    int rc = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), kVirtualWidth * 4);
    SDL_SetRenderTarget(s.renderer, nullptr);
    if (rc != 0) {
        log_error(std::string("screenshot: cannot read the window's frame: ") + SDL_GetError());
        return false;
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    out = std::move(image);
    return true;
}

std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_F11: return Key::F11;
        case SDLK_F12: return Key::F12;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        default:
            if (code >= SDLK_a && code <= SDLK_z) return letter_key(static_cast<char>(code));
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<WindowFrontend> WindowFrontend::create(World& world, const WindowOptions& options, std::string& error) {
    if (!options.video_driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.video_driver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; unless one
    // was asked for by name, that is no window at all and the game runs headless.
    if (options.video_driver.empty()) {
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string_view name = driver ? driver : "";
        if (name == "offscreen" || name == "dummy") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            error = "no display (video driver " + std::string(name) + ")";
            return nullptr;
        }
    }
    auto state = std::make_shared<State>();
    state->video_owned = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = std::clamp(options.width, 90, 8192);
    int h = std::clamp(options.height, 160, 8192);
    state->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!state->window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(state->window, 90, 160);
    // Accelerated with vsync if asked, then without, then in software.
    std::vector<Uint32> tries;
    if (!options.software_renderer) {
        if (options.vsync) tries.push_back(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        tries.push_back(SDL_RENDERER_ACCELERATED);
    }
    tries.push_back(SDL_RENDERER_SOFTWARE);
    for (Uint32 f : tries) {
        state->renderer = SDL_CreateRenderer(state->window, -1, f);
        if (!state->renderer) continue;
        state->target = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          kVirtualWidth, kVirtualHeight);
        if (state->target) {
            state->vsync = (f & SDL_RENDERER_PRESENTVSYNC) != 0;
            break;
        }
        SDL_DestroyRenderer(state->renderer);
        state->renderer = nullptr;
    }
    if (!state->renderer) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(state->target, SDL_ScaleModeLinear);
    state->canvas = std::make_unique<detail::SdlCanvas>(state->renderer);
    SDL_StartTextInput();

    std::unique_ptr<WindowFrontend> frontend(new WindowFrontend(world, state, options));
    world.set_renderer(std::make_unique<WindowRenderer>(state));
    world.services().set<WindowFrontend>(frontend.get());
    return frontend;
}

WindowFrontend::WindowFrontend(World& world, std::shared_ptr<State> state, const WindowOptions& options)
    : world_(world), state_(std::move(state)), options_(options), fullscreen_(options.fullscreen) {
    set_target_fps(options.target_fps);
    last_ticks_ = SDL_GetTicks64();
}

WindowFrontend::~WindowFrontend() {
    world_.services().remove_if_same<WindowFrontend>(this);
    // The world's renderer shares the window state; without a front end it
    // would draw to a window nobody pumps, so it goes too.
    if (dynamic_cast<WindowRenderer*>(world_.renderer())) world_.set_renderer(nullptr);
    SDL_StopTextInput();
}

bool WindowFrontend::vsync() const { return state_->vsync; }

bool WindowFrontend::set_vsync(bool on) {
    if (SDL_RenderSetVSync(state_->renderer, on ? 1 : 0) != 0) return false;
    state_->vsync = on;
    return true;
}

void WindowFrontend::set_target_fps(int fps) { target_fps_ = std::clamp(fps, 10, 240); }

void WindowFrontend::set_fullscreen(bool on) {
    if (SDL_SetWindowFullscreen(state_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_warn(std::string("window: cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

Letterbox WindowFrontend::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(state_->window, &w, &h);
    return compute_letterbox(w, h);
}

void WindowFrontend::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.app_pause(paused);
}

void feed_key_event(Input& input, const WindowEvent& e) {
    using K = WindowEvent::Kind;
    switch (e.kind) {
        case K::Back:
            if (!e.repeat) input.feed_back();
            break;
        case K::Key:
            if (!e.repeat) input.feed_key_down(e.key);
            input.feed_key(e.key);
            break;
        case K::KeyUp: input.feed_key_up(e.key); break;
        default: break;
    }
}

bool WindowFrontend::handle(const WindowEvent& e) {
    Input& input = world_.input();
    using K = WindowEvent::Kind;
    switch (e.kind) {
        case K::Quit: return false;
        case K::PointerDown: input.feed_pointer_down(letterbox().window_to_screen(e.position)); break;
        case K::PointerMove: input.feed_pointer_move(letterbox().window_to_screen(e.position)); break;
        case K::PointerUp: input.feed_pointer_up(letterbox().window_to_screen(e.position)); break;
        case K::Wheel:
            if (std::isfinite(e.wheel)) input.feed_wheel(e.wheel);
            break;
        case K::Key:
            if ((e.key == Key::F11 || e.key == Key::F12) && e.repeat) break;
            if (e.key == Key::F11) set_fullscreen(!fullscreen_);
            if (e.key == Key::F12) {
                auto path = default_screenshot_path(options_.screenshot_dir);
                if (save_screenshot(world_, path)) last_screenshot_ = path;
            }
            feed_key_event(input, e);
            break;
        case K::Back:
        case K::KeyUp: feed_key_event(input, e); break;
        case K::Text: input.feed_text(e.text); break;
        case K::Minimised:
            minimised_ = true;
            set_paused(true);
            break;
        case K::Restored:
            minimised_ = false;
            set_paused(!focused_);
            break;
        case K::FocusLost:
            focused_ = false;
            input.release_keys();  // its key-up goes to another window
            set_paused(true);
            break;
        case K::FocusGained:
            focused_ = true;
            set_paused(minimised_);
            break;
        case K::Resized: break;  // the letterbox is worked out from the size each time
    }
    return true;
}

bool WindowFrontend::pump() {
    SDL_Event ev;
    bool open = true;
    while (SDL_PollEvent(&ev)) {
        WindowEvent e;
        bool ours = true;
        switch (ev.type) {
            case SDL_QUIT: e.kind = WindowEvent::Kind::Quit; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT) {
                    ours = false;
                    break;
                }
                e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::PointerDown : WindowEvent::Kind::PointerUp;
                e.position = {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
                break;
            case SDL_MOUSEMOTION:
                e.kind = WindowEvent::Kind::PointerMove;
                e.position = {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)};
                break;
            case SDL_MOUSEWHEEL:
                e.kind = WindowEvent::Kind::Wheel;
                e.wheel = ev.wheel.preciseY * (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                break;
            case SDL_TEXTINPUT:
                e.kind = WindowEvent::Kind::Text;
                e.text = ev.text.text;
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode code = ev.key.keysym.sym;
                e.repeat = ev.key.repeat != 0;
                if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
                    e.kind = WindowEvent::Kind::Back;
                } else if (code == SDLK_v && (ev.key.keysym.mod & KMOD_CTRL) != 0) {
                    ours = false;
                    if (SDL_HasClipboardText()) {
                        char* clip = SDL_GetClipboardText();
                        if (clip) {
                            e.kind = WindowEvent::Kind::Text;
                            e.text = clip;
                            SDL_free(clip);
                            ours = !e.text.empty();
                        }
                    }
                } else if (auto key = key_of(code)) {
                    e.kind = WindowEvent::Kind::Key;
                    e.key = *key;
                } else {
                    ours = false;
                }
                break;
            }
            case SDL_KEYUP:
                if (auto key = key_of(ev.key.keysym.sym)) {
                    e.kind = WindowEvent::Kind::KeyUp;
                    e.key = *key;
                } else {
                    ours = false;
                }
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: e.kind = WindowEvent::Kind::Minimised; break;
                    case SDL_WINDOWEVENT_RESTORED: e.kind = WindowEvent::Kind::Restored; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: e.kind = WindowEvent::Kind::FocusLost; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = WindowEvent::Kind::FocusGained; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: e.kind = WindowEvent::Kind::Resized; break;
                    default: ours = false; break;
                }
                break;
            default: ours = false; break;
        }
        if (ours && !handle(e)) open = false;
    }
    return open;
}

float WindowFrontend::frame_seconds() {
    const std::uint64_t frame_ms = 1000u / static_cast<std::uint64_t>(target_fps_);
    std::uint64_t now = SDL_GetTicks64();
    if (now - last_ticks_ < frame_ms) {
        SDL_Delay(static_cast<Uint32>(frame_ms - (now - last_ticks_)));
        now = SDL_GetTicks64();
    }
    float seconds = static_cast<float>(now - last_ticks_) / 1000.0f;
    last_ticks_ = now;
    return seconds;
}

}  // namespace eng
