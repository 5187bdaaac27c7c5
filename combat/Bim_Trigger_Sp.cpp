/*
 * Flies a bullet that puts a status on enemies and sends no damage itself. start pushes it and
 * starts a 2 second life; a contact goes through contact_kind, then the hit effect, the status and
 * at last check_pass.
 */
#include "combat/Bim_Trigger_Sp.hpp"

#include "combat/IEnemy.hpp"
#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"

Bim_Trigger_Sp::Bim_Trigger_Sp() {
    on_message("Cant_Pass", &Bim_Trigger_Sp::Cant_Pass);
    on_message("Set_Bullet", &Bim_Trigger_Sp::Set_Bullet);
}

void Bim_Trigger_Sp::Cant_Pass() { node().destroy(); }
void Bim_Trigger_Sp::Set_Bullet() { Pass_Number = 0; }

void Bim_Trigger_Sp::awake() {
    if (rg == nullptr) rg = node().get<eng::RigidBody>();
}

void Bim_Trigger_Sp::start() {
    if (rg != nullptr) rg->add_impulse(right_of(node()) * Speed);
    // Overwrites whatever was set before the start step, so check_pass works from 0.
    Pass_Number = 0;
    start_routine(Life(), "Life");
}

eng::Routine Bim_Trigger_Sp::Life() {
    co_await eng::wait_seconds(2.0f);
    node().destroy();
}

void Bim_Trigger_Sp::on_trigger_enter(eng::Node& other) {
    const Target_Kind kind = contact_kind(node(), other);
    if (kind == Target_Kind::None) return;
    POS_EF_ = node().position();
    if (kind == Target_Kind::Des_Box) {
        hit_box(node());
        return;
    }
    spawn_hit_effect(world(), FX_HIT, POS_EF_, node().rotation());
    // A shield gets the effect above but no status.
    if (kind == Target_Kind::Enemy && SP_TYPE > 0) {
        if (IEnemy* enemy = other.get<IEnemy>()) enemy->Condition_Hit(SP_TYPE);
    }
    check_pass(node(), Pass_Number);
}
