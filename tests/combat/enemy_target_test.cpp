// The lobby's target zombie: build from the lure, the first half second,
// bars, statuses with their extras and ticks, the one death road, payouts
// and the lure change.

#include <gtest/gtest.h>

#include <climits>

#include "combat/Img_Text.hpp"
#include "data/TableRecords.hpp"
#include "engine/physics_collider.hpp"
#include "tests/combat/field_fixture.hpp"

namespace {

using field_fixture::Field;

class Enemy : public Field {
protected:
    Enemy_InGame* z = nullptr;
    std::vector<std::string> cam;

    void SetUp() override {
        Field::SetUp();
        make_field_gsm();
        filled += gsm->hooks().cam_trigger.fill([this](const std::string& t) { cam.push_back(t); });
        z = wait_zombie();
        ASSERT_NE(z, nullptr);
    }
    // Shown text of the first live number of that template.
    std::string number(const std::string& tmpl) {
        auto n = live(tmpl);
        if (n.empty()) return "<none>";
        return n.front()->get<Img_Text>()->shown_text();
    }
    int zombies_on_field() {
        std::vector<eng::Node*> out;
        world.find_all_with_tag("ENEMY", out);
        return static_cast<int>(out.size());
    }
};

TEST_F(Enemy, IsBuiltFromTheLureAndCannotBeHitInItsFirstHalfSecond) {
    const RefZombie& row = wallet_fixture::shipped_tables().refZombie.at(gd.Selected_Zombie_Attract);
    const int lv = gd.Zombie_Attract_Lv[static_cast<std::size_t>(gd.Selected_Zombie_Attract)];
    EXPECT_EQ(z->Zombie_Index, gd.Selected_Zombie_Attract);
    EXPECT_FLOAT_EQ(z->MAX_HP, static_cast<float>(row.ITEM_HP * (1 + lv)));
    EXPECT_FLOAT_EQ(z->HP, z->MAX_HP);
    EXPECT_EQ(z->Gold, db->GetData_Zombie_Value(z->Zombie_Index, lv)[1]);
    EXPECT_EQ(z->EXP, db->Get_Exp(row.ITEM_HP * (1 + lv)));  // a new game has no experience bonus

    // A fresh zombie: hit area off, on again 0.5 s after its start.
    eng::Node* fresh = world.instantiate(combat_templates::zombie(2), {0.0f, 0.0f});
    world.send(fresh, "SET_NUMB", 2);
    world.send(fresh, "SET_LV", 0);
    auto* e = fresh->get<Enemy_InGame>();
    step_seconds(0.45f);
    EXPECT_FALSE(e->ThisCollider->enabled());
    step_seconds(0.1f);
    EXPECT_TRUE(e->ThisCollider->enabled());
}

// An experience bonus loaded from a damaged save can pass the int range once
// applied: the zombie's experience saturates instead of turning negative.
TEST_F(Enemy, HugeExperienceBonusSaturates) {
    gd.Ability_Lv[22] = 2000000000;
    eng::Node* n = world.instantiate(combat_templates::zombie(2), {0.0f, 0.0f});
    world.send(n, "SET_NUMB", 2);
    world.send(n, "SET_LV", 100000);
    EXPECT_EQ(n->get<Enemy_InGame>()->EXP, INT_MAX);
}

TEST_F(Enemy, BarsFollowHealthAndTheSlowBarDrainsAFullBarASecond) {
    z->GetDamage(static_cast<int>(z->MAX_HP / 2.0f));
    world.step(0.25f);
    EXPECT_FLOAT_EQ(z->X_SIZE, 0.5f);
    EXPECT_NEAR(z->X_SIZE_SLOW, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(z->Hp_Bar.get(world)->local_scale().x, 0.5f);
    step_seconds(0.5f);
    EXPECT_FLOAT_EQ(z->X_SIZE_SLOW, 0.5f);  // undershoots one frame at most, then jumps back
    // A hit never heals.
    z->GetDamage(-1000);
    EXPECT_FLOAT_EQ(z->X_SIZE, 0.5f);
}

TEST_F(Enemy, TwoLethalHitsInOneFramePayOutOnce) {
    gsm->LV = 30;  // far from a level-up, so the experience stays
    const int exp_before = gsm->EXP;
    const double kills = gsm->KILL_ENEMY;
    const int big = static_cast<int>(z->MAX_HP) * 10;
    z->GetDamage(big);
    z->GetDamage(big);
    z->GetDamage_Fire(big);
    EXPECT_EQ(gsm->KILL_ENEMY, kills + 1);
    EXPECT_EQ(gsm->EXP, exp_before + z->EXP);
    EXPECT_EQ(count_live("Num_LastHit"), 1);
    EXPECT_EQ(number("Num_LastHit"), std::to_string(big));
    EXPECT_EQ(count_prefix("Coin_"), z->Drop_Gold_Numb);
    EXPECT_EQ(cam, std::vector<std::string>{"CAM_2"});
    step_seconds(0.2f);
    EXPECT_EQ(zombies_on_field(), 1);
}

TEST_F(Enemy, LureChangeInTheFrameOfAKillLeavesOneZombieAndNoReward) {
    eng::Node* old = &z->node();
    world.send(old, "Des_Change");
    z->GetDamage(static_cast<int>(z->MAX_HP) * 2);  // a bullet of the same frame
    EXPECT_EQ(gsm->KILL_ENEMY, 0);
    EXPECT_EQ(count_prefix("Coin_"), 0);
    EXPECT_EQ(count_live("FX_Die"), 1);
    step_seconds(0.2f);
    EXPECT_EQ(zombies_on_field(), 1);
    EXPECT_NE(gsm->current_monster(), old);
}

TEST_F(Enemy, NoCameraShakeWithTheOption) {
    prefs->set_int("ShakeCam", 1);
    z->GetDamage(static_cast<int>(z->MAX_HP));
    EXPECT_TRUE(cam.empty());
    EXPECT_EQ(gsm->KILL_ENEMY, 1);
}

TEST_F(Enemy, GoldIsSplitIntoCoinsAndTheRemainderIsLost) {
    struct Case {
        int gold, coins, each;
    };
    for (const Case c : {Case{31, 3, 10}, Case{7, 1, 7}, Case{100, 5, 20}}) {
        SCOPED_TRACE(c.gold);
        // The base's gold bonus applies: find the zombie gold that pays c.gold in all.
        int base = 0;
        for (int g = 1; g <= c.gold && base == 0; ++g) {
            if (db->Get_DropGold_by_All(g) == c.gold) base = g;
        }
        ASSERT_GT(base, 0);
        Enemy_InGame* e = wait_zombie();
        ASSERT_NE(e, nullptr);
        e->Gold = base;
        e->GetDamage(static_cast<int>(e->MAX_HP));
        auto coins = live("Coin_0");
        auto band1 = live("Coin_1");
        coins.insert(coins.end(), band1.begin(), band1.end());
        ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
        for (eng::Node* n : coins) EXPECT_EQ(n->get<Item_Gold>()->GETGOLD, c.each);
        for (eng::Node* n : coins) n->destroy();
        world.step(1.0f / 60.0f);
    }
}

TEST_F(Enemy, MaterialOrChestDropsByTheRolls) {
    const RefZombie& row = wallet_fixture::shipped_tables().refZombie.at(z->Zombie_Index);
    // Slot 1 drops a plain material, slot 2 misses.
    random.script_floats({0.0f, 99.0f, 100.0f});
    z->GetDamage(static_cast<int>(z->MAX_HP));
    auto mats = live(combat_templates::material(row.ITEM_DROP_ITEM_1));
    ASSERT_EQ(mats.size(), 1u);
    EXPECT_EQ(mats[0]->get<Item_Material>()->MATERIAL_NUMB, 1);
    EXPECT_EQ(count_prefix("Chest_"), 0);

    // Slot 1 drops a chest; a chest roll of 5 at level 0 is kind 3.
    Enemy_InGame* next = wait_zombie();
    ASSERT_NE(next, nullptr);
    random.script_floats({0.0f, 0.0f, 100.0f});
    random.script_ints({5});
    next->GetDamage(static_cast<int>(next->MAX_HP));
    auto chests = live("Chest_3");
    ASSERT_EQ(chests.size(), 1u);
    EXPECT_EQ(chests[0]->get<Item_Mat_Chest>()->MATERIAL_INDEX, row.ITEM_DROP_ITEM_1);
}

TEST_F(Enemy, ARunningStatusIsNotRefreshedButItsHitEffectStillShows) {
    z->Condition_Hit(SP_STUN);
    EXPECT_EQ(count_live("FX_Hit_Cond_1"), 1);
    step_seconds(3.0f);
    z->Condition_Hit(SP_STUN);
    EXPECT_EQ(count_live("FX_Hit_Cond_1"), 1);  // the first one is gone, a new one shows
    EXPECT_TRUE(z->EF_STATE[1].get(world)->active_self());
    step_seconds(1.9f);
    EXPECT_TRUE(z->S_Stun);
    step_seconds(0.2f);
    EXPECT_FALSE(z->S_Stun);  // 5 s after the first hit
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(z->EF_STATE[1].get(world)->active_self());

    // Super armour: no status, the hit effect all the same; numbers outside 1..7 start nothing.
    z->SuperArmor = true;
    z->Condition_Hit(SP_FIRE);
    EXPECT_FALSE(z->S_Fire);
    EXPECT_EQ(count_live("FX_Hit_Cond_5"), 1);
    z->SuperArmor = false;
    z->Condition_Hit(9);
    z->Condition_Hit(0);
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(z->status_on(s), s == SP_STUN ? z->S_Stun : false);
}

TEST_F(Enemy, ElectricAndIceExtrasFollowEachDirectHit) {
    z->Condition_Hit(SP_ELECT);
    z->Condition_Hit(SP_ICE);
    const float hp = z->HP;
    z->GetDamage(4);  // extras 4/5 = 0 and 4/10 = 0, still shown
    EXPECT_FLOAT_EQ(z->HP, hp - 4.0f);
    EXPECT_EQ(number("Num_Status_7"), "0");
    EXPECT_EQ(number("Num_Status_6"), "0");
    for (eng::Node* n : live("Num_Status_7")) n->destroy();
    for (eng::Node* n : live("Num_Status_6")) n->destroy();
    world.step(1.0f / 60.0f);
    z->GetDamage(50);
    EXPECT_FLOAT_EQ(z->HP, hp - 4.0f - 50.0f - 10.0f - 5.0f);

    // When the electric extra kills, the ice extra of that hit is skipped.
    for (eng::Node* n : live("Num_Status_6")) n->destroy();
    world.step(1.0f / 60.0f);
    z->HP = 11.0f;
    z->GetDamage(10);  // 1 left, electric 2 kills
    EXPECT_FALSE(z->Alive);
    EXPECT_EQ(count_live("Num_Status_6"), 0);
    EXPECT_EQ(gsm->KILL_ENEMY, 1);
}

TEST_F(Enemy, BloodyAndFireTickAShareOfFullHealthEachSecond) {
    z->Stream_Time_Bloody = 0.7f;  // left from an earlier period
    z->Condition_Hit(SP_BLOODY);
    z->Condition_Hit(SP_FIRE);
    const float hp = z->HP;
    step_seconds(0.35f);
    EXPECT_FLOAT_EQ(z->HP, hp - static_cast<float>(static_cast<int>(z->MAX_HP * 0.02f)));
    step_seconds(0.7f);
    const int bloody = static_cast<int>(z->MAX_HP * 0.02f);
    const int fire = static_cast<int>(z->MAX_HP * 0.03f);
    EXPECT_FLOAT_EQ(z->HP, hp - static_cast<float>(bloody + fire));

    // Below 50 full HP the bloody tick is 0, still shown.
    for (eng::Node* n : live("Num_Status_3")) n->destroy();
    z->MAX_HP = 49.0f;
    z->HP = 40.0f;
    step_seconds(1.0f);
    EXPECT_EQ(number("Num_Status_3"), "0");
}

}  // namespace
