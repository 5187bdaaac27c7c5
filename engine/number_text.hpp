#pragma once
// Numbers a person typed (command-line options, script words): the whole
// text is the number, in the C locale, with no space, no leading '+' and
// nothing after it; a number its type cannot hold is refused.

#include <cstdint>
#include <string_view>

namespace eng {

bool parse_number(std::string_view text, long long& out);
bool parse_number(std::string_view text, std::uint64_t& out);
// Finite only: "inf" and "nan" are refused.
bool parse_number(std::string_view text, double& out);

}  // namespace eng
