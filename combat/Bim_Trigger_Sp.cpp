#include "combat/Bim_Trigger_Sp.hpp"

#include "combat/IEnemy.hpp"
#include "combat/Shot_Feedback.hpp"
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
    Pass_Number = 0;
    start_routine(Life(), "Life");
}

eng::Routine Bim_Trigger_Sp::Life() {
    co_await eng::wait_seconds(2.0f);
    node().destroy();
}

void Bim_Trigger_Sp::on_trigger_enter(eng::Node& other) {
    if (node().is_destroyed() || other.is_destroyed()) return;
    const Target_Kind kind = target_kind(other.tag());
    if (kind == Target_Kind::None) return;
    IShotFeedback* fb = shot_feedback(world());
    POS_EF_ = node().position();
    if (kind == Target_Kind::Des_Box) {
        if (fb != nullptr) fb->Make_Fx_Hit_Desbox(POS_EF_);
        node().destroy();
        return;
    }
    if (!FX_HIT.empty() && (fb == nullptr || fb->Check_Effect_2D())) {
        const float rot = node().rotation();
        spawn_effect(world(), FX_HIT, POS_EF_, &rot);
    }
    if (kind == Target_Kind::Enemy && SP_TYPE > 0) {
        if (IEnemy* enemy = other.get<IEnemy>()) enemy->Condition_Hit(SP_TYPE);
    }
    Check_Pass();
}

void Bim_Trigger_Sp::Check_Pass() {
    const int r = world().random().range(0, 101);
    if (r >= Pass_Number) {
        node().destroy();
    } else {
        Pass_Number -= 1;
    }
}
