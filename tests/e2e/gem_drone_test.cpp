// The gem drone in the game: sent by script, tapped where it flies and paid
// by the choice's message, it pays its gems once into the saved record.

#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

// A player who has seen the first-run tutorial, so it does not open over the lobby.
constexpr const char* kTutorialSeen = "pref set Tutorial 1\nframes 5\n";

// The saved gem count of each one-line save dump, in order.
std::vector<int> saved_gems(const std::string& out) {
    std::vector<int> gems;
    for (std::size_t at = out.find("\"gem\":"); at != std::string::npos; at = out.find("\"gem\":", at + 1)) {
        gems.push_back(std::stoi(out.substr(at + 6)));
    }
    return gems;
}

// The drone flies in from the right at 1.2 units a second: after 3 s its
// body is 0.9 units right of the middle, 1.03 down (450, 743 on the screen),
// at the people's height, under the side buttons; its tap target
// lies a little below the body.
constexpr const char* kFlyAndTap = "frames 180\ntap 450 758\n";

std::string tapped_and_paid(const std::string& choice) {
    return std::string(
               "frames 2\n"
               "dump-save\n"
               "drone gem\n") +
           kFlyAndTap +
           "drone\n"
           "send Drone_Gem " +
           choice + "\n" +
           "send Drone_Gem GetGem_End\n"
           "send Drone_Gem GetGem_End_5x\n"
           "wait 4\n"
           "drone\n"
           "dump-save\n";
}

TEST(GemDrone, TappedByScriptItPaysSixOrThirtyGemsOnce) {
    struct Case {
        const char* choice;
        int gems;
    };
    for (const Case c : {Case{"GetGem_End", 6}, Case{"GetGem_End_5x", 30}}) {
        SCOPED_TRACE(c.choice);
        e2e::TempDir profile;
        const auto boot = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script",
                                         profile.write("seen.txt", kTutorialSeen).string()});
        ASSERT_EQ(boot.exit_code, 0) << boot.err;
        const auto run = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", profile.path().string(),
                                        "--script", profile.write("gem.txt", tapped_and_paid(c.choice)).string()});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_NE(run.out.find("gem drone state 1 at"), std::string::npos) << "stopped by the tap:\n" << run.out;
        EXPECT_NE(run.out.find("gem drone state 2 paid"), std::string::npos) << run.out;
        const std::vector<int> gems = saved_gems(run.out);
        ASSERT_EQ(gems.size(), 2u) << run.out;
        EXPECT_EQ(gems[1] - gems[0], c.gems);
    }
}

// Quitting while the gems still lie on the field keeps them.
TEST(GemDrone, GemsNotYetCollectedWhenTheGameQuitsAreSaved) {
    e2e::TempDir profile;
    const auto boot = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script",
                                     profile.write("seen.txt", kTutorialSeen).string()});
    ASSERT_EQ(boot.exit_code, 0) << boot.err;
    const std::string script =
        std::string("frames 2\ndump-save\ndrone gem\n") + kFlyAndTap + "send Drone_Gem GetGem_End_5x\nframes 3\nquit\n";
    const auto run = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", profile.path().string(),
                                    "--script", profile.write("quit.txt", script).string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto next = e2e::run_game({"--headless", "--scene", "GamePlay", "--profile", profile.path().string(),
                                     "--script", profile.write("next.txt", "frames 1\ndump-save\n").string()});
    ASSERT_EQ(next.exit_code, 0) << next.err;
    const std::vector<int> before = saved_gems(run.out);
    const std::vector<int> after = saved_gems(next.out);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0] - before[0], 30);
}

}  // namespace
