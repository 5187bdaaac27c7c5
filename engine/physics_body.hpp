#pragma once

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {

namespace detail {
struct PhysBody;
}

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts; drives its node
    Kinematic,  // moved by its velocity only; follows its node when code moves it
    Static,     // never moves by itself; follows its node
};

// A body in the 2D physics world for this node's colliders. Values are in
// world units (the PhysicsWorld scales them for the solver). Without an
// installed PhysicsWorld the values are kept and the body does nothing.
//
// Sync rule: before each fixed step a node moved by code since the last
// step teleports its body (velocity kept); after the step a dynamic or
// kinematic body writes its position and rotation back to the node.
class RigidBody : public Behaviour {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic);
    ~RigidBody() override;

    BodyType type() const { return type_; }
    void set_type(BodyType type);
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float scale);
    // Linear drag: velocity loses about drag x dt of itself per step.
    float drag() const { return drag_; }
    void set_drag(float drag);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float drag);
    // Mass of the whole body whatever the collider sizes (default 1);
    // non-positive or non-finite values are refused.
    float mass() const { return mass_; }
    void set_mass(float mass);
    bool freeze_rotation() const { return freeze_rotation_; }
    void set_freeze_rotation(bool freeze);

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angular_velocity() const;
    void set_angular_velocity(float degrees_per_second);
    // Acts during the next fixed step only (velocity gains force / mass x 0.02 s).
    void add_force(Vec2 force);
    // Changes the velocity at once by impulse / mass.
    void add_impulse(Vec2 impulse);

    // True while the body is in a physics world.
    bool simulated() const { return handle_ != nullptr; }
    detail::PhysBody* physics_handle() const { return handle_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;
    void apply_settings();

    detail::PhysBody* handle_ = nullptr;
    BodyType type_;
    float gravity_scale_ = 1.0f;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    float mass_ = 1.0f;
    bool freeze_rotation_ = false;
    Vec2 velocity_{};  // kept while not simulated
    float angular_velocity_ = 0.0f;
};

}  // namespace eng
