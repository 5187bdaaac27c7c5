// The shipped settings profile against the shipped tables: every number the
// limits name has its row, every star a draw can ask for exists, and every
// text these rules show is in both text tables.

#include <gtest/gtest.h>

#include <string>

#include "data/DataTableManager.hpp"
#include "rules/RuleSettings.hpp"

namespace {

// Loads the shipped tables once for the whole suite, since reading the content folder for each
// test would be repeated work. The tests share that one object, so they must only read it.
class Shipped : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new DataTableManager();
        // Reads the content folder of the source tree, so an edit to a table is tested directly.
        // The std::string around the macro is needed for the + to join text.
        tables_->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
    }
    static void TearDownTestSuite() {
        delete tables_;
        // Cleared so that nothing can use the deleted tables and a repeated run starts from null.
        tables_ = nullptr;
    }
    static DataTableManager* tables_;
    // Built anew for each test, unlike the shared tables.
    const RuleSettings settings = shipped_rule_settings();
};

// The static member needs this definition outside the class. It stays null until the suite set-up
// runs.
DataTableManager* Shipped::tables_ = nullptr;

template <class T>
void expect_rows(const T& table, int first, int last) {
    // Both ends are included, and EXPECT carries on after a failure, so one run lists all missing
    // ids. A last below first checks nothing and passes.
    for (int id = first; id <= last; ++id) EXPECT_TRUE(table.contains(id)) << table.name() << " lacks " << id;
}

TEST_F(Shipped, LimitsHaveTheirRows) {
    const RuleLimits& l = settings.limits;
    const DataTableManager& t = *tables_;
    expect_rows(t.refWeapons, 1, l.MAX_WEAPON_INDEX);
    expect_rows(t.refSkin, 1, l.MAX_SKIN_INDEX);
    expect_rows(t.refZombie, 1, l.MAX_INDEX_ZOMBIE);
    expect_rows(t.refDrone, 1, l.MAX_DRONE);
    expect_rows(t.refTB, 1, l.MAX_TB_INDEX);
    expect_rows(t.ref19Adv, 1, l.MAX_ADV_RANK_INDEX);
    expect_rows(t.refMonCollect, 1, l.MAX_MONCL_INDEX);
    expect_rows(t.refMatCollect, 1, l.MAX_MATCL_INDEX);
    expect_rows(t.refWpCollect, 1, l.MAX_WP_CL_INDEX);
    expect_rows(t.refSkinPCollect, 1, l.MAX_SKIN_PIECE_CL_INDEX);
    expect_rows(t.refSkinCollect, 1, l.MAX_SKIN_COLLECT);
    // Material ids start at 0, where the tables above start at 1.
    expect_rows(t.refMaterial, 0, 99);
    // Must be an ASSERT: the lines below index up to entry 4.
    ASSERT_EQ(l.MAX_STAGE_DUNGEON.size(), 5u);
    expect_rows(t.refStage, 1, l.MAX_STAGE_DUNGEON[0]);
    expect_rows(t.refStage_B, 1, l.MAX_STAGE_DUNGEON[1]);
    expect_rows(t.refStage_M4, 1, l.MAX_STAGE_DUNGEON[4]);
    // The last stage of a mode is the table's last: no stage beyond it.
    EXPECT_FALSE(t.refStage.contains(l.MAX_STAGE_DUNGEON[0] + 1));
    EXPECT_FALSE(t.refStage_B.contains(l.MAX_STAGE_DUNGEON[1] + 1));
    EXPECT_FALSE(t.refStage_M4.contains(l.MAX_STAGE_DUNGEON[4] + 1));
    // The rewards of passes and packs name rows beyond the draw ranges.
    for (int w : {19, 20, 52, 53, 54, 55, 60, 61}) EXPECT_TRUE(t.refWeapons.contains(w)) << w;
    for (int s : {22, 23, 28, 29}) EXPECT_TRUE(t.refSkin.contains(s)) << s;
}

TEST_F(Shipped, EveryDrawnStarExists) {
    const RuleLimits& l = settings.limits;
    // Eight slots so that a star from 1 to 7 is its own index; slot 0 stays unused.
    bool weapon_star[8] = {};
    for (int w = 1; w <= l.MAX_WEAPON_INDEX; ++w) {
        const int star = tables_->refWeapons.at(w).W_STAR;
        // The range test keeps a star outside 1 to 7 from writing past the array.
        if (star >= 1 && star <= 7) weapon_star[star] = true;
    }
    for (int star = 1; star <= 7; ++star) EXPECT_TRUE(weapon_star[star]) << "weapon star " << star;
    bool skin_star[8] = {};
    for (int s = 1; s <= l.MAX_SKIN_INDEX; ++s) {
        const int star = tables_->refSkin.at(s).S_STAR;
        if (star >= 1 && star <= 7) skin_star[star] = true;
    }
    // Skins are required only up to star 5, weapons up to 7.
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(skin_star[star]) << "skin star " << star;
}

TEST_F(Shipped, TextsOfTheseRulesExist) {
    const int lang_ids[] = {1,    3,    4,    11,   15,   19,   23,   24,   41,   52,   86,   99,   103,  116,  123,
                            168,  169,  227,  250,  286,  309,  310,  333,  339,  345,  346,  347,  349,  420,  421,
                            422,  423,  424,  470,  479,  492,  493,  709,  710,  806,  949,  1019, 1020, 1021, 1022,
                            1023, 1024, 1025, 1026, 1027, 1111, 1160, 1290, 1291, 1292, 1293, 1294, 1295};
    // These ids belong to the information table, so a number such as 15 that is also in the list
    // above means a different text.
    const int info_ids[] = {15, 22, 40, 41, 110, 163, 164, 165, 166, 167, 168, 169, 170, 271, 272, 273, 274};
    for (int id : lang_ids) {
        const RefLanguage* row = tables_->refLanguage.try_get(id);
        // The null test comes first, so a missing row is reported as a failure and its EN is never
        // read.
        EXPECT_TRUE(row != nullptr && !row->EN.empty()) << "lang " << id;
    }
    for (int id : info_ids) {
        const RefInforText* row = tables_->refInforText.try_get(id);
        EXPECT_TRUE(row != nullptr && !row->EN.empty()) << "info " << id;
    }
}

}  // namespace
