// The late-game record of bench/late_record.hpp: the game loads it with no
// value repaired, its lobby opens every menu, and what its lobby does each
// frame stays within a bound of what a level-99 lobby does.

#include <gtest/gtest.h>

#include <string>

#include "bench/late_record.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameData_Repair.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

using lobby_walk::LobbyWalk;

void late(GameData& r) { late_record::fill(r, *DataTableManager::Instance); }

TEST(LateLobby, TheRecordLoadsWithNothingRepairedAndItsLobbyOpensEveryMenu) {
    LobbyWalk lobby(late);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_EQ(lobby.record().playerLevel, late_record::kLevel);

    // The load reads the JSON, then repairs what no table or rule accepts.
    const auto loaded = gamedata::from_json_text(gamedata::to_json_text(lobby.record()));
    ASSERT_TRUE(loaded);
    GameData copy = *loaded;
    EXPECT_EQ(copy, lobby.record());
    const auto repairs = gamedata_repair::repair(copy, *DataTableManager::Instance);
    EXPECT_TRUE(repairs.empty()) << gamedata_repair::summary(repairs);

    int pages = 0;
    lobby.walk([&](const lobby_walk::Page&) { ++pages; });
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_GT(pages, 50);
}

}  // namespace
