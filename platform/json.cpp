/*
 * Wraps the JSON library for reading and writing text. Writing produces compact text and replaces
 * invalid UTF-8 instead of throwing. Reading checks the size, then the nesting depth, and only
 * then parses, turning exceptions into an empty result and a short message with the place of the
 * error.
 */
#include "platform/json.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <set>
#include <system_error>

namespace plat {

// Finds the double whose shortest text equals the float's: 0.1f widened directly is written as
// 0.10000000149011612, but going through the text "0.1" gives the double 0.1. The detour falls
// back to plain widening when a conversion fails.
double json_float(float f) {
    // NaN differs from itself, and infinity minus infinity is NaN, so both kinds leave here.
    if (!(f == f) || f - f != 0.0f) return static_cast<double>(f);  // NaN / infinity: no text form
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    if (res.ec != std::errc{}) return static_cast<double>(f);
    double d = 0.0;
    const auto back = std::from_chars(buf, res.ptr, d);
    if (back.ec != std::errc{}) return static_cast<double>(f);
    return d;
}

std::string json_dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Members keep the order given, which ordered_json preserves. A repeated name keeps its first
// place and takes the last value.
std::string json_string_object(const JsonStringMembers& members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members) object[std::string(name)] = std::string(value);
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// Where the first bracket past `max_depth` levels outside strings stands,
// npos when none does; the parser itself has no depth bound.
std::size_t too_deep_at(std::string_view text, int max_depth) {
    // Can drop below zero on stray closing brackets, which does no harm to the limit, since the
    // parser stops with an error at the first of them.
    int depth = 0;
    bool in_string = false;
    bool escape = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (escape) {
                escape = false;
            } else if (c == '\\') {
                escape = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" returns index 2, the bracket that opens the third level.
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// "line 3, column 9" of the byte at `offset`, both counted from 1 in bytes,
// as the parser counts them.
std::string position(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t line_start = before.rfind('\n');
    const auto lines = std::count(before.begin(), before.end(), '\n');
    const std::size_t column = line_start == std::string_view::npos ? offset + 1 : offset - line_start;
    return "line " + std::to_string(lines + 1) + ", column " + std::to_string(column);
}

// The library's "[json.exception.parse_error.101] parse error at line 3,
// column 9: syntax error while parsing value - invalid literal; last read:
// '"gem": N'" as "malformed JSON at line 3, column 9: invalid literal; last
// read: '"gem": N'": its own place in the text, without its code, and the
// last read token's end only (it can be a whole long string).
std::string parse_error_text(std::string_view what) {
    constexpr std::string_view kAt = "parse error at ";
    if (const std::size_t at = what.find(kAt); at != std::string_view::npos) what.remove_prefix(at + kAt.size());
    else if (const std::size_t end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
    std::string out = "malformed JSON at " + std::string(what);
    if (const std::size_t syntax = out.find("syntax error"); syntax != std::string::npos) {
        if (const std::size_t dash = out.find(" - ", syntax); dash != std::string::npos)
            out.erase(syntax, dash + 3 - syntax);
    }
    constexpr std::string_view kRead = "last read: '";
    constexpr std::size_t kShown = 24;
    if (const std::size_t read = out.find(kRead); read != std::string::npos) {
        const std::size_t from = read + kRead.size();
        std::size_t to = out.find("'; ", from);
        // No further text follows the token here, so it ends at the message's closing quote, or at
        // the end if there is none.
        if (to == std::string::npos) to = out.size() - (out.ends_with('\'') ? 1 : 0);
        // Keeps the last 24 bytes, those nearest the error: for a token of 30 bytes the first 6
        // become "...".
        if (to > from + kShown) out.replace(from, to - from - kShown, "...");
    }
    return out;
}

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// Returns nullopt on failure and writes the reason if error isn't null; on success error stays
// untouched. repeated_keys is appended to, never cleared, and may already hold names when the
// parse fails later.
std::optional<Json> json_parse(std::string_view text, std::string* error, std::size_t max_bytes,
                               std::vector<std::string>* repeated_keys, const JsonValueHook& on_value) {
    if (text.size() > max_bytes) {
        set_error(error, "JSON text too large (" + std::to_string(text.size()) + " bytes, limit " +
                             std::to_string(max_bytes) + ")");
        return std::nullopt;
    }
    // Must come before the parse, which would otherwise follow the nesting however deep it goes.
    if (const std::size_t at = too_deep_at(text, kJsonMaxDepth); at != std::string_view::npos) {
        set_error(error,
                  "JSON nested deeper than " + std::to_string(kJsonMaxDepth) + " levels at " + position(text, at));
        return std::nullopt;
    }
    try {
        std::set<std::string, std::less<>> seen;
        Json::parser_callback_t hook = nullptr;
        // The hook is set only when asked for, as the parser then calls it throughout the text.
        if (repeated_keys != nullptr || on_value) {
            hook = [&seen, repeated_keys, &on_value](int depth, Json::parse_event_t event, Json& parsed) {
                // Depth 1 means the keys of the outermost object; repeats further inside aren't
                // reported. A key found three times is listed twice.
                if (repeated_keys != nullptr && event == Json::parse_event_t::key && depth == 1 && parsed.is_string()) {
                    const std::string& key = parsed.get_ref<const std::string&>();
                    if (!seen.insert(key).second) repeated_keys->push_back(key);
                }
                if (on_value && event == Json::parse_event_t::value) on_value(parsed);
                // Returning false would make the parser drop the value.
                return true;
            };
        }
        // The two flags let the parser throw, which the handlers below rely on, and make comments
        // in the text an error.
        Json value = Json::parse(text.begin(), text.end(), hook, true, false);
        return value;
    } catch (const Json::parse_error& e) {
        set_error(error, parse_error_text(e.what()));
    } catch (const std::exception& e) {
        // Also catches what on_value throws, so a hook can reject the text by throwing.
        set_error(error, std::string("malformed JSON: ") + e.what());
    } catch (...) {
        set_error(error, "malformed JSON");
    }
    return std::nullopt;
}

}  // namespace plat
