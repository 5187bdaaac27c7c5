/*
 * Splits table text into rows and fields, and converts single fields to numbers. CSVLoad_Text
 * passes views into the caller's text and reuses one vector for its rows, so a callback that keeps
 * fields must copy them before the text goes. parse_int and parse_float share one path: trim, drop
 * a plus, run from_chars, and succeed only when the whole field was consumed.
 */
#include "data/Csv.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace MADUtils {

bool CSVLoad_Text(std::string_view text, const AddDictionary& add) {
    if (text.size() > kMaxCsvBytes) return false;
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    int line = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view row = text.substr(pos, end - pos);
        ++line;
        pos = end + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // The piece after a final line break is no row.
        if (last && row.empty() && line > 1) break;
        if (line == 1) {
            if (last) break;
            continue;
        }
        fields.clear();
        std::size_t start = 0;
        // Empty fields are kept: "1,2," gives three fields, the last one empty, and an empty row
        // gives one empty field.
        while (true) {
            std::size_t comma = row.find(',', start);
            if (comma == std::string_view::npos) {
                fields.push_back(row.substr(start));
                break;
            }
            fields.push_back(row.substr(start, comma - start));
            start = comma + 1;
        }
        add(fields, line);
        if (last) break;
    }
    return true;
}

}  // namespace MADUtils

namespace csv {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// Drops a leading '+' (from_chars takes only '-'); rejects "+-1" and "+".
bool strip_plus(std::string_view& s) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    }
    // An empty or all-blank field is refused here, before from_chars is called.
    return !s.empty();
}

}  // namespace

std::optional<int> parse_int(std::string_view field) {
    std::string_view s = trim(field);
    if (!strip_plus(s)) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // In "12a" from_chars reads 12 and stops at the letter, so ptr falls short of the end and the
    // field is refused.
    if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> parse_float(std::string_view field) {
    std::string_view s = trim(field);
    if (!strip_plus(s)) return std::nullopt;
    // Digits, one point, an exponent: nothing culture-dependent, no inf/nan.
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return std::nullopt;
    }
    float value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Allowed characters in the wrong place, as in "1-2", pass the loop above and are caught here
    // by the unread rest.
    if (ec != std::errc{} || ptr != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace csv
