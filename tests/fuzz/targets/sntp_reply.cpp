// One SNTP reply datagram, as the network-time client checks it.

#include <span>

#include "platform/sntp.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    (void)plat::sntp_parse_reply_ms(std::span<const uint8_t>(data, size), &error);
    return 0;
}
