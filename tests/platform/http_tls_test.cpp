// HTTPS: the client trusts only a certificate someone vouches for, for the
// host it dialled; the strict options refuse plain http and redirects and
// send only the caller's headers.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/http.hpp"
#include "temp_dir.hpp"
#include "tests/platform/tls_test_server.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using plat_test::HttpReply;
using plat_test::HttpRequest;

// The fifth reply field is the redirect target. "/echo" has no case of its own: it and other paths
// reach the last line, which returns the request body.
HttpReply route(const HttpRequest& req) {
    if (req.path == "/moved") return {302, "", 0, true, "/echo"};
    if (req.path == "/hang") return {200, "", plat_test::kNeverAnswer};
    return {200, "echo:" + req.body};
}

class HttpTls : public ::testing::Test {
protected:
    // Sends one request and polls until it is answered. The 20 second limit is longer than the
    // client timeouts used here, so a timeout comes back as a response with an error and not as an
    // empty optional.
    std::optional<plat::HttpResponse> send(plat::HttpClient& client, const std::string& url, bool post = false) {
        std::optional<plat::HttpResponse> r;
        auto done = [&r](plat::HttpResponse&& got) { r = std::move(got); };
        if (post) {
            // Names the content type explicitly because the strict options send only the headers
            // the caller gives.
            client.post_json(url, R"({"a":"b"})", done, {{"Content-Type", "application/json"}});
        } else {
            client.get(url, done);
        }
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (!r && Clock::now() < until) {
            client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return r;
    }
    plat::HttpOptions strict() const {
        plat::HttpOptions o{.connect_timeout_ms = 2000, .total_timeout_ms = 5000};
        o.https_only = true;
        o.follow_redirects = false;
        o.only_given_headers = true;
        // Makes the server's own certificate the trusted one; without it the strict client would
        // refuse this server as well.
        o.ca_file = server.cert_file().string();
        return o;
    }

    // Must be declared before the server, whose certificate file lies in it: members are built in
    // this order and destroyed in reverse.
    plat_test::TempDir dir;
    plat_test::TlsTestServer server{route, dir.path() / "server.pem"};
};

TEST_F(HttpTls, UnvouchedCertificateIsRefusedBeforeAnythingIsSent) {
    plat::HttpClient client({.connect_timeout_ms = 2000, .total_timeout_ms = 5000});  // the system's store
    const auto r = send(client, server.url("/echo"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(server.connections_seen(), 1);  // it did reach the server
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(server.requests_seen(), 0);  // nothing was sent over the unverified link
    // Ties the failure to the certificate, so a timeout or a dropped connection would not pass for
    // it.
    EXPECT_NE(r->error.find("certificate"), std::string::npos) << r->error;
}

TEST_F(HttpTls, TrustedCertificateCarriesOnlyTheGivenHeaders) {
    plat::HttpClient client(strict());
    const auto r = send(client, server.url("/echo"), true);
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->body, R"(echo:{"a":"b"})");
    ASSERT_EQ(server.requests_seen(), 1);
    const HttpRequest seen = server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    std::string names;
    for (const auto& [name, value] : seen.headers) names += name + "=" + value + ";";
    // The whole list is compared, so one extra header fails the test. The body {"a":"b"} is 9
    // bytes, which gives the content length.
    EXPECT_EQ(names,
              "content-length=9;content-type=application/json;host=127.0.0.1:" + std::to_string(server.port()) + ";");
}

TEST_F(HttpTls, CertificateForAnotherHostIsRefused) {
    // The certificate names only localhost, while the client dials 127.0.0.1.
    plat_test::TlsTestServer other(route, dir.path() / "other.pem", "DNS:localhost");
    plat::HttpOptions o = strict();
    // Trusting this certificate leaves the host name as the only reason to refuse it.
    o.ca_file = other.cert_file().string();
    plat::HttpClient client(o);
    const auto r = send(client, other.url("/echo"), true);  // dials 127.0.0.1
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(other.requests_seen(), 0);
}

TEST_F(HttpTls, StrictClientRefusesPlainHttpAndFollowsNoRedirect) {
    plat::HttpClient client(strict());
    // Uses the port the TLS server listens on, so the zero connection count shows that the refusal
    // came before dialling.
    const auto plain = send(client, "http://127.0.0.1:" + std::to_string(server.port()) + "/echo", true);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->error, "only https:// addresses are allowed here");
    EXPECT_EQ(server.connections_seen(), 0);

    const auto moved = send(client, server.url("/moved"), true);
    ASSERT_TRUE(moved.has_value());
    EXPECT_FALSE(moved->ok());
    // The redirect itself is the final answer: its status is kept, but it does not count as ok.
    EXPECT_EQ(moved->status, 302);
    EXPECT_EQ(server.requests_seen(), 1);  // "/echo" was never asked
}

TEST_F(HttpTls, SilentServerEndsInATimeout) {
    plat::HttpOptions o = strict();
    // Lowers only the total limit. The connection succeeds and it is the missing reply that runs
    // into the 300 ms.
    o.total_timeout_ms = 300;
    plat::HttpClient client(o);
    const auto r = send(client, server.url("/hang"), true);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok());
    // No reply line arrived, so there is no status to report.
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->error.find("imeout"), std::string::npos) << r->error;
}

}  // namespace
