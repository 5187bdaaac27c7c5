// Number, percent, time and have-and-need formats: one table of cases per
// format family, including the roundings and the texts that come out empty.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "rules/NumberFormat.hpp"

namespace {

using fixture::Rules;

struct GoldCase {
    double x;
    const char* plain;
    const char* millions;
};

// The plain form writes the number out in full; the other switches to millions only above
// 100,000,000, which itself stays in full. 1234567890 is 1234.57 million and rounds to 1,235M. An
// exact 0 is written "0", unlike a value that merely rounds to 0.
TEST_F(Rules, FormatGroupedGoldAndMillions) {
    const std::vector<GoldCase> cases = {
        {0.0, "0", "0"},
        {0.4, "", ""},  // rounds to 0: no mandatory digit
        {-0.4, "", ""},
        {0.5, "1", "1"},  // halves away from zero
        {2.5, "3", "3"},
        {-0.5, "-1", "-1"},
        {999.0, "999", "999"},
        {-1500.0, "-1,500", "-1,500"},
        {1234567.6, "1,234,568", "1,234,568"},
        {100000000.0, "100,000,000", "100,000,000"},
        {100000001.0, "100,000,001", "100M"},
        {250000000.0, "250,000,000", "250M"},
        {1234567890.0, "1,234,567,890", "1,235M"},
        {1e15, "1,000,000,000,000,000", "1,000,000,000M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db.Get_String_Number_Gold(c.x), c.plain) << c.x;
        EXPECT_EQ(db.Get_String_Number_Gold_M(c.x), c.millions) << c.x;
    }
}

// The rounding reads only as many digits as a value has; against the value's
// whole decimal expansion (1100 places hold any double's), rounded half away
// from zero by hand, over ties, near-ties, subnormals, huge values and
// random bit patterns, at every precision the formats use.
std::string reference_fixed(double x, int decimals) {
    // The largest double has 309 integer digits; with the point, 1100 decimals and the terminator
    // that is 1411 characters, so 1500 hold it.
    std::vector<char> buf(1500);
    // The sign is left off here and put back at the end, once it is known whether the rounded
    // result is zero.
    std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(x));
    std::string text(buf.data());
    const std::size_t dot = text.find('.');
    // Integer digits and kept decimals are joined without the point, so that a carry can run
    // straight from one into the other.
    std::string kept = text.substr(0, dot) + text.substr(dot + 1, static_cast<std::size_t>(decimals));
    // The first dropped digit alone decides, because the digits are exact and a tie goes away from
    // zero.
    if (text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        // Trailing nines turn to 0 while the carry moves left. 9.5 at no decimals keeps "9", which
        // becomes "0" and then gets a new leading 1: "10".
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<std::size_t>(i)];
    }
    std::string ints = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    // For a lone "0" the search finds nothing and the minimum falls to 0, so that one digit is not
    // erased.
    ints.erase(0, std::min(ints.find_first_not_of('0'), ints.size() - 1));
    std::string grouped;
    for (std::size_t i = 0; i < ints.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left.
        if (i > 0 && (ints.size() - i) % 3 == 0) grouped += ',';
        grouped += ints[i];
    }
    // A negative value whose kept digits are all 0 loses its minus, as -0.04 does at one decimal.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = (x < 0 && !zero) ? "-" : "";
    out += grouped;
    if (decimals > 0) out += "." + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    return out;
}

TEST_F(Rules, FormatRoundingMatchesTheWholeExpansion) {
    // Picked to trip a shortcut: adding 0.5 to 0.49999999999999994 and flooring gives 1 instead of
    // 0, and 1.005 is stored just below its written value, so two decimals give 1.00. 0.125 is a
    // true tie and gives 0.13.
    std::vector<double> values = {0.5,
                                  2.5,
                                  0.49999999999999994,
                                  1.005,
                                  0.125,
                                  -0.0,
                                  9.5,
                                  99999.99999,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  std::ldexp(1.0, 70) + std::ldexp(1.0, 18),
                                  std::nextafter(0.5, 0.0),
                                  std::nextafter(0.05, 1.0)};
    // The seed is fixed, so a failing value comes up again on the next run.
    std::mt19937_64 bits(7);
    std::uniform_real_distribution<double> gold(-1e12, 1e12);
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t b = bits();
        double d = 0;
        std::memcpy(&d, &b, sizeof d);
        // Infinities and NaN have no decimal expansion to compare with.
        if (std::isfinite(d)) values.push_back(d);
        values.push_back(gold(bits));
        // Below 1e12 a double still holds a half exactly, so each of these is a true tie at no
        // decimals.
        values.push_back(std::round(gold(bits)) + 0.5);
    }
    for (const double v : values) {
        for (int decimals : {0, 1, 2, 15}) {
            EXPECT_EQ(rules::format_fixed_grouped(v, decimals), reference_fixed(v, decimals)) << v << " " << decimals;
        }
    }
}

struct FloatCase {
    float x;
    const char* text;
};

TEST_F(Rules, FormatOneDecimalWithGroups) {
    const std::vector<FloatCase> cases = {
        {1234.56f, "1,234.6"},
        {0.25f, "0.3"},  // exact half goes up
        {0.0f, "0.0"},
        {-0.04f, "0.0"},  // no minus on a zero result
        {-2.25f, "-2.3"},
        {-2.35f, "-2.3"},  // -2.35f is stored just above -2.35
        {1000000.0f, "1,000,000.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(etc.View_String_under2(c.x), c.text) << c.x;
}

// The share is multiplied by 100 in float. A whole result is written without decimals or groups,
// and another gets two decimals and groups, hence "2500" beside "12,345.60".
TEST_F(Rules, FormatPercentViews) {
    const std::vector<FloatCase> share = {
        {0.1234f, "12.34"},
        {0.5f, "50"},
        // 0.07f * 100 is exactly 7 as a float (7.0000000298 in double).
        {0.07f, "7"},
        {0.001f, "0.10"},
        {25.0f, "2500"},  // whole: shortest form, no groups
        {123.456f, "12,345.60"},
        {1e8f, "10000000000"},
        {0.0f, "0"},
    };
    for (const auto& c : share) EXPECT_EQ(etc.View_Persent_Exp_String(c.x), c.text) << c.x;
    EXPECT_EQ(etc.View_Persent_Exp_String(0.5f, true), "50%");
    EXPECT_EQ(etc.View_Persent_Exp_String(0.1234f, false), "12.34");

    // The integer view cuts toward zero: 56.7 becomes 56 and -1.5 becomes -1.
    EXPECT_EQ(etc.View_Persent_Int_Exp_String(0.567f), "56");
    EXPECT_EQ(etc.View_Persent_Int_Exp_String(-0.015f), "-1");

    // Takes a part and a whole. The result stays within 0 to 100, and a whole of 0 still gives a
    // text.
    EXPECT_EQ(etc.View_Persent_String(1.0f, 4.0f), "25");
    EXPECT_EQ(etc.View_Persent_String(1.0f, 3.0f), "33.33");
    EXPECT_EQ(etc.View_Persent_String(5.0f, 0.0f), "100");  // clamped
    EXPECT_EQ(etc.View_Persent_String(0.0f, 0.0f), "0");
    EXPECT_EQ(etc.View_Persent_String(-1.0f, 4.0f), "0");

    EXPECT_FLOAT_EQ(etc.View_Persent_Exp(0.12345f), 12.34f);
    // Attacks per minute from seconds per attack, cut to an integer: 60 / 0.7 is 85.7, shown as
    // 85.
    EXPECT_EQ(db.View_Number_Attackspeed(0.25f), 240);
    EXPECT_EQ(db.View_Number_Attackspeed(0.7f), 85);
    EXPECT_EQ(db.View_Number_Attackspeed(0.0f), 0);  // no rate rather than an undefined cast
}

// The caller passes the sign as text, so a zero, even -0.0f, must drop it while keeping its unit.
TEST_F(Rules, FormatSignedWritesZeroWithoutItsSign) {
    const struct {
        const char* sign;
        float v;
        const char* unit;
        const char* want;
    } cases[] = {{"-", 5.0f, "%", "-5%"},
                 {"+", 12.5f, "%", "+12.5%"},
                 {"-", 0.0f, "%", "0%"},
                 {"-", -0.0f, "%", "0%"},
                 {"+", 0.0f, "", "0"}};
    for (const auto& c : cases) EXPECT_EQ(rules::format_signed(c.sign, c.v, c.unit), c.want) << c.want;
    // Counts a player reads: 0 is "0", where the bare grouping gives nothing.
    EXPECT_EQ(rules::format_grouped(0.0), "");
    EXPECT_EQ(DataBaseScript::Get_String_Number_Gold(0.0), "0");
}

// The short form leaves hours out, so 3600 reads "00:00", while 0 and negative times read "0:00"
// in both. Hours take two digits and widen when needed: 360000 seconds is 100 hours.
TEST_F(Rules, FormatTimes) {
    struct Case {
        int s;
        const char* mm_ss;
        const char* hh_mm_ss;
    };
    const std::vector<Case> cases = {
        {0, "0:00", "0:00"},          {-5, "0:00", "0:00"},           {59, "00:59", "00:00:59"},
        {125, "02:05", "00:02:05"},   {3600, "00:00", "01:00:00"},    {3725, "02:05", "01:02:05"},
        {36000, "00:00", "10:00:00"}, {360000, "00:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(etc.SecondToTime(c.s), c.mm_ss) << c.s;
        EXPECT_EQ(etc.SecondToTime_3(c.s), c.hh_mm_ss) << c.s;
    }
}

// The colour tag wraps only the first figure and "[-]" ends it. The plain variant colours the
// figure only when it covers the need, Full_Green turns it red when short, and Full_Red swaps the
// two colours.
TEST_F(Rules, FormatHaveAndNeedTags) {
    EXPECT_EQ(etc.Get_String_Txt_Now_Need(1500, 1000), "[99ff00]1,500[-] / 1,000");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need(5, 10), "5 / 10");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need(0, 0), "[99ff00]0[-] / 0");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Green_White(5, 10), "5 / 10");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Green(10, 10), "[99ff00]10[-] / 10");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Green(5, 10), "[FF0000]5[-] / 10");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Red(10, 5), "[FF0000]10[-] / 5");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Red(5, 10), "[99ff00]5[-] / 10");
    // Having nothing is red even when nothing is needed.
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(0, 0, false), "[FF0000]0[-]/0");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(5, 10, true), "[00D5FF]5[-] / 10");
    EXPECT_EQ(etc.Get_String_Txt_Now_Need_Full_Craft(12000, 10000, false), "[99ff00]12,000[-]/10,000");

    // Zero leaves no text at all, and a negative number keeps its own minus after the plus.
    EXPECT_EQ(db.Get_STRING_0(0), "");
    EXPECT_EQ(db.Get_STRING_0(5), " + 5");
    EXPECT_EQ(db.Get_STRING_0(-3), " + -3");
}

TEST_F(Rules, FormatRussianCultureSeparators) {
    // The culture is shared by the whole process, so it has to be set back below or later tests
    // would see these separators. The checks in between are EXPECT, which lets the reset run even
    // after a mismatch.
    rules::set_number_culture(rules::russian_culture());
    const std::string nb = "\u00A0";
    EXPECT_EQ(db.Get_String_Number_Gold(1234567), "1" + nb + "234" + nb + "567");
    EXPECT_EQ(etc.View_String_under2(1234.5f), "1" + nb + "234,5");
    EXPECT_EQ(etc.View_Persent_Exp_String(0.1234f), "12,34");
    rules::set_number_culture(rules::invariant_culture());
    EXPECT_EQ(db.Get_String_Number_Gold(1234567), "1,234,567");
}

// A bound belongs to the rarer word: 0.1 is still type 6 and 0.11 is type 5, 50 is type 2 and
// 50.01 type 1. Type, text and colour are checked together so that their bounds cannot drift
// apart.
TEST_F(Rules, FormatDropRateWordsShareBounds) {
    struct Case {
        float p;
        int type;
        RuleColor colour;
    };
    const std::vector<Case> cases = {
        {0.0f, 6, RuleColor::from_bytes(255, 0, 0)},      {0.1f, 6, RuleColor::from_bytes(255, 0, 0)},
        {0.11f, 5, RuleColor::from_bytes(255, 140, 140)}, {1.0f, 5, RuleColor::from_bytes(255, 140, 140)},
        {5.0f, 4, RuleColor::from_bytes(255, 65, 65)},    {15.0f, 3, RuleColor::white()},
        {50.0f, 2, RuleColor::from_bytes(160, 255, 160)}, {50.01f, 1, RuleColor::from_bytes(100, 255, 88)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(etc.Get_Drop_Text_Type(c.p), c.type) << c.p;
        // The words are language texts 1290 to 1295 for types 1 to 6, and the fixture's text for
        // an id is "L" and the id.
        EXPECT_EQ(etc.Get_String_Drop_Persent_Text(c.p), "L" + std::to_string(1289 + c.type)) << c.p;
        EXPECT_EQ(etc.Get_Color_Drop_Persent_Text(c.p), c.colour) << c.p;
    }
    // Indexed by type; 0 and 7 lie outside the six words and give 0.
    const float typical[] = {0.0f, 50.0f, 35.0f, 10.0f, 4.0f, 0.9f, 0.1f, 0.0f};
    for (int type = 0; type <= 7; ++type) EXPECT_FLOAT_EQ(etc.Get_Persent_Drop_Text_Type(type), typical[type]);
}

TEST_F(Rules, FormatPercentHelpers) {
    // With true the percentage is added to the value, with false only the added part comes back:
    // 220 against 20.
    EXPECT_FLOAT_EQ(etc.Get_Persent_Up(200.0f, 10.0f, true), 220.0f);
    EXPECT_FLOAT_EQ(etc.Get_Persent_Up(200.0f, 10.0f, false), 20.0f);
    EXPECT_FLOAT_EQ(etc.Get_Persent_Up(-5.0f, 10.0f, true), 0.0f);
    // 0.29f * 100 rounds to 29 as a float (28.99999917 in double).
    EXPECT_EQ(etc.Get_Persent_Float_To_Int(0.29f), 29);
    EXPECT_FLOAT_EQ(etc.Get_Persent_To_Float_1(25.0f), 1.25f);

    // One roll for each check below. The last shows that a chance of 0 still passes when the roll
    // is exactly 0, since equality counts as a hit.
    random.script_floats({30.0f, 30.0001f, 0.0f});
    EXPECT_TRUE(etc.Check_Random_Persent_On(30.0f));
    EXPECT_FALSE(etc.Check_Random_Persent_On(30.0f));
    EXPECT_TRUE(etc.Check_Random_Persent_On(0.0f));
}

}  // namespace
