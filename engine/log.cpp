/*
 * Sends log lines to a replaceable sink, or to stderr while none is set, and escapes foreign text
 * for use in such lines. The level helpers all end in log, which picks the sink; debug lines are
 * dropped earlier unless switched on. The sink is guarded by a mutex and the debug switch is
 * atomic, so both may be changed from other threads.
 */
#include "engine/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "engine/font_utf8.hpp"
#include "engine/text_invisible.hpp"

namespace eng {
namespace {

// This and the two below are function-local statics, built on first use, so logging from another
// file's static initialiser works too.
std::mutex& sink_mutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool>& debug_enabled() {
    static std::atomic<bool> on{false};
    return on;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

void default_sink(LogLevel level, std::string_view text) {
    // The precision arguments bound the output, as a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(log_level_name(level).size()), log_level_name(level).data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

std::string_view log_level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void log(LogLevel level, std::string_view text) {
    LogSink current;
    {
        // Only the copy is made under the lock. A sink may thus log or call set_log_sink itself
        // without deadlock, but a replaced sink can still receive a line already under way.
        std::lock_guard lock(sink_mutex());
        current = sink();
    }
    if (current) {
        current(level, text);
    } else {
        default_sink(level, text);
    }
}

std::string outside_text(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        // The start is kept to tell a broken byte from a real U+FFFD: both decode to 0xFFFD, but
        // the real one takes three bytes and is passed through.
        const std::size_t at = i;
        const char32_t cp = utf8_next(text, i);
        piece.clear();
        if (cp == U'\n') {
            piece = "\\n";
        } else if (cp == U'\r') {
            piece = "\\r";
        } else if (cp == U'\t') {
            piece = "\\t";
        } else if (cp < 0x20 || cp == 0x7f || (cp == 0xfffd && i - at == 1)) {
            // A control byte, or a byte that starts no valid sequence.
            const auto b = static_cast<unsigned char>(text[at]);
            piece = {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
        } else if ((cp >= 0x80 && cp < 0xa0) || invisible_kind(cp) == Invisible::Format) {
            // C1 controls, and the format characters and separators that would
            // reorder or break what a viewer shows: \uXXXX, or \UXXXXXXXX past the first plane.
            const int digits = cp > 0xffff ? 8 : 4;
            piece = {'\\', cp > 0xffff ? 'U' : 'u'};
            // Highest digit first: U+202E gives 2, 0, 2, e.
            for (int d = digits - 1; d >= 0; --d) piece += kHex[(cp >> (4 * d)) & 15];
        } else {
            piece = text.substr(at, i - at);
        }
        // Checked per piece, so no escape or character is split: after 198 bytes, a four-byte \x1b
        // would make 202 and is left out. The cut note itself comes on top of the limit.
        if (out.size() + piece.size() > kOutsideTextMax) {
            out += "...[cut, " + std::to_string(text.size()) + " bytes]";
            return out;
        }
        out += piece;
    }
    return out;
}

void set_debug_logging(bool on) { debug_enabled().store(on, std::memory_order_relaxed); }
bool debug_logging() { return debug_enabled().load(std::memory_order_relaxed); }
void log_debug(std::string_view text) {
    if (debug_logging()) log(LogLevel::Debug, text);
}
void log_info(std::string_view text) { log(LogLevel::Info, text); }
void log_warn(std::string_view text) { log(LogLevel::Warn, text); }
void log_error(std::string_view text) { log(LogLevel::Error, text); }

LogSink set_log_sink(LogSink s) {
    std::lock_guard lock(sink_mutex());
    // The old sink is handed back under the same lock, so two concurrent calls cannot both receive
    // it.
    return std::exchange(sink(), std::move(s));
}

}  // namespace eng
