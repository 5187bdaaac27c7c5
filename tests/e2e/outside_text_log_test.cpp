// Every log line of the binary that carries outside text (a path, a key, a
// setting's value, a table's cell) tells it escaped and capped: a name with
// a line feed, a terminal escape and a right-to-left override, and longer
// than the cap, can neither start a line of its own, drive the terminal,
// reorder what follows nor make a long line. One row per log call; a new
// call that carries outside text adds its row.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "platform/prefs.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;

// A file or folder name that tries all of it; longer than the cap once
// escaped. A script's line or a table's cell holds no line feed, so they
// take the rest of it.
const std::string kOneLine = "[error] fake\x1b[31m\u202e" + std::string(220, 'a');
const std::string kHostile = "x\n" + kOneLine;
constexpr const char* kEscaped = "fake\\x1b[31m\\u202e";

struct LogRow {
    const char* what;
    // Prepares the run in `dir` and gives its arguments.
    std::function<std::vector<std::string>(const fs::path& dir)> prepare;
    // The start of the line that must carry the text, escaped.
    std::string line_start;
};

std::vector<std::string> headless(const fs::path& profile, std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--profile", profile.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A new game's profile at `profile`, its save stored and the start-up screens
// passed, with `more(store, save text)` written beside it.
void new_game_profile(const fs::path& profile, const std::function<void(plat::PrefStore&, const std::string&)>& more) {
    fs::create_directories(profile);
    std::string error;
    auto store = plat::PrefStore::open(profile / "prefs.sqlite", error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->set_int(pref_keys::kGdprCountyAgree, 1) && store->set_int(pref_keys::kTutorial, 1));
    PlayerPrefsPro2 save(*store);
    save.Init("KODRAVELMU");  // the shipped default of "save_passphrase"
    ASSERT_TRUE(save.SetClass(pref_keys::kGameData, e2e::new_game_record()));
    more(*store, store->get_string(PlayerPrefsPro2::entry_name(pref_keys::kGameData)));
}

fs::path script(const fs::path& dir, const std::string& text) {
    const fs::path p = dir / "run.txt";
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

const std::vector<LogRow>& rows() {
    static const std::vector<LogRow> table = {
        {"the script's path in a script error",
         [](const fs::path& dir) {
             const fs::path p = dir / (kHostile + ".txt");
             std::ofstream(p) << "no_such_command\n";
             return headless(dir / "p", {"--frames", "1", "--script", p.string()});
         },
         "idle_shooter: "},
        {"the --debug start line",
         [](const fs::path& dir) {
             return headless(dir / kHostile, {"--debug", "--frames", "1"});
         },
         "[info] seed "},
        {"an unreadable game_services.json",
         [](const fs::path& dir) {
             const fs::path profile = dir / kHostile;
             fs::create_directories(profile);
             std::ofstream(profile / "game_services.json") << "{\x1b[31m not json";
             return headless(profile, {"--frames", "1"});
         },
         "[error] game services: "},
        {"the screenshot's path",
         [](const fs::path& dir) {
             fs::create_directories(dir / kOneLine);
             const fs::path shot = dir / kOneLine / "shot.png";
             return headless(dir / "p", {"--script", script(dir, "screenshot \"" + shot.string() + "\"\n").string()});
         },
         "[info] screenshot: wrote "},
        {"a screenshot that cannot be written",
         [](const fs::path& dir) {
             const fs::path shot = dir / kOneLine / "shot.png";
             fs::create_directories(shot);  // a folder where the picture should go
             return headless(dir / "p", {"--script", script(dir, "screenshot \"" + shot.string() + "\"\n").string()});
         },
         "idle_shooter: "},  // the failed line tells it, once
        {"a content table's error, its folder",
         [](const fs::path& dir) {
             const fs::path content = dir / kHostile;
             fs::copy(fs::path(IDLE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
             std::ofstream(content / "Base.csv", std::ios::app) << "\n9,Bad,1459,None,zero,0,0,0,0,0\n";
             return headless(dir / "p", {"--frames", "1", "--content", content.string()});
         },
         "[error] the content tables do not load: "},
        {"a content table's error, its cell",
         [](const fs::path& dir) {
             const fs::path content = dir / "content";
             fs::copy(fs::path(IDLE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
             std::ofstream(content / "Base.csv", std::ios::app) << "\n9,Bad,1459,None," << kOneLine << ",0,0,0,0,0\n";
             return headless(dir / "p", {"--frames", "1", "--content", content.string()});
         },
         "[error] the content tables do not load: "},
        {"the restore message's backup name",
         [](const fs::path& dir) {
             new_game_profile(dir / "p", [](plat::PrefStore& store, const std::string& text) {
                 EXPECT_TRUE(store.set_string(std::string(pref_keys::kUnreadableSavePrefix) + "9" + kHostile, text));
             });
             return headless(dir / "p", {"--script", script(dir, "restore-backup\n").string()});
         },
         "restore-backup: restored "},
        {"the newer-save notice's backup name, in the log and on screen",
         [](const fs::path& dir) {
             new_game_profile(dir / "p", [](plat::PrefStore& store, const std::string&) {
                 EXPECT_TRUE(store.set_string(pref_keys::kSaveNewerNotice, kHostile));
             });
             return headless(dir / "p", {"--scene", "GamePlay", "--script", script(dir, "frames 30\n").string()});
         },
         "[info] notice shown: "},
    };
    return table;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(OutsideTextLog, EveryLogLineCarryingOutsideTextEscapesAndCapsIt) {
    // Two outside texts on a line at most, each cut at the cap.
    constexpr std::size_t kLongestLine = 3 * eng::kOutsideTextMax + 200;
    for (const LogRow& row : rows()) {
        SCOPED_TRACE(row.what);
        e2e::TempDir dir;
        const auto run = e2e::run_game(row.prepare(dir.path()));
        const std::string all = run.out + run.err;
        EXPECT_EQ(all.find('\x1b'), std::string::npos) << run.err;
        EXPECT_EQ(all.find("\u202e"), std::string::npos) << run.err;
        bool told = false;
        for (const std::string& line : lines_of(all)) {
            EXPECT_FALSE(line.starts_with("[error] fake")) << run.err;
            EXPECT_LE(line.size(), kLongestLine) << line.substr(0, 300);
            if (line.starts_with(row.line_start) && line.find(kEscaped) != std::string::npos) told = true;
        }
        EXPECT_TRUE(told) << "no line starting '" << row.line_start << "' with the escaped name:\n" << run.err;
    }
}

}  // namespace
