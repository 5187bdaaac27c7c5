#pragma once

#include <cstdint>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {

namespace detail {
struct PhysShape;
}

// Outline of a collider in its node's local units (before the node's scale).
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size{1.0f, 1.0f};  // box
    float radius = 0.5f;    // circle
    Vec2 offset{};          // centre relative to the node
};

// Which colliders meet: two do when each one's mask holds the other's
// category (solid contacts and trigger overlaps alike). The default meets
// everything.
struct CollisionFilter {
    static constexpr std::uint16_t kDefaultCategory = 0x0001;
    std::uint16_t category = kDefaultCategory;
    std::uint16_t mask = 0xFFFF;
    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

// A 2D collider, solid or trigger. A collider on a node with an enabled
// RigidBody is part of that body; any other collider gets its own static
// body that follows its node (also a child of a moving body).
//
// Trigger contacts: whenever a trigger overlaps another collider (solid or
// trigger, any body types), every behaviour on both nodes gets
// on_trigger_enter(other) once, at the first fixed step that finds the
// overlap (also when a collider is switched on over an existing overlap),
// and on_trigger_exit(other) once when it ends: they move apart, or a
// collider is disabled or its node deactivated. A destroyed node's
// overlaps end silently. Colliders of one body never report each other.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 offset);
    CollisionFilter filter() const { return filter_; }
    void set_filter(CollisionFilter filter);

    virtual ColliderShape shape() const = 0;
    // Unique per collider, in creation order.
    std::uint64_t serial() const { return serial_; }
    // True while the collider is in a physics world.
    bool registered() const { return handle_ != nullptr; }

    void on_enable() override;
    void on_disable() override;

protected:
    // Subclasses call this when their outline changes.
    void shape_changed();

private:
    friend class PhysicsWorld;
    detail::PhysShape* handle_ = nullptr;
    std::uint64_t serial_;
    bool trigger_ = false;
    Vec2 offset_{};
    CollisionFilter filter_{};
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}, bool trigger = false);
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);
    ColliderShape shape() const override;

private:
    Vec2 size_;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, bool trigger = false);
    float radius() const { return radius_; }
    void set_radius(float radius);
    ColliderShape shape() const override;

private:
    float radius_;
};

}  // namespace eng
