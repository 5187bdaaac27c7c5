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
    TextCache() { key_.reserve(256); }

    std::size_t size() const { return entries_.size(); }

    // The entry for the text at `frame`; a new one is filled by make(entry)
    // (failures are cached too). `font_size` must be clamped already.
    template <class Make>
    const Entry& get(std::string_view utf8, int font_size, int language, std::uint64_t frame, Make&& make) {
        key_.clear();
        key_.push_back(static_cast<char>('0' + std::clamp(language, 0, 60)));
        key_.push_back(static_cast<char>(font_size & 0xFF));
        key_.push_back(static_cast<char>((font_size >> 8) & 0xFF));
        key_.append(utf8);
        auto it = entries_.find(key_);
        if (it != entries_.end()) {
            it->second.last_frame = frame;
            return it->second;
        }
        Entry entry;
        entry.last_frame = frame;
        make(entry);
        return entries_.emplace(key_, std::move(entry)).first->second;
    }

    // Keeps what `frame` and the last few used; drop(entry) runs for the rest.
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
    }

    template <class Drop = void (*)(Entry&)>
    void clear(Drop&& drop = [](Entry&) {}) {
        for (auto& [key, entry] : entries_) drop(entry);
        entries_.clear();
    }

private:
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> entries_;
    std::string key_;  // reused lookup key
};

}  // namespace eng::detail
