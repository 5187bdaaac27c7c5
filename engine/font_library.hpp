#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render_image.hpp"

namespace eng {

namespace detail {
class SdlCanvas;
}

// Which face of the CJK collection a language needs (the same characters
// are drawn differently in Korean, Japanese and the two Chinese scripts).
enum class FontScript { Latin, Korean, Japanese, SimplifiedChinese, TraditionalChinese };

// Game language index (0..9) to script; out-of-range indices read as Latin.
FontScript font_script_for_language(int language);

struct FontConfig {
    // Font files tried first, in order; a .ttc collection may hold the CJK
    // faces. Empty: search the usual font folders for Noto Sans CJK.
    std::vector<std::filesystem::path> primary;
    // Fonts asked for glyphs the primary face lacks (and used alone when no
    // primary font loads). Empty: a few common desktop fonts.
    std::vector<std::filesystem::path> fallbacks;
    // Folders searched when `primary` is empty.
    std::vector<std::filesystem::path> search_dirs;
};

// Text rasterising on SDL2_ttf. Fonts are found at run time; when none
// loads, measuring falls back to an estimate and drawing draws nothing, so a
// missing font never stops the game. Opened faces are kept, at most two of
// the primary collection at once.
class FontLibrary {
public:
    FontLibrary();
    explicit FontLibrary(FontConfig config);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // True when at least one font file loaded.
    bool available() const;
    // The file and face name used for a script ("" when none).
    std::string face_name(FontScript script) const;
    const std::filesystem::path& primary_path() const;

    // Width of one line in pixels (font_size is the pixel size).
    float measure(std::string_view utf8, int font_size, int language);
    float line_height(int font_size, int language);
    // True when the face for this language, or a fallback, has the character.
    bool has_glyph(char32_t code_point, int language);

    // One line as white glyphs whose alpha is the coverage (tint it to draw).
    // False (and an empty image) for empty text or with no font.
    bool rasterize(std::string_view utf8, int font_size, int language, Image& out);

    // Texts shaped to measure them so far (a width already known is not
    // shaped again); only ever grows.
    std::size_t shaped() const;

    // Faces open now; at most two of the primary collection (the others are
    // opened again when a text asks for them).
    std::size_t open_faces() const;

    // A mark of the fonts' use so far; drop_unused_since(mark) closes every
    // face no text used after it (the last scene's: a face holds a megabyte
    // or more of parsed tables; opened again when a text asks), gives back
    // the font files' pages, and forgets the widths not measured since.
    std::uint64_t use_mark();
    void drop_unused_since(std::uint64_t mark);

    // Font sizes are clamped to this range.
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 256;

private:
    friend class detail::SdlCanvas;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
