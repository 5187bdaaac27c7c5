/*
 * Turns a contact between a carrier and another object into effects, numbers, status and damage. A
 * caller classifies the contact with contact_kind, then passes a filled Shot_Hit to
 * apply_shot_hit, or calls hit_box for a breakable box. Feedback is looked up in the world's
 * services and may be absent, which drops effects and numbers but not the damage. check_pass
 * decides separately whether the carrier survives.
 */
#include "combat/Shot_Hit.hpp"

#include <cmath>

#include "combat/IAttack.hpp"
#include "combat/IEnemy.hpp"
#include "combat/Shot_Feedback.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

Target_Kind contact_kind(const eng::Node& carrier, const eng::Node& other) {
    if (carrier.is_destroyed() || other.is_destroyed()) return Target_Kind::None;
    return target_kind(other.tag());
}

void apply_shot_hit(eng::World& world, eng::Node& target, Target_Kind kind, const Shot_Hit& hit) {
    IShotFeedback* fb = shot_feedback(world);
    // Working copies let the kind rules change damage and status while the caller's hit stays
    // untouched for further targets.
    int damage = hit.Damage;
    int status = hit.SP_TYPE;
    switch (kind) {
        case Target_Kind::Enemy:
            if (hit.Critical_Bool == 1 && fb != nullptr) fb->Make_Fx_Hit_Critical(target.position());
            break;
        case Target_Kind::Shield:
            if (fb != nullptr) fb->Make_Fx_Hit_Shield(hit.effect_pos);
            status = 0;
            break;
        case Target_Kind::Shield_Cri:
            if (fb != nullptr) fb->Make_Fx_Hit_Shield_Critical(hit.effect_pos);
            // A normal hit loses its damage here but still goes on, so the divide damage below can
            // apply.
            if (hit.Critical_Bool != 1) damage = 0;
            status = 0;
            break;
        case Target_Kind::Shield_1:
            if (fb != nullptr) fb->Make_Fx_Hit_Shield_Dam1(hit.effect_pos);
            damage = 1;
            status = 0;
            break;
        case Target_Kind::Div:
            if (fb != nullptr) fb->Make_Fx_Hit_Shield_DivDam(hit.effect_pos);
            damage = 0;
            status = 0;
            break;
        case Target_Kind::Des_Box:
        case Target_Kind::None: return;
    }
    IEnemy* enemy = target.get<IEnemy>();
    if (enemy == nullptr) return;
    // The target may die (and spawn its drops) inside a call; it stays a
    // valid object until the end of the frame, so the calls below are safe.
    if (hit.Bool_Divive_Dam) {
        // The divide damage is a separate GetDamage call made before the main one, with its own
        // floating number.
        const int div = damage_packet::dealt(hit.Divive_Dam);
        enemy->GetDamage(div);
        if (fb != nullptr) fb->Make_Txt_Damage(12, div, hit.number_pos);
    }
    damage = damage_packet::dealt(damage);
    if (fb != nullptr) fb->Make_Txt_Damage(hit.Critical_Bool, damage, hit.number_pos);
    // With Persent_Sp at 30, rolls 0 to 29 apply the status and 30 or more do not. It is applied
    // before the main damage.
    if (status > 0 && hit.randnumb_ < hit.Persent_Sp) enemy->Condition_Hit(status);
    enemy->GetDamage(damage);
}

eng::Node* spawn_effect(eng::World& world, const std::string& name, eng::Vec2 pos, const float* rotation) {
    if (name.empty()) return nullptr;
    eng::Node* n = world.instantiate(name, pos);
    // Rotation comes as a pointer so that an angle of 0 can be told apart from no angle given.
    if (n != nullptr && rotation != nullptr) n->set_rotation(*rotation);
    return n;
}

void spawn_hit_effect(eng::World& world, const std::string& fx, eng::Vec2 pos, float rotation) {
    if (fx.empty()) return;
    IShotFeedback* fb = shot_feedback(world);
    // Without a feedback service there is no switch to ask, so the effect is shown.
    if (fb == nullptr || fb->Check_Effect_2D()) spawn_effect(world, fx, pos, &rotation);
}

void hit_box(eng::Node& carrier) {
    if (IShotFeedback* fb = shot_feedback(carrier.world())) fb->Make_Fx_Hit_Desbox(carrier.position());
    carrier.destroy();
}

void check_pass(eng::Node& carrier, int& Pass_Number) {
    const int r = carrier.world().random().range(0, 101);
    // At 50, rolls 50 to 100 end the carrier and 0 to 49 let it go on with 49. At 0 or below,
    // every roll ends it; at 100 only a roll of 100 does.
    if (r >= Pass_Number) {
        carrier.destroy();
    } else {
        Pass_Number -= 1;
    }
}

eng::Vec2 right_of(const eng::Node& node) {
    // Rotation is in degrees and the trigonometric functions take radians: 0 gives (1, 0) and 90
    // gives about (0, 1).
    const float rad = node.rotation() * 3.14159265358979323846f / 180.0f;
    return {std::cos(rad), std::sin(rad)};
}
