// The lobby battlefield played headless from a new profile with auto fire
// on: zombies die, coins and numbers fly, and a screenshot of the fight is
// a whole PNG of the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

std::vector<unsigned char> read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LobbyBattle, AutoFireKillsZombiesAndAScreenshotShowsTheFight) {
    e2e::TempDir profile;
    const auto shot = profile.path() / "lobby_battle.png";
    const std::string script =
        "pref set autooff 1\n"
        "pref set Tutorial 1\n"
        "pref set GDPR_COUNTY_AGREE 1\n"
        "wait 16\n"
        "scene\n"
        "frames 14\n"
        "screenshot \"" +
        shot.string() +
        "\"\n"
        "wallet save\n"
        "dump-save\n";
    const auto r = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script", "-"}, script);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("scene GamePlay"), std::string::npos) << r.out;
    // About ten seconds of fighting: several kills, paid out and counted (the first
    // level-up popup holds the gate, so later rises wait; the wallet is saved first).
    const plat::Json record = e2e::dumped_json(r.out);
    ASSERT_TRUE(record.is_object()) << r.out;
    const double kills = record.value("Infor_KillMonster", -1.0);
    EXPECT_GE(kills, 3);
    EXPECT_GT(record.value("playerExp", -1.0) + record.value("playerLevel", -1.0), 0);
    // Every kill went through the game's quest counters (guide and daily).
    EXPECT_EQ(record.at("Fast_Quest_Now_Value").at(1).get<double>(), kills) << r.out;
    EXPECT_EQ(record.at("Quest_Daily_Value").at(1).get<double>(), kills) << r.out;

    const auto png = read_file(shot);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    // A drawn battlefield compresses far less than an empty frame.
    EXPECT_GT(png.size(), 20000u);
    EXPECT_EQ(r.err.find("AddressSanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

}  // namespace
