#pragma once
// The status family every battle enemy carries: seven timed statuses (1 stun,
// 2 slow, 3 bloody, 4 knock-back, 5 fire, 6 ice, 7 electric), their effect
// objects, the bleed and burn ticks, the extras that electric and ice add to
// direct hits, the status damage with its floating numbers, and the 0.1 s
// colour flashes. One pattern for all; where the walking enemy, a walking
// boss and the raid boss differ is their Status_Profile.
//
// A status starts only when it is off and the enemy has no super armour: it
// is never refreshed, extended or stacked. Its timer runs in game time in any
// battle state (the pause holds it); the per-frame step (ticks, speeds,
// effect objects) runs only while the battle is played.

#include <array>
#include <string>
#include <vector>

#include "combat/IEnemy.hpp"
#include "combat/NodeRef.hpp"
#include "combat/Status_Flags.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_types.hpp"
#include "engine/vec2.hpp"

namespace eng {
class Sprite;
}

// Which kind of body the family sits on.
enum class Status_Body { Walker, Walker_Boss, Raid_Boss };

struct Status_Profile {
    // A status lasts the rule book's duration divided by this (by status number 1..7).
    std::array<float, 8> duration_divisor{};
    // The speed while knocked back: the walker is driven back at 10 units a
    // second, the raid boss's speed factor stands at 0.
    float knockback_speed = 0.0f;
    // The most one bleed or burn tick deals; 0 for no cap.
    int tick_cap = 0;
    // Condition_Hit spawns the status's hit effect, also when the status is refused.
    bool hit_effect = false;
};

// The difference table: one profile per body.
const Status_Profile& status_profile(Status_Body body);

// Seconds status n lasts on that body for a rule-book duration t.
float status_duration(Status_Body body, int n, float t);

class Battle_Enemy_Status : public eng::Behaviour, public IEnemy, public Status_Flags {
public:
    // ---- template settings ----
    bool SuperArmor = false;
    std::array<NodeRef, 8> EF_STATE{};      // entry n shown while status n is on; entry 0 unused
    std::vector<eng::Sprite*> Sprite_This;  // tinted by the flashes

    // ---- state ----
    float HP = 0.0f;
    float MAX_HP = 0.0f;
    bool Alive = true;
    float Stream_Time_Bloody = 0.0f;
    float Time_Bloody = 1.0f;
    float Stream_Time_Fire = 0.0f;
    float Time_Fire = 1.0f;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};

    // ---- IEnemy slot 2 ----
    void Condition_Hit(int sp_index) override;

    // ---- starters (the rule book's seconds) ----
    void Stun(float time_stun) { start_status(SP_STUN, time_stun); }
    void Slow(float time_slow) { start_status(SP_SLOW, time_slow); }
    void Bloody(float time_bloody) { start_status(SP_BLOODY, time_bloody); }
    void KnockBack(float time_knockback) { start_status(SP_KNOCKBACK, time_knockback); }
    void Fire(float time_fire) { start_status(SP_FIRE, time_fire); }
    void Ice(float time_ice) { start_status(SP_ICE, time_ice); }
    void Elect(float time_elect) { start_status(SP_ELECT, time_elect); }

    // ---- status damage ----
    void GetDamage_Bloody(int damage) { status_damage(damage, SP_BLOODY); }
    void GetDamage_Fire(int damage) { status_damage(damage, SP_FIRE); }
    void GetDamage_Elect(int damage) { status_damage(damage, SP_ELECT); }
    void GetDamage_Ice(int damage) { status_damage(damage, SP_ICE); }

    virtual Status_Body status_body() const = 0;

protected:
    // The per-frame step, run while the battle is played: returns the speed
    // of this frame from the speed without statuses, deals the ticks and
    // shows the effect objects. May end in the enemy's death.
    float Update_State(float dt, float speed_default);
    // After a direct hit of d that did not kill: electric adds d / 5, then ice d / 10.
    void Direct_Hit_Extras(int d);
    // The red flash of a direct hit.
    void Sprite_Alpha();
    // The enemy's own death road, run when status damage empties its HP.
    virtual void Death_This() = 0;

private:
    void start_status(int n, float t);
    void status_damage(int damage, int status);
    void flash(int status);
    void show_effect(int n, bool on);
    int tick(float share) const;

    eng::Routine Wait_Status(int n, float t);
    eng::Routine Flash(eng::Rgba colour);
};
