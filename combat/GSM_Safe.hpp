#pragma once
// Calls into the rule book from the lobby controllers. A rule fails with a
// typed error when a table lacks an id or an index from data is out of range;
// the battle keeps running with the neutral value, and the fault is logged.

#include <exception>
#include <string>

#include "engine/log.hpp"

namespace gsm_safe {

template <class F, class T>
auto call(F&& fn, T fallback, const char* what) -> decltype(fn()) {
    try {
        return fn();
    } catch (const std::exception& e) {
        eng::log_error(std::string(what) + ": " + e.what());
        return fallback;
    }
}

template <class F>
bool run(F&& fn, const char* what) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        eng::log_error(std::string(what) + ": " + e.what());
        return false;
    }
}

}  // namespace gsm_safe
