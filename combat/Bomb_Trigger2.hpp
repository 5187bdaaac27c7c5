#pragma once
// The second thrown-bomb kind: it flies in an arc and explodes after its
// time, or passes through enemy bodies dealing its damage by named message,
// losing one of its further targets each time.

#include <string>

#include "combat/Damage_Carrier.hpp"
#include "engine/vec2.hpp"

namespace eng {
class RigidBody;
}

class Bomb_Trigger2 : public Damage_Carrier {
public:
    std::string FX_HIT;
    bool Bomb_Type = false;
    bool Skill_Not_move_Bool = false;
    float Speed = 0.0f;
    float Speed_Up = 0.0f;
    float Bomb_Time = 0.0f;
    eng::RigidBody* rg = nullptr;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

protected:
    // It deals no divide damage, and its explosion and numbers keep the
    // packet's critical flag whatever setdam says.
    Arming arming() const override { return {.divide = false, .setdam_critical = false}; }

private:
    eng::Routine Bomb_Timer(float seconds);
    void Explode(eng::Vec2 at);
};
