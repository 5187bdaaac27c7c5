/*
 * Holds each collider's outline, filter and trigger flag, and registers it with the PhysicsWorld
 * while enabled. Changes only mark the shape dirty through shape_changed; the world calls shape()
 * when it rebuilds the fixture, at its next step or pick, so several changes in between cost one
 * rebuild.
 */
#include "engine/physics_collider.hpp"

#include <cmath>

#include "engine/physics_internal.hpp"
#include "engine/world.hpp"

namespace eng {

namespace {
std::uint64_t next_collider_serial = 1;  // main thread only, like every behaviour
}

Collider::Collider() : serial_(next_collider_serial++) {}

Collider::~Collider() {
    // Does nothing after on_disable, since remove_collider clears handle_.
    if (handle_ != nullptr) handle_->owner->remove_collider(*this);
}

void Collider::on_enable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->add_collider(*this);
}

void Collider::on_disable() {
    if (handle_ != nullptr) handle_->owner->remove_collider(*this);
}

void Collider::shape_changed() {
    if (handle_ != nullptr) handle_->owner->collider_changed(*this);
}

void Collider::set_filter(CollisionFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    shape_changed();
}

void Collider::set_trigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    shape_changed();
}

void Collider::set_offset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    offset_ = offset;
    shape_changed();
}

BoxCollider::BoxCollider(Vec2 size, bool trigger) : size_(size) {
    if (trigger) set_trigger(true);
}

void BoxCollider::set_size(Vec2 size) {
    // Not checked here: rebuild_shape refuses a half extent below 1e-4 metres, logs a warning and
    // leaves the collider without a fixture.
    size_ = size;
    shape_changed();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size_;
    s.offset = offset();
    return s;
}

CircleCollider::CircleCollider(float radius, bool trigger) : radius_(radius) {
    if (trigger) set_trigger(true);
}

void CircleCollider::set_radius(float radius) {
    radius_ = radius;
    shape_changed();
}

ColliderShape CircleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    // The node's scale is applied later, by its larger axis: radius 0.5 at scale (2, 3) becomes
    // 1.5.
    s.radius = radius_;
    s.offset = offset();
    return s;
}

}  // namespace eng
