#pragma once
// The single opponent of the boss raid (and, built the same way from its own
// templates, of the adventure). Made by the spawner and sent "SET_LV" with
// the stage level: its HP is the template's times 1 + level, its shield the
// template's. It runs a fixed phase program on clocks that go with the battle
// speed factor and its status speed: a wait, "FLY" and shots of attack 1,
// "DOWN" and shots of attack 2, then a walk to its melee line and strikes in
// game time until it dies. After its first 5 s a shield covers the body
// until it breaks. Its death drops the raid's loot once (a material roll, a
// weapon roll, the stage's count of material 39, up to three event
// materials) and clears the stage; the dead look stays on the field.

#include <array>
#include <string>
#include <vector>

#include "combat/Enemy_Life.hpp"
#include "combat/NodeRef.hpp"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class Enemy_BossRaid : public Enemy_Life {
public:
    static constexpr float kShieldAfter = 5.0f;  // seconds before the shield covers the body

    Enemy_BossRaid();

    // ---- template settings ----
    bool Bool_Drop_Material = true;
    NodeRef OB_ACTIVE, OB_DEATH, OB_ALIEN;
    eng::Animator* AniThis = nullptr;     // "ATTACK", "DEATH"
    eng::Animator* AniThis_In = nullptr;  // "FLY", "DOWN", "DEATH"
    eng::Collider* Boss_Collider = nullptr;
    eng::Collider* Shield_Collider = nullptr;
    std::array<NodeRef, 3> Pos_Attack{};      // attack 1, attack 2, melee
    std::array<std::string, 3> Ob_Attack{};   // shot 1, shot 2, melee strike
    std::array<std::string, 3> Ob_Gunfire{};  // muzzle effects of attacks 1 and 2
    std::string FX_DIE, FX_DIE_SD;
    NodeRef HPBAR_ACTIVE;
    NodeRef Sd_Bar, Sd_Bar_Slow, SDBAR_ACTIVE;
    float MoveSpeed = 10.0f;
    float attack_range = 5.0f;  // world x of the melee line
    float SHIELD = 0.0f;
    std::array<float, 3> PHASE_WAIT_TIME{};  // phases 0, 1, 2 in clock seconds
    std::array<float, 3> AS_AT{};            // attack 1, attack 2 (clock seconds), melee wind-up (game seconds)

    // ---- state ----
    int LV = 0;
    float MAX_SHIELD = 0.0f;
    int PHASE_BOSS = 0;  // 0 wait, 1 fly, 2 down, 3 walk and melee, 4 dead
    int M_State = 1;     // in phase 3: 1 walking, 2 in a melee cycle
    float stream_time = 0.0f, stream_attack = 0.0f;
    float Speed_State = 1.0f;
    float Sd_Slow = 0.0f, Sd_X_SIZE = 0.0f, Sd_X_SIZE_SLOW = 0.0f, Sd_Bar_Speed = 0.0f;
    bool bool_Break_Shield = false;
    int Mat_Index = 0, Mat_Persent = 0, Weapon_Index = 0, Weapon_Persent = 0, Alien_Num = 0;
    float Persent_Item_Drop_Stone_New = 0.0f, Persent_Item_Drop_Weapon_New = 0.0f;

    // ---- messages ----
    void SET_LV(int lv);

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void GetDamage_SD(int damage) override;

    Status_Body status_body() const override { return Status_Body::Raid_Boss; }

    void start() override;
    void update() override;

    void Crate_This();

protected:
    void Death_This() override;

private:
    void SetSdBar(float dt);
    void Update_Wait(float k);
    void Update_P1(float k);
    void Update_P2(float k);
    void Move(float dt);
    void Attack_1() { shoot(0); }
    void Attack_2() { shoot(1); }
    void shoot(int j);
    void Attack();
    void DropItem();
    void Set_Death_Boss();
    void Death_Shield();
    eng::Node* spawn_at(const std::string& name, const NodeRef& at);
    bool take_drops();

    eng::Routine Visible();
    eng::Routine Attack_Wait();

    bool drops_taken_ = false;
};
