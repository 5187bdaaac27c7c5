/*
 * The constructor installs a log sink that keeps error lines and drops all others, and the
 * destructor puts the previous sink back, so nested captures must end in reverse order.
 */
#pragma once
// Collects the error lines logged while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.hpp"

namespace enginetest {

struct ErrorCapture {
    std::vector<std::string> errors;
    eng::LogSink previous;
    ErrorCapture() {
        previous = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~ErrorCapture() { eng::set_log_sink(previous); }
    // The sink holds this object's address, so a copy would collect nothing, yet would still reset
    // the sink when destroyed.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
};

}  // namespace enginetest
