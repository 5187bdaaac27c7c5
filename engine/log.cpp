#include "engine/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "engine/font_utf8.hpp"

namespace eng {
namespace {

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
        std::lock_guard lock(sink_mutex());
        current = sink();
    }
    if (current) {
        current(level, text);
    } else {
        default_sink(level, text);
    }
}

// Characters that change how a viewer shows the text around them rather than
// show themselves: Unicode's format characters (the bidirectional embeddings,
// overrides and isolates among them, which reorder what follows on the line),
// and the line and paragraph separators.
bool invisible_control(char32_t cp) {
    if (cp < 0xad) return false;
    return cp == 0xad || (cp >= 0x600 && cp <= 0x605) || cp == 0x61c || cp == 0x6dd || cp == 0x70f || cp == 0x8e2 ||
           cp == 0x180e || (cp >= 0x200b && cp <= 0x200f) || (cp >= 0x2028 && cp <= 0x202e) ||
           (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0x2066 && cp <= 0x206f) || cp == 0xfeff ||
           (cp >= 0xfff9 && cp <= 0xfffb) || cp == 0x110bd || cp == 0x110cd || (cp >= 0x13430 && cp <= 0x1343f) ||
           (cp >= 0x1bca0 && cp <= 0x1bca3) || (cp >= 0x1d173 && cp <= 0x1d17a) || cp == 0xe0001 ||
           (cp >= 0xe0020 && cp <= 0xe007f);
}

std::string outside_text(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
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
        } else if ((cp >= 0x80 && cp < 0xa0) || invisible_control(cp)) {
            // \uXXXX, or \UXXXXXXXX past the first plane.
            const int digits = cp > 0xffff ? 8 : 4;
            piece = {'\\', cp > 0xffff ? 'U' : 'u'};
            for (int d = digits - 1; d >= 0; --d) piece += kHex[(cp >> (4 * d)) & 15];
        } else {
            piece = text.substr(at, i - at);
        }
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
    return std::exchange(sink(), std::move(s));
}

}  // namespace eng
