/*
 * Delivers one blow to the wall through the trigger callback. awake finds the collider, start
 * pushes projectiles only, and the switched-off collider then serves as the mark that the blow is
 * spent.
 */
#include "modes/Bim_Trigger_Zombie.hpp"

#include "combat/Shot_Hit.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/world.hpp"

Bim_Trigger_Zombie::Bim_Trigger_Zombie() { on_message("SetDamage", &Bim_Trigger_Zombie::SetDamage); }

void Bim_Trigger_Zombie::awake() {
    if (This_Collider == nullptr) This_Collider = node().get<eng::Collider>();
}

void Bim_Trigger_Zombie::start() {
    if (!Range) return;
    if (auto* body = node().get<eng::RigidBody>()) body->add_impulse(right_of(node()) * -Speed);
}

void Bim_Trigger_Zombie::on_trigger_enter(eng::Node& other) {
    if (node().is_destroyed() || other.tag() != "WALL") return;
    // A melee swing outlives its hit until its own timer ends, so a later touch must find the
    // collider off and do nothing.
    if (This_Collider != nullptr && !This_Collider->enabled()) return;
    world().send(&other, "getdamage", Damage);
    if (This_Collider != nullptr) This_Collider->set_enabled(false);
    if (!FX_HIT.empty()) {
        if (eng::Node* fx = world().instantiate(FX_HIT, node().position())) fx->set_rotation(node().rotation());
    }
    if (Range) node().destroy();
}
