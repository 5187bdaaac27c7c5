// A screenshot is written whole or not at all: a write that fails part way
// (a full disk) keeps the file it would have replaced and leaves nothing
// beside it, a device or a folder is not written into, and no spelling of
// the profile's store files is ever written over.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render_context.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "file_size_limit.hpp"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        static int count = 0;
        path = fs::temp_directory_path() /
               ("idle_screenshot_safety_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Cells of many colours, so that the picture does not compress to nothing.
class Patchwork : public eng::Behaviour, public eng::Drawable {
public:
    eng::DrawKey draw_key() const override { return {eng::DrawKey::kUiLayer, 0.0f}; }
    void draw(eng::RenderContext& c) override {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 36; ++x) {
                const auto v = static_cast<std::uint8_t>((x * 37 + y * 91) & 255);
                c.fill_rect({x * 20.0f, y * 20.0f, 20.0f, 20.0f}, {v, static_cast<std::uint8_t>(255 - v), 40, 255});
            }
        }
    }
};

TEST(ScreenshotSafety, AWriteThatFailsPartWayKeepsTheOldFileAndLeavesNothingBeside) {
    Folder dir;
    eng::World world;
    world.create("patchwork")->add<Patchwork>();
    const fs::path target = dir.path / "shot.png";
    write(target, "the last picture");
    std::string error;
    {
        // A frame compresses to far more than this (see below).
        enginetest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(eng::save_screenshot(world, target, &error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(read(target), "the last picture");
    EXPECT_EQ(names(dir.path), std::vector<std::string>{"shot.png"});

    // With room, the same picture replaces it whole.
    ASSERT_TRUE(eng::save_screenshot(world, target, &error)) << error;
    EXPECT_GT(fs::file_size(target), 4096u);
    eng::Image back;
    EXPECT_TRUE(eng::load_png(target, back));
    EXPECT_EQ(back.width, 720);
    EXPECT_EQ(names(dir.path), std::vector<std::string>{"shot.png"});
}

TEST(ScreenshotSafety, ADeviceOrAFolderIsNotWrittenInto) {
    Folder dir;
    eng::World world;
    fs::create_directories(dir.path / "folder.png");
    std::vector<fs::path> targets = {dir.path / "folder.png"};
    if (fs::is_character_file("/dev/full")) targets.push_back("/dev/full");  // every write fails with ENOSPC
    for (const auto& target : targets) {
        std::string error;
        EXPECT_FALSE(eng::save_screenshot(world, target, &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    EXPECT_TRUE(fs::is_directory(dir.path / "folder.png"));
    EXPECT_TRUE(fs::is_empty(dir.path / "folder.png"));
    EXPECT_EQ(names(dir.path), std::vector<std::string>{"folder.png"});
    if (targets.size() > 1) {
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST(ScreenshotSafety, TheStoreFilesAreRefusedHoweverTheyAreSpelled) {
    Folder dir;
    const fs::path profile = dir.path / "profile";
    fs::create_directories(profile);
    const fs::path store = profile / "prefs.sqlite";
    eng::World world;
    world.launch().store_files = {store};
    for (const char* journal : {"-wal", "-shm", "-journal"})
        world.launch().store_files.push_back(store.string() + journal);
    write(store, "the store");
    write(store.string() + "-wal", "its log");
    write(store.string() + "-shm", "its index");  // no -journal: it comes and goes
    fs::create_symlink(store, dir.path / "link.png");
    fs::create_directory_symlink(profile, dir.path / "linked");
    fs::create_hard_link(store.string() + "-shm", dir.path / "second_name.png");
    const fs::path targets[] = {
        store,
        profile / "." / "prefs.sqlite",
        profile / ".." / "profile" / "prefs.sqlite",
        fs::path(profile.string() + "//prefs.sqlite"),
        dir.path / "link.png",
        dir.path / "linked" / "prefs.sqlite-wal",
        dir.path / "second_name.png",
        profile / "prefs.sqlite-journal",
        dir.path / "linked" / ".." / "profile" / "prefs.sqlite-journal",
    };
    for (const auto& target : targets) {
        std::string error;
        EXPECT_FALSE(eng::save_screenshot(world, target, &error)) << target;
        EXPECT_NE(error.find("the profile's preference store"), std::string::npos) << target << ": " << error;
    }
    EXPECT_EQ(read(store), "the store");
    EXPECT_EQ(read(store.string() + "-wal"), "its log");
    EXPECT_EQ(read(store.string() + "-shm"), "its index");
    EXPECT_EQ(names(profile), (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite-shm", "prefs.sqlite-wal"}));
    EXPECT_TRUE(fs::is_symlink(dir.path / "link.png"));

    // A neighbour of the store is an ordinary file.
    std::string error;
    EXPECT_TRUE(eng::save_screenshot(world, profile / "prefs.sqlite.png", &error)) << error;
}

}  // namespace
