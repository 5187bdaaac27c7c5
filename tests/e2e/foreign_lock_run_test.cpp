// The binary against a profile another program holds or a save a newer
// version wrote: waiting weapon rewards are granted once over runs whatever
// the lock does, a run that could not store their credit fails, and a newer
// save is kept exactly as stored, told in the lobby and can come back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "data/PlayerPrefsPro2.hpp"
#include "data/PrefKeys.hpp"
#include "foreign_lock.hpp"
#include "platform/prefs.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

using e2e::ForeignLock;
using e2e::open_store;

// Weapon `w` in the inventory of a dumped save.
int held(const plat::Json& save, int w) {
    int n = 0;
    for (const auto& v : save["Weapon_Inven"])
        if (v.get<int>() == w) ++n;
    return n;
}

// Weapon `w` as granted so far: held, or still waiting in the stored list
// for the next lobby (never both).
int granted(const e2e::TempDir& profile, const plat::Json& save, int w) {
    int n = held(save, w);
    auto store = open_store(profile);
    if (!store) return -1;
    const std::string list = "," + store->get_string(pref_keys::kRewardWeaponWait) + ",";
    for (std::size_t at = list.find("," + std::to_string(w) + ","); at != std::string::npos;
         at = list.find("," + std::to_string(w) + ",", at + 1))
        ++n;
    return n;
}

plat::Json saved(const e2e::TempDir& profile) {
    const auto r = e2e::run_script(profile, "dump-save\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return e2e::dumped_json(r.out);
}

// Two weapon rewards wait for the lobby, with room in the inventory.
void prepare(const e2e::TempDir& profile) {
    ASSERT_TRUE(e2e::store_save(profile, e2e::new_game_record()));
    auto store = open_store(profile);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->set_string(pref_keys::kRewardWeaponWait, "5,6"));
}

const std::vector<std::string> kLobby = {"--scene", "GamePlay", "--dt", "0.1"};

// Free lobby runs until no reward waits, each granted once at every step. A
// run that ends before a reward is credited leaves it waiting for the next
// lobby.
void play_until_granted(const e2e::TempDir& profile, const plat::Json& before) {
    for (int run = 0; run < 4; ++run) {
        const auto r = e2e::run_script(profile, "wait 60\n", kLobby);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const plat::Json now = saved(profile);
        ASSERT_TRUE(now.is_object());
        for (int w : {5, 6}) ASSERT_EQ(granted(profile, now, w), held(before, w) + 1) << "weapon " << w;
        auto store = open_store(profile);
        ASSERT_TRUE(store);
        if (!store->has(pref_keys::kRewardWeaponWait)) return;
    }
    ADD_FAILURE() << "the rewards still wait after four lobbies";
}

// The lobby starts while another program holds the store, which lets go
// later in the run: the rewards fly, leave the list with the save that
// credits them once the lock goes, the run ends well, and the next run
// grants nothing again.
TEST(E2eForeignLock, WaitingWeaponRewardsUnderALockHeldAtTheStartAreGrantedOnce) {
    e2e::TempDir profile;
    prepare(profile);
    const plat::Json before = saved(profile);
    ASSERT_TRUE(before.is_object());
    const auto started = profile.path() / "started.png";
    std::optional<std::string> list_after;
    e2e::RunResult first;
    {
        ForeignLock lock(profile);
        e2e::RunningGame game(
            {"--headless", "--dt", "0.1", "--scene", "GamePlay", "--seconds", "100000", "--profile",
             profile.path().string(), "--script",
             profile.write("play.txt", "wait 5\nscreenshot " + started.string() + "\nwait 100000\n").string()});
        ASSERT_TRUE(game.wait_for_file(started));
        EXPECT_EQ(lock.stored(pref_keys::kRewardWeaponWait), std::optional<std::string>("5,6"));
        lock.release();
        // Until the credited rewards' save takes them off the stored list.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        sqlite3* db = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2((profile.path() / "prefs.sqlite").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        for (;;) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = CAST('Reward_Weapon_Wait' AS BLOB)", -1, &s,
                               nullptr);
            const bool gone = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_int(s, 0) == 0;
            sqlite3_finalize(s);
            if (gone || std::chrono::steady_clock::now() > until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        sqlite3_close(db);
        game.signal(SIGTERM);
        first = game.finish();
    }
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const plat::Json after_first = saved(profile);
    ASSERT_TRUE(after_first.is_object());
    for (int w : {5, 6}) EXPECT_EQ(granted(profile, after_first, w), held(before, w) + 1) << "weapon " << w;
    play_until_granted(profile, before);
}

// A run that never could store the rewards' credit fails, keeps the list,
// grants nothing; the next free run grants each reward once.
TEST(E2eForeignLock, ARunThatCouldNotStoreTheRemovalFailsAndTheNextGrantsOnce) {
    e2e::TempDir profile;
    prepare(profile);
    const plat::Json before = saved(profile);
    ASSERT_TRUE(before.is_object());
    {
        ForeignLock lock(profile);
        const auto locked = e2e::run_script(profile, "wait 10\n", kLobby);
        EXPECT_EQ(locked.exit_code, 1) << locked.err;
        EXPECT_EQ(lock.stored(pref_keys::kRewardWeaponWait), std::optional<std::string>("5,6"));
    }
    const plat::Json after_locked = saved(profile);
    ASSERT_TRUE(after_locked.is_object());
    for (int w : {5, 6}) EXPECT_EQ(held(after_locked, w), held(before, w)) << "weapon " << w;
    play_until_granted(profile, before);
}

// A save with members this build does not know and longer arrays: kept as
// stored before this build saves over it, told once in the lobby with the
// backup's name, and restore-backup brings it back unchanged.
TEST(E2eNewerSave, ASaveFromANewerBuildIsKeptToldAndRestorable) {
    e2e::TempDir profile;
    plat::Json save = e2e::booted_save_json(profile);
    ASSERT_TRUE(save.is_object());
    save["Save_Version"] = 12;
    save["A_Future_Field"] = plat::Json::object({{"kept", true}});
    for (const char* field : {"Skin_Have", "Weapon_Inven"}) {
        plat::Json a = save[field];
        while (a.size() < 500) a.push_back(static_cast<int>(a.size() % 7));
        save[field] = a;
    }
    ASSERT_TRUE(e2e::store_save_json(profile, save));
    const std::string entry = PlayerPrefsPro2::entry_name(pref_keys::kGameData);
    std::string stored;
    {
        auto store = open_store(profile);
        ASSERT_TRUE(store);
        stored = store->get_string(entry);
    }
    ASSERT_FALSE(stored.empty());

    const auto lobby = e2e::run_script(profile, "wait 20\n", kLobby);
    ASSERT_EQ(lobby.exit_code, 0) << lobby.err;
    EXPECT_NE(lobby.err.find("notice shown: Your save comes from a newer version of the game."), std::string::npos)
        << lobby.err;
    EXPECT_NE(lobby.err.find("Save_Version"), std::string::npos) << lobby.err;
    std::string backup;
    {
        auto store = open_store(profile);
        ASSERT_TRUE(store);
        const auto keys = store->keys();
        ASSERT_TRUE(keys);
        for (const std::string& k : *keys)
            if (k.rfind(pref_keys::kNewerSavePrefix, 0) == 0) backup = k;
        ASSERT_FALSE(backup.empty());
        EXPECT_EQ(store->get_string(backup), stored);
        EXPECT_NE(store->get_string(entry), stored);  // this build's save since
    }
    EXPECT_NE(lobby.err.find("notice shown: Your save comes from a newer version of the game. It is kept unchanged "
                             "as the backup \"" +
                             backup + "\""),
              std::string::npos)
        << lobby.err;
    // Told once.
    const auto next = e2e::run_script(profile, "wait 5\n", kLobby);
    ASSERT_EQ(next.exit_code, 0) << next.err;
    EXPECT_EQ(next.err.find("newer version"), std::string::npos) << next.err;

    // Restored, it plays on in this build as far as this build reads it; the
    // backup stays for the newer build.
    const auto restored = e2e::run_script(profile, "restore-backup\ndump-save\n");
    ASSERT_EQ(restored.exit_code, 0) << restored.err;
    EXPECT_NE(restored.out.find("restore-backup: restored \"" + backup + "\""), std::string::npos) << restored.out;
    const plat::Json back = e2e::dumped_json(restored.out);
    ASSERT_TRUE(back.is_object()) << restored.out;
    EXPECT_EQ(back["Skin_Have"][5], save["Skin_Have"][5]);
    auto store = open_store(profile);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get_string(backup), stored);
}

}  // namespace
