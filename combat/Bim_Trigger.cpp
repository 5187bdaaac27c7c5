/*
 * Drives a bullet or thrown bomb from its first push to its end, which comes from a contact, a
 * timer or the Cant_Pass message. start gives the impulses and starts one timer. on_trigger_enter
 * then sorts what was touched: nothing of interest, a box, or a target that is either struck or
 * answered with an explosion. After a strike, check_pass gets Pass_Number.
 */
#include "combat/Bim_Trigger.hpp"

#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"

Bim_Trigger::Bim_Trigger() { on_message("Cant_Pass", &Bim_Trigger::Cant_Pass); }

void Bim_Trigger::Cant_Pass() { node().destroy(); }

void Bim_Trigger::awake() {
    if (rg == nullptr) rg = node().get<eng::RigidBody>();
}

void Bim_Trigger::start() {
    if (SP_TYPE > 0) roll_status();
    if (rg != nullptr) {
        rg->add_impulse(right_of(node()) * Speed);
        if (Bool_Bomb_Throw) rg->add_impulse(eng::Vec2{0.0f, 1.0f} * Speed_Up);
    }
    if (Bool_Bomb_Throw) {
        start_routine(Throw_Timer(Bomb_Time), "Throw_Timer");
    } else {
        start_routine(Life(2.0f), "Life");
    }
}

eng::Routine Bim_Trigger::Life(float seconds) {
    co_await eng::wait_seconds(seconds);
    node().destroy();
}

eng::Routine Bim_Trigger::Throw_Timer(float seconds) {
    co_await eng::wait_seconds(seconds);
    arm_explosion(FX_HIT, node().position());
    node().destroy();
}

void Bim_Trigger::Explode(eng::Vec2 at) {
    // arm_explosion can return null; the bullet is removed either way.
    if (IAttack* a = arm_explosion(FX_HIT, at)) {
        if (SP_TYPE > 0) a->SetSp(SP_TYPE, Persent_Sp);
        if (Bool_Divive_Dam) a->SET_DIDIVE_DAM(Divive_Dam);
    }
    node().destroy();
}

void Bim_Trigger::on_trigger_enter(eng::Node& other) {
    const Target_Kind kind = contact_kind(node(), other);
    if (kind == Target_Kind::None) return;
    POS_EF_ = Skill_Not_move_Bool ? other.position() : node().position();
    if (kind == Target_Kind::Des_Box) {
        hit_box(node());
        return;
    }
    // Boxes were dealt with above, so a bomb that touches one does not explode by this path.
    if (Bomb_Type) {
        Explode(POS_EF_);
        return;
    }
    strike(other, kind, FX_HIT, POS_EF_, POS_EF_ + UPPOS_2);
    check_pass(node(), Pass_Number);
}
