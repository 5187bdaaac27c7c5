/*
 * Handles hits on the extra parts of an enemy. Enemy_Shield keeps its own HP and breaks when that
 * runs out, while Boss_Body and Boss_Shield keep none and look up the owner through Parent_Ob on
 * each hit, dropping the hit if no owner is found.
 */
#include "combat/Enemy_Parts.hpp"

#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

Enemy_Shield::Enemy_Shield() {
    on_message("SETHP", &Enemy_Shield::SETHP);
    answer_damage_message(*this, *this);
}

// A boss shield's GetDamage is its own (the owner's shield value).
Boss_Body::Boss_Body() { answer_damage_message(*this, *this); }

void Enemy_Shield::start() { start_routine(Visible(), "Visible"); }

eng::Routine Enemy_Shield::Visible() {
    // The collider stays off for the first half second.
    if (ThisCollider != nullptr) ThisCollider->set_enabled(false);
    co_await eng::wait_seconds(0.5f);
    if (ThisCollider != nullptr) ThisCollider->set_enabled(true);
}

// Has to run before the first hit, since HP starts at 0. An owner with 1000 HP and a divisor of 4
// gives a shield of 250.
void Enemy_Shield::SETHP(float owner_hp) {
    // A divisor below 1 would make the shield endless or negative.
    const int div = Persent_Hp < 1 ? 1 : Persent_Hp;
    HP = owner_hp / static_cast<float>(div);
}

void Enemy_Shield::GetDamage(int damage) {
    if (breaken_this || node().is_destroyed()) return;
    HP -= static_cast<float>(damage < 0 ? 0 : damage);
    if (HP > 0.0f) {
        start_routine(Flash(), "Flash");
        return;
    }
    // Set before the effect and the destroy, so a further hit returns early and cannot spawn a
    // second effect.
    breaken_this = true;
    if (!Des_Ob.empty()) {
        if (eng::Node* fx = world().instantiate(Des_Ob, node().position())) fx->set_rotation(node().rotation());
    }
    node().destroy();
}

eng::Routine Enemy_Shield::Flash() {
    if (SD_SPRITE != nullptr) SD_SPRITE->set_tint({255, 0, 0, 255});
    co_await eng::wait_seconds(0.1f);
    if (SD_SPRITE != nullptr) SD_SPRITE->set_tint({255, 255, 255, 255});
}

IEnemy* Boss_Body::owner() const {
    eng::Node* p = Parent_Ob.get(world());
    return p != nullptr ? p->get<IEnemy>() : nullptr;
}

void Boss_Body::GetDamage(int damage) {
    if (IEnemy* o = owner()) o->GetDamage(damage);
}

void Boss_Body::Condition_Hit(int sp_index) {
    if (IEnemy* o = owner()) o->Condition_Hit(sp_index);
}

// Goes to the owner's GetDamage_SD, where Boss_Body uses GetDamage.
void Boss_Shield::GetDamage(int damage) {
    if (IEnemy* o = owner()) o->GetDamage_SD(damage);
}
