// What a coupon service's answer grants: the body goes through the coupon
// manager's own handling on the real lobby (the shop's product packs, the
// check-in's timer reset, gems to the wallet, the panel's messages), then a
// few frames run. Every input starts from the same new game: the record is
// put back and the lobby rebuilt on it.

#include <cstdlib>
#include <optional>
#include <string>

#include "data/GameData.hpp"
#include "lobby/Services_Frame.hpp"
#include "shop/CouponManager.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Shop_Frame.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tests/progression/screen_fixture.hpp"

namespace {

struct CouponLobby : screen_test::Screens {
    GameData start;
    CouponLobby() : Screens({lobby::build_services_part, shop::build_shop_part, shop::build_coupon_part}) {
        start = record();
    }
};

CouponLobby& coupon_lobby() {
    static const bool quiet = (fuzz::quiet_log(), true);
    (void)quiet;
    static CouponLobby made;
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > CouponManager::kMaxAnswerBytes) return 0;  // the client refuses longer answers
    CouponLobby& l = coupon_lobby();
    l.record() = l.start;
    l.open();
    CouponManager* coupons = CouponManager::instance;
    if (coupons == nullptr) std::abort();
    coupons->HandleResult(CouponManager::ReadResponse(fuzz::as_text(data, size)));
    l.frames(3);
    return 0;
}
