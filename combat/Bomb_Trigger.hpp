#pragma once
// An explosion: its collider is on for C_Destime seconds after its start and
// hits every object it touches meanwhile, once per contact. It never
// destroys itself; its template's own lifetime ends it.

#include <string>

#include "combat/Damage_Carrier.hpp"
#include "engine/vec2.hpp"

namespace eng {
class Collider;
}

class Bomb_Trigger : public Damage_Carrier {
public:
    float C_Destime = 0.5f;
    eng::Collider* Collider_ = nullptr;  // found on its own node when empty
    std::string FX_HIT;

    void awake() override;
    void start() override;
    void on_trigger_enter(eng::Node& other) override;

protected:
    // It never pierces: the packet's pierce chance is not taken.
    Arming arming() const override { return {.pass = false}; }

private:
    eng::Routine Collider_Window();

    eng::Vec2 UPPOS_2{0.0f, 2.0f};
    eng::Vec2 POS_EF_;
};
