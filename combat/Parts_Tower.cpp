/*
 * Runs a robot that warms up after being switched on and then fires on a clock scaled by its rate
 * bonus. The "SetTurret" message recomputes level, bullet template, damage, rate and pierce from
 * the save record, the rule book and the robot table. "Active_This" switches the robot and zeroes
 * its clocks. The frame step works only from those stored numbers, so a new level or bonus counts
 * from the next set-up on. A set-up that stops early leaves the numbers it had not reached as they
 * were.
 */
#include "combat/Parts_Tower.hpp"

#include <algorithm>
#include <cstdint>

#include "combat/Hero_Damage.hpp"
#include "combat/IAttack.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

Parts_Tower::Parts_Tower(Ally_Env env) : env_(std::move(env)) {
    on_message("SetTurret", [this](const eng::MsgArg&) { SetTurret(); });
    on_message("Active_This", [this](const eng::MsgArg& a) {
        // A message whose payload is not a bool is ignored, and the robot keeps its state.
        if (const bool* b = std::get_if<bool>(&a)) Active_This(*b);
    });
}

void Parts_Tower::awake() { env_.fill_from_game(world()); }

void Parts_Tower::SetTurret() {
    const GameData* gd = env_.gd();
    if (gd == nullptr) return;
    if (Robot_Numb < 0 || static_cast<std::size_t>(Robot_Numb) >= gd->Robot_Lv.size()) {
        eng::log_error("robot: number " + std::to_string(Robot_Numb) + " is not a robot slot");
        return;
    }
    Lv_This = gd->Robot_Lv[static_cast<std::size_t>(Robot_Numb)];
    // A new bullet every 5 levels, the last one for all higher levels (a
    // negative level from a damaged save takes the first).
    if (Ob_Bim_All.empty()) {
        Ob_Bim.clear();
    } else {
        // With four templates, level 12 gives 12 / 5 = 2, the third one; level 37 gives 7, clamped
        // to 3, the last.
        const int band = std::clamp(Lv_This / 5, 0, static_cast<int>(Ob_Bim_All.size()) - 1);
        Ob_Bim = Ob_Bim_All[static_cast<std::size_t>(band)];
    }
    DataBaseScript* db = env_.book;
    if (db == nullptr) return;
    using rule_safe::call;
    Default_Damage = combat_rules::hero_damage(*db, "robot: hero damage");
    // The first term is made a double so the whole sum is taken in double and large bonuses cannot
    // overflow an int. A sum of 250 becomes a share of 2.5, and a hero damage of 400 then gives
    // 1000.
    const double percent =
        static_cast<double>(call([&] { return db->GetDamage_Robot_Now(Robot_Numb); }, 0, "robot: damage")) +
        call([&] { return db->GetData_Ability_R_Damage_pupple_Now(); }, 0.0f, "robot: ability damage") +
        call([&] { return db->Get_Data_Manual_Damage_Per_Robot(); }, 0, "robot: accessory damage");
    Damage_Persent = static_cast<float>(percent * 0.01);
    // Rate bonuses of 20 and 30 give 1.0 + 0.2 + 0.3 = 1.5, a factor on the shot clock and not on
    // the interval.
    Default_AS =
        1.0f + call([&] { return db->GetData_Ability_R_Firerate_pupple_Now(); }, 0.0f, "robot: ability rate") / 100.0f +
        static_cast<float>(call([&] { return db->Get_Data_Manual_FireRate_Robot(); }, 0, "robot: accessory rate")) /
            100.0f;
    // Cut toward zero and clamped: a huge share of a huge damage never wraps.
    Damage = eng::trunc_to_int(static_cast<double>(Damage_Persent) * static_cast<double>(Default_Damage));
    const RefRobot* row = env_.tables != nullptr ? env_.tables->refRobot.try_get(Robot_Numb) : nullptr;
    if (row == nullptr) {
        eng::log_error("robot: no robot row " + std::to_string(Robot_Numb));
        return;
    }
    at_speed = row->W_AT_SPEED;
    Pass = row->W_PASS_PERSENT;
}

void Parts_Tower::Active_This(bool active_) {
    // Both clocks restart on every call, so switching on a robot that is already on makes it warm
    // up again.
    at_speed_Stream = 0.0f;
    Active_Robot = active_;
    animator_bool(active_);
    time_active_stream = 0.0f;
    active_shoot = false;
}

void Parts_Tower::update() {
    const float dt = world().clock().dt();
    if (!active_shoot) {
        if (!Active_Robot) return;
        time_active_stream += dt;
        if (time_active <= time_active_stream) active_shoot = true;
    }
    // This also runs in the frame that ends the warm-up, but the shot clock starts from zero
    // there. With at_speed 0.6 and a rate of 1.5 the first shot comes about 1.0 + 0.4 s after
    // switching on.
    if (Active_Robot && active_shoot) {
        at_speed_Stream += dt * Default_AS;
        if (at_speed <= at_speed_Stream) {
            animator_trigger("attack");
            Shot_Normal();
            // The clock goes back to zero and drops the excess, so a long frame yields one shot at
            // most.
            at_speed_Stream = 0.0f;
        }
    }
}

void Parts_Tower::Shot_Normal() {
    const Damage_Packet packet{Damage, Pass, 0};
    // Without a bullet template there is no muzzle flash either.
    if (Ob_Bim.empty()) return;
    eng::Node* muzzle = Pos_Bim.get(world());
    const eng::Vec2 at = muzzle != nullptr ? muzzle->position() : node().position();
    const float rotation = muzzle != nullptr ? muzzle->rotation() : node().rotation();
    if (eng::Node* bullet = world().instantiate(Ob_Bim, at)) {
        bullet->set_rotation(rotation);
        if (IAttack* a = bullet->get<IAttack>()) a->SET_DAMAGE(packet);
    }
    // A stored value of 0 means effects are shown.
    if (!Ob_Gunfire.empty() && env_.pref_int(pref_keys::kEffect2dOn) == 0) world().instantiate(Ob_Gunfire, at);
}

void Parts_Tower::animator_bool(bool on) {
    eng::Node* n = Ani_Robot.get(world());
    if (eng::Animator* a = n != nullptr ? n->get<eng::Animator>() : nullptr) a->set_bool("active_on", on);
}

void Parts_Tower::animator_trigger(const char* trigger) {
    eng::Node* n = Ani_Robot.get(world());
    if (eng::Animator* a = n != nullptr ? n->get<eng::Animator>() : nullptr) a->set_trigger(trigger);
}
