#pragma once
// The check-in's time stamps: 100-nanosecond ticks since 0001-01-01 00:00:00
// of the proleptic Gregorian calendar, of a local date and time (the form
// the save keeps). A stamp read back is that date and time, with no zone.

#include <cstdint>
#include <string>

namespace time_ticks {

inline constexpr int64_t kPerSecond = 10'000'000;
inline constexpr int64_t kPerDay = 86'400 * kPerSecond;
// Ticks of 1970-01-01 00:00:00.
inline constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;

struct Civil {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const Civil&) const = default;
};

int64_t from_civil(const Civil& c);
Civil to_civil(int64_t ticks);

// The same instant's date and time in UTC, or in the device's time zone.
int64_t from_unix_ms_utc(int64_t unix_ms);
int64_t from_unix_ms_local(int64_t unix_ms);

// Whole calendar days from b's date to a's (times of day dropped).
int64_t days_between(int64_t a, int64_t b);

// "2024-01-01 00:00:00" (with ".500" when `millis`).
std::string format(int64_t ticks, bool millis = false);

}  // namespace time_ticks
