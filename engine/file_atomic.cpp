#include "engine/file_atomic.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

namespace eng {
namespace {

std::string reason(int e) { return std::generic_category().message(e); }

// A name beside the target that no other writer (another thread, another
// copy of the game on a shared cloud folder) picks at the same time.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = target;
        tmp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string& error) {
    if (!target.has_filename()) {
        error = "no file name in " + target.string();
        return false;
    }
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error = "cannot write " + target.string() + ": not a regular file";
        return false;
    }
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);  // else open says why
    std::filesystem::path tmp;
    const int fd = create_temporary(target, tmp);
    if (fd < 0) {
        error = "cannot write " + target.string() + ": " + reason(errno);
        return false;
    }
    bool ok = write_all(fd, bytes);
    int why = ok ? 0 : errno;
    // Some file systems tell of a failed write only at the close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        error = "cannot write " + target.string() + ": " + reason(why);
    }
    return ok;
}

}  // namespace eng
