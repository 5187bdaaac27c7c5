#pragma once
// What a code point shows on its own, read from one table made from the
// Unicode Character Database (text_invisible_table.hpp says which version
// and how): blank_text and outside_text both derive from it.

namespace eng {

enum class Invisible : unsigned char {
    No,      // it draws something (or is not assigned)
    Blank,   // controls, spaces, marks on nothing, default-ignorables, U+2800
    Format,  // format characters and the line and paragraph separators: they
             // draw nothing and change how the text around them is shown
};

struct InvisibleRange {
    char32_t first, last;
    Invisible kind;
};

Invisible invisible_kind(char32_t cp);

}  // namespace eng
