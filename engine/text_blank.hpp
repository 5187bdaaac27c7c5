#pragma once

#include <string_view>

namespace eng {

// True when outside text (a setting's value, a typed name) shows nothing: it
// holds only Unicode white space (the ASCII blanks, U+00A0, U+3000 and the
// other spaces and separators) and format characters (U+200B, U+FEFF, the
// bidirectional controls, the ones eng::outside_text escapes). Bytes that
// are no UTF-8 are not blank.
bool blank_text(std::string_view text);

}  // namespace eng
