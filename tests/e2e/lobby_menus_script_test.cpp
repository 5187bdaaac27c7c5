// The lobby's menu frame played through scripts on a real profile: a new
// game shows only the menus no level-up announces unlocked, a raised level
// unlocks exactly its buttons, and at level 9 each bottom button opens its panel, a second
// press closes it, the back key closes it, and the back key with no menu
// shows the exit question; the gate is printed at each step.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

// A player who has seen the first-run tutorial, so it does not open over the lobby.
constexpr const char* kTutorialSeen = "pref set Tutorial 1\nframes 5\n";

constexpr const char* kBar = "GameScript_UI/UI_0_NORMAL/Bottom_Bar";
constexpr const char* kMenus = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1";

std::string new_game(const e2e::TempDir& profile) {
    const auto boot = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script",
                                     profile.write("seen.txt", kTutorialSeen).string()});
    return boot.exit_code == 0 ? std::string{} : boot.err;
}

using e2e::run_lobby;

// The debug grant saves the level; the next run opens the lobby on it.
std::string set_level(const e2e::TempDir& profile, int level) {
    const auto r =
        run_lobby(profile, "level.txt",
                  "frames 2\nsend GameScript_GSM ToTestLevel " + std::to_string(level) + "\nframes 1\n", true);
    return r.exit_code == 0 ? std::string{} : r.err;
}

// Which bottom buttons take presses, from a `tree` of the bar: "0 1 4".
std::string enabled_buttons(const std::string& out) {
    std::string got;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::string head = std::string(kBar) + "/BTN_BOT_";
        if (line.rfind(head, 0) != 0) continue;
        const std::string rest = line.substr(head.size());
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space).find('/') != std::string::npos) continue;  // a child of the button
        if (rest.find("| Button enabled") != std::string::npos) got += (got.empty() ? "" : " ") + rest.substr(0, space);
    }
    return got;
}

// The lines of `out` that start with the object's path and a space: the object itself.
std::vector<std::string> own_lines(const std::string& out, const std::string& path) {
    std::vector<std::string> got;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(path + " ", 0) == 0) got.push_back(line.substr(path.size() + 1));
    }
    return got;
}

TEST(LobbyMenusScript, ANewGameAtLevelZeroShowsOnlyTheUnannouncedMenusAndALevelUnlocksExactlyItsButtons) {
    e2e::TempDir profile;
    ASSERT_EQ(new_game(profile), "");
    const auto zero = run_lobby(profile, "zero.txt", std::string("frames 2\ngate\ntree ") + kBar + "\n");
    ASSERT_EQ(zero.exit_code, 0) << zero.err;
    EXPECT_NE(zero.out.find("gate open LOBBY"), std::string::npos) << zero.out;
    // The books, quests, options and craft: no level-up popup announces them.
    EXPECT_EQ(enabled_buttons(zero.out), "6 7 8 9") << zero.out;
    EXPECT_EQ(own_lines(zero.out, std::string(kBar) + "/BTN_BOT_0/Lock"), (std::vector<std::string>{"active"}));

    // Level 3: the hero and weapon buttons too (levels 1 and 2).
    ASSERT_EQ(set_level(profile, 3), "");
    const auto three = run_lobby(profile, "three.txt", std::string("frames 2\ntree ") + kBar + "\n");
    ASSERT_EQ(three.exit_code, 0) << three.err;
    EXPECT_EQ(enabled_buttons(three.out), "0 1 6 7 8 9") << three.out;
    EXPECT_EQ(own_lines(three.out, std::string(kBar) + "/BTN_BOT_0/Lock"), (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(own_lines(three.out, std::string(kBar) + "/BTN_BOT_2/Lock"), (std::vector<std::string>{"active"}));
}

TEST(LobbyMenusScript, AtLevelNineEachBottomButtonOpensItsPanelASecondPressOrTheBackKeyClosesItThenTheExitQuestion) {
    e2e::TempDir profile;
    ASSERT_EQ(new_game(profile), "");
    ASSERT_EQ(set_level(profile, 9), "");
    std::string script = std::string("frames 2\ngate\ntree ") + kBar + "\n";
    for (int n = 0; n <= 9; ++n) {
        const std::string btn = std::string("press ") + kBar + "/BTN_BOT_" + std::to_string(n) + "\nframes 1\n";
        const std::string panel = std::string("tree ") + kMenus + "/UI_1_" + std::to_string(n) + "\n";
        script += "log menu " + std::to_string(n) + "\n";
        script += btn + "gate\n" + panel;              // opens
        script += btn + "gate\n" + panel;              // the same button closes it
        script += btn + "key Escape\ngate\n" + panel;  // opened again, the back key closes it
    }
    script +=
        "log no menu\nkey Escape\ngate\ntree GameScript_UI/UI_2_EXIT\nkey Escape\ngate\ntree GameScript_UI/UI_2_EXIT\n";
    const auto r = run_lobby(profile, "menus.txt", script);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(enabled_buttons(r.out), "0 1 2 3 4 5 6 7 8 9") << r.out;
    for (int n = 0; n <= 9; ++n) {
        const std::string path = std::string(kMenus) + "/UI_1_" + std::to_string(n);
        EXPECT_EQ(own_lines(r.out, path), (std::vector<std::string>{"active", "inactive", "inactive"}))
            << "menu " << n << "\n"
            << r.out;
    }
    // No popup is open: the gate stays open throughout.
    EXPECT_EQ(r.out.find("gate closed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gate open LOBBY"), std::string::npos);
    // The back key with no menu asks whether to quit; again, and the question goes.
    EXPECT_EQ(own_lines(r.out, "GameScript_UI/UI_2_EXIT"), (std::vector<std::string>{"active", "inactive"})) << r.out;
}

}  // namespace
