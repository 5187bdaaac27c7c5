/*
 * Opens libcurl at run time and hands out one table of its functions. The first curl_api() call
 * runs load(), which opens the library, looks up each function and then starts curl; the table is
 * given out only when all of that worked. A failure is remembered in the same way, so later calls
 * return nullptr without trying again.
 */
#include "platform/curl_api.hpp"

#include <dlfcn.h>

#include <string>

#include "engine/log.hpp"

namespace plat {
namespace {

// The library's name by its ABI (unchanged since curl 7.16).
constexpr const char* kLibrary = "libcurl.so.4";

// Adds a name it cannot find to `missing` instead of stopping, so one log line can list them all,
// separated by commas.
template <typename F>
bool resolve(void* lib, const char* name, F& into, std::string& missing) {
    into = reinterpret_cast<F>(dlsym(lib, name));
    if (into == nullptr) missing += std::string(missing.empty() ? "" : ", ") + name;
    return into != nullptr;
}

const CurlApi* load() {
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a transfer; RTLD_LOCAL
    // keeps curl's symbols out of the lookups of libraries loaded later.
    void* lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        const char* why = dlerror();
        eng::log_error(std::string("http: cannot load ") + kLibrary + ": " + (why ? why : "unknown error"));
        return nullptr;
    }
    // Static, because the pointer returned below must outlive this call.
    static CurlApi api{};
    decltype(&curl_global_init) global_init = nullptr;
    std::string missing;
    resolve(lib, "curl_global_init", global_init, missing);
    resolve(lib, "curl_easy_init", api.easy_init, missing);
    resolve(lib, "curl_easy_setopt", api.easy_setopt, missing);
    resolve(lib, "curl_easy_getinfo", api.easy_getinfo, missing);
    resolve(lib, "curl_easy_strerror", api.easy_strerror, missing);
    resolve(lib, "curl_easy_cleanup", api.easy_cleanup, missing);
    resolve(lib, "curl_multi_init", api.multi_init, missing);
    resolve(lib, "curl_multi_add_handle", api.multi_add_handle, missing);
    resolve(lib, "curl_multi_remove_handle", api.multi_remove_handle, missing);
    resolve(lib, "curl_multi_perform", api.multi_perform, missing);
    resolve(lib, "curl_multi_info_read", api.multi_info_read, missing);
    resolve(lib, "curl_multi_poll", api.multi_poll, missing);
    resolve(lib, "curl_multi_wakeup", api.multi_wakeup, missing);
    resolve(lib, "curl_multi_cleanup", api.multi_cleanup, missing);
    resolve(lib, "curl_slist_append", api.slist_append, missing);
    resolve(lib, "curl_slist_free_all", api.slist_free_all, missing);
    if (!missing.empty()) {
        eng::log_error(std::string("http: ") + kLibrary + " is too old (it lacks " + missing + ")");
        return nullptr;
    }
    // Runs before the table is handed out, since curl has to be initialised before its other
    // functions are used.
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        eng::log_error("http: the transfer library does not start");
        return nullptr;
    }
    return &api;
}

}  // namespace

const CurlApi* curl_api() {
    // The language runs this initialiser once, and other threads calling meanwhile wait for it, so
    // load() needs no lock.
    static const CurlApi* const api = load();
    return api;
}

}  // namespace plat
