/*
 * Runs HTTP requests on one worker thread through libcurl's multi interface and hands the answers
 * back on the thread that calls poll(). submit() checks a request and queues it in incoming; the
 * worker starts it, drives it and moves the outcome to finished; poll() empties finished and runs
 * the callbacks. A refused request goes straight to finished, so callers see failures in one way.
 * The mutex guards just the two queues, while the options, ids and outstanding count stay with the
 * owner's thread, which is why each job carries its own copy of the options.
 */
#include "platform/http.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/curl_api.hpp"
#include "platform/settings.hpp"

namespace plat {
namespace {

// Bytes are read as unsigned char, so those from 0x80 up (UTF-8 text) pass; as a negative char
// they would compare below 0x20. Tab, CR and LF count as control characters.
bool has_control_chars(std::string_view s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) return true;
    }
    return false;
}

// Folds ASCII letters only and ignores the locale, which suits header and host names.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string validate(const std::string& url, const HttpHeaders& headers, const HttpOptions& options) {
    if (options.https_only && url.rfind("https://", 0) != 0) return "only https:// addresses are allowed here";
    if (!http_address_allowed(url)) return "only https:// addresses (or http:// to this machine) are allowed";
    if (has_control_chars(url) || url.find(' ') != std::string::npos)
        return "address holds spaces or control characters";
    for (const auto& [name, value] : headers) {
        // A line break in a name or value would start another header line, and a ':' in the name
        // would move the point where the value begins.
        if (name.empty() || has_control_chars(name) || name.find(':') != std::string::npos ||
            has_control_chars(value)) {
            return "invalid header '" + name + "'";
        }
    }
    return {};
}

}  // namespace

// Everything the worker and the owner's thread share. Jobs are held by unique_ptr because libcurl
// keeps raw pointers into them (errbuf, body, the job itself), so a Job must keep its address
// while its handle exists.
struct HttpClient::Impl {
    struct Job {
        uint64_t id = 0;
        std::string url;
        bool post = false;
        std::string body;
        HttpHeaders headers;
        HttpOptions options;
        HttpCallback done;
        // Worker-side state.
        CURL* easy = nullptr;
        curl_slist* header_list = nullptr;
        std::string reply;
        // Set by on_write when it aborts, so that result_of can tell the size cap from other write
        // errors.
        bool too_large = false;
        char errbuf[CURL_ERROR_SIZE] = {};
    };
    struct Done {
        HttpCallback done;
        HttpResponse response;
    };

    HttpOptions options;
    uint64_t next_id = 1;
    std::size_t outstanding = 0;  // owner thread only

    std::mutex mutex;
    std::deque<std::unique_ptr<Job>> incoming;  // guarded by mutex
    std::deque<Done> finished;                  // guarded by mutex
    std::condition_variable finished_changed;
    std::atomic<bool> stop{false};
    CURLM* multi = nullptr;
    std::thread worker;

    // Loaded with the first client, not with the program.
    const CurlApi* api = curl_api();

    // The thread starts in the constructor's body, when all members, api included, are
    // initialised. Without a multi handle no worker exists, and submit() refuses each request.
    Impl() {
        multi = api ? api->multi_init() : nullptr;
        if (multi) worker = std::thread([this] { run(); });
    }

    // The order matters: set stop, wake the worker out of multi_poll, join it, then free the multi
    // handle. The worker still uses that handle until run() has released its active jobs.
    ~Impl() {
        stop = true;
        if (multi) api->multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        if (multi) api->multi_cleanup(multi);
    }

    static size_t on_write(char* data, size_t size, size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        const size_t n = size * count;
        // A reply of exactly the cap passes: with a cap of 10 and 8 bytes held, a chunk of 2 fits
        // and a chunk of 3 aborts.
        if (job->reply.size() + n > job->options.max_reply_bytes) {
            job->too_large = true;
            return 0;  // aborts the transfer
        }
        job->reply.append(data, n);
        return n;
    }

    // Sets up the job's easy handle and adds it to the multi handle; called on the worker thread.
    // On false the job may be half set up, and the caller passes it to finish(), which releases
    // whatever was made.
    bool start(Job& job) {
        job.easy = api->easy_init();
        if (!job.easy) return false;
        CURL* e = job.easy;
        api->easy_setopt(e, CURLOPT_URL, job.url.c_str());
        api->easy_setopt(e, CURLOPT_PRIVATE, &job);
        api->easy_setopt(e, CURLOPT_ERRORBUFFER, job.errbuf);
        api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, job.options.https_only ? "https" : "http,https");
        // A redirect never leads to plain http.
        api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, job.options.follow_redirects ? 1L : 0L);
        api->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.options.ca_file.empty()) {
            // That file alone: the system's certificate folder is not consulted.
            api->easy_setopt(e, CURLOPT_CAINFO, job.options.ca_file.c_str());
            api->easy_setopt(e, CURLOPT_CAPATH, nullptr);
        }
        // libcurl reads these options as variadic arguments of type long, so the casts from int
        // are required.
        api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.options.connect_timeout_ms));
        api->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(job.options.total_timeout_ms));
        // Stops early when the server announces a size over the cap; on_write covers replies whose
        // length isn't announced.
        api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.max_reply_bytes));
        if (!job.options.only_given_headers) api->easy_setopt(e, CURLOPT_USERAGENT, "idle_shooter/" IDLE_VERSION);
        api->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::on_write);
        api->easy_setopt(e, CURLOPT_WRITEDATA, &job);
        if (job.options.only_given_headers) {
            // An empty value removes a header the transfer engine would add.
            job.header_list = api->slist_append(job.header_list, "Accept:");
            job.header_list = api->slist_append(job.header_list, "Expect:");
        }
        if (job.post) {
            bool typed = false;
            for (const auto& h : job.headers) typed = typed || iequals(h.first, "Content-Type");
            // The JSON type is only a default: a caller's own Content-Type, in whatever letter
            // case, replaces it instead of being sent as a second one.
            if (!typed) job.header_list = api->slist_append(job.header_list, "Content-Type: application/json");
            api->easy_setopt(e, CURLOPT_POST, 1L);
            api->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
            // libcurl doesn't copy this buffer, so job.body must stay unchanged until the transfer
            // ends. The size is set separately, so the body may hold zero bytes.
            api->easy_setopt(e, CURLOPT_POSTFIELDS, job.body.c_str());
        }
        for (const auto& [name, value] : job.headers) {
            // libcurl takes "Name:" as an order to drop the header; "Name;" sends it with an empty
            // value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            job.header_list = api->slist_append(job.header_list, line.c_str());
        }
        if (job.header_list) api->easy_setopt(e, CURLOPT_HTTPHEADER, job.header_list);
        return api->multi_add_handle(multi, e) == CURLM_OK;
    }

    // Frees the libcurl side of a job. The easy handle leaves the multi handle before its cleanup,
    // and the header list goes last because the handle refers to it. The pointers are reset, so a
    // second call does nothing.
    void release(Job& job) {
        if (job.easy) {
            api->multi_remove_handle(multi, job.easy);
            api->easy_cleanup(job.easy);
            job.easy = nullptr;
        }
        api->slist_free_all(job.header_list);
        job.header_list = nullptr;
    }

    // Releases the handle first, then publishes the answer under the lock. The notify wakes a
    // poll() that waits for outstanding requests.
    void finish(std::unique_ptr<Job> job, HttpResponse response) {
        release(*job);
        {
            std::lock_guard lock(mutex);
            finished.push_back(Done{std::move(job->done), std::move(response)});
        }
        finished_changed.notify_all();
    }

    // Must run before finish(), since it reads the status from the easy handle. Any status outside
    // 200..299 is an error but keeps its body: a 404 gives status 404, the server's text and "HTTP
    // status 404".
    HttpResponse result_of(Job& job, CURLcode code) {
        HttpResponse r;
        long status = 0;
        api->easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            if (job.too_large || code == CURLE_FILESIZE_EXCEEDED) {
                r.error = "reply larger than " + std::to_string(job.options.max_reply_bytes) + " bytes";
            } else {
                r.error = api->easy_strerror(code);
                if (job.errbuf[0]) r.error += std::string(": ") + job.errbuf;
            }
            return r;  // a cut-off reply is no reply
        }
        r.body = std::move(job.reply);
        if (r.status < 200 || r.status >= 300) r.error = "HTTP status " + std::to_string(r.status);
        return r;
    }

    // The worker's loop: take new jobs, start them, advance the transfers, collect the finished
    // ones, sleep. The active list is local, so no lock is held while libcurl works.
    void run() {
        std::vector<std::unique_ptr<Job>> active;
        while (!stop) {
            std::deque<std::unique_ptr<Job>> fresh;
            {
                std::lock_guard lock(mutex);
                // Swapping keeps the lock short, so submit() doesn't wait while requests are being
                // started.
                fresh.swap(incoming);
            }
            for (auto& job : fresh) {
                if (!start(*job)) {
                    finish(std::move(job), HttpResponse{
                                               0,
                                               {},
                                               "cannot start the request",
                                           });
                    continue;
                }
                active.push_back(std::move(job));
            }
            int running = 0;
            api->multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = api->multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                for (auto it = active.begin(); it != active.end(); ++it) {
                    if ((*it)->easy != msg->easy_handle) continue;
                    std::unique_ptr<Job> job = std::move(*it);
                    active.erase(it);
                    // The result is read out of msg before finish() removes the handle, because
                    // removal invalidates the message.
                    HttpResponse r = result_of(*job, msg->data.result);
                    finish(std::move(job), std::move(r));
                    // The erase has invalidated the iterator, and a handle belongs to one job, so
                    // the search ends here.
                    break;
                }
            }
            // Sleeps until there is socket activity, a wakeup or 200 ms have passed. A wakeup sent
            // just before this call still ends it at once, so a job queued after the swap isn't
            // left waiting.
            api->multi_poll(multi, nullptr, 0, 200, nullptr);
        }
        // Cancelled jobs are released without reaching finished, so their callbacks never run.
        for (auto& job : active) release(*job);
    }
};

namespace {

// To libcurl a total timeout of 0 means no limit, so values that aren't positive are replaced by
// the defaults before they reach it.
HttpOptions sane(HttpOptions o) {
    const HttpOptions d;
    if (o.connect_timeout_ms <= 0) o.connect_timeout_ms = d.connect_timeout_ms;
    if (o.total_timeout_ms <= 0) o.total_timeout_ms = d.total_timeout_ms;
    if (o.max_reply_bytes == 0) o.max_reply_bytes = d.max_reply_bytes;
    return o;
}

}  // namespace

bool http_address_allowed(std::string_view url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    // Plain http crosses no network only to this machine: a loopback host,
    // with no user part that could hide another host.
    const std::string_view rest = url.substr(7);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.rfind("[", 0) == 0) {
        // An IPv6 host holds colons itself, so it is cut after ']' instead: "[::1]:9000" becomes
        // "[::1]". Without a ']' the whole text stays and matches no allowed host.
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return iequals(host, "localhost") || host == "127.0.0.1" || host == "[::1]";
}

HttpOptions http_options(const Settings& settings) {
    HttpOptions o;
    o.connect_timeout_ms = settings.get_int("http_connect_timeout_ms");
    o.total_timeout_ms = settings.get_int("http_total_timeout_ms");
    return sane(o);
}

HttpOptions http_options(eng::World& world) {
    HttpOptions o;
    if (auto* s = world.services().get<Settings>()) o = http_options(*s);
    o.answer_on_next_poll = world.launch().headless;
    return o;
}

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = sane(options);
    if (!impl_->multi) eng::log_error("http: cannot create the transfer engine");
}

HttpClient::~HttpClient() = default;

void HttpClient::set_options(const HttpOptions& options) { impl_->options = sane(options); }
const HttpOptions& HttpClient::options() const { return impl_->options; }

namespace {

// Counts the request as outstanding whether or not it is accepted, because poll() delivers an
// answer for refused ones too and waits on that count.
uint64_t submit(HttpClient::Impl& impl, std::string url, bool post, std::string body, HttpHeaders headers,
                HttpCallback done) {
    auto job = std::make_unique<HttpClient::Impl::Job>();
    job->id = impl.next_id++;
    job->url = std::move(url);
    job->post = post;
    job->body = std::move(body);
    job->headers = std::move(headers);
    job->options = impl.options;
    job->done = std::move(done);
    const uint64_t id = job->id;
    ++impl.outstanding;
    std::string why = impl.multi ? validate(job->url, job->headers, job->options) : "no transfer engine";
    std::lock_guard lock(impl.mutex);
    if (!why.empty()) {
        eng::log_warn("http: request refused: " + why);
        // Needs no notify: the one waiter is poll(), on this same thread.
        impl.finished.push_back({std::move(job->done), HttpResponse{0, {}, std::move(why)}});
        return id;
    }
    impl.incoming.push_back(std::move(job));
    impl.api->multi_wakeup(impl.multi);
    return id;
}

}  // namespace

uint64_t HttpClient::get(std::string url, HttpCallback done, HttpHeaders headers) {
    return submit(*impl_, std::move(url), false, {}, std::move(headers), std::move(done));
}

uint64_t HttpClient::post_json(std::string url, std::string json_body, HttpCallback done, HttpHeaders headers) {
    return submit(*impl_, std::move(url), true, std::move(json_body), std::move(headers), std::move(done));
}

int HttpClient::poll() {
    std::deque<Impl::Done> ready;
    {
        std::unique_lock lock(impl_->mutex);
        // With three requests made, one refused and two running, this waits until finished holds
        // all 3. With none outstanding it returns at once.
        if (impl_->options.answer_on_next_poll) {
            // outstanding counts every request not yet handed over, finished
            // ones included; the owner thread alone changes it.
            impl_->finished_changed.wait(lock, [this] { return impl_->finished.size() >= impl_->outstanding; });
        }
        ready.swap(impl_->finished);
    }
    int ran = 0;
    // The callbacks run without the lock, so they may make new requests, which lock the same
    // mutex. Those answers are left for a later poll(), as ready is already taken.
    for (auto& d : ready) {
        --impl_->outstanding;
        ++ran;
        if (d.done) d.done(std::move(d.response));
    }
    return ran;
}

std::size_t HttpClient::pending() const { return impl_->outstanding; }

}  // namespace plat
