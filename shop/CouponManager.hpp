#pragma once
// The coupon service's client on the lobby: signs the typed code with the
// player id and the app id, POSTs it over verified HTTPS and turns the answer
// into a reward number or a failure code for the coupon panel.
//
// Wire format (agreed with the service): the body is one JSON object with the
// string members "userId", "coupon", "appId", "hash" in that order; "hash" is
// the lower-case hex SHA-256 of userId + coupon + appId + the shared secret.
// The answer is an object with "result" and, on "success", "reward".
//
// Settings: "coupon_url" (https:// only), "coupon_secret" (no default, never
// logged, shown or written anywhere), "coupon_timeout_ms" (default 20 s),
// "coupon_ca_file" (a PEM file to trust instead of the system's store, for a
// private service; empty by default). Without an address or a secret nothing
// is sent and the panel shows "ERROR : server".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "engine/routine.hpp"

namespace plat {
class Settings;
struct HttpOptions;
struct HttpResponse;
}  // namespace plat

class CouponManager : public eng::Behaviour {
public:
    static eng::Instance<CouponManager> instance;

    static constexpr const char* kUrlKey = "coupon_url";
    static constexpr const char* kSecretKey = "coupon_secret";
    static constexpr const char* kTimeoutKey = "coupon_timeout_ms";
    static constexpr const char* kCaFileKey = "coupon_ca_file";
    static constexpr int kDefaultTimeoutMs = 20000;
    // The answer is two short members; anything longer is no answer of the service.
    static constexpr std::size_t kMaxAnswerBytes = 16u * 1024u;

    struct CouponRequest {
        std::string userId;
        std::string coupon;
        std::string appId;
        std::string hash;
    };
    // A member missing from the answer reads as absent.
    struct CouponResponse {
        std::optional<std::string> result;
        std::optional<std::string> reward;
    };

    std::string url;                   // the service's endpoint, from "coupon_url"
    std::string appId = "APPID AUTO";  // the app's id (Global_GameData::APPID) once created

    static void register_keys(plat::Settings& settings);

    void awake() override;
    void on_destroy() override;
    // Takes the answers of requests whose lobby has gone since.
    void update() override;

    // Starts one request routine: overlay on, sign, send, wait, overlay off,
    // then the answer's handling.
    void SendCoupon(std::string userId, std::string coupon);
    // Lower-case hexadecimal SHA-256 of the input's bytes.
    static std::string GenerateHash(std::string_view input);
    // nullopt: the body was no answer record ("fail").
    void HandleResult(const std::optional<CouponResponse>& response);
    void GiveReward(const std::string& reward);
    void FailReward(const std::string& string_error);
    void TLoadingStart();
    void TLoadingEnd();

    // The request body, members in the agreed order.
    static std::string WriteRequest(const CouponRequest& request);
    // The answer record of a body: nullopt unless it is one JSON object.
    // "result" and "reward" keep their text; a number is written as its
    // decimal text, so an integer reward is read like its text form.
    static std::optional<CouponResponse> ReadResponse(std::string_view body);
    // A signed 32-bit decimal integer ("-", "+" and digits only), else nullopt.
    static std::optional<int> ParseReward(std::string_view text);

private:
    eng::Routine Send(std::string userId, std::string coupon);
    void Answered(plat::HttpResponse&& response);

    std::vector<uint64_t> waiting_;  // requests of this manager still out
    eng::Registration<CouponManager> registration_;
};
