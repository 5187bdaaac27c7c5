#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_binary.hpp"
#include "small_disk.hpp"

namespace {

std::uint32_t be32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | static_cast<std::uint32_t>(b[at + 1]) << 16 |
           static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// Checks the file is a whole PNG of the virtual screen; returns the size of
// its compressed picture data (0 on failure).
std::size_t check_png(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() <= 33 || !std::equal(std::begin(signature), std::end(signature), b.begin())) {
        ADD_FAILURE() << path << " is not a PNG";
        return 0;
    }
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
    EXPECT_EQ(be32(b, 16), 720u);
    EXPECT_EQ(be32(b, 20), 1280u);
    std::size_t at = 8;
    std::size_t idat = 0;
    bool ended = false;
    while (at + 8 <= b.size()) {
        std::uint32_t len = be32(b, at);
        std::string type(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                         b.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (at + 12 + len > b.size()) {
            ADD_FAILURE() << "chunk " << type << " runs past the end";
            return 0;
        }
        if (type == "IDAT") idat += len;
        if (type == "IEND") ended = true;
        at += 12 + len;
    }
    EXPECT_TRUE(ended);
    return idat;
}

std::size_t shoot(const e2e::TempDir& profile, const std::vector<std::string>& scene, const std::string& name) {
    const auto shot = profile.path() / "shots" / name;
    std::vector<std::string> args = {"--headless", "--profile", profile.path().string(), "--script", "-"};
    args.insert(args.end(), scene.begin(), scene.end());
    const auto r = e2e::run_game(args, "frames 30\nscreenshot \"" + shot.string() + "\"\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("screenshot " + shot.string()), std::string::npos) << r.out;
    return check_png(shot);
}

// The headless binary writes a whole PNG of the 720 x 1280 frame. The start
// screen (art and text) holds far more picture than a screen with nothing
// drawn, which compresses to almost nothing: the frame is not one colour.
TEST(ScreenshotBinary, HeadlessScriptWritesAPngOfTheScreen) {
    e2e::TempDir profile;
    const std::size_t start = shoot(profile, {}, "start.png");
    const std::size_t empty = shoot(profile, {"--scene", "Test_Buttons"}, "empty.png");
    ASSERT_GT(empty, 0u);
    EXPECT_GT(start, empty + empty / 2);
}

// A place that cannot hold the picture fails the line and the run (status 1):
// a missing folder, and a device whose every write fails.
TEST(ScreenshotBinary, UnwritablePathFailsTheScriptLine) {
    e2e::TempDir profile;
    for (const char* target : {"/proc/no/such/place.png", "/dev/full"}) {
        const auto r = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script", "-"},
                                     std::string("screenshot ") + target + "\n");
        EXPECT_EQ(r.exit_code, 1) << target << r.err;
        EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("screenshot: wrote"), std::string::npos) << r.err;
    }
}

std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The disk is full when the picture is written: the script line fails, the
// picture there before stays whole and nothing is left beside it. F12 on a
// profile whose disk fills during the run logs the failure, no "wrote", and
// leaves no picture in the profile. Needs tmpfs mounts (see small_disk.hpp).
TEST(ScreenshotBinary, APictureThatCannotBeWrittenWholeIsAFailureAndLeavesNothing) {
    e2e::SmallDisk shots;
    if (!shots.mounted) GTEST_SKIP() << "no tmpfs mount here (" << shots.why << ")";
    e2e::TempDir profile;
    const auto target = shots.dir.path() / "start.png";
    const std::string last = std::string("\x89PNG\r\n\x1a\n") + "the last picture";
    { std::ofstream(target, std::ios::binary) << last; }
    shots.fill();
    const auto line = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script", "-"},
                                    "frames 30\nscreenshot \"" + target.string() + "\"\n");
    EXPECT_EQ(line.exit_code, 1) << line.err;
    EXPECT_NE(line.err.find("line 2"), std::string::npos) << line.err;
    EXPECT_NE(line.err.find("No space left on device"), std::string::npos) << line.err;
    EXPECT_EQ(line.err.find("screenshot: wrote"), std::string::npos) << line.err;
    EXPECT_EQ(e2e::read_bytes(target), last);
    EXPECT_EQ(names(shots.dir.path()), (std::vector<std::string>{"filler", "start.png"}));

    e2e::SmallDisk disk;
    ASSERT_TRUE(disk.mounted) << disk.why;
    const auto first = e2e::run_script(disk.dir, "frames 2\n");  // the store is made while there is room
    ASSERT_EQ(first.exit_code, 0) << first.err;
    e2e::TempDir outside;
    const auto ready = outside.path() / "ready.png";
    e2e::RunningGame game(
        {"--headless", "--dt", "0.1", "--profile", disk.dir.path().string(), "--script",
         outside.write("f12.txt", "screenshot " + ready.string() + "\nwait 30\nkey F12\nframes 2\n").string()});
    ASSERT_TRUE(game.wait_for_file(ready));
    disk.fill();
    const auto key = game.finish();
    std::filesystem::remove(disk.dir.path() / "filler");
    EXPECT_NE(key.err.find("[error] screenshot: cannot write " + disk.dir.path().string()), std::string::npos)
        << key.err;
    EXPECT_EQ(key.err.find("screenshot: wrote " + disk.dir.path().string()), std::string::npos) << key.err;
    for (const auto& name : names(disk.dir.path())) {
        EXPECT_EQ(name.find("screenshot"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

// The profile's store, open under the run: a screenshot onto it, its log or
// its lock is refused (the line fails, status 1), and the next start plays
// the same save.
TEST(ScreenshotBinary, TheProfilesStoreIsNeverWrittenOver) {
    e2e::TempDir profile;
    const std::vector<std::string> lobby = {"--dt", "0.1", "--scene", "GamePlay"};
    const auto summary = [](const std::string& out) {
        const auto at = out.find("save level ");
        return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
    };
    const auto first = e2e::run_script(
        profile,
        "pref set GDPR_COUNTY_AGREE 1\npref set Tutorial 1\npref set autooff 1\nwait 20\nwallet save\nsave-summary\n",
        lobby);
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string saved = summary(first.out);
    ASSERT_FALSE(saved.empty()) << first.out;
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite.lock"}) {
        const auto r =
            e2e::run_script(profile, "screenshot " + (profile.path() / file).string() + "\nwallet save\n", lobby);
        EXPECT_EQ(r.exit_code, 1) << file << r.err;
        EXPECT_NE(r.err.find("is one of the profile's own files"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("screenshot: wrote"), std::string::npos) << r.err;
    }
    const auto again = e2e::run_script(profile, "save-summary\n", lobby);
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(summary(again.out), saved);
}

// The files the game keeps beside the save, another profile's store and
// the shared cloud folder's files: a screenshot onto any of them, however
// reached, fails the line (status 1) with one line naming it and leaves it
// byte for byte; the next start reads the save with the passphrase chosen.
// A profile's file that is not there yet is refused too.
TEST(ScreenshotBinary, TheGamesOtherFilesAreNeverWrittenOver) {
    e2e::TempDir root;
    const auto profile = root.path() / "profile";
    const auto cloud = root.path() / "cloud";
    std::filesystem::create_directories(profile / "shots");
    std::filesystem::create_directories(cloud);
    std::filesystem::create_directories(root.path() / "other");
    const std::string settings_text =
        R"({"save_passphrase":"MY OWN PASS","game_services_shared_dir":")" + cloud.string() + R"("})";
    { std::ofstream(profile / "settings.json", std::ios::binary) << settings_text; }
    const std::vector<std::string> base = {"--headless", "--profile", profile.string(), "--script", "-"};
    const auto shoot = [&](const std::filesystem::path& target) {
        return e2e::run_game(base, "frames 2\nscreenshot \"" + target.string() + "\"\n");
    };
    const auto first = e2e::run_game(base, "frames 60\ndump-save\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const double played = e2e::dumped_json(first.out)["Infor_Total_Playtime"].get<double>();

    const auto absent = shoot(profile / "game_services.json");
    EXPECT_EQ(absent.exit_code, 1) << absent.err;
    EXPECT_FALSE(std::filesystem::exists(profile / "game_services.json"));
    const std::vector<std::pair<std::filesystem::path, std::string>> files = {
        {profile / "settings.json", settings_text},
        {profile / "game_services.json", R"({"scores":{"best":12},"achievements":[]})"},
        {cloud / "cloud_slot.slot", "the cloud copy"},
        {root.path() / "other" / "prefs.sqlite", "another profile's store"},
    };
    for (const auto& [file, bytes] : files) {
        if (file.filename() != "settings.json") std::ofstream(file, std::ios::binary) << bytes;
    }
    std::filesystem::create_symlink(profile / "settings.json", root.path() / "link.png");
    std::filesystem::create_hard_link(profile / "settings.json", root.path() / "hard.png");
    std::vector<std::filesystem::path> targets = {root.path() / "link.png", root.path() / "hard.png",
                                                  profile / "shots" / ".." / "settings.json"};
    for (const auto& [file, bytes] : files) targets.push_back(file);
    for (const auto& target : targets) {
        const auto r = shoot(target);
        EXPECT_EQ(r.exit_code, 1) << target << r.err;
        EXPECT_EQ(r.err.find("screenshot: wrote"), std::string::npos) << r.err;
        // One line names it.
        std::size_t lines = 0;
        for (std::size_t at = r.err.find("refused: " + target.string()); at != std::string::npos;
             at = r.err.find("refused: " + target.string(), at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << target << r.err;
    }
    for (const auto& [file, bytes] : files) EXPECT_EQ(e2e::read_bytes(file), bytes) << file;

    const auto again = e2e::run_game(base, "frames 5\ndump-save\n");
    ASSERT_EQ(again.exit_code, 0) << again.err;
    EXPECT_EQ(again.err.find("cannot be read"), std::string::npos) << again.err;
    EXPECT_GT(e2e::dumped_json(again.out)["Infor_Total_Playtime"].get<double>(), played);

    // F12 still puts its picture in the profile.
    const auto key = e2e::run_game(base, "frames 2\nkey F12\nframes 2\n");
    EXPECT_EQ(key.exit_code, 0) << key.err;
    bool shot = false;
    for (const auto& e : std::filesystem::directory_iterator(profile))
        shot = shot || e.path().filename().string().rfind("screenshot_", 0) == 0;
    EXPECT_TRUE(shot) << key.err;
}

}  // namespace
