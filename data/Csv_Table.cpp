/*
 * Checked readers for one table row: a field that does not parse, fit its range or have an
 * accepted length goes to Row::fail, which throws with the file, line and column. Because fail
 * never returns, the readers may use their parsed value right after the check. field() does not
 * check its index, so check_columns has to pass before columns beyond the id are read.
 */
#include "data/Csv_Table.hpp"

#include <optional>

namespace csv {

int Row::integer(int c, int lo, int hi) const {
    const std::optional<int> v = parse_int(field(c));
    if (!v || *v < lo || *v > hi) {
        // The message names a range only when the caller set at least one limit.
        const bool bounded = lo != std::numeric_limits<int>::min() || hi != std::numeric_limits<int>::max();
        fail(c, "\"" + std::string(field(c)) + "\" is not a whole number" +
                    (bounded ? " from " + std::to_string(lo) + " to " + std::to_string(hi) : std::string()));
    }
    return *v;
}

float Row::real(int c) const {
    const std::optional<float> v = parse_float(field(c));
    if (!v) fail(c, "\"" + std::string(field(c)) + "\" is not a number");
    return *v;
}

float Row::real(int c, float lo, float hi) const {
    const float v = real(c);
    if (!(v >= lo && v <= hi)) {
        fail(c, "\"" + std::string(field(c)) + "\" is not a number from " + std::to_string(lo) + " to " +
                    std::to_string(hi));
    }
    return v;
}

std::string Row::text(int c) const {
    const std::string_view s = field(c);
    if (s.empty() || s.size() > 64) fail(c, "is empty or longer than 64 bytes");
    return std::string(s);
}

void Row::fail(int c, const std::string& what) const { throw TableLoadError(std::string(file_), line_, c, what); }

void check_columns(const Row& row, const Table_Shape& shape) {
    const std::size_t n = row.size();
    if (n >= shape.columns && (!shape.exact || n == shape.columns)) return;
    // Columns count from 0: with 5 expected, a row of 3 fields blames column 3, the first missing,
    // and an exact table's row of 7 blames column 5, the first extra.
    const int first_wrong = static_cast<int>(n < shape.columns ? n : shape.columns);
    row.fail(first_wrong, "has " + std::to_string(n) + " fields, " + (shape.exact ? "" : "at least ") +
                              std::to_string(shape.columns) + " expected");
}

}  // namespace csv
