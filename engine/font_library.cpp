/*
 * Finds font files, opens their faces through SDL_ttf, and turns UTF-8 lines into widths or white
 * pixels on a transparent ground. Construction searches the folders and fills a table of faces
 * plus one preferred face per script; after that, faces open only when a text needs them, from
 * files mapped into memory. Measuring a new text and drawing it both go through the same split
 * into runs, so they choose the same faces. One counter stamps faces and cached widths, and
 * eviction and dropping compare those stamps. The scratch buffers and the counter are shared
 * without a lock, so calls on one library must not overlap.
 */
#include "engine/font_library.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/font_library_impl.hpp"
#include "engine/font_names.hpp"
#include "engine/font_utf8.hpp"
#include "engine/log.hpp"

namespace eng {

namespace fs = std::filesystem;

// The result is used as an index into Impl::primary, which has five slots in the order of the
// enumerators, so adding a script means growing both.
FontScript font_script_for_language(int language) {
    switch (language) {
        case 1: return FontScript::Korean;
        case 2: return FontScript::Japanese;
        case 3: return FontScript::SimplifiedChinese;
        case 4: return FontScript::TraditionalChinese;
        default: return FontScript::Latin;
    }
}

// Applied before a size reaches a face or a cache key, so a request for 300 and one for 256 share
// the same face size and the same stored widths.
int clamp_font_size(int size) { return std::clamp(size, FontLibrary::kMinSize, FontLibrary::kMaxSize); }

namespace {

// System folders come before the user's. find_fonts keeps the first match of a name, so a system
// copy wins over a copy of the same file in the home folder.
std::vector<fs::path> default_search_dirs() {
    std::vector<fs::path> dirs = {"/usr/share/fonts", "/usr/local/share/fonts"};
    // An empty variable counts as unset; joined as it is, it would give the relative path "fonts"
    // and search the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) dirs.emplace_back(fs::path(xdg) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        dirs.emplace_back(fs::path(home) / ".local/share/fonts");
        dirs.emplace_back(fs::path(home) / ".fonts");
    }
    return dirs;
}

// Finds the first of `names` (in their order of preference) below `dirs`.
// The walk is bounded so a huge or looping font tree cannot stall start-up.
std::vector<fs::path> find_fonts(const std::vector<fs::path>& dirs, const std::vector<std::string>& names) {
    // One slot per name keeps the result in order of preference, whatever order the walk meets the
    // files in. With names {A, B}, finding B in the first folder and A in the second still returns
    // A, then B.
    std::vector<fs::path> found(names.size());
    constexpr int kMaxEntries = 50000;
    int seen = 0;
    for (const fs::path& dir : dirs) {
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        // The error_code overloads do not throw on file system errors; an error ends the walk of
        // this folder and the loop goes on with the next one.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            // The count runs across all folders rather than starting again for each, so once it is
            // spent a later folder stops at its first entry.
            if (++seen > kMaxEntries) break;
            std::string file = it->path().filename().string();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (found[i].empty() && file == names[i]) found[i] = it->path();
            }
        }
    }
    std::vector<fs::path> out;
    for (auto& p : found) {
        if (!p.empty()) out.push_back(p);
    }
    return out;
}

// Returns a FontScript value as an index, or -1 for no mark. Latin is not among the results, so
// the Latin slot is filled by the caller's default instead. Monospaced faces are turned away first
// because their names can carry the same script marks.
int script_of_family(const std::string& family) {
    if (family.find("Mono") != std::string::npos) return -1;
    auto has = [&](const char* tag) { return family.find(tag) != std::string::npos; };
    // The space on either side keeps the two letters from matching inside a longer word: "Noto
    // Sans CJK KR" matches " KR".
    if (has(" KR") || has("KR ")) return static_cast<int>(FontScript::Korean);
    if (has(" JP") || has("JP ")) return static_cast<int>(FontScript::Japanese);
    if (has(" SC") || has("SC ")) return static_cast<int>(FontScript::SimplifiedChinese);
    if (has(" TC") || has("TC ")) return static_cast<int>(FontScript::TraditionalChinese);
    return -1;
}

}  // namespace

// If SDL_ttf does not start, the early return leaves every primary slot at -1. Measuring then
// estimates and render() returns null, so no later code needs to test ttf_ok except the
// destructor.
FontLibrary::Impl::Impl(FontConfig config) {
    if (TTF_Init() != 0) {
        log_error(std::string("fonts: text rendering unavailable: ") + TTF_GetError());
        return;
    }
    ttf_ok = true;
    // Must come before both searches below, since the fallback search uses the same folders.
    if (config.search_dirs.empty()) config.search_dirs = default_search_dirs();
    if (config.primary.empty()) {
        config.primary =
            find_fonts(config.search_dirs, {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Medium.ttc", "NotoSansCJK-Bold.ttc",
                                            "NotoSansCJKsc-Regular.otf", "NotoSansCJKjp-Regular.otf",
                                            "NotoSansCJKkr-Regular.otf", "NotoSansCJKtc-Regular.otf"});
    }
    if (config.fallbacks.empty()) {
        config.fallbacks = find_fonts(config.search_dirs, {"DejaVuSans.ttf", "LiberationSans-Regular.ttf",
                                                           "NotoSans-Regular.ttf", "FreeSans.ttf"});
    }

    // Every face of a file (a collection holds several), by the names in its
    // tables; a file whose tables cannot be read is asked face by face.
    auto add_file = [&](const fs::path& path) -> int {
        int first = -1;
        // map_file returns an entry even on failure, so only its data needs testing. The names are
        // copied out as strings, so nothing keeps the pointer past the next map_file call.
        if (const Mapping* m = map_file(path); m->data != nullptr) {
            if (auto names = sfnt_family_names(m->data, m->size)) {
                // Faces listed this way are not opened here; one that turns out not to open is
                // noticed by font() at first use.
                for (std::size_t index = 0; index < names->size() && index < kMaxFaces; ++index) {
                    sources.push_back(Source{path, static_cast<long>(index), (*names)[index]});
                    if (first < 0) first = static_cast<int>(sources.size()) - 1;
                }
                return first;
            }
        }
        for (long index = 0; index < static_cast<long>(kMaxFaces); ++index) {
            TTF_Font* probe = open_face(path, 16, index);
            // Indices run without gaps, so the first one that fails marks the end of the file's
            // faces, or a file that is not a font.
            if (!probe) break;
            const char* family = TTF_FontFaceFamilyName(probe);
            // The name belongs to the open face, so it is copied into the Source before the face
            // is closed.
            Source s{path, index, family ? family : ""};
            TTF_CloseFont(probe);
            sources.push_back(s);
            if (first < 0) first = static_cast<int>(sources.size()) - 1;
        }
        return first;
    };

    for (const fs::path& path : config.primary) {
        std::size_t before = sources.size();
        int first = add_file(path);
        if (first < 0) {
            log_warn("fonts: cannot load " + path.string());
            continue;
        }
        // The first face marked for a script keeps it. If the faces are JP, KR, SC and TC at
        // sources 0 to 3, then Japanese gets 0, Korean 1, Simplified 2 and Traditional 3, and
        // Latin is left for the loop below, which gives it 0.
        for (std::size_t i = before; i < sources.size(); ++i) {
            int script = script_of_family(sources[i].family);
            if (script >= 0 && primary[static_cast<std::size_t>(script)] < 0)
                primary[static_cast<std::size_t>(script)] = static_cast<int>(i);
        }
        // A face without a script mark (or the collection's first face) serves
        // every script still unserved.
        for (int& p : primary) {
            if (p < 0) p = first;
        }
        primary_file = path;
        // Only the first file that yields a face is used; the remaining candidates are
        // alternatives, not additions.
        break;
    }
    // Here every file that loads is kept, and the order of the list is the order in which
    // source_for asks for a missing character.
    for (const fs::path& path : config.fallbacks) {
        std::size_t before = sources.size();
        int first = add_file(path);
        if (first < 0) {
            log_warn("fonts: cannot load fallback " + path.string());
            continue;
        }
        for (std::size_t i = before; i < sources.size(); ++i) fallbacks.push_back(static_cast<int>(i));
    }
    // Slot 0 stands for all of them: a loaded primary file fills every slot, so a negative one
    // means no primary file loaded. The first fallback then serves all scripts, and its file takes
    // over the limit on open collection faces.
    if (primary[0] < 0 && !fallbacks.empty()) {
        log_warn("fonts: Noto Sans CJK not found; Korean, Japanese and Chinese may not show");
        for (int& p : primary) p = fallbacks.front();
        primary_file = sources[static_cast<std::size_t>(fallbacks.front())].path;
    }
    if (primary[0] < 0) log_error("fonts: no font could be loaded; text will not be drawn");
}

// Failures are stored too, with null data, so a file that cannot be mapped is not tried again on
// each open. Adding an entry can move the vector, which is why a returned pointer lasts only until
// the next call.
const FontLibrary::Impl::Mapping* FontLibrary::Impl::map_file(const fs::path& path) {
    for (const Mapping& have : mappings) {
        if (have.path == path) return &have;
    }
    Mapping made{path, nullptr, 0};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // A zero length is ruled out because mmap rejects it.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            made.data = p;
            made.size = static_cast<std::size_t>(st.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed, so no descriptor is held for the
    // library's lifetime.
    if (fd >= 0) ::close(fd);
    mappings.push_back(made);  // a file that does not map is read as before
    return &mappings.back();
}

TTF_Font* FontLibrary::Impl::open_face(const fs::path& path, int size, long index) {
    const Mapping* m = map_file(path);
    if (!m->data) return TTF_OpenFontIndex(path.string().c_str(), size, index);
    // SDL takes the length as an int, so a larger file is presented as its first 0x7fffffff bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(m->data, static_cast<int>(std::min<std::size_t>(m->size, 0x7fffffff)));
    // The 1 hands the stream to SDL_ttf, which closes it along with the face. The bytes beneath
    // stay with mappings and must outlive the face.
    return rw ? TTF_OpenFontIndexRW(rw, 1, size, index) : nullptr;
}

// The order matters: open faces still read from the mapped files, so they close before the files
// are unmapped, and SDL_ttf shuts down only after its last face is gone.
FontLibrary::Impl::~Impl() {
    for (Open& o : fonts) {
        if (o.font) TTF_CloseFont(o.font);
    }
    fonts.clear();
    for (Mapping& m : mappings) {
        if (m.data) ::munmap(m.data, m.size);
    }
    mappings.clear();
    if (ttf_ok) TTF_Quit();
}

// Opens the face on first use, then keeps it and changes its size on demand. A source of -1 gives
// null, so callers may pass the result of primary_for unchecked. The library keeps ownership;
// callers must not close the face.
TTF_Font* FontLibrary::Impl::font(int source, int size) {
    if (source < 0 || static_cast<std::size_t>(source) >= sources.size()) return nullptr;
    size = clamp_font_size(size);
    if (fonts.size() < sources.size()) fonts.resize(sources.size());
    // Room is made before the new face opens, so the limit is not passed even briefly. An evicted
    // face has tried reset and comes through here again when it is reopened.
    if (!fonts[static_cast<std::size_t>(source)].tried && in_collection(source)) make_room_in_collection();
    Open& o = fonts[static_cast<std::size_t>(source)];
    // Stamped on every request, so the face just asked for is the newest and the last to be
    // evicted.
    o.used = ++use_clock;
    if (!o.tried) {
        o.tried = true;
        const Source& s = sources[static_cast<std::size_t>(source)];
        o.font = open_face(s.path, size, s.index);
        o.size = size;
        if (!o.font) log_warn("fonts: cannot open " + s.path.string() + ": " + TTF_GetError());
    }
    // Asking for 16 and then 24 returns the same pointer, now set to 24, so a pointer kept from
    // the first call would draw at the wrong size.
    if (o.font && o.size != size) {
        if (TTF_SetFontSize(o.font, size) != 0) {
            log_warn(std::string("fonts: cannot set size ") + std::to_string(size) + ": " + TTF_GetError());
            return nullptr;
        }
        o.size = size;
    }
    return o.font;
}

// Compares paths, so every face of the primary file counts, even one reached as a fallback. The
// index must be valid; unlike font(), this does not check it.
bool FontLibrary::Impl::in_collection(int source) const {
    return sources[static_cast<std::size_t>(source)].path == primary_file;
}

void FontLibrary::Impl::make_room_in_collection() {
    for (;;) {
        std::size_t open = 0;
        Open* oldest = nullptr;
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (!fonts[i].font || !in_collection(static_cast<int>(i))) continue;
            ++open;
            if (!oldest || fonts[i].used < oldest->used) oldest = &fonts[i];
        }
        // Stops one below the limit to leave space for the face about to open: with a limit of 2,
        // it closes the least recently used until at most one remains.
        if (open < kMaxOpenCollectionFaces || !oldest) return;
        TTF_CloseFont(oldest->font);
        *oldest = Open{};  // opened again when asked for
    }
}

std::size_t FontLibrary::shaped() const { return impl_->shaped; }

// Returns the old value and steps past it. A mark of 41 leaves the clock at 42, so a width found
// next is stamped 42 and outlives drop_unused_since(41), while anything stamped 41 or less goes.
std::uint64_t FontLibrary::use_mark() { return impl_->use_clock++; }  // every later use is after it

void FontLibrary::drop_unused_since(std::uint64_t mark) {
    // Those kept move into a new table, so the old one's memory goes back whole.
    decltype(impl_->widths) kept;
    for (const auto& [text, width] : impl_->widths)
        if (width.used > mark) kept.emplace(text, width);
    impl_->widths.swap(kept);
    bool closed = false;
    for (auto& o : impl_->fonts) {
        // Entries without a face are skipped, so a remembered failure to open stays remembered. A
        // cached width does not stamp its face, so a face can be closed here while its widths are
        // kept.
        if (o.font == nullptr || o.used > mark) continue;
        TTF_CloseFont(o.font);
        o = {};  // opened again when asked for
        closed = true;
    }
    // The files' pages the closed faces read go back too (a collection's
    // faces share one file); the open faces read theirs again as they need them.
    if (closed)
        for (const Impl::Mapping& file : impl_->mappings)
            if (file.data != nullptr) ::madvise(file.data, file.size, MADV_DONTNEED);
}

std::size_t FontLibrary::open_faces() const {
    std::size_t n = 0;
    for (const auto& o : impl_->fonts) n += o.font ? 1u : 0u;
    return n;
}

int FontLibrary::Impl::primary_for(int language) const {
    return primary[static_cast<std::size_t>(font_script_for_language(language))];
}

// Asking a fallback opens it, so fallbacks load only once a character is missing from the primary
// face.
int FontLibrary::Impl::source_for(char32_t cp, int primary_source, int size) {
    TTF_Font* main = font(primary_source, size);
    if (main && TTF_GlyphIsProvided32(main, static_cast<Uint32>(cp))) return primary_source;
    for (int fb : fallbacks) {
        TTF_Font* f = font(fb, size);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return fb;
    }
    return primary_source;
}

// With no usable font the result is left empty, which render() takes as nothing to draw.
void FontLibrary::Impl::segments(std::string_view utf8, int language, int size, std::vector<Segment>& out) {
    out.clear();
    int main = primary_for(language);
    if (main < 0) return;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = utf8_next(utf8, i);
        // Skipped before a face is chosen, so a control character does not break a run: "a", tab,
        // "b" becomes the single run "ab".
        if (cp < 0x20 || cp == 0x7F) continue;
        int src = source_for(cp, main, size);
        // A run grows while the source stays the same. If only the middle character needs fallback
        // 3, the runs use sources 0, 3, 0.
        if (out.empty() || out.back().source != src) out.push_back({src, {}});
        utf8_append(out.back().text, cp);
    }
}

namespace {
// Stands in for shaping when there is no face: wide East Asian characters count as a full em,
// others as 0.55. At size 20, two Latin letters and one Hangul syllable give 11 + 11 + 20 = 42.
float estimate_width(std::string_view utf8, int size) {
    float w = 0.0f;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = utf8_next(utf8, i);
        if (cp < 0x20) continue;
        bool wide = (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                    (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60);
        w += static_cast<float>(size) * (wide ? 1.0f : 0.55f);
    }
    return w;
}
}  // namespace

float FontLibrary::Impl::measure(std::string_view utf8, int size, int language) {
    size = clamp_font_size(size);
    if (primary_for(language) < 0) return estimate_width(utf8, size);
    // The size and language go in as raw bytes of fixed length ahead of the text, so two different
    // requests cannot form the same key.
    width_key.assign(reinterpret_cast<const char*>(&size), sizeof size);
    width_key.append(reinterpret_cast<const char*>(&language), sizeof language);
    width_key.append(utf8);
    if (auto hit = widths.find(width_key); hit != widths.end()) {
        // Stamps without advancing the clock, which is enough to outlive a mark taken earlier.
        hit->second.used = use_clock;
        return hit->second.width;
    }
    if (widths.size() >= kMaxWidths) widths.clear();
    const float total = measure_shaped(utf8, size, language);
    ++shaped;
    widths.emplace(width_key, Width{total, use_clock});
    return total;
}

// Adds up the widths of the runs, as render() places them side by side. A run that cannot be
// measured is estimated alone, leaving the others exact.
float FontLibrary::Impl::measure_shaped(std::string_view utf8, int size, int language) {
    segments(utf8, language, size, scratch);
    float total = 0.0f;
    for (const Segment& s : scratch) {
        TTF_Font* f = font(s.source, size);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, s.text.c_str(), &w, &h) == 0) {
            total += static_cast<float>(w);
        } else {
            total += estimate_width(s.text, size);
        }
    }
    return total;
}

float FontLibrary::Impl::line_height(int size, int language) {
    size = clamp_font_size(size);
    TTF_Font* f = font(primary_for(language), size);
    // Without a face the line is 1.2 times the size, so size 20 gives 24.
    if (!f) return static_cast<float>(size) * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(f));
}

SDL_Surface* FontLibrary::Impl::render(std::string_view utf8, int size, int language) {
    size = clamp_font_size(size);
    segments(utf8, language, size, scratch);
    if (scratch.empty()) return nullptr;

    // Shared baseline: the tallest ascent of the fonts used.
    int ascent = 0, descent = 0;
    std::vector<SDL_Surface*> parts;
    parts.reserve(scratch.size());
    int width = 0;
    for (const Segment& s : scratch) {
        TTF_Font* f = font(s.source, size);
        SDL_Surface* part = f ? TTF_RenderUTF8_Blended(f, s.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        parts.push_back(part);
        // A run that failed to render adds no width and leaves no gap; its null stays in parts so
        // that indices still match scratch.
        if (!part) continue;
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::min(descent, TTF_FontDescent(f));
        width += part->w;
    }
    int height = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!parts[k]) continue;
        // The face is asked for again rather than kept from the first loop, since font() may close
        // one face to open another.
        TTF_Font* f = font(scratch[k].source, size);
        // Each part is pushed down by the gap between its ascent and the tallest. With ascents 18
        // and 15 and part heights 24 and 20, the second starts at y = 3 and the height is max(24,
        // 23) = 24.
        height = std::max(height, ascent - TTF_FontAscent(f) + parts[k]->h);
    }
    height = std::max(height, ascent - descent);
    SDL_Surface* out = nullptr;
    if (width > 0 && height > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        // White with zero alpha, not black: blending mixes the colour beneath into partly covered
        // pixels, and white keeps glyph edges from darkening.
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        int x = 0;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            SDL_Surface* part = parts[k];
            if (!part) continue;
            TTF_Font* f = font(scratch[k].source, size);
            SDL_Rect dst{x, ascent - TTF_FontAscent(f), part->w, part->h};
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(part, nullptr, out, &dst);
            x += part->w;
        }
    }
    for (SDL_Surface* part : parts) {
        if (part) SDL_FreeSurface(part);
    }
    return out;
}

FontLibrary::FontLibrary() : FontLibrary(FontConfig{}) {}
FontLibrary::FontLibrary(FontConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}
// Defined here because unique_ptr needs the complete Impl to destroy it, and the public header
// only declares it.
FontLibrary::~FontLibrary() = default;

bool FontLibrary::available() const { return impl_->primary[0] >= 0; }

std::string FontLibrary::face_name(FontScript script) const {
    int s = impl_->primary[static_cast<std::size_t>(script)];
    if (s < 0) return {};
    return impl_->sources[static_cast<std::size_t>(s)].family;
}

const std::filesystem::path& FontLibrary::primary_path() const { return impl_->primary_file; }

float FontLibrary::measure(std::string_view utf8, int font_size, int language) {
    return impl_->measure(utf8, font_size, language);
}

float FontLibrary::line_height(int font_size, int language) { return impl_->line_height(font_size, language); }

// Size 16 only serves to open a face, as coverage does not depend on size. source_for also returns
// the primary face when no font has the character, so the chosen face is asked once more.
bool FontLibrary::has_glyph(char32_t code_point, int language) {
    int main = impl_->primary_for(language);
    if (main < 0) return false;
    int src = impl_->source_for(code_point, main, 16);
    TTF_Font* f = impl_->font(src, 16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(code_point));
}

bool FontLibrary::rasterize(std::string_view utf8, int font_size, int language, Image& out) {
    out = Image();
    SDL_Surface* argb = impl_->render(utf8, font_size, language);
    if (!argb) return false;
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, which the byte copy below
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(argb);
    if (!s) return false;
    Image image(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) +
                          static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch);
        // Rows are copied one by one because a surface row may be padded to its pitch, while the
        // image is packed: at width 5, row 2 starts at byte 40.
        std::copy(row, row + static_cast<std::size_t>(s->w) * 4u,
                  image.rgba.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4u));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    out = std::move(image);
    return true;
}

}  // namespace eng
