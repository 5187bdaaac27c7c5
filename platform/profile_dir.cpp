/*
 * Picks the folder that holds the player's data and creates it when needed. Candidates are tried
 * in order: the caller's override, then XDG_DATA_HOME, then the home directory; the first usable
 * one decides, and a failure to create it is reported instead of moving on to the next.
 */
#include <cstdlib>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "platform/prefs.hpp"

namespace plat {
namespace {

constexpr const char* kGameFolder = "idle_shooter";

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::optional<std::filesystem::path> home_dir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home);
    // A missing or empty HOME falls back to the home directory in the user database.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        return std::filesystem::path(pw->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> profile_dir(const std::optional<std::filesystem::path>& override_dir,
                                                 std::string* error) {
    std::filesystem::path dir;
    if (override_dir && !override_dir->empty()) {
        dir = *override_dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME");
               xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        // Relative values are ignored, as the XDG base directory rules say.
        dir = std::filesystem::path(xdg) / kGameFolder;
    } else if (auto home = home_dir()) {
        dir = *home / ".local" / "share" / kGameFolder;
    } else {
        set_error(error, "no profile folder: neither XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code ec;
    // A folder that is already there is returned as it stands; the permissions below are set just
    // on one this call had to create.
    if (std::filesystem::is_directory(dir, ec)) return dir;
    // Missing parents are created too, such as .local and share under a new home directory.
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        set_error(error, "cannot create profile folder " + eng::outside_text(dir.string()) + ": " +
                             (ec ? ec.message() : std::string("not a folder")));
        return std::nullopt;
    }
    // The folder holds the save; keep it private to the player.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    return dir;
}

}  // namespace plat
