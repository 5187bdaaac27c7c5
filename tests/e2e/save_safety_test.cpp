// What the binary keeps of a player's progress when a run ends early or
// the profile holds something odd: time away saved at once, a signal saves
// the lobby, broken content writes nothing, unreadable saves are kept byte
// for byte and told in the lobby, and a kept backup can be played again.

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "engine/log.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

using e2e::open_store;

std::string utc_stamp(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

TEST(E2eSaveSafety, TicketsEarnedAwayAreKeptByAShortRun) {
    e2e::TempDir profile;
    ASSERT_EQ(e2e::run_script(profile, "frames 5\n").exit_code, 0);  // the new game
    const std::string stamp = utc_stamp(std::time(nullptr) - 2000);
    // Set between runs: a run's own end stamps the time it ends.
    ASSERT_TRUE(open_store(profile)->set_string("TIME_SAVE", stamp));
    // Three seconds on the logo screen: the catch-up comes at 0.5 s, no lobby.
    const auto shortrun = e2e::run_script(profile, "wait 3\n");
    ASSERT_EQ(shortrun.exit_code, 0) << shortrun.err;
    const auto next = e2e::run_script(profile, "dump-save\n");
    const plat::Json r = e2e::dumped_json(next.out);
    ASSERT_TRUE(r.is_object()) << next.out;
    // 2,000 s away at 300 s a hunting ticket: more than the one a first frame gives.
    EXPECT_GE(r["OccupationTicket"].get<int>(), 2) << r["OccupationTicket"];
    EXPECT_GE(r["DefenseTicket"].get<int>(), 2) << r["DefenseTicket"];
}

TEST(E2eSaveSafety, SigtermDuringPlaySavesTheWalletAndTimers) {
    e2e::TempDir profile;
    const auto ready = profile.path() / "ready.png";
    // Tenth-second frames keep the run light beside the other tests.
    e2e::RunningGame game(
        {"--headless", "--debug", "--dt", "0.1", "--scene", "GamePlay", "--seconds", "100000", "--profile",
         profile.path().string(), "--script",
         profile
             .write("play.txt", "pref set autooff 1\nwait 20\nwallet\nscreenshot " + ready.string() + "\nwait 100000\n")
             .string()});
    ASSERT_TRUE(game.wait_for_file(ready));
    game.signal(SIGTERM);
    const auto r = game.finish();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("stopped by a signal"), std::string::npos) << r.err;
    // The frames the run played, and its gold at 20 s.
    const auto ran = r.err.rfind("ran ");
    ASSERT_NE(ran, std::string::npos) << r.err;
    const double seconds = std::stod(r.err.substr(ran + 4)) * 0.1;
    const auto at = r.out.find("wallet gold ");
    ASSERT_NE(at, std::string::npos) << r.out;
    const double gold_at_20 = std::stod(r.out.substr(at + 12));

    const auto next = e2e::run_script(profile, "dump-save\n");
    const plat::Json saved = e2e::dumped_json(next.out);
    ASSERT_TRUE(saved.is_object()) << next.out;
    // Saved as the run ended, not at the last 15 s autosave.
    EXPECT_NEAR(saved["Infor_Total_Playtime"].get<double>(), seconds, 0.15);
    EXPECT_GE(saved["Gold_New"].get<double>(), gold_at_20);
    EXPECT_GT(saved["OccupationTicket"].get<int>(), 0);
}

// A run that ends because its script or its frame count ran out ends as a
// player leaving does: the wallet earned since the last autosave (every 15 s)
// is saved, not only what that autosave held.
TEST(E2eSaveSafety, TheEndOfAScriptOrOfAFrameCountSavesTheWallet) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* script;
    };
    const Case cases[] = {
        {"script end", {"--dt", "0.1", "--scene", "GamePlay"}, "pref set autooff 1\nwait 10\nwallet\n"},
        {"frame count",
         {"--dt", "0.1", "--scene", "GamePlay", "--frames", "100"},
         "pref set autooff 1\nwait 9.5\nwallet\nwait 100000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempDir profile;
        const auto r = e2e::run_script(profile, c.script, c.args);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const auto at = r.out.find("wallet gold ");
        ASSERT_NE(at, std::string::npos) << r.out;
        const double gold = std::stod(r.out.substr(at + 12));
        EXPECT_GT(gold, 0.0);  // auto fire earned something since the first save
        const auto next = e2e::run_script(profile, "dump-save\n");
        const plat::Json saved = e2e::dumped_json(next.out);
        ASSERT_TRUE(saved.is_object()) << next.out;
        EXPECT_GE(saved["Gold_New"].get<double>(), gold);
        EXPECT_GT(saved["Infor_Total_Playtime"].get<double>(), 9.4);
    }
}

TEST(E2eSaveSafety, ABrokenTableLeavesAnEmptyProfileEmpty) {
    e2e::TempDir profile, content;
    for (const auto& t : DataTableManager::table_infos())
        std::filesystem::copy_file(std::filesystem::path(IDLE_SOURCE_DIR) / "content" / t.file,
                                   content.path() / t.file);
    { std::ofstream(content.path() / "Weapons.csv", std::ios::app) << "\nnot,a,row"; }
    const auto r = e2e::run_script(profile, "frames 30\n", {"--content", content.path().string()});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("content tables do not load"), std::string::npos) << r.err;
    auto store = open_store(profile);
    ASSERT_TRUE(store);
    const auto keys = store->keys();
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->empty()) << keys->size() << " entries";
}

TEST(E2eSaveSafety, EveryCorruptSaveKindIsBackedUpExactlyAndToldInTheLobby) {
    const auto key16 = [] {
        auto d = plat::md5("KODRAVELMU");
        return std::string(reinterpret_cast<const char*>(d.data()), d.size());
    }();
    std::string random_bytes(200, '\0');
    for (std::size_t i = 0; i < random_bytes.size(); ++i) random_bytes[i] = static_cast<char>(i * 53 + 11);
    const std::vector<std::pair<const char*, plat::PrefValue>> cases = {
        {"random bytes", random_bytes},
        {"Base64 of garbage", plat::base64_encode("no cipher text here")},
        {"no JSON", PlayerPrefsPro2::encrypt_text(key16, R"({"playerLevel":)")},
        {"non-string entry", 777},
    };
    const std::string entry = PlayerPrefsPro2::entry_name("gameData");
    for (const auto& [what, value] : cases) {
        e2e::TempDir profile;
        {
            auto store = open_store(profile);
            ASSERT_TRUE(store);
            if (const int* i = std::get_if<int>(&value)) store->set_int(entry, *i);
            else store->set_string(entry, std::get<std::string>(value));
        }
        const auto r = e2e::run_script(profile, "frames 30\n", {"--scene", "GamePlay"});
        ASSERT_EQ(r.exit_code, 0) << what << r.err;
        EXPECT_NE(r.err.find("notice shown: Your save could not be read. It was kept as a backup"), std::string::npos)
            << what << r.err;
        if (std::string_view(what) == "no JSON") {  // the cause and its place, to mend it by hand
            EXPECT_NE(r.err.find("a new game has started. \"gameData_unreadable_"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("malformed JSON at line 1, column 16"), std::string::npos) << r.err;
        }
        auto store = open_store(profile);
        ASSERT_TRUE(store);
        const auto keys = store->keys();
        ASSERT_TRUE(keys);
        int backups = 0;
        for (const std::string& k : *keys) {
            if (k.rfind("gameData_unreadable_", 0) != 0) continue;
            ++backups;
            EXPECT_EQ(store->get(k), value) << what;
        }
        EXPECT_EQ(backups, 1) << what;
        EXPECT_EQ(store->get_int("SAVE_BACKUP_NOTICE"), 0) << what;  // shown
    }
}

// A restore that reads no backup gives every backup's cause after its name,
// each escaped and bounded on its own: a long or hostile name does not cut
// off the place of a JSON error.
TEST(E2eSaveSafety, ARestoreThatReadsNoBackupGivesEveryCauseWithItsPlace) {
    const auto key16 = [] {
        auto d = plat::md5("KODRAVELMU");
        return std::string(reinterpret_cast<const char*>(d.data()), d.size());
    }();
    struct Backup {
        std::string key;
        std::string text;
        const char* place;
    };
    const std::vector<Backup> backups = {
        {"gameData_unreadable_100", "{\n \"gem\": NaN\n}", "at line 2, column 9"},
        {"gameData_unreadable_200_\x1b[31m" + std::string(300, 'x'), "{\"gem\":+5}", "at line 1, column 8"},
        {"gameData_newer_300", std::string(300, '[') + std::string(300, ']'), "256 levels at line 1, column 257"},
    };
    e2e::TempDir profile;
    {
        auto store = open_store(profile);
        ASSERT_TRUE(store);
        for (const Backup& b : backups)
            ASSERT_TRUE(store->set_string(b.key, PlayerPrefsPro2::encrypt_text(key16, b.text)));
    }
    const auto r = e2e::run_script(profile, "restore-backup\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("none of the 3 backups can be read"), std::string::npos) << r.err;
    for (const Backup& b : backups) {
        SCOPED_TRACE(b.place);
        const std::size_t name = r.err.find("\"" + eng::outside_text(b.key) + "\": ");
        ASSERT_NE(name, std::string::npos) << r.err;
        EXPECT_NE(r.err.find(b.place, name), std::string::npos) << r.err;
    }
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "escaped";
}

TEST(E2eSaveSafety, ARestoredBackupPlaysOn) {
    e2e::TempDir profile;
    GameData record = e2e::new_game_record();
    record.playerLevel = 31;
    record.gem = 777;
    record.playerName = "RESTOREDHERO";
    ASSERT_TRUE(e2e::store_save(profile, record));
    // A wrong passphrase set, one run, and set back.
    profile.write("settings.json", R"({"save_passphrase": "WRONGPASS"})");
    ASSERT_EQ(e2e::run_script(profile, "frames 5\n").exit_code, 0);
    std::filesystem::remove(profile.path() / "settings.json");
    const auto back = e2e::run_script(profile, "frames 5\ndump-save\n");
    ASSERT_EQ(back.exit_code, 0) << back.err;
    EXPECT_EQ(e2e::dumped_json(back.out)["playerLevel"], 0);

    const auto restored = e2e::run_script(profile, "restore-backup\ndump-save\n");
    ASSERT_EQ(restored.exit_code, 0) << restored.err;
    EXPECT_NE(restored.out.find("restore-backup: restored"), std::string::npos) << restored.out;
    EXPECT_EQ(e2e::dumped_json(restored.out)["playerLevel"], 31);

    const auto play =
        e2e::run_script(profile, "pref set autooff 1\nwait 16\ndump-save\n", {"--scene", "GamePlay", "--dt", "0.05"});
    ASSERT_EQ(play.exit_code, 0) << play.err;
    EXPECT_NE(play.err.find("Data Load"), std::string::npos);
    const plat::Json later = e2e::dumped_json(play.out);
    ASSERT_TRUE(later.is_object()) << play.out;
    EXPECT_GE(later["playerLevel"].get<int>(), 31);
    EXPECT_GE(later["gem"].get<int>(), 777);
    EXPECT_EQ(later["playerName"], "RESTOREDHERO");
    EXPECT_GT(later["Infor_KillMonster"].get<double>(), 0);  // it played, and the autosave kept it
    const auto again = e2e::run_script(profile, "dump-save\n");
    EXPECT_GT(e2e::dumped_json(again.out)["Infor_KillMonster"].get<double>(), 0);
}

}  // namespace
