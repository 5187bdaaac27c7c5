#pragma once
// The first_hour program's profiles, in one folder of its own in the
// temporary folder ("first_hour_XXXXXX", made by mkdtemp). The folder holds
// a file "lock" that its process keeps locked (flock) while it lives, so a
// later start can tell the folder of a process that was killed (its lock
// free, however the process died) from one that still runs, and removes it.

#include <filesystem>
#include <string>

namespace player {

class Temp_Profiles {
public:
    // Removes the stale folders below `temp`, then makes this process's own;
    // check ok() (error() says why not).
    explicit Temp_Profiles(const std::filesystem::path& temp);
    ~Temp_Profiles();  // removes the folder
    Temp_Profiles(const Temp_Profiles&) = delete;
    Temp_Profiles& operator=(const Temp_Profiles&) = delete;

    bool ok() const { return lock_fd_ >= 0; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& folder() const { return folder_; }
    // A profile folder inside (made by the session that uses it).
    std::filesystem::path profile(const std::string& name) const { return folder_ / name; }

private:
    std::filesystem::path folder_;
    int lock_fd_ = -1;
    std::string error_;
};

// The temporary folder named by `tmpdir` (the value of TMPDIR, null when
// unset), as mkdtemp's callers read it: unset or empty means /tmp; a name
// that is not a folder is an error (false, `error` says why), never a
// silent fall-back to another folder.
bool temp_folder(const char* tmpdir, std::filesystem::path& out, std::string& error);

// The folders of first_hour runs below `temp` whose lock no process holds,
// removed; their number. A folder without a lock file (being made) or of
// another user is left alone.
int remove_stale_profiles(const std::filesystem::path& temp);

}  // namespace player
