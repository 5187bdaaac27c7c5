/*
 * Checks the JSON helpers: how floats and text are dumped, what the parser refuses, and how flat
 * string objects are built. Most cases go through both directions, dumping a value and parsing it
 * back to see that nothing changed. Parse failures come back as an empty optional with an optional
 * error text, so callers need no exception handling.
 */
#include "platform/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The last case is rounded by the compiler already: a float has 24 significant bits, so 16777217
// is stored as 16777216, and that is what must be dumped.
TEST(Json, FloatFieldsDumpShortAndReadBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {0.3f, "0.3"},
        {123.456f, "123.456"},
        {-2.75f, "-2.75"},
        {1e-45f, "1e-45"},
        {3.4028235e38f, "3.4028235e+38"},
        {16777217.0f, "16777216.0"},
    };
    for (const auto& c : cases) {
        const plat::Json j = plat::json_float(c.value);
        EXPECT_EQ(plat::json_dump(j), c.text);
        const auto back = plat::json_parse(plat::json_dump(j));
        ASSERT_TRUE(back.has_value());
        // Compares bits because == would accept a zero of the other sign and would hide how the
        // value was stored.
        EXPECT_EQ(std::bit_cast<uint32_t>(back->get<float>()), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
    // A plain double conversion would dump the float's binary expansion instead.
    EXPECT_NE(plat::json_dump(plat::Json(static_cast<double>(0.1f))), "0.1");
}

TEST(Json, NonFiniteFloatsDoNotThrow) {
    // JSON has no notation for infinity, so the dump holds null and the value does not survive a
    // round trip.
    EXPECT_EQ(plat::json_dump(plat::Json(plat::json_float(std::numeric_limits<float>::infinity()))), "null");
    EXPECT_TRUE(std::isnan(plat::json_float(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Json, DumpIsCompactAndSurvivesInvalidUtf8) {
    const plat::Json j = {{"a", 1}, {"b", {1, 2}}, {"s", "x y"}};
    EXPECT_EQ(plat::json_dump(j), R"({"a":1,"b":[1,2],"s":"x y"})");
    // The literal is split after \xff because the following b would otherwise be read as another
    // hex digit. The invalid byte becomes the three bytes of U+FFFD.
    EXPECT_EQ(plat::json_dump(plat::Json(std::string("a\xff"
                                                     "b"))),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(Json, ParseRejectsBadInputWithoutThrowing) {
    const std::vector<std::string> bad = {"", "{", R"({"a":})", "[1,2,]", "nul", "{} extra", "\"\xff\""};
    for (const auto& t : bad) {
        std::string error;
        EXPECT_FALSE(plat::json_parse(t, &error).has_value()) << t;
        EXPECT_FALSE(error.empty()) << t;
    }
    std::string error;
    // The text is 18 bytes against a bound of 10, so it is refused for its size although it is
    // valid JSON.
    EXPECT_FALSE(plat::json_parse(R"({"a":"0123456789"})", &error, 10).has_value());
    EXPECT_NE(error.find("too large"), std::string::npos);
    EXPECT_TRUE(plat::json_parse(R"({"a":1})", nullptr, 7).has_value());  // exactly at the bound
}

TEST(Json, NestingDepthIsBounded) {
    // A depth of 3 gives "[[[]]]", so the number passed is exactly the nesting level.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(plat::json_parse(nested(plat::kJsonMaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(plat::json_parse(nested(plat::kJsonMaxDepth + 1), &error).has_value());
    EXPECT_NE(error.find("deeper"), std::string::npos);
    EXPECT_FALSE(plat::json_parse(nested(100000)).has_value());
    // Brackets inside strings (escaped quotes included) are text, not nesting.
    const std::string text = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    const auto parsed = plat::json_parse(text);
    ASSERT_TRUE(parsed.has_value());
    // 1000 brackets, one unescaped quote and 1000 braces make 2001 characters.
    EXPECT_EQ((*parsed)[0].get<std::string>().size(), 2001u);
}

}  // namespace

namespace {

TEST(Json, StringObjectKeepsMemberOrderAndEscapes) {
    // The order given, not sorted; every character that could end the string
    // or the object early is escaped.
    EXPECT_EQ(plat::json_string_object({{"zeta", "1"}, {"alpha", "2"}, {"mid", ""}}),
              R"({"zeta":"1","alpha":"2","mid":""})");
    // The tail tries to close the coupon value and start a "hash" member of its own. Escaped, it
    // stays text, and the real hash still reads "h" after parsing.
    const std::string tricky = std::string("a\"b\\c\n\t") + '\x01' + "\",\"hash\":\"x";
    const std::string text = plat::json_string_object({{"coupon", tricky}, {"hash", "h"}});
    EXPECT_EQ(text, R"({"coupon":"a\"b\\c\n\t\u0001\",\"hash\":\"x","hash":"h"})");
    const auto back = plat::json_parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["coupon"], tricky);
    EXPECT_EQ((*back)["hash"], "h");
    // Text that is not UTF-8 becomes U+FFFD instead of breaking the body.
    EXPECT_EQ(plat::json_string_object({{"k", "\xff"}}), "{\"k\":\"\xef\xbf\xbd\"}");
}

}  // namespace
