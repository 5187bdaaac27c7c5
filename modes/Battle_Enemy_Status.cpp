/*
 * Runs the timed statuses of a battle enemy, from the hit that starts one to the speed and damage
 * it causes. Condition_Hit takes the duration from the rule book and goes through a starter to
 * start_status, which raises the flag and leaves a timer routine to lower it. In between,
 * Update_State reads the flags each frame for speed, ticks and effect objects, and
 * Direct_Hit_Extras reads them after a direct hit. Ticks and extras both end in status_damage,
 * which takes the HP and then goes either to the death road or to a flash.
 */
#include "modes/Battle_Enemy_Status.hpp"

#include <algorithm>

#include "combat/ItemManager.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/saturate.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"

namespace {

constexpr eng::Rgba kWhite{255, 255, 255, 255};
constexpr eng::Rgba kRed{255, 0, 0, 255};
constexpr eng::Rgba kGreen{0, 255, 0, 255};
constexpr eng::Rgba kBlack{0, 0, 0, 255};
constexpr eng::Rgba kYellow{255, 235, 4, 255};
constexpr eng::Rgba kCyan{0, 255, 255, 255};

// Indexed by status number 1 to 7; entry 0 just fills the place.
constexpr const char* kTimerNames[8] = {"",         "WaitStun", "WaitSlow", "WaitBloody", "WaitKnockback",
                                        "WaitFire", "WaitIce",  "WaitElect"};

}  // namespace

// The profiles are static, so the returned reference stays valid after the call. A body without a
// case of its own gets the walker's profile.
const Status_Profile& status_profile(Status_Body body) {
    // Stun, slow and ice last a fifth on a walking boss, knock-back a tenth.
    static const Status_Profile kWalker{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, -10.0f, 0, false};
    static const Status_Profile kWalkerBoss{{1.0f, 5.0f, 5.0f, 1.0f, 10.0f, 1.0f, 5.0f, 1.0f}, -10.0f, 0, false};
    static const Status_Profile kRaidBoss{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 0.0f, 10000, true};
    switch (body) {
        case Status_Body::Walker_Boss: return kWalkerBoss;
        case Status_Body::Raid_Boss: return kRaidBoss;
        case Status_Body::Walker: break;
    }
    return kWalker;
}

// A 3-second knock-back on a walking boss comes to 0.3 seconds. Numbers outside 1 to 7 come back
// undivided, which keeps the index inside the table.
float status_duration(Status_Body body, int n, float t) {
    if (n < SP_STUN || n > SP_ELECT) return t;
    return t / status_profile(body).duration_divisor[static_cast<std::size_t>(n)];
}

// ---------------------------------------------------------------- starting

void Battle_Enemy_Status::Condition_Hit(int sp_index) {
    if (node().is_destroyed()) return;
    const DataBaseScript* book = DataBaseScript::instance;
    // Without a rule book a status lasts one second, before the body's divisor.
    const float t = book != nullptr ? book->Get_Time_Sp_Duration(sp_index) : 1.0f;
    if (sp_index < SP_STUN || sp_index > SP_ELECT) return;  // starts nothing, shows nothing
    switch (sp_index) {
        case SP_STUN: Stun(t); break;
        case SP_SLOW: Slow(t); break;
        case SP_BLOODY: Bloody(t); break;
        case SP_KNOCKBACK: KnockBack(t); break;
        case SP_FIRE: Fire(t); break;
        case SP_ICE: Ice(t); break;
        default: Elect(t); break;
    }
    if (status_profile(status_body()).hit_effect) {
        if (ItemManager* m = ItemManager::instance) m->Make_Fx_Hit_Condition(sp_index, node().position());
    }
}

// The flag is also the lock against a second start: it goes up before the timer begins, so two
// timers for one status cannot overlap and end it early.
void Battle_Enemy_Status::start_status(int n, float t) {
    bool* on = flag(n);
    if (on == nullptr || SuperArmor || *on) return;  // neither refreshed, nor extended, nor stacked
    *on = true;
    start_routine(Wait_Status(n, status_duration(status_body(), n, t)), kTimerNames[n]);
}

eng::Routine Battle_Enemy_Status::Wait_Status(int n, float t) {
    co_await eng::wait_seconds(t);
    if (bool* on = flag(n)) *on = false;
}

// ---------------------------------------------------------------- per frame

int Battle_Enemy_Status::tick(float share) const {
    // A share of full HP, not of what is left: MAX_HP 1,000,000 at 0.02 gives 20,000, which the
    // raid boss's cap cuts to 10,000.
    const int d = eng::trunc_to_int(MAX_HP * share);
    const int cap = status_profile(status_body()).tick_cap;
    return cap > 0 ? std::min(d, cap) : d;
}

// The order of the blocks is the order of priority, since a later one overwrites the speed: ice
// beats knock-back, knock-back beats slow, slow beats stun.
float Battle_Enemy_Status::Update_State(float dt, float speed_default) {
    const Status_Profile& p = status_profile(status_body());
    float speed = speed_default;
    if (S_Stun) speed = 0.0f;
    show_effect(SP_STUN, S_Stun);
    if (S_Slow) speed = speed_default * 0.5f;
    show_effect(SP_SLOW, S_Slow);
    if (S_Bloody) {
        Stream_Time_Bloody += dt;
        // At most one tick falls in a frame, and the clock restarts from 0, so the overshoot is
        // dropped.
        if (Stream_Time_Bloody >= Time_Bloody) {
            GetDamage_Bloody(tick(0.02f));
            Stream_Time_Bloody = 0.0f;
        }
    }
    show_effect(SP_BLOODY, S_Bloody);
    if (S_Knockback) speed = p.knockback_speed;
    show_effect(SP_KNOCKBACK, S_Knockback);
    if (S_Fire) {
        Stream_Time_Fire += dt;
        if (Stream_Time_Fire >= Time_Fire) {
            GetDamage_Fire(tick(0.03f));
            Stream_Time_Fire = 0.0f;
        }
    }
    show_effect(SP_FIRE, S_Fire);
    if (S_Ice) speed = 0.0f;
    show_effect(SP_ICE, S_Ice);
    // Electric changes neither speed nor HP in this step; it acts through Direct_Hit_Extras.
    show_effect(SP_ELECT, S_Elect);
    return speed;
}

void Battle_Enemy_Status::show_effect(int n, bool on) {
    eng::Node* e = EF_STATE[static_cast<std::size_t>(n)].get(world());
    if (e != nullptr && e->active_self() != on) e->set_active(on);
}

// ---------------------------------------------------------------- damage

void Battle_Enemy_Status::Direct_Hit_Extras(int d) {
    // Integer division: a hit of 57 adds 11 for electric and 5 for ice.
    if (S_Elect) GetDamage_Elect(d / 5);
    if (S_Ice) GetDamage_Ice(d / 10);
}

void Battle_Enemy_Status::status_damage(int damage, int status) {
    // Several ticks or extras can follow each other in one call; this stops the later ones once an
    // earlier one has killed the enemy.
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;
    HP -= static_cast<float>(d);
    // Made before the HP check, so the killing blow shows its number too.
    if (ItemManager* m = ItemManager::instance) m->Make_Txt_Damage_Condition(status, d, node().position() + UPPOS_2);
    if (HP <= 0.0f) {
        Death_This();
        return;
    }
    flash(status);
}

// ---------------------------------------------------------------- flashes

void Battle_Enemy_Status::Sprite_Alpha() { start_routine(Flash(kRed), "Sprite_Alpha"); }

void Battle_Enemy_Status::flash(int status) {
    switch (status) {
        case SP_BLOODY: start_routine(Flash(kGreen), "Sprite_Alpha_Bloody"); break;
        case SP_FIRE: start_routine(Flash(kBlack), "Sprite_Alpha_Fire"); break;
        case SP_ELECT: start_routine(Flash(kYellow), "Sprite_Alpha_Elect"); break;
        case SP_ICE: start_routine(Flash(kCyan), "Sprite_Alpha_Ice"); break;
        default: break;
    }
}

eng::Routine Battle_Enemy_Status::Flash(eng::Rgba colour) {
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(colour);
    }
    co_await eng::wait_seconds(0.1f);
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(kWhite);
    }
}
