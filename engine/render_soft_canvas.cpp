#include "engine/render_soft_canvas.hpp"

#include <algorithm>
#include <cmath>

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

}  // namespace

SoftCanvas::SoftCanvas() : frame_(kVirtualWidth, kVirtualHeight) { clips_.reserve(16); }

void SoftCanvas::draw_world(World& world, FontLibrary* fonts) {
    ++frame_number_;
    if (fonts != fonts_) {
        text_.clear();  // cached text belongs to the fonts that drew it
        fonts_ = fonts;
    }
    camera_ = Camera::main(world);
    for (std::size_t i = 0; i < frame_.rgba.size(); i += 4) {
        frame_.rgba[i] = kClearColor.r;
        frame_.rgba[i + 1] = kClearColor.g;
        frame_.rgba[i + 2] = kClearColor.b;
        frame_.rgba[i + 3] = 255;
    }
    list_.collect(world);
    for (const DrawItem& item : list_.items()) {
        clips_.clear();
        if (item.clipped) clips_.push_back(item.clip);
        item.drawable->draw(*this);
    }
    clips_.clear();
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

void SoftCanvas::fill_rect(const Rect& rect, Rgba color) {
    if (rect.empty() || color.a == 0 || !finite_rect(rect)) return;
    IRect box = clip_of(rect);
    if (box.empty()) return;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint8_t* row =
            frame_.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width)) * 4u;
        for (int x = box.x0; x < box.x1; ++x)
            blend(row + static_cast<std::size_t>(x) * 4u, color.r, color.g, color.b, color.a);
    }
}

const Image& SoftCanvas::art(std::string_view name) {
    auto it = art_.find(name);
    if (it != art_.end()) return it->second;
    return art_.emplace(std::string(name), generate_art(name)).first->second;
}

void SoftCanvas::draw_sprite(std::string_view name, const Rect& rect, const SpriteLook& look) {
    if (rect.empty() || !finite_rect(rect)) return;
    float fill = std::isnan(look.fill) ? 0.0f : std::clamp(look.fill, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    float alpha = std::isnan(look.alpha) ? 0.0f : std::clamp(look.alpha, 0.0f, 1.0f);
    std::uint32_t ma = static_cast<std::uint32_t>(static_cast<float>(look.tint.a) * alpha + 0.5f);
    if (ma == 0) return;
    const Image& tex = art(name);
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
    const std::uint32_t mr = look.tint.r, mg = look.tint.g, mb = look.tint.b;
    const std::uint8_t* px = tex.rgba.data();
    const int tw = tex.width;

    auto shade = [&](std::uint8_t* d, const std::uint8_t* s) {
        std::uint32_t a = mul255(s[3], ma);
        if (a == 0) return;
        blend(d, mul255(s[0], mr), mul255(s[1], mg), mul255(s[2], mb), a);
    };

    float rotation = std::isfinite(look.rotation) ? look.rotation : 0.0f;
    if (rotation == 0.0f) {
        IRect box = clip_of(dst);
        if (box.empty()) return;
        // Source column of each destination column, worked out once.
        columns_.resize(static_cast<std::size_t>(box.x1 - box.x0));
        float du = (su1 - su0) / dst.w;
        for (int x = box.x0; x < box.x1; ++x) {
            float t = (static_cast<float>(x) + 0.5f - dst.x) * du;
            float u = look.flip_x ? su1 - t : su0 + t;
            columns_[static_cast<std::size_t>(x - box.x0)] = std::clamp(floor_to_int(u), 0, tw - 1);
        }
        float dv = (sv1 - sv0) / dst.h;
        for (int y = box.y0; y < box.y1; ++y) {
            float t = (static_cast<float>(y) + 0.5f - dst.y) * dv;
            float v = look.flip_y ? sv1 - t : sv0 + t;
            int sy = std::clamp(floor_to_int(v), 0, tex.height - 1);
            const std::uint8_t* srow = px + static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) * 4u;
            std::uint8_t* drow =
                frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
            for (int x = box.x0; x < box.x1; ++x) {
                shade(drow + static_cast<std::size_t>(x) * 4u,
                      srow + static_cast<std::size_t>(columns_[static_cast<std::size_t>(x - box.x0)]) * 4u);
            }
        }
        return;
    }

    // Rotated about the whole rectangle's centre (counter-clockwise on screen).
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
    IRect box = clip_of({bcx - ex, bcy - ey, ex * 2.0f, ey * 2.0f});
    if (box.empty()) return;
    // Walk each row in 16.16 fixed point texture units: the unturned
    // rectangle's coordinates change by (c, s) per pixel along a row.
    const float du = (su1 - su0) / dst.w;
    const float dv = (sv1 - sv0) / dst.h;
    constexpr float kOne = 65536.0f;
    const std::int64_t u_end = static_cast<std::int64_t>((su1 - su0) * kOne);
    const std::int64_t v_end = static_cast<std::int64_t>((sv1 - sv0) * kOne);
    const std::int64_t step_u = static_cast<std::int64_t>(c * du * kOne);
    const std::int64_t step_v = static_cast<std::int64_t>(s * dv * kOne);
    const int th = tex.height;
    const int iu0 = static_cast<int>(su0), iu1 = static_cast<int>(su1) - 1;
    const int iv0 = static_cast<int>(sv0), iv1 = static_cast<int>(sv1) - 1;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint8_t* drow =
            frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
        float py = static_cast<float>(y) + 0.5f - cy;
        float px0 = static_cast<float>(box.x0) + 0.5f - cx;
        // Undo the turn to find the point in the unturned rectangle.
        std::int64_t tu = static_cast<std::int64_t>((px0 * c - py * s + cx - dst.x) * du * kOne);
        std::int64_t tv = static_cast<std::int64_t>((px0 * s + py * c + cy - dst.y) * dv * kOne);
        for (int x = box.x0; x < box.x1; ++x, tu += step_u, tv += step_v) {
            if (tu < 0 || tv < 0 || tu >= u_end || tv >= v_end) continue;
            int sx = look.flip_x ? iu1 - static_cast<int>(tu >> 16) : iu0 + static_cast<int>(tu >> 16);
            int sy = look.flip_y ? iv1 - static_cast<int>(tv >> 16) : iv0 + static_cast<int>(tv >> 16);
            sx = sx < 0 ? 0 : (sx >= tw ? tw - 1 : sx);
            sy = sy < 0 ? 0 : (sy >= th ? th - 1 : sy);
            shade(
                drow + static_cast<std::size_t>(x) * 4u,
                px + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(sx)) * 4u);
        }
    }
}

const SoftCanvas::TextEntry& SoftCanvas::text(std::string_view utf8, int font_size, int language) {
    font_size = clamped_font_size(font_size);
    return text_.get(utf8, font_size, language, frame_number_, [&](TextEntry& entry) {
        if (fonts_) fonts_->rasterize(utf8, font_size, language, entry.image);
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
    const std::uint32_t ca = style.color.a;
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint8_t* srow =
            e.image.rgba.data() + static_cast<std::size_t>(y - oy) * static_cast<std::size_t>(e.image.width) * 4u;
        std::uint8_t* drow =
            frame_.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) * 4u;
        for (int x = box.x0; x < box.x1; ++x) {
            std::uint32_t a = mul255(srow[static_cast<std::size_t>(x - ox) * 4u + 3u], ca);
            blend(drow + static_cast<std::size_t>(x) * 4u, style.color.r, style.color.g, style.color.b, a);
        }
    }
    return w;
}

float SoftCanvas::measure_text(std::string_view utf8, int font_size, int language) {
    return text_width(fonts_, utf8, font_size, language);
}

float SoftCanvas::line_height(int font_size, int language) { return text_line_height(fonts_, font_size, language); }

}  // namespace eng::detail
