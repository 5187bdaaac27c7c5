#pragma once
// The special bullet of a weapon's special option: it deals no damage and
// only starts its status on the first enemy body it touches. Shooters fire it
// without a packet, so it is no IAttack; it shares the contact, effect and
// pierce pieces of combat/Shot_Hit with the other carriers.

#include <string>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {
class RigidBody;
}

class Bim_Trigger_Sp : public eng::Behaviour {
public:
    Bim_Trigger_Sp();

    int SP_TYPE = 0;
    int Persent_Sp = 100;
    std::string FX_HIT;
    int Pass_Number = 0;
    float Speed = 0.0f;  // one push along its right
    eng::RigidBody* rg = nullptr;

    void Cant_Pass();
    void Set_Bullet();

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

private:
    eng::Routine Life();

    int randnumb_ = 0;  // kept for the template's settings; the hit never rolls
    eng::Vec2 POS_EF_;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};
};
