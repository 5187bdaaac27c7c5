// The start-up notice's entity reply: every one of its six entries is
// read, and what the screen would do with it (the image id inside a request
// path, the link handed to the opener) is checked as the screen checks it.

#include <string>

#include "lobby/WebScreenSettings.hpp"
#include "lobby/opernurl.hpp"
#include "platform/http.hpp"
#include "platform/link_opener.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::quiet_log(), true);
    (void)quiet;
    const std::string_view body = fuzz::as_text(data, size);
    for (int k = 1; k <= 6; ++k) {
        const auto entry = opernurl::parse_entity(body, k);
        if (!entry) return 0;
        (void)web_settings::is_safe_id(entry->image_id);
        (void)plat::is_openable_link(entry->link);
        (void)plat::http_address_allowed(entry->link);
    }
    return 0;
}
