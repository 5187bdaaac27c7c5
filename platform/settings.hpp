#pragma once
// Named settings: a default registered in code, overridden by the profile's
// settings.json (a flat object of strings, numbers and booleans), overridden in
// turn by the environment (IDLE_SHOOTER_<KEY>, key upper-cased), overridden by
// set() at run time. Secret values are never logged or described.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Settings {
public:
    // Environment lookup; the default reads the process environment.
    using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

    // Registers the platform's own keys: "language", "country", "sntp_host",
    // "sntp_port", "http_connect_timeout_ms", "http_total_timeout_ms", and the
    // secret "save_passphrase" (the save entry's key).
    explicit Settings(EnvLookup env = {});

    // Keys are lower-case letters, digits and '_'. Registering a key again
    // replaces its default and secret flag. Returns false on an invalid key.
    bool register_key(std::string_view key, std::string_view default_value, bool secret = false);
    bool register_key(std::string_view key, const char* default_value, bool secret = false);
    bool register_key(std::string_view key, int default_value, bool secret = false);
    bool register_key(std::string_view key, float default_value, bool secret = false);
    bool is_registered(std::string_view key) const;
    bool is_secret(std::string_view key) const;

    // Reads `file` (missing file: nothing to apply, true). A file that cannot
    // be read, is too large, is no JSON, is not a flat object, or holds one
    // value of a wrong kind (array, object, null) changes nothing and returns
    // false with `error` naming the file and what is wrong: taken in part, it
    // could drop a chosen passphrase. Keys not registered yet are kept for
    // when they are.
    bool load_file(const std::filesystem::path& file, std::string* error = nullptr);

    // Run-time override, above every other source.
    void set(std::string_view key, std::string_view value);

    // The effective value. An unregistered key gives "" / 0 / 0 / false and a
    // warning. get_int/get_float of text that is not a number give the
    // default's number; get_bool accepts 1/0, true/false, yes/no, on/off.
    std::string get_string(std::string_view key) const;
    int get_int(std::string_view key) const;
    float get_float(std::string_view key) const;
    bool get_bool(std::string_view key) const;

    // One "key = value (source)" line per registered key, sorted; secrets show
    // as "<secret>". Safe to log.
    std::string describe() const;

private:
    struct Entry {
        std::string default_value;
        bool secret = false;
    };
    const Entry* find(std::string_view key) const;
    std::string resolve(std::string_view key, const Entry& entry, const char** source) const;
    // A typed read: the resolved text parsed, else the default's, else T{}.
    template <class T, class Parse>
    T get_parsed(std::string_view key, Parse parse, const char* kind) const;

    EnvLookup env_;
    std::map<std::string, Entry, std::less<>> keys_;
    std::map<std::string, std::string, std::less<>> file_values_;
    std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace plat
