// The rule-book frame: item-kind registry, rarity names and colours,
// adventurer grades, lookups that fail, the star widget and the settings.

#include <string>
#include <vector>

#include "data/Table.hpp"
#include "engine/log.hpp"
#include "fixture.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/RuleSettings.hpp"
#include "rules/Set_Star_Grade.hpp"

namespace {

using fixture::Rules;

// Walks the kinds through one table of cases. Kinds 13 and 18 share the eq_18 sprites, and an
// unknown kind or an unlisted number of kind 99 gives the empty string.
TEST_F(Rules, FrameSpriteNamesByKind) {
    struct Case {
        int kind, index;
        const char* name;
    };
    const std::vector<Case> cases = {
        {0, 7, "m_7"},       {1, 12, "g12"},          {2, 3, "c_3"},      {3, 44, "z44"},       {13, 5, "eq_18_5"},
        {18, 5, "eq_18_5"},  {15, 70, "acc_70"},      {17, 2, "eq_17_2"}, {19, 11, "eq_19_11"}, {99, 0, "Icon_Gold"},
        {99, 1, "Icon_Gem"}, {99, 2, "Icon_Skinbox"}, {99, 3, ""},        {5, 1, ""},           {-1, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eq.Get_Sprite_Name_Equipment(c.kind, c.index), c.name) << c.kind << "/" << c.index;
    }
    // The single-kind shortcuts must build the same names as kinds 18 and 19 do in the general
    // rule.
    EXPECT_EQ(eq.Get_Sprite_Name_Tb(4), "eq_18_4");
    EXPECT_EQ(eq.Get_Sprite_Name_Adv(9), "eq_19_9");
}

// Only kinds 0, 1, 2, 3, 13 and 18 get table rows here. The others must answer without one, from
// number ranges or a fixed 1.
TEST_F(Rules, FrameRarityAndMaxIndexByKind) {
    add_material(4, 3);
    add_weapon(12, 5);
    add_skin(3, 2);
    add_zombie(7, 100, 6);
    RefTB tb;
    tb.ITEM_RARE = 4;
    tables.refTB.insert(2, tb);

    struct Case {
        int kind, index, star;
    };
    // Kind 15 is tried on both sides of its range edges: 50 to 69 gives 4, 70 to 89 gives 5, and
    // numbers outside, such as 14 and 90, give 3.
    const std::vector<Case> cases = {
        {0, 4, 3},
        {1, 12, 5},
        {2, 3, 2},
        {3, 7, 6},
        {13, 2, 4},
        {18, 2, 4},
        {15, 70, 5},
        {15, 89, 5},
        {15, 50, 4},
        {15, 69, 4},
        {15, 14, 3},
        {15, 90, 3},
        {17, 1, 1},
        {19, 5, 1},
        {99, 0, 1},
        {42, 1, 1},
        // Item numbers of 0 or below need no row.
        {0, 0, 1},
        {1, -3, 1},
        {2, 0, 1},
        {3, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(eq.Get_Rare_Equipment(c.kind, c.index), c.star) << c.kind << "/" << c.index;

    // Pairs of kind and highest number. Kinds without a numbered range, unknown ones included,
    // give 0, so a loop from 1 to the maximum does nothing for them.
    const int max_by_kind[][2] = {{0, 0},   {1, 50}, {2, 23},  {3, 44}, {13, 30},
                                  {18, 30}, {15, 0}, {19, 11}, {99, 0}, {7, 0}};
    for (const auto& m : max_by_kind) EXPECT_EQ(eq.Get_Max_Index_Eq(m[0]), m[1]) << m[0];
}

// A text or a name the tables lack is the empty text and one logged error,
// whichever rule asks for it: no screen or message handler stops for one.
TEST_F(Rules, FrameMissingTextsAndNamesAreEmptyWithOneErrorEach) {
    // The weapon and zombie rows exist, so the name rules get past the row lookup and fail only on
    // the text: 503 for weapon 3 and 804 for zombie 4.
    add_weapon(3, 1);
    add_zombie(4, 10);
    // The fixture's texts without language row 250 and information rows 503 and 804.
    tables.refLanguage.clear();
    tables.refInforText.clear();
    for (int id = 0; id <= 1300; ++id) {
        RefLanguage l;
        l.EN = "L" + std::to_string(id);
        if (id != 250) tables.refLanguage.insert(id, l);
        RefInforText t;
        t.EN = "I" + std::to_string(id);
        if (id != 503 && id != 804) tables.refInforText.insert(id, t);
    }
    std::vector<std::string> errors;
    // Keeps the old sink, because the new one writes into a local vector and must be taken out
    // before that vector goes away.
    const eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    // A braced list is evaluated from left to right, so the order of the logged errors below is
    // fixed.
    const std::vector<std::string> got = {db.lang(250),          etc.Get_String_Sec(), db.info(503),
                                          db.GetName_Weapons(3), db.GetName_Zombie(4), db.lang(251)};
    eng::set_log_sink(previous);
    // The last lookup, 251, finds its row: it shows that present texts still come through and log
    // nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"", "", "", "", "", "L251"}));
    // Five errors for five failed lookups. Id 250 appears twice because a repeated miss is logged
    // again.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "text: table refLanguage has no id 250", "text: table refLanguage has no id 250",
                          "text: table refInforText has no id 503", "text: table refInforText has no id 503",
                          "text: table refInforText has no id 804"}));
}

// Missing rows and bad save indexes throw different types, so a caller can tell a gap in the
// tables from a number out of range.
TEST_F(Rules, FrameMissingRowsAndBadIndexesFailTyped) {
    EXPECT_THROW(eq.Get_Rare_Weapon(99), MissingTableId);
    EXPECT_THROW(db.GetName_Zombie(3), MissingTableId);
    // Kind 18 has no guard for small numbers: a missing row fails.
    EXPECT_THROW(eq.Get_Rare_Equipment(18, 0), MissingTableId);
    // 200 lies past the end of the flags and -1 before their start, so both bounds are covered.
    EXPECT_THROW(eq.Get_Eq_Unlocked(1, 200), RuleIndexError);
    EXPECT_THROW(eq.Get_Eq_Unlocked(2, -1), RuleIndexError);
    // A limit beyond the save array fails instead of reading past it.
    db.MAX_TB_INDEX = 100;
    // The scan trusts no limit: with MAX_TB_INDEX at 100 it meets the array's bound and throws.
    EXPECT_THROW(db.Get_Tracking_TB_Max(), RuleIndexError);
}

// Star colours cover 1 to 7, with white on either side. Kinds and grades reuse them, so many
// checks compare with Get_Color_Star instead of repeating the bytes.
TEST_F(Rules, FrameColoursOfStarsKindsAndGrades) {
    EXPECT_EQ(db.Get_Color_Star(7), RuleColor::from_bytes(199, 119, 0));
    // Channels are stored as byte / 255: 199 / 255 = 0.78039217.
    EXPECT_FLOAT_EQ(db.Get_Color_Star(7).r, 0.78039217f);
    EXPECT_EQ(db.Get_Color_Star(6), RuleColor::from_bytes(255, 235, 4));
    EXPECT_EQ(db.Get_Color_Star(0), RuleColor::white());
    EXPECT_EQ(db.Get_Color_Star(8), RuleColor::white());
    EXPECT_EQ(db.Get_Color_Material(0), RuleColor::white());  // no lookup for 0

    EXPECT_EQ(eq.Get_Color_Equipment(99, 0), RuleColor::from_bytes(255, 235, 4));
    EXPECT_EQ(eq.Get_Color_Equipment(99, 1), RuleColor::from_bytes(0, 255, 255));
    EXPECT_EQ(eq.Get_Color_Equipment(99, 2), db.Get_Color_Star(3));
    EXPECT_EQ(eq.Get_Color_Equipment(99, 5), RuleColor::white());
    // Number 75 of kind 15 falls in the 70 to 89 range, which has rarity 5, hence the colour of
    // star 5.
    EXPECT_EQ(eq.Get_Color_Equipment(15, 75), db.Get_Color_Star(5));
    EXPECT_EQ(eq.Get_Color_Equipment(19, 23), RuleColor::from_bytes(217, 144, 127));

    EXPECT_EQ(db.Get_Color_Advanturer_Grade(8), RuleColor::from_bytes(121, 154, 181));
    EXPECT_EQ(db.Get_Color_Advanturer_Grade(11), db.Get_Color_Star(7));
    // Grades repeat every 11, so 22 has the colour of 11.
    EXPECT_EQ(db.Get_Color_Advanturer_Grade(22), db.Get_Color_Star(7));
    EXPECT_EQ(db.Get_Color_Advanturer_Grade(0), RuleColor::white());
    EXPECT_EQ(db.Get_Color_Advanturer_Grade(-4), RuleColor::white());

    // The fixed colours are the same on both halves.
    EXPECT_EQ(etc.Get_Color_Orange(), db.Get_Color_Orange());
    EXPECT_EQ(etc.Get_Color_Btn_Off(), RuleColor::from_bytes(120, 77, 0));
    EXPECT_EQ(etc.Get_Color_Gray_Dark(), RuleColor::from_bytes(68, 68, 68));
}

TEST_F(Rules, FrameNamesOfRanksModesPlacesRarities) {
    struct Case {
        int index;
        const char* text;
    };
    // Ranks cycle through 11 names, with a suffix for the second and third rounds: 12 is 12 - 11 =
    // 1, so L1020 with L99, and 23 is 23 - 22 = 1, with L116. From 34 on the suffix is gone, and 0
    // or less gives L41.
    const std::vector<Case> grades = {
        {1, "L1020"},        {8, "L1027"},       {9, "L424"},   {11, "L709"}, {12, "L1020(L99)"}, {22, "L709(L99)"},
        {23, "L1020(L116)"}, {33, "L709(L116)"}, {34, "L1020"}, {0, "L41"},   {-2, "L41"},
    };
    for (const auto& c : grades) EXPECT_EQ(db.Get_String_Advanturer_Grade(c.index), c.text) << c.index;

    const char* modes[] = {"L345", "L169", "L346", "L103", "L1019"};
    for (int m = 0; m < 5; ++m) EXPECT_EQ(db.Get_Text_Name_By_Mode(m), modes[m]);
    // One past the last mode gives the empty string.
    EXPECT_EQ(db.Get_Text_Name_By_Mode(5), "");

    // Place 9 lies past the listed ones and falls back to L1, the same text as place 0.
    const char* places[] = {"L1", "L349", "L345", "L346", "L169", "L103", "L168", "L24", "L103", "L1"};
    for (int p = 0; p <= 9; ++p) EXPECT_EQ(db.Get_String_Material_Drop_Text(p), places[p]) << p;

    EXPECT_EQ(db.Get_String_Rare_Name(6), "L710");
    EXPECT_EQ(db.Get_String_Rare_Name(8), "");
    EXPECT_EQ(etc.Get_String_Sec(), "L250");
    EXPECT_EQ(etc.Get_String_Persent(), "L1160");

    add_weapon(3, 2);
    add_material(5, 1);
    // Names sit at an offset in the information table: 500 + 3 for weapon 3, and 700 + 5 for
    // material 5 below.
    EXPECT_EQ(db.GetName_Weapons(3), "I503");
    EXPECT_EQ(db.Get_Name_Material(5), "I705");
}

TEST_F(Rules, FrameOwnedFlagsAndKind18Counts) {
    gd.Weapon_Book[4] = true;
    gd.Zombie_Attract_Bool[2] = true;
    EXPECT_TRUE(eq.Get_Eq_Unlocked(1, 4));
    EXPECT_FALSE(eq.Get_Eq_Unlocked(1, 5));
    EXPECT_TRUE(eq.Get_Eq_Unlocked(3, 2));
    EXPECT_FALSE(eq.Get_Eq_Unlocked(0, 4));  // no flag for materials
    EXPECT_FALSE(eq.Get_Eq_Unlocked(99, 0));

    EXPECT_EQ(db.Get_Tracking_TB_Max(), 0);
    gd.Eq_13_Tb_Bool[3] = true;
    gd.Eq_13_Tb_Bool[17] = true;
    gd.Eq_13_Tb_Bool[31] = true;  // beyond MAX_TB_INDEX: not counted
    // The result is the highest owned number, not how many are owned: 3 and 17 are set, so 17.
    EXPECT_EQ(db.Get_Tracking_TB_Max(), 17);
    gd.Eq_13_Tb_Have[0] = 2;
    gd.Eq_13_Tb_Have[5] = -4;  // negative counts are skipped
    gd.Eq_13_Tb_Have[30] = 7;
    gd.Eq_13_Tb_Have[31] = 100;
    // Slots 0 to 30 are summed and negative ones skipped: 2 + 7 = 9. The 100 in slot 31 lies
    // beyond the limit.
    EXPECT_EQ(db.Get_Tracking_TB_Total_Have(), 9);

    // Stars 1 to 5 map to material 29 + star, so 5 gives 34. Stars outside that range, here 0 and
    // 6, fall back to 30.
    const int blueprint[][2] = {{1, 30}, {2, 31}, {5, 34}, {6, 30}, {0, 30}};
    for (const auto& b : blueprint) EXPECT_EQ(db.Get_Material_Index_Blueprint_Star(b[0]), b[1]);
}

TEST_F(Rules, FrameRandomWeaponOfRarity) {
    for (int w = 1; w <= 50; ++w) add_weapon(w, w == 37 ? 7 : 1);
    // The rule draws numbers until one has the wanted rarity: 5 and 12 are rejected, and 37 is
    // returned before the 2 is needed.
    random.script_ints({5, 12, 37, 2});
    EXPECT_EQ(eq.Get_Index_Wp_by_Rare(7), 37);
    // The upper bound is MAX_WEAPON_INDEX itself: seeded draws find 50 and never 51.
    db.MAX_WEAPON_INDEX = 50;
    bool saw_50 = false;
    // Stops at the first 50. With 49 weapons of rarity 1, up to 400 draws make a miss very
    // unlikely if 50 can be drawn at all.
    for (int i = 0; i < 400 && !saw_50; ++i) saw_50 = eq.Get_Index_Wp_by_Rare(1) == 50;
    EXPECT_TRUE(saw_50);
    // No weapon of the rarity: weapon 1 after 9,999 misses.
    EXPECT_EQ(eq.Get_Index_Wp_by_Rare(4), 1);
}

// Five positions show ten steps: up to 5 they fill one by one, and above 5 the first n - 5 turn
// into star_full_2. Values below 0 and above 10 look like 0 and 10.
TEST(RulesStarGrade, StarSpritesForTenSteps) {
    using S = std::array<std::string, 5>;
    const std::string e = "star_empty", f = "star_full", f2 = "star_full_2";
    const std::vector<std::pair<int, S>> cases = {
        {0, {e, e, e, e, e}},   {-1, {e, e, e, e, e}},      {3, {f, f, f, e, e}},       {5, {f, f, f, f, f}},
        {7, {f2, f2, f, f, f}}, {10, {f2, f2, f2, f2, f2}}, {11, {f2, f2, f2, f2, f2}},
    };
    for (const auto& [n, sprites] : cases) EXPECT_EQ(Set_Star_Grade::star_sprites(n), sprites) << n;
}

// The values built into the structs and the shipped profile differ on purpose, so a test that
// forgets the profile gets other limits, such as 15 accessories instead of 14.
TEST(RulesSettings, CodeDefaultsAndShippedProfile) {
    const RuleSettings defaults;
    EXPECT_EQ(defaults.limits.MAX_ACCESSORIES_NUMB, 15);
    EXPECT_EQ(defaults.limits.MAX_ACCESSORIES_NUMB_JEWEL, 10);
    EXPECT_EQ(defaults.limits.MAX_ACCESSORIES_NUMB_SOULSTONE, 12);
    EXPECT_EQ(defaults.limits.EVENT_TIME, 900);
    EXPECT_EQ(defaults.unlock.LV_DRAW_SKIN_220, 70);
    EXPECT_EQ(defaults.unlock.LV_FRIEND_1, 0);

    const RuleSettings shipped = shipped_rule_settings();
    // Accessories 1..14, jewels 50..63 and soulstones 70..82 all drawable.
    EXPECT_EQ(shipped.limits.MAX_ACCESSORIES_NUMB, 14);
    // Jewels start at number 50, so the last one is 49 + count: 49 + 14 = 63. Soulstones start at
    // 70, giving 69 + 13 = 82.
    EXPECT_EQ(49 + shipped.limits.MAX_ACCESSORIES_NUMB_JEWEL, 63);
    EXPECT_EQ(69 + shipped.limits.MAX_ACCESSORIES_NUMB_SOULSTONE, 82);
    ASSERT_EQ(shipped.limits.MAX_STAGE_DUNGEON.size(), 5u);
    // Pack steps open in order.
    for (const auto* goals :
         {&shipped.limits.GOAL_LV_1, &shipped.limits.GOAL_LV_2, &shipped.limits.GOAL_LV_3, &shipped.limits.GOAL_LV_4}) {
        // Compares the first ten of the twenty entries and needs a strict rise, so two equal goals
        // fail too.
        for (int i = 1; i < 10; ++i) EXPECT_LT((*goals)[i - 1], (*goals)[i]);
    }
    EXPECT_LT(shipped.unlock.LV_SKILL_1, shipped.unlock.LV_SKILL_4);
}

}  // namespace
