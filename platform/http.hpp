#pragma once
// Asynchronous HTTP(S) client: requests run on a worker thread, answers are
// handed to their callbacks on the owner's thread by poll(), once per frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class World;
}

namespace plat {

struct HttpResponse {
    int status = 0;     // HTTP status, 0 when no reply arrived
    std::string body;   // raw bytes of the reply
    std::string error;  // empty on success; says what went wrong otherwise
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(HttpResponse&&)>;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    int connect_timeout_ms = 5000;
    int total_timeout_ms = 15000;
    std::size_t max_reply_bytes = 4u * 1024u * 1024u;  // a longer reply is an error
    // Repeatable runs (headless): poll() first waits for every request made so
    // far to finish (each within its timeouts), so an answer always arrives on
    // the first poll after its request, whatever the machine's load.
    bool answer_on_next_poll = false;
    // For requests that carry a signature or grant something: refuse plain
    // http even to this machine, and follow no redirect (a 3xx comes back as
    // an error status).
    bool https_only = false;
    bool follow_redirects = true;
    // Trust only the certificates of this PEM file instead of the system's
    // store (a private service's authority); empty: the system's store.
    std::string ca_file{};
    // Send the caller's headers alone, with only what HTTP itself needs (Host,
    // Content-Length): no agent, Accept or Expect header.
    bool only_given_headers = false;
};

class Settings;

// https:// addresses, and http:// only to this machine (localhost,
// 127.0.0.1, [::1]); plain http elsewhere would carry requests and answers
// readable and changeable on the way.
bool http_address_allowed(std::string_view url);

// The options from the settings "http_connect_timeout_ms" and
// "http_total_timeout_ms" (non-positive values keep the defaults).
HttpOptions http_options(const Settings& settings);
// The options of a client owned by an object of that world: its settings'
// timeouts (defaults without settings), answers on the next poll when the
// run is headless so that a scripted run repeats to the frame.
HttpOptions http_options(eng::World& world);

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    // Cancels every request still running; their callbacks are not called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Apply to requests made afterwards; a non-positive timeout or a zero cap
    // falls back to the default (never "wait forever").
    void set_options(const HttpOptions& options);
    const HttpOptions& options() const;

    // Only addresses that http_address_allowed() accepts are fetched (only
    // https:// with `https_only`), redirects lead only to https:// (none
    // without `follow_redirects`), certificates and host names are verified. A bad address or header is reported
    // through the callback like any other failure. Returns the request's id.
    uint64_t get(std::string url, HttpCallback done, HttpHeaders headers = {});
    uint64_t post_json(std::string url, std::string json_body, HttpCallback done, HttpHeaders headers = {});

    // Runs the callbacks of the requests finished since the last call, on the
    // calling thread. Returns how many ran.
    int poll();
    // Requests made and not yet handed to their callback.
    std::size_t pending() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
