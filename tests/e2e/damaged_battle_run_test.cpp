// A hunting battle played by the binary from a damaged save or over damaged
// tables, through the first boss kill to the clear: a mercenary slot at 0 or
// below is repaired to a skin the game offers (so no rule reads a skin row
// that is not there), and a table row no rule can use (a base's bonus kind
// -1, a skin set missing) is a logged error of the rule that reads it, never
// an abort of the battle.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kStage1 =
    "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0/UI_6_1_IN_0/Content/Stage_1/BTN_ENTER";
constexpr int kStrongGun = 60;  // the strongest gun of the shipped table

// The shipped tables copied into `dir`, with the lines of `file` passed
// through `edit` (the header is line 0).
void copy_content(const fs::path& dir, const std::string& file,
                  const std::function<bool(std::size_t, std::string&)>& edit) {
    fs::copy(fs::path(IDLE_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
    std::ifstream in(dir / file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    in.close();
    std::ofstream out(dir / file, std::ios::trunc);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (edit(i, lines[i])) out << lines[i] << "\n";
    }
}

// Replaces field `column` (from 0) of a CSV line.
void set_field(std::string& line, std::size_t column, const std::string& value) {
    std::size_t start = 0;
    for (std::size_t c = 0; c < column; ++c) start = line.find(',', start) + 1;
    const std::size_t end = line.find(',', start);
    line.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
}

std::vector<std::string> lines_with(const std::string& text, const std::string& part) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
}

struct DamagedCase {
    const char* name;
    // Edits the battle-ready record before it is stored.
    std::function<void(GameData&)> save;
    // The table file to damage ("" for none) and the edit of its lines.
    std::string table;
    std::function<bool(std::size_t, std::string&)> edit;
    // True when the run may log the rule's error (a damaged table); a
    // repaired save plays without one.
    bool errors_expected;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedBattleRun : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedBattleRun, HuntingStageOnePlaysThroughItsBossToTheClear) {
    const DamagedCase& c = GetParam();
    e2e::TempDir profile;
    GameData record = e2e::battle_ready_record(kStrongGun);
    if (c.save) c.save(record);
    ASSERT_TRUE(e2e::store_save(profile, record, true));
    std::vector<std::string> extra = {"--scene", "GamePlay"};
    if (!c.table.empty()) {
        const fs::path content = profile.path() / "content";
        copy_content(content, c.table, c.edit);
        extra.insert(extra.end(), {"--content", content.string()});
    }
    const auto run = e2e::run_script(profile,
                                     "send GameScript_UI selectbot 5\n"
                                     "frames 2\n"
                                     "press " +
                                         std::string(kStage1) +
                                         "\n"
                                         "wait 2\n"
                                         "scene\n"
                                         "wait 100\n"
                                         "tree \"UI Root/UI_CLEAR_END\"\n"
                                         "press \"UI Root/UI_REWARD/BTN_EXIT\"\n"
                                         "wait 3\n"
                                         "scene\n"
                                         "dump-save\n",
                                     extra);
    ASSERT_EQ(run.exit_code, 0) << run.err.substr(0, 20000);
    EXPECT_NE(run.out.find("scene GameHunting\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("UI Root/UI_CLEAR_END active\n"), std::string::npos) << run.err.substr(0, 20000);
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.at("Maxstageclear")[0].get<int>(), 1);
    for (int slot : {0, 1}) EXPECT_GT(after.at("Friend_Equiped")[slot].get<int>(), 0) << "slot " << slot;
    const auto errors = lines_with(run.err, "[error]");
    if (c.errors_expected) {
        EXPECT_FALSE(errors.empty()) << "the damaged row went unnoticed";
    } else {
        EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBattleRun,
    ::testing::Values(
        DamagedCase{"MercenarySlotZero", [](GameData& r) { r.Friend_Equiped[0] = 0; }, "", nullptr, false},
        DamagedCase{"MercenarySlotNegative", [](GameData& r) { r.Friend_Equiped[1] = -3; }, "", nullptr, false},
        DamagedCase{"BaseBonusKindMinusOne", nullptr, "Base.csv",
                    [](std::size_t i, std::string& l) {
                        if (i == 1) set_field(l, 4, "-1");  // the first base's BASE_ABILITY_INDEX
                        return true;
                    },
                    true},
        DamagedCase{"SkinSetOneMissing", nullptr, "Skin_Collect.csv",
                    [](std::size_t i, std::string&) { return i != 1; }, true}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
