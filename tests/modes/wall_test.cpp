// The defended wall and the enemies' strikes: miss, block and landing hits,
// the second of invincibility, hits outside play, the destruction effect
// once, a swing that hits once, the default damage and a flying projectile.

#include <gtest/gtest.h>

#include "data/PrefKeys.hpp"
#include "engine/physics_body.hpp"
#include "engine/sprite.hpp"
#include "modes/Battle_Field.hpp"
#include "modes/Bim_Trigger_Zombie.hpp"
#include "modes/Sprite_Flash.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace {

class Wall : public actors_fixture::Field_Actors {
protected:
    Wall_Ob* wall = nullptr;
    void SetUp() override {
        Field_Actors::SetUp();
        wall = battle_templates::build_wall(world);
        world.step(0.01f);  // its start step reads miss and block
    }
    // One hit with the two draws given (the second unused when the first misses).
    void hit(float miss_draw, float block_draw, int damage = 3) {
        world.random().script_floats({miss_draw, block_draw});
        wall->getdamage(damage);
        world.random().clear_script();
    }
};

// Each landing hit shows the fence as damaged as the HP left says: whole above
// three quarters, then a stage a quarter, nearly broken at the end.
TEST_F(Wall, ItsPicturesShowTheDamageByTheHpLeft) {
    for (eng::Sprite* s : wall->WallOb) EXPECT_EQ(s->sprite_name(), "bg_fence_0");
    const struct {
        int hp_left;  // of 10, after the hit
        const char* shown;
    } cases[] = {{9, "bg_fence_0"}, {8, "bg_fence_0"}, {7, "bg_fence_1"}, {6, "bg_fence_1"},
                 {5, "bg_fence_2"}, {3, "bg_fence_2"}, {2, "bg_fence_3"}, {0, "bg_fence_3"}};
    for (const auto& c : cases) {
        fence_hp = c.hp_left + 1;
        wall->Invincibility = false;
        hit(100.0f, 100.0f, 1);
        ASSERT_EQ(wall->WallOb.size(), 3u);
        for (eng::Sprite* s : wall->WallOb) EXPECT_EQ(s->sprite_name(), c.shown) << "HP " << c.hp_left << " of 10";
    }
}

TEST_F(Wall, MissAndBlockComeFromTheRuleBookOfANewGame) {
    EXPECT_FLOAT_EQ(wall->Player_Miss, 5.0f);
    EXPECT_FLOAT_EQ(wall->Player_Block, 1.0f);
}

TEST_F(Wall, AHitMissesIsBlockedOrLandsByItsTwoDraws) {
    struct Case {
        float miss, block;
        const char* shown;  // the floating picture, or "" for a landing hit
        int hp_after;
    } cases[] = {
        {0.0f, 50.0f, "Txt_Miss", 10},  {5.0f, 50.0f, "Txt_Miss", 10},   // at most the chance misses
        {5.01f, 0.0f, "Txt_Block", 10}, {5.01f, 1.0f, "Txt_Block", 10},  // then at most the block
        {5.01f, 1.01f, "", 7},          {100.0f, 100.0f, "", 7},
    };
    for (const Case& c : cases) {
        fence_hp = 10;
        wall->Invincibility = false;
        const int misses = count_live("Txt_Miss"), blocks = count_live("Txt_Block");
        hit(c.miss, c.block);
        EXPECT_EQ(fence_hp, c.hp_after) << c.miss << " " << c.block;
        EXPECT_EQ(count_live("Txt_Miss") - misses, std::string(c.shown) == "Txt_Miss" ? 1 : 0);
        EXPECT_EQ(count_live("Txt_Block") - blocks, std::string(c.shown) == "Txt_Block" ? 1 : 0);
        EXPECT_EQ(wall->Invincibility, c.hp_after != 10);
    }
    // The pictures are floating numbers: off with "texton1".
    prefs->set_int(pref_keys::kTextOn1, 1);
    wall->Invincibility = false;
    const int misses = count_live("Txt_Miss");
    hit(0.0f, 0.0f);
    EXPECT_EQ(count_live("Txt_Miss"), misses);
}

TEST_F(Wall, ALandingHitMakesTheWallInvincibleForOneSecondAndFlashesItsPictures) {
    hit(50.0f, 50.0f);
    ASSERT_EQ(fence_hp, 7);
    for (Sprite_Flash* f : wall->damageFlashScript) EXPECT_TRUE(f->flashing());
    // A second hit within the second is ignored without a draw.
    const float last_draw = wall->Random_Miss;
    step_seconds(0.9f, 0.01f);
    hit(1.0f, 1.0f);
    EXPECT_EQ(fence_hp, 7);
    EXPECT_FLOAT_EQ(wall->Random_Miss, last_draw);
    step_seconds(0.15f, 0.01f);
    EXPECT_FALSE(wall->Invincibility);
    for (Sprite_Flash* f : wall->damageFlashScript) EXPECT_FALSE(f->flashing());
    hit(50.0f, 50.0f);
    EXPECT_EQ(fence_hp, 4);
}

TEST_F(Wall, HitsOutsidePlayAreIgnored) {
    playing = false;  // the start screen, the pause, the clear or the failure
    hit(50.0f, 50.0f);
    EXPECT_EQ(fence_hp, 10);
    EXPECT_FALSE(wall->Invincibility);
}

TEST_F(Wall, TheHitThatEmptiesTheFenceMakesTheDestructionEffectOnce) {
    fence_hp = 2;
    hit(50.0f, 50.0f, 5);
    EXPECT_EQ(fence_hp, -3);
    EXPECT_TRUE(wall->Game_End);
    EXPECT_EQ(count_live(battle_templates::kWallBreak), 1);
    step_seconds(1.05f, 0.01f);
    hit(50.0f, 50.0f, 5);
    EXPECT_EQ(fence_hp, -8);
    EXPECT_EQ(count_live(battle_templates::kWallBreak), 1);
}

TEST_F(Wall, ASwingOverTheWallDealsItsDamageOnceAndOneNeverSetDealsOne) {
    world.random().script_floats({50.0f, 50.0f});
    eng::Node* swing =
        world.instantiate(battle_templates::kStrikeMelee, eng::Vec2{battle_field::kWallFrontX + 0.4f, -1.0f});
    world.send(swing, "SetDamage", 4);
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(count("Get_Damage 4"), 1);
    // Still over the wall after the invincibility: no second hit.
    wall->Invincibility = false;
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(count("Get_Damage 4"), 1);

    world.random().script_floats({50.0f, 50.0f});
    world.instantiate(battle_templates::kStrikeMelee, eng::Vec2{battle_field::kWallFrontX + 0.4f, -1.0f});
    step_seconds(0.05f, 0.01f);
    EXPECT_EQ(count("Get_Damage 1"), 1);
}

TEST_F(Wall, AProjectileFliesLeftToTheWallAndIsGoneWithItsHit) {
    world.random().script_floats({50.0f, 50.0f});
    eng::Node* shot = world.instantiate(battle_templates::shot(5), {1.6f, -1.0f});
    world.send(shot, "SetDamage", 2);
    world.step(0.02f);
    EXPECT_LT(shot->get<eng::RigidBody>()->velocity().x, 0.0f);
    step_seconds(1.5f, 0.01f);  // 3.3 units at 4 a second
    EXPECT_EQ(count("Get_Damage 2"), 1);
    EXPECT_EQ(count_live(battle_templates::shot(5)), 0);
    // A walker in the way is not a wall: nothing happens there.
    EXPECT_EQ(count("Die_Monster"), 0);
}

}  // namespace
