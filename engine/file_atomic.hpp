#pragma once
// A whole file written so that nobody sees it half done and a failed write
// leaves what was there: the bytes go to a new file beside the target, which
// takes the target's place by a rename only once every write and the close
// succeeded. Screenshots and the platform's files (cloud slots, leaderboards)
// are written this way.

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Creates the parent folder when missing. False with `error` set when any
// step fails; the target is then as it was and no temporary file is left.
// A target that is no regular file (a folder, a device such as /dev/full, a
// pipe) is refused, since the rename would put the file in its place; a
// symbolic link is replaced, not followed.
bool write_file_atomic(const std::filesystem::path& target, std::string_view bytes, std::string& error);

}  // namespace eng
