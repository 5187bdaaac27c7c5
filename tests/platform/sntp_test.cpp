/*
 * Tests reading the time over SNTP in three layers: parsing a reply datagram, a blocking query
 * over loopback, and a client that delivers its answer through a callback when polled. Replies
 * come from packet(), which puts the seconds in bytes 40 to 43 and the fraction in bytes 44 to 47.
 * The network cases hand such a datagram to a TimeResponder, whose thread sends it back from a
 * port the system picked, so the port must be read from the responder. An empty datagram makes the
 * responder stay silent, which is how timeouts are produced.
 */
#include "platform/sntp.hpp"

#include <gtest/gtest.h>

#include "tests/platform/time_responder.hpp"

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

using sntp_test::packet;
using sntp_test::TimeResponder;
using Clock = std::chrono::steady_clock;

using sntp_test::kNtp2024;
using sntp_test::kServer;

TEST(Sntp, ReplyChecksAndTimeArithmetic) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
        std::optional<int64_t> unix_ms;
    };
    // Unix time is the NTP seconds less 2208988800: 3913056000 gives 1704067200. The fraction
    // counts in 1/2^32 of a second, so 0x80000000 adds 500 ms and 0xFFFFFFFF adds 999, not 1000.
    // Seconds of 16 belong to the next era and gain 2^32 first, while 0xFFFFFFFF still counts in
    // era 0.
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
        // Value and error exclude each other: a usable reply leaves the text empty, a refused one
        // must give a reason.
        EXPECT_EQ(error.empty(), c.unix_ms.has_value()) << c.what << ": " << error;
    }
}

TEST(Sntp, QueryAgainstLocalResponder) {
    TimeResponder good(packet(kServer, 2, kNtp2024, 0x80000000u));
    std::string error;
    // The plain query gives whole seconds, so the half second in this reply is dropped here and
    // kept by the millisecond query below.
    EXPECT_EQ(plat::sntp_query("127.0.0.1", good.port(), 1000, &error), 1704067200LL) << error;
    EXPECT_EQ(plat::sntp_query_ms("localhost", good.port(), 1000, &error), 1704067200500LL) << error;
    // The responder sets this flag before it sends its reply, so it is settled once a query has
    // returned with an answer.
    EXPECT_TRUE(good.saw_valid_request());

    TimeResponder era1(packet(kServer, 2, 100u, 0));
    EXPECT_EQ(plat::sntp_query("127.0.0.1", era1.port(), 1000, &error), 4294967296LL + 100 - 2208988800LL);

    for (auto bad : {packet(kServer, 2, kNtp2024, 0, 20), packet(0x23, 2, kNtp2024, 0), packet(kServer, 0, kNtp2024, 0),
                     packet(kServer, 2, 0, 0)}) {
        TimeResponder responder(bad);
        error.clear();
        // The query may take 2000 ms but must end within 1000, so a client that ignored the bad
        // datagram and kept listening would fail here.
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
    // The window around 3000 ms allows 100 ms of early wake-up and 600 ms of scheduling delay.
    EXPECT_GE(took, std::chrono::milliseconds(2900));
    EXPECT_LT(took, std::chrono::milliseconds(3600));
    EXPECT_NE(error.find("no reply"), std::string::npos) << error;
}

TEST(Sntp, UnreachableOrUnresolvableServerFails) {
    int port = 0;
    {
        // Made just to learn a port number; its destructor joins the thread and closes the socket
        // before the query runs.
        TimeResponder gone({});
        port = gone.port();
    }  // nothing listens there now
    std::string error;
    EXPECT_FALSE(plat::sntp_query("127.0.0.1", port, 1000, &error).has_value());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(plat::sntp_query("no-such-host.invalid", 123, 1000, &error).has_value());
    EXPECT_NE(error.find("cannot resolve"), std::string::npos) << error;
    // The range has to be checked on the int: cut to 16 bits, 70000 would become 4464 and -1 would
    // become 65535, both usable ports.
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
        // There is no retry loop: one poll must deliver exactly one answer, even for the silent
        // responder with its 300 ms limit.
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
    // Lives outside the block so that a late callback would still write to a valid variable and be
    // caught by the final check. The 400 ms sleep outlasts the request's 200 ms limit.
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
