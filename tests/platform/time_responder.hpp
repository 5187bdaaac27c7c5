#pragma once
// A time server on 127.0.0.1 for tests: answers every well-formed client
// request with a fixed datagram (or stays silent when it is empty).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace sntp_test {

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

inline std::vector<uint8_t> packet(uint8_t first, uint8_t stratum, uint32_t secs, uint32_t frac,
                                   std::size_t size = 48) {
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

// 2024-01-01 00:00:00 UTC in NTP seconds, and a server's first byte (leap
// 0, version 4, mode 4).
inline constexpr uint32_t kNtp2024 = 1704067200u + 2208988800u;
inline constexpr uint8_t kServer = 0x24;

}  // namespace sntp_test
