/*
 * Turns numbers and second counts into display text. The grouped and fixed formats let
 * round_magnitude settle the digits of the absolute value, pass the integer part to group, and
 * decide on the sign from the rounded result. The shortest format takes its digits from
 * std::to_chars instead. Separators come from one culture shared by the whole process, so a change
 * affects later calls but not texts already made. The time formats don't use it.
 */
#include "rules/NumberFormat.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace rules {
namespace {

NumberCulture& current_culture() {
    // Built on first use, so a call made while other files' globals are still being initialised
    // finds it ready.
    static NumberCulture culture = invariant_culture();
    return culture;
}

// Magnitude of x rounded half away from zero to `decimals` places, as plain
// digit strings (integer part without leading zeros, "0" at least).
struct Rounded {
    std::string int_digits;
    std::string frac_digits;
    bool is_zero = true;
};

Rounded round_magnitude(double x, int decimals) {
    // glibc prints the exact binary value when asked for at least as many
    // places as it has (a double m * 2^-k, m odd, has k fractional digits;
    // the smallest subnormal 1074), so the digit after the last kept one
    // decides the rounding exactly. Asking for no more than that keeps a
    // frame's numbers cheap.
    static thread_local std::array<char, 1500> buf;
    const double a = std::fabs(x);
    // One place beyond the kept ones is the minimum, since that digit decides the rounding. Zero
    // has no lowest set bit and stays with this minimum.
    int places = decimals + 1;
    if (a != 0.0) {
        int exp = 0;
        const auto mantissa =
            static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &exp), 53));  // a = mantissa * 2^(exp-53)
        // For 0.125, exp is -2 and the mantissa is 2^52, so the lowest bit is -2 - 53 + 52 = -3
        // and three places print it exactly.
        const int lowest_bit = exp - 53 + std::countr_zero(mantissa);
        places = std::max(places, -lowest_bit);
    }
    std::snprintf(buf.data(), buf.size(), "%.*f", places, a);
    std::string_view text(buf.data());
    const std::size_t dot = text.find('.');
    std::string int_part(text.substr(0, dot));
    std::string frac_all(text.substr(dot + 1));

    // Joining the digits without the point lets a carry run from the fraction into the integer
    // part: 9.96 with one decimal keeps "99", which becomes "100" and is split into "10" and "0".
    std::string kept = int_part + frac_all.substr(0, static_cast<std::size_t>(decimals));
    const bool round_up = frac_all[static_cast<std::size_t>(decimals)] >= '5';
    if (round_up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    Rounded r;
    // Counted from the end because a carry out of the top digit makes the text one longer.
    const std::size_t int_len = kept.size() - static_cast<std::size_t>(decimals);
    r.int_digits = kept.substr(0, int_len);
    r.frac_digits = kept.substr(int_len);
    const std::size_t first = r.int_digits.find_first_not_of('0');
    r.int_digits = first == std::string::npos ? "0" : r.int_digits.substr(first);
    r.is_zero = kept.find_first_not_of('0') == std::string::npos;
    return r;
}

std::string group(const std::string& digits) {
    const std::string& sep = current_culture().group_separator;
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in where the digits left are a multiple of three: of seven digits,
        // before the second and the fifth.
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

}  // namespace

NumberCulture invariant_culture() { return NumberCulture{",", "."}; }

NumberCulture russian_culture() { return NumberCulture{"\u00A0", ","}; }

void set_number_culture(NumberCulture culture) { current_culture() = std::move(culture); }

const NumberCulture& number_culture() { return current_culture(); }

std::string format_grouped(double x) {
    if (!std::isfinite(x)) return {};
    const Rounded r = round_magnitude(x, 0);
    if (r.is_zero) return {};
    return (x < 0 ? "-" : "") + group(r.int_digits);
}

std::string format_fixed_grouped(double x, int decimals) {
    if (!std::isfinite(x)) return {};
    // The count is later cast to an unsigned index, so a negative one must not reach
    // round_magnitude.
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    const Rounded r = round_magnitude(x, decimals);
    // The sign waits for the rounding: -0.004 with two decimals gives "0.00".
    std::string out = (x < 0 && !r.is_zero) ? "-" : "";
    out += group(r.int_digits);
    if (decimals > 0) {
        out += current_culture().decimal_separator;
        out += r.frac_digits;
    }
    return out;
}

std::string format_shortest(float x) {
    if (!std::isfinite(x)) return {};
    // Also catches negative zero, which std::to_chars would write as "-0".
    if (x == 0.0f) return "0";
    // The largest float has 39 integer digits and the tiniest ones stay under 64 characters, so
    // the conversion fits.
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed);
    std::string out(buf.data(), res.ptr);
    const std::size_t dot = out.find('.');
    if (dot != std::string::npos) out.replace(dot, 1, current_culture().decimal_separator);
    return out;
}

std::string format_signed(std::string_view sign, float magnitude, std::string_view unit) {
    std::string out = magnitude == 0.0f ? std::string() : std::string(sign);
    out += format_shortest(magnitude);
    out += unit;
    return out;
}

std::string format_two_digits(int v) {
    std::string s = std::to_string(v);
    return (v >= 0 && v < 10) ? "0" + s : s;
}

std::string format_minutes_seconds(int s) {
    if (s <= 0) return "0:00";
    // Whole hours are dropped: 3725 seconds give "02:05" here and "01:02:05" in the format with
    // hours.
    const int m = (s % 3600) / 60;
    const int r = s % 60;
    return format_two_digits(m) + ":" + format_two_digits(r);
}

std::string format_hours_minutes_seconds(int s) {
    if (s <= 0) return "0:00";
    const int h = s / 3600;
    const int m = (s % 3600) / 60;
    const int r = s % 60;
    return format_two_digits(h) + ":" + format_two_digits(m) + ":" + format_two_digits(r);
}

}  // namespace rules
