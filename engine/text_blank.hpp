#pragma once

#include <string_view>

namespace eng {

// True when outside text (a setting's value, a typed name) shows nothing:
// it holds only code points that draw no mark of their own, whatever mix
// of them: white space (the ASCII blanks, U+00A0, U+3000, the other spaces
// and separators), controls (U+0000 included), format characters (U+200B,
// U+FEFF, the bidirectional controls), combining marks with nothing to mark,
// the Hangul fillers, variation selectors and the other default-ignorable
// code points, and the blank braille pattern. Bytes that are no UTF-8 are
// not blank (valid_utf8 tells those apart). The table is text_invisible.hpp's,
// which outside_text reads too.
bool blank_text(std::string_view text);

// True when every byte belongs to a whole, shortest-form UTF-8 sequence of a
// code point (no surrogate, nothing past U+10FFFF).
bool valid_utf8(std::string_view text);

}  // namespace eng
