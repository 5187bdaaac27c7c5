#include "combat/Bomb_Trigger.hpp"

#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/world.hpp"

// The collider stays off until the start step, so nothing is hit before the
// spawner has armed the explosion.
void Bomb_Trigger::awake() {
    if (Collider_ == nullptr) Collider_ = node().get<eng::Collider>();
    if (Collider_ != nullptr) Collider_->set_enabled(false);
}

void Bomb_Trigger::start() {
    start_routine(Collider_Window(), "Collider_Window");
    roll_status();
}

eng::Routine Bomb_Trigger::Collider_Window() {
    if (Collider_ != nullptr) Collider_->set_enabled(true);
    co_await eng::wait_seconds(C_Destime);
    if (Collider_ != nullptr) Collider_->set_enabled(false);
}

void Bomb_Trigger::on_trigger_enter(eng::Node& other) {
    const Target_Kind kind = contact_kind(node(), other);
    if (kind == Target_Kind::None || kind == Target_Kind::Des_Box) return;
    POS_EF_ = other.position() + UPPOS_2;
    strike(other, kind, FX_HIT, POS_EF_, POS_EF_);
}
