#pragma once
// The ordinary bullet (also a thrown bomb that explodes after its time). It
// flies under 2D physics; on a trigger contact it classifies what it touched
// by tag and applies the hit rule, then flies on only when its pierce roll
// succeeds. Public fields are settings of its template.

#include <string>

#include "combat/Damage_Carrier.hpp"
#include "engine/vec2.hpp"

namespace eng {
class RigidBody;
}

class Bim_Trigger : public Damage_Carrier {
public:
    Bim_Trigger();

    eng::RigidBody* rg = nullptr;      // found on its own node when empty
    bool Bomb_Type = false;            // explodes on contact
    bool Skill_Not_move_Bool = false;  // effects shown at the target, not the bullet
    float Speed = 0.0f;                // one push along its right: velocity gained x mass
    bool PASS_NOT_CHANGE = false;      // keep the template's pierce chance
    bool Bool_Bomb_Throw = false;
    float Speed_Up = 0.0f;  // one push upwards (thrown bombs)
    float Bomb_Time = 2.0f;
    std::string FX_HIT;  // hit effect, or the explosion of a bomb

    void Cant_Pass();

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

protected:
    Arming arming() const override { return {.pass = !PASS_NOT_CHANGE}; }

private:
    eng::Routine Life(float seconds);
    eng::Routine Throw_Timer(float seconds);
    void Explode(eng::Vec2 at);

    eng::Vec2 POS_EF_;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};
};
