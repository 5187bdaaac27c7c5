/*
 * Checks line wrapping, the carrying of colours across breaks, and the UTF-8 helpers beneath them.
 * The wrapping tests parse tags into runs, wrap those with a fixed-width measure in place of a
 * font, and mostly compare the joined text of each line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/markup.hpp"
#include "ui/text_layout.hpp"

namespace {

// 10 units per character whatever the font size, so line widths are easy to read.
float fixed_measure(std::string_view text, int) {
    float w = 0.0f;
    // Steps by whole UTF-8 sequences, so a three-byte character counts 10 like a letter.
    for (std::size_t i = 0; i < text.size(); i += ui::utf8_sequence_length(text, i)) w += 10.0f;
    return w;
}

std::vector<std::string> line_texts(const std::vector<ui::TextLine>& lines) {
    std::vector<std::string> out;
    for (const ui::TextLine& line : lines) {
        std::string text;
        for (const ui::TextRun& run : line.runs) text += run.text;
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> wrap(const std::string& text, float width) {
    return line_texts(ui::wrap_text(ui::parse_color_tags(text), width, 20, fixed_measure));
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
    // "aaa bbb" is exactly 70 wide: a line that just fits is not broken.
    EXPECT_EQ(wrap("aaa bbb ccc", 70.0f), (Lines{"aaa bbb", "ccc"}));
    // Width 0 turns wrapping off; only a newline still breaks, as two checks below.
    EXPECT_EQ(wrap("aaa bbb ccc", 0.0f), (Lines{"aaa bbb ccc"}));
    EXPECT_EQ(wrap("aaa bbb", 30.0f), (Lines{"aaa", "bbb"}));
    EXPECT_EQ(wrap("one\ntwo", 0.0f), (Lines{"one", "two"}));
    // Empty text still gives one line, not none.
    EXPECT_EQ(wrap("", 50.0f), (Lines{""}));
}

TEST(TextLayout, SplitsLongWordsAndCjkAnywhere) {
    EXPECT_EQ(wrap("abcdefgh", 30.0f), (Lines{"abc", "def", "gh"}));
    EXPECT_EQ(wrap("日本語のテキスト", 30.0f), (Lines{"日本語", "のテキ", "スト"}));
    // Korean keeps its words together, like Latin text.
    EXPECT_EQ(wrap("골드 부족합니다", 50.0f), (Lines{"골드", "부족합니다"}));
}

TEST(TextLayout, ColoursCarryAcrossLineBreaks) {
    auto lines = ui::wrap_text(ui::parse_color_tags("ab [FF0000]cd ef[-] gh"), 50.0f, 20, fixed_measure);
    ASSERT_EQ(lines.size(), 2u);
    // Without tags the text is "ab cd ef gh", broken after "ab cd". The red run is split there,
    // and both halves must keep their colour.
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[1].text, "cd");
    EXPECT_TRUE(lines[0].runs[1].tagged);
    EXPECT_FLOAT_EQ(lines[0].width, 50.0f);
    ASSERT_EQ(lines[1].runs.size(), 2u);
    EXPECT_EQ(lines[1].runs[0].text, "ef");
    EXPECT_TRUE(lines[1].runs[0].tagged);
    EXPECT_EQ(lines[1].runs[0].r, 255);
    // This space follows the closing tag, so it belongs to the plain run.
    EXPECT_EQ(lines[1].runs[1].text, " gh");
    EXPECT_FALSE(lines[1].runs[1].tagged);
}

TEST(TextLayout, EstimateIsWiderForCjkAndSurvivesBrokenUtf8) {
    // Each of these characters is estimated as wide as the font size: 2 * 20 = 40.
    EXPECT_FLOAT_EQ(ui::estimate_text_width("日本", 20), 40.0f);
    EXPECT_LT(ui::estimate_text_width("ab", 20), ui::estimate_text_width("가나", 20));
    EXPECT_GT(ui::estimate_text_width("\xE6\x97", 20), 0.0f);  // truncated sequence
    // A sequence cut short decodes to the replacement character.
    EXPECT_EQ(ui::utf8_decode("\xE6\x97", 0), 0xFFFDu);
    EXPECT_EQ(ui::utf8_decode("\xD0\x96", 0), 0x0416u);  // Cyrillic Zhe
}

}  // namespace
