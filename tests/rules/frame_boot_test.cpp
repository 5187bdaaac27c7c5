// The rule book in a running world: wired to the data managers it finds in
// the world's services and filling the timers' rule hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript_Behaviour.hpp"
#include "rules/RuleBoot.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace {

TEST(RulesBoot, RuleBookReadsTheDataManagersOfItsWorld) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("rules_boot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.db", error);
    ASSERT_TRUE(prefs) << error;
    {
        DataManagerConfig config;
        config.passphrase = "test passphrase";
        DataManager keeper(*prefs, config);
        DataStreamManager timers(keeper.gameData, *prefs);
        DataTableManager tables;

        eng::World world;
        world.services().set<plat::PrefStore>(prefs.get());
        world.services().set<DataManager>(&keeper);
        world.services().set<DataStreamManager>(&timers);
        world.services().set<DataTableManager>(&tables);

        int ready = 0;
        DataBaseScript_Behaviour* rules =
            rules_boot::create_rule_book(world, shipped_rule_settings(), [&] { ++ready; });
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(ready, 1);
        ASSERT_EQ(DataBaseScript::instance, &rules->book());
        EXPECT_EQ(world.services().get<DataBaseScript>(), &rules->book());
        DataBaseScript& db = rules->book();
        EXPECT_EQ(&db.env().gd(), &keeper.gameData);
        EXPECT_EQ(db.MAX_ACCESSORIES_NUMB, 14);  // the shipped profile
        // The shipped unlock levels are what the book reads, not the zero defaults.
        ASSERT_NE(Unlock_Lv_Manager::instance, nullptr);
        EXPECT_EQ(db.env().unlock, Unlock_Lv_Manager::instance);
        EXPECT_EQ(Unlock_Lv_Manager::instance->LV_SKILL_TAP, shipped_rule_settings().unlock.LV_SKILL_TAP);
        EXPECT_GT(Unlock_Lv_Manager::instance->LV_SKILL_TAP, 0);

        // The timers ask the rule book for caps and refill times.
        keeper.gameData.Ability_Lv[25] = 1;
        EXPECT_EQ(timers.hooks().Get_Max_Ticket(0), 5);
        EXPECT_EQ(timers.hooks().Get_Max_Dungeon_Time(1), 900);
        timers.hooks().Get_Ticket_Plus(2, 2);
        EXPECT_EQ(keeper.gameData.DefenseTicket, 2);

        // Live values: the gold buff slot and the preferences.
        EXPECT_FALSE(db.env().gold_buff());
        timers.BuffBool[0] = true;
        EXPECT_TRUE(db.env().gold_buff());
        EXPECT_EQ(db.Get_Drop_Gold_Numb_by_Getgold(500), 5);
        prefs->set_int("gold_many", 1);
        EXPECT_EQ(db.Get_Drop_Gold_Numb_by_Getgold(500), 1);

        // A cloud load replaces the record in place: the book follows it.
        keeper.gameData = GameData{};
        keeper.gameData.OccupationTicket = 3;
        EXPECT_EQ(db.Get_Now_Ticket(0), 3);
    }
    EXPECT_EQ(DataBaseScript::instance, nullptr);
    prefs.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
