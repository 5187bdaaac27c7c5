// Weapon rewards waiting for the lobby, in the binary: what a scripted run
// shows of their flight does not depend on the store's writer (another
// program holding the store stalls it), and at every write the game makes,
// what a kill would leave holds each weapon once, waiting or owned.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "foreign_lock.hpp"
#include "platform/prefs.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPassphrase = "KODRAVELMU";  // the shipped default of "save_passphrase"

// A new game with two weapon rewards waiting, with room in the inventory.
void prepare(const e2e::TempDir& profile) {
    ASSERT_TRUE(e2e::store_save(profile, e2e::new_game_record()));
    auto store = e2e::open_store(profile);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->set_string(pref_keys::kRewardWeaponWait, "5,6"));
}

using e2e::ForeignLock;

// The same save, seed and script, with the writer free and with it held up
// for the whole run: the same bytes, and the drones do fly.
TEST(E2eRewardFlight, TheDroneScriptPrintsTheSameBytesWhateverTheStoresWriterDoes) {
    const std::string script = "wait 1\ndrone\nwait 1\ndrone\nwait 3\ndrone\nwait 10\ndrone\n";
    const std::vector<std::string> lobby = {"--scene", "GamePlay", "--seed", "1"};
    std::vector<std::string> outs;
    for (const bool locked : {false, false, true}) {
        SCOPED_TRACE(locked ? "writer held up" : "writer free");
        e2e::TempDir profile;
        prepare(profile);
        std::optional<ForeignLock> lock;
        if (locked) lock.emplace(profile);
        const auto r = e2e::run_script(profile, script, lobby);
        // Held up to the end, the last save cannot be stored: the run fails, as it must.
        EXPECT_EQ(r.exit_code, locked ? 1 : 0) << r.err;
        outs.push_back(r.out);
    }
    EXPECT_NE(outs[0].find("supply drone"), std::string::npos) << outs[0];
    for (std::size_t i = 1; i < outs.size(); ++i) EXPECT_EQ(outs[i], outs[0]) << "run " << i;
}

// The copies of weapon `w` the profile copy at `dir` holds: in the stored
// save's inventory plus in the stored waiting list. -1 when unreadable.
int granted(const fs::path& dir, int w) {
    std::string error;
    auto store = plat::PrefStore::open(dir / "prefs.sqlite", error);
    if (!store) return -1;
    PlayerPrefsPro2 save(*store);
    save.Init(kPassphrase);
    const auto record = save.GetClass(pref_keys::kGameData, &error);
    if (!record) return -1;
    int n = 0;
    for (std::size_t slot = 1; slot < record->Weapon_Inven.size(); ++slot) n += record->Weapon_Inven[slot] == w;
    const std::string list = "," + store->get_string(pref_keys::kRewardWeaponWait) + ",";
    const std::string word = "," + std::to_string(w) + ",";
    for (std::size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1)) ++n;
    return n;
}

// The lobby plays through the rewards' whole flight (drones, pickups, their
// credit, the saves after); at each write to the store's log the game is
// stopped, every thread at once, and the files are copied as a kill would
// leave them. Each copy holds each weapon exactly once.
TEST(E2eRewardFlight, AKillAtAnyWriteLeavesEachWaitingWeaponWaitingOrOwnedOnce) {
    e2e::TempDir profile, copies;
    prepare(profile);
    ASSERT_EQ(granted(profile.path(), 5), 1);
    const int fd = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    inotify_add_watch(fd, profile.path().c_str(), IN_MODIFY);
    e2e::RunningGame game({"--headless", "--dt", "0.1", "--scene", "GamePlay", "--profile", profile.path().string(),
                           "--script", profile.write("play.txt", "wait 60\n").string()});
    const fs::path wal = profile.path() / "prefs.sqlite-wal";
    std::vector<fs::path> taken;
    std::uintmax_t last_size = 0;
    alignas(inotify_event) char buf[8192];
    // Until it has exited (looked at without reaping it, which finish() does).
    const auto running = [&] {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(game.pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(200);
    while (running() && taken.size() < 400 && std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        bool log_written = false;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->len && std::string(e->name) == "prefs.sqlite-wal") log_written = true;
        }
        if (!log_written) continue;
        game.signal(SIGSTOP);
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(wal, ec);
        if (!ec && size != last_size) {
            last_size = size;
            const fs::path to = copies.path() / std::to_string(taken.size());
            fs::create_directories(to);
            fs::copy_file(profile.path() / "prefs.sqlite", to / "prefs.sqlite", ec);
            fs::copy_file(wal, to / "prefs.sqlite-wal", ec);
            if (!ec) taken.push_back(to);
        }
        game.signal(SIGCONT);
    }
    ::close(fd);
    const auto end = game.finish();
    ASSERT_EQ(end.exit_code, 0) << end.err;
    EXPECT_GE(taken.size(), 3u) << "too few writes were caught";
    int waiting_seen = 0, owned_seen = 0;
    for (const fs::path& at : taken) {
        SCOPED_TRACE(at.filename().string());
        for (int w : {5, 6}) EXPECT_EQ(granted(at, w), 1) << "weapon " << w;
        std::string error;
        auto store = plat::PrefStore::open(at / "prefs.sqlite", error);
        ASSERT_TRUE(store) << error;
        (store->has(pref_keys::kRewardWeaponWait) ? waiting_seen : owned_seen) += 1;
    }
    EXPECT_EQ(granted(profile.path(), 5), 1);
    EXPECT_EQ(granted(profile.path(), 6), 1);
    {
        auto store = e2e::open_store(profile);
        ASSERT_TRUE(store);
        EXPECT_FALSE(store->has(pref_keys::kRewardWeaponWait)) << "credited by the end of the run";
    }
    EXPECT_GT(waiting_seen, 0);
    EXPECT_GT(owned_seen, 0);
}

}  // namespace
