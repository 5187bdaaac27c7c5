#include "engine/image_codec.hpp"

#include <SDL2/SDL_image.h>
#include <dlfcn.h>

#include <string>

#include "engine/log.hpp"

namespace {

// The library's name by its ABI (unchanged through SDL_image 2.x).
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

struct ImageApi {
    decltype(&IMG_SavePNG) save_png = nullptr;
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
        api.save_png = reinterpret_cast<decltype(&IMG_SavePNG)>(dlsym(lib, "IMG_SavePNG"));
        api.load = reinterpret_cast<decltype(&IMG_Load)>(dlsym(lib, "IMG_Load"));
        if (api.save_png == nullptr || api.load == nullptr)
            api.failure = std::string(kLibrary) + " lacks IMG_SavePNG or IMG_Load";
    }
    if (!api.failure.empty()) eng::log_error("images: " + api.failure);
    return api;
}

const ImageApi& image_api() {
    static const ImageApi api = open_library();
    return api;
}

}  // namespace

namespace eng::image_codec {

int save_png(SDL_Surface* surface, const char* file) {
    const ImageApi& api = image_api();
    if (api.save_png == nullptr) return SDL_SetError("%s", api.failure.c_str());
    return api.save_png(surface, file);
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
