#pragma once
// What the game knows about the app and the machine it runs on.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class PrefStore;
class Settings;

// Preference key of the random id created on first run (stands in for a
// hardware id).
inline constexpr std::string_view kInstallIdKey = "DEVICE_INSTALL_ID";

struct LocaleInfo {
    std::string language;  // system language name, e.g. "Korean"; "Unknown" when none
    std::string country;   // two-letter code as written, e.g. "KR"; empty when none
};

// "ko_KR.UTF-8" -> {"Korean", "KR"}; "zh_TW" -> {"ChineseTraditional", "TW"};
// "C", "POSIX" and unknown codes -> {"Unknown", ...}.
LocaleInfo parse_locale(std::string_view locale);

// The locale of messages: the first non-empty of LC_ALL, LC_MESSAGES, LANG.
using EnvFn = std::function<std::optional<std::string>(std::string_view name)>;
std::string environment_locale(const EnvFn& env = {});

struct DeviceInfo {
    std::string version;     // the build's version name
    std::string language;    // system language name
    std::string country;     // two-letter country code, may be empty
    std::string install_id;  // random per-profile id; empty only if it could not be made
    std::string model;       // "Linux desktop"
    std::string os;          // e.g. "Linux 6.1.0-18-amd64 x86_64"
};

// Language and country come from the settings "language" and "country" when
// set (a language name such as "Japanese" or a locale such as "ja_JP"), else
// from the environment. The install id is read from `prefs`, or created and
// stored there on first run.
DeviceInfo read_device_info(PrefStore& prefs, const Settings& settings, const EnvFn& env = {});

// The stored install id, created (random, UUID form) when absent or malformed.
std::string install_id(PrefStore& prefs);

std::string app_version();
std::string os_description();

}  // namespace plat
