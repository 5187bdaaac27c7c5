#pragma once
// The defended wall (the fence) in front of the hero. An enemy's attack
// object that touches it hands it its damage ("getdamage"): while the battle
// is played and the wall is not invincible, the hit may miss, then may be
// blocked (each a roll of 0..100 against its percent, the floating picture
// shown at Pos_Body); otherwise it lands: 1 s of invincibility, the fence's
// HP lowered by the result keeper (which starts the failure at 0), every
// wall sprite flashes for 1 s, and the first time the HP is gone the
// destruction effect is made.

#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

namespace eng {
class Sprite;
}
class Sprite_Flash;

class Wall_Ob : public eng::Behaviour {
public:
    Wall_Ob();

    // ---- scene settings ----
    std::vector<eng::Sprite*> WallOb;              // the wall's pictures
    std::vector<Sprite_Flash*> damageFlashScript;  // one per picture, same order
    NodeRef Pos_Body;                              // where the miss and block pictures appear
    std::string FX_DIE;                            // destruction effect template

    // ---- state ----
    float Player_Miss = 0.0f;   // percent
    float Player_Block = 0.0f;  // percent
    bool Invincibility = false;
    bool Game_End = false;
    float Random_Miss = 0.0f, Random_Block = 0.0f;  // the last draws

    void start() override;
    void getdamage(int damage);

    // The fence's pictures by the HP left: whole, then three stages of damage.
    void show_damage(int hp, int max_hp);

private:
    eng::Routine Invincible();
};
