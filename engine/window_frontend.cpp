/*
 * Runs the game in an SDL window: it creates the window, turns SDL events into engine input, shows
 * the world's frames and paces the loop. create settles on one of two drawing paths, an SDL
 * renderer with a target texture or the engine's rasteriser with the window's surface, and
 * installs a WindowRenderer in the world. That renderer and the front end share one State, which
 * holds the SDL handles and tells both which path is in use. pump passes events to handle, while
 * drawing is started separately through the renderer.
 */
#include "engine/window_frontend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/log.hpp"
#include "engine/render_rows.hpp"
#include "engine/render_scale.hpp"
#include "engine/render_sdl_canvas.hpp"
#include "engine/render_soft_canvas.hpp"
#include "engine/screenshot.hpp"
#include "engine/systems.hpp"
#include "engine/world.hpp"

namespace eng {

// Shared by the front end and the renderer it installs, so that whichever
// goes last closes the window.
struct WindowFrontend::State {
    SDL_Window* window = nullptr;
    // With a graphics card: an SDL renderer drawing into a target texture.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;  // the virtual screen
    std::unique_ptr<detail::SdlCanvas> canvas;
    // Without one: the engine's rasteriser keeps the frame, and the parts that
    // changed go into the window's surface and to the display.
    std::unique_ptr<detail::SoftCanvas> soft;
    // Whichever canvas there is, making art and text ahead (the warm-up).
    std::unique_ptr<PrepareContext> prepare;
    // Only compared, not drawn through: another surface than last time does not hold the last
    // picture, so the frame must go whole.
    SDL_Surface* shown_surface = nullptr;  // the surface last drawn into
    int shown_w = 0, shown_h = 0;
    // True at the start so that the first frame goes whole. A resize, an exposure or a frame
    // without a surface sets it again.
    bool repaint = true;  // send the whole picture next frame
    // Window rectangles copied in the current frame, which SDL is then asked to show; emptied
    // before each copy.
    std::vector<SDL_Rect> sent;
    std::vector<std::uint8_t> scaled;  // a band of one scaled rectangle's rows, RGBA, for SDL to convert
    detail::ScaleBuffers scale;        // the scaled copy's taps and rows
    std::unique_ptr<FontLibrary> own_fonts;
    bool vsync = false;
    // Set once State is responsible for giving back the video subsystem.
    bool video_owned = false;
    // Zero means there is no frame to capture yet and no prepare context to hand out.
    long long frames = 0;

    // The order matters: prepare works on a canvas, and the SDL canvas on the renderer, so these
    // go before the handles, and the video subsystem goes last. The members' own destructors would
    // run only after this body, when the renderer is already gone.
    ~State() {
        prepare.reset();
        canvas.reset();
        soft.reset();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (video_owned) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Measured in output pixels, which on a high-density display can outnumber the window units
    // that WindowFrontend::letterbox uses. Needs a renderer, so it serves the texture path only.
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
    // Gives nullptr until one frame has been rendered.
    PrepareContext* prepare_context() override { return state_->frames > 0 ? state_->prepare.get() : nullptr; }
    void scene_loaded() override {
        if (state_->soft) state_->soft->scene_loaded();
    }

private:
    std::shared_ptr<WindowFrontend::State> state_;
};

}  // namespace
}  // namespace eng

// The renderer needs State's definition; keep it in this file.
namespace eng {
namespace {

// Rows of a scaled rectangle made before SDL converts them into a surface
// of neither of our own orders.
constexpr int kScaledBandRows = 16;

// The 32-bit formats whose bytes our own loops write: the frame's, or it
// with red and blue swapped.
std::optional<detail::RowOrder> row_order(const SDL_Surface* surf) {
    // SDL names these packed formats from the highest byte down, so on a little-endian machine
    // ABGR8888 lies in memory as R, G, B, A, the frame's own order. On a big-endian one no format
    // matches here, and SDL converts.
    const Uint32 format = surf->format->format;
    if constexpr (std::endian::native == std::endian::little) {
        if (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888) return detail::RowOrder::Same;
        if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888)
            return detail::RowOrder::SwapRedBlue;
    }
    return std::nullopt;
}

// The frame's RGBA rows into the surface's format: our own loop for the
// formats of row_order, SDL's general conversion for any other (said once
// in the log).
void convert_rows(const std::uint8_t* src, int src_pitch, SDL_Surface* surf, std::uint8_t* dst, int w, int h) {
    const Uint32 format = surf->format->format;
    const std::optional<detail::RowOrder> order = row_order(surf);
    if (order) {
        detail::copy_rows(src, static_cast<std::size_t>(src_pitch), dst, static_cast<std::size_t>(surf->pitch), w, h,
                          *order);
        return;
    }
    // Remembers the last format reported, so the message comes once and not with each rectangle,
    // and again only if the format changes.
    static Uint32 told = SDL_PIXELFORMAT_UNKNOWN;
    if (told != format) {
        told = format;
        log_info(std::string("window: the surface's pixel format ") + SDL_GetPixelFormatName(format) +
                 " is converted by SDL, more slowly");
    }
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, src, src_pitch, format, dst, surf->pitch);
}

// Copies the virtual screen's pixels `area` into the window's surface at the
// letterbox, scaled bilinearly unless the box is the screen's own size, and
// notes the window rectangle to send.
void copy_to_surface(WindowFrontend::State& s, SDL_Surface* surf, const Letterbox& box,
                     const detail::SoftCanvas::IRect& area) {
    const Image& frame = s.soft->frame();
    const int fw = frame.width;
    const int bx0 = static_cast<int>(std::floor(box.x)), by0 = static_cast<int>(std::floor(box.y));
    // A plain copy needs whole offsets as well as scale 1: a box starting at 10.5 takes the scaled
    // path.
    const bool exact = box.scale == 1.0f && static_cast<float>(bx0) == box.x && static_cast<float>(by0) == box.y;
    SDL_Rect out{};
    if (exact) {
        out = {bx0 + area.x0, by0 + area.y0, area.x1 - area.x0, area.y1 - area.y0};
        SDL_Rect clipped{};
        SDL_Rect whole{0, 0, surf->w, surf->h};
        // Part of the area may lie outside the surface, and the copy below does no bounds check of
        // its own.
        if (!SDL_IntersectRect(&out, &whole, &clipped)) return;
        // Taking the box's offset off again gives the frame pixel: with by0 = 40, area row 100
        // goes to window row 140, and 140 - 40 reads row 100. Clipping at the top or left thus
        // moves the source start along.
        const std::uint8_t* src =
            frame.rgba.data() + (static_cast<std::size_t>(clipped.y - by0) * static_cast<std::size_t>(fw) +
                                 static_cast<std::size_t>(clipped.x - bx0)) *
                                    4u;
        auto* dst = static_cast<std::uint8_t*>(surf->pixels) + static_cast<std::size_t>(clipped.y) * surf->pitch +
                    static_cast<std::size_t>(clipped.x) * surf->format->BytesPerPixel;
        convert_rows(src, fw * 4, surf, dst, clipped.w, clipped.h);
        s.sent.push_back(clipped);
        return;
    }
    // Window pixels whose two-by-two source taps may touch the area.
    const float sc = box.scale;
    // Written as a negation so that a NaN scale is turned away along with zero and negative ones.
    if (!(sc > 0.0f)) return;
    // The limits of the box within the surface; without them the margin added below could spill
    // into the bars or past the edge.
    const int lx0 = std::max(0, bx0), ly0 = std::max(0, by0);
    const int lx1 = std::min(surf->w, static_cast<int>(std::ceil(box.x + box.w)));
    const int ly1 = std::min(surf->h, static_cast<int>(std::ceil(box.y + box.h)));
    // The area is widened by one source pixel on each side, because bilinear taps blend neighbours
    // and a changed pixel also alters window pixels just outside it. With scale 0.5, box.x 0 and
    // an area from 100 to 200, x0 is floor(49.5) = 49 and x1 is ceil(100.5) = 101.
    const int x0 = std::max(lx0, static_cast<int>(std::floor(box.x + static_cast<float>(area.x0 - 1) * sc)));
    const int y0 = std::max(ly0, static_cast<int>(std::floor(box.y + static_cast<float>(area.y0 - 1) * sc)));
    const int x1 = std::min(lx1, static_cast<int>(std::ceil(box.x + static_cast<float>(area.x1 + 1) * sc)));
    const int y1 = std::min(ly1, static_cast<int>(std::ceil(box.y + static_cast<float>(area.y1 + 1) * sc)));
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    auto* dst = static_cast<std::uint8_t*>(surf->pixels) + static_cast<std::size_t>(y0) * surf->pitch +
                static_cast<std::size_t>(x0) * surf->format->BytesPerPixel;
    if (const std::optional<detail::RowOrder> order = row_order(surf)) {
        detail::scale_rect(frame, box.x, box.y, sc, x0, y0, w, h, dst, static_cast<std::size_t>(surf->pitch), *order,
                           s.scale);
    } else {
        // A format of neither order: a band of rows at a time through SDL's
        // conversion, so the buffer stays a few rows high.
        const int band_rows = std::min(h, kScaledBandRows);
        // The buffer stays in State, so later frames can reuse its memory.
        s.scaled.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(band_rows) * 4u);
        // The last band may be shorter: 40 rows go as 16, 16 and 8.
        for (int band = 0; band < h; band += band_rows) {
            const int rows = std::min(band_rows, h - band);
            // The band's place in the window is passed along, so its rows sample the frame just as
            // they would in a single pass, and no seam shows.
            detail::scale_rect(frame, box.x, box.y, sc, x0, y0 + band, w, rows, s.scaled.data(),
                               static_cast<std::size_t>(w) * 4u, detail::RowOrder::Same, s.scale);
            convert_rows(s.scaled.data(), w * 4, surf, dst + static_cast<std::size_t>(band) * surf->pitch, w, rows);
        }
    }
    out = {x0, y0, w, h};
    s.sent.push_back(out);
}

void render_to_surface(WindowFrontend::State& s, World& world, FontLibrary* fonts) {
    // Drawn before the surface is asked for, so capture_frame has a current picture even while
    // nothing can be shown.
    s.soft->draw_world(world, fonts);
    // Asked for on each frame, since SDL invalidates the window's surface when the window is
    // resized.
    SDL_Surface* surf = SDL_GetWindowSurface(s.window);
    // Nothing to show into (minimised, or the display went): the changes
    // drawn meanwhile are not sent, so the next picture goes whole.
    if (!surf || surf->w <= 0 || surf->h <= 0 || (SDL_MUSTLOCK(surf) && SDL_LockSurface(surf) != 0)) {
        s.repaint = true;
        return;
    }
    // The changed areas suffice only if this very surface, at this size, already holds the
    // previous picture.
    const bool whole = s.repaint || surf != s.shown_surface || surf->w != s.shown_w || surf->h != s.shown_h;
    const Letterbox box = compute_letterbox(surf->w, surf->h);
    s.sent.clear();
    if (whole) {
        SDL_FillRect(surf, nullptr, SDL_MapRGB(surf->format, 0, 0, 0));  // the bars
        copy_to_surface(s, surf, box, {0, 0, kVirtualWidth, kVirtualHeight});
    } else {
        for (const auto& area : s.soft->changed()) copy_to_surface(s, surf, box, area);
    }
    if (SDL_MUSTLOCK(surf)) SDL_UnlockSurface(surf);
    if (whole) {
        SDL_UpdateWindowSurface(s.window);
    } else if (!s.sent.empty()) {
        // With nothing changed the list is empty and the display is left alone.
        SDL_UpdateWindowSurfaceRects(s.window, s.sent.data(), static_cast<int>(s.sent.size()));
    }
    s.shown_surface = surf;
    s.shown_w = surf->w;
    s.shown_h = surf->h;
    // Cleared only after the picture has been handed to SDL; the early return above leaves it set.
    s.repaint = false;
}

// Counts the frame on both paths, which is what enables capturing and preparing. On the texture
// path the world is drawn at its virtual size and then scaled into the letterbox; on the surface
// path render_to_surface does the scaling.
void WindowRenderer::render(World& world) {
    auto& s = *state_;
    FontLibrary* fonts = world.services().get<FontLibrary>();
    // Without a FontLibrary among the world's services, a private one is made on first need and
    // kept for later frames.
    if (!fonts) {
        if (!s.own_fonts) s.own_fonts = std::make_unique<FontLibrary>();
        fonts = s.own_fonts.get();
    }
    if (s.soft) {
        render_to_surface(s, world, fonts);
        ++s.frames;
        return;
    }
    SDL_SetRenderTarget(s.renderer, s.target);
    s.canvas->draw_world(world, fonts);
    // Back to the window: otherwise the clear and the copy below would go into the texture itself.
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    // Clears the whole window, so what the copy leaves uncovered stays black as the bars.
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
    if (s.soft) {
        out = s.soft->frame();
        return true;
    }
    // Filled on the side, so a failed read leaves `out` as it was.
    Image image(kVirtualWidth, kVirtualHeight);
    // Reads the texture and not the window, so the picture has the virtual size, without bars or
    // scaling.
    SDL_SetRenderTarget(s.renderer, s.target);
    int rc = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), kVirtualWidth * 4);
    SDL_SetRenderTarget(s.renderer, nullptr);
    if (rc != 0) {
        log_error(std::string("screenshot: cannot read the window's frame: ") + SDL_GetError());
        return false;
    }
    // Makes each pixel opaque, whatever alpha drawing left in the texture; index 3 is the first
    // pixel's alpha byte.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    out = std::move(image);
    return true;
}

// Both Enter keys give the same Key. The letter range works because SDL's codes for a to z are
// their ASCII values. A key with no match gives nullopt, and pump drops it.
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

// Returns null with the reason in `error` when any step fails. Once State exists, returning is
// enough to clean up, as its destructor releases whatever has been created so far; before that,
// each exit must undo its own work.
std::unique_ptr<WindowFrontend> WindowFrontend::create(World& world, const WindowOptions& options, std::string& error) {
    // SDL picks its driver during initialisation, so the hint must come first.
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
    // From here on State gives the video subsystem back, so the returns below do not call
    // SDL_QuitSubSystem themselves.
    state->video_owned = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The lower bounds, 90 x 160, are the virtual screen's shape at one eighth of its size.
    int w = std::clamp(options.width, 90, 8192);
    int h = std::clamp(options.height, 160, 8192);
    state->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!state->window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    // Holds the user's resizing to the same lower bounds as the starting size.
    SDL_SetWindowMinimumSize(state->window, 90, 160);
    // Accelerated with vsync if asked, then without; else (or when SDL's
    // choice is its software renderer) the engine's rasteriser into the
    // window's surface.
    // SDL_RENDER_DRIVER=software, SDL's own way of asking for software
    // drawing, counts as the option.
    const char* driver_hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software_asked =
        options.software_renderer || (driver_hint && SDL_strcasecmp(driver_hint, "software") == 0);
    // With vsync wanted the list is vsync, then plain; when software drawing is asked for it stays
    // empty, the loop is skipped and the renderer remains null.
    std::vector<Uint32> tries;
    if (!software_asked) {
        if (options.vsync) tries.push_back(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        tries.push_back(SDL_RENDERER_ACCELERATED);
    }
    for (Uint32 f : tries) {
        state->renderer = SDL_CreateRenderer(state->window, -1, f);
        if (!state->renderer) continue;
        SDL_RendererInfo info{};
        const bool software =
            SDL_GetRendererInfo(state->renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
        if (!software) {
            state->target = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                              kVirtualWidth, kVirtualHeight);
        }
        // The target is null both for SDL's software renderer and when the texture could not be
        // made; in either case this renderer is dropped.
        if (state->target) {
            state->vsync = (f & SDL_RENDERER_PRESENTVSYNC) != 0;
            break;
        }
        SDL_DestroyRenderer(state->renderer);
        state->renderer = nullptr;
        // A failed texture still lets the next flags be tried, but SDL's software renderer ends
        // the search.
        if (software) break;
    }
    if (state->renderer) {
        // Smooths the scaled copy, as the bilinear scaling does on the surface path.
        SDL_SetTextureScaleMode(state->target, SDL_ScaleModeLinear);
        state->canvas = std::make_unique<detail::SdlCanvas>(state->renderer);
        state->prepare = std::make_unique<detail::CanvasPrepare<detail::SdlCanvas>>(*state->canvas);
    } else {
        // The surface goes to the display as it is, not through a GL texture
        // (unless the environment says otherwise).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Fetched now so that a window that cannot be drawn into fails here, with a reason, and
        // not at the first frame.
        if (!SDL_GetWindowSurface(state->window)) {
            error = std::string("cannot draw into the window: ") + SDL_GetError();
            return nullptr;
        }
        state->soft = std::make_unique<detail::SoftCanvas>();
        state->prepare = std::make_unique<detail::CanvasPrepare<detail::SoftCanvas>>(*state->soft);
    }
    // Typed characters arrive as SDL_TEXTINPUT events only while this is on; the front end's
    // destructor turns it off.
    SDL_StartTextInput();

    std::unique_ptr<WindowFrontend> frontend(new WindowFrontend(world, state, options));
    // The renderer gets its own share of State, so the window stays open for as long as either of
    // the two lives.
    world.set_renderer(std::make_unique<WindowRenderer>(state));
    // The registry holds a plain pointer, which the destructor takes out again.
    world.services().set<WindowFrontend>(frontend.get());
    return frontend;
}

WindowFrontend::WindowFrontend(World& world, std::shared_ptr<State> state, const WindowOptions& options)
    : world_(world), state_(std::move(state)), options_(options), fullscreen_(options.fullscreen) {
    // Goes through the setter so that the option is clamped too.
    set_target_fps(options.target_fps);
    // Starts the clock here, so the first frame_seconds measures from the front end's creation.
    last_ticks_ = SDL_GetTicks64();
}

// Still reaches into the world, which must therefore outlive the front end.
WindowFrontend::~WindowFrontend() {
    world_.services().remove_if_same<WindowFrontend>(this);
    // The world's renderer shares the window state; without a front end it
    // would draw to a window nobody pumps, so it goes too.
    if (dynamic_cast<WindowRenderer*>(world_.renderer())) world_.set_renderer(nullptr);
    // state_ is released only after this body, so the video subsystem is still up here.
    SDL_StopTextInput();
}

bool WindowFrontend::vsync() const { return state_->vsync; }

// Tells whether the window is now as asked. On the surface path switching off succeeds and
// switching on fails; with a renderer, the stored flag changes only when SDL agrees.
bool WindowFrontend::set_vsync(bool on) {
    if (!state_->renderer) return !on;  // drawing into the surface has no vsync: the frame rate paces it
    if (SDL_RenderSetVSync(state_->renderer, on ? 1 : 0) != 0) return false;
    state_->vsync = on;
    return true;
}

// The lower bound also keeps the division in frame_seconds away from zero; a request for 1000
// becomes 240.
void WindowFrontend::set_target_fps(int fps) { target_fps_ = std::clamp(fps, 10, 240); }

void WindowFrontend::set_fullscreen(bool on) {
    // On failure fullscreen_ keeps its old value, so the next F11 still toggles from the real
    // state.
    if (SDL_SetWindowFullscreen(state_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_warn(std::string("window: cannot change full screen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

// Unlike capture_frame, this copies the window's surface as shown, at its own size with bars and
// scaling. It works on the surface path only and needs one rendered frame; on failure `out` is
// untouched.
bool WindowFrontend::capture_window(Image& out) const {
    const State& s = *state_;
    if (!s.soft || s.frames == 0) return false;
    SDL_Surface* surf = SDL_GetWindowSurface(s.window);
    if (!surf) return false;
    Image image(surf->w, surf->h);
    if (SDL_ConvertPixels(surf->w, surf->h, surf->format->format, surf->pixels, surf->pitch, SDL_PIXELFORMAT_RGBA32,
                          image.rgba.data(), surf->w * 4) != 0)
        return false;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    out = std::move(image);
    return true;
}

// Uses the window's size in window units, because SDL reports mouse positions in those, not in
// output pixels.
Letterbox WindowFrontend::letterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(state_->window, &w, &h);
    return compute_letterbox(w, h);
}

void WindowFrontend::set_paused(bool paused) {
    // The world hears only of changes: losing focus and then being minimised pauses it once.
    if (paused == paused_) return;
    paused_ = paused;
    world_.app_pause(paused);
}

// A held key reports going down once, while feed_key gets each repeat too, so that holding
// Backspace keeps deleting. Back ignores repeats.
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

// Returns false only for Quit; every other event leaves the window open. Pointer positions pass
// through a letterbox computed at that moment, so they match the window's current size.
bool WindowFrontend::handle(const WindowEvent& e) {
    Input& input = world_.input();
    using K = WindowEvent::Kind;
    switch (e.kind) {
        case K::Quit: return false;
        case K::PointerDown: input.feed_pointer_down(letterbox().window_to_screen(e.position)); break;
        case K::PointerMove: input.feed_pointer_move(letterbox().window_to_screen(e.position)); break;
        case K::PointerUp: input.feed_pointer_up(letterbox().window_to_screen(e.position)); break;
        case K::Wheel:
            // Infinite or NaN wheel amounts are dropped before they reach the input.
            if (std::isfinite(e.wheel)) input.feed_wheel(e.wheel);
            break;
        case K::Key:
            // Holding F11 or F12 must not toggle or capture again and again, so their repeats stop
            // here and do not reach the game either.
            if ((e.key == Key::F11 || e.key == Key::F12) && e.repeat) break;
            if (e.key == Key::F11) set_fullscreen(!fullscreen_);
            if (e.key == Key::F12) {
                auto path = default_screenshot_path(options_.screenshot_dir);
                // last_screenshot_ changes only when the file was written.
                if (save_screenshot(world_, path)) last_screenshot_ = path;
            }
            // The game receives F11 and F12 as keys too, after their action here.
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
            // Running needs both a restored and a focused window. After minimising and losing
            // focus, whichever of Restored and FocusGained comes first leaves the world paused,
            // and the second resumes it.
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
        case K::Resized:  // the letterbox is worked out from the size each time
        case K::Exposed: state_->repaint = true; break;
    }
    return true;
}

// Empties SDL's queue in one call. A quit does not stop the loop: the events behind it are still
// handled, and the result stays false.
bool WindowFrontend::pump() {
    SDL_Event ev;
    bool open = true;
    while (SDL_PollEvent(&ev)) {
        WindowEvent e;
        // Turned false for events with no engine counterpart, which are then not handed on.
        bool ours = true;
        switch (ev.type) {
            case SDL_QUIT: e.kind = WindowEvent::Kind::Quit; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT) {
                    ours = false;
                    // Leaves only the event switch, so the loop goes on with the next event.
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
                // With flipped ("natural") scrolling SDL reports the opposite sign; the factor
                // undoes that, so one direction means the same on each setup.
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
                    // Ctrl+V becomes a Text event with the clipboard's content instead of a key.
                    // It stays dropped unless there is text to paste.
                    ours = false;
                    if (SDL_HasClipboardText()) {
                        char* clip = SDL_GetClipboardText();
                        if (clip) {
                            e.kind = WindowEvent::Kind::Text;
                            e.text = clip;
                            // SDL hands the clipboard string over to the caller, who must release
                            // it with SDL_free.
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
                    case SDL_WINDOWEVENT_EXPOSED: e.kind = WindowEvent::Kind::Exposed; break;
                    default: ours = false; break;
                }
                break;
            default: ours = false; break;
        }
        // Only a false from handle closes the window; a dropped event does not reach it.
        if (ours && !handle(e)) open = false;
    }
    return open;
}

// Waits out the rest of the frame's time and returns the seconds since the previous call.
float WindowFrontend::frame_seconds() {
    // Whole milliseconds, rounded down: 60 frames a second gives 16.
    const std::uint64_t frame_ms = 1000u / static_cast<std::uint64_t>(target_fps_);
    std::uint64_t now = SDL_GetTicks64();
    // Also keeps the unsigned subtraction below from wrapping. With last_ticks_ 1000, now 1005 and
    // a 16 ms frame, the delay is 11 ms.
    if (now - last_ticks_ < frame_ms) {
        SDL_Delay(static_cast<Uint32>(frame_ms - (now - last_ticks_)));
        // Read again because the delay may last longer than asked; the returned time covers what
        // really passed.
        now = SDL_GetTicks64();
    }
    float seconds = static_cast<float>(now - last_ticks_) / 1000.0f;
    last_ticks_ = now;
    return seconds;
}

}  // namespace eng
