#pragma once

// Private to engine/: the software back end's own rasteriser. Drawing into
// memory directly is several times faster than SDL's software renderer for
// scaled, tinted and rotated sprites, and needs nothing from SDL but fonts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/camera.hpp"
#include "engine/drawn_ops.hpp"
#include "engine/render_canvas_shared.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"
#include "engine/render_image.hpp"
#include "engine/render_sdl_canvas.hpp"  // the colour and limits both back ends share

namespace eng {

class FontLibrary;
class World;

namespace detail {

// Draws each frame in two steps: the drawables' calls are recorded as
// operations (with the pixels each one touches), then only the parts of the
// kept frame where the operations differ from the last frame's are drawn
// again. The part of an operation under later opaque ones is left out of
// the comparison (and one wholly under them is dropped), so a menu over the
// field hides the field's changes too. Every pixel is a
// function of its rectangle and source alone, never of where drawing
// started, so a part drawn again equals the same part of a whole frame.
class SoftCanvas : public RenderContext {
public:
    static constexpr Rgba kClearColor = SdlCanvas::kClearColor;
    static constexpr std::size_t kMaxTextEntries = SdlCanvas::kMaxTextEntries;
    static constexpr int kTile = 16;  // the grid of changed areas, in pixels

    // Pixel rectangle, half-open.
    struct IRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool operator==(const IRect&) const = default;
    };

    SoftCanvas();

    // Draws the world's drawables in order into the kept frame, only where it
    // changed since the last call.
    void draw_world(World& world, FontLibrary* fonts);
    const Image& frame() const { return frame_; }
    // The parts of the frame the last draw_world changed (disjoint): drawn
    // again, or moved with the world's picture when the camera's shake moved.
    const std::vector<IRect>& changed() const { return changed_; }
    // The parts it drew again (disjoint, inside changed()).
    const std::vector<IRect>& redrawn() const { return redrawn_; }
    // The next draw_world draws the whole frame.
    // A new scene: a little later, the pictures and texts it has not used
    // since go (the last scene's), and malloc gets back what they held.
    void scene_loaded();
    void invalidate() {
        whole_ = true;
        world_whole_ = true;
    }
    std::size_t art_count() const { return art_.size(); }
    std::size_t operation_count() const { return ops_.size(); }
    // Texts rasterised so far (only ever grows).
    std::size_t texts_made() const { return text_.made(); }
    std::size_t texts_kept() const { return text_.size(); }

    // Ahead of drawing (CanvasPrepare): the art of a name, and a text's
    // picture kept kPreparedTextFrames frames; nothing before the first
    // frame, whose fonts the pictures need.
    void prepare_art(std::string_view name) { (void)art(name); }
    float prepare_text(std::string_view utf8, int font_size, int language);
    TextInk prepare_ink(std::string_view utf8, int font_size, int language);
    std::size_t made() const { return arts_made_ + text_.made(); }  // only ever grows
    std::size_t measured() const;
    // Pixels the last draw_world drew, counted once for each operation drawn over them.
    std::size_t last_frame_pixels() const { return last_pixels_; }
    // The last draw_world's operations in drawing order (those it drew).
    std::vector<DrawnOp> drawn_ops() const;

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
        // The glyphs' coverage, a byte a pixel (the text is drawn as white
        // of that alpha, in its colour); empty: nothing to draw.
        std::vector<std::uint8_t> coverage;
        int width = 0, height = 0;
        TextInk ink;
        std::uint64_t last_frame = 0;
        mutable std::uint64_t used = 0;  // the last frame that drew, measured or prepared it
        bool drawable() const { return !coverage.empty(); }
    };
    // One row of art: the columns [lo, hi) that are not wholly clear (lo ==
    // hi: the row is clear), its longest run of opaque texels [solid_lo,
    // solid_hi) and its longest run of clear ones [clear_lo, clear_hi) (a
    // frame's hollow middle) inside them. A clear texel leaves the frame as
    // it is and an opaque one drawn plain replaces it, so only the rest
    // needs blending.
    struct ArtRow {
        std::int32_t lo = 0, hi = 0, solid_lo = 0, solid_hi = 0, clear_lo = 0, clear_hi = 0;
    };
    struct Art {
        Image image;
        bool opaque = false;  // every pixel's alpha is 255
        std::vector<ArtRow> rows;
        IRect solid;             // texels all opaque (a panel's inside within its soft or rounded edge); may be empty
        std::uint64_t used = 0;  // the last frame that drew or prepared it
    };
    enum class OpKind : std::uint32_t { Fill, Sprite, TurnedSprite, Text };
    // One recorded drawing call. Compared bytewise between frames (every byte
    // is a member, set or zero), so equal bytes mean equal pixels. Everything
    // before `box` says what it draws in the picture's own pixels (the world
    // layers' picture at the camera's rest); `box` and the shift place it in
    // the frame, so a world operation that only moved with a shake has the
    // same first part.
    struct Op {
        OpKind kind;
        std::uint32_t opaque;          // covers every pixel of its box
        const Image* image;            // a sprite's art; stable while used (art is kept)
        const ArtRow* rows;            // a sprite's art rows (the art's, so equal exactly when image is)
        const std::uint8_t* coverage;  // a text's picture, stable while used (text is kept a few frames)
        std::uint32_t r, g, b, a;      // fill colour, text colour, or the sprite's tint with its alpha
        std::int32_t ox, oy;           // text origin
        std::int32_t turn_x0;          // a turned sprite's left edge, unclipped (its rows' walks start there),
                                       // or a text picture's row length
        std::uint32_t movable;         // moves with the shake as part of the world's picture
        std::uint32_t flip_x, flip_y;
        float dst_x, dst_y, dst_w, dst_h;  // the sprite's rectangle (the filled part)
        float su0, sv0, su1, sv1;          // the part of the art shown
        float cx, cy, turn_c, turn_s;      // a turned sprite's centre and turn
        IRect box;                         // the frame pixels it may touch, inside its clip
        IRect cover;                       // the part of box it paints over whatever lies below (may be empty)
        IRect own;                         // a movable one's pixels in the world's picture (at rest, in the frame)
        std::int32_t sx, sy;               // frame pixel = own pixel + (sx, sy): the shake
        std::uint64_t hash;                // of the first part
    };
    static_assert(std::is_trivially_copyable_v<Op> && sizeof(Op) == 184, "no padding between Op's members");
    static bool same_picture(const Op& a, const Op& b);  // the first parts are equal
    static bool same_op(const Op& a, const Op& b);       // and at the same place

    const Art& art(std::string_view name);
    const TextEntry& text(std::string_view utf8, int font_size, int language, std::uint64_t keep_until);
    IRect clip_of(const Rect& r) const;     // r's pixels inside the current clip
    IRect own_pixels(const Rect& r) const;  // r's pixels, unclipped, in the drawable's own placement
    IRect place(IRect own) const;           // own pixels moved by the shake, inside the frame and clip
    IRect world_own(IRect own) const;       // a movable one's own pixels inside the world's picture, else empty
    IRect solid_pixels(const Op& op, const IRect& texels) const;  // pixels that sample only those texels
    void evict_text();
    void forget_evicted_texts();  // world_ops_ of the pictures in evicted_
    void drop_unused_since(std::uint64_t frame);
    void record(Op& op);
    void cull_covered();
    void mark_changes();
    void mark_came();
    void mark(const IRect& box);
    void mark_into(std::vector<std::uint8_t>& tiles, const IRect& box) const;
    void mark_moving(IRect box, int dx, int dy, std::vector<std::uint8_t>* also = nullptr);
    void mark_moved_changes(int dx, int dy);
    // whole_when_most: most of the frame marked gives one rectangle (fewer to send; never for drawing).
    void build_rects(const std::vector<std::uint8_t>& tiles, std::vector<IRect>& out, bool whole_when_most) const;
    void move_pixels(int dx, int dy);
    void update_world_picture();
    // The world's picture under the shake into the frame; false (nothing
    // copied) where it has no pixels for the area.
    bool copy_world(const IRect& area);
    void draw_uncovered(std::size_t i, const IRect& part);  // ops_[i] within part, but for what later ones paint over
    void draw_op(const Op& op, const IRect& area);
    void draw_sprite_op(const Op& op, const IRect& area);
    void draw_turned_op(const Op& op, const IRect& area);
    void draw_text_op(const Op& op, const IRect& area);
    void clear_area(const IRect& area);

    Image frame_;
    FontLibrary* fonts_ = nullptr;
    const Camera* camera_ = nullptr;
    DrawList list_;
    std::vector<Rect> clips_;
    std::vector<int> columns_;  // reused source-column table
    std::vector<Op> ops_, last_ops_;
    std::vector<IRect> shown_, last_shown_;  // per operation: the part of its box not under later opaque ones
    std::vector<IRect> covers_;              // large opaque boxes, while culling
    // The large opaque boxes' parts each paints wherever it is drawn, topmost
    // first; the operations above ops_[i] own paints_[0, above_[i]).
    std::vector<IRect> paints_;
    std::vector<std::size_t> above_;
    std::vector<std::uint8_t> tiles_;  // tiles drawn again this frame
    std::vector<std::uint8_t> floor_;  // while shaking: tiles under an unchanged opaque interface panel
    std::vector<std::uint8_t> sent_;   // while shaking: tiles the frame changes (moved or drawn)
    // While shaking: tiles drawn whole (where the world's picture has no
    // pixels for them, or a clipped world operation shows); the rest of
    // tiles_ take the world's picture and the interface over it.
    std::vector<std::uint8_t> whole_tiles_, composed_;
    std::vector<IRect> composed_rects_;
    // The world's layers at the camera's rest (the movable operations alone,
    // in their own pixels): a shaking frame takes its pixels moved, so that
    // only the interface over the world is drawn again, not the world under
    // it. Brought up to date on shaking frames only: world_ops_ is what it
    // shows, world_now_ the frame's movable operations.
    Image world_;
    std::vector<Op> world_ops_, world_now_;
    std::vector<IRect> world_shown_;  // per world_now_: the part not under later opaque world ones
    std::vector<std::uint8_t> world_tiles_;
    std::vector<IRect> world_rects_;
    std::vector<const std::uint8_t*> evicted_;  // text pictures dropped, while evicting
    bool world_whole_ = true;                   // the world's picture is drawn whole next time
    std::size_t first_ui_ = 0;                  // while shaking: ops_ from here are drawn over the world's picture
    std::vector<IRect> redrawn_, changed_;
    // redrawn_'s first drawn_whole_ rectangles are drawn whole; the rest hold
    // the last frame's pixels under the operations that came (came_, per
    // operation), which alone are drawn over them (over_: their tiles).
    std::size_t drawn_whole_ = 0;
    std::vector<std::uint8_t> came_, over_;
    std::vector<std::size_t> first_came_, went_;  // went_: the last frame's operations gone (while comparing)
    std::vector<IRect> over_rects_;
    std::vector<std::uint32_t> span_;                         // one row of source pixels, reused
    std::vector<std::pair<std::size_t, std::size_t>> pairs_;  // while shaking: (before, now), SIZE_MAX for none
    Camera::Pixels shake_{}, last_shake_{};
    bool shaken_ = false;  // the drawable now drawing is in the world's layers
    bool whole_ = true;
    std::unordered_map<std::string, Art, StringHash, std::equal_to<>> art_;
    TextCache<TextEntry> text_{kMaxTextEntries};
    std::uint64_t frame_number_ = 0;
    std::size_t arts_made_ = 0;
    // A scene was loaded after frame scene_frame_: at frame drop_at_ (0:
    // none due) what no frame used since goes.
    std::uint64_t scene_frame_ = 0, drop_at_ = 0;
    static constexpr std::uint64_t kSceneSettleFrames = 90;
    std::size_t last_pixels_ = 0;
};

}  // namespace detail
}  // namespace eng
