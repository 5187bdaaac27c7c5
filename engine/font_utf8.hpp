#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Decodes the UTF-8 sequence at text[i] and advances i past it; broken or
// overlong sequences give U+FFFD and advance one byte.
char32_t utf8_next(std::string_view text, std::size_t& i);
// Appends the UTF-8 form of a code point (U+FFFD for invalid ones).
void utf8_append(std::string& out, char32_t cp);

}  // namespace eng
