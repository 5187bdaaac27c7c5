// With both text tables cut to their first rows, nearly every text a screen
// asks for is missing: every page of the lobby walk (a new player's and a
// level-99 one) and each battle mode's field, pause panel and results still
// stand up and go on, each missing text shown empty and logged, and no
// lookup throws out of a screen or a message handler.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "engine/log.hpp"
#include "modes/Battle_Types.hpp"
#include "tests/support/battle_screens.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

using lobby_walk::LobbyWalk;

constexpr int kKeptRows = 3;

// The shipped text tables with only their first rows.
void cut_text_tables() {
    DataTableManager* tables = DataTableManager::Instance;
    ASSERT_NE(tables, nullptr);
    const struct {
        const char* table;
        const char* file;
    } texts[] = {{"refLanguage", "Language.csv"}, {"refInforText", "Language2.csv"}};
    for (const auto& t : texts) {
        std::ifstream in(std::filesystem::path(IDLE_SOURCE_DIR) / "content" / t.file);
        std::string cut;
        std::string line;
        for (int i = 0; i <= kKeptRows && std::getline(in, line); ++i) cut += line + "\n";
        tables->load_table_text(t.table, cut, t.file);
    }
    ASSERT_LE(tables->refLanguage.ids().size(), static_cast<std::size_t>(kKeptRows));
    ASSERT_LE(tables->refInforText.ids().size(), static_cast<std::size_t>(kKeptRows));
}

// Counts the error lines of missing texts while it lives.
class TextErrors {
public:
    TextErrors() {
        previous_ = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error && text.find("text: ") != std::string_view::npos) ++count;
        });
    }
    ~TextErrors() { eng::set_log_sink(previous_); }
    TextErrors(const TextErrors&) = delete;
    TextErrors& operator=(const TextErrors&) = delete;
    int count = 0;

private:
    eng::LogSink previous_;
};

class MissingTexts : public ::testing::TestWithParam<int> {};

TEST_P(MissingTexts, EveryPageOfTheLobbyStandsWithItsTextsEmpty) {
    const int level = GetParam();
    TextErrors errors;
    const auto cut = [](GameData&) { cut_text_tables(); };
    LobbyWalk lobby = level < 0 ? LobbyWalk(cut) : LobbyWalk::new_player(level, cut);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    int pages = 0;
    lobby.walk([&](const lobby_walk::Page&) { ++pages; });
    // A new player's locked menus are the walk's only problems.
    if (level < 0) {
        EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    }
    EXPECT_GT(pages, 10);
    EXPECT_GT(errors.count, 0) << "the missing texts went unnoticed";
    EXPECT_EQ(lang_text(250), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, MissingTexts, ::testing::Values(0, 9, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? std::string("Level99")
                                                   : "NewPlayerAtLevel" + std::to_string(info.param);
                         });

class MissingTextsInBattle : public ::testing::TestWithParam<int> {};

TEST_P(MissingTextsInBattle, EveryScreenOfTheModeStandsWithItsTextsEmpty) {
    const int mode = GetParam();
    TextErrors errors;
    LobbyWalk lobby([](GameData&) { cut_text_tables(); });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    for (battle_screens::Screen s : battle_screens::kScreens) {
        ASSERT_TRUE(battle_screens::open(lobby, mode, s)) << lobby.report();
        lobby.frames(60);
    }
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_GT(errors.count, 0) << "the missing texts went unnoticed";
}

INSTANTIATE_TEST_SUITE_P(Modes, MissingTextsInBattle, ::testing::Range(0, battle::kModes));

}  // namespace
