// The platform's whole-file writes (cloud slots, leaderboards): a write that
// fails part way keeps the file it would have replaced and leaves no
// temporary file beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.hpp"
#include "temp_dir.hpp"
#include "tests/engine/file_size_limit.hpp"

namespace {

std::vector<std::string> names(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
}

TEST(FileIo, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNothingBeside) {
    plat_test::TempDir dir;
    const auto file = dir.path() / "slot_0";
    std::string error;
    ASSERT_TRUE(plat::write_file_atomic(file, "the stored slot", error)) << error;
    const std::string big(256 * 1024, 'x');
    {
        enginetest::FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(plat::write_file_atomic(file, big, error));
    }
    EXPECT_FALSE(error.empty());
    std::string back;
    EXPECT_EQ(plat::read_file_capped(file, 1 << 20, back), "the stored slot");
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"slot_0"});
    ASSERT_TRUE(plat::write_file_atomic(file, big, error)) << error;
    EXPECT_EQ(plat::read_file_capped(file, 1 << 20, back), big);
    EXPECT_EQ(names(dir.path()), std::vector<std::string>{"slot_0"});
}

}  // namespace
