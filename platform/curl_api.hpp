#pragma once
// Private to platform/ (it pulls in curl's header): libcurl's functions,
// loaded with the first HTTP client rather than with the program, so a run
// that makes no request maps neither curl nor the TLS, name and login
// libraries it brings (about 4 MB of their pages in the window's memory).

#include <curl/curl.h>

namespace plat {

struct CurlApi {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// The library, loaded and initialised once for the process (any thread);
// nullptr, with the reason logged once, when it is missing or lacks a
// function. It stays loaded to the end: curl keeps global state and
// threads may still be in it.
const CurlApi* curl_api();

}  // namespace plat
