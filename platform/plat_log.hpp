#pragma once
// Platform code logs through the engine's sink; until the engine's log header
// is part of the tree this falls back to stderr with the same line form.

#include <string_view>

#if __has_include("engine/log.hpp")
#include "engine/log.hpp"
namespace plat::detail {
inline void log_info(std::string_view s) { eng::log_info(s); }
inline void log_warn(std::string_view s) { eng::log_warn(s); }
inline void log_error(std::string_view s) { eng::log_error(s); }
}  // namespace plat::detail
#else
#include <cstdio>
namespace plat::detail {
inline void log_line(const char* level, std::string_view s) {
    std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(s.size()), s.data());
}
inline void log_info(std::string_view s) { log_line("info", s); }
inline void log_warn(std::string_view s) { log_line("warn", s); }
inline void log_error(std::string_view s) { log_line("error", s); }
}  // namespace plat::detail
#endif
