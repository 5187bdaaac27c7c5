#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file_atomic.hpp"
#include "engine/render_types.hpp"

namespace eng {

// A picture in memory: RGBA, 8 bits a channel, straight alpha, rows top to
// bottom. Generated art, captured frames and loaded PNGs all use it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h)
        : width(w > 0 ? w : 0),
          height(h > 0 ? h : 0),
          rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    bool valid() const {
        return !empty() && rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    }
    // Out-of-range reads give transparent black.
    Rgba pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgba c);
};

// Writes a PNG whole (eng::write_file_atomic, with `judge` when given); false
// and `error` (when given) on failure, with the file at `path` as it was.
bool save_png(const Image& image, const std::filesystem::path& path, std::string* error = nullptr,
              const TargetJudge& judge = {});
// Reads a PNG (any format SDL_image reads, converted to RGBA).
bool load_png(const std::filesystem::path& path, Image& out, std::string* error = nullptr);

}  // namespace eng
