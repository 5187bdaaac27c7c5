#pragma once
// What every damage carrier calls on the object it touched. Implemented by
// the lobby's target zombie and its parts and by the battle scene's enemies.
// A behaviour implements it beside eng::Behaviour; carriers find it with
// node.get<IEnemy>().

#include <variant>

#include "engine/behaviour.hpp"

// Status numbers (a carrier's SP_TYPE, Condition_Hit's sp_index); how long
// each lasts is DataBaseScript::Get_Time_Sp_Duration.
enum Status_Numb : int {
    SP_NONE = 0,
    SP_STUN = 1,
    SP_SLOW = 2,
    SP_BLOODY = 3,
    SP_KNOCKBACK = 4,
    SP_FIRE = 5,
    SP_ICE = 6,
    SP_ELECT = 7,
};

class IEnemy {
public:
    virtual ~IEnemy() = default;
    // Lose that much health. Carriers never pass a negative amount.
    virtual void GetDamage(int damage) = 0;
    // Start status sp_index (1..7); a running status is not refreshed.
    virtual void Condition_Hit(int sp_index) = 0;
    // Damage to a shield (the raid boss only; no carrier calls it).
    virtual void GetDamage_SD(int Damge_Get_) = 0;
};

// Carriers that hit by named message (the second thrown bomb sends
// "GetDamage" with an int) reach a target through this: every IEnemy
// behaviour answers it with its GetDamage. A negative amount counts as 0.
inline void answer_damage_message(eng::Behaviour& self, IEnemy& enemy) {
    self.on_message("GetDamage", [&enemy](const eng::MsgArg& a) {
        if (const int* v = std::get_if<int>(&a)) enemy.GetDamage(*v > 0 ? *v : 0);
    });
}
