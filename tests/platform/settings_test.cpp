/*
 * Checks how settings values are chosen, read as types, loaded from JSON and reported. The tests
 * share a fixture whose environment is a plain map and whose settings file sits in a temporary
 * directory, so a test can change either source midway and read the same key again. A value set in
 * code beats the environment, which beats the file, which beats the registered default. Log output
 * is captured by swapping the log sink for the life of an object, so warnings can be checked along
 * with returned values and error texts.
 */
#include "platform/settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "temp_dir.hpp"

namespace {

// Settings over a fake environment the test controls.
struct SettingsFixture : ::testing::Test {
    // Declared before settings because the lookup below reads it through the fixture; members are
    // built in order and destroyed in reverse, so the map outlives its reader.
    std::map<std::string, std::string> env;
    // The map is searched when the lookup is called, not copied at construction, which lets a test
    // add a variable later and see it on the next read. A missing name yields nullopt, which
    // differs from a variable set to empty text.
    plat::Settings settings{[this](std::string_view name) -> std::optional<std::string> {
        const auto it = env.find(std::string(name));
        if (it == env.end()) return std::nullopt;
        return it->second;
    }};
    plat_test::TempDir dir;

    // Each call overwrites the same file, so only the latest text is on disk. The stream is a
    // temporary that closes at the end of its statement, so the text is fully written before the
    // path is returned to the caller.
    std::filesystem::path write_file(const std::string& text) {
        const auto p = dir.path() / "settings.json";
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
        return p;
    }
};

// Captures log lines for the life of the object.
struct LogCapture {
    std::string text;
    eng::LogSink previous;
    LogCapture() {
        // The sink holds a pointer to this object, so a capture must stay where it was built and
        // must not be copied.
        previous = eng::set_log_sink([this](eng::LogLevel, std::string_view line) {
            text += line;
            text += '\n';
        });
    }
    // Puts back the sink found at construction. Captures in one scope end in reverse order, so
    // each restores the one before it; while an inner one lives, new lines go to it and not to the
    // outer one.
    ~LogCapture() { eng::set_log_sink(previous); }
};

TEST_F(SettingsFixture, PlatformKeysHaveTheirDefaults) {
    EXPECT_EQ(settings.get_string("sntp_host"), "pool.ntp.org");
    EXPECT_EQ(settings.get_int("sntp_port"), 123);
    EXPECT_EQ(settings.get_string("language"), "");
    EXPECT_EQ(settings.get_string("country"), "");
    EXPECT_EQ(settings.get_int("http_connect_timeout_ms"), 5000);
    EXPECT_EQ(settings.get_string("save_passphrase"), "KODRAVELMU");
    EXPECT_TRUE(settings.is_secret("save_passphrase"));
}

TEST_F(SettingsFixture, FileThenEnvironmentThenSetOverride) {
    settings.register_key("unit_id", "default-unit");
    settings.register_key("volume", 0.5f);
    std::string error;
    ASSERT_TRUE(settings.load_file(write_file(R"({"unit_id":"from-file","volume":0.25,"sntp_port":1123,
        "later_key":"kept","flag":true})"),
                                   &error))
        << error;
    EXPECT_EQ(settings.get_string("unit_id"), "from-file");
    EXPECT_EQ(settings.get_float("volume"), 0.25f);
    EXPECT_EQ(settings.get_int("sntp_port"), 1123);
    EXPECT_EQ(settings.get_string("sntp_host"), "pool.ntp.org");  // untouched by the file

    // A key registered after the file was read still sees the file's value.
    settings.register_key("later_key", "default");
    EXPECT_EQ(settings.get_string("later_key"), "kept");
    // The default is the integer 0 but the file holds true, so a true result shows that the file's
    // boolean was used.
    settings.register_key("flag", 0);
    EXPECT_TRUE(settings.get_bool("flag"));

    // The variable name is the key in upper case behind a fixed prefix: unit_id is looked up as
    // IDLE_SHOOTER_UNIT_ID.
    env["IDLE_SHOOTER_UNIT_ID"] = "from-env";
    EXPECT_EQ(settings.get_string("unit_id"), "from-env");
    settings.set("unit_id", "from-set");
    EXPECT_EQ(settings.get_string("unit_id"), "from-set");

    const std::string d = settings.describe();
    EXPECT_NE(d.find("unit_id = \"from-set\" (set)"), std::string::npos) << d;
    EXPECT_NE(d.find("sntp_port = \"1123\" (settings file)"), std::string::npos) << d;
    EXPECT_NE(d.find("sntp_host = \"pool.ntp.org\" (default)"), std::string::npos) << d;
}

TEST_F(SettingsFixture, TypedReadsFallBackToTheDefaultOnBadText) {
    // The defaults 7, 1.5 and "on" make a fallback easy to tell from a parsed value in the table
    // below.
    settings.register_key("n", 7);
    settings.register_key("x", 1.5f);
    settings.register_key("b", "on");
    struct Case {
        const char* text;
        int as_int;
        float as_float;
        bool as_bool;
    };
    // The whole text must parse, apart from surrounding spaces: "12abc" gives 7 and 1.5, not 12,
    // and "2.5" read as an int gives 7, not 2. For the boolean, whose default is on, a false
    // result can come only from parsed text, as with "false" and "0".
    const std::vector<Case> cases = {
        {"42", 42, 42.0f, true},  // not a bool: default "on"
        {" -3 ", -3, -3.0f, true}, {"+5", 5, 5.0f, true},
        {"2.5", 7, 2.5f, true},    {"12abc", 7, 1.5f, true},
        {"", 7, 1.5f, true},       {"99999999999", 7, 99999999999.0f, true},  // out of int range
        {"false", 7, 1.5f, false}, {"Yes", 7, 1.5f, true},
        {"0", 0, 0.0f, false},     {"1", 1, 1.0f, true},
    };
    for (const auto& c : cases) {
        settings.set("n", c.text);
        settings.set("x", c.text);
        settings.set("b", c.text);
        EXPECT_EQ(settings.get_int("n"), c.as_int) << c.text;
        EXPECT_EQ(settings.get_float("x"), c.as_float) << c.text;
        EXPECT_EQ(settings.get_bool("b"), c.as_bool) << c.text;
    }
}

TEST_F(SettingsFixture, BadFilesChangeNothing) {
    settings.register_key("unit_id", "default-unit");
    ASSERT_TRUE(settings.load_file(write_file(R"({"unit_id":"good"})")));
    ASSERT_EQ(settings.get_string("unit_id"), "good");
    // Covers a truncated object, valid JSON whose top level is not an object, and text that is not
    // JSON. Each must leave the value from the earlier good load in place, not drop back to the
    // default.
    for (const char* text : {"{\"unit_id\":", "[1,2]", "\"text\"", "not json"}) {
        std::string error;
        EXPECT_FALSE(settings.load_file(write_file(text), &error)) << text;
        EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
        EXPECT_EQ(settings.get_string("unit_id"), "good") << text;
    }
    EXPECT_TRUE(settings.load_file(dir.path() / "absent.json"));  // no file: nothing to apply
    EXPECT_EQ(settings.get_string("unit_id"), "good");

    // One value of a wrong kind among good ones: the file is refused whole, naming the key.
    for (const char* text : {R"({"unit_id":[1],"sntp_host":"time.local"})",
                             R"({"sntp_host":"time.local","unit_id":null})", R"({"unit_id":{"a":1}})"}) {
        std::string error;
        EXPECT_FALSE(settings.load_file(write_file(text), &error)) << text;
        EXPECT_NE(error.find("'unit_id' is not a string, number or boolean"), std::string::npos) << error;
        EXPECT_EQ(settings.get_string("unit_id"), "good") << text;
        // In the second text the good sntp_host comes before the bad unit_id, so this fails if
        // values are applied while the file is still being checked.
        EXPECT_EQ(settings.get_string("sntp_host"), "pool.ntp.org") << text;
    }
}

// A key given twice takes its last value, and the warning names it; a key's
// text from the file reaches the log escaped.
TEST_F(SettingsFixture, AKeyGivenTwiceIsNamedAndTakesItsLastValue) {
    LogCapture log;
    settings.register_key("unit_id", "default-unit");
    ASSERT_TRUE(
        settings.load_file(write_file(R"({"unit_id":"first","sntp_port":99,"unit_id":"second","sntp_host":"a"})")));
    EXPECT_EQ(settings.get_string("unit_id"), "second");
    EXPECT_NE(log.text.find("'unit_id' is given more than once"), std::string::npos) << log.text;
    EXPECT_EQ(log.text.find("sntp_port"), std::string::npos) << log.text;

    // Only the file's own keys: a key repeated inside a nested value is not
    // named (the nested value refuses the file).
    LogCapture nested;
    EXPECT_FALSE(settings.load_file(write_file(R"({"nested":{"a":1,"a":2}})")));
    EXPECT_EQ(nested.text.find("'a' is given"), std::string::npos) << nested.text;

    LogCapture escaped;
    // The file holds a backslash and an n, which JSON decodes to a real line break inside the key.
    // Logged raw, the rest of the key would look like a separate error line.
    ASSERT_TRUE(settings.load_file(write_file("{\"x\\n[error] y\":\"1\",\"x\\n[error] y\":\"2\"}")));
    EXPECT_EQ(escaped.text.find("\n[error]"), std::string::npos) << escaped.text;
    EXPECT_NE(escaped.text.find("x\\n[error] y"), std::string::npos) << escaped.text;
    std::string error;
    // The error text quotes the key too, so it needs the same escaping as the log.
    EXPECT_FALSE(settings.load_file(write_file("{\"x\\n[error] y\":[1]}"), &error));
    EXPECT_EQ(error.find("\n[error]"), std::string::npos) << error;
    EXPECT_NE(error.find("x\\n[error] y"), std::string::npos) << error;
}

TEST_F(SettingsFixture, SecretsAreNeverDescribedOrLogged) {
    LogCapture log;
    ASSERT_TRUE(settings.register_key("save_passphrase", "KODRAVELMU", true));
    EXPECT_TRUE(settings.is_secret("save_passphrase"));
    EXPECT_EQ(settings.get_string("save_passphrase"), "KODRAVELMU");
    env["IDLE_SHOOTER_SAVE_PASSPHRASE"] = "ENVSECRET";
    EXPECT_EQ(settings.get_string("save_passphrase"), "ENVSECRET");
    // Neither the environment text nor the default is a number, so the read ends at 0.
    EXPECT_EQ(settings.get_int("save_passphrase"), 0);  // logs a warning about the key
    const std::string d = settings.describe();
    EXPECT_NE(d.find("save_passphrase = <secret> (environment)"), std::string::npos) << d;
    for (const std::string& text : {d, log.text}) {
        EXPECT_EQ(text.find("ENVSECRET"), std::string::npos) << text;
        EXPECT_EQ(text.find("KODRAVELMU"), std::string::npos) << text;
    }
    // Shows that the warning was captured and names the key; with an empty log the absence checks
    // above would pass without proving anything.
    EXPECT_NE(log.text.find("save_passphrase"), std::string::npos);
}

TEST_F(SettingsFixture, KeyNamesAreValidatedAndUnknownKeysAreEmpty) {
    for (const char* bad : {"", "Upper", "with space", "dash-key", "dot.key", "k\n"}) {
        EXPECT_FALSE(settings.register_key(bad, "v")) << bad;
        EXPECT_FALSE(settings.is_registered(bad));
    }
    EXPECT_TRUE(settings.register_key("ok_key_2", "v"));
    EXPECT_EQ(settings.get_string("nobody_registered_this"), "");
    EXPECT_EQ(settings.get_int("nobody_registered_this"), 0);
    EXPECT_FALSE(settings.get_bool("nobody_registered_this"));
}

}  // namespace
