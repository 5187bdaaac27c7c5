/*
 * Gives a process a folder of its own for profiles and clears away those that dead processes left.
 * Construction sweeps the stale folders first, then makes a new one and locks it; destruction
 * deletes the folder and only then lets go of the lock. The flock on the file "lock" is how one
 * process tells that another still lives, so the order of steps around it matters.
 */
#include "tools/player/temp_profiles.hpp"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/log.hpp"

namespace player {
namespace {

constexpr std::string_view kPrefix = "first_hour_";
constexpr const char* kLock = "lock";

// A folder of ours by its name: the prefix and mkdtemp's six characters.
bool is_run_folder_name(const std::string& name) {
    return name.size() == kPrefix.size() + 6 && name.compare(0, kPrefix.size(), kPrefix) == 0;
}

}  // namespace

bool temp_folder(const char* tmpdir, std::filesystem::path& out, std::string& error) {
    if (tmpdir == nullptr || *tmpdir == '\0') {
        out = "/tmp";
        return true;
    }
    struct stat st {};
    // stat follows links, so a TMPDIR that links to a folder is accepted.
    if (::stat(tmpdir, &st) != 0) {
        const int why = errno;
        error = "TMPDIR names no folder: '" + eng::outside_text(tmpdir) + "' (" + std::strerror(why) + ")";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = "TMPDIR names a file, not a folder: '" + eng::outside_text(tmpdir) + "'";
        return false;
    }
    out = tmpdir;
    return true;
}

int remove_stale_profiles(const std::filesystem::path& temp) {
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path dir = it->path();
        if (!is_run_folder_name(dir.filename().string())) continue;
        struct stat st {};
        // Only a real folder of this user: never a link, never another's.
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
        const int fd = ::open((dir / kLock).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;  // being made, or not one of ours
        // A running owner holds the lock, so LOCK_NB fails at once instead of waiting for it to
        // exit.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code rm;
            std::filesystem::remove_all(dir, rm);
            if (!rm) ++removed;
        }
        ::close(fd);
    }
    return removed;
}

Temp_Profiles::Temp_Profiles(const std::filesystem::path& temp) {
    remove_stale_profiles(temp);
    std::string pattern = (temp / (std::string(kPrefix) + "XXXXXX")).string();
    // mkdtemp writes the real name over the six X's in place, so pattern holds the finished path
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        const int why = errno;
        error_ = "cannot make a folder in " + temp.string() + ": " + std::strerror(why);
        return;
    }
    folder_ = pattern;
    // Locked before it gets its name, so no other start ever sees the lock free.
    const std::filesystem::path fresh = folder_ / "lock.new";
    const int fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The chain stops at the first failure and leaves its errno. An flock belongs to the open
    // file, not to its name, so the rename carries the lock along.
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::rename(fresh.c_str(), (folder_ / kLock).c_str()) != 0) {
        const int why = errno;
        error_ = "cannot lock " + fresh.string() + ": " + std::strerror(why);
        if (fd >= 0) ::close(fd);
        std::error_code rm;
        std::filesystem::remove_all(folder_, rm);
        return;
    }
    // Set last, so ok() is true only once the folder is both made and locked.
    lock_fd_ = fd;
}

Temp_Profiles::~Temp_Profiles() {
    if (folder_.empty()) return;
    std::error_code rm;
    // Deleted while still locked: closing first would let another start take the folder for a
    // stale one.
    std::filesystem::remove_all(folder_, rm);
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

}  // namespace player
