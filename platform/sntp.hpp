#pragma once
// Network time by one SNTP exchange over UDP (IPv4). Blocking, bounded by the
// receive timeout.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace eng {
class World;
}

namespace plat {

// One exchange's outcome: a usable time, a reply that came but is no usable
// server answer, or no reply at all (name lookup, socket, timeout).
struct SntpAnswer {
    enum class Kind { Time, BadReply, NoReply };
    Kind kind = Kind::NoReply;
    int64_t unix_ms = 0;  // with Kind::Time
    std::string error;    // otherwise
};

SntpAnswer sntp_exchange(const std::string& host, int port = 123, int timeout_ms = 3000);

// Unix time in seconds from `host`:`port`; nullopt and `error` when the name
// does not resolve, no reply comes within `timeout_ms`, or the reply is not a
// usable server answer.
std::optional<int64_t> sntp_query(const std::string& host, int port = 123, int timeout_ms = 3000,
                                  std::string* error = nullptr);

// The same exchange, in Unix milliseconds (whole seconds * 1000 plus the
// fraction's milliseconds, truncated).
std::optional<int64_t> sntp_query_ms(const std::string& host, int port = 123, int timeout_ms = 3000,
                                     std::string* error = nullptr);

// Checks one reply datagram (at least 48 bytes, server mode 4,
// synchronised, stratum 1..15, non-zero transmit time) and returns its
// transmit time in Unix milliseconds. Transmit seconds with the top bit clear
// are read as the era after 2036-02-07.
std::optional<int64_t> sntp_parse_reply_ms(std::span<const uint8_t> reply, std::string* error = nullptr);

}  // namespace plat

namespace plat {

// The exchange off the owner's thread: each request runs on its own worker,
// its answer is handed to the callback on the owner's thread by poll()
// (once per frame), never inside request().
struct SntpOptions {
    // Repeatable runs (headless): poll() first waits for every request made
    // so far (each bounded by its timeout), so the answer arrives on the
    // first poll after its request whatever the machine's load.
    bool answer_on_next_poll = false;
};

class SntpClient {
public:
    using Options = SntpOptions;
    explicit SntpClient(Options options = {});
    // Drops requests still running: their callbacks are not called, and
    // nothing waits for them.
    ~SntpClient();
    SntpClient(const SntpClient&) = delete;
    SntpClient& operator=(const SntpClient&) = delete;

    void request(std::string host, int port, int timeout_ms, std::function<void(SntpAnswer)> done);
    int poll();
    std::size_t pending() const;

    struct State;

private:
    Options options_;
    std::shared_ptr<State> state_;
};

// Answers on the next poll when the world's run is headless.
SntpOptions sntp_options(eng::World& world);

}  // namespace plat
