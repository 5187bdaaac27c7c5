/*
 * Runs the shared state of an enemy from its appearance to its death. Condition_Hit raises a
 * status flag and starts a timer that lowers it; in between, Update_State reads the flags, works
 * out the speed, deals bleed and burn ticks and switches the effect objects. Direct hits and
 * status damage both lower HP and end in the subclass's Death_This, which relies on Begin_Death to
 * run once. What varies by body is looked up in its Status_Profile.
 */
#include "combat/Enemy_Life.hpp"

#include <algorithm>

#include "combat/ItemManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/routine.hpp"
#include "engine/saturate.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"

namespace {

constexpr eng::Rgba kWhite{255, 255, 255, 255};
constexpr eng::Rgba kRed{255, 0, 0, 255};
constexpr eng::Rgba kGreen{0, 255, 0, 255};
constexpr eng::Rgba kBlack{0, 0, 0, 255};
constexpr eng::Rgba kYellow{255, 235, 4, 255};
constexpr eng::Rgba kCyan{0, 255, 255, 255};

constexpr const char* kTimerNames[8] = {"",         "WaitStun", "WaitSlow", "WaitBloody", "WaitKnockback",
                                        "WaitFire", "WaitIce",  "WaitElect"};

}  // namespace

// The profiles are static, so the returned reference stays valid; the Walker profile also serves
// as the fallback after the switch.
const Status_Profile& status_profile(Status_Body body) {
    using enum Hit_Effect;
    using enum Bar_Follow;
    constexpr std::array<float, 8> kAsBooked{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Stun, slow and ice last a fifth on a walking boss, knock-back a tenth.
    constexpr std::array<float, 8> kWalkingBoss{1.0f, 5.0f, 5.0f, 1.0f, 10.0f, 1.0f, 5.0f, 1.0f};
    static const Status_Profile kLobby{.duration_divisor = kAsBooked,
                                       .knockback_speed = 0.0f,
                                       .tick_cap = 0,
                                       .hit_effect = Every_Number,
                                       .bar = Drain};
    static const Status_Profile kWalker{
        .duration_divisor = kAsBooked, .knockback_speed = -10.0f, .tick_cap = 0, .hit_effect = None, .bar = Drain};
    static const Status_Profile kWalkerBoss{
        .duration_divisor = kWalkingBoss, .knockback_speed = -10.0f, .tick_cap = 0, .hit_effect = None, .bar = Drain};
    static const Status_Profile kRaidBoss{.duration_divisor = kAsBooked,
                                          .knockback_speed = 0.0f,
                                          .tick_cap = 10000,
                                          .hit_effect = Statuses,
                                          .bar = Trail};
    switch (body) {
        case Status_Body::Lobby: return kLobby;
        case Status_Body::Walker_Boss: return kWalkerBoss;
        case Status_Body::Raid_Boss: return kRaidBoss;
        case Status_Body::Walker: break;
    }
    return kWalker;
}

// With a book time of 3 s, a stun on a Walker_Boss lasts 3 / 5 = 0.6 s and a knock-back 0.3 s,
// while fire keeps its 3 s. Numbers outside the statuses return before the table is indexed.
float status_duration(Status_Body body, int n, float t) {
    if (n < SP_STUN || n > SP_ELECT) return t;
    return t / status_profile(body).duration_divisor[static_cast<std::size_t>(n)];
}

// ---------------------------------------------------------------- starting

void Enemy_Life::Condition_Hit(int sp_index) {
    if (node().is_destroyed()) return;
    const DataBaseScript* book = DataBaseScript::instance;
    // Without a rule book the time is one second, before the body's divisor.
    const float t = book != nullptr ? book->Get_Time_Sp_Duration(sp_index) : 1.0f;
    const bool status = sp_index >= SP_STUN && sp_index <= SP_ELECT;
    switch (sp_index) {
        case SP_STUN: Stun(t); break;
        case SP_SLOW: Slow(t); break;
        case SP_BLOODY: Bloody(t); break;
        case SP_KNOCKBACK: KnockBack(t); break;
        case SP_FIRE: Fire(t); break;
        case SP_ICE: Ice(t); break;
        case SP_ELECT: Elect(t); break;
        default: break;  // starts nothing
    }
    // Decided apart from the start above, so a refused status can still show its effect. Number 9
    // starts nothing, yet the Lobby body asks for an effect and the Raid_Boss does not.
    const Hit_Effect shown = status_profile(status_body()).hit_effect;
    if (shown == Hit_Effect::Every_Number || (shown == Hit_Effect::Statuses && status)) {
        if (ItemManager* m = ItemManager::instance) m->Make_Fx_Hit_Condition(sp_index, node().position());
    }
}

// The flag goes up before the timer starts, so a second hit in the same frame is already refused.
// The null test also guards the kTimerNames lookup.
void Enemy_Life::start_status(int n, float t) {
    bool* on = flag(n);
    if (on == nullptr || SuperArmor || *on) return;  // neither refreshed, nor extended, nor stacked
    *on = true;
    start_routine(Wait_Status(n, status_duration(status_body(), n, t)), kTimerNames[n]);
}

// Only lowers the flag; speed and effect objects follow at the next Update_State, which derives
// both from the flags.
eng::Routine Enemy_Life::Wait_Status(int n, float t) {
    co_await eng::wait_seconds(t);
    if (bool* on = flag(n)) *on = false;
}

// ---------------------------------------------------------------- appearing

eng::Routine Enemy_Life::Visible_After(eng::Collider* hit_area, float seconds) {
    appeared_ = false;
    if (hit_area != nullptr) hit_area->set_enabled(false);
    co_await eng::wait_seconds(seconds);
    // An enemy that died during the wait keeps its hit area off.
    if (hit_area != nullptr && Alive) hit_area->set_enabled(true);
    appeared_ = true;
}

bool Enemy_Life::hittable() const { return Alive && appeared_ && !node().is_destroyed(); }

// ---------------------------------------------------------------- bars

void Enemy_Life::SetHpBar(float dt) {
    draw_bars(status_profile(status_body()).bar, HP, MAX_HP, dt * Bar_Speed, Hp_Slow, X_SIZE, X_SIZE_SLOW, Hp_Bar,
              Hp_Bar_Slow);
}

// With slow 100, value 97 and step 2, Trail goes 98, 97 and stays, while Drain goes 98, 96 and is
// set to 97 on the next call. The fractions are handed back unclamped; only the drawn scale is
// limited.
void Enemy_Life::draw_bars(Bar_Follow follow, float value, float full, float step, float& slow, float& fraction,
                           float& slow_fraction, const NodeRef& bar, const NodeRef& slow_bar) {
    if (follow == Bar_Follow::Trail) {
        if (slow < value) slow = std::min(value, slow + step);
        else if (slow > value) slow = std::max(value, slow - step);
    } else if (slow < value) {
        slow = value;
    } else if (slow > value) {
        slow -= step;
    }
    // A body without health in its row shows empty bars rather than NaN, and
    // a bar never draws beyond empty or full, however far a hit overshoots.
    fraction = full > 0.0f ? value / full : 0.0f;
    slow_fraction = full > 0.0f ? slow / full : 0.0f;
    if (eng::Node* b = bar.get(world())) b->set_local_scale({std::clamp(fraction, 0.0f, 1.0f), 1.0f});
    if (eng::Node* b = slow_bar.get(world())) b->set_local_scale({std::clamp(slow_fraction, 0.0f, 1.0f), 1.0f});
}

// ---------------------------------------------------------------- per frame

int Enemy_Life::tick(float share) const {
    // Truncated, so 150 HP at a share of 0.03 gives 4. With a cap of 10000, 1,000,000 HP at 0.02
    // deals 10000 instead of 20000.
    const int d = eng::trunc_to_int(MAX_HP * share);
    const int cap = status_profile(status_body()).tick_cap;
    return cap > 0 ? std::min(d, cap) : d;
}

void Enemy_Life::tick_clock(bool on, float& gathered, float period, float share, int status, float dt) {
    if (!on) return;  // the clock holds what it gathered until the status runs again
    gathered += dt;
    if (gathered < period) return;
    // Restarts from zero without carrying the excess, so a call deals at most one tick: with a 1 s
    // period and 0.3 s frames it fires at 1.2 s.
    gathered = 0.0f;
    status_damage(tick(share), status);
}

// Each active status overwrites the speed set before it, so the order of the tests matters: ice
// comes last and holds even a Walker being knocked back at -10. A bleed tick may kill; the later
// steps still run, and the burn tick then stops at the Alive test in status_damage.
float Enemy_Life::Update_State(float dt, float speed_default) {
    const Status_Profile& p = status_profile(status_body());
    float speed = speed_default;
    if (S_Stun) speed = 0.0f;
    show_effect(SP_STUN, S_Stun);
    if (S_Slow) speed = speed_default * 0.5f;
    show_effect(SP_SLOW, S_Slow);
    tick_clock(S_Bloody, Stream_Time_Bloody, Time_Bloody, 0.02f, SP_BLOODY, dt);
    show_effect(SP_BLOODY, S_Bloody);
    if (S_Knockback) speed = p.knockback_speed;
    show_effect(SP_KNOCKBACK, S_Knockback);
    tick_clock(S_Fire, Stream_Time_Fire, Time_Fire, 0.03f, SP_FIRE, dt);
    show_effect(SP_FIRE, S_Fire);
    if (S_Ice) speed = 0.0f;
    show_effect(SP_ICE, S_Ice);
    show_effect(SP_ELECT, S_Elect);
    return speed;
}

void Enemy_Life::show_effect(int n, bool on) {
    eng::Node* e = EF_STATE[static_cast<std::size_t>(n)].get(world());
    if (e != nullptr && e->active_self() != on) e->set_active(on);
}

// ---------------------------------------------------------------- damage

void Enemy_Life::Direct_Hit(int d) {
    HP -= static_cast<float>(d);
    if (HP <= 0.0f) {
        // Comes first because Death_This may destroy the node whose position Killing_Hit uses.
        Killing_Hit(d);
        Death_This();
        return;
    }
    Sprite_Alpha();
    Direct_Hit_Extras(d);
}

// Whole-number division: a hit of 47 adds 9 electric and 4 ice. Both go through status_damage, so
// they cause no extras of their own, and if the electric part kills, the ice part is ignored.
void Enemy_Life::Direct_Hit_Extras(int d) {
    if (S_Elect) GetDamage_Elect(d / 5);
    if (S_Ice) GetDamage_Ice(d / 10);
}

// Ticks and extras arrive here. The number is requested before the death check, so a killing tick
// gets one too; Killing_Hit is not called on this path.
void Enemy_Life::status_damage(int damage, int status) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;
    HP -= static_cast<float>(d);
    if (ItemManager* m = ItemManager::instance) m->Make_Txt_Damage_Condition(status, d, node().position() + UPPOS_2);
    if (HP <= 0.0f) {
        Death_This();
        return;
    }
    flash(status);
}

// ---------------------------------------------------------------- flashes

void Enemy_Life::Sprite_Alpha() { start_routine(Flash(kRed), "Sprite_Alpha"); }

void Enemy_Life::flash(int status) {
    switch (status) {
        case SP_BLOODY: start_routine(Flash(kGreen), "Sprite_Alpha_Bloody"); break;
        case SP_FIRE: start_routine(Flash(kBlack), "Sprite_Alpha_Fire"); break;
        case SP_ELECT: start_routine(Flash(kYellow), "Sprite_Alpha_Elect"); break;
        case SP_ICE: start_routine(Flash(kCyan), "Sprite_Alpha_Ice"); break;
        default: break;
    }
}

// Goes back to white, not to the tint found at the start, so overlapping flashes still end on
// white.
eng::Routine Enemy_Life::Flash(eng::Rgba colour) {
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(colour);
    }
    co_await eng::wait_seconds(0.1f);
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(kWhite);
    }
}

// ---------------------------------------------------------------- death

bool Enemy_Life::Begin_Death() {
    // Either mark is enough to refuse, as Alive can also be cleared without a death. On false the
    // caller must stop before giving rewards.
    if (!Alive || Death_This_Monster) return false;
    Alive = false;
    Death_This_Monster = true;
    return true;
}

void Enemy_Life::spawn_fx(const std::string& name) {
    if (name.empty()) return;
    if (eng::Node* fx = world().instantiate(name, node().position())) fx->set_rotation(node().rotation());
}

bool Enemy_Life::camera_shakes() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // The option works inverted: 0, an unset key or a missing store means the camera shakes.
    return prefs == nullptr || prefs->get_int(pref_keys::kShakeCam, 0) == 0;
}
