// The client must refuse a server whose certificate nobody vouches for.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/http.hpp"

namespace {

// Serves one TLS connection on 127.0.0.1 with a freshly made self-signed
// certificate for 127.0.0.1, answering any request with 200 "secret".
class SelfSignedServer {
public:
    SelfSignedServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 4);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~SelfSignedServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    bool handshake_tried() const { return handshake_tried_; }
    bool request_seen() const { return request_seen_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int conn = accept(fd_, nullptr, nullptr);
            if (conn < 0) continue;
            handshake_tried_ = true;
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, conn);
            if (SSL_accept(ssl) == 1) {
                char buf[2048];
                if (SSL_read(ssl, buf, sizeof buf) > 0) {
                    request_seen_ = true;
                    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret";
                    SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
                }
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            close(conn);
        }
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> handshake_tried_{false};
    std::atomic<bool> request_seen_{false};
    std::thread thread_;
};

TEST(HttpTls, SelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    plat::HttpClient client({.connect_timeout_ms = 2000, .total_timeout_ms = 5000});
    std::optional<plat::HttpResponse> r;
    client.get(server.url(), [&r](plat::HttpResponse&& got) { r = std::move(got); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r && std::chrono::steady_clock::now() < until) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(server.handshake_tried());  // it did reach the server
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->body, "secret");
    EXPECT_FALSE(server.request_seen());  // nothing was sent over the unverified link
    EXPECT_NE(r->error.find("certificate"), std::string::npos) << r->error;
}

}  // namespace
