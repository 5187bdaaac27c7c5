// The battle scene's content tables: the shipped ones load and cover every
// kind, map and obstacle set the tables name; bad rows are refused with
// file, line and column.

#include <gtest/gtest.h>

#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "tests/combat/wallet_fixture.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace {

using actors_fixture::shipped_content;
using wallet_fixture::shipped_tables;

TEST(BattleContent, ShippedTemplatesCoverEveryZombieBossMapAndObstacleSet) {
    const Battle_Content& c = shipped_content();
    for (int z : shipped_tables().refZombie.ids()) {
        if (z > 0) {
            EXPECT_TRUE(c.zombies.contains(z)) << z;
        }
    }
    for (int b : shipped_tables().refZombie_Boss.ids()) EXPECT_TRUE(c.bosses.contains(b)) << b;
    for (int m = 1; m <= 25; ++m) EXPECT_TRUE(c.maps.contains(m)) << m;
    for (int o = 1; o <= 4; ++o) EXPECT_TRUE(c.obstacles.contains(o)) << o;
    // Every map and obstacle set a stage row names.
    for (int s : shipped_tables().refStage.ids()) {
        EXPECT_TRUE(c.maps.contains(shipped_tables().refStage.at(s).STAGE_BG_MAP)) << s;
        EXPECT_TRUE(c.obstacles.contains(shipped_tables().refStage.at(s).STAGE_OBSTACLE)) << s;
    }
    // A ranged kind strikes from afar, a melee one next to the wall.
    EXPECT_TRUE(c.zombies.at(5).RANGED);
    EXPECT_GT(c.zombies.at(5).ATTACK_RANGE, c.zombies.at(1).ATTACK_RANGE);
}

TEST(BattleContent, EveryTemplateBuildsAWalkerOfItsKind) {
    eng::World world;
    battle_templates::register_all(world, shipped_content());
    const auto zombies = battle_templates::walker_list(shipped_content());
    const auto bosses = battle_templates::boss_list(shipped_content());
    ASSERT_EQ(zombies.size(), 45u);
    ASSERT_EQ(bosses.size(), 16u);
    EXPECT_EQ(zombies[0], "");
    for (std::size_t k = 1; k < zombies.size(); ++k) {
        eng::Node* n = world.instantiate(zombies[k]);
        ASSERT_NE(n, nullptr) << k;
        auto* e = n->get<Enemy_Hunting>();
        EXPECT_EQ(n->tag(), "ENEMY");
        EXPECT_FALSE(e->Boss_Bool);
        EXPECT_FLOAT_EQ(e->attack_range, shipped_content().zombies.at(static_cast<int>(k)).ATTACK_RANGE);
        EXPECT_EQ(e->Damage, shipped_tables().refZombie.at(static_cast<int>(k)).ITEM_DAMAGE);
    }
    for (std::size_t b = 1; b < bosses.size(); ++b) {
        eng::Node* n = world.instantiate(bosses[b]);
        ASSERT_NE(n, nullptr) << b;
        EXPECT_TRUE(n->get<Enemy_Hunting>()->Boss_Bool);
    }
}

TEST(BattleContent, BadRowsAreRefusedWithFileLineAndColumnAndNothingIsKept) {
    const std::string head = "ID,LOOK,BODY_W,BODY_H,ATTACK_RANGE,DAMAGE,RANGED,SHOT_SPEED,SUPER_ARMOR,TINT\n";
    const std::string good = "1,z1,2.2,2.6,-5.4,1,0,0.0,0,9CC878";
    struct Case {
        std::string row;
        int column;
    } cases[] = {
        {"1,z1,2.2,2.6,-5.4,1,0,0.0,0", 9},          // a field short: the first missing one
        {good + ",1", 10},                           // a field too many
        {"0,z1,2.2,2.6,-5.4,1,0,0.0,0,9CC878", 0},   // ids start at 1
        {"1,,2.2,2.6,-5.4,1,0,0.0,0,9CC878", 1},     // no look
        {"1,z1,0,2.6,-5.4,1,0,0.0,0,9CC878", 2},     // no size
        {"1,z1,2.2,nan,-5.4,1,0,0.0,0,9CC878", 3},   // not a number
        {"1,z1,2.2,2.6,-5.4,-1,0,0.0,0,9CC878", 5},  // negative damage
        {"1,z1,2.2,2.6,-5.4,1,1,0.0,0,9CC878", 7},   // ranged without a shot speed
        {"1,z1,2.2,2.6,-5.4,1,0,0.0,2,9CC878", 8},   // a flag is 0 or 1
        {"1,z1,2.2,2.6,-5.4,1,0,0.0,0,9CC87", 9},    // a colour is RRGGBB
        {"1,z1,2.2,2.6,-5.4,1,0,0.0,0,9CG878", 9},
    };
    for (const Case& c : cases) {
        Battle_Content content;
        content.load_texts({{{Battle_Content::kZombieFile, head + good}, {}, {}, {}}});
        ASSERT_TRUE(content.zombies.contains(1));
        try {
            content.load_texts({{{Battle_Content::kZombieFile, head + c.row}, {}, {}, {}}});
            ADD_FAILURE() << c.row;
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.file(), Battle_Content::kZombieFile);
            EXPECT_EQ(e.line(), 2) << c.row;
            EXPECT_EQ(e.column(), c.column) << c.row;
        }
        EXPECT_EQ(content.zombies.at(1).LOOK, "z1");  // the earlier content stays
    }
    // A second row with the same id, and a table without rows.
    Battle_Content content;
    EXPECT_THROW(content.load_texts({{{Battle_Content::kZombieFile, head + good + "\n" + good}, {}, {}, {}}}),
                 TableLoadError);
    EXPECT_THROW(content.load_texts({{{Battle_Content::kMapFile, "ID,NAME,SKY,GROUND\n"}, {}, {}, {}}}),
                 TableLoadError);
    EXPECT_THROW(content.load_folder("/nonexistent"), TableLoadError);
}

}  // namespace
