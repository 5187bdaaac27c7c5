#pragma once

// Private to engine/: the drawing shared by the window and software back ends.
// SDL types are only declared here, never included.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render_canvas_shared.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class FontLibrary;
class World;

namespace detail {

// Draws a frame's drawables onto an SDL renderer whose target is the
// virtual 720 x 1280 screen. Generated art and rasterised text are kept as
// textures: art for the renderer's lifetime, text while it keeps being used.
class SdlCanvas : public RenderContext {
public:
    static constexpr Rgba kClearColor{18, 20, 28, 255};
    static constexpr std::size_t kMaxTextEntries = 2048;

    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Clears the target and draws the world's drawables in order.
    void draw_world(World& world, FontLibrary* fonts);
    // Drops every cached texture (the renderer is about to go, or was reset).
    void clear_caches();

    std::size_t art_texture_count() const { return art_.size(); }
    std::size_t text_texture_count() const { return text_.size(); }

    // Ahead of drawing (CanvasPrepare): the art of a name, and a text's
    // texture kept kPreparedTextFrames frames; nothing before the first
    // frame, whose fonts the pictures need.
    void prepare_art(std::string_view name) { (void)art_texture(name); }
    float prepare_text(std::string_view utf8, int font_size, int language);
    TextInk prepare_ink(std::string_view utf8, int font_size, int language);
    std::size_t made() const { return art_.size() + text_.made(); }
    std::size_t measured() const;
    std::size_t last_frame_pixels() const { return 0; }  // SDL draws; its work is not counted

    void fill_rect(const Rect& rect, Rgba color) override;
    void draw_sprite(std::string_view name, const Rect& rect, const SpriteLook& look) override;
    float draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) override;
    float measure_text(std::string_view utf8, int font_size, int language) override;
    float line_height(int font_size, int language) override;
    TextInk text_ink(std::string_view utf8, int font_size, int language) override;
    void push_clip(const Rect& rect) override;
    void pop_clip() override;
    const Camera* camera() const override { return camera_; }

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (cached too)
        int width = 0;
        int height = 0;
        TextInk ink;
        std::uint64_t last_frame = 0;
    };
    static void destroy_text(TextEntry& entry);
    SDL_Texture* art_texture(std::string_view name);
    const TextEntry& text_entry(std::string_view utf8, int font_size, int language, std::uint64_t keep_until);
    void apply_clip();
    bool clip_empty() const;
    void evict_text();

    SDL_Renderer* renderer_;
    FontLibrary* fonts_ = nullptr;
    const Camera* camera_ = nullptr;
    float shift_x_ = 0.0f, shift_y_ = 0.0f;  // the shake, while a world drawable draws
    DrawList list_;
    std::vector<Rect> clips_;
    std::unordered_map<std::string, SDL_Texture*, StringHash, std::equal_to<>> art_;
    TextCache<TextEntry> text_{kMaxTextEntries};
    std::uint64_t frame_ = 0;
};

}  // namespace detail
}  // namespace eng
