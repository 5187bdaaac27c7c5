#pragma once
// The "TIME_SAVE" stamp. Written in one invariant form, UTC:
// "2024-03-05T07:08:09Z". Stamps of older versions in a device culture's
// general date-and-time form (local time) are still read:
// "3/5/2024 7:08:09 AM", "2024-03-05 07:08:09", "2024/03/05 7:08:09",
// "05.03.2024 07:08:09", the Korean "2024-03-05 오후 7:08:09" and
// "2024. 3. 5. 오후 7:08:09", and "05/03/2024 07:08:09", which is day-first
// (fr, es, pt, en-GB) or month-first (the invariant culture): a number above
// 12 settles it, else the culture the stamp was written in, told by the
// stored "Language" preference.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timestamp {

std::string format_utc(int64_t unix_seconds);
// Unix seconds, or nullopt when the text is no stamp we know. `language` is
// the stored "Language" preference (-1 unknown: month-first).
std::optional<int64_t> parse(std::string_view text, int language = -1);

// Whether the culture of a language index writes the day before the month
// in its slash form.
bool day_first_language(int language);

// Seconds since the Unix epoch now, from the system clock.
int64_t now_unix();

// "yyyy-MM-dd HH:mm:ss" of a Unix time in local time (for the cloud slot).
std::string format_local(int64_t unix_seconds);

// Days from 1970-01-01 of a civil date (proleptic Gregorian), and the date of
// such a day number.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d);
void civil_from_days(int64_t days, int& y, int& m, int& d);

}  // namespace timestamp
