#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/systems.hpp"
#include "engine/vec2.hpp"

namespace eng {

class Collider;
class Node;
class RigidBody;
class World;

struct PhysicsSettings {
    Vec2 gravity{0.0f, -9.81f};  // world units per second squared
    // World units per solver metre: the solver is happiest with objects of
    // 0.1 to 10 metres, so a world measured in screen units would use ~100.
    float units_per_meter = 1.0f;
    int velocity_iterations = 8;
    int position_iterations = 3;
};

// The 2D physics of one World, on Box2D. Installed with install_physics();
// it is then the world's PhysicsSystem and the PhysicsWorld service.
// Rigid bodies and colliders register themselves while enabled.
class PhysicsWorld final : public PhysicsSystem {
public:
    // Registers itself as the world's PhysicsWorld service and picks up the
    // bodies and colliders already enabled.
    explicit PhysicsWorld(World& world, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The installed one, or nullptr.
    static PhysicsWorld* of(World& world);

    void fixed_step(float dt) override;
    void dispatch_contacts() override;

    Vec2 gravity() const;
    void set_gravity(Vec2 gravity);
    float units_per_meter() const;

    // The top-most enabled collider's node at a world point, among nodes whose
    // tag is in `tags` (any tag when empty): highest node depth, then highest
    // sprite sorting order, then the newest node. Triggers count. nullptr when
    // nothing matches.
    Node* pick(Vec2 world_point, std::span<const std::string_view> tags = {});
    Node* pick(Vec2 world_point, std::initializer_list<std::string_view> tags) {
        return pick(world_point, std::span<const std::string_view>(tags.begin(), tags.size()));
    }
    // The same for a point of the virtual screen, through the main camera
    // (or the default camera when there is none).
    Node* pick_screen(Vec2 screen_point, std::span<const std::string_view> tags = {});
    Node* pick_screen(Vec2 screen_point, std::initializer_list<std::string_view> tags) {
        return pick_screen(screen_point, std::span<const std::string_view>(tags.begin(), tags.size()));
    }

    // State readable by tests and debug tools.
    bool overlapping(const Collider& a, const Collider& b) const;
    std::size_t overlap_count() const;
    std::size_t body_count() const;      // solver bodies, standalone collider bodies included
    std::size_t collider_count() const;  // registered colliders
    // Bodies the next step has to move: awake dynamic and kinematic ones.
    // A body at rest falls asleep and leaves this count until something wakes it.
    std::size_t awake_body_count() const;
    // Sleeping dynamic bodies held out of the solver's broad phase (no
    // contacts, met by no moving box) until something wakes them.
    std::size_t resting_body_count() const;
    std::size_t contact_count() const;  // the solver's contacts, touching or not

    // Used by RigidBody and Collider.
    struct Impl;
    void add_body(RigidBody& body);
    // `node_intact` false from the body's destructor, when its node's other
    // components may already be gone.
    void remove_body(RigidBody& body, bool node_intact = true);
    void add_collider(Collider& collider);
    void remove_collider(Collider& collider);
    void collider_changed(Collider& collider);
    void body_changed(RigidBody& body);

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
};

// Makes a PhysicsWorld the world's physics system (replacing any other)
// and returns it.
PhysicsWorld& install_physics(World& world, PhysicsSettings settings = {});

}  // namespace eng
