// The screens' one text lookup: the text when the tables hold it, else the
// empty text, with one logged error for an id the tables lack and none while
// no tables are loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/Table_Text.hpp"
#include "engine/log.hpp"
#include "engine/services.hpp"

namespace {

struct Table_Text_Lookup : ::testing::Test {
    eng::Services services;
    DataTableManager tables;
    std::vector<std::string> errors;
    eng::LogSink previous;

    void SetUp() override {
        tables.load_table_text("refLanguage", "id,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n7,seven,,,,,,,,,\n");
        tables.load_table_text("refInforText", "id,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n9,nine,,,,,,,,,\n");
        services.make_current();
        previous = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        eng::set_log_sink(previous);
        services.leave_current();
    }
};

TEST_F(Table_Text_Lookup, GivesTheTextOrEmptyWithOneLineForAMissingId) {
    services.set<DataTableManager>(&tables);
    EXPECT_EQ(lang_text(7), "seven");
    EXPECT_EQ(info_text(9), "nine");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(lang_text(9), "");
    EXPECT_EQ(info_text(7), "");
    EXPECT_EQ(lang_text(-1), "");
    EXPECT_EQ(errors,
              (std::vector<std::string>{"text: table refLanguage has no id 9", "text: table refInforText has no id 7",
                                        "text: table refLanguage has no id -1"}));
}

// Over given tables (the rule book's), whatever tables are registered.
TEST_F(Table_Text_Lookup, OverGivenTablesTheSame) {
    EXPECT_EQ(lang_text(tables, 7), "seven");
    EXPECT_EQ(info_text(tables, 9), "nine");
    EXPECT_EQ(info_text(tables, 8), "");
    EXPECT_EQ(errors, (std::vector<std::string>{"text: table refInforText has no id 8"}));
}

TEST_F(Table_Text_Lookup, WithoutTablesIsEmptyAndQuiet) {
    EXPECT_EQ(lang_text(7), "");
    EXPECT_EQ(info_text(9), "");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
