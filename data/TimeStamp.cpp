#include "data/TimeStamp.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace timestamp {

// Howard Hinnant's civil-day algorithms.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civil_from_days(int64_t days, int& y, int& m, int& d) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

namespace {

int days_in_month(int y, int mo) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return mo == 2 && leap ? 29 : kDays[mo - 1];
}

// A real calendar date and clock time (no 31 February, which mktime would
// quietly turn into March).
bool valid(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1900 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= days_in_month(y, mo) && h >= 0 && h <= 23 &&
           mi >= 0 && mi <= 59 && s >= 0 && s <= 60;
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

bool day_first_language(int language) {
    switch (language) {
        case 0:  // English: en-US writes AM/PM, so a 24-hour form is en-GB's
        case 5:  // French
        case 6:  // Spanish
        case 8:  // Portuguese
            return true;
        default: return false;
    }
}

namespace {

// sscanf of a whole text: true only when every character was used.
template <class... A>
bool scan_all(const std::string& s, const char* format, int fields, A*... out) {
    int n = -1;
    std::string f = std::string(format) + "%n";
    return std::sscanf(s.c_str(), f.c_str(), out..., &n) == fields && n >= 0 && static_cast<std::size_t>(n) == s.size();
}

// 12-hour clock to 24: 12 AM is 0 h, 12 PM is 12 h.
std::optional<int> from_12_hour(int h, bool pm) {
    if (h < 1 || h > 12) return std::nullopt;
    return h % 12 + (pm ? 12 : 0);
}

// "a/b/yyyy": which of a and b is the month. A number above 12 settles it;
// otherwise the culture the stamp was written in does.
bool slash_is_day_first(int a, int b, bool day_first_culture) {
    if (a > 12 && b <= 12) return true;
    if (b > 12) return false;
    return day_first_culture;
}

// The Korean general form puts 오전 (AM) or 오후 (PM) before the time:
// "2024-03-05 오후 7:08:09", or on newer devices "2024. 3. 5. 오후 7:08:09".
std::optional<int64_t> parse_korean(std::string s) {
    static const std::string kAm = "\xEC\x98\xA4\xEC\xA0\x84";  // 오전
    static const std::string kPm = "\xEC\x98\xA4\xED\x9B\x84";  // 오후
    bool pm = false;
    std::size_t at = s.find(kAm);
    if (at == std::string::npos) {
        at = s.find(kPm);
        if (at == std::string::npos) return std::nullopt;
        pm = true;
    }
    s.replace(at, kAm.size(), " ");
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!scan_all(s, "%4d-%2d-%2d %d:%2d:%2d", 6, &y, &mo, &d, &h, &mi, &sec) &&
        !scan_all(s, "%4d. %d. %d. %d:%2d:%2d", 6, &y, &mo, &d, &h, &mi, &sec))
        return std::nullopt;
    const std::optional<int> h24 = from_12_hour(h, pm);
    if (!h24) return std::nullopt;
    return local_to_unix(y, mo, d, *h24, mi, sec);
}

}  // namespace

std::optional<int64_t> parse(std::string_view text, int language) {
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::string s(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    // Invariant UTC form.
    if (scan_all(s, "%4d-%2d-%2dT%2d:%2d:%2dZ", 6, &y, &mo, &d, &h, &mi, &sec)) {
        if (!valid(y, mo, d, h, mi, sec)) return std::nullopt;
        return days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 +
               sec;
    }
    // Older culture forms, local time.
    if (std::optional<int64_t> korean = parse_korean(s)) return korean;
    const bool day_first = day_first_language(language);
    int a = 0, b = 0;
    char ampm[3] = {};
    if (scan_all(s, "%d/%d/%d %d:%2d:%2d %2[AaPpMm]", 7, &a, &b, &y, &h, &mi, &sec, ampm)) {
        const std::optional<int> h24 = from_12_hour(h, ampm[0] == 'P' || ampm[0] == 'p');
        if (!h24) return std::nullopt;
        // en-US writes month first; only a number above 12 says otherwise.
        const bool df = slash_is_day_first(a, b, false);
        return local_to_unix(y, df ? b : a, df ? a : b, *h24, mi, sec);
    }
    // Year first ("2024-03-05 07:08:09", "2024/03/05 7:08:09"); a leading
    // day or month ("05/03/2024") is no year and goes on to the forms below.
    if ((scan_all(s, "%4d-%d-%d %d:%2d:%2d", 6, &y, &mo, &d, &h, &mi, &sec) ||
         scan_all(s, "%4d/%d/%d %d:%2d:%2d", 6, &y, &mo, &d, &h, &mi, &sec)) &&
        y >= 1000)
        return local_to_unix(y, mo, d, h, mi, sec);
    if (scan_all(s, "%d.%d.%d %d:%2d:%2d", 6, &d, &mo, &y, &h, &mi, &sec)) return local_to_unix(y, mo, d, h, mi, sec);
    // "dd/MM/yyyy HH:mm:ss" (fr, es, pt, en-GB) or the invariant
    // "MM/dd/yyyy HH:mm:ss".
    if (scan_all(s, "%d/%d/%d %d:%2d:%2d", 6, &a, &b, &y, &h, &mi, &sec)) {
        const bool df = slash_is_day_first(a, b, day_first);
        return local_to_unix(y, df ? b : a, df ? a : b, h, mi, sec);
    }
    return std::nullopt;
}

int64_t now_unix() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace timestamp
