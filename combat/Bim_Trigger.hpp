#pragma once
// The ordinary bullet (also a thrown bomb that explodes after its time). It
// flies under 2D physics; on a trigger contact it classifies what it touched
// by tag and applies the hit rule, then flies on only when its pierce roll
// succeeds. Public fields are settings of its template.

#include <string>

#include "combat/IAttack.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {
class RigidBody;
}

class Bim_Trigger : public eng::Behaviour, public IAttack {
public:
    Bim_Trigger();

    eng::RigidBody* rg = nullptr;      // found on its own node when empty
    bool Bomb_Type = false;            // explodes on contact
    bool Skill_Not_move_Bool = false;  // effects shown at the target, not the bullet
    int Pass_Number = 0;               // pierce chance left, percent
    int Critical_Bool = 0;
    int Damage = 0;
    float Speed = 0.0f;                // one push along its right: velocity gained x mass
    bool PASS_NOT_CHANGE = false;  // keep the template's pierce chance
    int SP_TYPE = 0;
    int Persent_Sp = 0;
    bool Bool_Divive_Dam = false;
    int Divive_Dam = 0;
    bool Bool_Bomb_Throw = false;
    float Speed_Up = 0.0f;             // one push upwards (thrown bombs)
    float Bomb_Time = 2.0f;
    std::string FX_HIT;  // hit effect, or the explosion of a bomb

    // ---- IAttack ----
    void SET_DAMAGE(const Damage_Packet& getdam_int_) override;
    void SET_DIDIVE_DAM(int dam_) override;
    void setdam(int setdam_, int bool_critical_) override;
    void SetSp(int sp_index_, int sp_persent) override;

    void Cant_Pass();
    int status_roll() const { return randnumb_; }

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

private:
    eng::Routine Life(float seconds);
    eng::Routine Throw_Timer(float seconds);
    void Explode(eng::Vec2 at);
    void Check_Pass();

    int randnumb_ = 0;
    eng::Vec2 POS_EF_;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};
};
