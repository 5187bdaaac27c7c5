// The battle scene with the real field actors in its three single-opponent
// modes: the raid boss of stage 1 comes from its template at its level, dies,
// drops the raid's loot and clears the stage, and the result saves it; the
// adventure boss drops nothing and ends in its rank cell; the event's egg
// chain follows its successors until the event clock ends the battle with
// the count of broken eggs as the stage's best.

#include <gtest/gtest.h>

#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "modes/Battle_Actors_Part.hpp"
#include "modes/Enemy_BossRaid.hpp"
#include "modes/Event_Target.hpp"
#include "modes/Raid_Templates.hpp"
#include "tests/modes/scene_fixture.hpp"

namespace {

struct Raid_Play : ::testing::Test {
    scene_test::Battle b{{modes::battle_actors_part()}};

    template <class T>
    T* find() {
        for (eng::Node* r : b.world->roots()) {
            if (r->is_destroyed()) continue;
            if (T* t = r->get<T>()) return t;
        }
        return nullptr;
    }
    GameData stored() {
        const std::optional<GameData> gd = DataManager::Instance()->store().GetClass(pref_keys::kGameData);
        EXPECT_TRUE(gd.has_value());
        return gd.value_or(GameData{});
    }
    int pickups() {
        int n = 0;
        for (eng::Node* r : b.world->roots()) {
            if (!r->is_destroyed() && (r->name().rfind("Material_Hunting_", 0) == 0 || r->name() == "Coin_Hunting" ||
                                       r->name() == "Weapon_Pickup_Hunting"))
                ++n;
        }
        return n;
    }
};

TEST_F(Raid_Play, RaidStageOneBossDiesDropsItsLootAndClearsTheStage) {
    b.set_pref(pref_keys::kAutoOff, 0);
    b.enter(battle::M1_BOSSRAID, 1);
    ASSERT_FALSE(b.spawner().Setup_Failed) << b.spawner().Setup_Error;
    EXPECT_EQ(b.spawner().OB_BOSS_RAID[1], raid_templates::raid_boss(1));
    Enemy_BossRaid* boss = find<Enemy_BossRaid>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->MAX_HP, 2900.0f);  // boss 1 at stage 1, level 0
    EXPECT_EQ(boss->Alien_Num, 4);
    EXPECT_EQ(boss->Weapon_Index, b.spawner().WP_Index);
    b.play();
    b.seconds(4.0f);
    EXPECT_EQ(boss->PHASE_BOSS, 1) << "past its 3 s wait it flies";
    b.seconds(2.0f);
    boss->GetDamage(1000000);
    EXPECT_EQ(boss->PHASE_BOSS, 4);
    EXPECT_EQ(b.screen().State_Game_Hunting, battle::CLEAR);
    b.seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    EXPECT_EQ(pickups(), 0) << "every pickup collected itself";
    const GameData gd = stored();
    EXPECT_GE(gd.Item_Material[39], 4);
}

TEST_F(Raid_Play, AdventureBossDropsNothingAndEndsInItsRankCell) {
    b.set_pref(pref_keys::kAutoOff, 0);
    b.enter(battle::M4_ADV, 1);
    ASSERT_FALSE(b.spawner().Setup_Failed) << b.spawner().Setup_Error;
    Enemy_BossRaid* boss = find<Enemy_BossRaid>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->Bool_Drop_Material);
    b.play();
    boss->GetDamage(100000000);
    EXPECT_EQ(pickups(), 0);
    EXPECT_EQ(b.screen().State_Game_Hunting, battle::CLEAR);
    b.seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    EXPECT_TRUE(stored().Bool_Advanturer[1]);
    eng::Node* cell = b.screen().UI_GET_ADV.get(*b.world);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->active_in_hierarchy());
}

TEST_F(Raid_Play, EventEggsFollowTheirChainUntilTheClockEnds) {
    b.set_pref(pref_keys::kAutoOff, 0);
    b.enter(battle::M3_EVENT, 1);
    ASSERT_FALSE(b.spawner().Setup_Failed) << b.spawner().Setup_Error;
    b.play();
    for (int broken = 1; broken <= 3; ++broken) {
        Egg_Enemy* egg = find<Egg_Enemy>();
        ASSERT_NE(egg, nullptr);
        EXPECT_EQ(egg->node().name(), raid_templates::egg(broken));
        b.seconds(Event_Target::kUntouchable + 0.1f);
        egg->GetDamage(static_cast<int>(egg->MAX_HP));
        b.frames(1);
        EXPECT_EQ(b.results().BREAK_EGG, broken);
    }
    b.seconds(b.spawner().Time_EventMode + 1.0f);
    EXPECT_NE(b.screen().State_Game_Hunting, battle::GAME);
    b.seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    EXPECT_EQ(stored().Clear_Event[1], 3);
}

// The allies' set-up the lobby's screens rely on: an unlocked mercenary or
// tower is shown, a locked one hidden.
TEST_F(Raid_Play, AlliesSetUpShowsTheUnlockedAndHidesTheLocked) {
    b.enter(battle::M1_BOSSRAID, 1);
    GameData& gd = DataManager::Instance()->gameData;
    gd.Friend_Unlock = {true, false, false};
    gd.Friend_Active = {true, true, false};
    gd.Robot_Unlock = {false, true, false, false};
    GameScript_Hunting& r = b.results();
    for (auto set : {&GameScript_Hunting::SetFriend_Ob, &GameScript_Hunting::SetFriend_Ob_First}) {
        (r.*set)();
        EXPECT_TRUE(r.Friend_Ob[0].get(*b.world)->active_self());
        EXPECT_FALSE(r.Friend_Ob[1].get(*b.world)->active_self());
    }
    for (auto set : {&GameScript_Hunting::SetRobot_Ob, &GameScript_Hunting::SetRobot_Ob_First}) {
        (r.*set)();
        EXPECT_FALSE(r.Robot_Ob[0].get(*b.world)->active_self());
        EXPECT_TRUE(r.Robot_Ob[1].get(*b.world)->active_self());
    }
}

}  // namespace
