/*
 * Writes PNGs into memory and loads pictures through SDL_image, which is opened at run time on
 * first use. The function pointers, or the reason they are not there, are kept for the whole
 * process and shared by both entry points. To encode, a Sink on the stack is hung on an SDL stream
 * whose callbacks grow the caller's string.
 */
#include "engine/image_codec.hpp"

#include <SDL2/SDL_image.h>
#include <dlfcn.h>

#include <string>

#include "engine/log.hpp"

namespace {

// The library's name by its ABI (unchanged through SDL_image 2.x).
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

struct ImageApi {
    decltype(&IMG_SavePNG_RW) save_png = nullptr;
    decltype(&IMG_Load) load = nullptr;
    std::string failure;  // why the library is not usable ("" when it is)
};

ImageApi open_library() {
    ImageApi api;
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        const char* why = dlerror();
        api.failure = std::string("cannot load ") + kLibrary + ": " + (why ? why : "unknown error");
    } else {
        // The library stays open, since these pointers lead into its code.
        api.save_png = reinterpret_cast<decltype(&IMG_SavePNG_RW)>(dlsym(lib, "IMG_SavePNG_RW"));
        api.load = reinterpret_cast<decltype(&IMG_Load)>(dlsym(lib, "IMG_Load"));
        if (api.save_png == nullptr || api.load == nullptr)
            api.failure = std::string(kLibrary) + " lacks IMG_SavePNG_RW or IMG_Load";
    }
    if (!api.failure.empty()) eng::log_error("images: " + api.failure);
    return api;
}

// A growing string behind an SDL stream, for a PNG made in memory.
struct Sink {
    std::string* bytes;
    std::size_t at = 0;
};

Sink& sink_of(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

Sint64 sink_size(SDL_RWops* rw) { return static_cast<Sint64>(sink_of(rw).bytes->size()); }

// Seeking past the end is allowed: the next write's resize fills the gap with zero bytes. Only a
// result below 0 is refused, so at position 10 an offset of -11 fails.
Sint64 sink_seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = sink_of(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.at) : sink_size(rw);
    if (offset < -base) return SDL_SetError("seek before the start");
    s.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(s.at);
}

std::size_t sink_read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

std::size_t sink_write(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    Sink& s = sink_of(rw);
    if (size == 0 || count == 0) return 0;
    // Dividing instead of multiplying keeps size * count from overflowing before it is checked.
    if (count > (s.bytes->max_size() - s.at) / size) return 0;
    const std::size_t n = size * count;
    // Writing 6 bytes at position 5 of an 8-byte string first grows it to 11, then replaces bytes
    // 5 to 10.
    if (s.bytes->size() < s.at + n) s.bytes->resize(s.at + n);
    s.bytes->replace(s.at, n, static_cast<const char*>(data), n);
    s.at += n;
    return count;
}

int sink_close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Opened once, on the first call; a failure is kept too, so it is logged once and not retried.
const ImageApi& image_api() {
    static const ImageApi api = open_library();
    return api;
}

}  // namespace

namespace eng::image_codec {

int encode_png(SDL_Surface* surface, std::string& out) {
    const ImageApi& api = image_api();
    // Tests just the pointer needed here: a library that lacks only IMG_Load can still write PNGs.
    if (api.save_png == nullptr) return SDL_SetError("%s", api.failure.c_str());
    out.clear();
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return -1;
    Sink sink{&out};
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = sink_size;
    rw->seek = sink_seek;
    rw->read = sink_read;
    rw->write = sink_write;
    rw->close = sink_close;
    // The 1 has SDL_image close the stream, which ends in sink_close and frees rw, so rw must not
    // be used afterwards. The stream must not outlive sink, a local of this call.
    return api.save_png(surface, rw, 1);
}

SDL_Surface* load(const char* file) {
    const ImageApi& api = image_api();
    if (api.load == nullptr) {
        SDL_SetError("%s", api.failure.c_str());
        return nullptr;
    }
    return api.load(file);
}

}  // namespace eng::image_codec
