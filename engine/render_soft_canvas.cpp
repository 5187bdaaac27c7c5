#include "engine/render_soft_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/art_atlas.hpp"
#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/world.hpp"

namespace eng::detail {

namespace {

inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    std::uint32_t t = a * b + 128u;
    return (t + (t >> 8)) >> 8;
}

// Source-over onto an opaque frame; colour channels already tinted.
inline void blend(std::uint8_t* d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        return;
    }
    std::uint32_t ia = 255u - a;
    d[0] = static_cast<std::uint8_t>(mul255(r, a) + mul255(d[0], ia));
    d[1] = static_cast<std::uint8_t>(mul255(g, a) + mul255(d[1], ia));
    d[2] = static_cast<std::uint8_t>(mul255(b, a) + mul255(d[2], ia));
}

int floor_to_int(float v) { return static_cast<int>(std::floor(v)); }

using IRect = SoftCanvas::IRect;

IRect overlap(const IRect& a, const IRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Opaque boxes smaller than this hide too little to be worth checking against.
constexpr int kMinCoverArea = 32 * 32;
constexpr std::size_t kMaxCovers = 64;
// How far the frame comparison looks ahead for an operation that was added or removed.
constexpr std::size_t kLookAhead = 32;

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
    }
    camera_ = Camera::main(world);
    ops_.clear();
    list_.collect(world);
    for (const DrawItem& item : list_.items()) {
        clips_.clear();
        if (item.clipped) clips_.push_back(item.clip);
        item.drawable->draw(*this);
    }
    clips_.clear();

    cull_covered();
    mark_changes();
    for (const IRect& area : changed_) {
        clear_area(area);
        for (std::size_t i = 0; i < ops_.size(); ++i) {
            IRect part = overlap(shown_[i], area);  // what is under a later opaque one is drawn over anyway
            if (!part.empty()) draw_op(ops_[i], part);
        }
    }
    std::swap(ops_, last_ops_);
    std::swap(shown_, last_shown_);
    whole_ = false;
    if (text_.size() > kMaxTextEntries) evict_text();
}

void SoftCanvas::evict_text() { text_.evict_older_than(frame_number_); }

SoftCanvas::IRect SoftCanvas::clip_of(const Rect& r) const {
    // Pixels whose centres lie inside.
    IRect out{static_cast<int>(std::ceil(r.x - 0.5f)), static_cast<int>(std::ceil(r.y - 0.5f)),
              static_cast<int>(std::ceil(r.x + r.w - 0.5f)), static_cast<int>(std::ceil(r.y + r.h - 0.5f))};
    out.x0 = std::max(out.x0, 0);
    out.y0 = std::max(out.y0, 0);
    out.x1 = std::min(out.x1, frame_.width);
    out.y1 = std::min(out.y1, frame_.height);
    if (!clips_.empty()) {
        const Rect& c = clips_.back();
        if (c.empty()) return {};
        out.x0 = std::max(out.x0, static_cast<int>(std::ceil(c.x - 0.5f)));
        out.y0 = std::max(out.y0, static_cast<int>(std::ceil(c.y - 0.5f)));
        out.x1 = std::min(out.x1, static_cast<int>(std::ceil(c.x + c.w - 0.5f)));
        out.y1 = std::min(out.y1, static_cast<int>(std::ceil(c.y + c.h - 0.5f)));
    }
    return out;
}

void SoftCanvas::push_clip(const Rect& rect) { push_clip_rect(clips_, rect); }

void SoftCanvas::pop_clip() { pop_clip_rect(clips_); }

// --- recording -------------------------------------------------------------

void SoftCanvas::record(Op& op) {
    // FNV-1a over every byte before the hash: a quick first test of equality.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&op);
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < offsetof(Op, hash); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    op.hash = h;
    ops_.push_back(op);
}

void SoftCanvas::fill_rect(const Rect& rect, Rgba color) {
    if (rect.empty() || color.a == 0 || !finite_rect(rect)) return;
    IRect box = clip_of(rect);
    if (box.empty()) return;
    Op op{};
    op.kind = OpKind::Fill;
    op.box = box;
    op.r = color.r;
    op.g = color.g;
    op.b = color.b;
    op.a = color.a;
    op.opaque = color.a == 255 ? 1u : 0u;
    record(op);
}

const SoftCanvas::Art& SoftCanvas::art(std::string_view name) {
    auto it = art_.find(name);
    if (it != art_.end()) return it->second;
    Art a;
    a.image = generate_art(name);
    a.opaque = a.image.valid();
    for (std::size_t i = 3; a.opaque && i < a.image.rgba.size(); i += 4) a.opaque = a.image.rgba[i] == 255;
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
    Op op{};
    op.image = &tex;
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

    float rotation = std::isfinite(look.rotation) ? look.rotation : 0.0f;
    if (rotation == 0.0f) {
        op.kind = OpKind::Sprite;
        op.opaque = picture.opaque && ma == 255 ? 1u : 0u;  // every pixel of the box takes a sample
        op.box = clip_of(dst);
        if (op.box.empty()) return;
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
    op.box = clip_of({bcx - ex, bcy - ey, ex * 2.0f, ey * 2.0f});
    if (op.box.empty()) return;
    op.cx = cx;
    op.cy = cy;
    op.turn_c = c;
    op.turn_s = s;
    record(op);
}

const SoftCanvas::TextEntry& SoftCanvas::text(std::string_view utf8, int font_size, int language) {
    font_size = clamped_font_size(font_size);
    return text_.get(utf8, font_size, language, frame_number_, [&](TextEntry& entry) {
        if (fonts_ && fonts_->rasterize(utf8, font_size, language, entry.image)) {
            const Image& im = entry.image;
            entry.ink = ink_rows(im.rgba.data(), im.width, im.height, static_cast<std::size_t>(im.width) * 4u, 3);
        }
    });
}

float SoftCanvas::draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) {
    if (utf8.empty() || !std::isfinite(position.x) || !std::isfinite(position.y)) return 0.0f;
    const TextEntry& e = text(utf8, style.font_size, style.language);
    float w = static_cast<float>(e.image.width);
    if (!e.image.valid() || style.color.a == 0) return w;
    const float x = aligned_text_x(position.x, w, style.align);
    int ox = static_cast<int>(std::lround(x));
    int oy = static_cast<int>(std::lround(position.y));
    IRect box = clip_of({static_cast<float>(ox), static_cast<float>(oy), w, static_cast<float>(e.image.height)});
    if (box.empty()) return w;
    Op op{};
    op.kind = OpKind::Text;
    op.box = box;
    op.image = &e.image;
    op.r = style.color.r;
    op.g = style.color.g;
    op.b = style.color.b;
    op.a = style.color.a;
    op.ox = ox;
    op.oy = oy;
    record(op);
    return w;
}

float SoftCanvas::measure_text(std::string_view utf8, int font_size, int language) {
    return text_width(fonts_, utf8, font_size, language);
}

float SoftCanvas::line_height(int font_size, int language) { return text_line_height(fonts_, font_size, language); }

TextInk SoftCanvas::text_ink(std::string_view utf8, int font_size, int language) {
    if (utf8.empty()) return {};
    return text(utf8, font_size, language).ink;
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
    covers_.clear();
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const Op& op = ops_[i];
        shown_[i] = uncovered(op.box, covers_);
        if (shown_[i].empty() || covers_.size() >= kMaxCovers) continue;
        const long area = long(op.box.x1 - op.box.x0) * long(op.box.y1 - op.box.y0);
        if (op.opaque && area >= kMinCoverArea) covers_.push_back(op.box);  // it hides all of its box
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (shown_[i].empty()) continue;
        shown_[kept] = shown_[i];
        ops_[kept++] = ops_[i];
    }
    ops_.resize(kept);
    shown_.resize(kept);
}

void SoftCanvas::mark(const IRect& box) {
    const int cols = frame_.width / kTile;
    for (int ty = box.y0 / kTile; ty * kTile < box.y1; ++ty) {
        std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols);
        for (int tx = box.x0 / kTile; tx * kTile < box.x1; ++tx) row[tx] = 1;
    }
}

void SoftCanvas::mark_changes() {
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    tiles_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    changed_.clear();
    if (whole_) {
        changed_.push_back({0, 0, frame_.width, frame_.height});
        return;
    }
    // Pair the two frames' operations in order (a common subsequence, not
    // necessarily the longest): the pixels under no unpaired operation meet the
    // same operations in the same order, so they stay as they are.
    auto same = [](const Op& a, const Op& b) { return a.hash == b.hash && std::memcmp(&a, &b, sizeof(Op)) == 0; };
    const std::vector<Op>& before = last_ops_;
    const std::vector<Op>& now = ops_;
    const std::vector<IRect>& before_shown = last_shown_;
    const std::vector<IRect>& now_shown = shown_;
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < now.size()) {
        if (same(before[i], now[j])) {
            ++i;
            ++j;
            continue;
        }
        bool paired = false;
        for (std::size_t k = 1; k <= kLookAhead && !paired; ++k) {
            if (i + k < before.size() && same(before[i + k], now[j])) {  // before[i, i + k) went
                for (std::size_t n = i; n < i + k; ++n) mark(before_shown[n]);
                i += k;
                paired = true;
            } else if (j + k < now.size() && same(before[i], now[j + k])) {  // now[j, j + k) came
                for (std::size_t n = j; n < j + k; ++n) mark(now_shown[n]);
                j += k;
                paired = true;
            }
        }
        if (!paired) {
            mark(before_shown[i++]);
            mark(now_shown[j++]);
        }
    }
    for (; i < before.size(); ++i) mark(before_shown[i]);
    for (; j < now.size(); ++j) mark(now_shown[j]);
    build_changed();
}

void SoftCanvas::build_changed() {
    // Runs of changed tiles per row, a run joined to the one right above it
    // when both span the same columns.
    const int cols = frame_.width / kTile;
    const int rows = frame_.height / kTile;
    std::size_t marked = 0;
    for (std::uint8_t t : tiles_) marked += t;
    if (marked == 0) return;
    if (marked * 2 > tiles_.size()) {  // most of it: one rectangle
        changed_.push_back({0, 0, frame_.width, frame_.height});
        return;
    }
    std::size_t row_start = 0;  // changed_[row_start..] end at the previous row
    for (int ty = 0; ty < rows; ++ty) {
        const std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(ty) * static_cast<std::size_t>(cols);
        const std::size_t this_row = changed_.size();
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
                IRect& r = changed_[n];
                if (r.x0 == run.x0 && r.x1 == run.x1 && r.y1 == run.y0) {
                    r.y1 = run.y1;
                    joined = true;
                    break;
                }
            }
            if (!joined) changed_.push_back(run);
            tx = end;
        }
        // Rectangles that did not grow this row are finished: move them before row_start.
        std::size_t keep = row_start;
        for (std::size_t n = row_start; n < changed_.size(); ++n) {
            if (changed_[n].y1 < (ty + 1) * kTile) std::swap(changed_[keep++], changed_[n]);
        }
        row_start = keep;
    }
}

// --- drawing ---------------------------------------------------------------

void SoftCanvas::clear_area(const IRect& area) {
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* d = frame_.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) +
                                                static_cast<std::size_t>(area.x0)) *
                                                   4u;
        for (int x = area.x0; x < area.x1; ++x, d += 4) {
            d[0] = kClearColor.r;
            d[1] = kClearColor.g;
            d[2] = kClearColor.b;
            d[3] = 255;
        }
    }
}

void SoftCanvas::draw_op(const Op& op, const IRect& area) {
    switch (op.kind) {
        case OpKind::Fill:
            for (int y = area.y0; y < area.y1; ++y) {
                std::uint8_t* row =
                    frame_.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width)) * 4u;
                for (int x = area.x0; x < area.x1; ++x)
                    blend(row + static_cast<std::size_t>(x) * 4u, op.r, op.g, op.b, op.a);
            }
            break;
        case OpKind::Sprite: draw_sprite_op(op, area); break;
        case OpKind::TurnedSprite: draw_turned_op(op, area); break;
        case OpKind::Text: draw_text_op(op, area); break;
    }
}

void SoftCanvas::draw_sprite_op(const Op& op, const IRect& area) {
    const Image& tex = *op.image;
    const std::uint8_t* px = tex.rgba.data();
    const int tw = tex.width;
    // Source column of each destination column, worked out once.
    columns_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    float du = (op.su1 - op.su0) / op.dst_w;
    for (int x = area.x0; x < area.x1; ++x) {
        float t = (static_cast<float>(x) + 0.5f - op.dst_x) * du;
        float u = op.flip_x ? op.su1 - t : op.su0 + t;
        columns_[static_cast<std::size_t>(x - area.x0)] = std::clamp(floor_to_int(u), 0, tw - 1);
    }
    float dv = (op.sv1 - op.sv0) / op.dst_h;
    for (int y = area.y0; y < area.y1; ++y) {
        float t = (static_cast<float>(y) + 0.5f - op.dst_y) * dv;
        float v = op.flip_y ? op.sv1 - t : op.sv0 + t;
        int sy = std::clamp(floor_to_int(v), 0, tex.height - 1);
        const std::uint8_t* srow = px + static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) * 4u;
        std::uint8_t* drow =
            frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
        for (int x = area.x0; x < area.x1; ++x) {
            const std::uint8_t* s =
                srow + static_cast<std::size_t>(columns_[static_cast<std::size_t>(x - area.x0)]) * 4u;
            std::uint32_t a = mul255(s[3], op.a);
            if (a == 0) continue;
            blend(drow + static_cast<std::size_t>(x) * 4u, mul255(s[0], op.r), mul255(s[1], op.g), mul255(s[2], op.b),
                  a);
        }
    }
}

void SoftCanvas::draw_turned_op(const Op& op, const IRect& area) {
    const Image& tex = *op.image;
    const std::uint8_t* px = tex.rgba.data();
    const int tw = tex.width;
    const int th = tex.height;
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
    const std::int64_t skip = area.x0 - op.box.x0;
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* drow =
            frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
        float py = static_cast<float>(y) + 0.5f - cy;
        float px0 = static_cast<float>(op.box.x0) + 0.5f - cx;
        // Undo the turn to find the point in the unturned rectangle.
        std::int64_t tu = static_cast<std::int64_t>((px0 * c - py * s + cx - op.dst_x) * du * kOne) + step_u * skip;
        std::int64_t tv = static_cast<std::int64_t>((px0 * s + py * c + cy - op.dst_y) * dv * kOne) + step_v * skip;
        for (int x = area.x0; x < area.x1; ++x, tu += step_u, tv += step_v) {
            if (tu < 0 || tv < 0 || tu >= u_end || tv >= v_end) continue;
            int sx = op.flip_x ? iu1 - static_cast<int>(tu >> 16) : iu0 + static_cast<int>(tu >> 16);
            int sy = op.flip_y ? iv1 - static_cast<int>(tv >> 16) : iv0 + static_cast<int>(tv >> 16);
            sx = sx < 0 ? 0 : (sx >= tw ? tw - 1 : sx);
            sy = sy < 0 ? 0 : (sy >= th ? th - 1 : sy);
            const std::uint8_t* src =
                px + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(sx)) * 4u;
            std::uint32_t a = mul255(src[3], op.a);
            if (a == 0) continue;
            blend(drow + static_cast<std::size_t>(x) * 4u, mul255(src[0], op.r), mul255(src[1], op.g),
                  mul255(src[2], op.b), a);
        }
    }
}

void SoftCanvas::draw_text_op(const Op& op, const IRect& area) {
    const Image& img = *op.image;
    for (int y = area.y0; y < area.y1; ++y) {
        const std::uint8_t* srow =
            img.rgba.data() + static_cast<std::size_t>(y - op.oy) * static_cast<std::size_t>(img.width) * 4u;
        std::uint8_t* drow =
            frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
        for (int x = area.x0; x < area.x1; ++x) {
            std::uint32_t a = mul255(srow[static_cast<std::size_t>(x - op.ox) * 4u + 3u], op.a);
            blend(drow + static_cast<std::size_t>(x) * 4u, op.r, op.g, op.b, a);
        }
    }
}

}  // namespace eng::detail
