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

// 64-bit sums and products that saturate instead of overflowing: a value
// loaded from a damaged save may sit anywhere in the int range.
constexpr std::int64_t sat_add64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

constexpr std::int64_t sat_mul64(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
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
