#pragma once
// The event mode's stationary targets, the egg and the orb: one set of rules,
// two small differences (which list names the successor, the egg's camera
// shake and required effects). A target pours out drops while it takes
// damage: one per Term_Drop of direct damage (at most one per hit), five when
// a direct hit first leaves it cracked (HP at most 70 %), ten when a later
// one leaves it broken (at most 30 %), fifteen at death. A drop is one
// material roll and one gold pickup. At death it counts one broken target
// and asks the spawner for its successor. It never looks at the battle
// state: hits, bleeding and burning go on in every state, the pause alone
// holds them. A new target cannot be hit for its first 1.5 s.

#include <string>
#include <vector>

#include "combat/Enemy_Life.hpp"
#include "combat/NodeRef.hpp"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

class Event_Target : public Enemy_Life {
public:
    static constexpr float kUntouchable = 1.5f;
    static constexpr int kCrackDrops = 5;
    static constexpr int kBreakDrops = 10;
    static constexpr int kDeathDrops = 15;

    Event_Target();

    // ---- template settings ----
    int NEXT_EGG_NUMBER = 0;
    int Term_Drop = 1000;
    int Mat_Index = 0;
    int Stone_Persent = 0;  // hundredths of a percent
    eng::Animator* Egg_Ani = nullptr;
    std::vector<eng::Sprite*> EggSprite;  // [0] intact, [1] cracked, [2] broken
    std::string BREAK_OB, DIE_OB;
    eng::Collider* ThisCollider = nullptr;  // the collider on this node when unset
    NodeRef HPBAR_ACTIVE;

    // ---- state ----
    int Stream_Term = 0;
    int phase = 0;  // 0 intact, 1 cracked, 2 broken
    int getgold = 0;

    // ---- IEnemy ----
    void GetDamage(int damage) override;
    void GetDamage_SD(int) override {}  // no shield

    // Every target keeps the rule book's durations and the raid boss's tick cap.
    Status_Body status_body() const override { return Status_Body::Raid_Boss; }

    void start() override;
    void update() override;

protected:
    void Death_This() override;
    // Asks the spawner for the successor of the target's own list.
    virtual void build_next(int number) = 0;
    virtual bool shakes() const = 0;

private:
    void SetEgg_Img();
    void show_sprite(std::size_t shown);
    void Drop();
    void Drops(int n);
    void spawn_effect(const std::string& name);
};

class Egg_Enemy : public Event_Target {
protected:
    void build_next(int number) override;
    bool shakes() const override { return true; }
};

class Orbs_Enemy : public Event_Target {
protected:
    void build_next(int number) override;
    bool shakes() const override { return false; }
};
