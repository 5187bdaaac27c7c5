#include "engine/screenshot.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/file_atomic.hpp"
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

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the regular file `name` in `folder` (the entry judged) starts as a PNG does.
bool holds_png(int folder, const std::string& name, const struct stat& entry) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char head[sizeof kPngSignature] = {};
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && same_file(st, entry) &&
                    ::read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
                    std::equal(std::begin(head), std::end(head), std::begin(kPngSignature));
    ::close(fd);
    return ok;
}

// A picture goes only where there is no file yet or where a picture is, and
// never onto one of the profile's files, there yet or not, however the path
// is spelled (a link, "..", a second name of the same file): the folder
// and the file are told by device and inode.
TargetJudge screenshot_judge(const std::filesystem::path& target, const std::vector<std::filesystem::path>& kept) {
    return [target, &kept](int folder, const struct stat& folder_st, const std::string& name,
                           const struct stat* entry) -> std::string {
        const std::string refused = "refused: " + target.string();
        for (const auto& k : kept) {
            struct stat st {};
            const std::filesystem::path k_folder = k.has_parent_path() ? k.parent_path() : ".";
            if ((k.filename() == name && ::stat(k_folder.c_str(), &st) == 0 && same_file(st, folder_st)) ||
                (entry && ::stat(k.c_str(), &st) == 0 && same_file(st, *entry)))
                return refused + " is one of the profile's own files";
        }
        if (!entry) return {};
        if (!S_ISREG(entry->st_mode)) return refused + " is no regular file";
        if (!holds_png(folder, name, *entry)) return refused + " is a file that holds no PNG picture";
        return {};
    };
}

}  // namespace

bool save_screenshot(World& world, const std::filesystem::path& path, std::string* error) {
    std::string why;
    Image image;
    const bool ok = capture_world(world, image, &why) &&
                    save_png(image, path, &why, screenshot_judge(path, world.launch().kept_files));
    if (!ok) {
        // A caller that takes the reason tells it: one line, not two.
        if (error) *error = why;
        else log_error("screenshot: " + outside_text(why));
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

bool is_default_screenshot_name(std::string_view name) {
    return name.starts_with("screenshot_") && name.ends_with(".png");
}

}  // namespace eng
