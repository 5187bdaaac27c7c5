#pragma once
// The one reader of content tables into Table<R>: every row after the header
// is keyed by its id in column 0 and filled through a checked Row. The first
// bad row stops the load with a TableLoadError that names the file, the line
// and the column; the caller keeps its old rows by reading into a fresh table.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Csv.hpp"
#include "data/DataTableManager.hpp"
#include "data/Table.hpp"

namespace csv {

// One row's fields by column, read with checks; each reader throws at a bad field.
class Row {
public:
    Row(const std::vector<std::string_view>& fields, std::string_view file, int line)
        : f_(fields), file_(file), line_(line) {}

    std::size_t size() const { return f_.size(); }
    // The field as it stands.
    std::string_view field(int c) const { return f_[static_cast<std::size_t>(c)]; }
    int integer(int c) const { return integer(c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }
    int integer(int c, int lo, int hi) const;
    float real(int c) const;
    float real(int c, float lo, float hi) const;
    bool flag(int c) const { return integer(c, 0, 1) == 1; }
    // A name of 1 to 64 bytes.
    std::string text(int c) const;
    [[noreturn]] void fail(int c, const std::string& what) const;

private:
    const std::vector<std::string_view>& f_;
    std::string_view file_;
    int line_;
};

// What every row of a table must have.
struct Table_Shape {
    std::size_t columns = 1;  // with the id
    bool exact = false;       // no more columns than that either
    int lowest_id = std::numeric_limits<int>::min();
    int highest_id = std::numeric_limits<int>::max();
};

// The row's column count against the shape; throws naming the first missing or extra column.
void check_columns(const Row& row, const Table_Shape& shape);

// Reads every row of text into table: the id, the width, then fill(row, record).
// Throws TableLoadError for a text over the size limit, a row of the wrong
// width, a bad or repeated id, or whatever fill throws.
template <class R, class Fill>
void read_table(Table<R>& table, std::string_view text, std::string_view file, const Table_Shape& shape, Fill fill) {
    const bool ok = MADUtils::CSVLoad_Text(text, [&](const std::vector<std::string_view>& fields, int line) {
        const Row row(fields, file, line);
        const int id = row.integer(0, shape.lowest_id, shape.highest_id);
        check_columns(row, shape);
        R record{};
        fill(row, record);
        if (!table.insert(id, std::move(record), line)) row.fail(0, "id " + std::to_string(id) + " is given twice");
    });
    if (!ok) throw TableLoadError(std::string(file), 0, -1, "the table is too large");
}

}  // namespace csv
