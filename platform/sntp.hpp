#pragma once
// Network time by one SNTP exchange over UDP (IPv4). Blocking, bounded by the
// receive timeout.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plat {

// Unix time in seconds from `host`:`port`; nullopt and `error` when the name
// does not resolve, no reply comes within `timeout_ms`, or the reply is not a
// usable server answer.
std::optional<int64_t> sntp_query(const std::string& host, int port = 123, int timeout_ms = 3000,
                                  std::string* error = nullptr);

// The same exchange, in Unix milliseconds (whole seconds * 1000 plus the
// fraction's milliseconds, truncated).
std::optional<int64_t> sntp_query_ms(const std::string& host, int port = 123, int timeout_ms = 3000,
                                     std::string* error = nullptr);

// Checks one reply datagram (at least 48 bytes, server or broadcast mode,
// synchronised, stratum 1..15, non-zero transmit time) and returns its
// transmit time in Unix milliseconds. Transmit seconds with the top bit clear
// are read as the era after 2036-02-07.
std::optional<int64_t> sntp_parse_reply_ms(std::span<const uint8_t> reply, std::string* error = nullptr);

}  // namespace plat
