/*
 * Collects the version, system, language, country and install id into one DeviceInfo. The locale
 * runs from environment_locale() through parse_locale(), and the settings may then replace
 * language and country separately. install_id() is the one step that writes, storing a new id when
 * the preference holds no valid one. Problems lead to "Unknown", an empty value or a log line, and
 * the rest is still filled in.
 */
#include "platform/device.hpp"

#include <array>
#include <cstdlib>
#include <utility>

#include <sys/utsname.h>

#include "engine/log.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"

namespace plat {
namespace {

// One table row, used both ways: parse_locale finds the name by code and is_language_name tests
// the name. Codes are lower case and unique, while a name may repeat, as for "nb", "nn" and "no".
struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes to the language names the game's logic tests.
constexpr std::array<LanguageName, 43> kLanguages = {{
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
}};

// Names parse_locale gives outside the table: Chinese depends on the territory and "lb" has its
// own branch. They are listed so that is_language_name accepts them as a setting too.
constexpr std::array<std::string_view, 4> kExtraNames = {"Chinese", "ChineseSimplified", "ChineseTraditional",
                                                         "Letzebuergesch"};

// Changes ASCII letters only and, unlike std::tolower, does not depend on the process's C locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// False for an empty string as well, so callers need no separate test for it.
bool is_alpha(std::string_view s) {
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return !s.empty();
}

// Compares exactly: "Korean" is a name, "korean" is not.
bool is_language_name(std::string_view s) {
    for (const auto& l : kLanguages) {
        if (l.name == s) return true;
    }
    for (auto n : kExtraNames) {
        if (n == s) return true;
    }
    return false;
}

// getenv needs a terminated string, which a string_view does not promise, hence the copy. A
// variable that is set but empty gives an empty string, not nullopt.
std::optional<std::string> process_env(std::string_view name) {
    const char* v = std::getenv(std::string(name).c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

// Accepts the form install_id() builds: 36 characters, lower-case hex, with dashes at 8, 13, 18
// and 23. Upper-case digits are refused, and the version and variant digits are not looked at.
bool valid_install_id(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

LocaleInfo parse_locale(std::string_view locale) {
    LocaleInfo out{"Unknown", ""};
    // language[_territory][.codeset][@modifier]
    if (const auto at = locale.find('@'); at != std::string_view::npos) locale = locale.substr(0, at);
    // The modifier is already gone, so "ca_ES.UTF-8@valencia" has become "ca_ES.UTF-8" and is now
    // cut to "ca_ES".
    if (const auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
    std::string_view lang = locale;
    std::string_view territory;
    // Either separator will do, so "ja-JP" reads like "ja_JP".
    if (const auto sep = locale.find_first_of("_-"); sep != std::string_view::npos) {
        lang = locale.substr(0, sep);
        territory = locale.substr(sep + 1);
    }
    std::string code;
    for (char c : lang) code.push_back(lower(c));
    // Done before the language is judged, so an unknown language keeps its country: "xx_US" gives
    // "Unknown" and "US". A script such as the "Hans" in "zh-Hans" is not two letters and leaves
    // the country empty.
    if (territory.size() == 2 && is_alpha(territory)) {
        out.country = {upper(territory[0]), upper(territory[1])};
    }
    // "POSIX" stops here for its length. "C" passes but matches no code below, so it stays
    // "Unknown" as well.
    if (!is_alpha(code) || code.size() > 3) return out;
    // Chinese is told apart by territory or script: "zh_HK" and "zh-Hant" are traditional, "zh_SG"
    // is simplified, and a plain "zh" stays "Chinese".
    if (code == "zh") {
        std::string t;
        for (char c : territory) t.push_back(lower(c));
        if (t == "tw" || t == "hk" || t == "mo" || t == "hant") {
            out.language = "ChineseTraditional";
        } else if (t == "cn" || t == "sg" || t == "hans") {
            out.language = "ChineseSimplified";
        } else {
            out.language = "Chinese";
        }
        return out;
    }
    if (code == "lb") {
        out.language = "Letzebuergesch";
        return out;
    }
    for (const auto& l : kLanguages) {
        if (l.code == code) {
            out.language = std::string(l.name);
            break;
        }
    }
    return out;
}

std::string environment_locale(const EnvFn& env) {
    // With no function given, the process environment is used. Binding to a const reference keeps
    // the chosen temporary alive until the function returns.
    const EnvFn& lookup = env ? env : EnvFn(process_env);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto v = lookup(name); v && !v->empty()) return *v;
    }
    return {};
}

std::string install_id(PrefStore& prefs) {
    std::string id = prefs.get_string(kInstallIdKey);
    // A malformed value is treated like a missing one and replaced below.
    if (valid_install_id(id)) return id;
    std::array<uint8_t, 16> bytes{};
    // Nothing is stored on this path, so a later call tries again.
    if (!random_bytes(bytes)) {
        eng::log_error("device: no random source for the install id");
        return {};
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // UUID version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    const std::string hex = to_hex(bytes);
    // Cuts the 32 hex digits into 8, 4, 4, 4 and 12; with four dashes that makes the 36 characters
    // valid_install_id expects on the next run.
    id = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
    if (!prefs.set_string(kInstallIdKey, id)) {
        eng::log_warn("device: the install id could not be stored; it will change next run");
    }
    return id;
}

std::string app_version() { return IDLE_VERSION; }

std::string os_description() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

DeviceInfo read_device_info(PrefStore& prefs, const Settings& settings, const EnvFn& env) {
    DeviceInfo info;
    info.version = app_version();
    info.model = "Linux desktop";
    info.os = os_description();
    info.install_id = install_id(prefs);

    // The environment's values go in first, so a setting that is empty or rejected below simply
    // leaves them standing.
    const LocaleInfo system = parse_locale(environment_locale(env));
    info.language = system.language;
    info.country = system.country;

    const std::string lang = settings.get_string("language");
    if (!lang.empty()) {
        // Names are tried before locales, because parse_locale refuses codes over three letters
        // and would turn "Japanese" into "Unknown".
        if (is_language_name(lang)) {
            info.language = lang;
        } else if (auto parsed = parse_locale(lang); parsed.language != "Unknown") {
            // Only the language is taken: "ja_JP" here gives Japanese and leaves the country to
            // the environment or its own setting.
            info.language = parsed.language;
        } else {
            eng::log_warn("device: setting 'language' is neither a language name nor a locale; ignored");
        }
    }
    const std::string country = settings.get_string("country");
    if (!country.empty()) {
        if (country.size() == 2 && is_alpha(country)) {
            info.country = country;
        } else {
            eng::log_warn("device: setting 'country' is not a two-letter code; ignored");
        }
    }
    return info;
}

}  // namespace plat
