#pragma once

#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

// Where log lines go. The default writes "[info] text" etc. to stderr.
// Callers never pass secrets here.
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Diagnostics of every frame or of data-driven lookups that may miss on
// purpose; dropped unless debug logging is switched on (--debug).
void log_debug(std::string_view text);
void set_debug_logging(bool on);
bool debug_logging();
void log_info(std::string_view text);
void log_warn(std::string_view text);
void log_error(std::string_view text);
void log(LogLevel level, std::string_view text);

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink set_log_sink(LogSink sink);

std::string_view log_level_name(LogLevel level);

}  // namespace eng
