/*
 * Sends coupon requests through one HTTP client and holds each answer under its request id until
 * somebody takes it. post creates the client on first use, update polls it every frame, and
 * polling is what moves finished answers into arrived_. take and take_orphans then remove them,
 * which also lowers the count of requests in flight.
 */
#include "shop/Coupon_Link.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"

eng::Instance<Coupon_Link> Coupon_Link::instance;

Coupon_Link& Coupon_Link::ensure(eng::World& world) {
    // The lookup comes first, so later calls get the existing link back.
    if (Coupon_Link* link = world.services().get<Coupon_Link>()) return *link;
    eng::Node* root = world.create("Coupon_Link");
    root->set_persistent();
    return *root->add<Coupon_Link>();
}

Coupon_Link::Coupon_Link() = default;
Coupon_Link::~Coupon_Link() = default;

void Coupon_Link::awake() { registration_.enter(world(), this); }

void Coupon_Link::update() {
    if (http_) http_->poll();
}

uint64_t Coupon_Link::post(const std::string& url, std::string body, const plat::HttpOptions& options) {
    if (!http_) {
        http_ = std::make_unique<plat::HttpClient>(options);
    } else {
        http_->set_options(options);
    }
    // Answers come only through poll(), never inside post_json, so the slot
    // is filled before any answer can look at it.
    auto slot = std::make_shared<uint64_t>(0);
    const uint64_t id =
        http_->post_json(url, std::move(body), [this, slot](plat::HttpResponse&& r) { arrived_[*slot] = std::move(r); },
                         {{"Content-Type", "application/json"}});
    *slot = id;
    ++asked_;
    return id;
}

std::optional<plat::HttpResponse> Coupon_Link::take(uint64_t id) {
    auto it = arrived_.find(id);
    if (it == arrived_.end()) return std::nullopt;
    plat::HttpResponse r = std::move(it->second);
    arrived_.erase(it);
    orphans_.erase(id);
    --asked_;
    return r;
}

std::vector<plat::HttpResponse> Coupon_Link::take_orphans() {
    std::vector<plat::HttpResponse> out;
    for (auto it = orphans_.begin(); it != orphans_.end();) {
        // take erases the id from orphans_, so the iterator steps on before the call; otherwise it
        // would point at an erased element.
        const uint64_t id = *it++;
        if (auto r = take(id)) out.push_back(std::move(*r));
    }
    return out;
}
