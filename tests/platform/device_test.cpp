/*
 * Checks how the program describes the machine it runs on: a locale name becomes a language name
 * and a country, the environment's locale variables are ranked, and the results feed a device
 * record that settings may override. The environment is handed in as a lookup over a map, so the
 * variables of the machine running the tests play no part in the locale. The last test follows the
 * install id through a preference store in a temporary directory: made on first request, read back
 * afterwards, and made again when the stored value is malformed or gone.
 */
#include "platform/device.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/prefs.hpp"
#include "platform/settings.hpp"
#include "temp_dir.hpp"

namespace {

TEST(Device, LocaleToLanguageNameAndCountry) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // An encoding after '.' or a modifier after '@' is dropped, and '-' separates like '_'.
    // Chinese is named by its territory, so a bare "zh" stays plain "Chinese". Language and
    // country are judged apart: xx_YY keeps its country although its language is unknown.
    const std::vector<Case> cases = {
        {"ko_KR.UTF-8", "Korean", "KR"},
        {"en_US", "English", "US"},
        {"ja_JP.eucJP", "Japanese", "JP"},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
        {"zh_HK", "ChineseTraditional", "HK"},
        {"zh", "Chinese", ""},
        {"pt_BR.UTF-8", "Portuguese", "BR"},
        {"de_DE@euro", "German", "DE"},
        {"ru_RU.KOI8-R", "Russian", "RU"},
        {"sr_RS@latin", "SerboCroatian", "RS"},
        {"nb_NO.UTF-8", "Norwegian", "NO"},
        {"lb_LU", "Letzebuergesch", "LU"},
        {"it-IT", "Italian", "IT"},
        {"C.UTF-8", "Unknown", ""},
        {"POSIX", "Unknown", ""},
        {"", "Unknown", ""},
        {"xx_YY", "Unknown", "YY"},
        {"fr_FRANCE", "French", ""},  // a territory that is no two-letter code
    };
    for (const auto& c : cases) {
        const auto info = plat::parse_locale(c.locale);
        EXPECT_EQ(info.language, c.language) << c.locale;
        EXPECT_EQ(info.country, c.country) << c.locale;
    }
}

TEST(Device, EnvironmentLocalePrecedence) {
    std::map<std::string, std::string> env;
    // env is captured by reference, so the next lookup sees each later change to the map.
    const plat::EnvFn lookup = [&](std::string_view n) -> std::optional<std::string> {
        auto it = env.find(std::string(n));
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
    EXPECT_EQ(plat::environment_locale(lookup), "");
    env["LANG"] = "en_GB.UTF-8";
    EXPECT_EQ(plat::environment_locale(lookup), "en_GB.UTF-8");
    env["LC_MESSAGES"] = "ko_KR.UTF-8";
    EXPECT_EQ(plat::environment_locale(lookup), "ko_KR.UTF-8");
    env["LC_ALL"] = "";  // empty values do not count
    EXPECT_EQ(plat::environment_locale(lookup), "ko_KR.UTF-8");
    env["LC_ALL"] = "ja_JP";
    EXPECT_EQ(plat::environment_locale(lookup), "ja_JP");
}

class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        prefs = plat::PrefStore::open(dir.path() / "prefs.db", error);
        ASSERT_TRUE(prefs) << error;
    }
    plat::EnvFn env_fn() {
        return [this](std::string_view n) -> std::optional<std::string> {
            auto it = env.find(std::string(n));
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
    }
    // Declared before prefs: members are destroyed in reverse order, so the store goes before the
    // directory object that its path came from.
    plat_test::TempDir dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::map<std::string, std::string> env;
    // This lookup finds nothing, so only values that a test sets itself can override the
    // environment.
    plat::Settings settings{[](std::string_view) { return std::optional<std::string>(); }};
};

TEST_F(DeviceInfoTest, ReadsEnvironmentAndSettingsOverride) {
    env["LANG"] = "ko_KR.UTF-8";
    auto info = plat::read_device_info(*prefs, settings, env_fn());
    EXPECT_EQ(info.language, "Korean");
    EXPECT_EQ(info.country, "KR");
    EXPECT_EQ(info.version, IDLE_VERSION);
    EXPECT_EQ(info.model, "Linux desktop");
    EXPECT_EQ(info.os.rfind("Linux", 0), 0u) << info.os;

    // The two settings are judged apart: with zh_TW and GB the country is GB, not the TW inside
    // the locale.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> overrides = {
        {"Japanese", "de", "Japanese", "de"},         // a language name, a lower-case code kept as given
        {"zh_TW", "GB", "ChineseTraditional", "GB"},  // a locale
        {"Klingon", "GBR", "Korean", "KR"},           // neither: the environment stays
    };
    for (const auto& [lang, country, want_lang, want_country] : overrides) {
        settings.set("language", lang);
        settings.set("country", country);
        info = plat::read_device_info(*prefs, settings, env_fn());
        EXPECT_EQ(info.language, want_lang) << lang;
        EXPECT_EQ(info.country, want_country) << country;
    }
}

TEST_F(DeviceInfoTest, InstallIdIsCreatedOnceAndKept) {
    const std::string id = plat::install_id(*prefs);
    ASSERT_EQ(id.size(), 36u);
    // Groups of 8, 4, 4, 4 and 12 digits joined by hyphens put the version digit at index 8 + 1 +
    // 4 + 1 = 14 and the variant digit at 19.
    EXPECT_EQ(id[14], '4');  // version 4 UUID
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
    EXPECT_EQ(prefs->get_string(plat::kInstallIdKey), id);
    EXPECT_EQ(plat::install_id(*prefs), id);
    EXPECT_EQ(plat::read_device_info(*prefs, settings, env_fn()).install_id, id);
    EXPECT_FALSE(prefs->has("USERID"));  // the game's own key is left alone

    // A malformed stored value is replaced; a wiped store gets a new id.
    prefs->set_string(plat::kInstallIdKey, "not-an-id");
    const std::string fresh = plat::install_id(*prefs);
    EXPECT_EQ(fresh.size(), 36u);
    EXPECT_NE(fresh, id);
    prefs->remove_all();
    EXPECT_NE(plat::install_id(*prefs), fresh);
}

}  // namespace
