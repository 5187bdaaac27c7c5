#include "data/TimeStamp.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace timestamp {
namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool valid(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1900 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h >= 0 && h <= 23 && mi >= 0 &&
           mi <= 59 && s >= 0 && s <= 60;
}

std::optional<int64_t> local_to_unix(int y, int mo, int d, int h, int mi, int s) {
    if (!valid(y, mo, d, h, mi, s)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(t);
}

}  // namespace

std::string format_utc(int64_t unix_seconds) {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string format_local(int64_t unix_seconds) {
    std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<int64_t> parse(std::string_view text) {
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, n = 0;
    // Invariant UTC form.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &y, &mo, &d, &h, &mi, &sec, &n) == 6 &&
        static_cast<std::size_t>(n) == s.size()) {
        if (!valid(y, mo, d, h, mi, sec)) return std::nullopt;
        return days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 +
               sec;
    }
    // Older culture forms, local time.
    char ampm[3] = {};
    n = 0;
    if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2[AaPpMm]%n", &mo, &d, &y, &h, &mi, &sec, ampm, &n) == 7 &&
        static_cast<std::size_t>(n) == s.size()) {
        if (h < 1 || h > 12) return std::nullopt;
        bool pm = ampm[0] == 'P' || ampm[0] == 'p';
        h = h % 12 + (pm ? 12 : 0);
        return local_to_unix(y, mo, d, h, mi, sec);
    }
    n = 0;
    if (std::sscanf(s.c_str(), "%4d-%d-%d %d:%d:%d%n", &y, &mo, &d, &h, &mi, &sec, &n) == 6 &&
        static_cast<std::size_t>(n) == s.size())
        return local_to_unix(y, mo, d, h, mi, sec);
    n = 0;
    if (std::sscanf(s.c_str(), "%4d/%d/%d %d:%d:%d%n", &y, &mo, &d, &h, &mi, &sec, &n) == 6 &&
        static_cast<std::size_t>(n) == s.size())
        return local_to_unix(y, mo, d, h, mi, sec);
    n = 0;
    if (std::sscanf(s.c_str(), "%d.%d.%d %d:%d:%d%n", &d, &mo, &y, &h, &mi, &sec, &n) == 6 &&
        static_cast<std::size_t>(n) == s.size())
        return local_to_unix(y, mo, d, h, mi, sec);
    n = 0;
    if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d%n", &mo, &d, &y, &h, &mi, &sec, &n) == 6 &&
        static_cast<std::size_t>(n) == s.size())
        return local_to_unix(y, mo, d, h, mi, sec);
    return std::nullopt;
}

int64_t now_unix() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace timestamp
