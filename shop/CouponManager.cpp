/*
 * Sends a coupon code to the configured service and turns the answer into a reward or a failure on
 * the coupon panel. SendCoupon starts the Send routine, which signs the fields, posts them through
 * Coupon_Link and waits. Answered then checks the transfer, ReadResponse parses the body and
 * HandleResult picks the outcome. The ids in waiting_ tie open requests to this manager: on
 * destroy they are orphaned in the link, and a later manager's update takes their answers through
 * the same Answered path.
 */
#include "shop/CouponManager.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/Global_GameData.hpp"
#include "platform/crypto.hpp"
#include "platform/http.hpp"
#include "platform/json.hpp"
#include "platform/settings.hpp"
#include "shop/Coupon_Link.hpp"
#include "shop/Coupon_Mornbrook.hpp"

eng::Instance<CouponManager> CouponManager::instance;

namespace {

// Registers the keys before handing the settings out, so callers can read them at once. Null when
// the world has no settings service.
plat::Settings* settings_of(eng::World& world) {
    plat::Settings* s = world.services().get<plat::Settings>();
    if (s != nullptr) CouponManager::register_keys(*s);
    return s;
}

// Verified HTTPS only, no redirect (a redirect would carry the signed code
// elsewhere), only the agreed header, a finite wait and a small answer.
plat::HttpOptions coupon_options(eng::World& world, const plat::Settings* s) {
    plat::HttpOptions o = plat::http_options(world);
    int timeout = s != nullptr ? s->get_int(CouponManager::kTimeoutKey) : 0;
    // A missing, zero or negative setting falls back to the default, which keeps the wait finite.
    if (timeout <= 0) timeout = CouponManager::kDefaultTimeoutMs;
    o.total_timeout_ms = timeout;
    // Connecting may not outlast the whole request: with a total of 5000 ms, a connect limit of
    // 10000 becomes 5000.
    o.connect_timeout_ms = std::min(o.connect_timeout_ms, timeout);
    o.max_reply_bytes = CouponManager::kMaxAnswerBytes;
    o.https_only = true;
    o.follow_redirects = false;
    o.only_given_headers = true;
    if (s != nullptr) o.ca_file = s->get_string(CouponManager::kCaFileKey);
    return o;
}

// A member's text: strings as they are, integers in decimal, anything else
// as its JSON text (which no caller takes for a code or a number).
std::string text_of(const plat::Json& v) {
    if (v.is_string()) return v.get<std::string>();
    // Tested before the signed case so that values above the signed 64-bit range keep their
    // digits. A reward sent as 500 or as "500" ends up as the same text.
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return plat::json_dump(v);
}

// The code is compared with the service's result and also passed to the panel as the failure
// reason; log_line goes to the log only.
struct Refusal {
    const char* code;
    const char* log_line;
};
constexpr Refusal kRefusals[] = {{"already_used", "이미 사용한 쿠폰"},
                                 {"sold_out", "쿠폰 수량 소진"},
                                 {"not_found", "쿠폰 없음"},
                                 {"invalid_hash", "보안 오류 (해시 불일치)"},
                                 {"expired", "쿠폰 만료됨"}};

}  // namespace

void CouponManager::register_keys(plat::Settings& s) {
    // The secret's key stands for all four, which are registered together, so repeated calls do
    // nothing.
    if (s.is_registered(kSecretKey)) return;
    s.register_key(kUrlKey, "");
    s.register_key(kSecretKey, "", true);
    s.register_key(kTimeoutKey, kDefaultTimeoutMs);
    s.register_key(kCaFileKey, "");
}

void CouponManager::awake() {
    registration_.enter(world(), this);
    if (plat::Settings* s = settings_of(world())) url = s->get_string(kUrlKey);
    // An empty or absent APPID leaves appId at its earlier value.
    if (Global_GameData* g = Global_GameData::instance; g != nullptr && !g->APPID.empty()) appId = g->APPID;
}

void CouponManager::on_destroy() {
    // Requests still out outlive this lobby: the next one grants their answers.
    if (Coupon_Link* link = Coupon_Link::instance) {
        // Send removes an id before handling its answer, so only requests not yet handled are
        // orphaned here.
        for (const uint64_t id : waiting_) link->orphan(id);
    }
    waiting_.clear();
}

void CouponManager::update() {
    Coupon_Link* link = Coupon_Link::instance;
    // Orphans also wait while a scene is pending, for the reason given in Send: a reward must not
    // go to a record about to be replaced.
    if (link == nullptr || link->in_flight() == 0 || !world().pending_scene().empty()) return;
    // Their overlay went with their lobby; this lobby never showed one for them.
    for (plat::HttpResponse& r : link->take_orphans()) Answered(std::move(r));
}

void CouponManager::SendCoupon(std::string userId, std::string coupon) {
    start_routine(Send(std::move(userId), std::move(coupon)), "SendCoupon");
}

// The strings are taken by value so that they live in the routine itself, which outlasts the call
// that started it.
eng::Routine CouponManager::Send(std::string userId, std::string coupon) {
    TLoadingStart();
    plat::Settings* s = settings_of(world());
    std::string secret = s != nullptr ? s->get_string(kSecretKey) : std::string();
    if (url.empty() || secret.empty()) {
        // The loading overlay is already up, so this early exit has to close it as well.
        TLoadingEnd();
        eng::log_error("쿠폰 서버 오류: the coupon service's address or secret is not set");
        FailReward("server");
        co_return;
    }
    CouponRequest request{userId, coupon, appId, {}};
    // Order matters, and there are no separators: "u1", "AB", "app" and secret "k" are hashed as
    // "u1ABappk". The request carries the hash, not the secret.
    std::string signed_text = userId + coupon + appId + secret;
    request.hash = GenerateHash(signed_text);
    // The secret is not left in freed memory.
    plat::wipe(signed_text);
    plat::wipe(secret);
    const uint64_t id = Coupon_Link::ensure(world()).post(url, WriteRequest(request), coupon_options(world(), s));
    // Recorded before the routine first suspends, so a destroy during the wait finds the id.
    waiting_.push_back(id);
    // Not while this lobby is about to be replaced (a cloud load): its wallet
    // is the old record's, so the answer waits for the lobby that comes.
    co_await eng::wait_until([this, id] {
        // The link is looked up again on each poll instead of being held across the suspension.
        const Coupon_Link* link = Coupon_Link::instance;
        return link != nullptr && link->answered(id) && world().pending_scene().empty();
    });
    // Must come before Answered, or a destroy could orphan a request whose answer is already
    // taken.
    std::erase(waiting_, id);
    std::optional<plat::HttpResponse> response = Coupon_Link::instance->take(id);
    TLoadingEnd();
    if (response) Answered(std::move(*response));
}

void CouponManager::Answered(plat::HttpResponse&& response) {
    // The body is read only after a good transfer; any other response ends as "server", whatever
    // it carries.
    if (!response.ok()) {
        eng::log_error("쿠폰 서버 오류: " + eng::outside_text(response.error));
        FailReward("server");
        return;
    }
    eng::log_info("서버 응답: " + eng::outside_text(response.body));
    HandleResult(ReadResponse(response.body));
}

// The 32 digest bytes become 64 hex characters.
std::string CouponManager::GenerateHash(std::string_view input) { return plat::to_hex(plat::sha256(input)); }

void CouponManager::HandleResult(const std::optional<CouponResponse>& response) {
    if (!response) {
        eng::log_error("응답 파싱 실패");
        FailReward("fail");
        return;
    }
    const std::optional<std::string>& result = response->result;
    if (result && *result == "success") {
        // A success without a reward member becomes empty text, which ParseReward rejects, so
        // nothing is granted.
        const std::string reward = response->reward.value_or(std::string());
        eng::log_info("쿠폰 성공! 보상: " + eng::outside_text(reward));
        GiveReward(reward);
        return;
    }
    // The match is exact, including case. A missing result matches no row and ends as "unknown",
    // while an unreadable body has already ended as "fail".
    for (const Refusal& r : kRefusals) {
        if (result && *result == r.code) {
            eng::log_info(r.log_line);
            FailReward(r.code);
            return;
        }
    }
    eng::log_warn("알 수 없는 응답");
    FailReward("unknown");
}

void CouponManager::GiveReward(const std::string& reward) {
    eng::log_info("보상 지급 처리: " + eng::outside_text(reward));
    const std::optional<int> n = ParseReward(reward);
    if (!n) {
        // The service counted the code as used: worth a line for support.
        eng::log_error("coupon: the reward '" + eng::outside_text(reward) + "' is not a whole number; nothing granted");
        return;
    }
    if (Coupon_Mornbrook* panel = Coupon_Mornbrook::instance) {
        panel->CouponSucceed(*n);
    } else {
        eng::log_error("coupon: no coupon panel to grant reward " + std::to_string(*n));
    }
}

// Without a panel the reason is dropped, since there is nowhere to show it.
void CouponManager::FailReward(const std::string& string_error) {
    if (Coupon_Mornbrook* panel = Coupon_Mornbrook::instance) panel->CouponFailed(string_error);
}

void CouponManager::TLoadingStart() {
    if (Coupon_Mornbrook* panel = Coupon_Mornbrook::instance) panel->toLoading_Start();
}

void CouponManager::TLoadingEnd() {
    if (Coupon_Mornbrook* panel = Coupon_Mornbrook::instance) panel->toLoading_End();
}

std::string CouponManager::WriteRequest(const CouponRequest& r) {
    return plat::json_string_object({{"userId", r.userId}, {"coupon", r.coupon}, {"appId", r.appId}, {"hash", r.hash}});
}

// Nothing is returned for a body that does not parse or is not an object. Absent members stay
// unset, which lets HandleResult tell a missing result from an unreadable answer.
std::optional<CouponManager::CouponResponse> CouponManager::ReadResponse(std::string_view body) {
    const std::optional<plat::Json> json = plat::json_parse(body, nullptr, kMaxAnswerBytes);
    if (!json || !json->is_object()) return std::nullopt;
    CouponResponse r;
    if (auto it = json->find("result"); it != json->end()) r.result = text_of(*it);
    if (auto it = json->find("reward"); it != json->end()) r.reward = text_of(*it);
    return r;
}

// Accepts an optional sign and decimal digits only: "+12" gives 12, while "", "-", " 5" and "12.5"
// give nothing.
std::optional<int> CouponManager::ParseReward(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps a long digit string from overflowing value. The limit is one above
        // INT_MAX so that "-2147483648" gets through; the same digits without the minus are
        // rejected by the final range test.
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    return static_cast<int>(value);
}
