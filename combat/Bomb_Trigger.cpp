#include "combat/Bomb_Trigger.hpp"

#include "combat/Shot_Feedback.hpp"
#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/world.hpp"

void Bomb_Trigger::SET_DAMAGE(const Damage_Packet& p) {
    Damage = p[damage_packet::kDamage];
    Critical_Bool = p[damage_packet::kCritical];
}

void Bomb_Trigger::SET_DIDIVE_DAM(int dam_) {
    Bool_Divive_Dam = true;
    Divive_Dam = dam_;
}

void Bomb_Trigger::setdam(int setdam_, int bool_critical_) {
    Damage = setdam_;
    Critical_Bool = bool_critical_;
}

void Bomb_Trigger::SetSp(int sp_index_, int sp_persent) {
    if (sp_index_ <= 0) return;
    SP_TYPE = sp_index_;
    Persent_Sp = sp_persent;
    randnumb_ = world().random().range(0, 101);
}

// The collider stays off until the start step, so nothing is hit before the
// spawner has armed the explosion.
void Bomb_Trigger::awake() {
    if (Collider_ == nullptr) Collider_ = node().get<eng::Collider>();
    if (Collider_ != nullptr) Collider_->set_enabled(false);
}

void Bomb_Trigger::start() {
    start_routine(Collider_Window(), "Collider_Window");
    randnumb_ = world().random().range(0, 101);
}

eng::Routine Bomb_Trigger::Collider_Window() {
    if (Collider_ != nullptr) Collider_->set_enabled(true);
    co_await eng::wait_seconds(C_Destime);
    if (Collider_ != nullptr) Collider_->set_enabled(false);
}

void Bomb_Trigger::on_trigger_enter(eng::Node& other) {
    if (node().is_destroyed() || other.is_destroyed()) return;
    const Target_Kind kind = target_kind(other.tag());
    if (kind == Target_Kind::None || kind == Target_Kind::Des_Box) return;
    POS_EF_ = other.position() + UPPOS_2;
    IShotFeedback* fb = shot_feedback(world());
    if (!FX_HIT.empty() && (fb == nullptr || fb->Check_Effect_2D())) {
        const float rot = node().rotation();
        spawn_effect(world(), FX_HIT, POS_EF_, &rot);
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
    hit.number_pos = POS_EF_;
    apply_shot_hit(world(), other, kind, hit);
}
