#include "engine/text_blank.hpp"

#include "engine/font_utf8.hpp"
#include "engine/text_invisible.hpp"

namespace eng {
namespace {

// utf8_next gives U+FFFD for a broken sequence and steps one byte; a U+FFFD
// written out takes three.
bool broken(char32_t cp, std::size_t length) { return cp == 0xfffd && length == 1; }

}  // namespace

bool blank_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8_next(text, i);
        if (broken(cp, i - at) || invisible_kind(cp) == Invisible::No) return false;
    }
    return true;
}

bool valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8_next(text, i);
        if (broken(cp, i - at)) return false;
    }
    return true;
}

}  // namespace eng
