#pragma once
// Whole-file reads with a size cap and writes that a reader never sees
// half done: the file handling the profile, the cloud slots, the settings
// and the game tables share.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// The whole file, or nothing and `error` says why ("cannot read: <reason>",
// "file too large" past max_bytes, "cannot open").
std::optional<std::string> read_file_capped(const std::filesystem::path& p, std::size_t max_bytes, std::string& error);

// eng::write_file_atomic: through a temporary file beside `p` and a rename;
// creates the parent folder. False with `error` set when any step fails.
bool write_file_atomic(const std::filesystem::path& p, const std::string& bytes, std::string& error);

}  // namespace plat
