// The coupon service's answer: read as the answer record, and its members
// read as the reward number the panel would grant.

#include <string>

#include "shop/CouponManager.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::quiet_log(), true);
    (void)quiet;
    const std::string_view body = fuzz::as_text(data, size);
    (void)CouponManager::ParseReward(body);
    const auto answer = CouponManager::ReadResponse(body);
    if (!answer) return 0;
    if (answer->reward) (void)CouponManager::ParseReward(*answer->reward);
    if (answer->result) (void)CouponManager::ParseReward(*answer->result);
    return 0;
}
