/*
 * Moves the shot by writing its position each frame instead of pushing a body. It ends in one of
 * three ways, shot down, wall touched or field left, and each destroys the node, so the handlers
 * first check that it is not already gone.
 */
#include "modes/Bim_Trigger_BR.hpp"

#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"

Bim_Trigger_BR::Bim_Trigger_BR() {
    on_message("SETHP", &Bim_Trigger_BR::SETHP);
    answer_damage_message(*this, *this);
}

void Bim_Trigger_BR::awake() {
    if (This_Collider == nullptr) This_Collider = node().get<eng::Collider>();
}

void Bim_Trigger_BR::start() {
    if (DownBim) Pos_Y = world().random().range(0.0f, 1.1f);
}

void Bim_Trigger_BR::update() {
    const float dt = world().clock().dt();
    eng::Vec2 p = node().position();
    // While above Pos_Y the shot only falls, at seven times Speed (Speed 2 gives 14 units a
    // second), and starts left once at or below it.
    if (DownBim && p.y > Pos_Y) {
        p.y -= 7.0f * Speed * dt;
    } else {
        p.x -= Speed * dt;
    }
    node().set_position(p);
    // A shot that flew past the wall would otherwise live on for ever.
    if (p.x < kOffField) node().destroy();
}

void Bim_Trigger_BR::GetDamage(int damage) {
    // Alive keeps a second hit from making another effect after the hit points ran out.
    if (!Alive || node().is_destroyed()) return;
    HP_BIM -= static_cast<float>(damage < 0 ? 0 : damage);
    if (HP_BIM > 0.0f) return;
    Alive = false;
    if (!FX_HIT.empty()) {
        if (eng::Node* fx = world().instantiate(FX_HIT, node().position())) fx->set_rotation(node().rotation());
    }
    node().destroy();
}

void Bim_Trigger_BR::on_trigger_enter(eng::Node& other) {
    if (node().is_destroyed() || other.tag() != "WALL") return;
    world().send(&other, "getdamage", Damage);
    if (This_Collider != nullptr) This_Collider->set_enabled(false);
    if (!FX_HIT.empty()) world().instantiate(FX_HIT, node().position());
    node().destroy();
}
