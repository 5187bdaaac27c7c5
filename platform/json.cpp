#include "platform/json.hpp"

#include <charconv>
#include <exception>
#include <set>
#include <system_error>

namespace plat {

double json_float(float f) {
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

std::string json_string_object(const JsonStringMembers& members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : members) object[std::string(name)] = std::string(value);
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// Nesting depth outside strings; the parser itself has no depth bound.
bool depth_within(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false;
    bool escape = false;
    for (char c : text) {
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
            if (++depth > max_depth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

std::optional<Json> json_parse(std::string_view text, std::string* error, std::size_t max_bytes,
                               std::vector<std::string>* repeated_keys) {
    if (text.size() > max_bytes) {
        set_error(error, "JSON text too large (" + std::to_string(text.size()) + " bytes, limit " +
                             std::to_string(max_bytes) + ")");
        return std::nullopt;
    }
    if (!depth_within(text, kJsonMaxDepth)) {
        set_error(error, "JSON nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
        return std::nullopt;
    }
    try {
        std::set<std::string, std::less<>> seen;
        Json::parser_callback_t note_repeats = nullptr;
        if (repeated_keys != nullptr) {
            note_repeats = [&seen, repeated_keys](int depth, Json::parse_event_t event, Json& parsed) {
                if (event == Json::parse_event_t::key && depth == 1 && parsed.is_string()) {
                    const std::string& key = parsed.get_ref<const std::string&>();
                    if (!seen.insert(key).second) repeated_keys->push_back(key);
                }
                return true;
            };
        }
        Json value = Json::parse(text.begin(), text.end(), note_repeats, true, false);
        return value;
    } catch (const std::exception& e) {
        set_error(error, std::string("malformed JSON: ") + e.what());
    } catch (...) {
        set_error(error, "malformed JSON");
    }
    return std::nullopt;
}

}  // namespace plat
