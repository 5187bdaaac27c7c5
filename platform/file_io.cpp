/*
 * Reads whole files behind a size check and passes atomic writes on to the engine, with the reason
 * for a failure left in `error`.
 */
#include "platform/file_io.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/file_atomic.hpp"

namespace plat {

std::optional<std::string> read_file_capped(const std::filesystem::path& p, std::size_t max_bytes, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    if (ec) {
        error = "cannot read: " + ec.message();
        return std::nullopt;
    }
    // Checked before opening, so an oversized file is refused unread; exactly max_bytes still
    // passes.
    if (size > max_bytes) {
        error = "file too large";
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // Asks the input stream only: copying an empty file sets the fail bit on `ss`, and that must
    // still return an empty string.
    if (in.bad()) {
        error = "cannot read";
        return std::nullopt;
    }
    return std::move(ss).str();
}

bool write_file_atomic(const std::filesystem::path& p, const std::string& bytes, std::string& error) {
    return eng::write_file_atomic(p, bytes, error);
}

}  // namespace plat
