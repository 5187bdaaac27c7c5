#include <gtest/gtest.h>

#include "data/Csv.hpp"
#include "data/DataTableManager.hpp"

namespace {

// The languages stand in the same order as the cells lang_row writes. The closing line break lets
// a row be appended directly.
const char* kLanguageHeader = "id,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n";

// Each cell carries its own column's suffix, so a lookup that reads the wrong column shows in the
// result: lang_row(5, "hello") gives "5,hello_en,hello_ko,...,hello_ru", without a final line
// break.
std::string lang_row(int id, const std::string& stem) {
    std::string r = std::to_string(id);
    for (const char* l : {"en", "ko", "jp", "cn", "cn2", "fr", "sp", "ge", "po", "ru"}) r += "," + stem + "_" + l;
    return r;
}

// Spaces are allowed around a number but not inside it.
TEST(Csv, NumbersAreInvariantWithSpaceAndSign) {
    EXPECT_EQ(csv::parse_int(" 42 "), 42);
    EXPECT_EQ(csv::parse_int("+7"), 7);
    EXPECT_EQ(csv::parse_int("-3"), -3);
    // A fraction is refused rather than cut, and 2147483648, one above the largest 32-bit int, is
    // refused rather than wrapped.
    for (const char* bad : {"", " ", "1.5", "1,5", "x", "+-1", "2147483648", "1 2"})
        EXPECT_FALSE(csv::parse_int(bad).has_value()) << bad;
    // These values have exact binary forms, so plain equality is enough for floats.
    EXPECT_EQ(csv::parse_float("1.5"), 1.5f);
    EXPECT_EQ(csv::parse_float(" -0.25\t"), -0.25f);
    EXPECT_EQ(csv::parse_float("3"), 3.0f);
    // A comma is no decimal point, and words, hex forms and values beyond the float range such as
    // 1e99 give no value, though the C library's own parser would take some of them.
    for (const char* bad : {"", "1,5", "inf", "nan", "1e99", "0x10", "."})
        EXPECT_FALSE(csv::parse_float(bad).has_value()) << bad;
}

TEST(Csv, SplitsRowsSkipsHeaderAndKeepsEmptyFields) {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    // The callback gets a row's fields and its line number. A lone comma is a row of two empty
    // fields, and the last row counts even without a line break.
    MADUtils::CSVLoad_Text("h1,h2\r\na,,c\r\n,\r\nlast", [&](const auto& f, int line) {
        rows.emplace_back(f.begin(), f.end());
        lines.push_back(line);
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "", "c"}));  // CR dropped
    EXPECT_EQ(rows[1], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"last"}));
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4}));
}

TEST(Tables, WeaponRowFillsFieldsInColumnOrder) {
    DataTableManager m;
    // Nearly every field has a value of its own, so a column read one place off fails a check
    // below. The row has 25 fields where the layout reads 23; the two at the end are ignored.
    m.load_table_text("refWeapons",
                      "id,...\n"
                      "7,101,3,2,55,1,1.5,2.25,10,20,150,5,4,6,25,26,27,1,2,3,5000,-0.5,9,extra,columns\n");
    const RefWeapons& w = m.refWeapons.at(7);
    EXPECT_EQ(w.W_NAME, 101);
    EXPECT_EQ(w.W_STAR, 3);
    EXPECT_EQ(w.W_DAMAGE, 55);
    EXPECT_EQ(w.W_AT_SPEED, 1.5f);
    EXPECT_EQ(w.W_RELOADTIME, 2.25f);
    EXPECT_EQ(w.W_HEAD_DAMAGE, 150);
    EXPECT_EQ(w.W_M3_INDEX, 27);
    EXPECT_EQ(w.W_M3_NUMB, 3);
    EXPECT_EQ(w.W_CRAFT_PRICE, 5000);
    EXPECT_EQ(w.W_BULLET_X_POS, -0.5f);
    EXPECT_EQ(w.W_BULLET_EMPTY_INDEX, 9);
}

// Boss rows share the RefZombie type but have 16 columns where refZombie rows have 18. The two
// fields without a column, Name_Int and ZOMBIE_RARE, must stay 0 instead of taking a neighbour's
// value.
TEST(Tables, BossRowUsesItsShorterLayout) {
    DataTableManager m;
    // A table can be named by its file as well as by its member name.
    m.load_table_text("Zombie_Boss.csv", "h\n3,Big,unlock,10,1.5,0.5,900,1,2,30,4,5,6,70,8,90\n");
    const RefZombie& b = m.refZombie_Boss.at(3);
    EXPECT_EQ(b.ITEM_NAME, "Big");
    EXPECT_EQ(b.ITEM_UNLOCK, "unlock");
    EXPECT_EQ(b.ITEM_DAMAGE, 10);
    EXPECT_EQ(b.ITEM_HP, 900);
    EXPECT_EQ(b.ITEM_DROP_PERSENT_2, 90);
    EXPECT_EQ(b.Name_Int, 0);
    EXPECT_EQ(b.ZOMBIE_RARE, 0);
}

TEST(Tables, HeaderOnlyAndFinalLineBreakAndCrlf) {
    DataTableManager m;
    // A header without even a line break is a valid, empty table.
    m.load_table_text("refMaterial", "id,a,b,c,d,e,f,g");
    EXPECT_TRUE(m.refMaterial.empty());
    // The one line break after the last row ends that row and does not start an empty one.
    m.load_table_text("refMaterial", "h\r\n1,Stone,11,2,0,0,0,1\r\n2,Ore,12,3,1,0,0,0\r\n");
    ASSERT_EQ(m.refMaterial.size(), 2u);
    EXPECT_EQ(m.refMaterial.at(2).S_DROP_1, 1);
    EXPECT_EQ(m.refMaterial.at(1).S_DROP_4, 1);  // numeric last column with CR
    m.load_table_text("refSkinCollect", "h\r\n1,Set,5,1,2,0,0,0,0,3,4,note\r\n");
    EXPECT_EQ(m.refSkinCollect.at(1).S_SCO_ETC, "note");  // text last column without CR
}

TEST(Tables, BadRowsStopWithFileLineAndColumnAndChangeNothing) {
    struct Case {
        const char* text;
        int line;
        int column;
    };
    const Case cases[] = {
        {"h\n1,a,2,3,0,0,0,0\n2,b,,3,0,0,0,0\n", 3, 2},     // empty int field
        {"h\n1,a,2,3,0,0,0,0\n1,b,2,3,0,0,0,0\n", 3, 0},    // duplicate id
        {"h\n1,a,2,3,0,0,0,0\n2,b,2,3\n", 3, 4},            // too few columns
        {"h\n1,a,2,3,0,0,0,0\n\n2,b,2,3,0,0,0,0\n", 3, 0},  // empty line inside
        {"h\n1,a,2,3,0,0,0,0\n\n\n", 3, 0},                 // two empty lines at the end
        {"h\nx,a,2,3,0,0,0,0\n", 2, 0},                     // bad id
    };
    for (const Case& c : cases) {
        DataTableManager m;
        // Row 9 appears in none of the cases, so finding it alone afterwards proves that the good
        // rows ahead of the bad one were not kept either.
        m.load_table_text("refMaterial", "h\n9,keep,1,1,0,0,0,0");
        try {
            m.load_table_text("refMaterial", c.text);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const TableLoadError& e) {
            // The error names the CSV file, even though the load was asked for by table name.
            EXPECT_EQ(e.file(), "Material.csv") << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_EQ(e.column(), c.column) << c.text;
        }
        EXPECT_EQ(m.refMaterial.size(), 1u);
        EXPECT_TRUE(m.refMaterial.contains(9));
    }
}

// at() is for ids that must exist and throws with the table and the id; try_get() is for ids that
// may be absent.
TEST(Tables, MissingIdThrowsTypedErrorAndTryGetGivesNull) {
    DataTableManager m;
    m.load_table_text("refMaterial", "h\n1,Stone,11,2,0,0,0,0");
    EXPECT_EQ(m.refMaterial.try_get(2), nullptr);
    ASSERT_NE(m.refMaterial.try_get(1), nullptr);
    try {
        (void)m.refMaterial.at(2);
        ADD_FAILURE();
    } catch (const MissingTableId& e) {
        EXPECT_EQ(e.table(), "refMaterial");
        EXPECT_EQ(e.id(), 2);
    }
    // An unknown table name is a caller's mistake, so it has a different exception type from a bad
    // row.
    EXPECT_THROW(m.load_table_text("refNothing", "h"), std::invalid_argument);
}

TEST(Tables, TextLookupFollowsLanguageSwitchesWithEnglishFallback) {
    DataTableManager m;
    m.load_table_text("refLanguage", std::string(kLanguageHeader) + lang_row(5, "hello"));
    m.load_table_text("refInforText", std::string(kLanguageHeader) + lang_row(5, "name"));
    int language = 0;
    // The source is asked at lookup time and captures the local by reference, so assigning
    // language below switches the texts without a reload.
    m.language_source = [&] { return language; };
    // With CN2 off, language 4 falls back to English, while KR lets language 1 give Korean.
    m.CN2 = false;
    m.KR = true;
    struct Case {
        int language;
        const char* lang;
        const char* info;
    };
    // The index follows the text columns, 0 for EN to 9 for RU. An index outside them, such as 12
    // or -1, gives empty text and does not throw.
    const Case cases[] = {
        {0, "hello_en", "name_en"}, {1, "hello_ko", "name_ko"}, {4, "hello_en", "name_en"}, {12, "", ""}, {-1, "", ""},
    };
    for (const Case& c : cases) {
        language = c.language;
        EXPECT_EQ(m.GetLanguageData(5), c.lang) << c.language;
        EXPECT_EQ(m.GetInfortextData(5), c.info) << c.language;
        EXPECT_EQ(m.Get_Name_Data(5), c.info) << c.language;
    }
    // Language 4, which gave English above, now gives its own column.
    m.set_all_languages(true);
    language = 9;
    EXPECT_EQ(m.GetLanguageData(5), "hello_ru");
    language = 4;
    EXPECT_EQ(m.GetInfortextData(5), "name_cn2");
    // An id without a row throws, unlike a language without a column.
    EXPECT_THROW(m.GetLanguageData(6), MissingTableId);
}

// Smallest consistent set of tables for the reference checks.
std::vector<std::pair<std::string, std::string>> consistent_tables() {
    return {
        {"refMaterial", "h\n0,M0,1,1,0,0,0,0\n1,M1,1,1,0,0,0,0"},
        {"refZombie", "h\n1,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,1,500,0,0,1\n2,Z2,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1"},
        {"refZombie_Boss", "h\n1,B,u,1,1.0,1.0,10,1,1,1,0,0,1,100,3,50"},
        {"refWeapons", "h\n3,1,1,0,1,1,1.0,1.0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.0,0"},
        {"refSkin", "h\n1,S,1,1,0,0,0,0,0,0,0,0,0"},
        {"refStage", "h\n1,St,1,1,0,0,1,0,0,1,2,0,0,0,0,5,10,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0"},
        {"refStage_B", "h\n1,R,1,1,1,0,0,1,100,3,100,0,0,0"},
        {"refMonCollect", "h\n1,C,1,1,1,10,1,5,1,1,e"},
        {"refSkinCollect", "h\n1,SC,1,1,0,0,0,0,0,1,1,e"},
        {"refMatCollect", "h\n1,MC,1,1,0,1,0,0,0,1,0,1,0,0,0,1,1,e"},
        {"refWpCollect", "h\n1,W,1,1,3,2,1,2,1,1,e"},
        {"refWpPro", "h\n3,P,1,1,3,10,1,2,1,1,e"},
        {"refRobot", "h\n2,1,2,0,30,999,0.5,0.5,0,5,50,0,0,0,10,25,35,10,20,50,10000,0,0,27"},
    };
}

TEST(Tables, CrossReferencesAreChecked) {
    DataTableManager ok;
    // The unchanged set must load, or the failures below could come from the set itself and not
    // from the replaced table.
    ok.load_texts(consistent_tables());
    EXPECT_EQ(ok.refStage.size(), 1u);

    struct Case {
        const char* table;
        const char* text;
        const char* file;
        int column;
    };
    // Column -1 means that no single field is at fault, as when every spawn count is 0. Where a
    // row breaks two rules, the expected column also fixes which check comes first: proficiency
    // 200 is out of range and has no weapon, and the range error at column 0 is the one reported.
    const Case cases[] = {
        // wave 1 has a boss count, but boss 9 does not exist
        {"refStage", "h\n1,St,1,9,0,0,1,0,0,1,2,0,0,0,0,5,10,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0", "Stage_M0.csv", 3},
        // no wave spawns anybody: the stage could never be cleared
        {"refStage", "h\n1,St,1,1,0,0,0,0,0,1,2,0,0,0,0,0,10,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0", "Stage_M0.csv", -1},
        // a negative boss count
        {"refStage", "h\n1,St,1,1,0,0,-1,0,0,1,2,0,0,0,0,5,10,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0", "Stage_M0.csv", 6},
        // special zombie 7 with a chance
        {"refStage", "h\n1,St,1,1,0,0,1,0,0,1,7,0,0,0,0,5,10,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0", "Stage_M0.csv", 10},
        // zombie drop of a missing material
        {"refZombie", "h\n1,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,8,500,0,0,1\n2,Z2,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1",
         "Zombie.csv", 13},
        // boss blueprint drop of a missing weapon
        {"refZombie_Boss", "h\n1,B,u,1,1.0,1.0,10,1,1,1,0,0,1,100,4,50", "Zombie_Boss.csv", 14},
        // collection of a missing zombie
        {"refMonCollect", "h\n1,C,1,1,5,10,1,5,1,1,e", "Mon_Collect.csv", 4},
        // skin set naming a missing skin
        {"refSkinCollect", "h\n1,SC,1,1,4,0,0,0,0,1,1,e", "Skin_Collect.csv", 4},
        // material collection naming a missing material
        {"refMatCollect", "h\n1,MC,1,1,0,6,0,0,0,1,0,1,0,0,0,1,1,e", "Mat_Collect.csv", 5},
        // indices that go into the save's fixed arrays: entries 1..499 (monster,
        // material), 1..199 (weapon break, skin piece, proficiency), materials
        // 0..99, skins 1..199; entry 0 stays empty
        {"refMonCollect", "h\n500,C,1,1,1,10,1,5,1,1,e", "Mon_Collect.csv", 0},
        {"refMonCollect", "h\n0,C,1,1,1,10,1,5,1,1,e", "Mon_Collect.csv", 0},
        {"refMonCollect", "h\n1,C,1,1,500,10,1,5,1,1,e", "Mon_Collect.csv", 4},
        {"refMonCollect", "h\n1,C,1,1,1,10,100,5,1,1,e", "Mon_Collect.csv", 6},
        {"refMatCollect", "h\n500,MC,1,1,0,1,0,0,0,1,0,1,0,0,0,1,1,e", "Mat_Collect.csv", 0},
        {"refMatCollect", "h\n1,MC,1,1,0,1,0,0,100,1,0,1,0,0,1,1,1,e", "Mat_Collect.csv", 8},
        {"refWpCollect", "h\n200,W,1,1,3,2,1,2,1,1,e", "Wp_Collect.csv", 0},
        {"refWpCollect", "h\n1,W,1,1,200,2,1,2,1,1,e", "Wp_Collect.csv", 4},
        {"refSkinCollect", "h\n1,SC,1,1,200,0,0,0,0,1,1,e", "Skin_Collect.csv", 4},
        // proficiency entry n must describe item n
        {"refWpPro", "h\n3,P,1,1,4,10,1,2,1,1,e", "wp_pro.csv", 4},
        {"refWpPro", "h\n200,P,1,1,200,10,1,2,1,1,e", "wp_pro.csv", 0},
        {"refWpPro", "h\n3,P,1,1,3,10,100,2,1,1,e", "wp_pro.csv", 6},
        // a proficiency of a weapon the game does not have
        {"refWpPro", "h\n4,P,1,1,4,10,1,2,1,1,e", "wp_pro.csv", 4},
        // robot 2's row shows material 29, but its upgrade spends material 27
        {"refRobot", "h\n2,1,2,0,30,999,0.5,0.5,0,5,50,0,0,0,10,25,35,10,20,50,10000,0,0,29", "Robot.csv", 23},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's bad table out of the next.
        auto texts = consistent_tables();
        for (auto& [name, text] : texts)
            if (name == c.table) text = c.text;
        DataTableManager m;
        // The set has its own refMaterial without row 42, so this row survives only if no table of
        // the failed set was taken over.
        m.load_table_text("refMaterial", "h\n42,keep,1,1,0,0,0,0");
        try {
            m.load_texts(texts);
            ADD_FAILURE() << c.table;
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.line(), 2) << c.file;
            EXPECT_EQ(e.column(), c.column) << c.file;
        }
        // all or nothing: the earlier tables are untouched
        EXPECT_TRUE(m.refMaterial.contains(42));
        EXPECT_TRUE(m.refStage.empty());
    }
}

// A price or cost below 0 would pay the player where it is spent: each is a
// table error naming the row and the column, and the old tables stay.
TEST(Tables, NegativePricesAndCostsAreErrorsOfTheirRow) {
    struct Case {
        const char* table;
        int column;
        const char* file;
    };
    const Case cases[] = {
        {"refZombie", 8, "Zombie.csv"},
        {"refZombie", 9, "Zombie.csv"},
        {"refZombie_Boss", 7, "Zombie_Boss.csv"},
        {"refWeapons", 17, "Weapons.csv"},
        {"refWeapons", 20, "Weapons.csv"},
        {"refRobot", 19, "Robot.csv"},
        {"refRobot", 20, "Robot.csv"},
        {"refMonCollect", 5, "Mon_Collect.csv"},
        {"refMonCollect", 7, "Mon_Collect.csv"},
        {"refMatCollect", 9, "Mat_Collect.csv"},
        {"refMatCollect", 13, "Mat_Collect.csv"},
        {"refWpCollect", 7, "Wp_Collect.csv"},
        {"refWpPro", 7, "wp_pro.csv"},
    };
    for (const Case& c : cases) {
        auto texts = consistent_tables();
        for (auto& [name, text] : texts) {
            if (name != c.table) continue;
            // Field `column` of the first row (line 2) becomes -100000.
            std::size_t at = text.find('\n') + 1;
            // Steps over one comma per column. For refMonCollect column 5, the row starts at
            // offset 2 and the fifth comma is at 11, so the field starts at 12. The column must
            // exist in the row: a failed find gives npos, and npos + 1 is 0, which would send the
            // edit back to the header.
            for (int k = 0; k < c.column; ++k) at = text.find(',', at) + 1;
            // The field ends at a comma, at the line break when another row follows, or at the end
            // of the text. The new value is a valid int, so parsing accepts it and the price check
            // has to refuse it.
            const std::size_t end = text.find_first_of(",\n", at);
            text.replace(at, end == std::string::npos ? std::string::npos : end - at, "-100000");
        }
        DataTableManager m;
        m.load_table_text("refMaterial", "h\n42,keep,1,1,0,0,0,0");
        try {
            m.load_texts(texts);
            ADD_FAILURE() << c.table << " column " << c.column;
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.line(), 2) << c.file;
            EXPECT_EQ(e.column(), c.column) << c.file;
        }
        EXPECT_TRUE(m.refMaterial.contains(42));
    }
    // 0 is a price (the first lure is free).
    DataTableManager ok;
    // The set has 0 in refWeapons columns 17 and 20 and in refMatCollect column 13, so its loading
    // shows that zero itself is allowed.
    ok.load_texts(consistent_tables());
    EXPECT_EQ(ok.refZombie.at(1).ITEM_BUY_PRICE, 1);
}

// A guide-quest chain of rows 1..99 with the given reward type on row `odd`
// (0: none) and without row `gap` (0: none).
std::string guide_chain(int odd, int reward, int gap = 0, int extra = 0) {
    // No line break ends the header because each row brings its own in front. Without a gap, row q
    // is therefore on line q + 1.
    std::string s =
        "ID,Q_NAME_STRING,Q_NAME,Q_QUEST_TYPE_1,Q_QUEST_TYPE_2,Q_QUEST_VALUE,Q_REWARD_TYPE_1,Q_REWARD_TYPE_2,"
        "Q_REWARD_VALUE,Q_ETC";
    auto row = [&s](int q, int r) {
        s += "\n" + std::to_string(q) + ",Q,1601,1,0,10," + std::to_string(r) + ",0,200,-";
    };
    for (int q = 1; q <= kGuideQuestRows; ++q) {
        // Ordinary rows alternate between the two paying reward types, 2 for odd q and 1 for even
        // q, so both are shown to be accepted.
        if (q != gap) row(q, q == odd ? reward : 1 + q % 2);
    }
    if (extra != 0) row(extra, 1);
    return s;
}

TEST(Tables, GuideQuestChainIsWholeAndPaysGoldOrGems) {
    DataTableManager ok;
    auto texts = consistent_tables();
    // The common set has no refFastquest and still loads, so the chain is checked only where a
    // test adds it.
    texts.emplace_back("refFastquest", guide_chain(0, 0));
    ok.load_texts(texts);
    EXPECT_EQ(ok.refFastquest.size(), static_cast<std::size_t>(kGuideQuestRows));

    struct Case {
        std::string text;
        int line, column;
        const char* says;
    };
    const Case cases[] = {
        {guide_chain(0, 0, 50), 0, -1, "guide quest 50 is missing"},        // a gap stops the chain
        {guide_chain(0, 0, 99), 0, -1, "guide quest 99 is missing"},        // so does a short chain
        {guide_chain(7, 3), 8, 6, "reward type 3 grants nothing"},          // gems by another name: nothing paid
        {guide_chain(98, 0), 99, 6, "reward type 0 grants nothing"},        // no reward at all
        {guide_chain(0, 0, 0, 100), 101, 0, "guide quest 100 is outside"},  // past the save's claimed flags
    };
    for (const Case& c : cases) {
        auto bad = consistent_tables();
        bad.emplace_back("refFastquest", c.text);
        DataTableManager m;
        try {
            m.load_texts(bad);
            ADD_FAILURE() << c.says;
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.file(), "Fastquest.csv") << c.says;
            EXPECT_EQ(e.line(), c.line) << c.says;
            EXPECT_EQ(e.column(), c.column) << c.says;
            // Only a part of the message is compared, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_TRUE(m.refFastquest.empty());
    }
}

TEST(Tables, TableJsonPrintsRowsAndOneRow) {
    DataTableManager m;
    m.load_table_text("refMaterial", "h\n1,Stone,11,2,0,0,0,0\n2,Ore,12,3,1,0,0,0");
    // The output is compact, with row ids as string keys and the fields in alphabetical order, not
    // column order, so the text can be compared exactly.
    EXPECT_EQ(
        m.table_json("refMaterial"),
        R"({"1":{"S_DROP_1":0,"S_DROP_2":0,"S_DROP_3":0,"S_DROP_4":0,"S_NAME":11,"S_NAME_STRING":"Stone","S_STAR":2},)"
        R"("2":{"S_DROP_1":1,"S_DROP_2":0,"S_DROP_3":0,"S_DROP_4":0,"S_NAME":12,"S_NAME_STRING":"Ore","S_STAR":3}})");
    int id = 2;
    // The optional pointer picks one row; without it the whole table is printed.
    EXPECT_NE(m.table_json("Material.csv", &id).find("\"Ore\""), std::string::npos);
    id = 3;
    // An id that is not in the table throws, as at() does, instead of printing an empty object.
    EXPECT_THROW(m.table_json("refMaterial", &id), MissingTableId);
}

}  // namespace
