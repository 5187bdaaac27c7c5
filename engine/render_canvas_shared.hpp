#pragma once

// Private to engine/: what the window and software canvases share: the
// cache of rasterised text, where a line of text goes, and the text metrics
// used when no fonts are loaded.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/font_library.hpp"
#include "engine/log.hpp"
#include "engine/render_context.hpp"

namespace eng::detail {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

inline bool finite_rect(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

inline int clamped_font_size(int font_size) {
    return std::clamp(font_size, FontLibrary::kMinSize, FontLibrary::kMaxSize);
}

// Nested clip regions: each new one is cut to the one around it.
inline void push_clip_rect(std::vector<Rect>& clips, const Rect& rect) {
    clips.push_back(clips.empty() ? rect : intersect(clips.back(), rect));
}

// False (and a warning) when there is no region to end.
inline bool pop_clip_rect(std::vector<Rect>& clips) {
    if (clips.empty()) {
        log_warn("render: pop_clip without push_clip");
        return false;
    }
    clips.pop_back();
    return true;
}

// The left edge of a line `width` wide placed at `x` with `align`.
inline float aligned_text_x(float x, float width, TextAlign align) {
    if (align == TextAlign::Center) x -= width * 0.5f;
    if (align == TextAlign::Right) x -= width;
    return x;
}

// The rows of a glyph picture whose alpha is not zero; `alpha` is the
// alpha byte's offset within each 4-byte pixel.
inline TextInk ink_rows(const std::uint8_t* pixels, int width, int height, std::size_t pitch, int alpha) {
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * pitch + alpha;
        for (int x = 0; x < width; ++x) {
            if (row[static_cast<std::size_t>(x) * 4u] != 0) {
                if (top < 0) top = y;
                bottom = y + 1;
                break;
            }
        }
    }
    if (top < 0) return {};
    return {static_cast<float>(top), static_cast<float>(bottom)};
}

// Text metrics through `fonts`, or an estimate when there are none.
inline float text_width(FontLibrary* fonts, std::string_view utf8, int font_size, int language) {
    const int size = clamped_font_size(font_size);
    if (!fonts) return static_cast<float>(utf8.size()) * static_cast<float>(size) * 0.55f;
    return fonts->measure(utf8, size, language);
}

inline float text_line_height(FontLibrary* fonts, int font_size, int language) {
    const int size = clamped_font_size(font_size);
    if (!fonts) return static_cast<float>(size) * 1.2f;
    return fonts->line_height(size, language);
}

// Rasterised text by (language, size, string), kept while it keeps being
// used. Entry has a `std::uint64_t last_frame`; what else it holds (and how it
// is freed) is the canvas's business.
template <class Entry>
class TextCache {
public:
    // `limit`: unused entries are dropped once there are more entries than this.
    explicit TextCache(std::size_t limit) : limit_(limit), evict_at_(limit) { key_.reserve(256); }

    std::size_t size() const { return entries_.size(); }
    // Entries made so far (only ever grows: each is a text rasterised).
    std::size_t made() const { return made_; }
    bool over_limit() const { return entries_.size() > evict_at_; }

    // The entry for the text, kept at least until frame `keep_until`; a new
    // one is filled by make(entry) (failures are cached too). `font_size`
    // must be clamped already.
    template <class Make>
    const Entry& get(std::string_view utf8, int font_size, int language, std::uint64_t keep_until, Make&& make) {
        key_.clear();
        key_.push_back(static_cast<char>('0' + std::clamp(language, 0, 60)));
        key_.push_back(static_cast<char>(font_size & 0xFF));
        key_.push_back(static_cast<char>((font_size >> 8) & 0xFF));
        key_.append(utf8);
        auto it = entries_.find(key_);
        if (it != entries_.end()) {
            it->second.last_frame = std::max(it->second.last_frame, keep_until);
            return it->second;
        }
        Entry entry;
        entry.last_frame = keep_until;
        make(entry);
        ++made_;
        return entries_.emplace(key_, std::move(entry)).first->second;
    }

    // Calls f(language, font_size, utf8, entry) for each entry.
    template <class F>
    void for_each(F&& f) const {
        for (const auto& [key, entry] : entries_)
            f(key[0] - '0',
              static_cast<int>(static_cast<unsigned char>(key[1])) |
                  (static_cast<int>(static_cast<unsigned char>(key[2])) << 8),
              std::string_view(key).substr(3), entry);
    }

    // Keeps what is kept until `frame` or later or was used in the last few
    // frames; drop(entry) runs for the rest. Entries kept ahead (a hidden
    // menu's texts) may outnumber the limit: the next eviction then waits
    // until as many again as the limit's half are added, not every frame.
    template <class Drop = void (*)(Entry&)>
    void evict_older_than(
        std::uint64_t frame, Drop&& drop = [](Entry&) {}) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.last_frame + 2 < frame) {
                drop(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        evict_at_ = std::max(limit_, entries_.size() + limit_ / 2);
    }

    // Drops every entry `gone` picks, whatever the limit.
    template <class Gone>
    void evict_if(Gone&& gone) {
        std::erase_if(entries_, [&gone](const auto& entry) { return gone(entry.second); });
        evict_at_ = std::max(limit_, entries_.size() + limit_ / 2);
    }

    template <class Drop = void (*)(Entry&)>
    void clear(Drop&& drop = [](Entry&) {}) {
        for (auto& [key, entry] : entries_) drop(entry);
        entries_.clear();
        evict_at_ = limit_;
    }

private:
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
    std::string key_;  // reused lookup key
    std::size_t limit_;
    std::size_t evict_at_;
    std::size_t made_ = 0;
};

// How long, in frames drawn, the text a warm-up prepared is kept unused:
// longer than the warm-up takes to come round to it again.
inline constexpr std::uint64_t kPreparedTextFrames = 3600;

// A canvas's PrepareContext: drawing calls make the canvas's art and text
// pictures and draw nothing. Canvas has prepare_art(name),
// prepare_text(utf8, size, language) (the width draw_text would give),
// prepare_ink(utf8, size, language), made(), measured(), last_frame_pixels(),
// measure_text and line_height.
template <class Canvas>
class CanvasPrepare final : public PrepareContext {
public:
    explicit CanvasPrepare(Canvas& canvas) : canvas_(canvas) {}

    std::size_t made() const override { return canvas_.made(); }
    std::size_t measured() const override { return canvas_.measured(); }
    std::size_t last_frame_pixels() const override { return canvas_.last_frame_pixels(); }
    void fill_rect(const Rect&, Rgba) override {}
    // Whatever the look: a hidden menu may fade in from clear.
    void draw_sprite(std::string_view name, const Rect&, const SpriteLook&) override { canvas_.prepare_art(name); }
    float draw_text(std::string_view utf8, Vec2, const TextStyle& style) override {
        return canvas_.prepare_text(utf8, style.font_size, style.language);
    }
    float measure_text(std::string_view utf8, int font_size, int language) override {
        return canvas_.measure_text(utf8, font_size, language);
    }
    float line_height(int font_size, int language) override { return canvas_.line_height(font_size, language); }
    TextInk text_ink(std::string_view utf8, int font_size, int language) override {
        return canvas_.prepare_ink(utf8, font_size, language);
    }
    void push_clip(const Rect&) override {}
    void pop_clip() override {}
    // Nothing is placed, so no camera is needed (and the canvas's may be gone by now).
    const Camera* camera() const override { return nullptr; }

private:
    Canvas& canvas_;
};

}  // namespace eng::detail
