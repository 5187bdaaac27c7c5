// The battle scene's content tables: the shipped ones load and cover every
// kind the stage rows and the defence ladder name; bad rows are refused with
// file, line and column; a battle that would place something missing is
// found at set-up.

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
    // Every shipped stage of every mode sets up.
    for (int s : shipped_tables().refStage.ids()) EXPECT_EQ(c.stage_fault(0, s, shipped_tables()), "") << s;
    for (int s : shipped_tables().refStage_B.ids()) EXPECT_EQ(c.stage_fault(1, s, shipped_tables()), "") << s;
    for (int s : shipped_tables().refStage_M4.ids()) EXPECT_EQ(c.stage_fault(4, s, shipped_tables()), "") << s;
    EXPECT_EQ(c.stage_fault(2, 0, shipped_tables()), "");
    EXPECT_EQ(c.stage_fault(3, 1, shipped_tables()), "");
    EXPECT_EQ(c.stage_fault(3, 2, shipped_tables()), "");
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
        {"1,z1,2.2,2.6,-5.4,1,0,0.0,0", -1},         // a field short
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

TEST(BattleContent, SetUpFindsEveryMissingReference) {
    DataTableManager tables;
    tables.load_texts(
        {{"refZombie", "h\n1,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1\n2,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1"},
         {"refZombie_Boss", "h\n1,B,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0"},
         {"refStage",
          // 1: fine; 2: special zombie 7 at 0 %; 3: boss 1 fine but map 99; 4: zombie 3 has no row
          "h\n1,S,0,1,1,1,0,0,1,1,2,1,2,1,2,5,0,5,0,5,0,1.5,1,1,0,0,0,0,0,0,0\n"
          "2,S,0,1,1,1,0,0,1,1,7,1,2,1,2,5,0,5,0,5,0,1.5,1,1,0,0,0,0,0,0,0\n"
          "3,S,0,1,1,1,0,0,1,1,2,1,2,1,2,5,0,5,0,5,0,1.5,99,1,0,0,0,0,0,0,0\n"
          "4,S,0,1,1,1,0,0,1,1,2,1,2,3,2,5,0,5,0,5,0,1.5,1,1,0,0,0,0,0,0,0"}},
        false);
    const Battle_Content& c = shipped_content();
    EXPECT_EQ(c.stage_fault(0, 1, tables), "");
    EXPECT_EQ(c.stage_fault(0, 2, tables), "mode 0 stage 2: zombie 7 is not in refZombie");
    EXPECT_EQ(c.stage_fault(0, 3, tables), "mode 0 stage 3: map 99 is not in Battle_Map");
    EXPECT_EQ(c.stage_fault(0, 4, tables), "mode 0 stage 4: zombie 3 is not in refZombie");
    EXPECT_EQ(c.stage_fault(0, 5, tables), "mode 0 stage 5: the stage is not in refStage");
    EXPECT_EQ(c.stage_fault(1, 1, tables), "mode 1 stage 1: the stage is not in refStage_B");
    // Base defence needs the whole ladder.
    EXPECT_EQ(c.stage_fault(2, 0, tables), "mode 2 stage 0: zombie 3 is not in refZombie");
    EXPECT_EQ(c.stage_fault(7, 1, tables), "mode 7 stage 1: no such battle mode");

    // A kind the tables hold but the content has no template for.
    const std::string head = "ID,LOOK,BODY_W,BODY_H,ATTACK_RANGE,DAMAGE,RANGED,SHOT_SPEED,SUPER_ARMOR,TINT\n";
    const std::string zombies = head + "1,z,2.2,2.6,-5.4,1,0,0.0,0,9CC878\n2,z,2.2,2.6,-5.4,1,0,0.0,0,9CC878";
    Battle_Content small;
    small.load_texts({{{Battle_Content::kZombieFile, zombies},
                       {Battle_Content::kBossFile, head + "2,b,2.2,2.6,-5.4,1,0,0.0,0,9CC878"},
                       {},
                       {}}});
    EXPECT_EQ(small.stage_fault(0, 1, tables), "mode 0 stage 1: boss 1 has no template");
}

}  // namespace
