#pragma once
// A whole file written so that nobody sees it half done and a failed write
// leaves what was there: the bytes go to a new file beside the target
// ("NAME.PID-N.tmp"), which is flushed to disk and takes the target's place
// by a rename only once every write and the close succeeded; the folder is
// flushed after. Screenshots and the platform's files (cloud slots,
// leaderboards) are written this way.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Judges what a write may take the place of, on the folder the file goes
// into (opened once, so a folder link swapped afterwards changes nothing)
// and the target's own entry there, not followed (null when there is none).
// Empty: the write goes on; else the whole reason it is refused. The entry
// judged must still be the same at the rename (none stays none, the same
// file stays the same), or the write is refused then.
using TargetJudge = std::function<std::string(int folder_fd, const struct stat& folder, const std::string& name,
                                              const struct stat* entry)>;

// Creates the parent folder when missing. False with `error` set when any
// step fails; the target is then as it was and no temporary file is left.
// A target that is no regular file (a folder, a device such as /dev/full, a
// pipe) is refused, since the rename would put the file in its place; a
// symbolic link is replaced, not followed.
bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                       const TargetJudge& judge = {});

// At start: removes from `folder` the temporary files of writers killed
// mid-write, "NAME.PID-N.tmp" for a NAME that `is_target` accepts, only when
// PID names no live process (another copy of the game may be writing into a
// shared folder now; a process of another user counts as live). Returns how
// many it removed.
int remove_orphaned_temporaries(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view target_name)>& is_target);

}  // namespace eng
