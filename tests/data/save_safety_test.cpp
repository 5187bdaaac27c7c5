// The save keeper against a store that fails or holds what it cannot read:
// a read that fails is never "no save", a failed write keeps the last good
// save and is retried and told once, an unreadable save is backed up byte
// for byte (or, if it cannot be, left alone), and a backup can come back.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>

#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/crypto.hpp"
#include "prefs_fixture.hpp"

namespace {

// Another program holding the profile's database: BEGIN IMMEDIATE refuses
// our writes (after the store's wait). With the write-ahead log no program
// can lock out the store's reads; one that moves the table away while the
// game runs makes them fail (a changed layout).
struct OtherProgram {
    sqlite3* db = nullptr;
    OtherProgram(const std::filesystem::path& file, const char* begin) {
        EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    OtherProgram(const std::filesystem::path& file, const char* begin, const char* end) : OtherProgram(file, begin) {
        end_ = end;
    }
    ~OtherProgram() {
        sqlite3_exec(db, end_, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const char* end_ = "ROLLBACK";
};

struct Safety : PrefsFixture {
    std::string scene = "0_Logo";
    std::string passphrase = "KODRAVELMU";
    int ready = 0;
    std::vector<std::string> failures;
    eng::HookHandles filled;

    std::unique_ptr<DataManager> keeper() {
        DataManagerConfig c;
        c.ThisScene = "0_Logo";
        c.passphrase = passphrase;
        c.device_id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
        c.system_language = "English";
        auto k = std::make_unique<DataManager>(*prefs, c);
        DataManagerHooks& h = k->hooks();
        filled += h.scene_name.fill([this] { return scene; });
        filled += h.set_ready_flag.fill([this] { ++ready; });
        filled += h.fail_run.fill([this](const std::string& why) { failures.push_back(why); });
        k->creation();
        return k;
    }
    // The data managers of a run on this store, past their first frame.
    void boot_data(eng::World& world) {
        world.services().set<plat::PrefStore>(prefs.get());
        world.launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world.launch().profile_dir = dir;
        world.register_scene("0_Logo", [](eng::World&) {});
        world.build(data_boot::create_data_managers);
        world.load_scene_now("0_Logo");
        world.step(0.02f);
    }
    std::string entry() const { return PlayerPrefsPro2::entry_name(pref_keys::kGameData); }
    std::optional<plat::PrefValue> stored(const std::string& key) { return prefs->get(key); }
    std::optional<GameData> saved_record() {
        PlayerPrefsPro2 store(*prefs);
        store.Init(passphrase);
        return store.GetClass(pref_keys::kGameData);
    }
};

TEST_F(Safety, AStoreThatCannotBeReadIsNeverTakenForNoSave) {
    auto first = keeper();
    first->start();
    first->gameData.gem = 77;
    ASSERT_TRUE(first->SaveData());
    const auto before = stored(entry());
    first.reset();
    ready = 0;

    auto k = keeper();
    {
        OtherProgram other(dir / "prefs.db", "ALTER TABLE prefs RENAME TO prefs_elsewhere",
                           "ALTER TABLE prefs_elsewhere RENAME TO prefs");
        k->start();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("could not be read"), std::string::npos) << failures[0];
    EXPECT_TRUE(k->run_failed());
    EXPECT_EQ(ready, 0);
    // Nothing was made or written, and nothing will be.
    EXPECT_FALSE(k->SaveData());
    EXPECT_EQ(stored(entry()), before);
    EXPECT_TRUE(k->backup_keys().empty());
    EXPECT_EQ(saved_record()->gem, 77);
}

TEST_F(Safety, AFailedWriteKeepsTheLastGoodSaveIsToldOnceAndRetried) {
    auto k = keeper();
    k->start();
    k->gameData.gem = 5;
    ASSERT_TRUE(k->SaveData());
    const auto good = stored(entry());
    EXPECT_FALSE(k->has_pending_notice());
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        // The store itself: a refused write leaves the stored save as it was.
        PlayerPrefsPro2 store(*prefs);
        store.Init(passphrase);
        GameData other_record;
        other_record.gem = 1234;
        EXPECT_FALSE(store.SetClass(pref_keys::kGameData, other_record));
        EXPECT_EQ(stored(entry()), good);

        k->gameData.gem = 9;
        EXPECT_FALSE(k->SaveData());
        EXPECT_TRUE(k->last_save_failed());
        EXPECT_FALSE(k->last_save_error().empty());
        EXPECT_FALSE(k->SaveData());  // the next autosave tries again; told once
        EXPECT_EQ(stored(entry()), good);
    }
    EXPECT_EQ(k->take_pending_notice(), "Your progress could not be saved. The game will keep trying.");
    EXPECT_FALSE(k->has_pending_notice());
    EXPECT_EQ(saved_record()->gem, 5);
    EXPECT_TRUE(k->SaveData());
    EXPECT_FALSE(k->last_save_failed());
    EXPECT_EQ(saved_record()->gem, 9);
}

TEST_F(Safety, EveryKindOfUnreadableSaveIsBackedUpExactlyAndToldUntilShown) {
    const std::string key16 = [] {
        auto d = plat::md5("KODRAVELMU");
        return std::string(reinterpret_cast<const char*>(d.data()), d.size());
    }();
    std::string random_bytes(300, '\0');
    for (std::size_t i = 0; i < random_bytes.size(); ++i) random_bytes[i] = static_cast<char>(i * 97 + 13);
    const std::vector<std::pair<const char*, plat::PrefValue>> cases = {
        {"random bytes", random_bytes},
        {"Base64 of garbage", plat::base64_encode("garbage that is no cipher text at all")},
        {"no JSON", PlayerPrefsPro2::encrypt_text(key16, R"({"gem":)")},
        {"an int entry", 12345},
        {"a float entry", 0.1f},
    };
    for (const auto& [what, value] : cases) {
        prefs->remove_all();
        if (const int* i = std::get_if<int>(&value)) prefs->set_int(entry(), *i);
        else if (const float* f = std::get_if<float>(&value)) prefs->set_float(entry(), *f);
        else prefs->set_string(entry(), std::get<std::string>(value));
        auto k = keeper();
        k->start();
        ASSERT_FALSE(k->backup_key().empty()) << what;
        EXPECT_EQ(stored(k->backup_key()), value) << what;
        EXPECT_EQ(k->gameData.Skin_Ticket, 1) << what;  // a new game, saved
        EXPECT_TRUE(saved_record().has_value()) << what;
        EXPECT_TRUE(failures.empty()) << what;
    }
    // The run ended before the lobby: the next start tells it again, in the
    // player's language, until it has been shown.
    auto next = keeper();
    filled += next->hooks().text.fill([](int id) { return "text " + std::to_string(id); });
    next->start();
    ASSERT_TRUE(next->has_pending_notice());
    // The backup's name and its cause follow the player's text.
    const std::string told = next->take_pending_notice();
    EXPECT_TRUE(told.starts_with("text 3100 \"gameData_unreadable_")) << told;
    EXPECT_TRUE(told.ends_with("\": the save entry is a number, not a text")) << told;
    auto after = keeper();
    after->start();
    EXPECT_FALSE(after->has_pending_notice());
    // Two backups within one second never share an entry.
    for (int i = 0; i < 2; ++i) {
        prefs->set_string(entry(), "damaged " + std::to_string(i));
        keeper()->start();
    }
    const auto backups = after->backup_keys();
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(prefs->get_string(backups[1]), "damaged 0");
    EXPECT_EQ(prefs->get_string(backups[2]), "damaged 1");
}

TEST_F(Safety, AnUnreadableSaveThatCannotBeBackedUpIsLeftAndTheRunStops) {
    prefs->set_string(entry(), "not a save");
    auto k = keeper();
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        k->start();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("could not be kept as a backup"), std::string::npos) << failures[0];
    EXPECT_EQ(prefs->get_string(entry()), "not a save");
    EXPECT_TRUE(k->backup_keys().empty());
    EXPECT_FALSE(k->SaveData());
    EXPECT_EQ(prefs->get_string(entry()), "not a save");
    EXPECT_EQ(ready, 0);
}

TEST_F(Safety, SurroundingWhiteSpaceIsTheSameSave) {
    auto k = keeper();
    k->start();
    k->gameData.gem = 42;
    ASSERT_TRUE(k->SaveData());
    const std::string text = prefs->get_string(entry());
    for (const std::string& v : {text + "\n", text + "\r\n", " \t" + text + "\n\n"}) {
        prefs->set_string(entry(), v);
        auto again = keeper();
        again->start();
        EXPECT_TRUE(again->backup_key().empty());
        EXPECT_EQ(again->gameData.gem, 42);
    }
}

TEST_F(Safety, ABlankRecordIsNeverSaved) {
    scene = "GamePlay";  // not the new-game scene: no record is made
    auto k = keeper();
    k->start();
    EXPECT_FALSE(k->has_record());
    EXPECT_FALSE(k->SaveData());
    EXPECT_FALSE(prefs->has(entry()));
}

// A wrong passphrase set and set back: the player's save comes back.
TEST_F(Safety, RestoreBringsBackTheNewestBackupThatReads) {
    auto k = keeper();
    k->start();
    std::string message;
    EXPECT_FALSE(k->Restore_Backup(message));
    EXPECT_NE(message.find("no backup"), std::string::npos);
    k->gameData.playerLevel = 31;
    ASSERT_TRUE(k->SaveData());
    k.reset();

    passphrase = "WRONGPASS";
    keeper()->start();  // backup 1: the real save; a stop-gap game under the wrong passphrase
    passphrase = "KODRAVELMU";
    auto back = keeper();
    back->start();  // backup 2: the stop-gap game, unreadable now
    EXPECT_EQ(back->backup_keys().size(), 2u);
    EXPECT_EQ(back->gameData.playerLevel, 0);

    ASSERT_TRUE(back->Restore_Backup(message)) << message;
    EXPECT_EQ(back->gameData.playerLevel, 31);
    EXPECT_EQ(saved_record()->playerLevel, 31);
    EXPECT_EQ(back->backup_keys().size(), 1u);  // the unreadable stop-gap stays
    // The replaced save is kept aside too.
    auto all = prefs->keys();
    ASSERT_TRUE(all);
    EXPECT_EQ(std::count_if(all->begin(), all->end(),
                            [](const std::string& key) { return key.rfind(pref_keys::kReplacedSavePrefix, 0) == 0; }),
              1);
    auto later = keeper();
    later->start();
    EXPECT_EQ(later->gameData.playerLevel, 31);

    passphrase = "THIRDPASS";
    auto none = keeper();
    none->creation();
    EXPECT_FALSE(none->Restore_Backup(message));
    EXPECT_NE(message.find("passphrase"), std::string::npos) << message;
}

// The end of a run: leaving saves, and a run whose last save failed says
// so and fails.
TEST_F(Safety, ARunWhoseLastSaveFailedEndsFailed) {
    eng::World world;
    boot_data(world);
    DataManager* k = world.services().get<DataManager>();
    ASSERT_TRUE(k);
    k->gameData.gem = 3;
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        EXPECT_FALSE(data_boot::finish_run(world, true));
    }
    EXPECT_NE(saved_record()->gem, 3);
    EXPECT_FALSE(data_boot::finish_run(world, false));  // still the last save
    EXPECT_TRUE(data_boot::finish_run(world, true));
    EXPECT_EQ(saved_record()->gem, 3);
}

// Preference writes go through the store's writer: one refused by another
// program is kept and tried at each flush, and a run that ends with it
// still unwritten fails as a run whose last save failed does.
TEST_F(Safety, ARunWhoseLastPreferenceWriteFailedEndsFailed) {
    prefs->start_writer();
    eng::World world;
    boot_data(world);
    ASSERT_TRUE(data_boot::finish_run(world, true));
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        EXPECT_TRUE(prefs->set_int("Sound_Volume", 7));
        EXPECT_EQ(prefs->get_int("Sound_Volume"), 7);
        EXPECT_FALSE(data_boot::finish_run(world, false));
        EXPECT_EQ(prefs->unwritten_keys(), std::vector<std::string>{"Sound_Volume"});
    }
    EXPECT_TRUE(data_boot::finish_run(world, true));
    EXPECT_TRUE(prefs->unwritten_keys().empty());
    reopen();
    EXPECT_EQ(prefs->get_int("Sound_Volume"), 7);
}

// A store file of no bytes (a kill between its creation and its first
// write) starts a new game and says so in the lobby until it is shown.
TEST_F(Safety, AnEmptyStoreFileStartsANewGameAndIsTold) {
    prefs.reset();
    for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) std::filesystem::remove(dir / f);
    { std::ofstream(dir / "prefs.db", std::ios::binary); }
    ASSERT_EQ(std::filesystem::file_size(dir / "prefs.db"), 0u);
    reopen();
    ASSERT_TRUE(prefs->found_empty_file());
    {
        auto k = keeper();
        k->start();
        EXPECT_TRUE(k->has_record());
        EXPECT_TRUE(saved_record().has_value());
        EXPECT_EQ(ready, 1);
        EXPECT_TRUE(failures.empty());
    }
    // Not shown yet: told again by the next run, whose file is no longer empty.
    reopen();
    EXPECT_FALSE(prefs->found_empty_file());
    auto k = keeper();
    k->start();
    const std::string told = k->take_pending_notice();
    EXPECT_NE(told.find("save file was empty"), std::string::npos) << told;
    EXPECT_EQ(k->take_pending_notice(), "");
    reopen();
    auto after = keeper();
    after->start();
    EXPECT_EQ(after->take_pending_notice(), "");

    // A new profile (no file at all) is no empty file.
    prefs.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    reopen();
    EXPECT_FALSE(prefs->found_empty_file());
    auto fresh = keeper();
    fresh->start();
    EXPECT_EQ(fresh->take_pending_notice(), "");
}

// The log lines of a scope, kept for a test to read.
struct LogLines {
    std::vector<std::string> lines;
    eng::LogSink before;
    LogLines() {
        before = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            lines.push_back("[" + std::string(eng::log_level_name(level)) + "] " + std::string(text));
        });
    }
    ~LogLines() { eng::set_log_sink(before); }
    bool has(std::string_view a, std::string_view b = {}) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    }
};

// A save written by a newer version holds members this one does not know
// and longer arrays: kept exactly as stored before the first save here
// drops them, told once in the lobby with the backup's name, and brought
// back by a restore, which leaves the backup for that newer version.
TEST_F(Safety, ASaveFromANewerVersionIsKeptAsStoredToldOnceAndRestorable) {
    GameData base;
    base.apply_new_game_values();
    base.playerLevel = 40;
    plat::Json json = gamedata::to_json(base);
    json["Save_Version"] = 7;
    json["Future_Field\u202e"] = plat::Json::array({1, 2});
    plat::Json skins = json["Skin_Have"];
    while (skins.size() < 500) skins.push_back(3);
    json["Skin_Have"] = skins;
    PlayerPrefsPro2 store(*prefs);
    store.Init(passphrase);
    const std::string stored_text = PlayerPrefsPro2::encrypt_text(store.secret(), json.dump());
    ASSERT_TRUE(prefs->set_string(entry(), stored_text));

    LogLines log;
    auto k = keeper();
    k->start();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(k->gameData.playerLevel, 40);
    const auto backups = k->backup_keys();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].rfind(pref_keys::kNewerSavePrefix, 0), 0u) << backups[0];
    EXPECT_EQ(stored(backups[0]), plat::PrefValue(stored_text));
    EXPECT_TRUE(log.has("comes from a newer version", "Save_Version"));
    EXPECT_TRUE(log.has("comes from a newer version", "Future_Field\\u202e"));  // a member name is outside text
    EXPECT_TRUE(log.has("longer arrays: Skin_Have"));
    // A run cut short before this version's first save: the next start finds
    // the same text kept already and keeps it once.
    keeper()->start();
    EXPECT_EQ(k->backup_keys(), backups);
    // The next save is this version's record; the backup stays as it was.
    ASSERT_TRUE(k->SaveData());
    EXPECT_NE(stored(entry()), plat::PrefValue(stored_text));
    EXPECT_EQ(stored(backups[0]), plat::PrefValue(stored_text));

    // Told until shown, once, naming where it is kept.
    auto again = keeper();
    again->start();
    ASSERT_TRUE(again->has_pending_notice());
    const std::string told = again->take_pending_notice();
    EXPECT_NE(told.find("newer version"), std::string::npos) << told;
    EXPECT_NE(told.find(backups[0]), std::string::npos) << told;
    auto third = keeper();
    third->start();
    EXPECT_FALSE(third->has_pending_notice());
    EXPECT_EQ(again->backup_keys().size(), 1u);  // a save of this version is not kept again

    std::string message;
    ASSERT_TRUE(again->Restore_Backup(message)) << message;
    EXPECT_NE(message.find("newer version"), std::string::npos) << message;
    EXPECT_EQ(stored(backups[0]), plat::PrefValue(stored_text));
    // Stored at once as this version writes it, so a run killed right after
    // the restore does not find a newer save to keep a second time.
    EXPECT_NE(stored(entry()), plat::PrefValue(stored_text));
    ASSERT_TRUE(saved_record());
    EXPECT_EQ(saved_record()->playerLevel, 40);
    auto after_kill = keeper();
    after_kill->start();
    EXPECT_EQ(after_kill->gameData.playerLevel, 40);
    EXPECT_EQ(after_kill->backup_keys(), backups);
}

// The number in a backup's name may be longer than any integer: the order
// is by its value, whatever its length, and restore takes the newest.
TEST_F(Safety, BackupsOfAnyNumberLengthAreOrderedByTheirValue) {
    const std::string u = std::string(pref_keys::kUnreadableSavePrefix), n = std::string(pref_keys::kNewerSavePrefix);
    struct Case {
        std::string key;
        int level;
    };
    const std::vector<Case> cases = {
        {u + "9", 1},
        {u + "1000000000000000000", 2},     // 19 digits
        {n + "0099999999999999999999", 3},  // 20 digits after leading zeros
        {u + "99999999999999999999_2", 4},  // the same value, a later one of that second
        {u + "99999999999999999999_10", 5},
        {n + "123456789012345678901234567890", 6},  // 30 digits: the newest
    };
    PlayerPrefsPro2 store(*prefs);
    store.Init(passphrase);
    for (auto it = cases.rbegin(); it != cases.rend(); ++it) {  // stored out of order
        GameData r;
        r.apply_new_game_values();
        r.playerLevel = it->level;
        ASSERT_TRUE(prefs->set_string(it->key, store.GetStringData(pref_keys::kGameData, r)));
    }
    auto k = keeper();
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.key);
    EXPECT_EQ(k->backup_keys(), expected);
    std::string message;
    ASSERT_TRUE(k->Restore_Backup(message)) << message;
    EXPECT_EQ(k->gameData.playerLevel, 6);
    EXPECT_NE(message.find(cases.back().key), std::string::npos) << message;
}

// The commits appended to the write-ahead log at `wal` so far.
int wal_commits(const std::filesystem::path& wal) {
    std::ifstream in(wal, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t(static_cast<unsigned char>(b[at])) << 24) |
               (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 16) |
               (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 8) |
               std::uint32_t(static_cast<unsigned char>(b[at + 3]));
    };
    if (b.size() < 32) return 0;
    const std::uint32_t page = be32(8), salt1 = be32(16), salt2 = be32(20);
    int commits = 0;
    for (std::size_t at = 32; at + 24 + page <= b.size(); at += 24 + page) {
        if (be32(at + 8) != salt1 || be32(at + 12) != salt2) break;
        commits += be32(at + 4) != 0;  // a commit frame holds the database's size after it
    }
    return commits;
}

// A restore is one act: the replaced save kept aside, the backup taken off
// the list and the restored save stored land in one commit, with the
// store's writer and without it.
TEST_F(Safety, ARestoreCommitsAsOne) {
    for (const bool writer : {false, true}) {
        SCOPED_TRACE(writer ? "with the writer" : "without the writer");
        reopen();
        ASSERT_TRUE(prefs->remove_all());
        GameData r;
        r.apply_new_game_values();
        r.playerLevel = 12;
        PlayerPrefsPro2 store(*prefs);
        store.Init(passphrase);
        const std::string backup = std::string(pref_keys::kUnreadableSavePrefix) + "100";
        ASSERT_TRUE(prefs->set_string(backup, store.GetStringData(pref_keys::kGameData, r)));
        auto k = keeper();
        k->start();  // a new game, saved
        if (writer) prefs->start_writer();
        ASSERT_TRUE(prefs->flush());
        const int before = wal_commits(dir / "prefs.db-wal");
        std::string message;
        ASSERT_TRUE(k->Restore_Backup(message)) << message;
        EXPECT_EQ(wal_commits(dir / "prefs.db-wal"), before + 1);
        EXPECT_FALSE(prefs->has(backup));
        EXPECT_EQ(saved_record()->playerLevel, 12);
        auto all = prefs->keys();
        EXPECT_EQ(std::count_if(all->begin(), all->end(),
                                [](const std::string& key) { return key.starts_with(pref_keys::kReplacedSavePrefix); }),
                  1);
    }
}

// Another program holds the store as a save from a newer version loads: the
// copy waits with the writer, and neither the log nor the lobby names a
// backup before it is stored; once it is, both do, once.
TEST_F(Safety, ANewerSaveBackupIsNamedOnlyOnceItIsStored) {
    GameData base;
    base.apply_new_game_values();
    plat::Json json = gamedata::to_json(base);
    json["Save_Version"] = 7;
    PlayerPrefsPro2 store(*prefs);
    store.Init(passphrase);
    ASSERT_TRUE(prefs->set_string(entry(), PlayerPrefsPro2::encrypt_text(store.secret(), json.dump())));
    prefs->start_writer();
    LogLines log;
    auto k = keeper();
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        k->start();
        EXPECT_TRUE(failures.empty());
        prefs->settle();  // the writer tried, and was refused
        k->collect_save_results();
        EXPECT_FALSE(log.has("kept as")) << "not stored yet";
        EXPECT_FALSE(k->has_pending_notice());
    }
    ASSERT_TRUE(prefs->flush());
    k->collect_save_results();
    EXPECT_TRUE(log.has("comes from a newer version", "kept as"));
    ASSERT_TRUE(k->has_pending_notice());
    EXPECT_NE(k->take_pending_notice().find(pref_keys::kNewerSavePrefix), std::string::npos);
    EXPECT_FALSE(k->has_pending_notice());
}

// The notice's backup name is the player's to edit: escaped and capped.
TEST_F(Safety, TheNewerSaveNoticeEscapesAndCapsTheBackupName) {
    ASSERT_TRUE(
        prefs->set_string(pref_keys::kSaveNewerNotice, "gameData_newer_1\x1b[2J\n" + std::string(1 << 20, 'k')));
    auto k = keeper();
    k->start();
    ASSERT_TRUE(k->has_pending_notice());
    const std::string told = k->take_pending_notice();
    EXPECT_EQ(told.find('\x1b'), std::string::npos);
    EXPECT_EQ(told.find('\n'), std::string::npos);
    EXPECT_LT(told.size(), 1000u);
}

// A member the save lacks takes its default, and the log names it.
TEST_F(Safety, AMissingMemberIsNamedInTheLog) {
    GameData base;
    base.apply_new_game_values();
    plat::Json json = gamedata::to_json(base);
    json.erase("gem");
    json.erase("Skin_Lv");
    PlayerPrefsPro2 store(*prefs);
    store.Init(passphrase);
    ASSERT_TRUE(prefs->set_string(entry(), PlayerPrefsPro2::encrypt_text(store.secret(), json.dump())));
    LogLines log;
    auto k = keeper();
    k->start();
    EXPECT_TRUE(log.has("no member for", "gem"));
    EXPECT_TRUE(log.has("no member for", "Skin_Lv"));
    EXPECT_TRUE(k->backup_keys().empty());
    EXPECT_FALSE(k->has_pending_notice());
}

// Without the writer the backup is a direct write: refused by another
// program, the newer save is left in place, not loaded, and the run stops.
TEST_F(Safety, ANewerSaveThatCannotBeKeptIsLeftAndTheRunStops) {
    GameData base;
    base.apply_new_game_values();
    plat::Json json = gamedata::to_json(base);
    json["Save_Version"] = 7;
    PlayerPrefsPro2 store(*prefs);
    store.Init(passphrase);
    const std::string text = PlayerPrefsPro2::encrypt_text(store.secret(), json.dump());
    ASSERT_TRUE(prefs->set_string(entry(), text));
    auto k = keeper();
    {
        OtherProgram other(dir / "prefs.db", "BEGIN IMMEDIATE");
        k->start();
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("newer version"), std::string::npos) << failures[0];
    EXPECT_FALSE(k->SaveData());
    EXPECT_EQ(stored(entry()), plat::PrefValue(text));
}

}  // namespace
