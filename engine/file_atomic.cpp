#include "engine/file_atomic.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <system_error>

namespace eng {
namespace {

std::string reason(int e) { return std::generic_category().message(e); }

constexpr std::string_view kTemporaryEnd = ".tmp";

// "NAME.PID-N.tmp": the one form of the writer's temporary files, which the
// sweep at start parses back.
std::string temporary_name(const std::string& target_name, long pid, unsigned n) {
    return target_name + "." + std::to_string(pid) + "-" + std::to_string(n) + std::string(kTemporaryEnd);
}

// A name beside the target that no other writer (another thread, another
// copy of the game on a shared cloud folder) picks at the same time.
int create_temporary(int folder, const std::string& target_name, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = temporary_name(target_name, static_cast<long>(::getpid()), counter.fetch_add(1));
        const int fd = ::openat(folder, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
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

// The entry `name` in `folder`, not followed; false when there is none.
bool entry_of(int folder, const std::string& name, struct stat& st) {
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Takes the target's place; unless it `may_replace`, only while there is
// still no file there (one made since is not replaced).
int put_in_place(int folder, const std::string& tmp, const std::string& name, bool may_replace) {
    if (!may_replace) {
        if (::renameat2(folder, tmp.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return -1;  // else a file system without it: a plain rename
    }
    return ::renameat(folder, tmp.c_str(), folder, name.c_str());
}

bool process_alive(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    // Another user's process answers EPERM: alive all the same.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                       const TargetJudge& judge) {
    if (!target.has_filename()) {
        error = "no file name in " + target.string();
        return false;
    }
    const std::string name = target.filename().string();
    const std::filesystem::path parent = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);  // else the open says why
    // Every step below is on this folder, so a link swapped in on the way
    // there afterwards cannot send the file elsewhere.
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = "cannot write " + target.string() + ": " + reason(errno);
        return false;
    }
    struct stat before {};
    const bool was_there = entry_of(folder, name, before);
    if (was_there && !S_ISREG(before.st_mode) && !S_ISLNK(before.st_mode)) {
        ::close(folder);
        error = "cannot write " + target.string() + ": not a regular file";
        return false;
    }
    if (judge) {
        struct stat folder_st {};
        ::fstat(folder, &folder_st);
        error = judge(folder, folder_st, name, was_there ? &before : nullptr);
        if (!error.empty()) {
            ::close(folder);
            return false;
        }
    }
    std::string tmp;
    const int fd = create_temporary(folder, name, tmp);
    if (fd < 0) {
        error = "cannot write " + target.string() + ": " + reason(errno);
        ::close(folder);
        return false;
    }
    bool ok = write_all(fd, bytes);
    int why = ok ? 0 : errno;
    // On disk before its name is: a crash after the rename finds the whole file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = errno;
    }
    // Some file systems tell of a failed write only at the close.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    std::string refused;
    if (ok && judge) {
        // Judged again just before: a file put there meanwhile is not the one judged.
        struct stat now {};
        const bool there_now = entry_of(folder, name, now);
        if (there_now != was_there || (there_now && !same_file(now, before))) {
            refused = "refused: " + target.string() + " changed while the file was written";
        }
    }
    if (ok && refused.empty() && put_in_place(folder, tmp, name, was_there || !judge) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok || !refused.empty()) {
        ::unlinkat(folder, tmp.c_str(), 0);
        error = refused.empty() ? "cannot write " + target.string() + ": " + reason(why) : refused;
        ::close(folder);
        return false;
    }
    // The rename itself on disk. It has taken place either way, so a folder
    // that cannot be synced (some file systems refuse) is no failure.
    ::fsync(folder);
    ::close(folder);
    return true;
}

int remove_orphaned_temporaries(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view target_name)>& is_target) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return 0;
    int removed = 0;
    for (const auto& entry : it) {
        const std::string file = entry.path().filename().string();
        // "NAME.PID-N.tmp"
        if (file.size() <= kTemporaryEnd.size() || !file.ends_with(kTemporaryEnd)) continue;
        const std::string_view stem = std::string_view(file).substr(0, file.size() - kTemporaryEnd.size());
        const std::size_t dot = stem.rfind('.');
        const std::size_t dash = stem.rfind('-');
        if (dot == std::string_view::npos || dash == std::string_view::npos || dash < dot) continue;
        long pid = 0;
        unsigned n = 0;
        const std::string_view pid_text = stem.substr(dot + 1, dash - dot - 1);
        const std::string_view n_text = stem.substr(dash + 1);
        const auto p = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
        const auto q = std::from_chars(n_text.data(), n_text.data() + n_text.size(), n);
        if (p.ec != std::errc{} || p.ptr != pid_text.data() + pid_text.size() || q.ec != std::errc{} ||
            q.ptr != n_text.data() + n_text.size())
            continue;
        const std::string target_name(stem.substr(0, dot));
        // Only the writer's own form, for a target the caller writes there.
        if (temporary_name(target_name, pid, n) != file || !is_target(target_name)) continue;
        std::error_code type_ec;
        if (entry.symlink_status(type_ec).type() != std::filesystem::file_type::regular || process_alive(pid)) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace eng
