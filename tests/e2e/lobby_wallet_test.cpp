// A scripted lobby run from a new profile with auto fire on: after 60 s of
// play the saved record holds kills, gold and experience, and the next run
// opens the lobby on exactly those values.

#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

struct Progress {
    double gold, kills;
    int level, exp;
};

// The header line of the `wallet` command: gold (thousands groups dropped)
// and the level label's number.
struct Header {
    double gold = -1;
    int level = -1;
};

Header header(const std::string& out) {
    Header h;
    const auto line = out.find("header gold \"");
    if (line == std::string::npos) return h;
    std::string digits;
    for (std::size_t i = line + 13; i < out.size() && out[i] != '"'; ++i)
        if (out[i] != ',') digits += out[i];
    if (!digits.empty()) h.gold = std::stod(digits);
    const auto lv = out.find("\"LV.", line);
    if (lv != std::string::npos) h.level = std::stoi(out.substr(lv + 4));
    return h;
}

// The wallet line of the `wallet` command: a number after its word.
double wallet_number(const std::string& out, const std::string& word) {
    const auto line = out.find("wallet gold ");
    if (line == std::string::npos) return -1;
    const auto at = out.find(" " + word + " ", line);
    if (at == std::string::npos) return -1;
    return std::stod(out.substr(at + word.size() + 2));
}

// The progress fields of the run's save dump (-1 when absent).
Progress progress(const std::string& out) {
    const plat::Json dump = e2e::dumped_json(out);
    auto number = [&dump](const char* key) { return dump.is_object() ? dump.value(key, -1.0) : -1.0; };
    return {number("Gold_New"), number("Infor_KillMonster"), static_cast<int>(number("playerLevel")),
            static_cast<int>(number("playerExp"))};
}

TEST(LobbyWallet, SixtySecondsOfAutoFireAreSavedAndTheNextRunContinues) {
    e2e::TempDir profile;
    const std::string p = profile.path().string();
    // The new game is made in the first scene.
    const auto boot = e2e::run_game({"--headless", "--frames", "5", "--profile", p});
    ASSERT_EQ(boot.exit_code, 0) << boot.err;

    // The exit button's save ("PlayerData_Save" false) closes the minute.
    const auto play = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", p, "--script",
                                     profile
                                         .write("play.txt",
                                                "pref set autooff 1\n"
                                                "wait 60\n"
                                                "send GameScript_GSM PlayerData_Save false\n"
                                                "wallet\n"
                                                "dump-save\n")
                                         .string()});
    ASSERT_EQ(play.exit_code, 0) << play.err;
    const Progress first = progress(play.out);
    EXPECT_GT(first.kills, 10) << play.out;  // a zombie at least every few seconds
    EXPECT_GT(first.gold, 0);
    EXPECT_GT(first.level, 0);  // a new game leaves level 0 with its first kill
    EXPECT_GE(first.exp, 0);
    // The saved record is the wallet the header shows.
    const Header shown = header(play.out);
    EXPECT_EQ(shown.gold, first.gold) << play.out;
    EXPECT_EQ(shown.level, first.level) << play.out;
    EXPECT_EQ(wallet_number(play.out, "gold"), first.gold);
    EXPECT_EQ(wallet_number(play.out, "kills"), first.kills);
    EXPECT_EQ(wallet_number(play.out, "exp"), first.exp);

    const auto again = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", p, "--script",
                                      profile.write("again.txt", "frames 1\nwallet\ndump-save\n").string()});
    ASSERT_EQ(again.exit_code, 0) << again.err;
    const Progress next = progress(again.out);
    // The run's end credits the coins still on the field before its last
    // save, so the next run holds at least what the minute's save held.
    EXPECT_GE(next.gold, first.gold);
    EXPECT_EQ(next.kills, first.kills);
    EXPECT_EQ(next.level, first.level);
    EXPECT_EQ(next.exp, first.exp);
    EXPECT_EQ(header(again.out).gold, next.gold) << again.out;
    EXPECT_EQ(header(again.out).level, first.level) << again.out;
}

}  // namespace
