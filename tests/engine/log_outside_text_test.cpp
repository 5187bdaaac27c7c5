// Outside text (a web reply, a script's words, a setting) in a log line:
// nothing in it can start a line of its own or reach the terminal as a
// control sequence, and a long text is cut with its full length told.

#include <gtest/gtest.h>

#include <string>

#include "engine/log.hpp"
#include "engine/text_blank.hpp"

namespace {

std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xc0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xe0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return s;
}

TEST(OutsideText, ControlCharactersAndBrokenBytesAreEscaped) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text, 한국어 and ✓", "plain text, 한국어 and ✓"},
        {"ok\n[error] fake line", "ok\\n[error] fake line"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x85 \xc2\x9b", "c1 \\u0085 \\u009b"},  // NEL and CSI written as UTF-8
        {"raw \x9b and \xff", "raw \\x9b and \\xff"},    // bytes that are no UTF-8
        {"cut \xe2\x9c", "cut \\xe2\\x9c"},              // a sequence cut short
        // Format characters: a right-to-left override would show "[error] ok" reversed after it.
        {"rtl \u202e[error] ok", "rtl \\u202e[error] ok"},
        {"\u202a\u202b\u202c\u202d", "\\u202a\\u202b\\u202c\\u202d"},  // embeddings and pop
        {"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},  // isolates
        {"zw\u200bsp \u200f \ufeff \u00ad", "zw\\u200bsp \\u200f \\ufeff \\u00ad"},
        {"line\u2028sep", "line\\u2028sep"},
        {"tag \U000e0041", "tag \\U000e0041"},
        {"\u00ae \u2070 \u200a", "\u00ae \u2070 \u200a"},  // next to them, printing characters stay
    };
    for (const auto& c : cases) EXPECT_EQ(eng::outside_text(c.in), c.out) << c.in;
}

TEST(OutsideText, BlankIsOnlyTextThatShowsNothing) {
    const struct {
        std::string text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\r\n\v\f", true},
        {"\u00a0", true},                                // no-break space
        {"\u3000", true},                                // ideographic space
        {"\u200b\u2060\ufeff", true},                    // zero-width space, word joiner, byte-order mark
        {"\u2002\u2009\u202f\u205f\u1680\u0085", true},  // other spaces, NEL
        {"\u2028\u2029\u202e", true},                    // separators, a bidirectional override
        {" a ", false},
        {"\u00a0x", false},
        {"\u3000한", false},
        {" \xff ", false},  // a byte that is no UTF-8
        {"\u00ad", true},   // a soft hyphen shows only at a break
        // Each alone, and all together: fillers, the blank braille pattern,
        // marks with nothing to mark, variation selectors, controls, NUL.
        {"\u3164", true},
        {"\u115f", true},
        {"\u1160", true},
        {"\uffa0", true},
        {"\u2800", true},
        {"\u034f", true},
        {"\u0301", true},
        {"\u20dd", true},  // an enclosing circle
        {"\ufe0f", true},
        {"\U000e0100", true},
        {"\U000e01ef", true},
        {"\u0001", true},
        {"\u007f", true},
        {"\u009f", true},
        {std::string(1, '\0'), true},
        {"\u3164" + std::string(1, '\0') + "\u2800\u034f\ufe0f\U000e0100\u115f\uffa0\u0001\u007f\u009f ", true},
        {"\u0890\u180f\ufff0\U000e0fff", true},  // newer format characters, ignorable code points kept for more
        // Unicode 15's: the last hieroglyph format controls, and marks of its new scripts.
        {"\U00013439", true},
        {"\U0001343f", true},
        {"\U00013440\U00011f00\U0001e4ec", true},
        // Beside any visible character they still count as nothing.
        {"a\u3164\u2800\u0301", false},
        {"\u3164\u115f\uffa0\u00e9", false},
        {"\u0e01\u0e31", false},  // a Thai letter with its vowel mark
        {"\u2801", false},        // a braille dot
        {"\u1100", false},        // a Hangul letter beside the fillers
        {"\u0903", false},        // a spacing mark takes room of its own
        {"\ue000", false},        // a private-use character draws a box
    };
    for (const auto& c : cases) EXPECT_EQ(eng::blank_text(c.text), c.blank) << eng::outside_text(c.text);
}

// Both read one table: every character a log line escapes (the controls
// and the format characters) shows nothing, and a passphrase of it alone is
// blank. Unicode 15's format characters are escaped like the older ones.
TEST(OutsideText, WhatALogLineEscapesIsBlank) {
    int escaped = 0;
    for (char32_t cp = 1; cp <= 0x10ffff; ++cp) {
        if (cp >= 0xd800 && cp <= 0xdfff) continue;
        const std::string text = utf8(cp);
        if (eng::outside_text(text) == text) continue;
        ++escaped;
        EXPECT_TRUE(eng::blank_text(text)) << eng::outside_text(text);
    }
    EXPECT_GT(escaped, 200);
    EXPECT_EQ(eng::outside_text("\u0890 \U00013439 \U0001343f"), "\\u0890 \\U00013439 \\U0001343f");
    EXPECT_EQ(eng::outside_text("\U00013440"), "\U00013440");  // a mark is drawn on what it follows
}

TEST(OutsideText, ValidUtf8RefusesEveryBrokenForm) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"KODRAVELMU", true},
        {"\u00e9\u3164\U0010ffff\ufffd", true},  // U+FFFD itself is a character
        {std::string("a\0b", 3), true},
        {"\xff", false},
        {"abc\x80", false},           // a lone continuation byte
        {"\xc3", false},              // cut short
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong, three bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xe9t\xe9", false},         // Latin-1
    };
    for (const auto& c : cases) EXPECT_EQ(eng::valid_utf8(c.text), c.valid) << eng::outside_text(c.text);
}

TEST(OutsideText, LongTextIsCutAtTheLimitWithItsLength) {
    const std::string at_limit(eng::kOutsideTextMax, 'a');
    EXPECT_EQ(eng::outside_text(at_limit), at_limit);

    const std::string long_text(5000, 'b');
    const std::string cut = eng::outside_text(long_text);
    EXPECT_EQ(cut, std::string(eng::kOutsideTextMax, 'b') + "...[cut, 5000 bytes]");

    // An escape or a character is never split by the cut.
    std::string newlines(150, '\n');
    const std::string escaped = eng::outside_text(newlines);
    EXPECT_EQ(escaped.substr(0, 200), [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "\\n";
        return s;
    }());
    EXPECT_NE(escaped.find("...[cut, 150 bytes]"), std::string::npos) << escaped;
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "한";  // 3 bytes each
    const std::string cut_wide = eng::outside_text(wide);
    EXPECT_EQ(cut_wide.substr(0, cut_wide.find("...")).size(), 198u);
    EXPECT_NE(cut_wide.find("...[cut, 300 bytes]"), std::string::npos);
}

}  // namespace
