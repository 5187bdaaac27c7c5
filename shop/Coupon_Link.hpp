#pragma once
// Carries the coupon requests across scene loads. The web client lives on a
// persistent object, so an answer that arrives after its lobby was rebuilt
// (a cloud load reloads the lobby) is not dropped with the old lobby: it is
// kept until a coupon manager takes it, and the service's redemption is
// granted in the lobby that is there then.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "platform/http.hpp"

namespace eng {
class World;
}

class Coupon_Link : public eng::Behaviour {
public:
    static eng::Instance<Coupon_Link> instance;

    // The world's link, made on a persistent root of its own the first time.
    static Coupon_Link& ensure(eng::World& world);

    Coupon_Link();
    ~Coupon_Link() override;
    void awake() override;
    // Hands the answers finished since the last frame to their slots.
    void update() override;

    // POSTs `body` as JSON with these options; the answer comes on a later frame.
    uint64_t post(const std::string& url, std::string body, const plat::HttpOptions& options);
    bool answered(uint64_t id) const { return arrived_.count(id) != 0; }
    std::optional<plat::HttpResponse> take(uint64_t id);
    // The asker of `id` is gone: its answer goes to whoever calls take_orphans.
    void orphan(uint64_t id) { orphans_.insert(id); }
    // Answers, arrived, whose askers are gone, in the order asked.
    std::vector<plat::HttpResponse> take_orphans();
    // Requests sent and not yet taken.
    std::size_t in_flight() const { return asked_; }

private:
    std::unique_ptr<plat::HttpClient> http_;
    std::map<uint64_t, plat::HttpResponse> arrived_;
    std::set<uint64_t> orphans_;
    std::size_t asked_ = 0;
    eng::Registration<Coupon_Link> registration_;
};
