#include "engine/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_internal.hpp"
#include "engine/render_types.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace eng {

using detail::PhysBody;
using detail::PhysShape;

namespace {

PhysicsSettings checked(PhysicsSettings s) {
    if (!std::isfinite(s.units_per_meter) || s.units_per_meter <= 0.0f) {
        log_warn("physics: units per metre must be positive; using 1");
        s.units_per_meter = 1.0f;
    }
    if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y)) s.gravity = {0.0f, -9.81f};
    s.velocity_iterations = std::max(1, s.velocity_iterations);
    s.position_iterations = std::max(1, s.position_iterations);
    return s;
}

b2BodyType solver_type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

// Collects every fixture whose box meets the query box.
class CollectHits final : public b2QueryCallback {
public:
    explicit CollectHits(std::vector<b2Fixture*>& out) : out_(out) { out_.clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

// Radius of the rounded part of a shape that counts as inside it: a
// circle's radius; a polygon's skin is a solver margin, not part of the box.
float solid_radius(const b2Shape* shape) { return shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f; }

bool shapes_overlap(const b2Fixture* a, const b2Fixture* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetShape(), 0);
    input.proxyB.Set(b->GetShape(), 0);
    input.transformA = a->GetBody()->GetTransform();
    input.transformB = b->GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float reach = solid_radius(a->GetShape()) + solid_radius(b->GetShape());
    return output.distance < reach + 10.0f * b2_epsilon;
}

// Two colliders meet when each one's mask holds the other's category.
bool filters_meet(const b2Fixture* a, const b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

// A fixture's box now; valid also for a parked body's, which has no proxy.
b2AABB fixture_box(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

// Appends the parked fixtures whose boxes meet the query box.
class CollectResting {
public:
    CollectResting(const b2DynamicTree& tree, std::vector<b2Fixture*>& out) : tree_(tree), out_(out) {}
    bool QueryCallback(std::int32_t proxy) {
        out_.push_back(static_cast<PhysShape*>(tree_.GetUserData(proxy))->fixture);
        return true;
    }

private:
    const b2DynamicTree& tree_;
    std::vector<b2Fixture*>& out_;
};

// `mask`: the querying fixture's; the tree is skipped when it meets no parked category.
void query_resting(PhysicsWorld::Impl& impl, const b2AABB& box, std::uint16_t mask, std::vector<b2Fixture*>& out) {
    if ((impl.resting_categories & mask) == 0) return;
    CollectResting hits(impl.resting, out);
    impl.resting.Query(&hits, box);
}

// Parks bodies the solver has put to sleep: all of them are disabled before
// any is marked asleep again, since dropping a touching contact wakes both
// bodies (two sleeping bodies resting on each other park together).
void park_sleepers(PhysicsWorld::Impl& impl) {
    if (impl.to_park.empty()) return;
    for (PhysBody* pb : impl.to_park) pb->body->SetEnabled(false);
    for (PhysBody* pb : impl.to_park) {
        pb->body->SetAwake(false);
        for (b2Fixture* f = pb->body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            PhysShape* s = impl.shape_of(f);
            s->parked_proxy = impl.resting.CreateProxy(fixture_box(f), s);
            impl.count_resting(f->GetFilterData().categoryBits, true);
        }
        pb->parked = true;
        ++impl.parked_bodies;
    }
    impl.to_park.clear();
}

// Takes a parked fixture out of the resting tree; a body left without parked
// fixtures is no longer parked (it stays asleep, and disabled until its next
// fixture or its removal).
void drop_resting(PhysicsWorld::Impl& impl, PhysShape& s) {
    if (s.parked_proxy == b2_nullNode) return;
    impl.resting.DestroyProxy(s.parked_proxy);
    s.parked_proxy = b2_nullNode;
    impl.count_resting(s.fixture->GetFilterData().categoryBits, false);
    for (b2Fixture* f = s.fixture->GetBody()->GetFixtureList(); f != nullptr; f = f->GetNext())
        if (impl.shape_of(f)->parked_proxy != b2_nullNode) return;
    s.body->parked = false;
    --impl.parked_bodies;
}

// Hands parked bodies back to the solver, awake, with every parked body
// their fixtures touch (which the solver would have woken with them).
void unpark(PhysicsWorld::Impl& impl, PhysBody& first) {
    std::vector<PhysBody*>& work = impl.to_unpark;
    const std::size_t base = work.size();
    work.push_back(&first);
    while (work.size() > base) {
        PhysBody* pb = work.back();
        work.pop_back();
        if (!pb->parked) continue;
        pb->parked = false;
        --impl.parked_bodies;
        for (b2Fixture* f = pb->body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            PhysShape* s = impl.shape_of(f);
            if (s->parked_proxy == b2_nullNode) continue;
            impl.resting.DestroyProxy(s->parked_proxy);
            s->parked_proxy = b2_nullNode;
            impl.count_resting(f->GetFilterData().categoryBits, false);
        }
        pb->body->SetEnabled(true);  // its proxies return; contacts are found at the next step
        pb->body->SetAwake(true);
        for (b2Fixture* f = pb->body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            impl.resting_hits.clear();
            query_resting(impl, fixture_box(f), f->GetFilterData().maskBits, impl.resting_hits);
            for (b2Fixture* h : impl.resting_hits)
                if (!h->IsSensor() && filters_meet(f, h)) work.push_back(impl.shape_of(h)->body);
        }
    }
}

// A solid fixture appears, goes or moves here: the parked bodies it may
// start or stop touching wake, as the solver wakes bodies whose contacts
// begin or end.
void wake_resting_near(PhysicsWorld::Impl& impl, const b2Fixture* f) {
    if (impl.parked_bodies == 0 || f->IsSensor()) return;
    std::vector<b2Fixture*>& hits = impl.near_hits;  // unpark() uses the other lists
    hits.clear();
    query_resting(impl, fixture_box(f), f->GetFilterData().maskBits, hits);
    for (b2Fixture* h : hits) {
        if (h->GetBody() != f->GetBody() && !h->IsSensor() && filters_meet(f, h)) unpark(impl, *impl.shape_of(h)->body);
    }
}

void wake_resting_near_body(PhysicsWorld::Impl& impl, const b2Body* body) {
    if (impl.parked_bodies == 0) return;
    for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) wake_resting_near(impl, f);
}

bool tag_matches(const Node& node, std::span<const std::string_view> tags) {
    if (tags.empty()) return true;
    for (std::string_view t : tags) {
        if (node.tag() == t) return true;
    }
    return false;
}

void walk_register(PhysicsWorld& physics, Node* node, bool bodies) {
    if (!node->active_self() || node->is_destroyed()) return;
    for (const auto& b : node->behaviours()) {
        if (!b->active_and_enabled() || !b->awoken()) continue;
        if (bodies) {
            if (auto* rb = dynamic_cast<RigidBody*>(b.get())) physics.add_body(*rb);
        } else if (auto* c = dynamic_cast<Collider*>(b.get())) {
            physics.add_collider(*c);
        }
    }
    for (Node* c : node->children()) walk_register(physics, c, bodies);
}

}  // namespace

void update_mass(PhysBody& pb) {
    if (pb.body == nullptr || pb.rigid == nullptr || pb.body->GetType() != b2_dynamicBody) return;
    pb.body->ResetMassData();
    b2MassData md;
    pb.body->GetMassData(&md);
    const float mass = pb.rigid->mass();
    if (md.mass > 0.0f) {
        const float ratio = mass / md.mass;
        md.I *= ratio;
        md.mass = mass;
    } else {
        md.mass = mass;
        md.center.SetZero();
        md.I = 0.0f;
    }
    pb.body->SetMassData(&md);
}

PhysicsWorld::Impl::Impl(const PhysicsSettings& s) : settings(s), solver(to_solver(s.gravity, s.units_per_meter)) {}

// ---------------------------------------------------------------- set-up

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : world_(world), impl_(std::make_unique<Impl>(checked(settings))) {
    world_.services().set<PhysicsWorld>(this);
    // Bodies first, so colliders already enabled find theirs at once.
    const std::vector<Node*> roots = world_.roots();
    for (Node* r : roots) walk_register(*this, r, true);
    for (Node* r : roots) walk_register(*this, r, false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& s : impl_->shapes)
        if (s) s->collider->handle_ = nullptr;
    for (auto& b : impl_->bodies) {
        if (!b) continue;
        RigidBody* rb = b->rigid;
        rb->velocity_ = from_solver(b->body->GetLinearVelocity(), impl_->settings.units_per_meter);
        rb->angular_velocity_ = rad_to_deg(b->body->GetAngularVelocity());
        rb->handle_ = nullptr;
    }
    world_.services().remove_if_same<PhysicsWorld>(this);
}

PhysicsWorld* PhysicsWorld::of(World& world) { return world.services().get<PhysicsWorld>(); }

PhysicsWorld& install_physics(World& world, PhysicsSettings settings) {
    // The old system leaves first, so its colliders can join the new one.
    world.set_physics(nullptr);
    auto physics = std::make_unique<PhysicsWorld>(world, settings);
    PhysicsWorld& ref = *physics;
    world.set_physics(std::move(physics));
    return ref;
}

Vec2 PhysicsWorld::gravity() const { return impl_->settings.gravity; }

void PhysicsWorld::set_gravity(Vec2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return;
    impl_->settings.gravity = gravity;
    impl_->solver.SetGravity(to_solver(gravity, impl_->settings.units_per_meter));
}

float PhysicsWorld::units_per_meter() const { return impl_->settings.units_per_meter; }

// ---------------------------------------------------------------- registry

void PhysicsWorld::add_body(RigidBody& rb) {
    if (rb.handle_ != nullptr) return;
    const float upm = impl_->settings.units_per_meter;
    Node& node = rb.node();
    b2BodyDef def;
    def.type = solver_type(rb.type_);
    def.position = to_solver(node.position(), upm);
    def.angle = deg_to_rad(node.rotation());
    def.linearVelocity = to_solver(rb.velocity_, upm);
    def.angularVelocity = deg_to_rad(rb.angular_velocity_);
    def.gravityScale = rb.gravity_scale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angular_drag_;
    def.fixedRotation = rb.freeze_rotation_;

    auto pb = std::make_unique<PhysBody>();
    pb->owner = this;
    pb->rigid = &rb;
    pb->node = &node;
    pb->units_per_meter = upm;
    pb->body = impl_->solver.CreateBody(&def);
    pb->synced = true;
    pb->synced_position = node.position();
    pb->synced_rotation = node.rotation();
    rb.handle_ = pb.get();
    update_mass(*pb);
    pb->slot = impl_->bodies.size();
    impl_->bodies.push_back(std::move(pb));
    // Its node's colliders move onto it at the next step.
    for (const auto& b : node.behaviours()) {
        const auto* c = dynamic_cast<const Collider*>(b.get());
        if (c != nullptr && c->handle_ != nullptr) c->handle_->dirty = true;
    }
}

void PhysicsWorld::remove_body(RigidBody& rb, bool node_intact) {
    PhysBody* pb = rb.handle_;
    if (pb == nullptr) return;
    const float upm = impl_->settings.units_per_meter;
    rb.velocity_ = from_solver(pb->body->GetLinearVelocity(), upm);
    rb.angular_velocity_ = rad_to_deg(pb->body->GetAngularVelocity());
    // A collected pickup goes straight from the resting tree, without
    // rejoining the broad phase first.
    for (b2Fixture* f = pb->body->GetFixtureList(); f != nullptr; f = f->GetNext())
        drop_resting(*impl_, *impl_->shape_of(f));
    wake_resting_near_body(*impl_, pb->body);
    const auto release = [pb](PhysShape* s) {
        if (s != nullptr && s->body == pb) {
            s->fixture = nullptr;  // destroyed with the body
            s->body = nullptr;
            s->dirty = true;
        }
    };
    // Only colliders of its own node are built on it.
    if (node_intact) {
        for (const auto& b : pb->node->behaviours()) {
            const auto* c = dynamic_cast<const Collider*>(b.get());
            if (c != nullptr) release(c->handle_);
        }
    } else {
        for (auto& s : impl_->shapes) release(s.get());
    }
    impl_->solver.DestroyBody(pb->body);
    rb.handle_ = nullptr;
    impl_->bodies[pb->slot].reset();
    ++impl_->removed_bodies;
}

void PhysicsWorld::body_changed(RigidBody& rb) {
    PhysBody* pb = rb.handle_;
    if (pb == nullptr) return;
    unpark(*impl_, *pb);
    b2Body* body = pb->body;
    if (body->GetType() != solver_type(rb.type_)) {
        body->SetType(solver_type(rb.type_));
        pb->force.SetZero();  // as the solver drops its forces on a change of type
    }
    body->SetGravityScale(rb.gravity_scale_);
    body->SetLinearDamping(rb.drag_);
    body->SetAngularDamping(rb.angular_drag_);
    body->SetFixedRotation(rb.freeze_rotation_);
    update_mass(*pb);
    if (body->GetType() != b2_staticBody) detail::wake(*pb);
}

void PhysicsWorld::add_collider(Collider& c) {
    if (c.handle_ != nullptr) return;
    auto s = std::make_unique<PhysShape>();
    s->owner = this;
    s->collider = &c;
    s->serial = c.serial();
    s->node = &c.node();
    s->node_id = c.node().id();
    s->dirty = true;
    c.handle_ = s.get();
    s->slot = impl_->shapes.size();
    impl_->shapes.push_back(std::move(s));
}

void PhysicsWorld::remove_collider(Collider& c) {
    PhysShape* s = c.handle_;
    if (s == nullptr) return;
    // Its overlaps end: an exit for each whose enter was sent, unless a node is destroyed.
    for (auto it = impl_->pairs.begin(); it != impl_->pairs.end();) {
        if (it->first.first != s->serial && it->first.second != s->serial) {
            ++it;
            continue;
        }
        const Impl::Pair& p = it->second;
        if (p.enter_sent) {
            Node* a = world_.by_id(p.node_a);
            Node* b = world_.by_id(p.node_b);
            if (a != nullptr && b != nullptr && !a->is_destroyed() && !b->is_destroyed()) {
                impl_->events.push_back({false, it->first, p.node_a, p.node_b});
            }
        }
        it = impl_->pairs.erase(it);
    }
    if (s->fixture != nullptr && s->body != nullptr) {
        PhysBody* pb = s->body;
        drop_resting(*impl_, *s);
        wake_resting_near(*impl_, s->fixture);
        pb->body->DestroyFixture(s->fixture);
        s->fixture = nullptr;
        update_mass(*pb);
    }
    if (s->own) impl_->solver.DestroyBody(s->own->body);
    c.handle_ = nullptr;
    impl_->shapes[s->slot].reset();
    ++impl_->removed_shapes;
}

void PhysicsWorld::collider_changed(Collider& c) {
    if (c.handle_ != nullptr) c.handle_->dirty = true;
}

// ---------------------------------------------------------------- stepping

namespace {

// Teleports the body when code moved its node since the last sync; a parked
// body wakes, and parked bodies it leaves or reaches wake too.
void teleport(PhysicsWorld::Impl& impl, PhysBody& pb, Vec2 p, float r);

void follow_node(PhysicsWorld::Impl& impl, PhysBody& pb) {
    const Vec2 p = pb.node->position();
    const float r = pb.node->rotation();
    if (pb.synced && p == pb.synced_position && r == pb.synced_rotation) return;
    teleport(impl, pb, p, r);
}

void teleport(PhysicsWorld::Impl& impl, PhysBody& pb, Vec2 p, float r) {
    unpark(impl, pb);
    wake_resting_near_body(impl, pb.body);
    pb.body->SetTransform(to_solver(p, pb.units_per_meter), deg_to_rad(r));
    wake_resting_near_body(impl, pb.body);
    if (pb.body->GetType() != b2_staticBody) detail::wake(pb);
    pb.synced = true;
    pb.synced_position = p;
    pb.synced_rotation = r;
}

}  // namespace

namespace {

// Builds the fixture of a collider on the body it belongs to now.
void rebuild_shape(PhysicsWorld::Impl& impl, PhysShape& s) {
    const float upm = impl.settings.units_per_meter;
    if (s.fixture != nullptr && s.body != nullptr) {
        PhysBody* old = s.body;
        unpark(impl, *old);
        wake_resting_near(impl, s.fixture);
        old->body->DestroyFixture(s.fixture);
        s.fixture = nullptr;
        update_mass(*old);
    }
    s.body = nullptr;
    s.dirty = false;

    RigidBody* rb = s.node->get<RigidBody>();
    if (rb != nullptr && rb->physics_handle() != nullptr) {
        if (s.own) {
            impl.solver.DestroyBody(s.own->body);
            s.own.reset();
        }
        s.body = rb->physics_handle();
    }
    if (s.body == nullptr) {
        if (!s.own) {
            auto own = std::make_unique<PhysBody>();
            own->owner = s.owner;
            own->node = s.node;
            own->units_per_meter = upm;
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = to_solver(s.node->position(), upm);
            def.angle = deg_to_rad(s.node->rotation());
            own->body = impl.solver.CreateBody(&def);
            own->synced = true;
            own->synced_position = s.node->position();
            own->synced_rotation = s.node->rotation();
            s.own = std::move(own);
        }
        s.body = s.own.get();
    }

    const ColliderShape outline = s.collider->shape();
    const Vec2 scale = s.node->scale();
    s.built_scale = scale;
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const b2Vec2 centre = to_solver({outline.offset.x * scale.x, outline.offset.y * scale.y}, upm);
    constexpr float kMinExtent = 1e-4f;  // metres; smaller outlines are refused

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (outline.kind == ColliderShape::Kind::Box) {
        const float hw = outline.size.x * sx * 0.5f / upm;
        const float hh = outline.size.y * sy * 0.5f / upm;
        if (!std::isfinite(hw) || !std::isfinite(hh) || hw < kMinExtent || hh < kMinExtent ||
            !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
            log_warn("physics: box collider on '" + s.node->name() + "' has no area; it collides with nothing");
            return;
        }
        box.SetAsBox(hw, hh, centre, 0.0f);
        def.shape = &box;
    } else {
        const float r = outline.radius * std::max(sx, sy) / upm;
        if (!std::isfinite(r) || r < kMinExtent || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
            log_warn("physics: circle collider on '" + s.node->name() + "' has no area; it collides with nothing");
            return;
        }
        circle.m_radius = r;
        circle.m_p = centre;
        def.shape = &circle;
    }
    def.density = 1.0f;
    def.friction = 0.4f;
    def.restitution = 0.0f;
    def.isSensor = s.collider->is_trigger();
    s.trigger = def.isSensor;
    def.filter.categoryBits = s.collider->filter().category;
    def.filter.maskBits = s.collider->filter().mask;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&s);
    unpark(impl, *s.body);
    s.fixture = s.body->body->CreateFixture(&def);
    update_mass(*s.body);
    wake_resting_near(impl, s.fixture);
}

template <class T>
void squeeze_removed(std::vector<std::unique_ptr<T>>& list, std::size_t& removed) {
    if (removed == 0) return;
    removed = 0;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->slot = i;
}

// Bodies follow nodes moved by code; colliders changed since the last step
// are rebuilt; a dynamic body that has lost or gained its last fixture leaves
// or rejoins the solver's islands; forces added since go to the solver.
void prepare_world(PhysicsWorld::Impl& impl) {
    squeeze_removed(impl.bodies, impl.removed_bodies);
    squeeze_removed(impl.shapes, impl.removed_shapes);
    for (auto& b : impl.bodies) {
        follow_node(impl, *b);
        if (b->parked && b->body->IsAwake()) unpark(impl, *b);  // woken by a push or a new velocity
    }
    for (auto& s : impl.shapes) {
        if (s->node->is_destroyed()) continue;
        if (!s->dirty && s->node->scale() != s->built_scale) s->dirty = true;
        if (s->dirty) rebuild_shape(impl, *s);
        if (s->own) follow_node(impl, *s->own);
    }
    for (auto& b : impl.bodies) {
        const bool free = b->body->GetType() == b2_dynamicBody && b->body->GetFixtureList() == nullptr;
        if (free != b->free) {
            b->free = free;
            b->sleep_time = 0.0f;  // a body that joins the solver keeps the solver's own count
            b->body->SetEnabled(!free);
        }
        // The solver keeps a force until its next step; a free body's waits in its PhysBody.
        if (!free && (b->force.x != 0.0f || b->force.y != 0.0f)) {
            b->body->ApplyForceToCenter(b->force, false);
            b->force.SetZero();
        }
    }
}

// One step of a free body, as the solver's island step does it for a body
// with no contacts and no joints: gravity and forces, damping, the speed
// limits of one step, then the sleep count. Float for float the same, so a
// body moves alike whether it has colliders that touch nothing or none.
void step_free_body(PhysBody& pb, const b2World& solver, float h) {
    b2Body* b = pb.body;
    if (!b->IsAwake()) {
        pb.force.SetZero();
        pb.sleep_time = 0.0f;
        return;
    }
    const float mass = b->GetMass();
    const float inv_mass = 1.0f / mass;
    const b2Vec2 gravity = solver.GetGravity();
    b2Vec2 c = b->GetWorldCenter();
    float a = b->GetAngle();
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();  // no inertia without fixtures: torque cannot turn it
    v += h * inv_mass * (b->GetGravityScale() * mass * gravity + pb.force);
    v *= 1.0f / (1.0f + h * b->GetLinearDamping());
    w *= 1.0f / (1.0f + h * b->GetAngularDamping());
    pb.force.SetZero();

    const b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        const float ratio = b2_maxTranslation / translation.Length();
        v *= ratio;
    }
    const float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
        const float ratio = b2_maxRotation / b2Abs(rotation);
        w *= ratio;
    }
    c += h * v;
    a += h * w;
    b->SetTransform(c, a);
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);

    if (!solver.GetAllowSleeping()) return;
    constexpr float lin_tol_sqr = b2_linearSleepTolerance * b2_linearSleepTolerance;
    constexpr float ang_tol_sqr = b2_angularSleepTolerance * b2_angularSleepTolerance;
    if (!b->IsSleepingAllowed() || w * w > ang_tol_sqr || b2Dot(v, v) > lin_tol_sqr) {
        pb.sleep_time = 0.0f;
    } else {
        pb.sleep_time += h;
        if (pb.sleep_time >= b2_timeToSleep) {
            b->SetAwake(false);
            pb.sleep_time = 0.0f;
        }
    }
}

}  // namespace

void PhysicsWorld::fixed_step(float dt) {
    Impl& impl = *impl_;
    const float upm = impl.settings.units_per_meter;
    prepare_world(impl);
    if (dt > 0.0f && std::isfinite(dt)) {
        impl.solver.Step(dt, impl.settings.velocity_iterations, impl.settings.position_iterations);
        for (auto& b : impl.bodies) {
            if (b->free) step_free_body(*b, impl.solver, dt);
        }
    }

    // Moving bodies drive their nodes; bodies the solver has put to sleep
    // park, and solid ones still moving wake the parked bodies they reach.
    std::vector<PhysBody*>& reached = impl.to_unpark;
    for (auto& b : impl.bodies) {
        b2Body* body = b->body;
        if (body->GetType() == b2_staticBody) continue;
        if (!body->IsAwake()) {
            if (!b->parked && !b->free && body->GetType() == b2_dynamicBody) impl.to_park.push_back(b.get());
            continue;
        }
        if (impl.parked_bodies != 0 && !b->parked && !b->free) {
            for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                if (f->IsSensor()) continue;
                impl.resting_hits.clear();
                query_resting(impl, f->GetAABB(0), f->GetFilterData().maskBits, impl.resting_hits);
                for (b2Fixture* h : impl.resting_hits)
                    if (!h->IsSensor() && filters_meet(f, h)) reached.push_back(impl.shape_of(h)->body);
            }
        }
        Node& node = *b->node;
        node.set_position(from_solver(body->GetPosition(), upm));
        node.set_rotation(rad_to_deg(body->GetAngle()));
        b->synced = true;
        b->synced_position = node.position();
        b->synced_rotation = node.rotation();
    }
    while (!reached.empty()) {
        PhysBody* pb = reached.back();
        reached.pop_back();
        unpark(impl, *pb);
    }
    park_sleepers(impl);
    // Standalone colliders below a moving node follow it before contacts are found.
    for (auto& s : impl.shapes) {
        if (s->own && !s->node->is_destroyed()) follow_node(impl, *s->own);
    }

    // Trigger overlaps now.
    Impl::PairTable& now = impl.scratch_pairs;
    now.clear();
    for (auto& s : impl.shapes) {
        if (s->fixture == nullptr || !s->trigger || s->node->is_destroyed()) continue;
        const b2AABB box = s->body->parked ? fixture_box(s->fixture) : s->fixture->GetAABB(0);
        CollectHits hits(impl.query_hits);
        impl.solver.QueryAABB(&hits, box);
        query_resting(impl, box, s->fixture->GetFilterData().maskBits, impl.query_hits);
        for (b2Fixture* f : impl.query_hits) {
            PhysShape* o = impl.shape_of(f);
            if (o == nullptr || o == s.get() || o->body == s->body || o->node->is_destroyed()) continue;
            if (!filters_meet(s->fixture, f) || !shapes_overlap(s->fixture, f)) continue;
            const bool s_first = s->serial < o->serial;
            const Impl::Key key = s_first ? Impl::Key{s->serial, o->serial} : Impl::Key{o->serial, s->serial};
            Impl::Pair pair;
            pair.node_a = s_first ? s->node_id : o->node_id;
            pair.node_b = s_first ? o->node_id : s->node_id;
            now.append(key, pair);
        }
    }
    now.settle();
    // Ended overlaps, then new ones, each in pair order.
    for (const auto& [key, pair] : impl.pairs) {
        if (now.count(key) != 0 || !pair.enter_sent) continue;
        Node* a = world_.by_id(pair.node_a);
        Node* b = world_.by_id(pair.node_b);
        if (a == nullptr || b == nullptr || a->is_destroyed() || b->is_destroyed()) continue;
        impl.events.push_back({false, key, pair.node_a, pair.node_b});
    }
    for (auto& [key, pair] : now) {
        auto old = impl.pairs.find(key);
        if (old != impl.pairs.end()) {
            pair.enter_sent = old->second.enter_sent;
        } else {
            impl.events.push_back({true, key, pair.node_a, pair.node_b});
        }
    }
    impl.pairs.swap(now);
}

namespace {

void deliver(Node& receiver, Node& other, bool enter) {
    const auto& list = receiver.behaviours();
    // Index loop: a handler may add behaviours. Disabled behaviours are told
    // too (as with messages), so one can switch itself on in response.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (receiver.is_destroyed() || !receiver.active_in_hierarchy()) return;
        Behaviour* b = list[i].get();
        if (!b->awoken()) continue;
        if (enter) {
            b->on_trigger_enter(other);
        } else {
            b->on_trigger_exit(other);
        }
    }
}

}  // namespace

void PhysicsWorld::dispatch_contacts() {
    Impl& impl = *impl_;
    // Handlers may end overlaps (an exit joins the next round) but cannot
    // start new ones, so this settles; the bound is only a guard.
    for (int round = 0; round < 8 && !impl.events.empty(); ++round) {
        impl.dispatching.clear();
        impl.dispatching.swap(impl.events);
        for (const Impl::Event& e : impl.dispatching) {
            Node* a = world_.by_id(e.node_a);
            Node* b = world_.by_id(e.node_b);
            if (a == nullptr || b == nullptr) continue;
            if (e.enter) {
                auto it = impl.pairs.find(e.key);
                if (it == impl.pairs.end() || it->second.enter_sent) continue;
                if (a->is_destroyed() || b->is_destroyed()) continue;
                it->second.enter_sent = true;
            }
            deliver(*a, *b, e.enter);
            deliver(*b, *a, e.enter);
        }
    }
    impl.dispatching.clear();
}

// ---------------------------------------------------------------- queries

Node* PhysicsWorld::pick(Vec2 world_point, std::span<const std::string_view> tags) {
    Impl& impl = *impl_;
    prepare_world(impl);
    const float upm = impl.settings.units_per_meter;
    const b2Vec2 p = to_solver(world_point, upm);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return nullptr;
    b2AABB box;
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    CollectHits hits(impl.query_hits);
    impl.solver.QueryAABB(&hits, box);
    query_resting(impl, box, 0xFFFF, impl.query_hits);  // a tap takes any collider

    Node* best = nullptr;
    float best_depth = 0.0f;
    int best_order = 0;
    for (b2Fixture* f : impl.query_hits) {
        PhysShape* s = impl.shape_of(f);
        if (s == nullptr || s->node->is_destroyed() || !s->node->active_in_hierarchy()) continue;
        if (!tag_matches(*s->node, tags) || !f->TestPoint(p)) continue;
        Node* n = s->node;
        const Sprite* sprite = n->get<Sprite>();
        const int order = sprite != nullptr ? sprite->sorting_order() : 0;
        const float depth = n->depth();
        const bool better = best == nullptr || depth > best_depth || (depth == best_depth && order > best_order) ||
                            (depth == best_depth && order == best_order && n->id() > best->id());
        if (better) {
            best = n;
            best_depth = depth;
            best_order = order;
        }
    }
    return best;
}

Node* PhysicsWorld::pick_screen(Vec2 screen_point, std::span<const std::string_view> tags) {
    if (const Camera* cam = Camera::main(world_)) return pick(cam->screen_to_world(screen_point), tags);
    // The default camera: one world unit per screen unit, centred on the origin.
    const Vec2 world_point{screen_point.x - static_cast<float>(kVirtualWidth) * 0.5f,
                           static_cast<float>(kVirtualHeight) * 0.5f - screen_point.y};
    return pick(world_point, tags);
}

bool PhysicsWorld::overlapping(const Collider& a, const Collider& b) const {
    const auto key = a.serial() < b.serial() ? Impl::Key{a.serial(), b.serial()} : Impl::Key{b.serial(), a.serial()};
    return impl_->pairs.count(key) != 0;
}

std::size_t PhysicsWorld::overlap_count() const { return impl_->pairs.size(); }

std::size_t PhysicsWorld::body_count() const { return static_cast<std::size_t>(impl_->solver.GetBodyCount()); }

std::size_t PhysicsWorld::collider_count() const { return impl_->shapes.size() - impl_->removed_shapes; }

std::size_t PhysicsWorld::resting_body_count() const { return impl_->parked_bodies; }

std::size_t PhysicsWorld::contact_count() const { return static_cast<std::size_t>(impl_->solver.GetContactCount()); }

std::size_t PhysicsWorld::awake_body_count() const {
    return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](const auto& b) {
        return b && b->body->GetType() != b2_staticBody && b->body->IsAwake();
    }));
}

}  // namespace eng
