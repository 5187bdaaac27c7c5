/*
 * Keeps one process-wide flag for the display culture and sets the rule book's number culture in
 * the same call, so numbers and dates switch together.
 */
#include "lobby/DisplayCulture.hpp"

#include <cstdio>
#include <ctime>

#include "rules/NumberFormat.hpp"

namespace lobby {
namespace {
bool g_russian = false;
}

void set_display_culture_russian(bool on) {
    g_russian = on;
    rules::set_number_culture(on ? rules::russian_culture() : rules::invariant_culture());
}

bool display_culture_russian() { return g_russian; }

std::string display_culture_english_name() { return g_russian ? "Russian" : "Invariant Language (Invariant Country)"; }

std::string format_general_datetime(std::int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm tm{};
    // localtime_r fills the caller's own struct, not a shared one; a time it cannot convert gives
    // an empty string.
    if (localtime_r(&t, &tm) == nullptr) return {};
    char buf[64];
    if (g_russian) {
        // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 print as 03 and 2024.
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %d:%02d:%02d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900,
                      tm.tm_hour, tm.tm_min, tm.tm_sec);
    } else {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                      tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
    return buf;
}

}  // namespace lobby
