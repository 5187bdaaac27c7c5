#include "combat/Bomb_Trigger2.hpp"

#include "combat/Shot_Feedback.hpp"
#include "combat/Shot_Hit.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

void Bomb_Trigger2::SET_DAMAGE(const Damage_Packet& p) {
    Damage = p[damage_packet::kDamage];
    Pass_Number = p[damage_packet::kPass];
    Critical_Bool = p[damage_packet::kCritical];
}

void Bomb_Trigger2::SET_DIDIVE_DAM(int /*dam_*/) {}

void Bomb_Trigger2::setdam(int setdam_, int /*bool_critical_*/) { Damage = setdam_; }

void Bomb_Trigger2::SetSp(int sp_index_, int sp_persent) {
    if (sp_index_ <= 0) return;
    SP_TYPE = sp_index_;
    Persent_Sp = sp_persent;
    randnumb_ = world().random().range(0, 101);
}

void Bomb_Trigger2::awake() {
    if (rg == nullptr) rg = node().get<eng::RigidBody>();
}

void Bomb_Trigger2::start() {
    if (rg != nullptr) {
        rg->add_impulse(right_of(node()) * Speed);
        rg->add_impulse(eng::Vec2{0.0f, 1.0f} * Speed_Up);
    }
    start_routine(Bomb_Timer(Bomb_Time), "Bomb_Timer");
}

eng::Routine Bomb_Trigger2::Bomb_Timer(float seconds) {
    co_await eng::wait_seconds(seconds);
    Explode(node().position());
}

void Bomb_Trigger2::Explode(eng::Vec2 at) {
    if (eng::Node* fx = spawn_effect(world(), FX_HIT, at)) {
        if (IAttack* a = fx->get<IAttack>()) a->setdam(Damage, Critical_Bool);
    }
    node().destroy();
}

void Bomb_Trigger2::on_trigger_enter(eng::Node& other) {
    if (node().is_destroyed() || other.is_destroyed()) return;
    const std::string& tag = other.tag();
    const bool enemy = tag == "ENEMY";
    const bool shield = tag == "ENEMY_SHIELD" || tag == "ENEMY_SHIELD_CRI" || tag == "ENEMY_SHIELD_1";
    const eng::Vec2 at = Skill_Not_move_Bool ? other.position() : node().position();
    if (Bomb_Type && (enemy || shield)) {
        stop_routine("Bomb_Timer");
        Explode(at);
        return;
    }
    if (!enemy) return;
    const float rot = node().rotation();
    spawn_effect(world(), FX_HIT, at, &rot);
    const int damage = damage_packet::dealt(Damage);
    world().send(&other, "GetDamage", damage);
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    const bool numbers_on = prefs == nullptr || prefs->get_int("texton1") == 0;
    if (numbers_on && (Critical_Bool == 0 || Critical_Bool == 1)) {
        IShotFeedback* fb = shot_feedback(world());
        const std::string name = fb != nullptr ? fb->Sprite_Number(Critical_Bool) : std::string();
        if (eng::Node* num = spawn_effect(world(), name, at + eng::Vec2{0.0f, 2.0f}, &rot)) {
            world().send(num, "SetTextData", damage, true);
        }
    }
    if (Pass_Number <= 0) {
        node().destroy();
    } else {
        Pass_Number -= 1;
    }
}
