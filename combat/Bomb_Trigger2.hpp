#pragma once
// The second thrown-bomb kind: it flies in an arc and explodes after its
// time, or passes through enemy bodies dealing its damage by named message,
// losing one of its further targets each time.

#include <string>

#include "combat/IAttack.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {
class RigidBody;
}

class Bomb_Trigger2 : public eng::Behaviour, public IAttack {
public:
    std::string FX_HIT;
    bool Bomb_Type = false;
    bool Skill_Not_move_Bool = false;
    int Pass_Number = 0;  // further targets it may pass
    int Critical_Bool = 0;
    int Damage = 0;
    float Speed = 0.0f;
    float Speed_Up = 0.0f;
    float Bomb_Time = 0.0f;
    eng::RigidBody* rg = nullptr;
    int SP_TYPE = 0;
    int Persent_Sp = 0;

    void SET_DAMAGE(const Damage_Packet& getdam_int_) override;
    void SET_DIDIVE_DAM(int dam_) override;
    void setdam(int setdam_, int bool_critical_) override;
    void SetSp(int sp_index_, int sp_persent) override;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

private:
    eng::Routine Bomb_Timer(float seconds);
    void Explode(eng::Vec2 at);

    int randnumb_ = 0;
};
