#include "engine/screenshot.hpp"

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <system_error>

#include "engine/log.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"

namespace eng {

bool capture_world(World& world, Image& out, std::string* error) {
    if (auto* source = dynamic_cast<FrameSource*>(world.renderer())) {
        if (source->capture_frame(out)) return true;
        world.renderer()->render(world);
        if (source->capture_frame(out)) return true;
    }
    // Headless (or a renderer that cannot be read back): draw off screen.
    SoftwareRenderer offscreen;
    if (!offscreen.ok()) {
        if (error) *error = "no off-screen surface";
        return false;
    }
    offscreen.render(world);
    if (!offscreen.capture_frame(out)) {
        if (error) *error = "cannot read the off-screen frame";
        return false;
    }
    return true;
}

namespace {

std::filesystem::path real_path(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(p, ec);
    if (ec) real = std::filesystem::absolute(p, ec).lexically_normal();
    return real;
}

// Whether `target` reaches one of `kept`, however it is spelled: through a
// link, "..", a second name of the same file (device and inode where both
// exist), or the same place once every folder link is followed (a journal
// that is not there yet).
bool reaches_kept_file(const std::filesystem::path& target, const std::vector<std::filesystem::path>& kept) {
    if (kept.empty()) return false;
    struct stat t {};
    const bool target_exists = ::stat(target.c_str(), &t) == 0;
    const std::filesystem::path target_real = real_path(target);
    for (const auto& k : kept) {
        struct stat s {};
        if (target_exists && ::stat(k.c_str(), &s) == 0 && s.st_dev == t.st_dev && s.st_ino == t.st_ino) return true;
        if (real_path(k) == target_real) return true;
    }
    return false;
}

}  // namespace

bool save_screenshot(World& world, const std::filesystem::path& path, std::string* error) {
    std::string why;
    Image image;
    bool ok = false;
    if (reaches_kept_file(path, world.launch().store_files)) {
        why = "refused: " + path.string() + " is the profile's preference store";
    } else {
        ok = capture_world(world, image, &why) && save_png(image, path, &why);
    }
    if (!ok) {
        log_error("screenshot: " + outside_text(why));
        if (error) *error = why;
        return false;
    }
    log_info("screenshot: wrote " + outside_text(path.string()));
    return true;
}

std::filesystem::path default_screenshot_path(const std::filesystem::path& dir) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char name[64];
    std::strftime(name, sizeof name, "screenshot_%Y%m%d_%H%M%S", &tm);
    // Two presses within one second keep both pictures.
    std::filesystem::path path = dir / (std::string(name) + ".png");
    std::error_code ec;
    for (int n = 2; n < 1000 && std::filesystem::exists(path, ec); ++n) {
        path = dir / (std::string(name) + "_" + std::to_string(n) + ".png");
    }
    return path;
}

}  // namespace eng
