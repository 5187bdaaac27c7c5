/*
 * Checks how colour tags split a string into runs, and how they are stripped from it. One table
 * drives both: each case gives a text, the markup switch and the expected runs, and the
 * parameterised test derives the expected stripped text from those same runs. Malformed tags are
 * expected to survive as literal text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ui/markup.hpp"

namespace {

using ui::TextRun;

TextRun plain(std::string text) { return TextRun{std::move(text)}; }
// Takes ints so that cases can pass plain literals; the casts are needed because brace
// initialisation refuses to narrow an int variable to a byte.
TextRun colored(std::string text, int r, int g, int b) {
    return TextRun{std::move(text), true, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                   static_cast<std::uint8_t>(b)};
}

// The name serves twice, as the printed parameter and as the source of the test's name, so it must
// stay unique after case_name has dropped spaces and punctuation.
struct TagCase {
    const char* name;
    std::string text;
    bool markup;
    std::vector<TextRun> runs;
};

// ctest shows the printed parameter after the test's name: the phrase, not bytes.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class ColorTagTable : public ::testing::TestWithParam<TagCase> {};

// "nested colours return" -> "NestedColoursReturn", so ctest lists each case
// by what it checks.
std::string case_name(const ::testing::TestParamInfo<TagCase>& info) {
    std::string out;
    bool upper = true;
    for (const char* p = info.param.name; *p; ++p) {
        const char c = *p;
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // A separator is not copied, it only makes the next letter a capital: gtest accepts no
        // spaces or hyphens in a parameter name, so "non-hex digit" becomes "NonHexDigit".
        if (!alnum) {
            upper = true;
            continue;
        }
        out.push_back(upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        upper = false;
    }
    return out;
}

TEST_P(ColorTagTable, SplitsIntoRuns) {
    const TagCase& c = GetParam();
    EXPECT_EQ(ui::parse_color_tags(c.text, c.markup), c.runs) << c.name;
    // Joining the run texts gives what a reader would see, which ties the stripper to the parser:
    // "a [99ff00]12[-] / 30" must strip to "a 12 / 30".
    std::string shown;
    for (const TextRun& run : c.runs) shown += run.text;
    EXPECT_EQ(ui::strip_color_tags(c.text, c.markup), shown) << c.name;
}

// A tag is exactly six hex digits in brackets, and [-] returns to the colour that was active
// before. Adjacent plain text comes back as one run, even where a stray close was dropped from its
// middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTagTable,
    ::testing::Values(
        TagCase{"untagged", "Gold 1,200", true, {plain("Gold 1,200")}}, TagCase{"empty", "", true, {}},
        TagCase{
            "one colour", "a [99ff00]12[-] / 30", true, {plain("a "), colored("12", 0x99, 0xff, 0x00), plain(" / 30")}},
        TagCase{"nested colours return to the outer one",
                "[FF0000]r[00D5FF]b[-]r2[-]w",
                true,
                {colored("r", 255, 0, 0), colored("b", 0, 0xD5, 0xFF), colored("r2", 255, 0, 0), plain("w")}},
        TagCase{"literal level tag", "[LV.5] Rifle", true, {plain("[LV.5] Rifle")}},
        TagCase{"literal bracket right after a colour", "[009BFF][3][-]", true, {colored("[3]", 0, 0x9B, 0xFF)}},
        TagCase{"unterminated tag stays literal", "x[FF0000", true, {plain("x[FF0000")}},
        TagCase{"non-hex digit stays literal", "[FF00G0]x", true, {plain("[FF00G0]x")}},
        TagCase{"eight digits stay literal", "[FF000080]x", true, {plain("[FF000080]x")}},
        TagCase{"colour never closed runs to the end", "a[FF0000]bc", true, {plain("a"), colored("bc", 255, 0, 0)}},
        TagCase{"stray close is dropped", "(+5[-]%)", true, {plain("(+5%)")}},
        TagCase{"tag only", "[FF0000][-]", true, {}},
        TagCase{"markup off keeps tags as text", "[FF0000]Bob[-]", false, {plain("[FF0000]Bob[-]")}},
        TagCase{"multibyte text kept whole", "[FF0000]골드[-]金", true, {colored("골드", 255, 0, 0), plain("金")}}),
    case_name);

}  // namespace
