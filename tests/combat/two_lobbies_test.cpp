// Two games in one process (two tests' worlds): each reaches only its own
// managers, whichever ran last, and a manager that went is never reached
// from the other world.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "combat/EffectManager.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Random_Manager.hpp"
#include "tests/combat/game_world.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// One complete game with its own directory, preference store and world. The game works on the
// store and the store is a file in the directory, so they are built in that order and taken down
// in reverse.
struct Lobby {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<game_world_test::GameWorld> game;

    explicit Lobby(const std::string& name) {
        // The name keeps two lobbies of one process apart, the process id two runs of the test at
        // the same time.
        dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same name and id may have left, so the store
        // starts empty.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        EXPECT_TRUE(prefs) << error;
        // Stored before the game is made, so the values are there when it enters its first scene.
        prefs->set_int("GDPR_COUNTY_AGREE", 1);
        prefs->set_int("Tutorial", 1);
        game = std::make_unique<game_world_test::GameWorld>(*prefs, dir);
        game->world.build([](eng::World& w) { TrackingManager::create_persistent(w); });  // as the lobby does
        EXPECT_TRUE(game->enter_first_scene());
        EXPECT_TRUE(game->world.load_scene_now(combat_scene::kSceneName));
        // Managers such as TrackingManager set their instance in the start step, so the accessors
        // are complete after this step. It also makes this world the one that ran last.
        game->world.step(kDt);
    }
    // The game holds a reference to the store and has to go first; the store is closed before its
    // directory is deleted.
    ~Lobby() {
        game.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    eng::World& world() { return game->world; }
};

// Every manager the accessors give is the one of the world that ran last.
void expect_own_managers(eng::World& w) {
    // The null checks before a dereference are ASSERTs. A failing one leaves this function, but
    // the calling test goes on.
    ASSERT_NE(GameScript_GSM::instance.get(), nullptr);
    EXPECT_EQ(&GameScript_GSM::instance->world(), &w);
    ASSERT_NE(EffectManager::instance.get(), nullptr);
    EXPECT_EQ(&EffectManager::instance->world(), &w);
    ASSERT_NE(ItemManager::instance.get(), nullptr);
    EXPECT_EQ(&ItemManager::instance->world(), &w);
    ASSERT_NE(TrackingManager::instance.get(), nullptr);
    EXPECT_EQ(&TrackingManager::instance->world(), &w);
    // The plain managers are owned by the world's boot objects.
    EXPECT_NE(DataManager::Instance(), nullptr);
    // Compared with the world's own service. The null check before it matters, because two missing
    // managers would compare equal.
    EXPECT_EQ(DataManager::Instance(), w.services().get<DataManager>());
    EXPECT_NE(DataTableManager::Instance.get(), nullptr);
    EXPECT_EQ(DataTableManager::Instance.get(), w.services().get<DataTableManager>());
    EXPECT_NE(DataBaseScript::instance.get(), nullptr);
    EXPECT_EQ(DataBaseScript::instance.get(), w.services().get<DataBaseScript>());
    EXPECT_NE(Random_Manager::intance.get(), nullptr);
    EXPECT_EQ(Random_Manager::intance.get(), w.services().get<Random_Manager>());
}

// b lives and dies inside a's lifetime. Stepping a world turns the accessors to it, so the test
// steps the two in turn and checks after each switch where a change lands.
TEST(TwoLobbies, EachWorldReachesOnlyItsOwnManagers) {
    Lobby a("two_lobbies_a");
    GameScript_GSM* wallet_a = GameScript_GSM::instance;
    DataManager* keeper_a = DataManager::Instance();
    ASSERT_NE(wallet_a, nullptr);
    ASSERT_NE(keeper_a, nullptr);
    {
        Lobby b("two_lobbies_b");
        // No step is needed here: building b ran its world last, although a is still alive.
        expect_own_managers(b.world());
        GameScript_GSM* wallet_b = GameScript_GSM::instance;
        DataManager* keeper_b = DataManager::Instance();
        EXPECT_NE(wallet_b, wallet_a);
        EXPECT_NE(keeper_b, keeper_a);

        // What goes through the accessors while a runs lands in a's game only.
        a.world().step(kDt);
        expect_own_managers(a.world());
        // Read through the saved keepers and not through the accessors, so the numbers belong to a
        // known game whichever world is current. The checks compare with these values and assume
        // no starting amount.
        const int gem_a = keeper_a->gameData.gem;
        const int gem_b = keeper_b->gameData.gem;
        const auto kills_a = keeper_a->gameData.Quest_Daily_Value[1];
        const auto kills_b = keeper_b->gameData.Quest_Daily_Value[1];
        GameScript_GSM::instance->GetGem(7);
        TrackingManager::instance->TRK_KILL_ENEMY(1);
        EXPECT_EQ(keeper_a->gameData.gem, gem_a + 7);
        EXPECT_EQ(keeper_b->gameData.gem, gem_b);
        EXPECT_EQ(keeper_a->gameData.Quest_Daily_Value[1], kills_a + 1);
        EXPECT_EQ(keeper_b->gameData.Quest_Daily_Value[1], kills_b);

        b.world().step(kDt);
        expect_own_managers(b.world());
        // A different amount than before, so a misdirected call would show: a would stand at 10
        // above its start instead of 7.
        GameScript_GSM::instance->GetGem(3);
        EXPECT_EQ(keeper_b->gameData.gem, gem_b + 3);
        EXPECT_EQ(keeper_a->gameData.gem, gem_a + 7);
    }
    // b's managers went with b: nothing of b is reached, even before a runs.
    EXPECT_EQ(GameScript_GSM::instance.get(), nullptr);
    // The accessors do not fall back to a, although its managers are alive; they stay empty until
    // a world runs again.
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_EQ(EffectManager::instance.get(), nullptr);
    a.world().step(kDt);
    expect_own_managers(a.world());
    // The very objects seen at the beginning: a's managers were neither destroyed nor rebuilt when
    // b went.
    EXPECT_EQ(GameScript_GSM::instance.get(), wallet_a);
    EXPECT_EQ(DataManager::Instance(), keeper_a);
}

}  // namespace
