#include "engine/render_soft_canvas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/art_atlas.hpp"
#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/heap_trim.hpp"
#include "engine/render_blend.hpp"
#include "engine/world.hpp"

namespace eng::detail {

namespace {

inline std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const std::uint8_t px[4] = {r, g, b, a};
    std::uint32_t v;
    std::memcpy(&v, px, 4);
    return v;
}

inline std::uint8_t* pixel_at(Image& frame, int x, int y) {
    return frame.rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)) * 4u;
}

// A pixel edge from a coordinate, kept far from int's limits.
inline int pixel_edge(float v) { return static_cast<int>(std::ceil(std::clamp(v, -1.0e7f, 1.0e7f) - 0.5f)); }

int floor_to_int(float v) { return static_cast<int>(std::floor(v)); }

using IRect = SoftCanvas::IRect;

IRect overlap(const IRect& a, const IRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Opaque boxes smaller than this hide too little to be worth checking against.
constexpr int kMinCoverArea = 32 * 32;
constexpr std::size_t kMaxCovers = 64;
// Parts of a draw smaller than this are drawn whole, under a later opaque one or not.
constexpr long kMinSkipArea = 64 * 64;
// How far the frame comparison looks ahead for an operation that was added or removed.
constexpr std::size_t kLookAhead = 32;

// Pairs two frames' operations in order: a run that matches is both(i, j);
// a run of up to kLookAhead that has no partner before the next match went
// (from before) or came (into now). Each frame's change marking pairs so.
template <class Ops, class Same, class Both, class Went, class Came>
void pair_in_order(const Ops& before, const Ops& now, Same same, Both both, Went went, Came came) {
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (same(before[i], now[j])) {
            both(i++, j++);
            continue;
        }
        bool paired = false;
        for (std::size_t k = 1; k <= kLookAhead && !paired; ++k) {
            if (i + k < before.size() && same(before[i + k], now[j])) {  // before[i, i + k) went
                for (std::size_t n = i; n < i + k; ++n) went(n);
                i += k;
                paired = true;
            } else if (j + k < now.size() && same(before[i], now[j + k])) {  // now[j, j + k) came
                for (std::size_t n = j; n < j + k; ++n) came(n);
                j += k;
                paired = true;
            }
        }
        if (!paired) {
            went(i++);
            came(j++);
        }
    }
    for (; i < before.size(); ++i) went(i);
    for (; j < now.size(); ++j) came(j);
}

}  // namespace

SoftCanvas::SoftCanvas() : frame_(kVirtualWidth, kVirtualHeight) {
    clips_.reserve(16);
    covers_.reserve(kMaxCovers);
}

void SoftCanvas::draw_world(World& world, FontLibrary* fonts) {
    ++frame_number_;
    if (fonts != fonts_) {
        text_.clear();  // cached text belongs to the fonts that drew it
        fonts_ = fonts;
        whole_ = true;  // and the last frame's text operations point into it
        world_whole_ = true;
    }
    camera_ = Camera::main(world);
    shake_ = camera_ ? camera_->shake_pixels() : Camera::Pixels{};
    ops_.clear();
    list_.collect(world);
    for (const DrawItem& item : list_.items()) {
        clips_.clear();
        if (item.clipped) clips_.push_back(item.clip);
        shaken_ = moves_with_shake(item.key);
        item.drawable->draw(*this);
    }
    shaken_ = false;
    clips_.clear();

    const int dx = shake_.x - last_shake_.x, dy = shake_.y - last_shake_.y;
    const bool moved = !whole_ && (dx != 0 || dy != 0);
    last_pixels_ = 0;
    if (moved) {
        // The world's operations as its picture holds them, before any is
        // left out for lying under the interface.
        world_now_.clear();
        for (const Op& op : ops_) {
            if (!op.movable || op.own.empty()) continue;
            Op& o = world_now_.emplace_back(op);
            o.box = o.own;
            // What it hides, in its own pixels (where the frame showed it).
            o.cover =
                overlap({op.cover.x0 - op.sx, op.cover.y0 - op.sy, op.cover.x1 - op.sx, op.cover.y1 - op.sy}, o.own);
            o.sx = o.sy = 0;
        }
    }
    cull_covered();
    if (moved) {
        update_world_picture();
        mark_moved_changes(dx, dy);
        move_pixels(dx, dy);
    } else {
        mark_changes();
    }
    for (std::size_t k = 0; k < redrawn_.size(); ++k) {
        const IRect& area = redrawn_[k];
        // Past the first rects: only what came this frame, over the kept
        // pixels; while shaking, the interface over the world's picture.
        const bool over = !moved && k >= drawn_whole_;
        const bool composed = moved && k >= drawn_whole_ && copy_world(area);
        if (!over && !composed) clear_area(area);
        for (std::size_t i = composed ? first_ui_ : 0; i < ops_.size(); ++i) {
            if (over && !came_[i]) continue;
            IRect part = overlap(shown_[i], area);
            if (!part.empty()) draw_uncovered(i, part);
        }
    }
    if (!moved) {
        // Many small moving things mark most tiles: drawn tile by tile (a
        // whole frame would blend every layer over the rest too), sent whole.
        std::size_t marked = 0;
        for (std::size_t t = 0; t < tiles_.size(); ++t) marked += tiles_[t] | over_[t];
        if (!whole_ && marked * 2 > tiles_.size()) changed_.assign(1, IRect{0, 0, frame_.width, frame_.height});
        else changed_ = redrawn_;
    }
    std::swap(ops_, last_ops_);
    std::swap(shown_, last_shown_);
    last_shake_ = shake_;
    whole_ = false;
    if (text_.over_limit()) evict_text();
    if (drop_at_ != 0 && frame_number_ >= drop_at_) drop_unused_since(scene_frame_);
}

void SoftCanvas::scene_loaded() {
    scene_frame_ = frame_number_;
    drop_at_ = frame_number_ + kSceneSettleFrames;
}

void SoftCanvas::drop_unused_since(std::uint64_t frame) {
    drop_at_ = 0;
    // The frame's operations are all of frames after it; the world's
    // picture may hold older ones, so it is drawn whole next time.
    world_whole_ = true;
    world_ops_.clear();
    std::erase_if(art_, [frame](const auto& entry) { return entry.second.used <= frame; });
    text_.evict_if([frame](const TextEntry& e) { return e.used <= frame; });
    // The per-frame lists keep only the room this scene's frames take (the
    // last scene's may have drawn many times more).
    for (auto* ops : {&ops_, &last_ops_, &world_ops_, &world_now_}) ops->shrink_to_fit();
    for (auto* rects : {&shown_, &last_shown_, &world_shown_, &redrawn_, &changed_}) rects->shrink_to_fit();
    list_.shrink_to_fit();
    return_freed_heap();
}

void SoftCanvas::evict_text() {
    evicted_.clear();
    text_.evict_older_than(frame_number_, [this](TextEntry& e) {
        if (!e.coverage.empty()) evicted_.push_back(e.coverage.data());
    });
    forget_evicted_texts();
}

void SoftCanvas::forget_evicted_texts() {
    if (evicted_.empty() || world_ops_.empty()) return;
    // An operation of the world's picture that points at a dropped text
    // picture must never equal a new one made at the same address.
    std::sort(evicted_.begin(), evicted_.end());
    for (Op& op : world_ops_) {
        if (op.kind != OpKind::Text || !std::binary_search(evicted_.begin(), evicted_.end(), op.coverage)) continue;
        op.coverage = nullptr;
        op.hash = 0;
    }
}

SoftCanvas::IRect SoftCanvas::own_pixels(const Rect& r) const {
    // Pixels whose centres lie inside.
    return {pixel_edge(r.x), pixel_edge(r.y), pixel_edge(r.x + r.w), pixel_edge(r.y + r.h)};
}

SoftCanvas::IRect SoftCanvas::place(IRect out) const {
    if (shaken_) {
        out.x0 += shake_.x;
        out.x1 += shake_.x;
        out.y0 += shake_.y;
        out.y1 += shake_.y;
    }
    out.x0 = std::max(out.x0, 0);
    out.y0 = std::max(out.y0, 0);
    out.x1 = std::min(out.x1, frame_.width);
    out.y1 = std::min(out.y1, frame_.height);
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        if (c.empty()) return {};
        const IRect clip = own_pixels(c);  // a clip is the frame's, never shaken
        out = overlap(out, clip);
    }
    return out;
}

SoftCanvas::IRect SoftCanvas::clip_of(const Rect& r) const { return place(own_pixels(r)); }

SoftCanvas::IRect SoftCanvas::world_own(IRect own) const {
    if (!shaken_ || !clips_.empty()) return {};
    return overlap(own, {0, 0, frame_.width, frame_.height});
}

SoftCanvas::IRect SoftCanvas::solid_pixels(const Op& op, const IRect& texels) const {
    // A pixel samples the texel under its centre (draw_sprite_op): the
    // pixels whose centres lie over the texels, less one on every side so
    // that no rounding of the sampling can reach past them.
    auto pixels = [](float dst, float size, float s0, float s1, bool flip, int t0, int t1, int& first, int& last) {
        const float d = (s1 - s0) / size;  // texels a pixel
        const float lo = flip ? s1 - static_cast<float>(t1) : static_cast<float>(t0) - s0;
        const float hi = flip ? s1 - static_cast<float>(t0) : static_cast<float>(t1) - s0;
        first = pixel_edge(dst + lo / d) + 1;
        last = pixel_edge(dst + hi / d) - 1;
    };
    IRect own;
    pixels(op.dst_x, op.dst_w, op.su0, op.su1, op.flip_x != 0, texels.x0, texels.x1, own.x0, own.x1);
    pixels(op.dst_y, op.dst_h, op.sv0, op.sv1, op.flip_y != 0, texels.y0, texels.y1, own.y0, own.y1);
    if (own.empty()) return {};
    return place(own);
}

void SoftCanvas::push_clip(const Rect& rect) { push_clip_rect(clips_, rect); }

void SoftCanvas::pop_clip() { pop_clip_rect(clips_); }

// --- recording -------------------------------------------------------------

void SoftCanvas::record(Op& op) {
    if (shaken_) {
        op.sx = shake_.x;
        op.sy = shake_.y;
        // Under a clip the part shown does not move with the picture.
        op.movable = clips_.empty() ? 1u : 0u;
    }
    // FNV-1a over what it draws: a quick first test of equality.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&op);
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < offsetof(Op, box); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    op.hash = h;
    ops_.push_back(op);
}

bool SoftCanvas::same_picture(const Op& a, const Op& b) {
    return a.hash == b.hash && std::memcmp(&a, &b, offsetof(Op, box)) == 0;
}

bool SoftCanvas::same_op(const Op& a, const Op& b) {
    return same_picture(a, b) && a.box == b.box && a.sx == b.sx && a.sy == b.sy;
}

void SoftCanvas::fill_rect(const Rect& rect, Rgba color) {
    if (rect.empty() || color.a == 0 || !finite_rect(rect)) return;
    const IRect box = clip_of(rect);
    const IRect own = world_own(own_pixels(rect));
    if (box.empty() && own.empty()) return;
    Op op{};
    op.kind = OpKind::Fill;
    op.box = box;
    op.own = own;
    op.r = color.r;
    op.g = color.g;
    op.b = color.b;
    op.a = color.a;
    op.opaque = color.a == 255 ? 1u : 0u;
    if (op.opaque) op.cover = op.box;
    record(op);
}

const SoftCanvas::Art& SoftCanvas::art(std::string_view name) {
    auto it = art_.find(name);
    if (it != art_.end()) {
        it->second.used = frame_number_;
        return it->second;
    }
    ++arts_made_;
    Art a;
    a.used = frame_number_;
    a.image = generate_art(name);
    a.opaque = a.image.valid();
    if (a.image.valid()) {
        const int w = a.image.width;
        a.rows.resize(static_cast<std::size_t>(a.image.height));
        for (int y = 0; y < a.image.height; ++y) {
            const std::uint8_t* alpha =
                a.image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4u + 3u;
            auto at = [alpha](int x) { return alpha[static_cast<std::size_t>(x) * 4u]; };
            ArtRow& row = a.rows[static_cast<std::size_t>(y)];
            int lo = 0, hi = w;
            while (lo < hi && at(lo) == 0) ++lo;
            while (hi > lo && at(hi - 1) == 0) --hi;
            row.lo = lo;
            row.hi = hi;
            // The longest runs of opaque and of clear texels.
            for (int x = lo; x < hi;) {
                const std::uint8_t kind = at(x);
                int end = x;
                while (end < hi && at(end) == kind) ++end;
                if (kind == 255 && end - x > row.solid_hi - row.solid_lo) {
                    row.solid_lo = x;
                    row.solid_hi = end;
                } else if (kind == 0 && end - x > row.clear_hi - row.clear_lo) {
                    row.clear_lo = x;
                    row.clear_hi = end;
                }
                x = end;
            }
            if (row.solid_lo != 0 || row.solid_hi != w) a.opaque = false;
        }
        // The middle row's opaque run, as far up and down as every row is opaque across it.
        const int mid = a.image.height / 2;
        const ArtRow& m = a.rows[static_cast<std::size_t>(mid)];
        auto across = [&](int y) {
            const ArtRow& r = a.rows[static_cast<std::size_t>(y)];
            return r.solid_lo <= m.solid_lo && r.solid_hi >= m.solid_hi;
        };
        if (m.solid_lo < m.solid_hi) {
            int top = mid, bottom = mid + 1;
            while (top > 0 && across(top - 1)) --top;
            while (bottom < a.image.height && across(bottom)) ++bottom;
            a.solid = {m.solid_lo, top, m.solid_hi, bottom};
        }
    }
    return art_.emplace(std::string(name), std::move(a)).first->second;
}

void SoftCanvas::draw_sprite(std::string_view name, const Rect& rect, const SpriteLook& look) {
    if (rect.empty() || !finite_rect(rect)) return;
    float fill = std::isnan(look.fill) ? 0.0f : std::clamp(look.fill, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    float alpha = std::isnan(look.alpha) ? 0.0f : std::clamp(look.alpha, 0.0f, 1.0f);
    std::uint32_t ma = static_cast<std::uint32_t>(static_cast<float>(look.tint.a) * alpha + 0.5f);
    if (ma == 0) return;
    const Art& picture = art(name);
    const Image& tex = picture.image;
    if (!tex.valid()) return;

    // The part of the art shown, in texture pixels, and where it lands.
    float su0 = 0.0f, sv0 = 0.0f, su1 = static_cast<float>(tex.width), sv1 = static_cast<float>(tex.height);
    Rect dst = rect;
    if (fill < 1.0f) {
        if (look.fill_direction == FillDirection::Horizontal) {
            dst.w = rect.w * fill;
            if (look.flip_x) dst.x = rect.x + rect.w - dst.w;
            su1 = su0 + (su1 - su0) * fill;  // flipped, this part shows mirrored at the right edge
        } else {
            dst.h = rect.h * fill;
            if (!look.flip_y) dst.y = rect.y + rect.h - dst.h;
            sv0 = sv1 - (sv1 - sv0) * fill;
        }
    }
    float rotation = std::isfinite(look.rotation) ? look.rotation : 0.0f;
    if (rotation == 0.0f && picture.opaque && look.tint.r == 0 && look.tint.g == 0 && look.tint.b == 0) {
        // Opaque art tinted black (a screen dimmer) gives every pixel of its
        // box black of its alpha, whatever the texels: the same pixels as a
        // fill, without reading the art.
        fill_rect(dst, Rgba{0, 0, 0, static_cast<std::uint8_t>(ma)});
        return;
    }
    Op op{};
    op.image = &tex;
    op.rows = picture.rows.data();
    op.r = look.tint.r;
    op.g = look.tint.g;
    op.b = look.tint.b;
    op.a = ma;
    op.flip_x = look.flip_x ? 1u : 0u;
    op.flip_y = look.flip_y ? 1u : 0u;
    op.dst_x = dst.x;
    op.dst_y = dst.y;
    op.dst_w = dst.w;
    op.dst_h = dst.h;
    op.su0 = su0;
    op.sv0 = sv0;
    op.su1 = su1;
    op.sv1 = sv1;
    if (rotation == 0.0f) {
        op.kind = OpKind::Sprite;
        op.opaque = picture.opaque && ma == 255 ? 1u : 0u;  // every pixel of the box takes a sample
        op.box = clip_of(dst);
        op.own = world_own(own_pixels(dst));
        if (op.box.empty() && op.own.empty()) return;
        // Unfaded, an opaque texel paints its pixel whatever lies below.
        if (op.opaque) op.cover = op.box;
        else if (ma == 255 && !picture.solid.empty()) op.cover = overlap(op.box, solid_pixels(op, picture.solid));
        record(op);
        return;
    }
    // Turned about the whole rectangle's centre (counter-clockwise on screen).
    float cx = rect.x + rect.w * 0.5f;
    float cy = rect.y + rect.h * 0.5f;
    float rad = rotation * 0.017453292f;
    float c = std::cos(rad), s = std::sin(rad);
    // Bounding box of the turned destination.
    float hx = dst.w * 0.5f, hy = dst.h * 0.5f;
    float dcx = dst.x + hx - cx, dcy = dst.y + hy - cy;
    float ex = std::fabs(c) * hx + std::fabs(s) * hy;
    float ey = std::fabs(s) * hx + std::fabs(c) * hy;
    // Screen y points down, so a counter-clockwise turn is (x c + y s, -x s + y c).
    float bcx = cx + dcx * c + dcy * s;
    float bcy = cy - dcx * s + dcy * c;
    op.kind = OpKind::TurnedSprite;
    const IRect own = own_pixels({bcx - ex, bcy - ey, ex * 2.0f, ey * 2.0f});
    op.box = place(own);
    op.own = world_own(own);
    if (op.box.empty() && op.own.empty()) return;
    op.turn_x0 = own.x0;
    op.cx = cx;
    op.cy = cy;
    op.turn_c = c;
    op.turn_s = s;
    record(op);
}

const SoftCanvas::TextEntry& SoftCanvas::text(std::string_view utf8, int font_size, int language,
                                              std::uint64_t keep_until) {
    font_size = clamped_font_size(font_size);
    const TextEntry& e = text_.get(utf8, font_size, language, keep_until, [&](TextEntry& entry) {
        Image im;
        if (fonts_ && fonts_->rasterize(utf8, font_size, language, im) && im.valid()) {
            entry.ink = ink_rows(im.rgba.data(), im.width, im.height, static_cast<std::size_t>(im.width) * 4u, 3);
            entry.width = im.width;
            entry.height = im.height;
            // Only the alpha is kept: a quarter of the picture's bytes.
            entry.coverage.resize(static_cast<std::size_t>(im.width) * static_cast<std::size_t>(im.height));
            for (std::size_t i = 0; i < entry.coverage.size(); ++i) entry.coverage[i] = im.rgba[i * 4u + 3u];
        }
    });
    e.used = frame_number_;
    return e;
}

float SoftCanvas::prepare_text(std::string_view utf8, int font_size, int language) {
    if (utf8.empty() || !fonts_) return 0.0f;
    return static_cast<float>(text(utf8, font_size, language, frame_number_ + kPreparedTextFrames).width);
}

TextInk SoftCanvas::prepare_ink(std::string_view utf8, int font_size, int language) {
    if (utf8.empty() || !fonts_) return {};
    return text(utf8, font_size, language, frame_number_ + kPreparedTextFrames).ink;
}

float SoftCanvas::draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) {
    if (utf8.empty() || !std::isfinite(position.x) || !std::isfinite(position.y)) return 0.0f;
    const TextEntry& e = text(utf8, style.font_size, style.language, frame_number_);
    float w = static_cast<float>(e.width);
    if (!e.drawable() || style.color.a == 0) return w;
    const float x = aligned_text_x(position.x, w, style.align);
    int ox = static_cast<int>(std::lround(x));
    int oy = static_cast<int>(std::lround(position.y));
    const IRect box = place({ox, oy, ox + e.width, oy + e.height});
    const IRect own = world_own({ox, oy, ox + e.width, oy + e.height});
    if (box.empty() && own.empty()) return w;
    Op op{};
    op.kind = OpKind::Text;
    op.box = box;
    op.own = own;
    op.coverage = e.coverage.data();
    op.turn_x0 = e.width;  // the picture's row length
    op.r = style.color.r;
    op.g = style.color.g;
    op.b = style.color.b;
    op.a = style.color.a;
    op.ox = ox;
    op.oy = oy;
    record(op);
    return w;
}

std::size_t SoftCanvas::measured() const { return fonts_ != nullptr ? fonts_->shaped() : 0; }

float SoftCanvas::measure_text(std::string_view utf8, int font_size, int language) {
    return text_width(fonts_, utf8, font_size, language);
}

float SoftCanvas::line_height(int font_size, int language) { return text_line_height(fonts_, font_size, language); }

TextInk SoftCanvas::text_ink(std::string_view utf8, int font_size, int language) {
    if (utf8.empty()) return {};
    return text(utf8, font_size, language, frame_number_).ink;
}

// --- what changed ----------------------------------------------------------

// The part of `box` left when the bands that the opaque boxes cover right
// across it are cut off its edges (a rectangle holding every pixel none of
// them covers; empty when they cover it all).
static IRect uncovered(IRect box, const std::vector<IRect>& covers) {
    for (bool cut = true; cut && !box.empty();) {
        cut = false;
        for (const IRect& c : covers) {
            if (c.x0 <= box.x0 && c.x1 >= box.x1) {  // right across: cuts rows off the top or bottom
                if (c.y0 <= box.y0 && c.y1 > box.y0) {
                    box.y0 = std::min(c.y1, box.y1);
                    cut = true;
                } else if (c.y1 >= box.y1 && c.y0 < box.y1) {
                    box.y1 = std::max(c.y0, box.y0);
                    cut = true;
                }
            }
            if (c.y0 <= box.y0 && c.y1 >= box.y1) {  // top to bottom: cuts columns off a side
                if (c.x0 <= box.x0 && c.x1 > box.x0) {
                    box.x0 = std::min(c.x1, box.x1);
                    cut = true;
                } else if (c.x1 >= box.x1 && c.x0 < box.x1) {
                    box.x1 = std::max(c.x0, box.x0);
                    cut = true;
                }
            }
            if (box.empty()) break;
        }
    }
    return box;
}

void SoftCanvas::cull_covered() {
    // Walking back from the top: the part of an operation under later opaque
    // ones never shows. What is left of its box is where it is compared and
    // drawn; an operation with nothing left is dropped.
    shown_.resize(ops_.size());
    above_.resize(ops_.size());
    covers_.clear();
    paints_.clear();
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const Op& op = ops_[i];
        shown_[i] = uncovered(op.box, covers_);
        above_[i] = paints_.size();
        if (shown_[i].empty() || covers_.size() >= kMaxCovers) continue;
        const IRect& c = op.cover;  // what it hides
        if (!c.empty() && long(c.x1 - c.x0) * long(c.y1 - c.y0) >= kMinCoverArea) {
            covers_.push_back(c);
            const IRect p = overlap(c, shown_[i]);  // what it paints over wherever it is drawn
            if (!p.empty()) paints_.push_back(p);
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (shown_[i].empty()) continue;
        shown_[kept] = shown_[i];
        above_[kept] = above_[i];
        ops_[kept++] = ops_[i];
    }
    ops_.resize(kept);
    shown_.resize(kept);
    above_.resize(kept);
}

void SoftCanvas::mark(const IRect& box) { mark_into(tiles_, box); }

void SoftCanvas::mark_into(std::vector<std::uint8_t>& tiles, const IRect& box) const {
    const int cols = frame_.width / kTile;
    for (int ty = box.y0 / kTile; ty * kTile < box.y1; ++ty) {
        std::uint8_t* row = tiles.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols);
        for (int tx = box.x0 / kTile; tx * kTile < box.x1; ++tx) row[tx] = 1;
    }
}

void SoftCanvas::mark_changes() {
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    const std::size_t count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    tiles_.assign(count, 0);
    over_.assign(count, 0);
    redrawn_.clear();
    drawn_whole_ = 0;
    if (whole_) {
        redrawn_.push_back({0, 0, frame_.width, frame_.height});
        drawn_whole_ = 1;
        return;
    }
    // Pair the two frames' operations in order (a common subsequence, not
    // necessarily the longest): the pixels under no unpaired operation meet the
    // same operations in the same order, so they stay as they are. Where an
    // operation went, every tile under it is drawn again; where one only came
    // (came_), see below.
    const std::vector<Op>& before = last_ops_;
    const std::vector<Op>& now = ops_;
    const std::vector<IRect>& before_shown = last_shown_;
    const std::vector<IRect>& now_shown = shown_;
    came_.assign(now.size(), 0);
    went_.clear();
    pair_in_order(
        before, now, same_op, [](std::size_t, std::size_t) {}, [this](std::size_t n) { went_.push_back(n); },
        [this](std::size_t n) { came_[n] = 1; });
    // One that went from under the opaque middle of one that came (the lobby
    // under a popup's box) changes no pixel that the new one does not paint.
    covers_.clear();
    for (std::size_t n = 0; n < now.size() && covers_.size() < kMaxCovers; ++n) {
        if (!came_[n]) continue;
        const IRect c = overlap(now[n].cover, now_shown[n]);
        if (!c.empty() && long(c.x1 - c.x0) * long(c.y1 - c.y0) >= kMinCoverArea) covers_.push_back(c);
    }
    for (std::size_t n : went_) {
        const IRect& w = before_shown[n];
        const bool hidden = std::any_of(covers_.begin(), covers_.end(), [&w](const IRect& c) {
            return c.x0 <= w.x0 && c.y0 <= w.y0 && c.x1 >= w.x1 && c.y1 >= w.y1;
        });
        if (!hidden) mark(w);
    }
    mark_came();
    build_rects(tiles_, redrawn_, false);
    drawn_whole_ = redrawn_.size();
    build_rects(over_, over_rects_, false);
    redrawn_.insert(redrawn_.end(), over_rects_.begin(), over_rects_.end());
}

void SoftCanvas::mark_came() {
    // A tile whose operations are the last frame's, unchanged and in order,
    // with the ones that came all above them (a popup over a still screen)
    // holds the last frame's pixels under those: it is drawn by drawing only
    // the new ones over it. Any other tile a new one touches is drawn again
    // whole: one that also lost an operation, or where an unchanged one lies
    // above a new one.
    const int cols = frame_.width / kTile;
    const std::size_t none = SIZE_MAX;
    first_came_.assign(tiles_.size(), none);         // the lowest operation that came, per tile
    IRect reach{frame_.width, frame_.height, 0, 0};  // the tiles' pixels the new ones touch
    std::size_t lowest = none;
    auto tiles_of = [&](const IRect& box, auto&& each) {
        for (int ty = box.y0 / kTile; ty * kTile < box.y1; ++ty)
            for (int tx = box.x0 / kTile; tx * kTile < box.x1; ++tx)
                each(static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(tx));
    };
    for (std::size_t n = 0; n < ops_.size(); ++n) {
        const IRect& box = shown_[n];
        if (!came_[n] || box.empty()) continue;
        if (lowest == none) lowest = n;
        tiles_of(box, [&](std::size_t t) {
            if (first_came_[t] == none) first_came_[t] = n;
        });
        reach = {std::min(reach.x0, box.x0), std::min(reach.y0, box.y0), std::max(reach.x1, box.x1),
                 std::max(reach.y1, box.y1)};
    }
    if (lowest == none) return;
    // Tiles wholly within [reach] lie in the same tiles as it: compare by tile.
    const IRect tiles_reach{reach.x0 / kTile * kTile, reach.y0 / kTile * kTile, (reach.x1 + kTile - 1) / kTile * kTile,
                            (reach.y1 + kTile - 1) / kTile * kTile};
    for (std::size_t n = lowest + 1; n < ops_.size(); ++n) {
        if (came_[n]) continue;
        const IRect box = overlap(shown_[n], tiles_reach);
        if (box.empty()) continue;
        tiles_of(box, [&](std::size_t t) {
            if (first_came_[t] < n) tiles_[t] = 1;
        });
    }
    for (std::size_t t = 0; t < tiles_.size(); ++t) over_[t] = first_came_[t] != none && !tiles_[t] ? 1 : 0;
}

void SoftCanvas::mark_moving(IRect box, int dx, int dy, std::vector<std::uint8_t>* also) {
    // Tiles under an unchanged opaque panel keep their pixels whatever moves below.
    box = overlap({box.x0 + dx, box.y0 + dy, box.x1 + dx, box.y1 + dy}, {0, 0, frame_.width, frame_.height});
    if (box.empty()) return;
    const int cols = frame_.width / kTile;
    for (int ty = box.y0 / kTile; ty * kTile < box.y1; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols);
        for (int tx = box.x0 / kTile; tx * kTile < box.x1; ++tx) {
            const std::size_t t = row + static_cast<std::size_t>(tx);
            if (floor_[t]) continue;
            tiles_[t] = 1;
            if (also) (*also)[t] = 1;
        }
    }
}

void SoftCanvas::mark_moved_changes(int dx, int dy) {
    // The world's picture moved by (dx, dy): a pixel takes the one (dx, dy)
    // before it when both show only world operations that are the same but
    // for the move. Drawn again: where an interface operation lies over the
    // world now or lay over its source before (but for an unchanged fill
    // over the whole frame), where a world operation came or went, and the
    // edges the move uncovers. Kept as they are: the tiles
    // wholly under an opaque interface operation that did not change (the
    // header, a menu), but for the interface operations over them that did.
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    const std::size_t count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    tiles_.assign(count, 0);
    floor_.assign(count, 0);
    whole_tiles_.assign(count, 0);
    redrawn_.clear();
    changed_.clear();
    const std::vector<Op>& before = last_ops_;
    const std::vector<Op>& now = ops_;
    // Pair by picture, in order, as mark_changes pairs by place.
    std::size_t last_movable = 0;  // one past the last world operation that moves
    for (std::size_t n = 0; n < now.size(); ++n)
        if (now[n].movable) last_movable = n + 1;
    first_ui_ = last_movable;
    pairs_.clear();
    pair_in_order(
        before, now, same_picture,
        [this](std::size_t b, std::size_t n) {
            pairs_.push_back({b, n});
        },
        [this](std::size_t n) {
            pairs_.push_back({n, SIZE_MAX});
        },
        [this](std::size_t n) {
            pairs_.push_back({SIZE_MAX, n});
        });
    // Floors: unchanged interface operations above every moving one, where
    // they paint over whatever lies below (an opaque box, or a panel's
    // opaque middle within its soft edge).
    for (const auto& [b, n] : pairs_) {
        if (b == SIZE_MAX || n == SIZE_MAX || n < last_movable || now[n].cover.empty() || !same_op(before[b], now[n]))
            continue;
        const IRect& f = now[n].cover;
        const int tx0 = (f.x0 + kTile - 1) / kTile, ty0 = (f.y0 + kTile - 1) / kTile;  // tiles wholly inside
        for (int ty = ty0; ty < f.y1 / kTile; ++ty)
            for (int tx = tx0; tx < f.x1 / kTile; ++tx)
                floor_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(tx)] =
                    1;
    }
    const IRect frame{0, 0, frame_.width, frame_.height};
    for (const auto& [b, n] : pairs_) {
        const bool moves = b != SIZE_MAX && n != SIZE_MAX && now[n].movable;
        if (moves) continue;  // its pixels move with the picture
        const bool same = b != SIZE_MAX && n != SIZE_MAX && same_op(before[b], now[n]);
        // An unchanged fill over the whole frame (a popup's dimmer) blends
        // every pixel alike, wherever it lies: the pixels it gave the world
        // move with it, so it marks nothing of its own.
        if (same && now[n].kind == OpKind::Fill && now[n].box == frame) continue;
        if (n != SIZE_MAX) {
            // A clipped world operation below a moving one is not in the
            // world's picture: its tiles are drawn whole.
            mark_moving(shown_[n], 0, 0, n < last_movable && !now[n].movable ? &whole_tiles_ : nullptr);
            if (!same) mark(shown_[n]);
        }
        if (b != SIZE_MAX) {
            mark_moving(last_shown_[b], dx, dy);  // the pixels that would come from under it
            if (!same) mark(last_shown_[b]);
        }
    }
    // The edges the move uncovers.
    if (dx > 0) mark_moving({0, 0, dx, frame_.height}, 0, 0);
    if (dx < 0) mark_moving({frame_.width + dx, 0, frame_.width, frame_.height}, 0, 0);
    if (dy > 0) mark_moving({0, 0, frame_.width, dy}, 0, 0);
    if (dy < 0) mark_moving({0, frame_.height + dy, frame_.width, frame_.height}, 0, 0);
    // Where the world's picture, moved by the whole shake, leaves no pixels:
    // drawn whole.
    const int sx = shake_.x, sy = shake_.y;
    if (sx > 0) mark_into(whole_tiles_, {0, 0, std::min(sx, frame_.width), frame_.height});
    if (sx < 0) mark_into(whole_tiles_, {std::max(frame_.width + sx, 0), 0, frame_.width, frame_.height});
    if (sy > 0) mark_into(whole_tiles_, {0, 0, frame_.width, std::min(sy, frame_.height)});
    if (sy < 0) mark_into(whole_tiles_, {0, std::max(frame_.height + sy, 0), frame_.width, frame_.height});
    sent_.resize(count);
    composed_.resize(count);
    for (std::size_t t = 0; t < count; ++t) {
        sent_[t] = tiles_[t] || !floor_[t] ? 1 : 0;
        whole_tiles_[t] = tiles_[t] && whole_tiles_[t] ? 1 : 0;
        composed_[t] = tiles_[t] && !whole_tiles_[t] ? 1 : 0;
    }
    build_rects(whole_tiles_, redrawn_, false);
    drawn_whole_ = redrawn_.size();
    build_rects(composed_, composed_rects_, false);
    redrawn_.insert(redrawn_.end(), composed_rects_.begin(), composed_rects_.end());
    build_rects(sent_, changed_, true);
}

void SoftCanvas::move_pixels(int dx, int dy) {
    // Every tile neither drawn again nor under a floor takes the pixels
    // (dx, dy) before it, in an order that reads each before it is written.
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    const std::size_t row_bytes = static_cast<std::size_t>(frame_.width) * 4u;
    for (int step = 0; step < rows * kTile; ++step) {
        const int y = dy > 0 ? rows * kTile - 1 - step : step;
        const std::uint8_t* trow = tiles_.data() + static_cast<std::size_t>(y / kTile) * static_cast<std::size_t>(cols);
        const std::uint8_t* frow = floor_.data() + static_cast<std::size_t>(y / kTile) * static_cast<std::size_t>(cols);
        std::uint8_t* dst = frame_.rgba.data() + static_cast<std::size_t>(y) * row_bytes;
        const std::uint8_t* src = frame_.rgba.data() + static_cast<std::size_t>(y - dy) * row_bytes;
        // Within a row, runs go against the move when it is only sideways.
        const bool right_to_left = dy == 0 && dx > 0;
        for (int c = 0; c < cols;) {
            const int tx = right_to_left ? cols - 1 - c : c;
            if (trow[tx] || frow[tx]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols) {
                const int t = right_to_left ? cols - 1 - end : end;
                if (trow[t] || frow[t]) break;
                ++end;
            }
            const int x0 = right_to_left ? (cols - end) * kTile : c * kTile;
            const int x1 = right_to_left ? (cols - c) * kTile : end * kTile;
            std::memmove(dst + static_cast<std::size_t>(x0) * 4u, src + static_cast<std::ptrdiff_t>(x0 - dx) * 4,
                         static_cast<std::size_t>(x1 - x0) * 4u);
            c = end;
        }
    }
}

void SoftCanvas::update_world_picture() {
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    const std::size_t count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    if (world_.width != frame_.width || world_.height != frame_.height) {
        world_ = Image(frame_.width, frame_.height);
        world_whole_ = true;
    }
    world_tiles_.assign(count, world_whole_ ? 1 : 0);
    if (!world_whole_) {
        // Paired in order as mark_changes pairs the frame's: where one went
        // or came, the picture is drawn again.
        const std::vector<Op>& before = world_ops_;
        const std::vector<Op>& now = world_now_;
        pair_in_order(
            before, now, same_op, [](std::size_t, std::size_t) {},
            [&](std::size_t n) { mark_into(world_tiles_, before[n].box); },
            [&](std::size_t n) { mark_into(world_tiles_, now[n].box); });
    }
    world_whole_ = false;
    build_rects(world_tiles_, world_rects_, false);
    if (!world_rects_.empty()) {
        // As cull_covered does for the frame: the part of each under later
        // opaque world operations (the field's ground over its backdrop) is
        // left out.
        world_shown_.resize(world_now_.size());
        covers_.clear();
        for (std::size_t i = world_now_.size(); i-- > 0;) {
            world_shown_[i] = uncovered(world_now_[i].box, covers_);
            const IRect& c = world_now_[i].cover;
            if (world_shown_[i].empty() || covers_.size() >= kMaxCovers || c.empty()) continue;
            if (long(c.x1 - c.x0) * long(c.y1 - c.y0) >= kMinCoverArea) covers_.push_back(c);
        }
        std::swap(frame_, world_);  // the raster functions draw into frame_
        for (const IRect& area : world_rects_) {
            clear_area(area);
            for (std::size_t i = 0; i < world_now_.size(); ++i) {
                const Op& op = world_now_[i];
                const IRect part = overlap(world_shown_[i], area);
                if (part.empty()) continue;
                draw_op(op, part);
                last_pixels_ +=
                    static_cast<std::size_t>(part.x1 - part.x0) * static_cast<std::size_t>(part.y1 - part.y0);
            }
        }
        std::swap(frame_, world_);
    }
    std::swap(world_ops_, world_now_);
}

bool SoftCanvas::copy_world(const IRect& area) {
    const IRect from{area.x0 - shake_.x, area.y0 - shake_.y, area.x1 - shake_.x, area.y1 - shake_.y};
    if (from.x0 < 0 || from.y0 < 0 || from.x1 > world_.width || from.y1 > world_.height) return false;
    const std::size_t bytes = static_cast<std::size_t>(area.x1 - area.x0) * 4u;
    for (int y = area.y0; y < area.y1; ++y)
        std::memcpy(pixel_at(frame_, area.x0, y), pixel_at(world_, from.x0, y - shake_.y), bytes);
    return true;
}

void SoftCanvas::build_rects(const std::vector<std::uint8_t>& tiles, std::vector<IRect>& out,
                             bool whole_when_most) const {
    // Runs of marked tiles per row, a run joined to the one right above it
    // when both span the same columns.
    out.clear();
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    std::size_t marked = 0;
    for (std::uint8_t t : tiles) marked += t;
    if (marked == 0) return;
    if (whole_when_most && marked * 2 > tiles.size()) {  // most of it: one rectangle
        out.push_back({0, 0, frame_.width, frame_.height});
        return;
    }
    std::size_t row_start = 0;  // out[row_start..] end at the previous row
    for (int ty = 0; ty < rows; ++ty) {
        const std::uint8_t* row = tiles.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols);
        const std::size_t this_row = out.size();
        for (int tx = 0; tx < cols;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < cols && row[end]) ++end;
            const IRect run{tx * kTile, ty * kTile, end * kTile, (ty + 1) * kTile};
            bool joined = false;
            for (std::size_t n = row_start; n < this_row; ++n) {
                IRect& r = out[n];
                if (r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == run.y0) {
                    r.y1 = run.y1;
                    joined = true;
                    break;
                }
            }
            if (!joined) out.push_back(run);
            tx = end;
        }
        // Rectangles that did not grow this row are finished: move them before row_start.
        std::size_t keep = row_start;
        for (std::size_t n = row_start; n < out.size(); ++n) {
            if (out[n].y1 < (ty + 1) * kTile) std::swap(out[keep++], out[n]);
        }
        row_start = keep;
    }
}

// --- drawing ---------------------------------------------------------------

void SoftCanvas::clear_area(const IRect& area) {
    const std::uint32_t clear = pack(kClearColor.r, kClearColor.g, kClearColor.b, 255);
    const int n = area.x1 - area.x0;
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* d = pixel_at(frame_, area.x0, y);
        for (int x = 0; x < n; ++x) std::memcpy(d + static_cast<std::size_t>(x) * 4u, &clear, 4);
    }
}

void SoftCanvas::draw_uncovered(std::size_t i, const IRect& part) {
    // A large part partly under a later opaque one (a screen's dimmer under a
    // popup's box) leaves out the largest such block, which that one paints
    // over anyway: it is drawn in the same pass wherever this is.
    auto pixels = [](const IRect& r) { return long(r.x1 - r.x0) * long(r.y1 - r.y0); };
    IRect best{};
    if (pixels(part) >= kMinSkipArea) {
        for (std::size_t c = 0; c < above_[i]; ++c) {
            const IRect o = overlap(paints_[c], part);
            if (!o.empty() && pixels(o) > pixels(best)) best = o;
        }
    }
    auto draw = [&](const IRect& r) {
        if (r.empty()) return;
        draw_op(ops_[i], r);
        last_pixels_ += static_cast<std::size_t>(pixels(r));
    };
    if (pixels(best) < kMinSkipArea) {
        draw(part);
        return;
    }
    draw({part.x0, part.y0, part.x1, best.y0});
    draw({part.x0, best.y0, best.x0, best.y1});
    draw({best.x1, best.y0, part.x1, best.y1});
    draw({part.x0, best.y1, part.x1, part.y1});
}

void SoftCanvas::draw_op(const Op& op, const IRect& area) {
    const int n = area.x1 - area.x0;
    if (span_.size() < static_cast<std::size_t>(n)) span_.resize(static_cast<std::size_t>(frame_.width));
    switch (op.kind) {
        case OpKind::Fill: {
            const bool solid = op.a == 255;
            if (solid) {
                const std::uint32_t colour = pack(static_cast<std::uint8_t>(op.r), static_cast<std::uint8_t>(op.g),
                                                  static_cast<std::uint8_t>(op.b), 255);
                std::fill(span_.begin(), span_.begin() + n, colour);
            }
            for (int y = area.y0; y < area.y1; ++y) {
                std::uint8_t* d = pixel_at(frame_, area.x0, y);
                if (solid) {
                    std::memcpy(d, span_.data(), static_cast<std::size_t>(n) * 4u);
                } else {
                    blend_fill(d, n, op.r, op.g, op.b, op.a);
                }
            }
            break;
        }
        case OpKind::Sprite: draw_sprite_op(op, area); break;
        case OpKind::TurnedSprite: draw_turned_op(op, area); break;
        case OpKind::Text: draw_text_op(op, area); break;
    }
}

// Every raster function works in the operation's own pixels (a frame pixel
// less the operation's shift), so a moved operation draws the same pixels
// moved, whichever part of it is drawn.
void SoftCanvas::draw_sprite_op(const Op& op, const IRect& area) {
    const Image& tex = *op.image;
    const std::uint8_t* px = tex.rgba.data();
    const int tw = tex.width;
    const int n = area.x1 - area.x0;
    // Source column of each destination column, worked out once. They run
    // one way (right to left when flipped), so the destination columns of a
    // range of texels are found by halving.
    columns_.resize(static_cast<std::size_t>(n));
    float du = (op.su1 - op.su0) / op.dst_w;
    for (int x = area.x0; x < area.x1; ++x) {
        float t = (static_cast<float>(x - op.sx) + 0.5f - op.dst_x) * du;
        float u = op.flip_x ? op.su1 - t : op.su0 + t;
        columns_[static_cast<std::size_t>(x - area.x0)] = std::clamp(floor_to_int(u), 0, tw - 1);
    }
    const int* cols = columns_.data();
    // Held in a local: written through, the member would be read again for every texel.
    std::uint32_t* const span = span_.data();
    // [first, last): the destination columns whose texels lie in [lo, hi).
    auto columns_of = [&](int lo, int hi, int& first, int& last) {
        if (op.flip_x) {
            first = static_cast<int>(std::partition_point(cols, cols + n, [hi](int c) { return c >= hi; }) - cols);
            last =
                static_cast<int>(std::partition_point(cols + first, cols + n, [lo](int c) { return c >= lo; }) - cols);
        } else {
            first = static_cast<int>(std::lower_bound(cols, cols + n, lo) - cols);
            last = static_cast<int>(std::lower_bound(cols + first, cols + n, hi) - cols);
        }
    };
    // Unfaded, an opaque texel gives its pixel the texel tinted whatever lay
    // there (blending it gives exactly that), so the same texels give the
    // same pixels: a row of a stretched sprite repeats the one above it.
    const bool unfaded = op.a == 255;
    const bool untinted = op.r == 255 && op.g == 255 && op.b == 255;
    const std::size_t row_bytes = static_cast<std::size_t>(frame_.width) * 4u;
    int solid_sy = -1, solid_y = -1;  // the source row and frame row of the last solid part drawn
    // The source row whose texels span_ holds, each at its column: a
    // stretched sprite's rows repeat, and so do their texels.
    int gathered_sy = -1;
    float dv = (op.sv1 - op.sv0) / op.dst_h;
    for (int y = area.y0; y < area.y1; ++y) {
        float t = (static_cast<float>(y - op.sy) + 0.5f - op.dst_y) * dv;
        float v = op.flip_y ? op.sv1 - t : op.sv0 + t;
        int sy = std::clamp(floor_to_int(v), 0, tex.height - 1);
        const ArtRow& row = op.rows[sy];
        if (row.lo >= row.hi) continue;  // a clear row leaves the frame as it is
        int first = 0, last = 0;
        columns_of(row.lo, row.hi, first, last);
        if (first >= last) continue;
        int solid_first = last, solid_last = last;
        if (unfaded && row.solid_lo < row.solid_hi) {
            columns_of(row.solid_lo, row.solid_hi, solid_first, solid_last);
            if (solid_first >= solid_last) solid_first = solid_last = last;
        }
        const std::uint8_t* srow = px + static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) * 4u;
        std::uint8_t* drow = pixel_at(frame_, area.x0, y);
        auto texel = [&](int i) { return srow + static_cast<std::size_t>(cols[i]) * 4u; };
        const bool gathered = sy == gathered_sy;
        auto blend_run = [&](int from, int to) {
            if (from >= to) return;
            if (!gathered)
                for (int i = from; i < to; ++i) std::memcpy(span + i, texel(i), 4);
            blend_span(drow + static_cast<std::size_t>(from) * 4u, span + from, to - from, op.r, op.g, op.b, op.a);
        };
        // The pixels of the clear run keep the frame's (blending them gives exactly that).
        int clear_first = last, clear_last = last;
        if (row.clear_lo < row.clear_hi) columns_of(row.clear_lo, row.clear_hi, clear_first, clear_last);
        auto blend = [&](int from, int to) {
            if (clear_first >= clear_last || to <= clear_first || from >= clear_last) {
                blend_run(from, to);
                return;
            }
            blend_run(from, clear_first);
            blend_run(clear_last, to);
        };
        blend(first, solid_first);
        if (solid_first < solid_last) {
            std::uint8_t* d = drow + static_cast<std::size_t>(solid_first) * 4u;
            const std::size_t bytes = static_cast<std::size_t>(solid_last - solid_first) * 4u;
            if (sy == solid_sy && y == solid_y + 1) {
                std::memcpy(d, d - row_bytes, bytes);
            } else if (untinted) {
                // Its alpha is 255, as the frame's.
                for (int i = solid_first; i < solid_last; ++i)
                    std::memcpy(drow + static_cast<std::size_t>(i) * 4u, texel(i), 4);
            } else {
                tint_opaque(d, srow, cols + solid_first, solid_last - solid_first, op.r, op.g, op.b);
            }
            solid_sy = sy;
            solid_y = y;
        }
        blend(solid_last, last);
        gathered_sy = sy;
    }
}

void SoftCanvas::draw_turned_op(const Op& op, const IRect& area) {
    const Image& tex = *op.image;
    const std::uint8_t* px = tex.rgba.data();
    const int tw = tex.width;
    const int th = tex.height;
    const int n = area.x1 - area.x0;
    const float c = op.turn_c, s = op.turn_s, cx = op.cx, cy = op.cy;
    // Walk each row in 16.16 fixed point texture units: the unturned
    // rectangle's coordinates change by (c, s) per pixel along a row. Every
    // row starts at the operation's own left edge, whatever part is drawn.
    const float du = (op.su1 - op.su0) / op.dst_w;
    const float dv = (op.sv1 - op.sv0) / op.dst_h;
    constexpr float kOne = 65536.0f;
    const std::int64_t u_end = static_cast<std::int64_t>((op.su1 - op.su0) * kOne);
    const std::int64_t v_end = static_cast<std::int64_t>((op.sv1 - op.sv0) * kOne);
    const std::int64_t step_u = static_cast<std::int64_t>(c * du * kOne);
    const std::int64_t step_v = static_cast<std::int64_t>(s * dv * kOne);
    const int iu0 = static_cast<int>(op.su0), iu1 = static_cast<int>(op.su1) - 1;
    const int iv0 = static_cast<int>(op.sv0), iv1 = static_cast<int>(op.sv1) - 1;
    const std::int64_t skip = area.x0 - op.sx - op.turn_x0;
    std::uint32_t* const span = span_.data();
    for (int y = area.y0; y < area.y1; ++y) {
        float py = static_cast<float>(y - op.sy) + 0.5f - cy;
        float px0 = static_cast<float>(op.turn_x0) + 0.5f - cx;
        // Undo the turn to find the point in the unturned rectangle.
        std::int64_t tu = static_cast<std::int64_t>((px0 * c - py * s + cx - op.dst_x) * du * kOne) + step_u * skip;
        std::int64_t tv = static_cast<std::int64_t>((px0 * s + py * c + cy - op.dst_y) * dv * kOne) + step_v * skip;
        for (int i = 0; i < n; ++i, tu += step_u, tv += step_v) {
            if (tu < 0 || tv < 0 || tu >= u_end || tv >= v_end) {
                span[i] = 0;  // outside the art: nothing
                continue;
            }
            int sx = op.flip_x ? iu1 - static_cast<int>(tu >> 16) : iu0 + static_cast<int>(tu >> 16);
            int sy = op.flip_y ? iv1 - static_cast<int>(tv >> 16) : iv0 + static_cast<int>(tv >> 16);
            sx = sx < 0 ? 0 : (sx >= tw ? tw - 1 : sx);
            sy = sy < 0 ? 0 : (sy >= th ? th - 1 : sy);
            std::memcpy(
                span + i,
                px + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(sx)) * 4u,
                4);
        }
        blend_span(pixel_at(frame_, area.x0, y), span, n, op.r, op.g, op.b, op.a);
    }
}

void SoftCanvas::draw_text_op(const Op& op, const IRect& area) {
    // The text's coverage as the alpha of white pixels, in its colour.
    const int n = area.x1 - area.x0;
    std::uint32_t* const span = span_.data();
    for (int y = area.y0; y < area.y1; ++y) {
        const std::uint8_t* srow = op.coverage +
                                   static_cast<std::size_t>(y - op.sy - op.oy) * static_cast<std::size_t>(op.turn_x0) +
                                   static_cast<std::size_t>(area.x0 - op.sx - op.ox);
        // Uncovered pixels at the row's ends (the line's margins, above and
        // below the ink) keep the frame's: blending them gives exactly that.
        int lo = 0, hi = n;
        while (lo < hi && srow[lo] == 0) ++lo;
        while (hi > lo && srow[hi - 1] == 0) --hi;
        if (lo == hi) continue;
        for (int i = lo; i < hi; ++i) span[i - lo] = pack(255, 255, 255, srow[i]);
        blend_span(pixel_at(frame_, area.x0 + lo, y), span, hi - lo, op.r, op.g, op.b, op.a);
    }
}

}  // namespace eng::detail

namespace eng::detail {

std::vector<DrawnOp> SoftCanvas::drawn_ops() const {
    // Each text picture drawn, with its words, found by its coverage.
    struct Words {
        std::string_view utf8;
        int font_size;
        const TextEntry* entry;
    };
    std::unordered_map<const std::uint8_t*, Words> words;
    text_.for_each([&](int, int font_size, std::string_view utf8, const TextEntry& e) {
        if (e.drawable()) words.emplace(e.coverage.data(), Words{utf8, font_size, &e});
    });
    std::vector<DrawnOp> out;
    out.reserve(last_ops_.size());
    for (const Op& op : last_ops_) {
        DrawnOp& d = out.emplace_back();
        d.x0 = op.box.x0, d.y0 = op.box.y0, d.x1 = op.box.x1, d.y1 = op.box.y1;
        if (op.kind != OpKind::Text) continue;
        d.text = true;
        d.color = {static_cast<std::uint8_t>(op.r), static_cast<std::uint8_t>(op.g), static_cast<std::uint8_t>(op.b),
                   static_cast<std::uint8_t>(op.a)};
        // The picture's frame pixels: its own origin moved by the shake.
        d.ox = op.ox + op.sx, d.oy = op.oy + op.sy;
        const auto it = words.find(op.coverage);
        if (it == words.end()) continue;  // cannot be: a picture drawn is kept past its frame
        const TextEntry& e = *it->second.entry;
        d.utf8 = std::string(it->second.utf8);
        d.font_size = it->second.font_size;
        d.width = e.width, d.height = e.height;
        d.coverage = e.coverage;
    }
    return out;
}

}  // namespace eng::detail
