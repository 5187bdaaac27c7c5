/*
 * Checks the bonus rules for collections and item proficiency: which rows count, how their values
 * add up by stat kind, what the next level needs, when a red dot shows and how a bonus is worded.
 * A test puts rows in tables and progress in gd, then asks db or eq, which combine the two.
 * Collection scans run up to a MAX_ index, so a test sets it along with the rows it adds. An
 * enabled monster row counts value x (1 + level), while a proficiency item counts value x level
 * and so gives nothing at level 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/Collection_Ready.hpp"
#include "tests/rules/fixture_b.hpp"

namespace {

using fixture_b::RulesB;

RefMonCollect mon_row(int rare, int need_index, int need_num, int sp_index, int sp_value) {
    RefMonCollect r;
    r.S_SCO_RARE = rare;
    r.S_SCO_MON_INDEX = need_index;
    r.S_SCO_MON_NUM = need_num;
    r.S_SCO_SP_INDEX = sp_index;
    r.S_SCO_SP_VALUE = sp_value;
    return r;
}

// Turns a monster row into a row of another family. R must derive from RefMonCollect and be
// default-constructible.
template <class R>
R as(const RefMonCollect& r) {
    R out;
    // Assigns through the base reference, so only the shared fields are copied and whatever R adds
    // keeps its default.
    static_cast<RefMonCollect&>(out) = r;
    return out;
}

class Collections : public RulesB {};

TEST_F(Collections, FamilySumsAddValueTimesOnePlusLevel) {
    // The maximum is the last row id visited, not a count past the end: row 3 is included in the
    // sums below.
    db.MAX_MONCL_INDEX = 3;
    tables.refMonCollect.insert(1, mon_row(1, 5, 10, 7, 2));
    tables.refMonCollect.insert(2, mon_row(1, 5, 10, 7, 100));  // not enabled
    tables.refMonCollect.insert(3, mon_row(1, 5, 10, 1, 4));
    gd.MONSTER_COLLECTION[1] = true;
    gd.MONSTER_COLLECTION_LV[1] = 3;
    gd.MONSTER_COLLECTION[3] = true;
    // Kind 7 gets 2 x (1 + 3) = 8 from row 1 and nothing from row 2, although that row has the
    // larger value. Kind 1 gets 4 x (1 + 0) = 4, so an enabled row at level 0 already pays its
    // full value.
    const std::vector<int> sums = db.Get_Data_Mon_Collection_Data_All();
    ASSERT_EQ(sums.size(), 50u);
    EXPECT_EQ(sums[7], 8);
    EXPECT_EQ(sums[1], 4);
    EXPECT_EQ(db.GetData_Sp_1_MonCL(7), 8);
    EXPECT_EQ(db.Check_Mon_Collection_Now_On(), 2);
    EXPECT_TRUE(db.Check_Mon_Collection_Have(3));

    // The other families add into the same per-kind collection sum.
    db.MAX_WP_CL_INDEX = 1;
    tables.refWpCollect.insert(1, as<RefWpCollect>(mon_row(1, 1, 1, 7, 5)));
    gd.WP_Break_COLLECTION[1] = true;
    db.MAX_SKIN_COLLECT = 1;
    RefSkinCollect set;
    set.S_SCO_SP_INDEX = 7;
    set.S_SCO_SP_VALUE = 3;
    tables.refSkinCollect.insert(1, set);  // no skins listed: complete
    EXPECT_EQ(db.GetData_Sp_Collection_Data_All(7), 8 + 5 + 3);
    EXPECT_EQ(db.GetData_WpCL_Added_Dam_Per(), 0);
    // The sums hold 50 kinds, 0 to 49, so 50 is the first number refused.
    EXPECT_THROW(db.GetData_Sp_Collection_Data_All(50), RuleIndexError);

    // An enabled row with a bad kind makes the whole sum throw; it is not skipped. Row, maximum
    // and enabled flag are all set so that the scan reaches it.
    tables.refMonCollect.insert(4, mon_row(1, 5, 10, 50, 1));  // stat kind outside the sums
    db.MAX_MONCL_INDEX = 4;
    gd.MONSTER_COLLECTION[4] = true;
    EXPECT_THROW(db.Get_Data_Mon_Collection_Data_All(), RuleIndexError);
}

TEST_F(Collections, NeedsOfTheNextLevel) {
    // The arguments are base and level. Material needs grow with the square, 10 x (4^2 + 1) = 170,
    // monster needs linearly, 10 x (4 + 1) = 50, and proficiency experience with the cube, 5 x
    // (2^3 + 1) = 45. The added 1 makes level 0 cost exactly the base.
    EXPECT_EQ(db.Get_Data_Need_Material_MatCL_upgrade(10, 4), 170);
    EXPECT_EQ(db.Get_Data_Need_Material_MatCL_upgrade(10, 0), 10);
    EXPECT_EQ(db.Get_Data_Need_Monster_MonCL_upgrade(10, 4), 50);
    EXPECT_EQ(db.Get_Data_Need_Material_SkinPCL_upgrade(3, 0), 3);
    EXPECT_EQ(db.Get_Data_Wp_Collection_Plus_By_Lv(4, 3), 12);
    EXPECT_EQ(eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(5, 2), 45);
    EXPECT_EQ(eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(5, 0), 5);
    // Loaded levels and table counts at the ends of the int range saturate.
    EXPECT_EQ(eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(INT_MAX, INT_MAX), INT_MAX);
    // The limit reached follows the sign of the true product. A negative base gives INT_MIN, and
    // so does a negative level under the cube on the next line, whereas the square used for
    // materials leaves the sign to the base alone.
    EXPECT_EQ(eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(INT_MAX, INT_MIN), INT_MIN);
    EXPECT_EQ(db.Get_Data_Need_Material_MatCL_upgrade(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(db.Get_Data_Need_Material_MatCL_upgrade(INT_MIN, INT_MIN), INT_MIN);
    EXPECT_EQ(eq.Get_Data_Need_Material_WpSd_Pro_upgrade(6, 2), 18);
    EXPECT_EQ(db.Get_Max_Lv_MatCL(1), 20);
    EXPECT_EQ(eq.Get_Max_Lv_WpSd_Pro(2, 9), 10);
}

TEST_F(Collections, SkinSetsCompleteWhenEveryListedSkinIsOwned) {
    // No enabled flag is set for a skin set: ownership in Skin_Bool alone decides. Set 1 lists
    // skins in slots 1 and 3 with slot 2 left unset, so a gap does not block completion. Kind 14
    // therefore goes from 1, the empty set alone, to 1 + 9 = 10 once skin 6 is owned.
    db.MAX_SKIN_COLLECT = 2;
    RefSkinCollect a;
    a.S_SCO_S1 = 4;
    a.S_SCO_S3 = 6;
    a.S_SCO_SP_INDEX = 14;
    a.S_SCO_SP_VALUE = 9;
    RefSkinCollect empty;
    empty.S_SCO_SP_INDEX = 14;
    empty.S_SCO_SP_VALUE = 1;
    tables.refSkinCollect.insert(1, a);
    tables.refSkinCollect.insert(2, empty);
    gd.Skin_Bool[4] = true;
    EXPECT_FALSE(db.Check_Skin_Collection_Have(1));
    EXPECT_TRUE(db.Check_Skin_Collection_Have(2));
    EXPECT_EQ(db.GetData_Sp_3_SkinCL(14), 1);
    gd.Skin_Bool[6] = true;
    EXPECT_EQ(db.Check_Skin_Collection_Now_On(), 2);
    EXPECT_EQ(db.GetData_Sp_3_SkinCL(14), 10);
}

TEST_F(Collections, RedDotsCountRowsReadyToEnable) {
    // Monster rows compare their own rarity; weapon-break rows the weapon's star.
    db.MAX_MONCL_INDEX = 2;
    tables.refMonCollect.insert(1, mon_row(2, 7, 30, 1, 1));
    tables.refMonCollect.insert(2, mon_row(3, 7, 30, 1, 1));
    // One kill short of the need of 30; reaching it exactly is enough. Both rows name monster 7,
    // so a single kill count makes both ready, each under its own star.
    gd.KILL_MONSTER[7] = 29.0;
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(2), 0);
    gd.KILL_MONSTER[7] = 30.0;
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(2), 1);
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(3), 1);
    // An enabled row leaves the count, because the dot marks only rows still waiting to be
    // enabled.
    gd.MONSTER_COLLECTION[1] = true;
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(2), 0);

    db.MAX_WP_CL_INDEX = 1;
    tables.refWeapons.insert(4, fixture_b::weapon(4, 10));
    // The row's own rarity is 1 but weapon 4 has star 4, so the ready row shows up under 4 and not
    // under 1.
    tables.refWpCollect.insert(1, as<RefWpCollect>(mon_row(1, 4, 2, 1, 1)));
    gd.Wp_Break_Soul[4] = 2.0;
    EXPECT_EQ(db.Check_Red_On_WpCL_Numb(1), 0);
    EXPECT_EQ(db.Check_Red_On_WpCL_Numb(4), 1);

    db.MAX_SKIN_PIECE_CL_INDEX = 1;
    tables.refSkinPCollect.insert(1, as<RefSkinPCollect>(mon_row(1, 2, 5, 1, 1)));
    gd.Skin_Have[2] = 5;
    EXPECT_EQ(db.Check_Red_On_SkinPCL_Numb(1), 1);

    db.MAX_MATCL_INDEX = 1;
    RefMatCollect m;
    m.S_SCO_RARE = 2;
    m.S_SCO_M1_INDEX = 25;
    m.S_SCO_M1_NUM = 10;
    m.S_SCO_M2_INDEX = 26;
    m.S_SCO_M2_NUM = 3;
    tables.refMatCollect.insert(1, m);
    // The first material is met and the second is not; a row is ready only when both needs are
    // covered.
    gd.Item_Material[25] = 10;
    EXPECT_EQ(db.Check_Red_On_MatCL_Numb(2), 0);
    gd.Item_Material[26] = 3;
    EXPECT_EQ(db.Check_Red_On_MatCL_Numb(2), 1);

    // The counts by star in one pass equal the per-star counts.
    gd.MONSTER_COLLECTION[1] = false;
    const rules::ReadyByStar mon = rules::Ready_MonCL_By_Star(db), mat = rules::Ready_MatCL_By_Star(db),
                             wp = rules::Ready_WpCL_By_Star(db), skin = rules::Ready_SkinPCL_By_Star(db);
    for (int star = 0; star < rules::kReadyStars; ++star) {
        SCOPED_TRACE(star);
        const auto s = static_cast<std::size_t>(star);
        EXPECT_EQ(mon[s], db.Check_Red_On_MonCL_Numb(star));
        EXPECT_EQ(mat[s], db.Check_Red_On_MatCL_Numb(star));
        EXPECT_EQ(wp[s], db.Check_Red_On_WpCL_Numb(star));
        EXPECT_EQ(skin[s], db.Check_Red_On_SkinPCL_Numb(star));
    }
    // Guards the loop above from passing on zeros alone: five known stars must hold one ready row
    // each.
    EXPECT_EQ(mon[2] + mon[3] + mat[2] + wp[4] + skin[1], 5);
}

TEST_F(Collections, BooksGemsAndBlueprints) {
    tables.refWeapons.insert(5, fixture_b::weapon(5, 1));
    tables.refWeapons.insert(6, fixture_b::weapon(6, 1));
    tables.refSkin.insert(9, fixture_b::skin(2));
    // The gems are 10 per star, 5 x 10 = 50, but a weapon of star 6 pays 0, not 60.
    EXPECT_EQ(db.Get_Gem_Book_Weapon(5), 50);
    EXPECT_EQ(db.Get_Gem_Book_Weapon(6), 0);
    EXPECT_EQ(db.Get_Gem_Book_Skin(9), 20);
    EXPECT_EQ(db.Get_Gem_Book_Zombie(3), 10);

    EXPECT_FALSE(db.Check_Weapon_Book_Red());
    // The dot needs an entry that is registered and whose reward is still untaken, so setting the
    // reward flag puts it out.
    gd.Weapon_Book[199] = true;
    EXPECT_TRUE(db.Check_Weapon_Book_Red());
    gd.Weapon_Book_Reward[199] = true;
    EXPECT_FALSE(db.Check_Weapon_Book_Red());
    gd.Skin_Book[0] = true;  // slot 0 is never an entry
    EXPECT_FALSE(db.Check_Skin_Book_Red());

    // The threshold of 4 applies to each material separately: five materials at 3 make 15 together
    // and still show nothing.
    for (int m = 30; m <= 34; ++m) gd.Item_Material[static_cast<std::size_t>(m)] = 3;
    EXPECT_FALSE(db.Check_Shop_Blueprint_Red());
    gd.Item_Material[33] = 4;
    EXPECT_TRUE(db.Check_Shop_Blueprint_Red());
}

TEST_F(Collections, StatKindTextsAndDisplayLines) {
    struct Case {
        int kind;
        std::vector<std::string> text;
    };
    // The three parts are name, sign and suffix. Kinds without a text still return three empty
    // strings, so callers can index the parts.
    const Case cases[] = {
        {1, {"I74", "+", "%"}},       {2, {"I74", "+", ""}},
        {5, {"I16", "", "%"}},        {8, {"I85", "", ""}},
        {10, {"I230", "", "%"}},      {13, {"L352", "+", ""}},
        {18, {"I80", "+", "%"}},      {19, {"I74(L123)", "+", "%"}},
        {20, {"I88(L123)", "+", ""}}, {22, {"I83(L333)", "+", "%"}},
        {23, {"I233", "+", ""}},      {24, {"", "", ""}},
        {26, {"", "", ""}},           {0, {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(db.Get_String_Collection_Text(c.kind), c.text) << c.kind;

    EXPECT_EQ(db.Get_String_Collection_Data(8, 5, 0), "I85 5");
    // The extra amount is added in brackets only when it is not 0, and the suffix follows the
    // bracket.
    EXPECT_EQ(db.Get_String_Collection_Data(8, 5, 2), "I85 5([99ff00]+2[-])");
    EXPECT_EQ(db.Get_String_Mat_Collection_Data(1, 3, 1), "I74 +3([99ff00]+1[-])%");
    EXPECT_EQ(eq.Get_String_Collection_Data(1, 3, 0), "I74 +3%");
    EXPECT_EQ(db.Get_String_Skin_Collection_Data(14, 9), "I72 +9%");
    // Here the last argument is a switch that colours the value itself, not an amount to add.
    EXPECT_EQ(eq.Get_String_Collection_Data_One(1, 7, 1), "I74 +[99ff00]7[-]%");
    EXPECT_EQ(eq.Get_String_Collection_Data_One(1, 7, 0), "I74 +7%");
}

class Proficiency : public RulesB {
protected:
    // The table is a parameter so that weapons, skins and zombies share one builder. The base
    // experience goes into S_SCO_MON_NUM, and the material fields are fixed because the tests vary
    // only the others.
    void pro_row(Table<RefEqPro>& t, int id, int rare, int base_exp, int sp_index, int sp_value) {
        RefEqPro r;
        r.S_SCO_RARE = rare;
        r.S_SCO_MON_NUM = base_exp;
        r.S_SCO_MAT_INDEX = 25;
        r.S_SCO_MAT_NUM = 4;
        r.S_SCO_SP_INDEX = sp_index;
        r.S_SCO_SP_VALUE = sp_value;
        t.insert(id, r);
    }
};

TEST_F(Proficiency, ExperienceAndLevelWriters) {
    // Kind 1 is weapons, 2 skins and 3 zombies. Experience accumulates, 5 + 2 = 7, and is kept
    // apart by kind even for the same item number.
    eq.toGetExp_Pro(1, 3, 5);
    eq.toGetExp_Pro(1, 3, 2);
    eq.toGetExp_Pro(2, 3, 4);
    eq.toGetExp_Pro(1, 0, 9);  // item 0: ignored
    eq.toGetExp_Pro(4, 3, 9);  // unknown kind: ignored
    EXPECT_FLOAT_EQ(gd.Pro_Exp_Wp[3], 7.0f);
    EXPECT_FLOAT_EQ(gd.Pro_Exp_Skin[3], 4.0f);
    EXPECT_FLOAT_EQ(gd.Pro_Exp_Wp[0], 0.0f);
    // An unknown kind is ignored, but a known kind with an item outside its array throws.
    EXPECT_THROW(eq.toGetExp_Pro(3, 200, 1), RuleIndexError);

    eq.toLvup_Pro(1, 3);
    EXPECT_EQ(gd.Pro_Level_Wp[3], 1);
    EXPECT_FLOAT_EQ(gd.Pro_Exp_Wp[3], 0.0f);  // the surplus is lost
    eq.toLvup_Pro(0, 3);
    // The kind 0 call just before changed nothing: level 1 and experience 0 stand in the first two
    // of ten places. An unknown kind gives ten zeros.
    EXPECT_EQ(eq.Get_Now_Pro_Data(1, 3), (std::vector<float>{1.0f, 0.0f, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(eq.Get_Now_Pro_Data(7, 3), std::vector<float>(10, 0.0f));
}

TEST_F(Proficiency, SumsByStatKindOverLevelledItems) {
    pro_row(tables.refZombiePro, 2, 1, 5, 16, 3);
    pro_row(tables.refZombiePro, 44, 1, 5, 16, 1);
    pro_row(tables.refWpPro, 1, 1, 5, 16, 10);
    gd.Pro_Level_Zombie[2] = 4;
    gd.Pro_Level_Zombie[44] = 2;
    gd.Pro_Level_Zombie[45] = 9;  // beyond the zombie count: not visited
    gd.Pro_Level_Wp[1] = 1;
    // Zombie 2 gives 3 x 4 = 12 and zombie 44 gives 1 x 2 = 2. The weapon then adds 10 x 1, which
    // makes 24 over all kinds of item.
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_All(3)[16], 14);
    EXPECT_EQ(db.GetData_Sp_Pro_Data_All(16), 24);
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_One(3, 16), 14);
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_One(3, 15), 0);
    EXPECT_THROW(eq.Get_Data_Eq_Pro_Data_One(3, 50), RuleIndexError);
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_All(4), std::vector<int>(50, 0));
    EXPECT_EQ(eq.Get_Pro_Csv_Data(3, 2), (std::vector<int>{1, 0, 5, 25, 4, 16, 3, 0, 0, 0}));
    EXPECT_EQ(eq.Get_Pro_Csv_Data(0, 2), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Item 3 had no row during the sums above either, but at level 0 it was passed over without a
    // lookup.
    gd.Pro_Level_Zombie[3] = 1;  // a levelled item without its row fails the lookup
    EXPECT_THROW(eq.Get_Data_Eq_Pro_Data_All(3), MissingTableId);
    EXPECT_THROW(eq.Get_Data_Eq_Pro_Data_One(3, 16), MissingTableId);
}

// Levels and values at the top of the int range (a damaged save, a wild
// table) give the largest sum, never a wrapped one.
TEST_F(Proficiency, SumsOfHugeLevelsSaturate) {
    // Three rows matter here. Each product is close to 2^62, so two still fit in a signed 64-bit
    // sum and the third does not; the running total has to be clamped as well as the products.
    for (int id = 1; id <= 3; ++id) {
        pro_row(tables.refWpPro, id, 1, 5, 16, INT_MAX);
        gd.Pro_Level_Wp[static_cast<std::size_t>(id)] = INT_MAX;
    }
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_All(1)[16], INT_MAX);
    EXPECT_EQ(eq.Get_Data_Eq_Pro_Data_One(1, 16), INT_MAX);

    db.MAX_MONCL_INDEX = 3;
    for (int k = 1; k <= 3; ++k) {
        tables.refMonCollect.insert(k, mon_row(1, 5, 10, 7, INT_MAX));
        gd.MONSTER_COLLECTION[static_cast<std::size_t>(k)] = true;
        // The factor 1 + level leaves the int range here before any multiplication.
        gd.MONSTER_COLLECTION_LV[static_cast<std::size_t>(k)] = INT_MAX;
    }
    EXPECT_EQ(db.Get_Data_Mon_Collection_Data_All()[7], INT_MAX);
}

TEST_F(Proficiency, RedDotWhenExperienceMeetsTheNeedBelowLevel10) {
    db.MAX_SKIN_INDEX = 3;
    // The skin has star 3 while its proficiency row has rarity 1, so the checks below show that
    // the dot is counted under the skin's own star.
    RulesB::put(tables.refSkin, 2, fixture_b::skin(3));
    for (int s = 1; s <= 3; ++s) pro_row(tables.refSkinPro, s, 1, 5, 1, 1);
    gd.Pro_Level_Skin[2] = 2;
    gd.Pro_Exp_Skin[2] = 44.0f;
    EXPECT_FALSE(eq.Check_Red_On_Eq_Pro(2, 3));
    gd.Pro_Exp_Skin[2] = 45.0f;  // 5 x (2^3 + 1)
    EXPECT_TRUE(eq.Check_Red_On_Eq_Pro(2, 3));
    EXPECT_FALSE(eq.Check_Red_On_Eq_Pro(2, 1));  // other rarity
    gd.Pro_Level_Skin[2] = 10;
    // Level 10 would need 5 x (10^3 + 1) = 5005, far less than this, so only the level cap can
    // keep the dot off.
    gd.Pro_Exp_Skin[2] = 1e9f;
    EXPECT_FALSE(eq.Check_Red_On_Eq_Pro(2, 3));
    EXPECT_FALSE(eq.Check_Red_On_Eq_Pro(5, 1));
}

}  // namespace
