#pragma once
// The hit pieces the carriers share: what a contact touched, the hit rule of
// the ordinary bullet and the explosion (what the touched kind lets through,
// the divide damage as its own hit, the floating numbers, the status roll and
// the damage itself), the hit effect, the box hit and the pierce test.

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

// What a contact touched, by the other's tag; None when either side is
// already ending (a carrier ended earlier in a physics step hits nothing more).
Target_Kind contact_kind(const eng::Node& carrier, const eng::Node& other);

// Applies the kind rules and then deals the hit to the touched object's
// IEnemy (when it has one). kind must not be None or Des_Box.
void apply_shot_hit(eng::World& world, eng::Node& target, Target_Kind kind, const Shot_Hit& hit);

// Instantiates an effect template at pos; with a rotation it is given that
// rotation, else it keeps the template's own. nullptr when the name is empty
// or unknown.
eng::Node* spawn_effect(eng::World& world, const std::string& name, eng::Vec2 pos, const float* rotation = nullptr);

// The ordinary hit effect: template fx at pos with the given rotation, unless
// fx is empty or the hit feedback has effects switched off.
void spawn_hit_effect(eng::World& world, const std::string& fx, eng::Vec2 pos, float rotation);

// A bullet that meets a breakable box shows the box effect where it is and ends.
void hit_box(eng::Node& carrier);

// The pierce test: a roll 0..100 at or above the chance left ends the
// carrier, otherwise it flies on with one point less.
void check_pass(eng::Node& carrier, int& Pass_Number);

// The unit vector of a node's right direction.
eng::Vec2 right_of(const eng::Node& node);
