/*
 * Runs the battle drone as a small state machine: cooling down, ready, then firing a burst.
 * start() calls SetDrone_Ob, which reads the level, loads its numbers and chooses the body and
 * templates. update() then advances either the burst timer or the cooldown and redraws the bar.
 * Shot_Drone begins a burst once the cooldown is full, Attack_Shot fires one volley of it, and
 * Shot_End returns control to the cooldown. Attack_Drone_In holds the muzzles and sprites of one
 * body and handles its red flash.
 */
#include "combat/Set_Drone_Ob_Start.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "combat/Hero_Damage.hpp"
#include "combat/ObManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

eng::Instance<GameScript_Drone> GameScript_Drone::instance;

void Attack_Drone_In::HIT_RED() {
    for (const NodeRef& r : Sprite_Imgs) {
        eng::Node* n = r.get(world());
        if (eng::Sprite* s = n != nullptr ? n->get<eng::Sprite>() : nullptr) s->set_tint({255, 0, 0, 255});
    }
    // A new hit replaces the pending wait, so the red lasts 0.1 s from the latest hit. Otherwise
    // the older routine would turn the sprites white too early.
    stop_routine("Wait_Red");
    start_routine(Wait_Red(), "Wait_Red");
}

eng::Routine Attack_Drone_In::Wait_Red() {
    co_await eng::wait_seconds(0.1f);
    // The references are resolved again after the wait, because nodes may have gone in the
    // meantime. The tint goes back to plain white, not to an earlier colour.
    for (const NodeRef& r : Sprite_Imgs) {
        eng::Node* n = r.get(world());
        if (eng::Sprite* s = n != nullptr ? n->get<eng::Sprite>() : nullptr) s->set_tint({255, 255, 255, 255});
    }
}

Set_Drone_Ob_Start::Set_Drone_Ob_Start(Ally_Env env) : env_(std::move(env)) {}

void Set_Drone_Ob_Start::awake() { env_.fill_from_game(world()); }

void Set_Drone_Ob_Start::start() {
    Bool_Can_Attack = false;
    SetDrone_Ob();
}

int Set_Drone_Ob_Start::bullet_damage(float share, int hero_damage, float per_ability, int muzzles) {
    // Returning here keeps the division below from seeing zero muzzles, and the 0 tells
    // Attack_Shot to fire nothing.
    if (muzzles <= 0) return 0;
    const double d = static_cast<double>(share) * static_cast<double>(hero_damage) * static_cast<double>(per_ability) /
                     static_cast<double>(muzzles);
    // A share of 0.5, hero damage 100, ability factor 1 and 4 muzzles give 12.5, so each bullet
    // deals 12. The lower bound of 1 keeps a tiny share split over many muzzles from rounding down
    // to nothing.
    return std::max(1, eng::trunc_to_int(d));
}

void Set_Drone_Ob_Start::no_drone() { Drone_This = NodeRef{}; }

void Set_Drone_Ob_Start::SetDrone_Ob() {
    const GameData* gd = env_.gd();
    Equiped_Drone = gd != nullptr ? gd->Artipact_Lv[0] : 0;
    for (const NodeRef& r : Drone_Ins) {
        if (eng::Node* n = r.get(world())) n->set_active(false);
    }
    if (eng::Node* bar = OB_ACTIVE_ULT_BAR.get(world())) bar->set_active(false);
    // Bodies, bar and reference are cleared before any check, so each early return below leaves
    // the state of having no drone. This also makes the method usable again after a level change.
    no_drone();
    if (Equiped_Drone <= 0) return;
    // The cast is sound only after the test for levels of 0 or less. The level indexes Drone_Ins
    // directly, so entry 0 is never used as a body.
    const auto level = static_cast<std::size_t>(Equiped_Drone);
    eng::Node* body = level < Drone_Ins.size() ? Drone_Ins[level].get(world()) : nullptr;
    if (body == nullptr || env_.book == nullptr) {
        eng::log_error("battle drone: level " + std::to_string(Equiped_Drone) + " has no drone body; no drone");
        return;
    }
    const std::vector<float> d =
        rule_safe::call([&] { return env_.book->Get_Total_Battle_Drone_Data_by_Level(Equiped_Drone); },
                        std::vector<float>{}, "battle drone");
    // Entries 0 to 2 are read below, so a shorter result, including the empty fallback, must stop
    // here.
    if (d.size() < 3) {
        eng::log_error("battle drone: no data for level " + std::to_string(Equiped_Drone) + "; no drone");
        return;
    }
    // The table holds a percentage: 50 becomes a share of 0.5.
    Damup_Per_Float = d[0] * 0.01f;
    Attack_Numb = eng::trunc_to_int(d[1]);
    Max_Colddown_Time = static_cast<float>(eng::trunc_to_int(d[2]));
    // The first cooldown starts three quarters full: with 10 s the clock begins at 7.5 and the
    // drone is ready 2.5 s later.
    Stream_Colddown_Time = 0.75f * Max_Colddown_Time;
    Default_Tank_Damage = combat_rules::hero_damage(*env_.book, "battle drone: hero damage");
    body->set_active(true);
    Drone_This = body;
    if (eng::Node* bar = OB_ACTIVE_ULT_BAR.get(world())) bar->set_active(true);
    Charge_Speed = 1.0f;
    Damup_per_Ability = 1.0f;
    OB_BIM = ObManager::pick_or_last(OB_BIMS, Equiped_Drone, "battle drone bullet");
    FX_GUNFIRE = ObManager::pick_or_last(OB_FX_GUNFIRES, Equiped_Drone, "battle drone flash");
}

void Set_Drone_Ob_Start::update() {
    const float dt = world().clock().dt();
    if (Bool_Attacking) {
        Stream_Time_Attack_Term += dt * Charge_Speed;
        // The timer restarts at zero instead of carrying the excess over, so a long frame fires at
        // most one volley. The end is noticed one term after the last volley: with 5 volleys and
        // 0.1 s terms, shots come at about 0.1 to 0.5 s and Shot_End at about 0.6 s.
        if (Time_Attack_Term <= Stream_Time_Attack_Term) {
            Stream_Time_Attack_Term = 0.0f;
            if (Stream_Attack_Numb < Attack_Numb) {
                Attack_Shot();
            } else {
                Shot_End();
            }
        }
    } else if (!Bool_Can_Attack) {
        // The cooldown clock stands still during a burst, so the full wait begins only after
        // Shot_End.
        Stream_Colddown_Time += dt;
        if (Max_Colddown_Time <= Stream_Colddown_Time) {
            Stream_Colddown_Time = Max_Colddown_Time;
            Bool_Can_Attack = true;
        }
    }
    set_bar();
}

void Set_Drone_Ob_Start::set_bar() {
    // A cooldown of 0 s is always full (and never divides by zero).
    ULT_X_SIZE = Max_Colddown_Time > 0.0f ? std::clamp(Stream_Colddown_Time / Max_Colddown_Time, 0.0f, 1.0f) : 1.0f;
    // Only the x scale follows the fill; 7.5 s of 10 s gives 0.75, and the bar keeps its own
    // height.
    if (eng::Node* bar = ULT_Bar.get(world())) bar->set_local_scale({ULT_X_SIZE, bar->local_scale().y});
}

void Set_Drone_Ob_Start::Shot_Drone() {
    // Any non-zero value of this preference makes the call do nothing.
    if (!has_drone() || env_.pref_int(pref_keys::kAutoDrone) != 0) return;
    if (!Bool_Can_Attack || Bool_Attacking) return;
    Bool_Can_Attack = false;
    Bool_Attacking = true;
    Stream_Colddown_Time = 0.0f;
}

// Begins a burst without looking at the cooldown, the preference or the ready flag, and leaves all
// three as they are.
void Set_Drone_Ob_Start::Attack_Start() {
    if (Bool_Attacking) return;
    Bool_Attacking = true;
}

void Set_Drone_Ob_Start::Shot_End() {
    Bool_Attacking = false;
    Stream_Attack_Numb = 0;
}

// One volley: a bullet from every muzzle of the body, all with one packet.
void Set_Drone_Ob_Start::Attack_Shot() {
    // Counted before the body is looked up, so a burst still reaches its end if the body
    // disappears halfway.
    Stream_Attack_Numb += 1;
    eng::Node* body_node = Drone_This.get(world());
    Attack_Drone_In* body = body_node != nullptr ? body_node->get<Attack_Drone_In>() : nullptr;
    if (body == nullptr) return;
    if (eng::Node* a = body->ANI_TANK_TOP.get(world())) {
        if (eng::Animator* anim = a->get<eng::Animator>()) anim->set_trigger("attack");
    }
    // The split uses the number of entries, not of living muzzles. If one of four has gone, the
    // other three keep their quarter each and the volley deals less in total.
    Pos_Number = static_cast<int>(body->Pos_Shot.size());
    const int damage = bullet_damage(Damup_Per_Float, Default_Tank_Damage, Damup_per_Ability, Pos_Number);
    if (damage <= 0) return;  // a body without muzzles fires nothing
    SendData_Bim = {damage, 0, 0};
    eng::Random& rnd = world().random();
    for (const NodeRef& r : body->Pos_Shot) {
        eng::Node* muzzle = r.get(world());
        if (muzzle == nullptr) continue;
        RandomPos = {rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)};
        // The flash and the bullet share one scattered position, so they appear together.
        const eng::Vec2 at = muzzle->position() + RandomPos;
        if (!FX_GUNFIRE.empty()) {
            if (eng::Node* fx = world().instantiate(FX_GUNFIRE, at, muzzle)) fx->set_rotation(muzzle->rotation());
        }
        if (OB_BIM.empty()) continue;
        if (eng::Node* bullet = world().instantiate(OB_BIM, at)) {
            bullet->set_rotation(muzzle->rotation());
            if (IAttack* a = bullet->get<IAttack>()) a->SET_DAMAGE(SendData_Bim);
        }
    }
}
