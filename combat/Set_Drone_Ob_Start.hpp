#pragma once
// The battle drone beside the hero: after its cooldown, the hero's next shot
// starts a burst of Attack_Numb volleys 0.1 s apart, one bullet from each
// muzzle of the body in use, each dealing the drone's share of the hero's
// damage split over the muzzles. The drone's level (save Artipact_Lv[0])
// picks its numbers, its body and its templates; level 0 or less, or a level
// the scene or the tables do not know (logged), is no drone.

#include <string>
#include <vector>

#include "combat/Ally_Env.hpp"
#include "combat/IAttack.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "engine/routine.hpp"

// One drone body: its animator (trigger "attack"), muzzles and sprites.
class Attack_Drone_In : public eng::Behaviour {
public:
    NodeRef ANI_TANK_TOP;
    std::vector<NodeRef> Pos_Shot;
    std::vector<NodeRef> Sprite_Imgs;

    // Tints the body's sprites red for 0.1 s.
    void HIT_RED();

private:
    eng::Routine Wait_Red();
};

class Set_Drone_Ob_Start : public eng::Behaviour {
public:
    explicit Set_Drone_Ob_Start(Ally_Env env = {});

    Ally_Env& env() { return env_; }

    // ---- scene settings ----
    std::vector<NodeRef> Drone_Ins;           // one body per drone level
    std::vector<std::string> OB_BIMS;         // bullet templates per drone level
    std::vector<std::string> OB_FX_GUNFIRES;  // flash templates per drone level
    NodeRef OB_ACTIVE_ULT_BAR, ULT_Bar;       // the cooldown bar's holder and bar

    // ---- numbers ----
    int Attack_Numb = 5;
    float Time_Attack_Term = 0.1f;
    float Max_Colddown_Time = 10.0f;
    std::string OB_BIM, FX_GUNFIRE;
    NodeRef Drone_This;

    void awake() override;
    void start() override;
    void update() override;

    void SetDrone_Ob();
    void Shot_Drone();
    void Attack_Start();
    void Shot_End();

    // ---- readable by tests ----
    int level() const { return Equiped_Drone; }
    bool has_drone() const { return Drone_This.get(world()) != nullptr; }
    bool can_attack() const { return Bool_Can_Attack; }
    bool attacking() const { return Bool_Attacking; }
    float cooldown_clock() const { return Stream_Colddown_Time; }
    float bar_fill() const { return ULT_X_SIZE; }
    int volleys_fired() const { return Stream_Attack_Numb; }
    float damage_share() const { return Damup_Per_Float; }
    const Damage_Packet& packet() const { return SendData_Bim; }
    // The damage of one drone bullet: the share of the hero's damage split
    // over the muzzles, at least 1; 0 when there is no muzzle.
    static int bullet_damage(float share, int hero_damage, float per_ability, int muzzles);

private:
    void no_drone();
    void Attack_Shot();
    void set_bar();

    Ally_Env env_;
    int Equiped_Drone = 0;
    float ULT_X_SIZE = 1.0f;
    bool Bool_Can_Attack = false;
    bool Bool_Attacking = false;
    int Stream_Attack_Numb = 0;
    float Stream_Time_Attack_Term = 0.0f;
    float Stream_Colddown_Time = 0.0f;
    float Damup_Per_Float = 1.0f;
    int Default_Tank_Damage = 10;
    float Charge_Speed = 1.0f;
    float Damup_per_Ability = 1.0f;
    int Pos_Number = 1;
    Damage_Packet SendData_Bim{};
    eng::Vec2 RandomPos;
};

// An empty placeholder the scene carries; it only registers itself.
class GameScript_Drone : public eng::Behaviour {
public:
    static eng::Instance<GameScript_Drone> instance;
    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

private:
    eng::Registration<GameScript_Drone> registration_;
};
