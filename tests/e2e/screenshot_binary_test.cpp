#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_binary.hpp"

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

TEST(ScreenshotBinary, UnwritablePathFailsTheScriptLine) {
    e2e::TempDir profile;
    const auto r = e2e::run_game({"--headless", "--profile", profile.path().string(), "--script", "-"},
                                 "screenshot /proc/no/such/place.png\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
}

}  // namespace
