#pragma once
// Calling a rule from outside the rule book. A rule fails with a typed error
// when a table lacks an id or an index from data is out of range; the caller
// goes on with the neutral value (or refuses the press), and the fault is
// logged as "what: why".

#include <exception>
#include <string>

#include "engine/log.hpp"

namespace rule_safe {

// fn's result, or the fallback when the rule threw.
template <class F, class T>
auto call(F&& fn, T fallback, const char* what) -> decltype(fn()) {
    try {
        return fn();
    } catch (const std::exception& e) {
        eng::log_error(std::string(what) + ": " + e.what());
        return fallback;
    }
}

// True when fn ran through; false when a rule threw.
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

}  // namespace rule_safe
