#pragma once
// CSV reader of the content tables: UTF-8, a header row (skipped), rows at
// LF (a CR before it is dropped), comma-separated fields without quoting or
// trimming. One final empty line is accepted; any other empty line is a row.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MADUtils {

// Largest table text accepted.
inline constexpr std::size_t kMaxCsvBytes = 16u * 1024u * 1024u;

// Called once per data row with its fields and its 1-based line number.
using AddDictionary = std::function<void(const std::vector<std::string_view>& fields, int line)>;

// Splits `text` and hands every row after the header to `add`, in order.
// Returns false (calling nothing) when the text is larger than kMaxCsvBytes.
bool CSVLoad_Text(std::string_view text, const AddDictionary& add);

}  // namespace MADUtils

namespace csv {

// Invariant-culture numbers with optional white space around and an optional
// sign. nullopt for an empty, malformed, out-of-range or non-finite value.
std::optional<int> parse_int(std::string_view field);
std::optional<float> parse_float(std::string_view field);

}  // namespace csv
