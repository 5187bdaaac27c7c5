/*
 * Gets the time from a server with one UDP exchange and turns the reply into Unix milliseconds,
 * either blocking or on worker threads. sntp_query() rounds the result of sntp_query_ms(), which
 * unwraps sntp_exchange(), which hands the received datagram to sntp_parse_reply_ms(). SntpClient
 * runs the same exchange on a detached thread per request and shares a State with it. Workers only
 * append to the finished queue under the mutex, while the waiting list and the id counter are used
 * without it, so request(), poll() and pending() belong on one thread.
 */
#include "platform/sntp.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace plat {
namespace {

constexpr std::size_t kPacketSize = 48;
// Seconds from 1900-01-01 (NTP epoch) to 1970-01-01 (Unix epoch).
constexpr int64_t kNtpToUnixSeconds = 2208988800LL;

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The caller checks the length: bytes at to at + 3 must exist. Each byte is widened to unsigned
// before the shift, since a plain uint8_t promotes to int and a high first byte would be shifted
// into the sign bit.
uint32_t read_be32(std::span<const uint8_t> p, std::size_t at) {
    return static_cast<uint32_t>(p[at]) << 24 | static_cast<uint32_t>(p[at + 1]) << 16 |
           static_cast<uint32_t>(p[at + 2]) << 8 | static_cast<uint32_t>(p[at + 3]);
}

// Closes the descriptor on whichever return path sntp_exchange() takes; fd stays negative when
// socket() failed, and then nothing is closed.
struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

// Owns the resolver's list, which must stay alive until connect() has read the address out of it.
struct AddrInfo {
    addrinfo* list = nullptr;
    ~AddrInfo() {
        if (list) freeaddrinfo(list);
    }
};

}  // namespace

std::optional<int64_t> sntp_parse_reply_ms(std::span<const uint8_t> reply, std::string* error) {
    // This test comes first because the fixed offsets read below, up to byte 47, rely on it.
    if (reply.size() < kPacketSize) {
        set_error(error, "time reply too short (" + std::to_string(reply.size()) + " bytes)");
        return std::nullopt;
    }
    // The first byte packs leap (2 bits), version (3 bits) and mode (3 bits): 0x1C is leap 0,
    // version 3, mode 4.
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 0x7;
    const int stratum = reply[1];
    // Only a server's answer to our unicast request (mode 4) is one.
    if (mode != 4) {
        set_error(error, "time reply is not from a server (mode " + std::to_string(mode) + ")");
        return std::nullopt;
    }
    if (leap == 3) {
        set_error(error, "time server is not synchronised");
        return std::nullopt;
    }
    if (stratum < 1 || stratum > 15) {
        set_error(error, "time server refused or unsynchronised (stratum " + std::to_string(stratum) + ")");
        return std::nullopt;
    }
    // The transmit timestamp is 32 bits of whole seconds followed by 32 bits of binary fraction.
    const uint32_t secs = read_be32(reply, 40);
    const uint32_t frac = read_be32(reply, 44);
    if (secs == 0 && frac == 0) {
        set_error(error, "time reply has no transmit time");
        return std::nullopt;
    }
    // With the top bit clear the count has wrapped: era 1 starts 2036-02-07.
    uint64_t ntp_seconds = secs;
    // Example: a wrapped count of 0 becomes 4294967296, and less the 2208988800 epoch offset that
    // is Unix second 2085978496, in February 2036.
    if ((secs & 0x80000000u) == 0) ntp_seconds += 0x100000000ULL;
    // The fraction is widened to 64 bits before multiplying, as the product overflows 32. Example:
    // 0x80000000 * 1000 >> 32 gives 500 ms.
    const uint64_t ntp_ms = ntp_seconds * 1000u + ((static_cast<uint64_t>(frac) * 1000u) >> 32);
    return static_cast<int64_t>(ntp_ms) - kNtpToUnixSeconds * 1000;
}

// The answer starts as NoReply, so the early returns only fill in the error; the kind changes only
// once a datagram has been parsed.
SntpAnswer sntp_exchange(const std::string& host, int port, int timeout_ms) {
    SntpAnswer answer;
    std::string* error = &answer.error;
    const auto none = [&answer] { return answer; };
    if (host.empty() || port < 1 || port > 65535) {
        set_error(error, "bad time server address");
        return none();
    }
    // The clamped value is also the one the timeout message reports.
    timeout_ms = std::clamp(timeout_ms, 1, 60000);

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    AddrInfo found;
    const std::string service = std::to_string(port);
    if (const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found.list); rc != 0 || !found.list) {
        set_error(error, "cannot resolve time server " + eng::outside_text(host) + ": " + gai_strerror(rc));
        return none();
    }
    Socket sock;
    sock.fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock.fd < 0) {
        set_error(error, std::string("cannot open a UDP socket: ") + std::strerror(errno));
        return none();
    }
    // Connected: the kernel drops datagrams from any other source.
    if (connect(sock.fd, found.list->ai_addr, found.list->ai_addrlen) != 0) {
        set_error(error, "cannot reach time server " + eng::outside_text(host) + ": " + std::strerror(errno));
        return none();
    }
    std::array<uint8_t, kPacketSize> request{};
    request[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
    if (send(sock.fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        set_error(error, "cannot send to time server " + eng::outside_text(host) + ": " + std::strerror(errno));
        return none();
    }

    // Fixed once, so a wait cut short by a signal goes on with the time left instead of starting
    // afresh.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::array<uint8_t, 512> reply{};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The remainder is truncated to whole milliseconds, so less than 1 ms counts as expired.
        // It also keeps a negative value from ::poll(), which would wait without limit.
        if (left.count() <= 0) {
            set_error(error, "no reply from time server " + eng::outside_text(host) + " within " +
                                 std::to_string(timeout_ms) + " ms");
            return none();
        }
        pollfd p{sock.fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            set_error(error, std::string("waiting for the time reply failed: ") + std::strerror(errno));
            return none();
        }
        if (r == 0) continue;  // the deadline check above reports it
        // A longer datagram is cut to the buffer, which is harmless as the parser reads only the
        // first 48 bytes. On a connected UDP socket an ICMP refusal surfaces here as an error, so
        // a closed port can fail before the timeout.
        const ssize_t n = recv(sock.fd, reply.data(), reply.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            set_error(error, "time server " + eng::outside_text(host) + " did not answer: " + std::strerror(errno));
            return none();
        }
        // The first datagram decides: an unusable one ends the exchange as BadReply rather than
        // waiting for another.
        const auto ms = sntp_parse_reply_ms(std::span<const uint8_t>(reply.data(), static_cast<std::size_t>(n)), error);
        if (!ms) {
            answer.kind = SntpAnswer::Kind::BadReply;
            return answer;
        }
        answer.kind = SntpAnswer::Kind::Time;
        answer.unix_ms = *ms;
        answer.error.clear();
        return answer;
    }
}

std::optional<int64_t> sntp_query_ms(const std::string& host, int port, int timeout_ms, std::string* error) {
    SntpAnswer a = sntp_exchange(host, port, timeout_ms);
    if (a.kind == SntpAnswer::Kind::Time) return a.unix_ms;
    set_error(error, std::move(a.error));
    return std::nullopt;
}

std::optional<int64_t> sntp_query(const std::string& host, int port, int timeout_ms, std::string* error) {
    const auto ms = sntp_query_ms(host, port, timeout_ms, error);
    if (!ms) return std::nullopt;
    // Floor division: a time before 1970 stays on the right second.
    int64_t s = *ms / 1000;
    // Integer division truncates toward zero, so a negative remainder needs one second less: -1500
    // ms gives -1 with remainder -500, hence -2.
    if (*ms % 1000 < 0) --s;
    return s;
}

struct SntpClient::State {
    struct Waiting {
        uint64_t id;
        std::function<void(SntpAnswer)> done;
    };
    // Guards finished, the one queue that both the workers and the owner touch.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<uint64_t, SntpAnswer>> finished;  // posted by the workers
    std::deque<Waiting> waiting;                           // owner thread only
    uint64_t next_id = 1;
};

SntpClient::SntpClient(Options options) : options_(options), state_(std::make_shared<State>()) {}

// A worker still running keeps the state alive and posts into it; nobody
// reads that answer.
SntpClient::~SntpClient() = default;

// The callback stays in the waiting list on the owner's side; the worker gets only the id, which
// poll() uses to bring answer and callback together.
void SntpClient::request(std::string host, int port, int timeout_ms, std::function<void(SntpAnswer)> done) {
    const uint64_t id = state_->next_id++;
    state_->waiting.push_back({id, std::move(done)});
    // The thread captures the shared state and not this, so it can outlive the client.
    std::thread([state = state_, id, host = std::move(host), port, timeout_ms] {
        SntpAnswer answer = sntp_exchange(host, port, timeout_ms);
        std::lock_guard lock(state->mutex);
        state->finished.emplace_back(id, std::move(answer));
        state->changed.notify_all();
    }).detach();
}

int SntpClient::poll() {
    std::deque<std::pair<uint64_t, SntpAnswer>> ready;
    {
        std::unique_lock lock(state_->mutex);
        // Each request adds one waiting entry and later one finished entry, so the sizes match
        // once every worker has posted. With no requests, 0 >= 0 holds and poll() returns at once.
        if (options_.answer_on_next_poll)
            state_->changed.wait(lock, [this] { return state_->finished.size() >= state_->waiting.size(); });
        // Taking the whole queue lets the callbacks run without the lock, so workers can keep
        // posting and a callback may call request().
        ready.swap(state_->finished);
    }
    int ran = 0;
    for (auto& [id, answer] : ready) {
        auto& w = state_->waiting;
        // Looked up by id because answers arrive in the order the workers finish, not the order of
        // the requests.
        auto it = std::find_if(w.begin(), w.end(), [id = id](const State::Waiting& x) { return x.id == id; });
        if (it == w.end()) continue;
        // Moved out and erased before the call, because a callback that makes a new request
        // changes this deque and would invalidate the iterator.
        auto done = std::move(it->done);
        w.erase(it);
        ++ran;
        if (done) done(std::move(answer));
    }
    return ran;
}

// Counts requests whose callback has not been reached yet, including those whose answer already
// sits in the finished queue.
std::size_t SntpClient::pending() const { return state_->waiting.size(); }

SntpOptions sntp_options(eng::World& world) {
    SntpOptions o;
    o.answer_on_next_poll = world.launch().headless;
    return o;
}

}  // namespace plat
