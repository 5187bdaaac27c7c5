// The binary over a content folder whose text tables lack rows: every bottom
// menu opened, a weapon picked on the weapon screen (whose reload time reads
// "N sec" from row 250), then the first hunting stage entered and played a
// while. A missing text is an empty text and a logged error; the run goes
// on to its end and exits 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/GameData.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMenus = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1";
constexpr const char* kStage1 =
    "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/Stage_1/BTN_ENTER";

// Keeps line i (0 the header) of a table's text?
using Keep = std::function<bool(std::size_t i, const std::string& line)>;

struct MissingTextCase {
    const char* name;
    Keep language;     // Language.csv
    Keep information;  // Language2.csv
};

void PrintTo(const MissingTextCase& c, std::ostream* os) { *os << c.name; }

void copy_cut(const fs::path& dir, const char* file, const Keep& keep) {
    std::ifstream in(dir / file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    in.close();
    std::ofstream out(dir / file, std::ios::trunc);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || keep(i, lines[i])) out << lines[i] << "\n";
}

const Keep kAll = [](std::size_t, const std::string&) { return true; };
const Keep kFirstRows = [](std::size_t i, const std::string&) { return i <= 3; };

class MissingTextRun : public ::testing::TestWithParam<MissingTextCase> {};

TEST_P(MissingTextRun, TheMenusTheWeaponScreenAndABattleGoOnWithTheTextEmpty) {
    const MissingTextCase& c = GetParam();
    e2e::TempDir profile;
    GameData record = e2e::battle_ready_record(0);
    record.playerLevel = 20;
    record.Weapon_Inven[1] = 11;
    record.Weapon_Inven_Plus[1] = 5;
    ASSERT_TRUE(e2e::store_save(profile, record, true));
    const fs::path content = profile.path() / "content";
    fs::copy(fs::path(IDLE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    copy_cut(content, "Language.csv", c.language);
    copy_cut(content, "Language2.csv", c.information);

    std::string script = "wait 3\n";
    for (int m = 0; m <= 9; ++m) {
        script += "send GameScript_UI selectbot " + std::to_string(m) + "\nframes 2\n";
        if (m == 1) {
            script += "press " + std::string(kMenus) + "/UI_1_1/UI_1_1_Body/Content/Invens_Eq/Grid/Cell_1\nframes 2\n";
            script += "tree " + std::string(kMenus) + "/UI_1_1\n";
        }
    }
    script += "send GameScript_UI selectbot 5\nframes 2\npress " + std::string(kStage1) + "\nwait 8\nscene\n";
    const auto run = e2e::run_script(profile, script, {"--scene", "GamePlay", "--content", content.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err.substr(0, 20000);
    EXPECT_NE(run.out.find("scene GameHunting\n"), std::string::npos) << run.out.substr(0, 20000);
    EXPECT_NE(run.err.find("[error] text: "), std::string::npos) << "the missing text went unnoticed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingTextRun,
    ::testing::Values(MissingTextCase{"LanguageRow250Missing",
                                      [](std::size_t, const std::string& l) { return l.rfind("250,", 0) != 0; }, kAll},
                      MissingTextCase{"LanguageCutToItsFirstRows", kFirstRows, kAll},
                      MissingTextCase{"BothTablesCutToTheirFirstRows", kFirstRows, kFirstRows}),
    [](const ::testing::TestParamInfo<MissingTextCase>& info) { return std::string(info.param.name); });

}  // namespace
