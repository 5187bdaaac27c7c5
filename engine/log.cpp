#include "engine/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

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
