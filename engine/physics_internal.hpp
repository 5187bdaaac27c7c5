#pragma once
// Private to engine/ (it pulls in Box2D): solver-side records shared by the
// physics sources only.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics_world.hpp"
#include "engine/vec2.hpp"

namespace eng {
namespace detail {

struct PhysShape;

// One solver body: a RigidBody's, or the static body of one collider
// standing without a RigidBody.
struct PhysBody {
    PhysicsWorld* owner = nullptr;
    b2Body* body = nullptr;
    RigidBody* rigid = nullptr;  // nullptr for a standalone collider body
    Node* node = nullptr;
    float units_per_meter = 1.0f;
    // The node transform as last written or followed, to tell when code moved it.
    bool synced = false;
    Vec2 synced_position{};
    float synced_rotation = 0.0f;
    // Forces added since the last step (solver units), handed to the solver
    // or to the engine's own integration at the next step.
    b2Vec2 force{0.0f, 0.0f};
    // A dynamic body without fixtures touches nothing: the solver holds it
    // disabled and the engine integrates it with the solver's own formulas,
    // which spares it an island of its own in every step.
    bool free = false;
    float sleep_time = 0.0f;  // while free
    // A dynamic body the solver put to sleep is held out of the solver's
    // broad phase (disabled, its fixtures in the world's resting tree) until
    // something wakes it: moving shots and bodies then never meet it there,
    // and it costs the step no contacts. Waking it (its awake flag set)
    // hands it back at the next step.
    bool parked = false;
    std::size_t slot = 0;  // its place in Impl::bodies
};

// Wakes the body and starts its sleep count again, as the solver's SetAwake does.
inline void wake(PhysBody& pb) {
    pb.body->SetAwake(true);
    pb.sleep_time = 0.0f;
}

struct PhysShape {
    PhysicsWorld* owner = nullptr;
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    Node* node = nullptr;
    std::uint64_t node_id = 0;
    PhysBody* body = nullptr;       // the body holding the fixture
    std::unique_ptr<PhysBody> own;  // when standalone
    b2Fixture* fixture = nullptr;
    std::int32_t parked_proxy = b2_nullNode;  // in the resting tree while its body is parked
    bool trigger = false;                     // as built, so the trigger pass reads no collider
    bool dirty = true;
    Vec2 built_scale{1.0f, 1.0f};
    std::size_t slot = 0;  // its place in Impl::shapes
};

}  // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsSettings& s);

    PhysicsSettings settings;
    b2World solver;
    std::vector<std::unique_ptr<detail::PhysBody>> bodies;   // RigidBody bodies
    std::vector<std::unique_ptr<detail::PhysShape>> shapes;  // registered colliders
    // A removed body or collider leaves a null in its list, squeezed out at
    // the next step: a frame that removes many does not move the lists for each.
    std::size_t removed_bodies = 0, removed_shapes = 0;

    // Current trigger overlaps by (smaller serial, larger serial).
    struct Pair {
        std::uint64_t node_a = 0;
        std::uint64_t node_b = 0;
        bool enter_sent = false;  // an exit follows only an enter that was sent
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // Overlaps sorted by key in a vector: the set is rebuilt every fixed step,
    // and reused storage spares a tree node per overlap per step.
    struct PairTable {
        using Row = std::pair<Key, Pair>;
        using iterator = std::vector<Row>::iterator;
        using const_iterator = std::vector<Row>::const_iterator;
        std::vector<Row> rows;  // sorted, keys unique (after settle())

        iterator begin() { return rows.begin(); }
        iterator end() { return rows.end(); }
        const_iterator begin() const { return rows.begin(); }
        const_iterator end() const { return rows.end(); }
        std::size_t size() const { return rows.size(); }
        void clear() { rows.clear(); }
        void swap(PairTable& other) { rows.swap(other.rows); }
        iterator erase(iterator it) { return rows.erase(it); }
        const_iterator find(const Key& key) const {
            auto it =
                std::lower_bound(rows.begin(), rows.end(), key, [](const Row& r, const Key& k) { return r.first < k; });
            return it != rows.end() && it->first == key ? it : rows.end();
        }
        iterator find(const Key& key) { return rows.begin() + (std::as_const(*this).find(key) - rows.cbegin()); }
        std::size_t count(const Key& key) const { return find(key) != rows.end() ? 1 : 0; }
        // While collecting: append freely, then settle() sorts and drops repeats
        // (a pair found from both of its shapes carries the same values).
        void append(const Key& key, const Pair& pair) { rows.emplace_back(key, pair); }
        void settle() {
            std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.first < b.first; });
            rows.erase(
                std::unique(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.first == b.first; }),
                rows.end());
        }
    };
    PairTable pairs;

    struct Event {
        bool enter = true;
        Key key{};
        std::uint64_t node_a = 0;
        std::uint64_t node_b = 0;
    };
    std::vector<Event> events;
    std::vector<Event> dispatching;  // reused buffer
    PairTable scratch_pairs;
    std::vector<b2Fixture*> query_hits;

    // The fixtures of parked bodies, by their boxes (fattened by the tree's margin).
    b2DynamicTree resting;
    std::size_t parked_bodies = 0;
    // Parked fixtures by category bit, so a query whose mask holds none of
    // the parked categories (a shot's, a pickup's) skips the tree.
    std::array<std::uint32_t, 16> resting_by_bit{};
    std::uint16_t resting_categories = 0;
    void count_resting(std::uint16_t category, bool add) {
        for (int bit = 0; bit < 16; ++bit) {
            if ((category & (1u << bit)) == 0) continue;
            auto& n = resting_by_bit[static_cast<std::size_t>(bit)];
            n = add ? n + 1 : n - 1;
            if (n != 0) resting_categories = static_cast<std::uint16_t>(resting_categories | (1u << bit));
            else resting_categories = static_cast<std::uint16_t>(resting_categories & ~(1u << bit));
        }
    }
    std::vector<detail::PhysBody*> to_park;
    std::vector<detail::PhysBody*> to_unpark;
    std::vector<b2Fixture*> resting_hits;
    std::vector<b2Fixture*> near_hits;

    detail::PhysShape* shape_of(b2Fixture* f) const {
        return reinterpret_cast<detail::PhysShape*>(f->GetUserData().pointer);
    }
};

// Solver conversions (the solver works in metres and radians).
inline b2Vec2 to_solver(Vec2 v, float units_per_meter) { return {v.x / units_per_meter, v.y / units_per_meter}; }
inline Vec2 from_solver(const b2Vec2& v, float units_per_meter) {
    return {v.x * units_per_meter, v.y * units_per_meter};
}
inline float deg_to_rad(float degrees) { return degrees * (b2_pi / 180.0f); }
inline float rad_to_deg(float radians) { return radians * (180.0f / b2_pi); }

// Mass of a dynamic body set to its RigidBody's, whatever the fixture sizes.
void update_mass(detail::PhysBody& body);

}  // namespace eng
