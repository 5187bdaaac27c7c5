#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the client's tests: one thread
// accepts, one thread per connection answers through a handler.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat_test {

struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names lower-cased
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string body;
    int delay_ms = 0;         // wait before answering
    bool send_length = true;  // false: no Content-Length, close ends the body
    std::string location{};   // a Location header (the TLS server sends it)
};

// The request line and headers of `head` (the text before the blank line).
inline HttpRequest parse_head(const std::string& head) {
    HttpRequest req;
    const std::string buf = head + "\r\n";
    const std::size_t end = head.size();
    std::size_t line_end = buf.find("\r\n");
    const std::string first = buf.substr(0, line_end);
    const std::size_t sp1 = first.find(' ');
    const std::size_t sp2 = first.find(' ', sp1 + 1);
    req.method = first.substr(0, sp1);
    req.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    std::size_t pos = line_end + 2;
    while (pos < end) {
        const std::size_t e = buf.find("\r\n", pos);
        const std::string line = buf.substr(pos, e - pos);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            req.headers[name] = value;
        }
        pos = e + 2;
    }
    return req;
}

// A listening socket on a free loopback port and the thread that accepts on
// it; each connection is served on a thread of its own until stop().
class Loopback_Acceptor {
public:
    Loopback_Acceptor() = default;
    Loopback_Acceptor(const Loopback_Acceptor&) = delete;
    Loopback_Acceptor& operator=(const Loopback_Acceptor&) = delete;
    ~Loopback_Acceptor() { stop(); }

    // Listens and starts accepting; port() stays 0 when no socket could be had.
    void start(std::function<void(int fd)> serve) {
        serve_ = std::move(serve);
        listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        int one = 1;
        setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listen_fd_, 16) != 0) {
            close(listen_fd_);
            listen_fd_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { accept_loop(); });
    }

    // Stops accepting and waits for every connection; the owner calls it
    // before what its connections use goes.
    void stop() {
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        {
            std::lock_guard lock(mutex_);
            for (auto& t : connections_) t.join();
            connections_.clear();
        }
        if (listen_fd_ >= 0) close(listen_fd_);
        listen_fd_ = -1;
    }

    bool stopping() const { return stop_; }
    int port() const { return port_; }

private:
    void accept_loop() {
        while (!stop_) {
            pollfd p{listen_fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] { serve_(fd); });
        }
    }

    std::function<void(int fd)> serve_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

class TestHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        acceptor_.start([this](int fd) { serve(fd); });
    }
    ~TestHttpServer() { acceptor_.stop(); }

    int port() const { return acceptor_.port(); }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }
    int requests_seen() const { return requests_; }

private:
    // Reads until `want` bytes are buffered or the peer stops; false on close/stop.
    bool read_more(int fd, std::string& buf) {
        for (;;) {
            if (acceptor_.stopping()) return false;
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, 20);
            if (r == 0) continue;
            if (r < 0) return false;
            char chunk[4096];
            const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) return false;
            buf.append(chunk, static_cast<std::size_t>(n));
            return true;
        }
    }

    void serve(int fd) {
        std::string buf;
        std::size_t end = std::string::npos;
        while ((end = buf.find("\r\n\r\n")) == std::string::npos) {
            if (!read_more(fd, buf)) {
                close(fd);
                return;
            }
        }
        HttpRequest req = parse_head(buf.substr(0, end));
        std::size_t length = 0;
        if (auto it = req.headers.find("content-length"); it != req.headers.end()) length = std::stoul(it->second);
        req.body = buf.substr(end + 4);
        while (req.body.size() < length) {
            if (!read_more(fd, req.body)) break;
        }
        ++requests_;
        const HttpReply reply = handler_(req);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delay_ms);
        while (!acceptor_.stopping() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nConnection: close\r\n";
        if (reply.send_length) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "\r\n";
        out += reply.body;
        std::size_t sent = 0;
        while (!acceptor_.stopping() && sent < out.size()) {
            const ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        close(fd);
    }

    Handler handler_;
    std::atomic<int> requests_{0};
    Loopback_Acceptor acceptor_;  // last: its connections go first
};

}  // namespace plat_test
