#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render_image.hpp"

namespace eng {

class World;

// A renderer that can hand over the frame it last drew (720 x 1280).
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // False when nothing has been drawn yet or reading it back failed.
    virtual bool capture_frame(Image& out) = 0;
};

// Draws the world's current state into an image: with the installed
// renderer when it can be read back (its last frame, or a fresh one if it has
// drawn none), else off screen with the software back end, so it works in
// headless runs with no display at all.
bool capture_world(World& world, Image& out, std::string* error = nullptr);

// capture_world, written as a PNG (whole, or the file at `path` stays as it
// was). Returns false on failure, with the reason in `error`, else logged. Writes only where no file is yet,
// or over a regular file that starts with the PNG signature, and never over
// one of the launch's kept files (there yet or not): every other target,
// however reached, is refused ("refused: PATH ...").
bool save_screenshot(World& world, const std::filesystem::path& path, std::string* error = nullptr);

// "screenshot_YYYYMMDD_HHMMSS.png" in `dir` (F12 in the window); a name
// already taken gets "_2", "_3", ... before ".png".
std::filesystem::path default_screenshot_path(const std::filesystem::path& dir);
// Whether `name` is of that form ("screenshot_*.png").
bool is_default_screenshot_name(std::string_view name);

}  // namespace eng
