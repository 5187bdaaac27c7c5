// Shields in front of an enemy and the parts of a large enemy.

#include <gtest/gtest.h>

#include "combat/Bomb_Trigger2.hpp"
#include "combat/Enemy_Parts.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "tests/combat/field_fixture.hpp"

namespace {

using field_fixture::Field;

class Owner : public eng::Behaviour, public IEnemy {
public:
    std::vector<std::string> got;
    void GetDamage(int d) override { got.push_back("dmg " + std::to_string(d)); }
    void Condition_Hit(int s) override { got.push_back("status " + std::to_string(s)); }
    void GetDamage_SD(int d) override { got.push_back("sd " + std::to_string(d)); }
};

class Parts : public Field {};

TEST_F(Parts, AShieldKeepsItsOwnHealthAndBreaksOnce) {
    Enemy_InGame* z = nullptr;
    make_field_gsm();
    z = wait_zombie();
    ASSERT_NE(z, nullptr);
    eng::Node* s = world.create("Shield", &z->node());
    s->set_tag("ENEMY_SHIELD");
    auto* shield = s->add<Enemy_Shield>();
    shield->Persent_Hp = 4;
    shield->Des_Ob = "FX_Die";
    shield->SD_SPRITE = s->add<eng::Sprite>("shield");
    shield->ThisCollider = s->add<eng::BoxCollider>(eng::Vec2{0.5f, 1.0f}, true);
    z->OB_SHILED = s;
    z->Crate_This();  // the zombie hands its health to the shield
    EXPECT_FLOAT_EQ(shield->HP, z->MAX_HP / 4.0f);

    const float owner = z->HP;
    const int quarter = static_cast<int>(shield->HP);
    shield->GetDamage(quarter - 1);
    EXPECT_FLOAT_EQ(z->HP, owner);  // hits on the shield never reach the zombie
    EXPECT_EQ(shield->SD_SPRITE->tint(), (eng::Rgba{255, 0, 0, 255}));
    shield->GetDamage(1);
    EXPECT_TRUE(shield->breaken_this);
    EXPECT_TRUE(s->is_destroyed());
    EXPECT_EQ(count_live("FX_Die"), 1);
    shield->GetDamage(5);  // broken: ignored
    EXPECT_EQ(count_live("FX_Die"), 1);
    shield->Condition_Hit(SP_FIRE);
    EXPECT_FALSE(z->S_Fire);
}

TEST_F(Parts, AShieldDivisorBelowOneCountsAsOne) {
    eng::Node* s = world.create("Shield");
    auto* shield = s->add<Enemy_Shield>();
    shield->Persent_Hp = 0;
    shield->SETHP(300.0f);
    EXPECT_FLOAT_EQ(shield->HP, 300.0f);
}

TEST_F(Parts, BodyPartsHandTheirHitsToTheOwner) {
    eng::Node* boss = world.create("Boss");
    auto* owner = boss->add<Owner>();
    eng::Node* body = world.create("Body", boss);
    body->add<Boss_Body>()->Parent_Ob = boss;
    eng::Node* plate = world.create("Plate", boss);
    plate->add<Boss_Shield>()->Parent_Ob = boss;
    body->get<IEnemy>()->GetDamage(40);
    body->get<IEnemy>()->Condition_Hit(SP_ICE);
    plate->get<IEnemy>()->GetDamage(25);
    plate->get<IEnemy>()->Condition_Hit(SP_ICE);
    EXPECT_EQ(owner->got, (std::vector<std::string>{"dmg 40", "status 6", "sd 25"}));
    boss->destroy();
    world.step(1.0f / 60.0f);
}

// The second thrown bomb hits by the named message "GetDamage": the real
// zombie, a shield part it meets as an enemy body, and a boss body (which
// hands the hit to its owner) all take it.
TEST_F(Parts, ASecondBombsHitReachesTheRealZombieItsShieldAndABossBody) {
    make_field_gsm();
    Enemy_InGame* z = wait_zombie();
    ASSERT_NE(z, nullptr);
    const float hp = z->HP;
    Bomb_Trigger2* bomb = world.create("Bomb2")->add<Bomb_Trigger2>();
    bomb->SET_DAMAGE({30, 5, 0});
    bomb->on_trigger_enter(z->node());
    EXPECT_FLOAT_EQ(z->HP, hp - 30.0f);

    eng::Node* s = world.create("Shield_Part");
    s->set_tag("ENEMY");
    auto* shield = s->add<Enemy_Shield>();
    shield->SETHP(500.0f);
    bomb->on_trigger_enter(*s);
    EXPECT_FLOAT_EQ(shield->HP, 470.0f);
    EXPECT_FLOAT_EQ(z->HP, hp - 30.0f) << "the shield keeps its own health";

    eng::Node* b = world.create("Boss_Body");
    b->set_tag("ENEMY");
    b->add<Boss_Body>()->Parent_Ob = &z->node();
    bomb->on_trigger_enter(*b);
    EXPECT_FLOAT_EQ(z->HP, hp - 60.0f);

    // A message from outside with a negative amount heals nothing.
    world.send(&z->node(), "GetDamage", -100);
    EXPECT_FLOAT_EQ(z->HP, hp - 60.0f);
}

}  // namespace
