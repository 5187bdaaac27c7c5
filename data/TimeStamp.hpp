#pragma once
// The "TIME_SAVE" stamp. Written in one invariant form, UTC:
// "2024-03-05T07:08:09Z". Stamps of older versions in a device culture's
// general date-and-time form (local time) are still read:
// "3/5/2024 7:08:09 AM", "2024-03-05 07:08:09", "2024/03/05 7:08:09",
// "05.03.2024 07:08:09", "05/03/2024 07:08:09" is read month-first as the
// older default culture wrote it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timestamp {

std::string format_utc(int64_t unix_seconds);
// Unix seconds, or nullopt when the text is no stamp we know.
std::optional<int64_t> parse(std::string_view text);

// Seconds since the Unix epoch now, from the system clock.
int64_t now_unix();

// "yyyy-MM-dd HH:mm:ss" of a Unix time in local time (for the cloud slot).
std::string format_local(int64_t unix_seconds);

}  // namespace timestamp
