/*
 * Stores the figures a shooter hands over, then spends them on contact: strike() copies them into
 * one hit record, and arm_explosion() passes part of them to a newly spawned blast. The carrier's
 * arming() decides which parts are stored, and armed() is told afterwards. Arming has to come
 * before the contact, because both read whatever the fields hold at that moment.
 */
#include "combat/Damage_Carrier.hpp"

#include "combat/Shot_Hit.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

void Damage_Carrier::SET_DAMAGE(const Damage_Packet& p) {
    Damage = p[damage_packet::kDamage];
    if (arming().pass) Pass_Number = p[damage_packet::kPass];
    Critical_Bool = p[damage_packet::kCritical];
    armed(Armed::Packet);
}

void Damage_Carrier::SET_DIDIVE_DAM(int dam_) {
    if (!arming().divide) return;
    Bool_Divive_Dam = true;
    Divive_Dam = dam_;
    armed(Armed::Divide);
}

void Damage_Carrier::setdam(int setdam_, int bool_critical_) {
    Damage = setdam_;
    if (arming().setdam_critical) Critical_Bool = bool_critical_;
    armed(Armed::Setdam);
}

void Damage_Carrier::SetSp(int sp_index_, int sp_persent) {
    // An index of 0 or less leaves the earlier status, its chance and its roll untouched.
    if (sp_index_ <= 0) return;
    SP_TYPE = sp_index_;
    Persent_Sp = sp_persent;
    if (arming().status_roll) roll_status();
}

// With Persent_Sp at 30, the rolls 0 to 29 start the status: 30 of 101 outcomes.
void Damage_Carrier::roll_status() { randnumb_ = world().random().range(0, 101); }

void Damage_Carrier::strike(eng::Node& target, Target_Kind kind, const std::string& fx, eng::Vec2 effect_pos,
                            eng::Vec2 number_pos) {
    spawn_hit_effect(world(), fx, effect_pos, node().rotation());
    Shot_Hit hit;
    hit.Damage = Damage;
    hit.Critical_Bool = Critical_Bool;
    hit.SP_TYPE = SP_TYPE;
    hit.Persent_Sp = Persent_Sp;
    hit.randnumb_ = randnumb_;
    hit.Bool_Divive_Dam = Bool_Divive_Dam;
    hit.Divive_Dam = Divive_Dam;
    hit.effect_pos = effect_pos;
    hit.number_pos = number_pos;
    apply_shot_hit(world(), target, kind, hit);
}

IAttack* Damage_Carrier::arm_explosion(const std::string& fx, eng::Vec2 at) {
    eng::Node* n = spawn_effect(world(), fx, at);
    if (n == nullptr) return nullptr;
    IAttack* a = n->get<IAttack>();
    // Only damage and critical flag travel on; divide damage and status stay behind.
    if (a != nullptr) a->setdam(Damage, Critical_Bool);
    return a;
}
