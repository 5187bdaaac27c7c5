/*
 * Converts between 100-nanosecond ticks, calendar fields and Unix milliseconds with integer
 * arithmetic. Both calendar directions use day numbers counted from 1970, shifted by
 * kDaysBeforeUnixEpoch to count from year 1.
 */
#include "lobby/Time_Ticks.hpp"

#include <cstdio>
#include <ctime>

#include "data/TimeStamp.hpp"

namespace time_ticks {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719162;  // 0001-01-01 .. 1970-01-01

// Rounds down where plain division rounds toward zero: -1 over 1000 gives 0 - 1 = -1. b must not
// be 0.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t from_civil(const Civil& c) {
    const int64_t days =
        timestamp::days_from_civil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) +
        kDaysBeforeUnixEpoch;
    const int64_t secs = days * 86400 + c.hour * 3600 + c.minute * 60 + c.second;
    return secs * kPerSecond + static_cast<int64_t>(c.millisecond) * 10'000;
}

Civil to_civil(int64_t ticks) {
    Civil c;
    // Rounding down keeps in_day within 0 and kPerDay - 1, also for negative ticks.
    const int64_t days = floor_div(ticks, kPerDay);
    const int64_t in_day = ticks - days * kPerDay;
    timestamp::civil_from_days(days - kDaysBeforeUnixEpoch, c.year, c.month, c.day);
    const int64_t secs = in_day / kPerSecond;
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    // Anything finer than a millisecond is dropped: 5,009,999 ticks into a second give 500.
    c.millisecond = static_cast<int>(in_day % kPerSecond / 10'000);
    return c;
}

int64_t from_unix_ms_utc(int64_t unix_ms) { return kUnixEpoch + unix_ms * 10'000; }

int64_t from_unix_ms_local(int64_t unix_ms) {
    const int64_t secs = floor_div(unix_ms, 1000);
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return from_unix_ms_utc(unix_ms);
    // Seconds east of UTC at that instant, daylight saving included; 3600 moves the stamp one hour
    // ahead.
    const int64_t offset = static_cast<int64_t>(tm.tm_gmtoff);
    return from_unix_ms_utc(unix_ms) + offset * kPerSecond;
}

// Counts midnights passed, not hours: from 23:59 to 00:01 the next day is 1.
int64_t days_between(int64_t a, int64_t b) { return floor_div(a, kPerDay) - floor_div(b, kPerDay); }

std::string format(int64_t ticks, bool millis) {
    const Civil c = to_civil(ticks);
    char buf[48];
    if (millis) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second, c.millisecond);
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second);
    }
    return buf;
}

}  // namespace time_ticks
