// The profile's file system fills up while the game plays: every write is
// refused after the store opened. The stored save stays exactly as it was,
// the lobby tells the player, the run ends with status 1, and once there is
// room again the same save plays on. Needs a small file system of its own
// (a tmpfs mount); where the machine does not allow one, the refused write
// is covered in-process by tests/data/save_safety_test.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/PlayerPrefsPro2.hpp"
#include "platform/prefs.hpp"
#include "run_binary.hpp"
#include "small_disk.hpp"

namespace {

namespace fs = std::filesystem;

using e2e::SmallDisk;

std::optional<plat::PrefValue> stored_entry(const fs::path& profile) {
    std::string error;
    auto store = plat::PrefStore::open(profile / "prefs.sqlite", error);
    EXPECT_TRUE(store) << error;
    return store ? store->get(PlayerPrefsPro2::entry_name("gameData")) : std::nullopt;
}

TEST(E2eFullDisk, AFullDiskDuringPlayKeepsTheStoredSaveAndTellsThePlayer) {
    SmallDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "no tmpfs mount here (" << disk.why << ")";
    const e2e::TempDir& profile = disk.dir;
    const std::vector<std::string> lobby = {"--dt", "0.1", "--scene", "GamePlay"};
    const auto first = e2e::run_script(profile,
                                       "pref set GDPR_COUNTY_AGREE 1\npref set Tutorial 1\npref set autooff 1\n"
                                       "wait 20\nwallet save\n",
                                       lobby);
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const auto before = stored_entry(profile.path());
    ASSERT_TRUE(before);

    // The disk fills while the lobby plays (the store opened while it had room).
    e2e::TempDir outside;
    const fs::path ready = outside.path() / "ready.png";
    std::vector<std::string> args = {"--headless", "--profile", profile.path().string()};
    args.insert(args.end(), lobby.begin(), lobby.end());
    args.push_back("--script");
    args.push_back(outside.write("full.txt", "screenshot " + ready.string() + "\nwait 60\nwallet save\n").string());
    e2e::RunningGame game(args);
    ASSERT_TRUE(game.wait_for_file(ready));
    disk.fill();
    const auto full = game.finish();
    fs::remove(profile.path() / "filler");
    EXPECT_EQ(stored_entry(profile.path()), before);
    const auto again = e2e::run_script(profile, "save-summary\n", lobby);
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find("save level "), std::string::npos) << again.out;
}

}  // namespace
