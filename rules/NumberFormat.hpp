#pragma once

// The game's number, time and colour-tag formats, in one place.
//
// Rounding is half away from zero on the exact binary value of the argument
// (0.125 gives 0.13 with two decimals; 1.005, stored just below, gives 1.00).
// Group and decimal separators follow the current number culture: invariant
// by default, switchable to Russian for the whole process.

#include <string>
#include <string_view>

namespace rules {

struct NumberCulture {
    std::string group_separator = ",";
    std::string decimal_separator = ".";
};

NumberCulture invariant_culture();
// Russian: a no-break space between groups and a decimal comma.
NumberCulture russian_culture();

void set_number_culture(NumberCulture culture);
const NumberCulture& number_culture();

// Colour tags of the label toolkit used by formatted texts.
inline constexpr std::string_view kTagEnough = "[99ff00]";  // green: enough
inline constexpr std::string_view kTagRed = "[FF0000]";
inline constexpr std::string_view kTagShort = "[00D5FF]";  // light blue: some, not enough
inline constexpr std::string_view kTagEnd = "[-]";

// Whole number with digit groups and no mandatory digit (the pattern
// "#,###"): 1234567.6 -> "1,234,568", -1500 -> "-1,500", and a value that
// rounds to 0 (0.4, also exact 0) gives the empty text. Non-finite -> "".
// A count a player reads (held, needed, a price) goes through
// DataBaseScript::Get_String_Number_Gold, which writes 0 as "0".
std::string format_grouped(double x);

// Fixed decimals with digit groups (the formats "N1", "N2"): 1234.5 with 2
// -> "1,234.50". A value that rounds to zero carries no minus sign.
std::string format_fixed_grouped(double x, int decimals);

// Shortest text that reads back as the same float, in plain digits without
// an exponent: 50.0f -> "50", 12.5f -> "12.5", 1e10f -> "10000000000".
std::string format_shortest(float x);

// A bonus shown with the sign of its effect and a unit: ("-", 5, "%") ->
// "-5%". Zero carries no sign ("0%"): nothing taken away is never "-0%".
// `magnitude` is written as format_shortest writes it.
std::string format_signed(std::string_view sign, float magnitude, std::string_view unit);

// Two digits with a leading zero below 10 (larger values in full).
std::string format_two_digits(int v);

// "mm:ss" of the seconds within the hour; "0:00" for s <= 0.
std::string format_minutes_seconds(int s);
// "hh:mm:ss" with hours in full from 10 up; "0:00" for s <= 0.
std::string format_hours_minutes_seconds(int s);

}  // namespace rules
