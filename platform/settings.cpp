/*
 * Resolves named settings from four layers, strongest first: values given to set(), the
 * environment, the loaded JSON file and the registered default. Every layer holds plain text, and
 * conversion to a number or boolean happens when a getter is called. A key has to be registered
 * before a getter will answer for it, while load_file and set accept names that are not registered
 * yet. Registration also marks secrets, whose values describe() hides.
 */
#include "platform/settings.hpp"

#include <charconv>
#include <cstdlib>
#include <system_error>

#include "engine/log.hpp"
#include "platform/file_io.hpp"
#include "platform/json.hpp"

namespace plat {
namespace {

constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

// Allowing lower-case letters but no upper-case ones keeps env_name one to one: two different
// valid keys can't end up sharing an environment variable.
bool valid_key(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// For example, "sntp_port" is looked up as IDLE_SHOOTER_SNTP_PORT.
std::string env_name(std::string_view key) {
    std::string name = "IDLE_SHOOTER_";
    for (char c : key) name.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return name;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The whole trimmed text has to be the number: "12ms" and, for an int, "1.5" give nullopt, as does
// a value out of T's range. from_chars ignores the locale and refuses a leading plus, hence the
// strip.
template <class T>
std::optional<T> parse_number(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T v{};
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> parse_bool(std::string_view text) {
    text = trim(text);
    std::string t;
    for (char c : text) t.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (t == "1" || t == "true" || t == "yes" || t == "on") return true;
    if (t == "0" || t == "false" || t == "no" || t == "off") return false;
    return std::nullopt;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 2.50 in the file becomes "2.5".
std::string float_text(double d) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// getenv needs a terminated string, which a string_view doesn't promise, hence the copy. A
// variable that is set but empty comes back as an empty string, not nullopt, so it still overrides
// the file.
std::optional<std::string> process_env(std::string_view name) {
    const std::string n(name);
    const char* v = std::getenv(n.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A parse error quotes the text it last read, which may be a secret's: the
// position is enough to find the fault.
std::string without_read_text(std::string why) {
    if (const auto at = why.find("; last read: "); at != std::string::npos) why.erase(at);
    return why;
}

}  // namespace

// An empty EnvLookup selects the real process environment; passing a function replaces it
// entirely.
Settings::Settings(EnvLookup env) : env_(env ? std::move(env) : EnvLookup(process_env)) {
    // Empty language/country mean "take them from the system locale".
    register_key("language", "");
    register_key("country", "");
    register_key("sntp_host", "pool.ntp.org");
    register_key("sntp_port", 123);
    register_key("http_connect_timeout_ms", 5000);
    register_key("http_total_timeout_ms", 15000);
    // Key of the encrypted save entry; the shipped value, overridable like any setting.
    register_key("save_passphrase", "KODRAVELMU", true);
}

// Registering a key again replaces its default and its secret flag; values from the other layers
// stay.
bool Settings::register_key(std::string_view key, std::string_view default_value, bool secret) {
    if (!valid_key(key)) {
        eng::log_error("settings: invalid key name '" + std::string(key) + "'");
        return false;
    }
    Entry& e = keys_[std::string(key)];
    e.default_value = std::string(default_value);
    e.secret = secret;
    return true;
}

// A null default counts as empty, because building a string_view from a null pointer is undefined.
bool Settings::register_key(std::string_view key, const char* default_value, bool secret) {
    return register_key(key, std::string_view(default_value ? default_value : ""), secret);
}

bool Settings::register_key(std::string_view key, int default_value, bool secret) {
    return register_key(key, std::string_view(std::to_string(default_value)), secret);
}

bool Settings::register_key(std::string_view key, float default_value, bool secret) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, default_value);
    return register_key(key, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), secret);
}

bool Settings::is_registered(std::string_view key) const { return find(key) != nullptr; }

bool Settings::is_secret(std::string_view key) const {
    const Entry* e = find(key);
    return e && e->secret;
}

// All or nothing: values gather in a local map and reach file_values_ only after the whole file
// was accepted, so a failed load leaves the earlier values in force. A missing file is a success
// and changes nothing either.
bool Settings::load_file(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    // The path comes from the command line, the reason may quote the file.
    const std::string where = "settings file " + eng::outside_text(file.string());
    std::string why;
    const auto text = read_file_capped(file, kMaxSettingsFileBytes, why);
    if (!text) {
        set_error(error, where + ": " + eng::outside_text(why));
        return false;
    }
    std::vector<std::string> repeated;
    const auto json = json_parse(*text, &why, kMaxSettingsFileBytes, &repeated);
    if (!json) {
        set_error(error, where + ": " + eng::outside_text(without_read_text(why)));
        return false;
    }
    if (!json->is_object()) {
        set_error(error, where + " is not a JSON object");
        return false;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (auto it = json->begin(); it != json->end(); ++it) {
        const Json& v = it.value();
        std::string text_value;
        if (v.is_string()) {
            text_value = v.get<std::string>();
        } else if (v.is_boolean()) {
            text_value = v.get<bool>() ? "true" : "false";
        } else if (v.is_number_integer()) {
            // Unsigned values get their own branch because those above the int64_t maximum would
            // turn negative: 18446744073709551615 would read as -1.
            text_value = v.is_number_unsigned() ? std::to_string(v.get<uint64_t>()) : std::to_string(v.get<int64_t>());
        } else if (v.is_number_float()) {
            text_value = float_text(v.get<double>());
        } else {
            // One null, array or nested object rejects the whole file, not just its own key.
            set_error(error, where + ": '" + eng::outside_text(it.key()) + "' is not a string, number or boolean");
            return false;
        }
        values[it.key()] = std::move(text_value);
    }
    // Reached only once every value was accepted, so these warnings never concern a rejected file.
    for (const std::string& key : repeated) {
        eng::log_warn(where + ": '" + eng::outside_text(key) + "' is given more than once; the last value is used");
    }
    // Replaces the earlier file's values instead of merging: a key absent from the new file falls
    // back to its default.
    file_values_ = std::move(values);
    return true;
}

void Settings::set(std::string_view key, std::string_view value) { overrides_[std::string(key)] = std::string(value); }

const Settings::Entry* Settings::find(std::string_view key) const {
    const auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

// The first layer that has the key wins, even with an empty value. With 200 in the file and 300 in
// the environment, "sntp_port" gives 300, until set() stores something else. `source` receives a
// string literal, so it stays valid after the call.
std::string Settings::resolve(std::string_view key, const Entry& entry, const char** source) const {
    if (const auto it = overrides_.find(key); it != overrides_.end()) {
        *source = "set";
        return it->second;
    }
    // The lookup runs on each call and nothing is cached.
    if (auto v = env_(env_name(key))) {
        *source = "environment";
        return *v;
    }
    if (const auto it = file_values_.find(key); it != file_values_.end()) {
        *source = "settings file";
        return it->second;
    }
    *source = "default";
    return entry.default_value;
}

std::string Settings::get_string(std::string_view key) const {
    const Entry* e = find(key);
    if (!e) {
        eng::log_warn("settings: unknown key '" + std::string(key) + "'");
        return {};
    }
    const char* source = nullptr;
    return resolve(key, *e, &source);
}

// `parse` takes the text and returns an optional T. Text that doesn't parse drops straight to the
// default, not to the next layer: "abc" in the environment gives 123 for "sntp_port" even if the
// file says 200. The warning names key and source but leaves out the value, which may be secret.
template <class T, class Parse>
T Settings::get_parsed(std::string_view key, Parse parse, const char* kind) const {
    const Entry* e = find(key);
    if (!e) {
        eng::log_warn("settings: unknown key '" + std::string(key) + "'");
        return T{};
    }
    const char* source = nullptr;
    if (auto v = parse(resolve(key, *e, &source))) return *v;
    eng::log_warn("settings: '" + std::string(key) + "' from the " + source + " is not " + kind +
                  "; using its default");
    // T{} covers a default that is itself not of the asked kind: the default host name read
    // through get_int gives 0.
    return parse(e->default_value).value_or(T{});
}

int Settings::get_int(std::string_view key) const { return get_parsed<int>(key, parse_number<int>, "an integer"); }

float Settings::get_float(std::string_view key) const {
    return get_parsed<float>(key, parse_number<float>, "a number");
}

bool Settings::get_bool(std::string_view key) const { return get_parsed<bool>(key, parse_bool, "a boolean"); }

// Writes one line per registered key, such as sntp_port = "123" (default). A secret's source is
// still shown, so one can tell which layer supplied it.
std::string Settings::describe() const {
    std::string out;
    for (const auto& [key, entry] : keys_) {
        const char* source = nullptr;
        const std::string value = resolve(key, entry, &source);
        out += key;
        out += " = ";
        out += entry.secret ? std::string("<secret>") : "\"" + value + "\"";
        out += " (";
        out += source;
        out += ")\n";
    }
    return out;
}

}  // namespace plat
