#pragma once
// The raid boss's shot of attacks 1 and 2: it flies left at the defended wall
// (a falling one first drops fast to a random height), can be shot down, and
// on touching an object tagged "WALL" hands it its damage and is gone. It
// takes no statuses and moves in every battle state; one that misses the
// wall is destroyed once it has left the field.

#include <string>

#include "combat/IEnemy.hpp"
#include "engine/behaviour.hpp"

namespace eng {
class Collider;
}

class Bim_Trigger_BR : public eng::Behaviour, public IEnemy {
public:
    // Past this world x the shot has left the field on the left.
    static constexpr float kOffField = -6.0f;

    Bim_Trigger_BR();

    // ---- template settings ----
    int get_persent = 1;  // hit points as a percentage of the boss's full HP
    bool DownBim = false;
    float Speed = 0.0f;
    int Damage = 1;
    eng::Collider* This_Collider = nullptr;  // the collider on this node when unset
    std::string FX_HIT;

    // ---- state ----
    bool Alive = true;
    float HP_BIM = 1.0f;
    float Pos_Y = 0.0f;

    void SETHP(float gethp) { HP_BIM = gethp / 100.0f * static_cast<float>(get_persent); }

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void Condition_Hit(int) override {}
    void GetDamage_SD(int) override {}

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(eng::Node& other) override;
};
