/*
 * Throws a bomb that ends by its timer or answers a contact in one of two ways chosen by
 * Bomb_Type. With it set, an enemy or a shield sets off Explode at once; without it, an enemy gets
 * a GetDamage message and a number, and the bomb may fly on. The timer is started in both cases.
 */
#include "combat/Bomb_Trigger2.hpp"

#include "combat/Shot_Feedback.hpp"
#include "combat/Shot_Hit.hpp"
#include "combat/Target_Kind.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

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
    arm_explosion(FX_HIT, at);
    node().destroy();
}

void Bomb_Trigger2::on_trigger_enter(eng::Node& other) {
    const Target_Kind kind = contact_kind(node(), other);
    const bool enemy = kind == Target_Kind::Enemy;
    const bool shield = kind == Target_Kind::Shield || kind == Target_Kind::Shield_Cri || kind == Target_Kind::Shield_1;
    const eng::Vec2 at = Skill_Not_move_Bool ? other.position() : node().position();
    if (Bomb_Type && (enemy || shield)) {
        // Stopped first, so the timer cannot set off a second explosion.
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
    // A missing store counts as numbers on; the damage has been sent already and does not depend
    // on it.
    const bool numbers_on = prefs == nullptr || prefs->get_int(pref_keys::kTextOn1) == 0;
    if (numbers_on && (Critical_Bool == 0 || Critical_Bool == 1)) {
        IShotFeedback* fb = shot_feedback(world());
        const std::string name = fb != nullptr ? fb->Sprite_Number(Critical_Bool) : std::string();
        if (eng::Node* num = spawn_effect(world(), name, at + eng::Vec2{0.0f, 2.0f}, &rot)) {
            world().send(num, "SetTextData", damage, true);
        }
    }
    // Pass_Number 2 lets it hit three enemies: the first two hits lower it to 1 and 0, the third
    // destroys the bomb.
    if (Pass_Number <= 0) {
        node().destroy();
    } else {
        Pass_Number -= 1;
    }
}
