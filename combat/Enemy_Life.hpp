#pragma once
// The life cycle every enemy shares, the lobby's target zombie and the battle
// enemies alike: the appearance wait, the fast and the slow HP bar, seven
// timed statuses (1 stun, 2 slow, 3 bloody, 4 knock-back, 5 fire, 6 ice,
// 7 electric) with their effect objects, the bleed and burn ticks, the
// extras that electric and ice add to direct hits, the status damage with
// its floating numbers, the 0.1 s colour flashes and the start of the death
// road. One pattern for all; where the lobby zombie, the walking enemy, a
// walking boss and the raid boss differ is their Status_Profile.
//
// A status starts only when it is off and the enemy has no super armour: it
// is never refreshed, extended or stacked. Its timer runs in game time (the
// pause holds it); the per-frame step (ticks, speeds, effect objects) runs
// when the enemy's own update calls it: every frame in the lobby, only while
// the battle is played in the battle scene.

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
class Collider;
class Sprite;
}  // namespace eng

// Which kind of body the life cycle sits on.
enum class Status_Body { Lobby, Walker, Walker_Boss, Raid_Boss };

// Which status hits spawn the status's hit effect: none; those of status
// numbers 1..7, also when refused; or every number above 0.
enum class Hit_Effect { None, Statuses, Every_Number };

// How the slow HP bar follows the HP: Drain jumps up to it at once and
// drains down by the step (it may undershoot for a frame); Trail moves
// toward it by the step both ways and stops on it.
enum class Bar_Follow { Drain, Trail };

struct Status_Profile {
    // A status lasts the rule book's duration divided by this (by status number 1..7).
    std::array<float, 8> duration_divisor{};
    // The speed while knocked back: the walker is driven back at 10 units a
    // second, the raid boss's speed factor stands at 0; the lobby zombie never moves.
    float knockback_speed = 0.0f;
    // The most one bleed or burn tick deals; 0 for no cap.
    int tick_cap = 0;
    Hit_Effect hit_effect = Hit_Effect::None;
    Bar_Follow bar = Bar_Follow::Drain;
};

// The difference table: one profile per body.
const Status_Profile& status_profile(Status_Body body);

// Seconds status n lasts on that body for a rule-book duration t.
float status_duration(Status_Body body, int n, float t);

class Enemy_Life : public eng::Behaviour, public IEnemy, public Status_Flags {
public:
    // ---- template settings ----
    bool SuperArmor = false;
    std::array<NodeRef, 8> EF_STATE{};      // entry n shown while status n is on; entry 0 unused
    std::vector<eng::Sprite*> Sprite_This;  // tinted by the flashes
    NodeRef Hp_Bar, Hp_Bar_Slow;            // drawn by their horizontal scale

    // ---- state ----
    float HP = 0.0f;
    float MAX_HP = 0.0f;
    bool Alive = true;
    bool Death_This_Monster = false;  // with Alive, makes the death road run once
    float Hp_Slow = 0.0f;             // the value the slow bar draws
    float Bar_Speed = 0.0f;           // the slow bar's speed in HP a second
    float X_SIZE = 0.0f, X_SIZE_SLOW = 0.0f;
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

    // Alive and past its appearance wait (never for a body without one).
    bool hittable() const;

protected:
    // The appearance wait: the hit area is off for that many seconds, then on
    // again while the enemy lives.
    eng::Routine Visible_After(eng::Collider* hit_area, float seconds);
    // Both HP bars of this frame, the slow one following as the profile says.
    void SetHpBar(float dt);
    // Any bar pair: slow follows value by step; the bars draw their fractions
    // of full, kept within empty and full.
    void draw_bars(Bar_Follow follow, float value, float full, float step, float& slow, float& fraction,
                   float& slow_fraction, const NodeRef& bar, const NodeRef& slow_bar);
    // The per-frame step: returns the speed of this frame from the speed
    // without statuses, deals the ticks and shows the effect objects. May end
    // in the enemy's death.
    float Update_State(float dt, float speed_default);
    // A direct hit of d (at least 0) on a living enemy, after the enemy's own
    // reaction: HP falls; a kill runs Killing_Hit and the death road, else
    // the red flash and the electric and ice extras.
    void Direct_Hit(int d);
    // After a direct hit of d that did not kill: electric adds d / 5, then ice d / 10.
    void Direct_Hit_Extras(int d);
    // The red flash of a direct hit.
    void Sprite_Alpha();
    // The start of every death road: false when it has run already.
    bool Begin_Death();
    // Spawns an effect template at the enemy's position and rotation; nothing for an empty name.
    void spawn_fx(const std::string& name);
    // A death shakes the camera unless the option "ShakeCam" is set.
    bool camera_shakes();

    // What a killing direct hit shows before the death road.
    virtual void Killing_Hit(int) {}
    // The enemy's own death road, run when its HP empties.
    virtual void Death_This() = 0;

private:
    void start_status(int n, float t);
    void status_damage(int damage, int status);
    void flash(int status);
    void show_effect(int n, bool on);
    int tick(float share) const;
    // A bleed or burn clock: while on it gathers the frame time and, at its
    // period, deals share of MAX_HP as that status's damage and starts again.
    void tick_clock(bool on, float& gathered, float period, float share, int status, float dt);

    eng::Routine Wait_Status(int n, float t);
    eng::Routine Flash(eng::Rgba colour);

    bool appeared_ = false;
};
