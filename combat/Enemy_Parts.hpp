#pragma once
// Extra hit areas of an enemy: a breakable shield in front of it, and the
// body and shield parts of a large enemy that hand every hit to their owner.

#include <string>

#include "combat/IEnemy.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

namespace eng {
class Collider;
class Sprite;
}  // namespace eng

class Enemy_Shield : public eng::Behaviour, public IEnemy {
public:
    Enemy_Shield();

    std::string Des_Ob;                // optional break effect template
    eng::Sprite* SD_SPRITE = nullptr;  // the sprite that flashes
    eng::Collider* ThisCollider = nullptr;
    int Persent_Hp = 1;  // divisor of the owner's HP

    float HP = 0.0f;
    bool breaken_this = false;

    void start() override;
    void SETHP(float owner_hp);

    void GetDamage(int damage) override;
    void Condition_Hit(int) override {}
    void GetDamage_SD(int) override {}

private:
    eng::Routine Visible();
    eng::Routine Flash();
};

class Boss_Body : public eng::Behaviour, public IEnemy {
public:
    NodeRef Parent_Ob;
    Boss_Body();
    void GetDamage(int damage) override;
    void Condition_Hit(int sp_index) override;
    void GetDamage_SD(int) override {}

protected:
    IEnemy* owner() const;
};

class Boss_Shield : public Boss_Body {
public:
    void GetDamage(int damage) override;
    void Condition_Hit(int) override {}
    void GetDamage_SD(int) override {}
    void Boom() {}
};
