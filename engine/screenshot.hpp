#pragma once

#include <filesystem>
#include <string>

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
// was). Logs and returns false on failure, and refuses a path that reaches
// one of the launch's store files.
bool save_screenshot(World& world, const std::filesystem::path& path, std::string* error = nullptr);

// "screenshot_YYYYMMDD_HHMMSS.png" in `dir` (F12 in the window); a name
// already taken gets "_2", "_3", ... before ".png".
std::filesystem::path default_screenshot_path(const std::filesystem::path& dir);

}  // namespace eng
