#pragma once

// Saturating arithmetic for the game's numbers. Products of damage, levels
// and prices can pass 32 bits, and a value loaded from a damaged save may sit
// anywhere in the int range, so sums and products are formed in 64 bits and
// clamped to the target range instead of wrapping (which is undefined for
// signed types). Float-to-int cuts never meet an out-of-range value.

#include <cstdint>
#include <limits>
#include <type_traits>

namespace eng {

// A 64-bit value clamped to the int range.
constexpr int sat_int(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// 64-bit sum and product that stop at the ends of the 64-bit range.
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

// A sum clamped to the int range (counters, wallet amounts, levels).
constexpr int sat_add(std::int64_t a, std::int64_t b) { return sat_int(sat_add64(a, b)); }

// Truncation toward zero of a float or double, clamped to the int range;
// NaN gives 0.
template <class F>
constexpr int trunc_to_int(F x) {
    static_assert(std::is_floating_point_v<F>, "trunc_to_int takes a float or a double");
    if (x != x) return 0;
    // 2^31 and -2^31 are exact in both float and double.
    if (x >= static_cast<F>(2147483648.0)) return std::numeric_limits<int>::max();
    if (x <= static_cast<F>(-2147483648.0)) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// The same cut to the 64-bit range (gold, counters and play time are held in
// doubles); NaN gives 0.
template <class F>
constexpr std::int64_t trunc_to_int64(F x) {
    static_assert(std::is_floating_point_v<F>, "trunc_to_int64 takes a float or a double");
    if (x != x) return 0;
    // 2^63 and -2^63 are exact in both float and double.
    if (x >= static_cast<F>(9223372036854775808.0)) return std::numeric_limits<std::int64_t>::max();
    if (x <= static_cast<F>(-9223372036854775808.0)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

}  // namespace eng
