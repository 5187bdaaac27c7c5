#pragma once
// The culture of what the player reads: number separators (through the rule
// book's formats) and the general date-and-time form. It never touches a
// stored format: JSON, CSV and "TIME_SAVE" stay invariant.

#include <cstdint>
#include <string>

namespace lobby {

void set_display_culture_russian(bool on);
bool display_culture_russian();
// "Russian", or "Invariant Language (Invariant Country)".
std::string display_culture_english_name();
// The general date-and-time form of local time: "03/05/2024 07:08:09", or
// in Russian "05.03.2024 7:08:09".
std::string format_general_datetime(std::int64_t unix_seconds);

}  // namespace lobby
