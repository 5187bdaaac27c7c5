#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// One piece of label text in a single colour. Untagged text keeps the
// label's own colour; tagged text takes the tag's red, green and blue.
struct TextRun {
    std::string text;
    bool tagged = false;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const TextRun&) const = default;
};

// Splits text at colour tags: "[RRGGBB]" (six hex digits, either case) opens a
// colour, "[-]" returns to the colour before it. Tags nest. Anything else in
// brackets ("[LV.5]", an unterminated "[FF0000") stays literal text. A "[-]"
// with no colour open is dropped; a colour never closed runs to the end.
// With markup off the whole text is one literal run. Empty runs are omitted.
std::vector<TextRun> parse_color_tags(std::string_view text, bool markup = true);

// The text without its tags, as it shows on screen.
std::string strip_color_tags(std::string_view text, bool markup = true);

}  // namespace ui
