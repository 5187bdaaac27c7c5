/*
 * Breaks styled runs of text into lines of limited width, and provides the UTF-8 stepping this
 * needs. wrap_text has the runs cut into word, space and newline tokens, measures each one and
 * places it on the current line if it fits, else on a new one. LineBuilder collects the result,
 * with the open line last in its list. Tokens carry the index of their run, so that each piece of
 * a line can copy that run's styling.
 */
#include "ui/text_layout.hpp"

namespace ui {
namespace {

// Bytes after the first in a UTF-8 sequence have the form 10xxxxxx; the mask keeps the top two
// bits.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Characters that may end a line on their own (no spaces between words).
bool breaks_anywhere(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Hangul syllables (0xAC00 to 0xD7AF) count as full width here yet still wrap by word, since
// breaks_anywhere leaves them out.
bool is_wide(std::uint32_t cp) {
    return breaks_anywhere(cp) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0x3130 && cp <= 0x318F);
}

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::size_t run;  // index of the run it came from
    std::string text;
};

// A character joins the open word only if that word is from the same run and does not start with a
// break-anywhere character: "ab漢c" gives "ab", "漢" and "c". A change of run inside a word
// therefore also makes a place where the line may break.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t len = utf8_sequence_length(text, i);
            std::uint32_t cp = utf8_decode(text, i);
            std::string_view ch = text.substr(i, len);
            i += len;
            if (cp == '\n') {
                tokens.push_back({TokenKind::Newline, r, {}});
            } else if (cp == ' ' || cp == '\t') {
                tokens.push_back({TokenKind::Space, r, std::string(ch)});
            } else if (breaks_anywhere(cp) || tokens.empty() || tokens.back().kind != TokenKind::Word ||
                       tokens.back().run != r || breaks_anywhere(utf8_decode(tokens.back().text, 0))) {
                tokens.push_back({TokenKind::Word, r, std::string(ch)});
            } else {
                tokens.back().text.append(ch);
            }
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const TextMeasure& measure, int font_size)
        : runs_(runs), measure_(measure), font_size_(font_size) {
        // There has to be an open line from the start, as the other methods use lines_.back();
        // empty input thus gives one empty line.
        lines_.emplace_back();
    }

    float width() const { return lines_.back().width; }
    bool empty() const { return lines_.back().runs.empty(); }

    void append(std::size_t run, std::string_view text, float w) {
        TextLine& line = lines_.back();
        // last_run_ may still name a run from the previous line, so an empty line starts a new
        // piece whatever it says.
        if (line.runs.empty() || last_run_ != run) {
            TextRun piece = runs_[run];
            piece.text.assign(text);
            line.runs.push_back(std::move(piece));
            last_run_ = run;
        } else {
            line.runs.back().text.append(text);
        }
        line.width += w;
    }

    // Ends the line; trailing spaces of a soft break are trimmed off.
    void newline(bool soft) {
        if (soft) trim_trailing_spaces();
        lines_.emplace_back();
    }

    std::vector<TextLine> finish() { return std::move(lines_); }

private:
    // Trailing spaces can span several runs, so a run left empty is removed and the one before it
    // is trimmed in turn, until one keeps some text.
    void trim_trailing_spaces() {
        TextLine& line = lines_.back();
        while (!line.runs.empty()) {
            std::string& text = line.runs.back().text;
            std::size_t end = text.find_last_not_of(" \t");
            std::size_t cut = end == std::string::npos ? 0 : end + 1;
            if (cut < text.size()) {
                line.width -= measure_(std::string_view(text).substr(cut), font_size_);
                text.resize(cut);
            }
            if (!text.empty()) break;
            line.runs.pop_back();
        }
        // The spaces are measured here as one string but were added token by token, so the
        // difference can fall below zero.
        if (line.width < 0.0f) line.width = 0.0f;
    }

    const std::vector<TextRun>& runs_;
    const TextMeasure& measure_;
    int font_size_;
    std::vector<TextLine> lines_;
    std::size_t last_run_ = 0;
};

}  // namespace

std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xC3 gives 2, 0xE4 gives 3, 0xF0 gives 4,
    // and a stray continuation byte gives 1.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut short counts as one byte, so a loop steps past that byte alone and tries
    // again at the next.
    if (i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k) {
        if (!is_continuation(static_cast<unsigned char>(text[i + k]))) return 1;
    }
    return len;
}

std::uint32_t utf8_decode(std::string_view text, std::size_t i) {
    std::size_t len = utf8_sequence_length(text, i);
    if (len == 0) return 0xFFFD;
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (len == 1) return c < 0x80 ? c : 0xFFFD;
    // Drops the length bits of the first byte. For "é" (C3 A9), 0xC3 & 0x1F is 3, and 3 << 6 |
    // 0x29 is 0xE9.
    std::uint32_t cp = c & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

// At size 20, "a 漢" comes to 11 + 6 + 20 = 37; a negative size counts as 0.
float estimate_text_width(std::string_view text, int font_size) {
    float size = static_cast<float>(font_size > 0 ? font_size : 0);
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); i += utf8_sequence_length(text, i)) {
        std::uint32_t cp = utf8_decode(text, i);
        if (cp == ' ') {
            width += 0.3f * size;
        } else if (is_wide(cp)) {
            width += size;
        } else if (cp < 0x80) {
            width += 0.55f * size;
        } else {
            width += 0.6f * size;
        }
    }
    return width;
}

std::vector<TextLine> wrap_text(const std::vector<TextRun>& runs, float max_width, int font_size,
                                const TextMeasure& measure) {
    LineBuilder out(runs, measure, font_size);
    bool wrap = max_width > 0.0f;
    for (const Token& token : tokenize(runs)) {
        if (token.kind == TokenKind::Newline) {
            // A hard break keeps the spaces before it, and text that ends in one gets a last,
            // empty line.
            out.newline(false);
            continue;
        }
        float w = measure(token.text, font_size);
        if (!wrap || out.width() + w <= max_width) {
            out.append(token.run, token.text, w);
            continue;
        }
        if (token.kind == TokenKind::Space) {
            // A space that does not fit ends the line and is dropped.
            if (!out.empty()) out.newline(true);
            continue;
        }
        if (!out.empty()) out.newline(true);
        if (w <= max_width) {
            out.append(token.run, token.text, w);
            continue;
        }
        // Wider than a whole line: split between characters.
        std::string_view text = token.text;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t len = utf8_sequence_length(text, i);
            std::string_view ch = text.substr(i, len);
            float cw = measure(ch, font_size);
            // The empty test lets a character wider than the limit stand on a line of its own
            // without an empty line before it. With a limit of 30 and characters 12 wide, "abcde"
            // splits into "ab", "cd" and "e".
            if (!out.empty() && out.width() + cw > max_width) out.newline(true);
            out.append(token.run, ch, cw);
            i += len;
        }
    }
    return out.finish();
}

}  // namespace ui
