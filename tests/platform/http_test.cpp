/*
 * Runs the HTTP client against a small server started inside the test process, with replies chosen
 * by path in one routing function. A request returns at once, and its answer arrives later, when
 * the client is polled and calls the callback it was given. The fixture joins the two: one helper
 * makes a callback that fills an optional, the other polls until that optional is filled or a
 * limit passes. Refusals and failures take the same path as answers, as responses that are not ok.
 * The closing tests check how limits and the headless mode are taken from settings.
 */
#include "platform/http.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/world.hpp"
#include "platform/settings.hpp"
#include "test_http_server.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The reply fields used here are status, body, delay in milliseconds, and a flag that is false for
// the unsized replies. An unknown path falls through to the 404 that the not-found test expects,
// body included.
plat_test::HttpReply route(const plat_test::HttpRequest& req) {
    if (req.path == "/text") return {200, "hello text"};
    if (req.path == "/bytes") {
        std::string all;
        // Holds each byte value once, so the doubled body is 512 bytes with zero bytes at 0 and
        // 256. A client that handled bodies as C strings would cut it short.
        for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
        return {200, all + all};
    }
    if (req.path == "/echo") {
        // Looks headers up by lower-case name. A missing one becomes "-", so the echoed line keeps
        // its four fields.
        const auto header = [&](const char* n) {
            auto it = req.headers.find(n);
            return it == req.headers.end() ? std::string("-") : it->second;
        };
        return {201, req.method + "|" + header("content-type") + "|" + header("x-token") + "|" + req.body};
    }
    // The 3000 ms delay must stay above the time bounds in the timeout and destruction tests (2000
    // and 1500 ms), or those could pass with a client that simply waited.
    if (req.path == "/slow") return {200, "late", 3000};
    if (req.path == "/late") return {200, "after a while", 300};
    if (req.path == "/big") return {200, std::string(5000, 'b')};
    // Same 5000 bytes as "/big" but with the flag off, so the cap is tested on both kinds of
    // reply.
    if (req.path == "/big_unsized") return {200, std::string(5000, 'b'), 0, false};
    if (req.path == "/fits") return {200, std::string(1000, 'b'), 0, false};
    return {404, "no such page"};
}

// GoogleTest builds a new fixture for each test, so request counts start from zero every time.
class HttpClientTest : public ::testing::Test {
protected:
    // Polls like a frame loop until the callback ran or the limit passed.
    std::optional<plat::HttpResponse> wait_for(plat::HttpClient& client, std::optional<plat::HttpResponse>& slot,
                                               std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        const auto until = Clock::now() + limit;
        // The slot is filled by a callback run inside poll(), so this loop has to keep polling. A
        // slot filled while another was awaited ends it at once.
        while (!slot && Clock::now() < until) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Returns a copy and leaves the slot as it is. An empty result means the limit passed,
        // which the callers' ASSERT_TRUE turns into a failure.
        return slot;
    }
    // The callback holds a reference, so the slot must stay in place until the answer is delivered
    // or the client is gone.
    plat::HttpCallback into(std::optional<plat::HttpResponse>& slot) {
        return [&slot](plat::HttpResponse&& r) { slot = std::move(r); };
    }

    plat_test::TestHttpServer server{route};
};

TEST_F(HttpClientTest, GetTextAndBytesArriveThroughPoll) {
    plat::HttpClient client;
    std::optional<plat::HttpResponse> text, bytes;
    client.get(server.url("/text"), into(text));
    client.get(server.url("/bytes"), into(bytes));
    EXPECT_EQ(client.pending(), 2u);
    EXPECT_FALSE(text.has_value());  // never answered inside the call
    // The two answers may come in either order; a poll made for one may deliver the other.
    ASSERT_TRUE(wait_for(client, text));
    ASSERT_TRUE(wait_for(client, bytes));
    EXPECT_TRUE(text->ok()) << text->error;
    EXPECT_EQ(text->status, 200);
    EXPECT_EQ(text->body, "hello text");
    ASSERT_EQ(bytes->body.size(), 512u);
    // Plain char may be signed, which would make byte 255 compare as -1, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(bytes->body[255]), 255);
    EXPECT_EQ(bytes->body[256], '\0');
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, PostJsonSendsBodyAndHeaders) {
    plat::HttpClient client;
    std::optional<plat::HttpResponse> r;
    // Passes no content type, so the "application/json" echoed back was added by the client
    // itself.
    client.post_json(server.url("/echo"), R"({"coupon":"ABC"})", into(r), {{"X-Token", "t-123"}});
    ASSERT_TRUE(wait_for(client, r));
    EXPECT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->status, 201);
    EXPECT_EQ(r->body, R"(POST|application/json|t-123|{"coupon":"ABC"})");
}

TEST_F(HttpClientTest, NotFoundIsAnErrorWithItsStatusAndBody) {
    plat::HttpClient client;
    std::optional<plat::HttpResponse> r;
    client.get(server.url("/nothing"), into(r));
    ASSERT_TRUE(wait_for(client, r));
    EXPECT_FALSE(r->ok());
    // A reply with an error status keeps its status and body, unlike a failed connection, which
    // reports status 0.
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->error, "HTTP status 404");
    EXPECT_EQ(r->body, "no such page");
}

TEST_F(HttpClientTest, SlowServerTimesOut) {
    plat::HttpClient client({.connect_timeout_ms = 1000, .total_timeout_ms = 300});
    std::optional<plat::HttpResponse> r;
    const auto t0 = Clock::now();
    client.get(server.url("/slow"), into(r));
    ASSERT_TRUE(wait_for(client, r));
    // Below the server's 3000 ms delay, so passing shows the client gave up by its own 300 ms
    // limit.
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(2000));
    EXPECT_FALSE(r->ok());
    // Leaves out the first letter to match both "Timeout" and "timeout".
    EXPECT_NE(r->error.find("imeout"), std::string::npos) << r->error;
    EXPECT_TRUE(r->body.empty());
}

TEST_F(HttpClientTest, ReplyOverTheCapIsAnError) {
    // The cap is inclusive: 5000 bytes are refused, while the 1000 bytes of "/fits" pass.
    plat::HttpClient client({.max_reply_bytes = 1000});
    std::optional<plat::HttpResponse> sized, unsized, fits;
    client.get(server.url("/big"), into(sized));
    client.get(server.url("/big_unsized"), into(unsized));
    client.get(server.url("/fits"), into(fits));
    ASSERT_TRUE(wait_for(client, sized));
    ASSERT_TRUE(wait_for(client, unsized));
    ASSERT_TRUE(wait_for(client, fits));
    for (const auto* r : {&*sized, &*unsized}) {
        EXPECT_FALSE(r->ok());
        EXPECT_EQ(r->error, "reply larger than 1000 bytes");
        // No part of an oversized body is handed over, even though its first 1000 bytes were
        // within the cap.
        EXPECT_TRUE(r->body.empty());
    }
    EXPECT_TRUE(fits->ok()) << fits->error;
    EXPECT_EQ(fits->body.size(), 1000u);
}

TEST_F(HttpClientTest, ServerDownIsAnError) {
    int port = 0;
    {
        // Started only to learn a port number. The scope ends before the request, so nothing of
        // this test listens there any more.
        plat_test::TestHttpServer gone{route};
        port = gone.port();
    }
    plat::HttpClient client;
    std::optional<plat::HttpResponse> r;
    client.get("http://127.0.0.1:" + std::to_string(port) + "/text", into(r));
    ASSERT_TRUE(wait_for(client, r));
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(HttpClientTest, BadAddressesAndHeadersAreRefusedWithoutSending) {
    plat::HttpClient client;
    const std::vector<std::pair<std::string, plat::HttpHeaders>> bad = {
        {"file:///etc/passwd", {}},
        {"ftp://127.0.0.1/x", {}},
        {server.url("/text") + "\r\nX: y", {}},
        {server.url("/te xt"), {}},
        {server.url("/text"), {{"X-Evil", "a\r\nInjected: 1"}}},
        {server.url("/text"), {{"Bad:Name", "v"}}},
    };
    // Sized in advance because the callbacks keep references to the elements; growing the vector
    // later could move them.
    std::vector<std::optional<plat::HttpResponse>> out(bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) client.get(bad[i].first, into(out[i]), bad[i].second);
    for (auto& r : out) {
        // A refused request still reports through its callback, so it is awaited like any other.
        ASSERT_TRUE(wait_for(client, r));
        EXPECT_FALSE(r->ok());
        EXPECT_FALSE(r->error.empty());
    }
    EXPECT_EQ(server.requests_seen(), 0);
}

// Plain http travels readable and changeable: only https, or http to this
// machine, is fetched.
TEST_F(HttpClientTest, PlainHttpToAnotherMachineIsRefusedWithoutSending) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::string port = std::to_string(server.port());
    // The refused rows include hosts that merely begin with a loopback name, a loopback address
    // placed before "@" where it is only user info, and an upper-case scheme. User info is refused
    // even when the real host is this machine, and so is an https address with no host.
    const Case cases[] = {
        {"https://docs.example.com/x", true},
        {"http://127.0.0.1:" + port + "/text", true},
        {"http://localhost:" + port + "/text", true},
        {"http://[::1]:" + port + "/text", true},
        {"http://docs.example.com/x", false},
        {"HTTP://docs.example.com/x", false},
        {"http://localhost.example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@docs.example.com/x", false},
        {"http://user@127.0.0.1:" + port + "/text", false},
        {"https://", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::http_address_allowed(c.url), c.allowed) << c.url;

    plat::HttpClient client;
    std::optional<plat::HttpResponse> remote, hidden;
    client.get("http://docs.example.com/x", into(remote));
    // This address does lead to the test server, so the zero request count at the end shows that
    // nothing was sent.
    client.get("http://user@127.0.0.1:" + port + "/text", into(hidden));
    for (auto* r : {&remote, &hidden}) {
        ASSERT_TRUE(wait_for(client, *r));
        EXPECT_FALSE((*r)->ok());
        EXPECT_NE((*r)->error.find("https://"), std::string::npos) << (*r)->error;
    }
    EXPECT_EQ(server.requests_seen(), 0);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWithoutWaiting) {
    bool called = false;
    const auto t0 = Clock::now();
    {
        plat::HttpClient client;
        client.get(server.url("/slow"), [&](plat::HttpResponse&&) { called = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the request is under way
    }
    // Includes the 100 ms pause and still lies well under the 3000 ms the server takes to answer.
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1500));
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
    plat::HttpClient client;
    std::optional<plat::HttpResponse> second;
    // The inner get() runs while poll() is delivering, so the client must accept new requests
    // during its own callbacks.
    client.get(server.url("/text"), [&](plat::HttpResponse&&) { client.get(server.url("/bytes"), into(second)); });
    ASSERT_TRUE(wait_for(client, second));
    EXPECT_EQ(second->body.size(), 512u);
}

TEST_F(HttpClientTest, RepeatableRunsGetEveryAnswerOnTheFirstPollAfterTheRequest) {
    // Headless runs must not depend on how fast the worker is: one poll
    // hands over every answer asked for so far, slow or refused.
    plat::HttpClient client({.answer_on_next_poll = true});
    std::optional<plat::HttpResponse> late, text, refused;
    client.get(server.url("/late"), into(late));
    client.get(server.url("/text"), into(text));
    client.get("http://docs.example.com/x", into(refused));
    // The slowest request was asked for first and takes 300 ms, so this single poll has to block
    // for it. The count of 3 includes the refused address.
    EXPECT_EQ(client.poll(), 3);
    ASSERT_TRUE(late && text && refused);
    EXPECT_EQ(late->body, "after a while");
    EXPECT_EQ(text->body, "hello text");
    EXPECT_FALSE(refused->ok());
    EXPECT_EQ(client.pending(), 0u);
    EXPECT_EQ(client.poll(), 0);  // nothing asked: nothing to wait for
}

TEST(HttpOptions, AWorldsClientsTakeItsSettingsAndAnswerOnTheNextPollWhenHeadless) {
    eng::World world;
    // The lookup finds nothing, so values come from set() or from the defaults.
    plat::Settings settings([](std::string_view) { return std::optional<std::string>(); });
    settings.set("http_total_timeout_ms", "2500");
    world.services().set(&settings);
    world.launch().headless = true;
    EXPECT_TRUE(plat::http_options(world).answer_on_next_poll);
    EXPECT_EQ(plat::http_options(world).total_timeout_ms, 2500);
    // The options are worked out anew on each call, so the changed flag shows in the next one.
    world.launch().headless = false;
    EXPECT_FALSE(plat::http_options(world).answer_on_next_poll);
}

TEST(HttpOptions, FromSettingsAndNeverUnbounded) {
    plat::Settings settings([](std::string_view) { return std::optional<std::string>(); });
    EXPECT_EQ(plat::http_options(settings).connect_timeout_ms, 5000);
    EXPECT_EQ(plat::http_options(settings).total_timeout_ms, 15000);
    settings.set("http_total_timeout_ms", "2500");
    settings.set("http_connect_timeout_ms", "0");  // curl would read 0 as "no limit"
    EXPECT_EQ(plat::http_options(settings).total_timeout_ms, 2500);
    EXPECT_EQ(plat::http_options(settings).connect_timeout_ms, 5000);
    // The constructor replaces limits of zero or less with the defaults too, so options filled in
    // by hand cannot switch a limit off.
    plat::HttpClient client({.connect_timeout_ms = -1, .total_timeout_ms = 0, .max_reply_bytes = 0});
    EXPECT_EQ(client.options().connect_timeout_ms, 5000);
    EXPECT_EQ(client.options().total_timeout_ms, 15000);
    EXPECT_EQ(client.options().max_reply_bytes, 4u * 1024u * 1024u);
}

}  // namespace
