#pragma once

// Private to engine/: the software back end's own rasteriser. Drawing into
// memory directly is several times faster than SDL's software renderer for
// scaled, tinted and rotated sprites, and needs nothing from SDL but fonts.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render_canvas_shared.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"
#include "engine/render_image.hpp"
#include "engine/render_sdl_canvas.hpp"  // the colour and limits both back ends share

namespace eng {

class FontLibrary;
class World;

namespace detail {

class SoftCanvas : public RenderContext {
public:
    static constexpr Rgba kClearColor = SdlCanvas::kClearColor;
    static constexpr std::size_t kMaxTextEntries = SdlCanvas::kMaxTextEntries;

    SoftCanvas();

    // Clears the frame and draws the world's drawables in order.
    void draw_world(World& world, FontLibrary* fonts);
    const Image& frame() const { return frame_; }
    std::size_t art_count() const { return art_.size(); }

    void fill_rect(const Rect& rect, Rgba color) override;
    void draw_sprite(std::string_view name, const Rect& rect, const SpriteLook& look) override;
    float draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) override;
    float measure_text(std::string_view utf8, int font_size, int language) override;
    float line_height(int font_size, int language) override;
    void push_clip(const Rect& rect) override;
    void pop_clip() override;
    const Camera* camera() const override { return camera_; }

private:
    struct IRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    struct TextEntry {
        Image image;  // white, alpha = coverage; empty: nothing to draw
        std::uint64_t last_frame = 0;
    };
    const Image& art(std::string_view name);
    const TextEntry& text(std::string_view utf8, int font_size, int language);
    IRect clip_of(const Rect& r) const;  // r's pixels inside the current clip
    void evict_text();

    Image frame_;
    FontLibrary* fonts_ = nullptr;
    const Camera* camera_ = nullptr;
    DrawList list_;
    std::vector<Rect> clips_;
    std::vector<int> columns_;  // reused source-column table
    std::unordered_map<std::string, Image, StringHash, std::equal_to<>> art_;
    TextCache<TextEntry> text_;
    std::uint64_t frame_number_ = 0;
};

}  // namespace detail
}  // namespace eng
