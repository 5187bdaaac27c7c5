#pragma once
// The lobby's target zombie: built from the selected lure's kind and level,
// it never moves or attacks; it takes hits through IEnemy, shows a fast and a
// slow HP bar, carries up to seven statuses with their ticks and extras (the
// life cycle of Enemy_Life, its Lobby profile), and at 0 HP pays out coins,
// materials or a chest, reports the kill and goes. The death road runs once,
// however many hits arrive in that frame.

#include <string>

#include "combat/Enemy_Life.hpp"
#include "combat/NodeRef.hpp"

namespace eng {
class Collider;
}  // namespace eng

class Enemy_InGame : public Enemy_Life {
public:
    Enemy_InGame();

    // ---- template settings ----
    eng::Collider* ThisCollider = nullptr;  // on this node or a child
    NodeRef OB_SHILED;                      // optional shield object
    std::string FX_DIE;                     // death effect template

    // ---- working state ----
    int Zombie_Index = 0;
    int LV = 0;
    int EXP = 5;
    int Gold = 0;
    int Item_Index_1 = 0, Item_Index_2 = 0;
    int Persent_Item_Drop_1 = 0, Persent_Item_Drop_2 = 0;
    float Persent_Item_Drop_1_New = 0.0f, Persent_Item_Drop_2_New = 0.0f;
    int Drop_Gold_Numb = 1;
    int Drop_Gold_One = 1;

    // ---- messages ----
    void SET_NUMB(int zombie);
    void SET_LV(int level);
    void Des_Change();

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void GetDamage_SD(int) override {}  // no shield value of its own

    Status_Body status_body() const override { return Status_Body::Lobby; }

    // ---- engine steps ----
    void start() override;
    void update() override;

    void Crate_This();

protected:
    void Killing_Hit(int d) override;
    void Death_This() override;

private:
    // Off the field, and the wallet's controller told.
    void Leave_Field();
    void DropGold();
    void DropItem();
};
