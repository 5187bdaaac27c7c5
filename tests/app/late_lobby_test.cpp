// The late-game record of bench/late_record.hpp: the game loads it with no
// value repaired under the caps its booted rule book hands, its guns are
// the quick ones it names, its lobby opens every menu, and what its lobby
// does each frame stays within a bound of what a level-99 lobby does.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "bench/late_record.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameData_Repair.hpp"
#include "engine/node.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

using lobby_walk::LobbyWalk;

void late(GameData& r) { late_record::fill(r, *DataTableManager::Instance, DataManager::Instance()->save_caps()); }

TEST(LateLobby, TheRecordLoadsWithNothingRepairedAndItsLobbyOpensEveryMenu) {
    LobbyWalk lobby(late);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_EQ(lobby.record().playerLevel, late_record::kLevel);

    // The load reads the JSON, then repairs what no table or rule accepts,
    // with the caps the lobby's rule book handed its keeper: a level cap of
    // every ability, skin and drone among them.
    const SaveCaps& caps = DataManager::Instance()->save_caps();
    ASSERT_EQ(caps.ability_level.size(), lobby.record().Ability_Lv.size());
    ASSERT_EQ(caps.skin_level.size(), lobby.record().Skin_Lv.size());
    ASSERT_EQ(caps.drone_level.size(), lobby.record().Artipact_Lv.size());
    const auto loaded = gamedata::from_json_text(gamedata::to_json_text(lobby.record()));
    ASSERT_TRUE(loaded);
    GameData copy = *loaded;
    EXPECT_EQ(copy, lobby.record());
    const auto repairs = gamedata_repair::repair(copy, *DataTableManager::Instance, caps);
    EXPECT_TRUE(repairs.empty()) << gamedata_repair::summary(repairs);

    // The hero and both mercenaries hold the named guns, each a row of the
    // weapon table that fires at least every kQuickGun seconds.
    const DataTableManager& t = *DataTableManager::Instance;
    for (std::size_t k = 0; k < std::size(late_record::kGuns); ++k) {
        const int gun = late_record::kGuns[k];
        ASSERT_TRUE(t.refWeapons.contains(gun)) << "gun " << gun << " has no row";
        EXPECT_LE(t.refWeapons.at(gun).W_AT_SPEED, late_record::kQuickGun) << "gun " << gun;
        EXPECT_EQ(lobby.record().Weapon_Equiped[k], gun);
        EXPECT_EQ(lobby.record().Weapon_Friend_Equiped[k], gun);
    }

    int pages = 0;
    lobby.walk([&](const lobby_walk::Page&) { ++pages; });
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_GT(pages, 50);
}

// Over ten seconds of play: the most trigger overlaps the physics held at
// once, and the shots in flight then.
struct Work {
    std::size_t overlaps = 0;
    int shots = 0;
};

Work ten_seconds(LobbyWalk& lobby) {
    Work most;
    eng::PhysicsWorld* physics = eng::PhysicsWorld::of(lobby.world());
    for (int i = 0; i < 600 && physics != nullptr; ++i) {
        lobby.frames(1);
        if (physics->overlap_count() < most.overlaps) continue;
        most.overlaps = physics->overlap_count();
        most.shots = 0;
        for (eng::Node* r : lobby.world().roots())
            if (!r->is_destroyed() && r->name().rfind("Bullet_", 0) == 0 && r->name().rfind("Bullet_Empty", 0) != 0)
                ++most.shots;
    }
    return most;
}

// The late hero and its allies keep dozens of shots in flight, but shots pass
// through each other: the overlaps the physics holds stay with the targets
// the shots touch, fewer than the shots, instead of growing with every pair
// of shots whose boxes meet.
TEST(LateLobby, ItsShotsInFlightCostOverlapsOnlyWithWhatTheyCanHit) {
    LobbyWalk lobby(late);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    const Work most = ten_seconds(lobby);
    EXPECT_GT(most.shots, 20);
    EXPECT_LT(most.overlaps, static_cast<std::size_t>(most.shots)) << most.shots << " shots";
}

}  // namespace
