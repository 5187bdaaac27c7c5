// A scripted lobby run from a new profile with auto fire on: after 60 s of
// play the saved record holds kills, gold and experience, and the next run
// opens the lobby on exactly those values.

#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

// A number field of the one-line JSON dump (-1 when absent).
double json_number(const std::string& out, const std::string& key) {
    const auto at = out.find("\"" + key + "\":");
    if (at == std::string::npos) return -1;
    return std::stod(out.substr(at + key.size() + 3));
}

struct Progress {
    double gold, kills;
    int level, exp;
};

Progress progress(const std::string& dump) {
    return {json_number(dump, "Gold_New"), json_number(dump, "Infor_KillMonster"),
            static_cast<int>(json_number(dump, "playerLevel")), static_cast<int>(json_number(dump, "playerExp"))};
}

TEST(LobbyWallet, SixtySecondsOfAutoFireAreSavedAndTheNextRunContinues) {
    e2e::TempDir profile;
    const std::string p = profile.path().string();
    // The new game is made in the first scene.
    const auto boot = e2e::run_game({"--headless", "--frames", "5", "--profile", p});
    ASSERT_EQ(boot.exit_code, 0) << boot.err;

    // The exit button's save ("PlayerData_Save" false) closes the minute.
    const auto play = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", p, "--script",
                                     profile.write("play.txt",
                                                   "pref set autooff 1\n"
                                                   "wait 60\n"
                                                   "send GameScript_GSM PlayerData_Save false\n"
                                                   "dump-save\n")
                                         .string()});
    ASSERT_EQ(play.exit_code, 0) << play.err;
    const Progress first = progress(play.out);
    EXPECT_GT(first.kills, 10) << play.out;  // a zombie at least every few seconds
    EXPECT_GT(first.gold, 0);
    EXPECT_GT(first.level, 0);  // a new game leaves level 0 with its first kill
    EXPECT_GE(first.exp, 0);

    const auto again = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", p, "--script",
                                      profile.write("again.txt", "frames 1\ndump-save\n").string()});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    const Progress next = progress(again.out);
    EXPECT_EQ(next.gold, first.gold);
    EXPECT_EQ(next.kills, first.kills);
    EXPECT_EQ(next.level, first.level);
    EXPECT_EQ(next.exp, first.exp);
}

}  // namespace
