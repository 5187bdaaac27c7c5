// The one atomic writer: its bytes are on disk before they take the
// target's name and the rename is on disk after; a target judged for a
// guarded write (a screenshot) that changes before the rename is not
// replaced, and a folder swapped for a link on the way changes nothing; the
// temporary files of writers killed mid-write are cleared at start only when
// their process is gone.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/file_atomic.hpp"
#include "scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Folder : enginetest::ScratchFolder {
    Folder() : ScratchFolder("idle_file_atomic") {}
};

void write(const fs::path& p, const std::string& bytes) { enginetest::write_bytes(p, bytes); }

std::string read(const fs::path& p) { return enginetest::read_bytes(p); }

std::vector<std::string> names(const fs::path& dir) { return enginetest::names_in(dir); }

// Every fsync while a test watches: what the descriptor names, and what the
// watched target held at that moment.
struct Synced {
    fs::path what;
    std::string target_then;
};
std::mutex g_watch_mutex;
bool g_watching = false;
fs::path g_watched;
std::vector<Synced> g_synced;

}  // namespace

// The real call, seen on its way: this test binary's fsync goes through here.
extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    {
        std::lock_guard lock(g_watch_mutex);
        if (g_watching) {
            std::error_code ec;
            const fs::path what = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
            g_synced.push_back({what, read(g_watched)});
        }
    }
    return real(fd);
}

namespace {

TEST(FileAtomic, TheBytesAreOnDiskBeforeTheirNameAndTheRenameAfter) {
    Folder dir;
    const fs::path target = dir.path / "cloud_slot.slot";
    write(target, "the stored slot");
    {
        std::lock_guard lock(g_watch_mutex);
        g_watching = true;
        g_watched = target;
        g_synced.clear();
    }
    std::string error;
    const bool ok = eng::write_file_atomic(target, "the new slot", error);
    std::vector<Synced> synced;
    {
        std::lock_guard lock(g_watch_mutex);
        g_watching = false;
        synced.swap(g_synced);
    }
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(synced.size(), 2u);
    // The temporary file beside the target, while the target still holds the old bytes ...
    EXPECT_EQ(synced[0].what.parent_path(), fs::canonical(dir.path));
    EXPECT_EQ(synced[0].what.filename().string().rfind("cloud_slot.slot." + std::to_string(::getpid()) + "-", 0), 0u)
        << synced[0].what;
    EXPECT_EQ(synced[0].target_then, "the stored slot");
    // ... then the folder, once the new bytes have the name.
    EXPECT_EQ(synced[1].what, fs::canonical(dir.path));
    EXPECT_EQ(synced[1].target_then, "the new slot");
    EXPECT_EQ(names(dir.path), std::vector<std::string>{"cloud_slot.slot"});
}

// Between the judging and the rename another program puts a file where none
// was, or another file where the judged one was: the write is refused and
// that file stays. A folder on the path swapped for a link to another
// folder after it was opened: the file goes where it was judged.
TEST(FileAtomic, AGuardedWriteReplacesOnlyWhatWasJudged) {
    Folder dir;
    const fs::path precious = dir.path / "settings.json";
    write(precious, "the player's settings");
    const auto swap_in = [&](const fs::path& target, auto change) {
        return [target, change](int, const struct stat&, const std::string&, const struct stat*) {
            change(target);
            return std::string();
        };
    };
    const auto hard_link = [&](const fs::path& target) {
        std::error_code ec;
        fs::remove(target, ec);
        fs::create_hard_link(precious, target);
    };
    write(dir.path / "picture.png", "a picture");
    for (const fs::path& target : {dir.path / "new.png", dir.path / "picture.png"}) {
        std::string error;
        EXPECT_FALSE(eng::write_file_atomic(target, "a screenshot", error, swap_in(target, hard_link))) << target;
        EXPECT_EQ(error, "refused: " + target.string() + " changed while the file was written");
        EXPECT_EQ(read(target), "the player's settings");
        EXPECT_EQ(read(precious), "the player's settings");
    }
    EXPECT_EQ(names(dir.path), (std::vector<std::string>{"new.png", "picture.png", "settings.json"}));

    fs::create_directories(dir.path / "shots");
    fs::create_directories(dir.path / "profile");
    const auto swap_folder = [&](const fs::path&) {
        fs::rename(dir.path / "shots", dir.path / "shots_before");
        fs::create_directory_symlink(dir.path / "profile", dir.path / "shots");
    };
    std::string error;
    const fs::path target = dir.path / "shots" / "settings.json";
    EXPECT_TRUE(eng::write_file_atomic(target, "a screenshot", error, swap_in(target, swap_folder))) << error;
    EXPECT_TRUE(fs::is_empty(dir.path / "profile"));
    EXPECT_EQ(read(dir.path / "shots_before" / "settings.json"), "a screenshot");
}

pid_t dead_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileAtomic, OnlyTheTemporariesOfGoneWritersAreCleared) {
    Folder dir;
    const std::string dead = std::to_string(dead_process());
    const std::string alive = std::to_string(::getpid());
    const std::vector<std::string> cleared = {
        "game_services.json." + dead + "-0.tmp",
        "game_services.json." + dead + "-17.tmp",
    };
    const std::vector<std::string> kept = {
        "game_services.json." + alive + "-0.tmp",  // a live writer's (this process)
        "game_services.json.1-3.tmp",              // init's: alive, and another user's when not root
        "notes.txt." + dead + "-0.tmp",            // no target of the caller's
        "game_services.json." + dead + "-01.tmp",  // not the writer's form
        "game_services.json." + dead + ".tmp",
        "game_services.json-" + dead + "-0.tmp",
        "game_services.json",
    };
    for (const auto& name : cleared) write(dir.path / name, "cut short");
    for (const auto& name : kept) write(dir.path / name, "keep");
    fs::create_directories(dir.path / ("game_services.json." + dead + "-2.tmp"));  // a folder is no writer's file
    const int removed =
        eng::remove_orphaned_temporaries(dir.path, [](std::string_view name) { return name == "game_services.json"; });
    EXPECT_EQ(removed, 2);
    std::vector<std::string> left = kept;
    left.push_back("game_services.json." + dead + "-2.tmp");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(names(dir.path), left);
    EXPECT_EQ(eng::remove_orphaned_temporaries(dir.path / "absent", [](std::string_view) { return true; }), 0);
}

}  // namespace
