#pragma once
// An HTTPS server on 127.0.0.1 for tests: a certificate and key made fresh
// for each server (no file of keys in the tree), the certificate written to a
// PEM file that the client under test is told to trust, one thread per
// connection answering through a handler. A reply's delay_ms of
// kNeverAnswer holds the connection open without a word until the server goes.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/test_http_server.hpp"

namespace plat_test {

inline constexpr int kNeverAnswer = -1;

class TlsTestServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // `alt_names` is the certificate's subject-alternative-name list, e.g.
    // "IP:127.0.0.1" (the address the tests dial) or "DNS:localhost" (a
    // certificate for another host name). The PEM goes to `cert_file`.
    TlsTestServer(Handler handler, std::filesystem::path cert_file, std::string alt_names = "IP:127.0.0.1")
        : handler_(std::move(handler)), cert_file_(std::move(cert_file)) {
        // TLS writes to a client that hung up (a refused certificate) must
        // fail, not end the test process.
        std::signal(SIGPIPE, SIG_IGN);
        make_certificate(alt_names);
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        acceptor_.start([this](int fd) {
            ++connections_seen_;
            serve(fd);
        });
    }

    ~TlsTestServer() {
        acceptor_.stop();
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    int port() const { return acceptor_.port(); }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port()) + path; }
    const std::filesystem::path& cert_file() const { return cert_file_; }
    int connections_seen() const { return connections_seen_; }
    int requests_seen() const { return static_cast<int>(requests().size()); }
    std::vector<HttpRequest> requests() const {
        std::lock_guard lock(requests_mutex_);
        return requests_;
    }

private:
    void make_certificate(const std::string& alt_names) {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test server"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert_, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert_, cert_, nullptr, nullptr, 0);
        if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, alt_names.c_str())) {
            X509_add_ext(cert_, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert_, key_, EVP_sha256());
        if (FILE* f = std::fopen(cert_file_.c_str(), "w")) {
            PEM_write_X509(f, cert_);
            std::fclose(f);
        }
    }

    // Retries a TLS call that timed out on the socket until it works, fails
    // or the server stops.
    template <class Call>
    int retry(SSL* ssl, Call call) {
        for (;;) {
            const int r = call();
            if (r > 0) return r;
            const int e = SSL_get_error(ssl, r);
            if (acceptor_.stopping() || (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE)) return r;
        }
    }

    void serve(int fd) {
        timeval tv{0, 20000};  // short socket waits, so a stop is seen
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, fd);
        if (retry(ssl, [&] { return SSL_accept(ssl); }) == 1) answer(ssl);
        SSL_shutdown(ssl);
        SSL_free(ssl);
        close(fd);
    }

    bool read_more(SSL* ssl, std::string& buf) {
        char chunk[4096];
        const int n = retry(ssl, [&] { return SSL_read(ssl, chunk, sizeof chunk); });
        if (n <= 0) return false;
        buf.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    void answer(SSL* ssl) {
        std::string buf;
        std::size_t end = std::string::npos;
        while ((end = buf.find("\r\n\r\n")) == std::string::npos) {
            if (!read_more(ssl, buf)) return;
        }
        HttpRequest req = parse_head(buf.substr(0, end));
        std::size_t length = 0;
        if (auto it = req.headers.find("content-length"); it != req.headers.end()) length = std::stoul(it->second);
        req.body = buf.substr(end + 4);
        while (req.body.size() < length) {
            if (!read_more(ssl, req.body)) break;
        }
        {
            std::lock_guard lock(requests_mutex_);
            requests_.push_back(req);
        }
        const HttpReply reply = handler_(req);
        if (reply.delay_ms == kNeverAnswer) {
            while (!acceptor_.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delay_ms);
        while (!acceptor_.stopping() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply_headers_of(reply)) out += name + ": " + value + "\r\n";
        out += "\r\n" + reply.body;
        retry(ssl, [&] { return SSL_write(ssl, out.data(), static_cast<int>(out.size())); });
    }

    static std::vector<std::pair<std::string, std::string>> reply_headers_of(const HttpReply& reply) {
        std::vector<std::pair<std::string, std::string>> h;
        if (reply.send_length) h.emplace_back("Content-Length", std::to_string(reply.body.size()));
        if (!reply.location.empty()) h.emplace_back("Location", reply.location);
        return h;
    }

    Handler handler_;
    std::filesystem::path cert_file_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    std::atomic<int> connections_seen_{0};
    mutable std::mutex requests_mutex_;
    std::vector<HttpRequest> requests_;
    Loopback_Acceptor acceptor_;  // last: its connections go first
};

}  // namespace plat_test
