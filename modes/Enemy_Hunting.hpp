#pragma once
// The enemy that walks at the defended wall in hunting and base defence, one
// class for the ordinary zombies and the bosses (a template is a boss when
// Boss_Bool is set). The spawner makes it from a template and sends
// "SET_NUMB" (its row key in the zombie or the boss table) and "SET_LV" (the
// stage level), which builds its numbers. It walks left to its attack line
// (attack_range + 2.4), then strikes in cycles: wind-up attack_speed, the
// attack object, recovery twice attack_speed. It takes hits and statuses
// (Enemy_Life); at 0 HP it drops its mode's loot once (base defence
// gold and, a boss, material 35; hunting gold and the table drops; nothing
// in other modes), reports the kill and goes. It acts only while the battle
// is played; its bars, status timers and flashes go on in every state.

#include <array>
#include <string>

#include "combat/Enemy_Life.hpp"
#include "combat/NodeRef.hpp"

namespace eng {
class Collider;
}

class Enemy_Hunting : public Enemy_Life {
public:
    Enemy_Hunting();

    // ---- template settings ----
    bool Boss_Bool = false;
    eng::Collider* ThisCollider = nullptr;  // the hit area (the first collider on this node when unset)
    int Damage = 1;                         // one strike on the wall
    float attack_range = 0.0f;              // world x that, plus 2.4, is the attack line
    NodeRef Pos_Attack;                     // where the attack object is made (the enemy when unset)
    std::string Ob_Attack;                  // the attack object template
    NodeRef OB_SHILED;                      // optional shield part
    std::string FX_DIE;                     // optional death effect
    NodeRef HPBAR_ACTIVE;

    // ---- state ----
    int Zombie_Index = 0;
    int LV = 0;
    float attack_speed = 0.0f;
    float default_speed = 0.0f, added_speed = 0.0f, minus_speed = 0.0f;
    float MoveSpeed_Default = 0.0f;
    float MoveSpeed = 0.0f;
    int Gold = 0;
    int Sliver = 1;
    int Item_Index_1 = 0, Item_Index_2 = 0;
    int Persent_Item_Drop_1 = 0, Persent_Item_Drop_2 = 0;
    float Persent_Item_Drop_1_New = 0.0f, Persent_Item_Drop_2_New = 0.0f;
    int M_State = 1;  // 1 walking, 2 in an attack cycle

    // ---- messages ----
    void SET_NUMB(int numb) { Zombie_Index = numb; }
    void SET_LV(int lv);

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void GetDamage_SD(int) override {}  // the shield is its own part

    Status_Body status_body() const override { return Boss_Bool ? Status_Body::Walker_Boss : Status_Body::Walker; }

    void awake() override;
    void start() override;
    void update() override;

    void Crate_This();

    // Hunting's chance 1 in hundredths of a percent: it rises by half per level
    // on an ordinary enemy (64-bit, saturated); a boss keeps its row's.
    static int drop_chance_1(int row_chance, int level, bool boss);

protected:
    void Death_This() override;

private:
    void build_numbers();  // throws for a missing row or rule book
    void Move(float dt);
    void Attack();
    void DropGold();
    void DropItem();
    void DropSliver();

    eng::Routine Attack_Wait();
};
