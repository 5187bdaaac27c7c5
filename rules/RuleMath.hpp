#pragma once

// Saturating conversions for the rules: products that can overflow 32 bits
// are formed in 64 bits and clamped, and float-to-int truncation never
// meets an out-of-range value (NaN reads as 0).

#include <cmath>
#include <cstdint>
#include <limits>

namespace rules {

constexpr int sat_int(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Truncation toward zero of a float or double, clamped to the int range.
template <class F>
int trunc_to_int(F x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<F>(2147483647.0)) return std::numeric_limits<int>::max();
    if (x <= static_cast<F>(-2147483648.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

}  // namespace rules
