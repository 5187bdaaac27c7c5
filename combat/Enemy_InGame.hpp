#pragma once
// The lobby's target zombie: built from the selected lure's kind and level,
// it never moves or attacks; it takes hits through IEnemy, shows a fast and a
// slow HP bar, carries up to seven statuses with their ticks and extras, and
// at 0 HP pays out coins, materials or a chest, reports the kill and goes.
// The death road runs once, however many hits arrive in that frame.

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
class Animator;
class Collider;
class Sprite;
}  // namespace eng

class Enemy_InGame : public eng::Behaviour, public IEnemy, public Status_Flags {
public:
    Enemy_InGame();

    // ---- template settings ----
    eng::Collider* ThisCollider = nullptr;  // on this node or a child
    std::vector<eng::Sprite*> Sprite_This;  // tinted by the hit flashes
    NodeRef Hp_Bar, Hp_Bar_Slow;
    NodeRef OB_SHILED;                  // optional shield object
    std::string FX_DIE;                 // death effect template
    std::array<NodeRef, 8> EF_STATE{};  // status effect objects by status number 1..7
    bool SuperArmor = false;

    // ---- working state ----
    int Zombie_Index = 0;
    int LV = 0;
    float HP = 0.0f;
    float MAX_HP = 0.0f;
    int EXP = 5;
    int Gold = 0;
    bool Alive = true;
    bool Death_This_Monster = false;
    float Hp_Slow = 0.0f;
    float Bar_Speed = 0.0f;
    float X_SIZE = 0.0f;
    float X_SIZE_SLOW = 0.0f;
    int Item_Index_1 = 0, Item_Index_2 = 0;
    int Persent_Item_Drop_1 = 0, Persent_Item_Drop_2 = 0;
    float Persent_Item_Drop_1_New = 0.0f, Persent_Item_Drop_2_New = 0.0f;
    int Drop_Gold_Numb = 1;
    int Drop_Gold_One = 1;
    float Stream_Time_Bloody = 0.0f, Stream_Time_Fire = 0.0f;
    float Time_Bloody = 1.0f, Time_Fire = 1.0f;
    eng::Vec2 UPPOS_2{0.0f, 2.0f};

    // ---- messages ----
    void SET_NUMB(int zombie);
    void SET_LV(int level);
    void Des_Change();

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void Condition_Hit(int sp_index) override;
    void GetDamage_SD(int) override {}

    // ---- status damage ----
    void GetDamage_Bloody(int damage) { status_damage(damage, SP_BLOODY); }
    void GetDamage_Fire(int damage) { status_damage(damage, SP_FIRE); }
    void GetDamage_Elect(int damage) { status_damage(damage, SP_ELECT); }
    void GetDamage_Ice(int damage) { status_damage(damage, SP_ICE); }

    // ---- engine steps ----
    void start() override;
    void update() override;

    void Crate_This();
    bool hittable() const;  // alive and past its first half second

private:
    void SetHpBar(float dt);
    void Update_State(float dt);
    void status_damage(int damage, int status);
    void start_status(int n, float t);
    void Death_This();
    void DropGold();
    void DropItem();
    void flash(eng::Rgba color);
    void show_effect(int n, bool on);

    eng::Routine Visible();
    eng::Routine Sprite_Alpha(eng::Rgba color);
    eng::Routine Wait_Status(int n, float t);

    bool visible_ = false;
};
