#pragma once

// Private to engine/ (it pulls in SDL_ttf): the font library's state, shared
// by the SDL back ends.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/font_library.hpp"

namespace eng {

struct FontLibrary::Impl {
    struct Source {
        std::filesystem::path path;
        long index = 0;
        std::string family;
    };

    explicit Impl(FontConfig config);
    ~Impl();

    // Each font file mapped into memory once: faces open from the mapping, so
    // a glyph load is a copy from memory, not a seek and a read of the file.
    struct Mapping {
        std::filesystem::path path;
        void* data = nullptr;
        std::size_t size = 0;
    };
    std::vector<Mapping> mappings;
    // The file's mapping (without data if it cannot map); good until the next call.
    const Mapping* map_file(const std::filesystem::path& path);
    TTF_Font* open_face(const std::filesystem::path& path, int size, long index);
    static constexpr std::size_t kMaxFaces = 16;  // of one file

    // Source index per script (-1: none).
    std::array<int, 5> primary{-1, -1, -1, -1, -1};
    std::vector<Source> sources;
    std::vector<int> fallbacks;  // source indices
    bool ttf_ok = false;
    std::filesystem::path primary_file;

    // One open face per source, set to the size last asked for: every open
    // face of a CJK collection parses its own tables (more than a megabyte
    // and milliseconds each), so sizes share it rather than open it again.
    struct Open {
        TTF_Font* font = nullptr;
        int size = 0;
        bool tried = false;      // a failure is remembered too, so it is not retried every frame
        std::uint64_t used = 0;  // use_clock at its last use
    };
    // Counts the faces' uses (and marks the widths' last ones).
    std::vector<Open> fonts;  // by source
    std::uint64_t use_clock = 0;
    // Faces of the primary collection open at once. Each holds its own
    // parsed tables (about 2.3 MB of FreeType's and HarfBuzz's memory), and a
    // game in one language draws other scripts only in a few texts (the
    // language list names each language in its own script): opening another
    // closes the one used least recently. A text uses one face of the
    // collection, so the face a text is drawn with is never the one closed.
    static constexpr std::size_t kMaxOpenCollectionFaces = 2;
    bool in_collection(int source) const;
    void make_room_in_collection();

    // The source's face at `size`; only good until the next call with another size.
    TTF_Font* font(int source, int size);
    int primary_for(int language) const;
    // Source that draws this character: the primary face, else the first
    // fallback that has it, else the primary face (its missing-glyph mark).
    int source_for(char32_t cp, int primary_source, int size);

    struct Segment {
        int source = -1;
        std::string text;
    };
    // Splits a line into runs of one font each; control characters dropped.
    void segments(std::string_view utf8, int language, int size, std::vector<Segment>& out);
    float measure(std::string_view utf8, int size, int language);
    float measure_shaped(std::string_view utf8, int size, int language);  // without the table
    float line_height(int size, int language);
    // White text on transparent (ARGB8888, the software blitters' fast format), or nullptr. Caller frees.
    SDL_Surface* render(std::string_view utf8, int size, int language);

    std::vector<Segment> scratch;  // reused between calls

    // Widths already measured, by size, language and text: a screen's labels
    // repeat their words (a menu's build measures each about seven times),
    // and shaping a text is most of what building a screen costs. The faces
    // never change, so neither does a width; the table starts again empty
    // once it holds kMaxWidths.
    static constexpr std::size_t kMaxWidths = 8192;
    struct Width {
        float width = 0.0f;
        std::uint64_t used = 0;  // use_clock at its last use (drop_unused_since)
    };
    std::unordered_map<std::string, Width> widths;
    std::string width_key;   // reused, so a hit allocates nothing
    std::size_t shaped = 0;  // widths measured by shaping
};

int clamp_font_size(int size);

}  // namespace eng
