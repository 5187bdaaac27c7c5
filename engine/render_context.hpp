#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include "engine/render_types.hpp"

namespace eng {

class Camera;
class PrepareContext;

// The rows a line's glyphs cover, in pixels below the top of the line as
// draw_text draws it (bottom is one past the last row; equal: no ink).
struct TextInk {
    float top = 0.0f;
    float bottom = 0.0f;
    bool empty() const { return bottom <= top; }
};

// What a drawable may do with the frame being drawn. All coordinates are
// screen units of the virtual 720 x 1280 screen (origin top-left, y down);
// world-space drawables map themselves through camera().
class RenderContext {
public:
    virtual ~RenderContext() = default;

    virtual void fill_rect(const Rect& rect, Rgba color) = 0;
    // Draws the generated art of `name` stretched over `rect`. Any name
    // shows something (unknown families get a generic icon).
    virtual void draw_sprite(std::string_view name, const Rect& rect, const SpriteLook& look) = 0;
    // One line of UTF-8 text in one colour. `position` is the top of the line;
    // its x is the left edge, centre or right edge by style.align. Glyphs the
    // face lacks come from a fallback font; returns the drawn width.
    virtual float draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) = 0;
    // Width of one line of text as draw_text would draw it.
    virtual float measure_text(std::string_view utf8, int font_size, int language) = 0;
    // Distance between two lines of text at this size.
    virtual float line_height(int font_size, int language) = 0;
    // Where a line's glyphs lie, so text can be centred on what shows rather
    // than on the font's line box. A canvas without glyph pictures takes the
    // ink as filling `font_size` rows from the top.
    virtual TextInk text_ink(std::string_view utf8, int font_size, int language) {
        (void)utf8;
        (void)language;
        return {0.0f, static_cast<float>(font_size)};
    }

    // Limits drawing to the overlap of `rect` with the current clip until the
    // matching pop_clip. The renderer already applies every ClipRegion above a
    // drawable, so widgets rarely need these.
    virtual void push_clip(const Rect& rect) = 0;
    virtual void pop_clip() = 0;

    // The world's main camera, or nullptr when there is none.
    virtual const Camera* camera() const = 0;
};

// Where a drawable sits in the frame: lower layers first, then lower order,
// then (for equal keys) the order the renderer met them walking the node
// tree. World sprites use kWorldLayer with their sorting order; widgets use
// kUiLayer with their depth, so the interface is drawn over the world.
struct DrawKey {
    static constexpr int kBackgroundLayer = -100;
    static constexpr int kWorldLayer = 0;
    static constexpr int kUiLayer = 100;

    int layer = kWorldLayer;
    float order = 0.0f;
};

// A behaviour that draws itself (sprites, and the ui widgets). The renderer
// finds them on active nodes, skips disabled behaviours and those that say
// they are not visible, and draws them in DrawKey order.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual DrawKey draw_key() const = 0;
    virtual bool draw_visible() const { return true; }
    virtual void draw(RenderContext& context) = 0;
    // Makes ahead, while not shown, what drawing would make and keep (its
    // art, its texts' pictures and layout), through a PrepareContext that
    // draws nothing; the first drawing then finds them made. False when it
    // stopped early because the context's slice was spent: asked again, it
    // goes on from what is already made.
    virtual bool prepare(PrepareContext& context);
};

// A context that only makes and keeps what drawing needs (see
// Drawable::prepare); a renderer that keeps art and text hands one out.
class PrepareContext : public RenderContext {
public:
    // Art and text pictures made so far (only ever grows).
    virtual std::size_t made() const = 0;
    // Texts shaped to measure them so far (only ever grows): a long label's
    // words cost as much to measure as its lines to make.
    virtual std::size_t measured() const = 0;
    // Pixels the renderer's last frame drew (its own work), 0 when unknown.
    virtual std::size_t last_frame_pixels() const { return 0; }

    // The work a slice may do from now: once this much is made or measured,
    // spent() says so, and a drawable that makes several things stops there.
    void begin_slice(std::size_t made_limit, std::size_t measured_limit) {
        made_at_ = made();
        measured_at_ = measured();
        made_limit_ = made_limit;
        measured_limit_ = measured_limit;
    }
    bool spent() const { return made() - made_at_ >= made_limit_ || measured() - measured_at_ >= measured_limit_; }

private:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    std::size_t made_at_ = 0, measured_at_ = 0;
    std::size_t made_limit_ = kNoLimit, measured_limit_ = kNoLimit;
};

inline bool Drawable::prepare(PrepareContext& context) {
    draw(context);
    return true;
}

// A behaviour (a clipping panel) that limits every drawable below its node,
// and on its own node, to a screen rectangle. Nested regions intersect.
class ClipRegion {
public:
    virtual ~ClipRegion() = default;
    // False when it does not clip right now.
    virtual bool clip_rect(Rect& out) const = 0;
};

}  // namespace eng
