/*
 * Draws a world's frame through an SDL renderer. draw_world collects the drawables, sets the clip
 * and the shake shift for each, and lets it call back into the fill, sprite, text and clip
 * methods, which read that shared state. Textures are made at first use and cached: art by name
 * until clear_caches, text by its words, size and language until it is evicted or the fonts
 * change. The renderer is borrowed and must outlive the cached textures, which the destructor
 * destroys.
 */
#include "engine/render_sdl_canvas.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/art_atlas.hpp"
#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/font_library_impl.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace eng::detail {

namespace {
// NaN is tested first because clamp would pass it on, and casting it to an integer is undefined.
// The 0.5 rounds: 255 at alpha 0.5 is 127.5, which becomes 128.
std::uint8_t alpha_byte(std::uint8_t base, float alpha) {
    float a = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(static_cast<float>(base) * a + 0.5f);
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer) { clips_.reserve(16); }

SdlCanvas::~SdlCanvas() { clear_caches(); }

void SdlCanvas::clear_caches() {
    for (auto& [name, tex] : art_) {
        // Null entries are names whose texture could not be made; clearing drops them too, so they
        // are tried again.
        if (tex) SDL_DestroyTexture(tex);
    }
    art_.clear();
    text_.clear(destroy_text);
}

void SdlCanvas::destroy_text(TextEntry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void SdlCanvas::draw_world(World& world, FontLibrary* fonts) {
    // Counted before anything draws, so that text asked for in this frame carries the number
    // evict_text passes at the end.
    ++frame_;
    if (fonts != fonts_) {
        text_.clear(destroy_text);  // cached text belongs to the fonts that drew it
        fonts_ = fonts;
    }
    camera_ = Camera::main(world);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderClear(renderer_);

    const Camera::Pixels shake = camera_ ? camera_->shake_pixels() : Camera::Pixels{};
    list_.collect(world);
    for (const DrawItem& item : list_.items()) {
        // Each item starts with only its own clip, so a push left without its pop cannot reach the
        // next one.
        clips_.clear();
        if (item.clipped) clips_.push_back(item.clip);
        apply_clip();
        // apply_clip leaves SDL's old clip in place for an empty rectangle, so the item must be
        // skipped here.
        if (clip_empty()) continue;
        const bool shaken = moves_with_shake(item.key);
        shift_x_ = shaken ? static_cast<float>(shake.x) : 0.0f;
        shift_y_ = shaken ? static_cast<float>(shake.y) : 0.0f;
        item.drawable->draw(*this);
    }
    shift_x_ = shift_y_ = 0.0f;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (text_.over_limit()) evict_text();
}

void SdlCanvas::evict_text() { text_.evict_older_than(frame_, destroy_text); }

void SdlCanvas::apply_clip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    if (c.empty()) return;  // nothing is drawn (clip_empty)
    // Rounded outwards, so a partly covered pixel stays inside: x 10.4 and width 5.2 give pixels
    // 10 to 15, a width of 6.
    int x0 = static_cast<int>(std::floor(c.x));
    int y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.w));
    int y1 = static_cast<int>(std::ceil(c.y + c.h));
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlCanvas::clip_empty() const { return !clips_.empty() && clips_.back().empty(); }

void SdlCanvas::push_clip(const Rect& rect) {
    push_clip_rect(clips_, rect);
    apply_clip();
}

void SdlCanvas::pop_clip() {
    if (pop_clip_rect(clips_)) apply_clip();
}

void SdlCanvas::fill_rect(const Rect& rect, Rgba color) {
    if (rect.empty() || clip_empty() || color.a == 0 || !finite_rect(rect)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect r{rect.x + shift_x_, rect.y + shift_y_, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

SDL_Texture* SdlCanvas::art_texture(std::string_view name) {
    auto it = art_.find(name);
    // A hit may be null, the record of an earlier failure, so callers test the result.
    if (it != art_.end()) return it->second;
    Image image = generate_art(name);
    // ARGB8888 textures onto an ARGB8888 target take SDL's fast blitters; the
    // art is converted once here.
    std::vector<std::uint8_t> argb(image.rgba.size());
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (tex) {
        SDL_UpdateTexture(tex, nullptr, argb.data(), image.width * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    } else {
        log_warn(std::string("render: cannot make art for '") + std::string(name) + "': " + SDL_GetError());
    }
    art_.emplace(std::string(name), tex);  // failures are remembered, not retried each frame
    return tex;
}

void SdlCanvas::draw_sprite(std::string_view name, const Rect& at, const SpriteLook& look) {
    if (at.empty() || clip_empty() || !finite_rect(at)) return;
    const Rect rect{at.x + shift_x_, at.y + shift_y_, at.w, at.h};
    float fill = std::isnan(look.fill) ? 0.0f : std::clamp(look.fill, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    std::uint8_t a = alpha_byte(look.tint.a, look.alpha);
    if (a == 0) return;
    SDL_Texture* tex = art_texture(name);
    if (!tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);

    SDL_Rect src{0, 0, tw, th};
    SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    if (fill < 1.0f) {
        if (look.fill_direction == FillDirection::Horizontal) {
            // At least one texel is kept, so a very small fill still has a source. With fill 0.25,
            // art 64 wide gives 16 texels, and a rectangle 100 wide is drawn 25 wide.
            src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill)));
            dst.w = rect.w * fill;
            if (look.flip_x) dst.x = rect.x + rect.w - dst.w;  // the same part, mirrored
        } else {
            src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * fill)));
            // Vertical fill keeps the bottom rows: art 80 high at 0.25 takes rows 60 to 79. flip_y
            // mirrors them, so they then sit at the rectangle's top.
            src.y = th - src.h;
            dst.h = rect.h * fill;
            dst.y = look.flip_y ? rect.y : rect.y + rect.h - dst.h;
        }
    }
    // The texture is cached and keeps its last colour and alpha, so each draw sets both.
    SDL_SetTextureColorMod(tex, look.tint.r, look.tint.g, look.tint.b);
    SDL_SetTextureAlphaMod(tex, a);
    int flip = SDL_FLIP_NONE;
    if (look.flip_x) flip |= SDL_FLIP_HORIZONTAL;
    if (look.flip_y) flip |= SDL_FLIP_VERTICAL;
    // Rotation about the whole rectangle's centre, also when partly filled.
    SDL_FPoint centre{rect.x + rect.w * 0.5f - dst.x, rect.y + rect.h * 0.5f - dst.y};
    // SDL turns clockwise in screen space; ours is counter-clockwise.
    double angle = std::isfinite(look.rotation) ? -static_cast<double>(look.rotation) : 0.0;
    // The plain copy is much the faster path in the software renderer.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
        // SDL takes the centre relative to dst's corner, so it may lie outside dst: a rectangle
        // 100 wide filled to 0.25 turns about x = 50 of a part 25 wide.
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

const SdlCanvas::TextEntry& SdlCanvas::text_entry(std::string_view utf8, int font_size, int language,
                                                  std::uint64_t keep_until) {
    // Clamped before the lookup, so sizes that clamp alike share one entry.
    font_size = clamp_font_size(font_size);
    return text_.get(utf8, font_size, language, keep_until, [&](TextEntry& entry) {
        // Without fonts the entry stays empty; draw_world clears the text once fonts are given.
        if (!fonts_) return;
        if (SDL_Surface* s = fonts_->impl_->render(utf8, font_size, language)) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, s);
            entry.width = s->w;
            entry.height = s->h;
            // ARGB8888 pixels are 32-bit words: alpha is the high byte.
            constexpr int kAlpha = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
            // Some surfaces let their pixels be read only while locked; if locking fails, the ink
            // stays at its default.
            if (SDL_LockSurface(s) == 0) {
                entry.ink = ink_rows(static_cast<const std::uint8_t*>(s->pixels), s->w, s->h,
                                     static_cast<std::size_t>(s->pitch), kAlpha);
                SDL_UnlockSurface(s);
            }
            SDL_FreeSurface(s);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    });
}

float SdlCanvas::draw_text(std::string_view utf8, Vec2 position, const TextStyle& style) {
    if (utf8.empty() || !std::isfinite(position.x) || !std::isfinite(position.y)) return 0.0f;
    const TextEntry& e = text_entry(utf8, style.font_size, style.language, frame_);
    float w = static_cast<float>(e.width);
    // The width is returned even when nothing shows, so a caller's layout does not depend on the
    // clip or the colour.
    if (!e.texture || clip_empty() || style.color.a == 0) return w;
    const float x = aligned_text_x(position.x, w, style.align) + shift_x_;
    position.y += shift_y_;
    SDL_SetTextureColorMod(e.texture, style.color.r, style.color.g, style.color.b);
    SDL_SetTextureAlphaMod(e.texture, style.color.a);
    // Whole pixels keep glyphs crisp.
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(position.y)), e.width, e.height};
    SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
    return w;
}

std::size_t SdlCanvas::measured() const { return fonts_ != nullptr ? fonts_->shaped() : 0; }

float SdlCanvas::measure_text(std::string_view utf8, int font_size, int language) {
    return text_width(fonts_, utf8, font_size, language);
}

float SdlCanvas::line_height(int font_size, int language) { return text_line_height(fonts_, font_size, language); }

TextInk SdlCanvas::text_ink(std::string_view utf8, int font_size, int language) {
    if (utf8.empty()) return {};
    // Finding the ink also makes the texture, which a draw_text of the same words, size and
    // language can then use.
    return text_entry(utf8, font_size, language, frame_).ink;
}

float SdlCanvas::prepare_text(std::string_view utf8, int font_size, int language) {
    // Returns before text_entry when there are no fonts, so no empty entry is cached.
    if (utf8.empty() || !fonts_) return 0.0f;
    return static_cast<float>(text_entry(utf8, font_size, language, frame_ + kPreparedTextFrames).width);
}

TextInk SdlCanvas::prepare_ink(std::string_view utf8, int font_size, int language) {
    if (utf8.empty() || !fonts_) return {};
    return text_entry(utf8, font_size, language, frame_ + kPreparedTextFrames).ink;
}

}  // namespace eng::detail
