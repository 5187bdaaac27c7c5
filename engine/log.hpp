#pragma once

#include <cstddef>
#include <functional>
#include <string>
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

// Text from outside the game (a web reply, a script's words, a setting's
// value) made fit for one log line: control characters (C0, DEL, C1), the
// format characters (bidirectional controls such as U+202E among them), the
// line and paragraph separators and bytes that are no UTF-8 become escapes
// (\n, \r, \t, \xNN, \u0085, \u202e, \U000e0001), so the text can neither
// start a line of its own, drive the terminal nor reorder what a viewer
// shows after it; an escaped text
// longer than kOutsideTextMax bytes is cut there and its full length given
// ("...[cut, 5000 bytes]"). Short printable text comes back unchanged.
inline constexpr std::size_t kOutsideTextMax = 200;
std::string outside_text(std::string_view text);

// Replaces the sink; an empty function restores the default. Returns the previous sink.
LogSink set_log_sink(LogSink sink);

std::string_view log_level_name(LogLevel level);

}  // namespace eng
