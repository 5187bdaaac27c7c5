// A level reward is kept by the save of its level-up: a run that quits
// within two seconds of leaving level 3, while the reward weapon still flies
// as a pickup, leaves the next run with that weapon in the inventory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

// A player who has seen the first-run tutorial, so it does not open over the lobby.
constexpr const char* kTutorialSeen = "pref set Tutorial 1\nframes 5\n";

constexpr int kRewardWeapon = 2;  // leaving level 3
constexpr int kProbeSeconds = 90;

// The level of each `wallet` line, in order.
std::vector<int> wallet_levels(const std::string& out) {
    std::vector<int> levels;
    for (std::size_t at = out.find("wallet gold "); at != std::string::npos; at = out.find("wallet gold ", at + 1)) {
        const auto lv = out.find(" level ", at);
        if (lv == std::string::npos) break;
        levels.push_back(std::stoi(out.substr(lv + 7)));
    }
    return levels;
}

std::string new_game(const e2e::TempDir& profile) {
    const auto boot = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script",
                                     profile.write("seen.txt", kTutorialSeen).string()});
    return boot.exit_code == 0 ? std::string{} : boot.err;
}

e2e::RunResult lobby(const e2e::TempDir& profile, const std::string& name, const std::string& script) {
    return e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", profile.path().string(), "--script",
                          profile.write(name, script).string()});
}

// Auto fire for `seconds`, one second at a time, with a tap on the empty sky
// after each second that closes a level-up popup (which holds experience
// back while it shows) and a close of the menu the closed popup opened
// (no level rises while a menu is open), and `wallet` after it when `probe`
// is set (the command only prints).
std::string auto_fire(int seconds, bool probe) {
    std::string s = "pref set autooff 1\n";
    const char* second = "wait 1\ntap 100 300\nsend GameScript_UI toclose\n";
    for (int i = 0; i < seconds; ++i) s += std::string(second) + (probe ? "wallet\n" : "");
    return s;
}

TEST(LevelReward, QuittingRightAfterALevelUpKeepsItsRewardWeapon) {
    // Headless runs repeat to the frame: a probe finds the second in which
    // the player leaves level 3.
    e2e::TempDir probe_profile;
    ASSERT_EQ(new_game(probe_profile), "");
    const auto probe = lobby(probe_profile, "probe.txt", auto_fire(kProbeSeconds, true));
    ASSERT_EQ(probe.exit_code, 0) << probe.err;
    const std::vector<int> levels = wallet_levels(probe.out);
    int second = 0;
    for (std::size_t i = 0; i < levels.size() && second == 0; ++i) {
        if (levels[i] >= 4) second = static_cast<int>(i) + 1;
    }
    ASSERT_GT(second, 0) << "level 4 within " << kProbeSeconds << " s:\n" << probe.out;
    ASSERT_GT(second, 1);
    EXPECT_EQ(levels[static_cast<std::size_t>(second - 2)], 3) << "one level at a time";

    // The same play on a fresh new game, ended (the window closed) less than
    // a second after that level-up: the reward pickup has not landed yet.
    e2e::TempDir profile;
    ASSERT_EQ(new_game(profile), "");
    const auto play = lobby(profile, "play.txt", auto_fire(second, false));
    ASSERT_EQ(play.exit_code, 0) << play.err;

    const auto next = lobby(profile, "next.txt", "frames 1\ndump-save\n");
    ASSERT_EQ(next.exit_code, 0) << next.err;
    const plat::Json record = e2e::dumped_json(next.out);
    ASSERT_TRUE(record.is_object()) << next.out;
    const plat::Json& book = record.at("Weapon_Book");
    const plat::Json& inven = record.at("Weapon_Inven");
    ASSERT_GT(book.size(), static_cast<std::size_t>(kRewardWeapon)) << next.out;
    EXPECT_EQ(book[kRewardWeapon], true) << next.out;
    int held = 0;
    for (std::size_t slot = 1; slot < inven.size(); ++slot) held += inven[slot] == kRewardWeapon ? 1 : 0;
    EXPECT_EQ(held, 1) << next.out;
    EXPECT_EQ(record.value("playerLevel", -1), 4) << next.out;
}

// The level reward arrives by supply drone: carried, then dropped at 7 s, and
// the weapon is in the saved record once, before and after its pickup is taken.
TEST(LevelReward, ALevelUpSendsTheSupplyDroneAndTheRecordHoldsItsRewardOnce) {
    e2e::TempDir profile;
    ASSERT_EQ(new_game(profile), "");
    std::string script = "pref set autooff 1\n";
    for (int i = 0; i < kProbeSeconds; ++i) script += "wait 1\ntap 100 300\nsend GameScript_UI toclose\ndrone\n";
    script += "wait 25\ntap 100 300\ndump-save\n";
    const auto run = lobby(profile, "drone.txt", script);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto carried = run.out.find("supply drone weapon 2 credited carried");
    const auto dropped = run.out.find("supply drone weapon 2 credited dropped");
    ASSERT_NE(carried, std::string::npos) << run.out;
    ASSERT_NE(dropped, std::string::npos) << run.out;
    EXPECT_LT(carried, dropped);
    const plat::Json record = e2e::dumped_json(run.out);
    ASSERT_TRUE(record.is_object()) << run.out;
    const plat::Json& book = record.at("Weapon_Book");
    const plat::Json& inven = record.at("Weapon_Inven");
    ASSERT_GT(book.size(), static_cast<std::size_t>(kRewardWeapon)) << run.out;
    EXPECT_EQ(book[kRewardWeapon], true);
    int held = 0;
    for (std::size_t slot = 1; slot < inven.size(); ++slot) held += inven[slot] == kRewardWeapon ? 1 : 0;
    EXPECT_EQ(held, 1) << run.out;
}

}  // namespace
