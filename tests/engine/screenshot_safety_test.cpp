// A screenshot is written whole or not at all: a write that fails part way
// (a full disk) keeps the file it would have replaced and leaves nothing
// beside it, a device or a folder is not written into, no spelling of the
// profile's files is ever written over, and nothing but a picture is.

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
#include "scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Folder : enginetest::ScratchFolder {
    Folder() : ScratchFolder("idle_screenshot_safety") {}
};

// The first eight bytes of every PNG.
constexpr char kPngStart[] = "\x89PNG\r\n\x1a\n";

void write(const fs::path& p, const std::string& bytes) { enginetest::write_bytes(p, bytes); }

std::string read(const fs::path& p) { return enginetest::read_bytes(p); }

std::vector<std::string> names(const fs::path& dir) { return enginetest::names_in(dir); }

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
    const std::string last = std::string(kPngStart) + "the last picture";
    write(target, last);
    std::string error;
    {
        // A frame compresses to far more than this (see below).
        enginetest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(eng::save_screenshot(world, target, &error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(read(target), last);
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

// The game's other files, in the profile, in another profile and in the
// shared cloud folder, reached directly, through a symbolic link, a hard link
// and "..": each is refused with one line naming the path, and stays byte
// for byte as it was. Where no file is yet, or over a picture, it writes.
TEST(ScreenshotSafety, OnlyANewFileOrAPictureIsWritten) {
    Folder dir;
    eng::World world;
    world.create("patchwork")->add<Patchwork>();
    const fs::path profile = dir.path / "profile";
    const fs::path files[] = {
        profile / "settings.json",
        profile / "game_services.json",
        dir.path / "idle_shooter_cloud" / "cloud_slot.slot",
        dir.path / "other" / "prefs.sqlite",
    };
    fs::create_directories(dir.path / "links");
    int n = 0;
    std::vector<std::pair<fs::path, std::string>> kept;
    for (const auto& file : files) {
        fs::create_directories(file.parent_path() / "sub");
        const std::string bytes = "{\"save_passphrase\":\"MINE\"} " + file.filename().string();
        write(file, bytes);
        kept.emplace_back(file, bytes);
        const std::string tag = std::to_string(n++);
        fs::create_symlink(file, dir.path / "links" / ("link" + tag + ".png"));
        fs::create_hard_link(file, dir.path / "links" / ("hard" + tag + ".png"));
        for (const fs::path& target :
             {file, dir.path / "links" / ("link" + tag + ".png"), dir.path / "links" / ("hard" + tag + ".png"),
              file.parent_path() / "sub" / ".." / file.filename()}) {
            std::string error;
            EXPECT_FALSE(eng::save_screenshot(world, target, &error)) << target;
            EXPECT_EQ(error.rfind("refused: " + target.string() + " is ", 0), 0u) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        }
    }
    for (const auto& [file, bytes] : kept) EXPECT_EQ(read(file), bytes) << file;
    EXPECT_EQ(names(profile), (std::vector<std::string>{"game_services.json", "settings.json", "sub"}));

    // A file that only starts like a picture is one; a new name is written.
    std::string error;
    const fs::path picture = dir.path / "picture.png";
    write(picture, std::string(kPngStart) + "an old picture");
    EXPECT_TRUE(eng::save_screenshot(world, picture, &error)) << error;
    EXPECT_GT(fs::file_size(picture), 4096u);
    EXPECT_TRUE(eng::save_screenshot(world, dir.path / "new.png", &error)) << error;
    EXPECT_TRUE(eng::save_screenshot(world, profile / "sub" / ".." / "fresh.png", &error)) << error;
    write(dir.path / "short.png", std::string(kPngStart).substr(0, 7));  // seven bytes of the eight
    EXPECT_FALSE(eng::save_screenshot(world, dir.path / "short.png", &error));
    EXPECT_EQ(read(dir.path / "short.png"), std::string(kPngStart).substr(0, 7));
}

TEST(ScreenshotSafety, TheStoreFilesAreRefusedHoweverTheyAreSpelled) {
    Folder dir;
    const fs::path profile = dir.path / "profile";
    fs::create_directories(profile);
    const fs::path store = profile / "prefs.sqlite";
    eng::World world;
    world.launch().kept_files = {store};
    for (const char* journal : {"-wal", "-shm", "-journal"})
        world.launch().kept_files.push_back(store.string() + journal);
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
        EXPECT_NE(error.find("refused: " + target.string() + " is "), std::string::npos) << target << ": " << error;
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
