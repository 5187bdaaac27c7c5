#pragma once
// JSON for records, settings and web replies (nlohmann/json behind our helpers).
// Include from .cpp files only: it brings in the whole library, so headers
// pass JSON on as text and only the code that builds or walks a tree sees it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {

using Json = nlohmann::json;

// Largest text json_parse accepts by default, and the deepest nesting.
inline constexpr std::size_t kJsonMaxBytes = 16u * 1024u * 1024u;
inline constexpr int kJsonMaxDepth = 256;

// The double whose shortest text equals the float's shortest round-trip text,
// so a float field dumps as 0.1 (not 0.100000001490116) and reads back to the
// same float.
double json_float(float f);

// Compact text; invalid UTF-8 in strings is replaced by U+FFFD, never thrown.
std::string json_dump(const Json& value);

// One object of string members in the order given (a request body whose
// member order is agreed with a service). Quotes, backslashes and control
// characters are escaped; invalid UTF-8 is replaced by U+FFFD.
using JsonStringMembers = std::vector<std::pair<std::string_view, std::string_view>>;
std::string json_string_object(const JsonStringMembers& members);

// nullopt and `error` on malformed text, text over `max_bytes`, or nesting
// deeper than kJsonMaxDepth; the error names where in the text ("at line 3,
// column 9"), so the text can be mended by hand. Never throws.
// `repeated_keys`, when given, receives each key the top-level object gives
// more than once, in the order met (the last of its values is the one kept).
// `on_value`, when given, sees each value as it is parsed, in the text's
// order, and may change it.
using JsonValueHook = std::function<void(Json& value)>;
std::optional<Json> json_parse(std::string_view text, std::string* error = nullptr,
                               std::size_t max_bytes = kJsonMaxBytes, std::vector<std::string>* repeated_keys = nullptr,
                               const JsonValueHook& on_value = nullptr);

}  // namespace plat
