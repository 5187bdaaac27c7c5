/*
 * Turns text with colour tags into runs of one colour each, in a single pass from left to right. A
 * stack holds the open colours, and a tag that changes it ends the run gathered so far. Stripping
 * tags goes through the same parser, so the plain text agrees with the runs.
 */
#include "ui/markup.hpp"

#include <array>

namespace ui {
namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "[RRGGBB]" at text[i]? Writes the colour.
bool read_color_tag(std::string_view text, std::size_t i, std::array<std::uint8_t, 3>& rgb) {
    // The length test comes first, so the reads up to text[i + 7] stay inside the text.
    if (i + 8 > text.size() || text[i] != '[' || text[i + 7] != ']') return false;
    for (std::size_t k = 0; k < 3; ++k) {
        int hi = hex_value(text[i + 1 + 2 * k]);
        int lo = hex_value(text[i + 2 + 2 * k]);
        if (hi < 0 || lo < 0) return false;
        rgb[k] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

// Near the end substr gives fewer than three characters, which compare unequal.
bool is_close_tag(std::string_view text, std::size_t i) { return text.substr(i, 3) == "[-]"; }

}  // namespace

std::vector<TextRun> parse_color_tags(std::string_view text, bool markup) {
    std::vector<TextRun> runs;
    if (!markup) {
        if (!text.empty()) runs.push_back(TextRun{std::string(text)});
        return runs;
    }
    std::vector<std::array<std::uint8_t, 3>> stack;
    TextRun current;
    // Called after the stack has changed: current still carries the old colour when it is pushed,
    // and only then takes the colour now on top.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
        current.tagged = !stack.empty();
        if (current.tagged) {
            current.r = stack.back()[0];
            current.g = stack.back()[1];
            current.b = stack.back()[2];
        } else {
            current.r = current.g = current.b = 255;
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::array<std::uint8_t, 3> rgb{};
        if (text[i] == '[' && read_color_tag(text, i, rgb)) {
            stack.push_back(rgb);
            flush();
            i += 8;
            continue;
        }
        if (text[i] == '[' && is_close_tag(text, i)) {
            if (!stack.empty()) {
                stack.pop_back();
                flush();
            }
            i += 3;
            continue;
        }
        current.text.push_back(text[i]);
        ++i;
    }
    // The last run has no tag after it to push it.
    flush();
    return runs;
}

std::string strip_color_tags(std::string_view text, bool markup) {
    std::string out;
    for (const TextRun& run : parse_color_tags(text, markup)) out += run.text;
    return out;
}

}  // namespace ui
