#pragma once
// An explosion: its collider is on for C_Destime seconds after its start and
// hits every object it touches meanwhile, once per contact. It never
// destroys itself; its template's own lifetime ends it.

#include <string>

#include "combat/IAttack.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"

namespace eng {
class Collider;
}

class Bomb_Trigger : public eng::Behaviour, public IAttack {
public:
    int Damage = 0;
    int Critical_Bool = 0;
    bool Bool_Divive_Dam = false;
    int Divive_Dam = 0;
    float C_Destime = 0.5f;
    eng::Collider* Collider_ = nullptr;  // found on its own node when empty
    int SP_TYPE = 0;
    int Persent_Sp = 0;
    std::string FX_HIT;

    void SET_DAMAGE(const Damage_Packet& getdam_int_) override;
    void SET_DIDIVE_DAM(int dam_) override;
    void setdam(int setdam_, int bool_critical_) override;
    void SetSp(int sp_index_, int sp_persent) override;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

    int status_roll() const { return randnumb_; }

private:
    eng::Routine Collider_Window();

    int randnumb_ = 0;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};
    eng::Vec2 POS_EF_;
};
