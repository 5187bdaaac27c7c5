/*
 * Parses a whole text as a number through one template shared by three overloads.
 */
#include "engine/number_text.hpp"

#include <charconv>
#include <cmath>

namespace eng {
namespace {

template <class T>
bool whole_text(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // For "12x" parsing stops at the x, so this is false, yet out already holds 12.
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool parse_number(std::string_view text, long long& out) { return whole_text(text, out); }

bool parse_number(std::string_view text, std::uint64_t& out) { return whole_text(text, out); }

bool parse_number(std::string_view text, double& out) { return whole_text(text, out) && std::isfinite(out); }

}  // namespace eng
