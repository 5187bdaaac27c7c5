/*
 * Keeps a body's settings and motion, and passes them to the PhysicsWorld that simulates it.
 * Accepted values are stored in the fields first, so they last without a world, and add_body reads
 * them when the body is enabled. handle_ is non-null only while a world holds the body, and it
 * decides whether a call reaches the solver. Forces and impulses are not stored, so without a
 * handle they are dropped.
 */
#include "engine/physics_body.hpp"

#include <cmath>

#include "engine/physics_internal.hpp"
#include "engine/world.hpp"

namespace eng {

RigidBody::RigidBody(BodyType type) : type_(type) {}

RigidBody::~RigidBody() {
    // The node's behaviour list may be partly torn down here, so false makes remove_body search
    // the world's own shape list instead.
    if (handle_ != nullptr) handle_->owner->remove_body(*this, false);
}

void RigidBody::on_enable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->add_body(*this);
}

void RigidBody::on_disable() {
    if (handle_ != nullptr) handle_->owner->remove_body(*this);
}

void RigidBody::apply_settings() {
    if (handle_ != nullptr) handle_->owner->body_changed(*this);
}

void RigidBody::set_type(BodyType type) {
    type_ = type;
    apply_settings();
}

void RigidBody::set_gravity_scale(float scale) {
    if (!std::isfinite(scale)) return;
    gravity_scale_ = scale;
    apply_settings();
}

void RigidBody::set_drag(float drag) {
    // A negative drag could speed the body up: a step scales velocity by 1 / (1 + dt x drag),
    // about 0.99 for drag 0.5 and dt 0.02.
    if (!std::isfinite(drag) || drag < 0.0f) return;
    drag_ = drag;
    apply_settings();
}

void RigidBody::set_angular_drag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) return;
    angular_drag_ = drag;
    apply_settings();
}

void RigidBody::set_mass(float mass) {
    if (!std::isfinite(mass) || mass <= 0.0f) return;
    mass_ = mass;
    apply_settings();
}

void RigidBody::set_freeze_rotation(bool freeze) {
    freeze_rotation_ = freeze;
    apply_settings();
}

Vec2 RigidBody::velocity() const {
    // remove_body saves the solver's last velocity here, so a body enabled again goes on at that
    // speed.
    if (handle_ == nullptr) return velocity_;
    return from_solver(handle_->body->GetLinearVelocity(), handle_->units_per_meter);
}

void RigidBody::set_velocity(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    velocity_ = v;
    if (handle_ == nullptr) return;
    handle_->body->SetLinearVelocity(to_solver(v, handle_->units_per_meter));
    // Needed for a zero velocity too, which the solver sets without waking the body.
    if (type_ != BodyType::Static) detail::wake(*handle_);
}

float RigidBody::angular_velocity() const {
    if (handle_ == nullptr) return angular_velocity_;
    return rad_to_deg(handle_->body->GetAngularVelocity());
}

void RigidBody::set_angular_velocity(float degrees_per_second) {
    if (!std::isfinite(degrees_per_second)) return;
    angular_velocity_ = degrees_per_second;
    if (handle_ == nullptr) return;
    handle_->body->SetAngularVelocity(deg_to_rad(degrees_per_second));
    if (type_ != BodyType::Static) detail::wake(*handle_);
}

void RigidBody::add_force(Vec2 force) {
    if (handle_ == nullptr || type_ != BodyType::Dynamic) return;
    if (!std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // Summed for the next step, so a body the engine integrates takes it
    // alike; it wakes a sleeping body now, as the solver's own call would.
    if (!handle_->body->IsAwake()) handle_->body->SetAwake(true);
    handle_->force += to_solver(force, handle_->units_per_meter);
}

void RigidBody::add_impulse(Vec2 impulse) {
    if (handle_ == nullptr || type_ != BodyType::Dynamic) return;
    if (!std::isfinite(impulse.x) || !std::isfinite(impulse.y)) return;
    // With mass 2, an impulse of 6 adds 3 to the velocity; true wakes a sleeping body.
    handle_->body->ApplyLinearImpulseToCenter(to_solver(impulse, handle_->units_per_meter), true);
}

}  // namespace eng
