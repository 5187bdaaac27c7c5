// A run with no display and nothing to do plays the bundled demo: a new
// game through the start-up screens and the comic to the lobby, a minute of
// auto fire, the stored save; on a temporary profile unless one is given.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

// The numbers after `word` on each line starting with `head`.
std::vector<long long> numbers_after(const std::string& out, const std::string& head, const std::string& word) {
    std::vector<long long> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(head, 0) != 0) continue;
        const auto at = line.find(" " + word + " ");
        if (at != std::string::npos) found.push_back(std::stoll(line.substr(at + word.size() + 2)));
    }
    return found;
}

// The text after `head` up to the next space, on the first line holding it.
std::string word_after(const std::string& out, const std::string& head) {
    const auto at = out.find(head);
    if (at == std::string::npos) return {};
    const auto from = at + head.size();
    return out.substr(from, out.find_first_of(" \n", from) - from);
}

void expect_demo_played(const e2e::RunResult& r) {
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("No display found"), std::string::npos) << r.out;
    EXPECT_EQ(e2e::printed_scenes(r.out),
              (std::vector<std::string>{"scene 0_Logo", "scene 2_Promotion", "scene 3_Loading", "scene 4_Comic",
                                        "scene GamePlay"}))
        << r.out;
    const auto kills = numbers_after(r.out, "wallet ", "kills");
    ASSERT_EQ(kills.size(), 4u) << r.out;
    for (std::size_t i = 1; i < kills.size(); ++i) EXPECT_GT(kills[i], kills[i - 1]) << r.out;
    // The stored save holds what the last wallet line showed.
    const auto stored = numbers_after(r.out, "save ", "kills");
    ASSERT_EQ(stored.size(), 1u) << r.out;
    EXPECT_EQ(stored[0], kills.back());
    const auto gold = numbers_after(r.out, "wallet ", "gold");
    EXPECT_GT(gold.back(), 0) << r.out;
    EXPECT_EQ(numbers_after(r.out, "save ", "gold"), std::vector<long long>{gold.back()}) << r.out;
    EXPECT_NE(r.out.find("--script FILE"), std::string::npos) << r.out;
}

TEST(E2eDemo, WithoutADisplayOrAScriptTheDemoPlaysOnATemporaryProfile) {
    e2e::TempDir home;
    const e2e::ScopedEnv env{{"XDG_DATA_HOME", (home.path() / "data").string()}};
    const auto r = e2e::run_game({});
    expect_demo_played(r);
    const std::string profile = word_after(r.out, "Demo profile: ");
    ASSERT_FALSE(profile.empty()) << r.out;
    EXPECT_NE(r.out.find("your own save is not touched"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(profile)) << "the temporary profile is removed";
    EXPECT_FALSE(std::filesystem::exists(home.path() / "data" / "idle_shooter")) << "the player's profile is untouched";
}

TEST(E2eDemo, AGivenProfileIsTheOneThePlayKeeps) {
    e2e::TempDir profile;
    const auto r = e2e::run_game({"--profile", profile.path().string()});
    expect_demo_played(r);
    EXPECT_NE(r.out.find("Demo profile: " + profile.path().string() + " (the one given with --profile)"),
              std::string::npos)
        << r.out;
    const auto again = e2e::run_script(profile, "frames 1\nsave-summary\n");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(numbers_after(again.out, "save ", "kills"), numbers_after(r.out, "save ", "kills")) << again.out;
}

}  // namespace
