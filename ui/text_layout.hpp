#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/markup.hpp"

namespace ui {

// Width of text at a font size, in virtual units. The renderer's font
// metrics plug in here; estimate_text_width stands in without them.
using TextMeasure = std::function<float(std::string_view text, int font_size)>;

// Per-glyph estimate: narrow Latin, full-width CJK and Hangul.
float estimate_text_width(std::string_view text, int font_size);

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

// Breaks runs into lines no wider than max_width (0 or less: only at "\n").
// Lines break at spaces; Chinese and Japanese characters may break anywhere;
// a word wider than a whole line is split between characters. The spaces at
// a soft break are dropped. Colours carry over line breaks.
std::vector<TextLine> wrap_text(const std::vector<TextRun>& runs, float max_width, int font_size,
                                const TextMeasure& measure);

// Length in bytes of the UTF-8 sequence starting at text[i] (1 for a broken byte).
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);
// Code point at text[i] (U+FFFD for a broken sequence).
std::uint32_t utf8_decode(std::string_view text, std::size_t i);

}  // namespace ui
