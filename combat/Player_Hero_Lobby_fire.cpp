// The hero's frame: clocks, ammunition, taps and the shot itself.

#include <cstdint>
#include <exception>

#include "combat/ObManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/PrefKeys.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"

void Player_Hero_Lobby::update() {
    const float dt = world().clock().dt();
    Stream_ULT_Update(dt);
    Stream_auto_mouse_lock();
    // Inactive heroes skip only the fire clocks; the skill step and the tap window above keep
    // running.
    if (Active_Player) AutoAttack(dt);
}

// The tap window is the running second, not a sliding one.
void Player_Hero_Lobby::Stream_auto_mouse_lock() {
    Time_Stream += world().clock().dt();
    // The count drops to 0 at each full second, so 15 taps just before the reset and 15 just after
    // it all pass.
    if (Time_Stream_Max <= Time_Stream) {
        Time_Stream = 0.0f;
        AutoMouse_Stream = 0;
    }
}

// Runs two separate clocks, one for automatic fire and one for holding, which can both fire in the
// same frame. Each restarts from zero when it is due and drops the excess, so each gives at most
// one shot per frame, however long that frame was.
void Player_Hero_Lobby::AutoAttack(float dt) {
    ATTACK_SPEED_Stream += dt * ATTACK_SPEED_ADDED;
    if (ATTACK_SPEED <= ATTACK_SPEED_Stream) {
        // A stored 1 is what turns automatic fire on. The clock restarts either way, so no shots
        // pile up while it is off.
        if (pref_int(pref_keys::kAutoOff) == 1) toattack_auto();
        ATTACK_SPEED_Stream = 0.0f;
    }
    // Once bought, this clock ignores ATTACK_SPEED and runs every 0.1 s, both while the field is
    // held and during automatic fire. With automatic fire on, its shots come on top of those from
    // the first clock. On an empty, reloading magazine each of its steps adds 0.5 s to the reload
    // clock.
    if (TouchAttack_Buyed) {
        ATTACK_SPEED_Stream_Touching += dt;
        if (0.1f <= ATTACK_SPEED_Stream_Touching) {
            if (Touching || pref_int(pref_keys::kAutoOff) == 1) toattack_touching();
            ATTACK_SPEED_Stream_Touching = 0.0f;
        }
    } else {
        ATTACK_SPEED_Stream_Touching += dt * Touching_Speed;
        if (ATTACK_SPEED <= ATTACK_SPEED_Stream_Touching) {
            if (Touching) toattack_touching();
            ATTACK_SPEED_Stream_Touching = 0.0f;
        }
    }
}

// True when a shot may be fired (a bullet was used, or none is needed). An
// empty magazine starts a reload; a touch or tap on one already reloading
// shortens it by 0.5 s.
bool Player_Hero_Lobby::Use_Bullet(bool advance_reload) {
    // Checked first, so unlimited ammunition neither spends bullets nor starts a reload.
    if (POWERUP_MODE[2]) return true;
    if (BULLET_NOW > 0) {
        BULLET_NOW -= 1;
        return true;
    }
    // The shot that takes the last bullet does not begin the reload; the next attempt does.
    // Starting it again on each attempt would reset the clock and the reload would never end under
    // steady fire.
    if (!RELOADING) {
        RELOADING = true;
        RELOAD_TIME_Stream = 0.0f;
    } else if (advance_reload) {
        RELOAD_TIME_Stream += 0.5f;
    }
    return false;
}

void Player_Hero_Lobby::toattack_auto() {
    // Passes false, so automatic fire on the weapon's own clock never shortens a reload.
    if (Use_Bullet(false)) attack_shot();
}

void Player_Hero_Lobby::toattack_touching() {
    if (Use_Bullet(true)) attack_shot();
}

void Player_Hero_Lobby::toattack() {
    if (Use_Bullet(true)) attack_shot();
}

void Player_Hero_Lobby::toclick_attack() {
    // A tap counts even when no bullet leaves the gun. This also caps what tapping can take off a
    // reload, at 15 x 0.5 = 7.5 s per window.
    if (AutoMouse_Stream < AutoMouse_Max) {
        toattack();
        AutoMouse_Stream += 1;
    }
}

void Player_Hero_Lobby::toclick_attack_on() { Touching = true; }
void Player_Hero_Lobby::toclick_attack_off() { Touching = false; }

void Player_Hero_Lobby::toreload() {
    RELOADING = true;
    RELOAD_TIME_Stream = 0.0f;
}

void Player_Hero_Lobby::toreload_reducetime() { RELOAD_TIME_Stream += 0.5f; }

void Player_Hero_Lobby::animator_trigger(const char* trigger) {
    eng::Node* n = Player_Animator.get(world());
    if (n == nullptr) return;
    if (eng::Animator* a = n->get<eng::Animator>()) a->set_trigger(trigger);
}

// The bullet has already been taken from the magazine here. Animation and drone react at once,
// while the hero's own bullet follows from the routine 0.01 s later.
void Player_Hero_Lobby::attack_shot() {
    animator_trigger("attack");
    start_routine(WaitSlash(), "WaitSlash");
    if (hooks_.drone_shot) hooks_.drone_shot();
}

eng::Routine Player_Hero_Lobby::WaitSlash() {
    co_await eng::wait_seconds(0.01f);
    // Damage and chances are read here, after the wait, so a gun loaded in between already shapes
    // this shot. Skills are charged once the shot is done.
    toslash();
    Stream_ULT();
}

eng::Vec2 Player_Hero_Lobby::point(const NodeRef& ref) const {
    eng::Node* n = ref.get(world());
    // A point that is not set or no longer there falls back to the hero's own position.
    return n != nullptr ? n->position() : node().position();
}

eng::Node* Player_Hero_Lobby::spawn(const std::string& name, eng::Vec2 pos, bool with_rotation) {
    // Lets template settings stay empty: the effect is skipped, and callers that use the node have
    // to check for null.
    if (name.empty()) return nullptr;
    eng::Node* n = world().instantiate(name, pos);
    if (n != nullptr && with_rotation) n->set_rotation(node().rotation());
    return n;
}

void Player_Hero_Lobby::slash_flashes(eng::Vec2 at, bool critical) {
    if (critical) {
        spawn(EF_Slash_Head, at);
        spawn(EF_Slash_Head_Shot, at);
    } else {
        spawn(EF_Slash, at);
    }
}

// One bullet of the shot at the offset: the bullet, its casing and the
// packet; nullptr when the weapon names no bullet template.
eng::Node* Player_Hero_Lobby::shoot_bullet(eng::Vec2 offset) {
    eng::Node* bullet = spawn(Bim_Ob, point(Pos_Slash) + offset + Bullet_Pos_x);
    // The effects setting removes only the casing; the bullet appears regardless. Bullet_Pos_x
    // shifts the bullet and not the casing.
    if (pref_int(pref_keys::kEffect2dOn) == 0) spawn(Bim_Empty_Ob, point(Pos_Bullet_Empty) + offset);
    return bullet;
}

// Fires one shot: rolls the critical, builds one packet, sends the first bullet and perhaps a
// second, then tries the special bullet and books the proficiency. Send_Damage and Critical_Bool
// stay set afterwards because tobomb builds on them.
void Player_Hero_Lobby::toslash() {
    eng::Random& rnd = world().random();
    Rand_numb_Cri = rnd.range(0, 100);
    Rand_numb_Double = rnd.range(0, 100);
    Send_Damage = DAMAGE;
    if (CRI_PERSENT >= Rand_numb_Cri || POWERUP_MODE[1]) {
        Critical_Bool = 1;
        Send_Damage =
            eng::sat_int(static_cast<std::int64_t>(DAMAGE) + static_cast<std::int64_t>(DAMAGE) * CRI_DAMAGE / 100);
    } else {
        Critical_Bool = 0;
    }
    const Damage_Packet packet{Send_Damage, PASS_NUM, Critical_Bool};
    const bool critical = Critical_Bool == 1;
    const eng::Vec2 o{rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)};
    slash_flashes(point(Pos_Slash) + o + Bullet_Pos_x, critical);
    if (eng::Node* bullet = shoot_bullet(o)) {
        if (IAttack* a = bullet->get<IAttack>()) {
            a->SET_DAMAGE(packet);
            // Only the first bullet of a shot carries this value.
            if (DIVIVE_DAM > 0) a->SET_DIDIVE_DAM(DIVIVE_DAM);
        }
        if (critical) bullet->set_local_scale({1.25f, 1.25f});
    }
    if (DOUBLESHOT_PERSENT >= Rand_numb_Double || POWERUP_MODE[0]) {
        const eng::Vec2 o2{rnd.range(-0.2f, 0.2f), rnd.range(-0.2f, 0.2f)};
        slash_flashes(point(Pos_Slash) + (critical ? o : o2) + Bullet_Pos_x, critical);
        if (eng::Node* bullet = shoot_bullet(o2)) {
            // The second bullet reuses the packet, so it shares the first one's critical result
            // and damage and rolls nothing of its own.
            if (IAttack* a = bullet->get<IAttack>()) a->SET_DAMAGE(packet);
            if (critical) bullet->set_local_scale({1.25f, 1.25f});
        }
    }
    Shot_Sp();
    Count_Attack();
    ++shots_fired_;
}

void Player_Hero_Lobby::Shot_Sp() {
    if (SP_INDEX == 0) return;
    // The roll starts at 1, so a chance of 0 never passes, while a chance of 600 passes on rolls 1
    // to 600.
    SP_RANDNUMB = world().random().range(1, 10001);
    if (SP_PERSENT < SP_RANDNUMB) return;
    spawn(EF_Ping_SP, point(Pos_Skill_Ping));
    const ObManager* ob = ObManager::instance;
    if (ob != nullptr) spawn(ObManager::pick(ob->OB_Bullet_Sp, SP_INDEX), point(Pos_Slash) + Bullet_Pos_x);
    spawn(EF_Slash_Sp_Shot, point(Pos_Slash) + Bullet_Pos_x);
}

// Runs once per shot, so a second bullet earns nothing more. The exception is caught here because
// it would otherwise leave toslash and skip the skill charge that follows in WaitSlash.
void Player_Hero_Lobby::Count_Attack() {
    if (env_.eq == nullptr) return;
    try {
        env_.eq->toGetExp_Pro(1, GUN_NUMBER, 1);
    } catch (const std::exception&) {
        // A weapon number outside the proficiency arrays earns nothing.
    }
}

void Player_Hero_Lobby::tobomb() {
    int percent = 0;
    try {
        if (env_.book != nullptr) percent = env_.book->GetDamage_Skill_Bomb();
    } catch (const std::exception&) {
        percent = 0;  // no bomb upgrade readable: the bomb deals nothing extra
    }
    // Scales the damage of the latest shot, including its critical bonus: 300 percent of 500 gives
    // 1500. The 64-bit product is cut to the int range after the division.
    const Damage_Packet packet{eng::sat_int(static_cast<std::int64_t>(percent) * Send_Damage / 100), PASS_NUM,
                               Critical_Bool};
    eng::Random& rnd = world().random();
    const eng::Vec2 o{rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)};
    if (Bomb_Ob.empty()) return;
    if (eng::Node* bomb = spawn(Bomb_Ob[0], point(Pos_Slash) + o)) {
        if (IAttack* a = bomb->get<IAttack>()) a->SET_DAMAGE(packet);
    }
}
