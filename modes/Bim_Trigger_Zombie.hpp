#pragma once
// An enemy's strike: a melee swing made at the enemy's attack point, or a
// projectile pushed once to the left (the negative of its right axis) that
// is destroyed by its hit. Touching an object tagged "WALL" it hands that
// object its damage ("getdamage"), switches its collider off so it hits once
// and shows its hit effect; other tags are ignored. The enemy sets the damage
// right after making it ("SetDamage"); one that never does deals 1.

#include <string>

#include "engine/behaviour.hpp"

namespace eng {
class Collider;
class RigidBody;
}  // namespace eng

class Bim_Trigger_Zombie : public eng::Behaviour {
public:
    Bim_Trigger_Zombie();

    // ---- template settings ----
    bool Range = false;                      // a projectile, destroyed on its hit
    float Speed = 0.0f;                      // the projectile's one push
    eng::Collider* This_Collider = nullptr;  // the collider on this node when unset
    std::string FX_HIT;                      // optional hit effect

    int Damage = 1;

    void SetDamage(int damage) { Damage = damage < 0 ? 0 : damage; }

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;
};
