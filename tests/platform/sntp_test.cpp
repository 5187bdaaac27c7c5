#include "platform/sntp.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Answers every well-formed client request on 127.0.0.1 with a fixed datagram
// (or stays silent when it is empty).
class TimeResponder {
public:
    explicit TimeResponder(std::vector<uint8_t> reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~TimeResponder() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    int port() const { return port_; }
    bool saw_valid_request() const { return valid_request_; }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            std::array<uint8_t, 512> buf{};
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = recvfrom(fd_, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n != 48 || buf[0] != 0x1B) continue;
            bool rest_zero = true;
            for (int i = 1; i < 48; ++i) rest_zero = rest_zero && buf[static_cast<std::size_t>(i)] == 0;
            valid_request_ = rest_zero;
            if (reply_.empty()) continue;
            sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }
    std::vector<uint8_t> reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> valid_request_{false};
    std::thread thread_;
};

std::vector<uint8_t> packet(uint8_t first, uint8_t stratum, uint32_t secs, uint32_t frac, std::size_t size = 48) {
    std::vector<uint8_t> p(48, 0);
    p[0] = first;
    p[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        p[static_cast<std::size_t>(40 + i)] = static_cast<uint8_t>(secs >> (24 - 8 * i));
        p[static_cast<std::size_t>(44 + i)] = static_cast<uint8_t>(frac >> (24 - 8 * i));
    }
    p.resize(size);
    return p;
}

constexpr uint32_t kNtp2024 = 1704067200u + 2208988800u;  // 2024-01-01 00:00:00 UTC
constexpr uint8_t kServer = 0x24;                          // leap 0, version 4, mode 4

TEST(Sntp, ReplyChecksAndTimeArithmetic) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        std::optional<int64_t> unix_ms;
    };
    const std::vector<Case> cases = {
        {"good reply", packet(kServer, 2, kNtp2024, 0x80000000u), 1704067200500LL},
        {"fraction truncates", packet(kServer, 2, kNtp2024, 0xFFFFFFFFu), 1704067200999LL},
        {"2024-01-01 00:00:00.500", packet(kServer, 1, 3913056000u, 0x80000000u), 1704067200500LL},
        {"longer datagram", packet(kServer, 3, kNtp2024, 0, 68), 1704067200000LL},
        {"era 1 after 2036", packet(kServer, 2, 16u, 0), (4294967296LL + 16 - 2208988800LL) * 1000},
        {"last second of era 0", packet(kServer, 2, 0xFFFFFFFFu, 0), (4294967295LL - 2208988800LL) * 1000},
        {"short reply", packet(kServer, 2, kNtp2024, 0, 47), std::nullopt},
        {"client mode", packet(0x23, 2, kNtp2024, 0), std::nullopt},
        {"symmetric mode", packet(0x21, 2, kNtp2024, 0), std::nullopt},
        {"broadcast mode", packet(0x25, 1, kNtp2024, 0), std::nullopt},
        {"stratum 0 (kiss of death)", packet(kServer, 0, kNtp2024, 0), std::nullopt},
        {"stratum 16", packet(kServer, 16, kNtp2024, 0), std::nullopt},
        {"unsynchronised", packet(0xE4, 2, kNtp2024, 0), std::nullopt},
        {"zero transmit time", packet(kServer, 2, 0, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(plat::sntp_parse_reply_ms(c.reply, &error), c.unix_ms) << c.what;
        EXPECT_EQ(error.empty(), c.unix_ms.has_value()) << c.what << ": " << error;
    }
}

TEST(Sntp, QueryAgainstLocalResponder) {
    TimeResponder good(packet(kServer, 2, kNtp2024, 0x80000000u));
    std::string error;
    EXPECT_EQ(plat::sntp_query("127.0.0.1", good.port(), 1000, &error), 1704067200LL) << error;
    EXPECT_EQ(plat::sntp_query_ms("localhost", good.port(), 1000, &error), 1704067200500LL) << error;
    EXPECT_TRUE(good.saw_valid_request());

    TimeResponder era1(packet(kServer, 2, 100u, 0));
    EXPECT_EQ(plat::sntp_query("127.0.0.1", era1.port(), 1000, &error), 4294967296LL + 100 - 2208988800LL);

    for (auto bad : {packet(kServer, 2, kNtp2024, 0, 20), packet(0x23, 2, kNtp2024, 0),
                     packet(kServer, 0, kNtp2024, 0), packet(kServer, 2, 0, 0)}) {
        TimeResponder responder(bad);
        error.clear();
        const auto t0 = Clock::now();
        EXPECT_FALSE(plat::sntp_query("127.0.0.1", responder.port(), 2000, &error).has_value());
        EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1000));  // a bad reply ends the wait
        EXPECT_FALSE(error.empty());
    }
}

TEST(Sntp, SilentServerTimesOutWithinTheDefaultThreeSeconds) {
    TimeResponder silent({});
    std::string error;
    const auto t0 = Clock::now();
    EXPECT_FALSE(plat::sntp_query("127.0.0.1", silent.port(), 3000, &error).has_value());
    const auto took = Clock::now() - t0;
    EXPECT_GE(took, std::chrono::milliseconds(2900));
    EXPECT_LT(took, std::chrono::milliseconds(3600));
    EXPECT_NE(error.find("no reply"), std::string::npos) << error;
}

TEST(Sntp, UnreachableOrUnresolvableServerFails) {
    int port = 0;
    { TimeResponder gone({}); port = gone.port(); }  // nothing listens there now
    std::string error;
    EXPECT_FALSE(plat::sntp_query("127.0.0.1", port, 1000, &error).has_value());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(plat::sntp_query("no-such-host.invalid", 123, 1000, &error).has_value());
    EXPECT_NE(error.find("cannot resolve"), std::string::npos) << error;
    for (int bad_port : {0, -1, 70000}) EXPECT_FALSE(plat::sntp_query("127.0.0.1", bad_port, 100).has_value());
    EXPECT_FALSE(plat::sntp_query("", 123, 100).has_value());
}

}  // namespace

namespace {

// The exchange off the caller's thread: a reply that came but is unusable is
// told apart from no reply at all, and with answer_on_next_poll the answer is
// there on the first poll after the request.
TEST(SntpClient, AnswersArriveOnTheNextPollByKind) {
    using Kind = plat::SntpAnswer::Kind;
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        Kind kind;
    };
    const std::vector<Case> cases = {
        {"good reply", packet(kServer, 2, kNtp2024, 0x80000000u), Kind::Time},
        {"short reply", packet(kServer, 2, kNtp2024, 0, 40), Kind::BadReply},
        {"wrong mode", packet(0x23, 2, kNtp2024, 0), Kind::BadReply},
        {"stratum 0", packet(kServer, 0, kNtp2024, 0), Kind::BadReply},
        {"zero transmit time", packet(kServer, 2, 0, 0), Kind::BadReply},
        {"silence", {}, Kind::NoReply},
    };
    for (const auto& c : cases) {
        TimeResponder responder(c.reply);
        plat::SntpClient client({.answer_on_next_poll = true});
        std::optional<plat::SntpAnswer> got;
        client.request("127.0.0.1", responder.port(), 300, [&](plat::SntpAnswer a) { got = std::move(a); });
        EXPECT_FALSE(got.has_value()) << c.what << ": never inside the request";
        EXPECT_EQ(client.pending(), 1u);
        EXPECT_EQ(client.poll(), 1) << c.what;
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_EQ(got->kind, c.kind) << c.what << ": " << got->error;
        if (c.kind == Kind::Time) EXPECT_EQ(got->unix_ms, 1704067200500LL);
        else EXPECT_FALSE(got->error.empty()) << c.what;
        EXPECT_EQ(client.pending(), 0u);
    }
}

TEST(SntpClient, DroppedClientCallsNothing) {
    TimeResponder silent({});
    bool called = false;
    {
        plat::SntpClient client;
        client.request("127.0.0.1", silent.port(), 200, [&](plat::SntpAnswer) { called = true; });
    }
    // The worker ends into the state it shares; nothing of the client is touched.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(called);
}

}  // namespace
