/*
 * Reads and writes single pixels of an RGBA image held in memory, and moves whole images to and
 * from PNG files through SDL surfaces. Saving encodes to a byte string first and only then writes
 * the file. Loading converts whatever format was decoded to four bytes per pixel and copies it
 * out. Both report failure by returning false, with a reason if the caller passed a string for it.
 */
#include "engine/render_image.hpp"
#include "engine/image_codec.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace eng {

Rgba Image::pixel(int x, int y) const {
    // Outside the image the answer is transparent black, so callers may sample past the edges.
    if (x < 0 || y < 0 || x >= width || y >= height || !valid()) return {0, 0, 0, 0};
    // Rows are packed without padding: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10 +
    // 3) * 4 = 92.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::set_pixel(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height || !valid()) return;
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    rgba[i] = c.r;
    rgba[i + 1] = c.g;
    rgba[i + 2] = c.b;
    rgba[i + 3] = c.a;
}

namespace {
void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

bool save_png(const Image& image, const std::filesystem::path& path, std::string* error, const TargetJudge& judge) {
    if (!image.valid()) {
        set_error(error, "empty image");
        return false;
    }
    // The surface borrows the pixels; SDL_image only reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        set_error(error, SDL_GetError());
        return false;
    }
    std::string bytes;
    const int rc = image_codec::encode_png(surface, bytes);
    // Frees only the surface, as the pixels still belong to the image. It is done before the
    // result is checked, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (rc != 0) {
        set_error(error, std::string("cannot make the PNG for ") + path.string() + ": " + SDL_GetError());
        return false;
    }
    // Whole or not at all: a full disk leaves no cut picture, and the file it
    // would have replaced stays as it was.
    std::string why;
    if (!write_file_atomic(path, bytes, why, judge)) {
        set_error(error, why);
        return false;
    }
    return true;
}

bool load_png(const std::filesystem::path& path, Image& out, std::string* error) {
    SDL_Surface* loaded = image_codec::load(path.string().c_str());
    if (!loaded) {
        set_error(error, std::string("cannot read ") + path.string() + ": " + SDL_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        set_error(error, SDL_GetError());
        return false;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the image
    // has no gaps between rows.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // Assigned only once everything has worked, so a failed load leaves the caller's image
    // unchanged.
    out = std::move(image);
    return true;
}

}  // namespace eng
