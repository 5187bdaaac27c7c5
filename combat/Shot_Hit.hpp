#pragma once
// The hit rule shared by the ordinary bullet and the explosion: what the
// touched kind lets through, the divide damage as its own hit, the floating
// numbers, the status roll and the damage itself.

#include <string>

#include "combat/Target_Kind.hpp"
#include "engine/vec2.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng

struct Shot_Hit {
    int Damage = 0;
    int Critical_Bool = 0;
    int SP_TYPE = 0;
    int Persent_Sp = 0;
    int randnumb_ = 0;
    bool Bool_Divive_Dam = false;
    int Divive_Dam = 0;
    eng::Vec2 effect_pos;  // where shield effects are shown
    eng::Vec2 number_pos;  // where the floating numbers are shown
};

// Applies the kind rules and then deals the hit to the touched object's
// IEnemy (when it has one). kind must not be None or Des_Box.
void apply_shot_hit(eng::World& world, eng::Node& target, Target_Kind kind, const Shot_Hit& hit);

// Instantiates an effect template at pos; with a rotation it is given that
// rotation, else it keeps the template's own. nullptr when the name is empty
// or unknown.
eng::Node* spawn_effect(eng::World& world, const std::string& name, eng::Vec2 pos, const float* rotation = nullptr);

// The unit vector of a node's right direction.
eng::Vec2 right_of(const eng::Node& node);
