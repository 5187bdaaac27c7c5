#include "combat/Bim_Trigger.hpp"

#include "combat/Shot_Feedback.hpp"
#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"

Bim_Trigger::Bim_Trigger() {
    on_message("Cant_Pass", &Bim_Trigger::Cant_Pass);
}

void Bim_Trigger::SET_DAMAGE(const Damage_Packet& p) {
    Damage = p[damage_packet::kDamage];
    if (!PASS_NOT_CHANGE) Pass_Number = p[damage_packet::kPass];
    Critical_Bool = p[damage_packet::kCritical];
}

void Bim_Trigger::SET_DIDIVE_DAM(int dam_) {
    Bool_Divive_Dam = true;
    Divive_Dam = dam_;
}

void Bim_Trigger::setdam(int setdam_, int bool_critical_) {
    Critical_Bool = bool_critical_;
    Damage = setdam_;
}

void Bim_Trigger::SetSp(int sp_index_, int sp_persent) {
    if (sp_index_ <= 0) return;
    SP_TYPE = sp_index_;
    Persent_Sp = sp_persent;
    randnumb_ = world().random().range(0, 101);
}

void Bim_Trigger::Cant_Pass() { node().destroy(); }

void Bim_Trigger::awake() {
    if (rg == nullptr) rg = node().get<eng::RigidBody>();
}

void Bim_Trigger::start() {
    if (SP_TYPE > 0) randnumb_ = world().random().range(0, 101);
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
    eng::Node* fx = spawn_effect(world(), FX_HIT, node().position());
    if (fx != nullptr) {
        if (IAttack* a = fx->get<IAttack>()) a->setdam(Damage, Critical_Bool);
    }
    node().destroy();
}

void Bim_Trigger::Explode(eng::Vec2 at) {
    eng::Node* fx = spawn_effect(world(), FX_HIT, at);
    if (fx != nullptr) {
        if (IAttack* a = fx->get<IAttack>()) {
            a->setdam(Damage, Critical_Bool);
            if (SP_TYPE > 0) a->SetSp(SP_TYPE, Persent_Sp);
            if (Bool_Divive_Dam) a->SET_DIDIVE_DAM(Divive_Dam);
        }
    }
    node().destroy();
}

void Bim_Trigger::on_trigger_enter(eng::Node& other) {
    // A bullet ended earlier in this physics step hits nothing more.
    if (node().is_destroyed() || other.is_destroyed()) return;
    const Target_Kind kind = target_kind(other.tag());
    if (kind == Target_Kind::None) return;
    POS_EF_ = Skill_Not_move_Bool ? other.position() : node().position();
    if (kind == Target_Kind::Des_Box) {
        if (IShotFeedback* fb = shot_feedback(world())) fb->Make_Fx_Hit_Desbox(node().position());
        node().destroy();
        return;
    }
    if (Bomb_Type) {
        Explode(POS_EF_);
        return;
    }
    if (!FX_HIT.empty()) {
        IShotFeedback* fb = shot_feedback(world());
        if (fb == nullptr || fb->Check_Effect_2D()) {
            const float rot = node().rotation();
            spawn_effect(world(), FX_HIT, POS_EF_, &rot);
        }
    }
    Shot_Hit hit;
    hit.Damage = Damage;
    hit.Critical_Bool = Critical_Bool;
    hit.SP_TYPE = SP_TYPE;
    hit.Persent_Sp = Persent_Sp;
    hit.randnumb_ = randnumb_;
    hit.Bool_Divive_Dam = Bool_Divive_Dam;
    hit.Divive_Dam = Divive_Dam;
    hit.effect_pos = POS_EF_;
    hit.number_pos = POS_EF_ + UPPOS_2;
    apply_shot_hit(world(), other, kind, hit);
    Check_Pass();
}

void Bim_Trigger::Check_Pass() {
    const int r = world().random().range(0, 101);
    if (r >= Pass_Number) {
        node().destroy();
    } else {
        Pass_Number -= 1;
    }
}
