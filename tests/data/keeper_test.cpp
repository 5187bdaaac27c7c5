/*
 * Drives DataManager through new games, unreadable saves, daily resets and cloud copies, on a
 * preference store supplied by the fixture. Keeper builds managers whose hooks report into its
 * fields; Cloud adds a local game service and a GPC_SaveLoad on top. Cloud work is asynchronous: a
 * call only asks, the service answers in poll, and a copy's result reaches its hook once the
 * manager's save results have been collected. Sign-in comes first, then opening the slot, then
 * saving or loading, with a frame between the steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/PrefKeys.hpp"
#include "platform/json.hpp"
#include "prefs_fixture.hpp"

namespace {

// Fixture whose fields stand for the game around the manager. A test sets scene and narrow before
// starting a keeper, and reads ready, loads and event_cleared afterwards.
struct Keeper : PrefsFixture {
    std::string scene = "0_Logo";
    int ready = 0;
    bool narrow = false;
    std::vector<std::string> loads;
    int event_cleared = 0;

    // ThisScene equals the fixture's default scene, so a keeper started without further setup is
    // in the scene where a new game is made. The last group of device_id becomes the new player's
    // name.
    DataManagerConfig config(const std::string& language = "Korean") {
        DataManagerConfig c;
        c.ThisScene = "0_Logo";
        c.passphrase = "KODRAVELMU";
        c.device_id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
        c.system_language = language;
        return c;
    }
    // Holds the hook handles in the fixture, so they last as long as the test.
    eng::HookHandles filled;
    void fill_hooks(DataManagerHooks& h) {
        filled += h.scene_name.fill([this] { return scene; });
        filled += h.set_ready_flag.fill([this] { ++ready; });
        filled += h.screen_is_narrow.fill([this] { return narrow; });
        filled += h.load_scene.fill([this](const std::string& s) { loads.push_back(s); });
        filled += h.clear_event_switches.fill([this] { ++event_cleared; });
        // A constant in place of chance, so that CheckID gives a known id.
        filled += h.random_int.fill([](int, int) { return 4711; });
    }
    // Fills the hooks before creation() so they are in place when the manager first runs. start()
    // is left to the caller, as some tests need a manager that has not loaded or stored a record.
    // Two keepers from one test share the same prefs, so the second sees what the first saved.
    std::unique_ptr<DataManager> keeper(const std::string& language = "Korean") {
        auto k = std::make_unique<DataManager>(*prefs, config(language));
        fill_hooks(k->hooks());
        k->creation();
        return k;
    }
};

TEST_F(Keeper, FirstRunInItsSceneBuildsAndStoresTheNewGame) {
    narrow = true;
    auto k = keeper();
    k->start();
    GameData expected;
    expected.apply_new_game_values();
    // The last group of the device id, a5b4c3d2e1f0, in upper case.
    expected.playerName = "A5B4C3D2E1F0";
    EXPECT_TRUE(k->gameData == expected);
    EXPECT_EQ(prefs->get_int("NowMat_State"), 1);
    EXPECT_EQ(prefs->get_int("FrameSet"), 0);
    EXPECT_EQ(prefs->get_int("WideCam"), 2);
    // Index 1 is Korean, the default language of keeper().
    EXPECT_EQ(prefs->get_int("Language"), 1);
    EXPECT_TRUE(k->store().HasKey("gameData"));
    EXPECT_EQ(ready, 1);

    // A later start loads the same record.
    auto again = keeper();
    again->start();
    EXPECT_TRUE(again->gameData == expected);
}

TEST_F(Keeper, FirstRunElsewhereStoresNothing) {
    // Differs from the configured ThisScene, so with no save present start() leaves a default
    // record and writes nothing, but still raises the ready flag.
    scene = "GamePlay";
    auto k = keeper();
    k->start();
    EXPECT_TRUE(k->gameData == GameData{});
    EXPECT_FALSE(k->store().HasKey("gameData"));
    EXPECT_EQ(ready, 1);
}

TEST_F(Keeper, UnreadableSaveIsKeptAsBackupAndNeverOverwritten) {
    std::string bad = "not a save at all";
    // Written straight into prefs under the store's entry name, going round the store's own
    // encoding, so start() finds an entry it cannot read.
    prefs->set_string(PlayerPrefsPro2::entry_name("gameData"), bad);
    scene = "GamePlay";  // even outside the new-game scene
    auto k = keeper();
    k->start();
    ASSERT_FALSE(k->backup_key().empty());
    // The backup holds the original text unchanged, while the entry itself now holds a readable
    // new game.
    EXPECT_EQ(prefs->get_string(k->backup_key()), bad);
    EXPECT_EQ(k->gameData.Skin_Ticket, 1);  // a new game, saved
    EXPECT_TRUE(k->store().GetClass("gameData").has_value());
    EXPECT_TRUE(k->has_pending_notice());
    EXPECT_FALSE(k->take_pending_notice().empty());
    EXPECT_FALSE(k->has_pending_notice());  // told once
    EXPECT_EQ(ready, 1);
}

TEST_F(Keeper, LanguageMapping) {
    // Chinese without a script counts as simplified, and a language not supported falls back to 0,
    // the index of English.
    const std::pair<const char*, int> cases[] = {
        {"English", 0},
        {"Korean", 1},
        {"Japanese", 2},
        {"Chinese", 3},
        {"ChineseSimplified", 3},
        {"ChineseTraditional", 4},
        {"French", 5},
        {"Spanish", 6},
        {"German", 7},
        {"Portuguese", 8},
        {"Russian", 9},
        {"Italian", 0},
        {"Unknown", 0},
    };
    // The keepers share one prefs store, so an index must really be written: Italian comes after
    // Russian's 9 and has to replace it with 0.
    for (auto [name, index] : cases) {
        auto k = keeper(name);
        k->CheckLanguage();
        EXPECT_EQ(prefs->get_int("Language"), index) << name;
    }
}

TEST_F(Keeper, PlayTimeSevenDayAndEventRules) {
    auto k = keeper();
    k->start();
    k->update(0.5f);
    k->update(0.0f);
    EXPECT_EQ(k->gameData.Infor_Total_Playtime, 0.5);
    EXPECT_EQ(k->gameData.Delay_Stream_Cloud, 0.5f);
    EXPECT_EQ(k->gameData.Delay_Stream_7Day, 0.5f);
    // The first update after a resume is left out of the session's play time: it stays at 0.5
    // instead of becoming 0.8.
    k->on_app_resumed();
    k->update(0.3f);
    EXPECT_EQ(k->Infor_PlayTime_Ins, 0.5);

    // Until First_D7 is set the delay does not matter. Once it is set, the delay must be more than
    // 60: exactly 60 is refused and 60.01 accepted.
    EXPECT_TRUE(k->Check_Can_Get_7day());
    k->gameData.First_D7 = true;
    k->gameData.Delay_Stream_7Day = 60.0f;
    EXPECT_FALSE(k->Check_Can_Get_7day());
    k->gameData.Delay_Stream_7Day = 60.01f;
    EXPECT_TRUE(k->Check_Can_Get_7day());

    prefs->set_int("EVENT1", 2);
    // The limit is 172800 seconds, which is 48 hours, and it is inclusive: one second less leaves
    // EVENT1 and the switches alone.
    k->Infor_PlayTime_Ins = 172799.0;
    k->Check_Delete_Event();
    EXPECT_EQ(prefs->get_int("EVENT1"), 2);
    EXPECT_EQ(event_cleared, 0);
    k->Infor_PlayTime_Ins = 172800.0;
    k->Check_Delete_Event();
    EXPECT_EQ(prefs->get_int("EVENT1"), 0);
    EXPECT_EQ(event_cleared, 1);
}

TEST_F(Keeper, DailyResetAndIds) {
    auto k = keeper();
    auto& g = k->gameData;
    g.Quest_Daily_Value.fill(3);
    g.Quest_Daily_End.fill(true);
    // Set to 1 throughout so the check below can show the reset's exact range: entries 5 to 12 go
    // to 0, while 0 to 4 and 13 to 19 keep their 1.
    g.INAPP.fill(1);
    g.Cloud_Load_Today = 4;
    g.Now_Use_Ticket_Daily.fill(2);
    g.TICKET_DAILY_BUYED.fill(2);
    g.Oneday_Shop_Buyed.fill(true);
    k->Reset_All_Daily_Quest();
    // A value-initialised object of the field's own type, so the comparison covers the whole array
    // whatever its length.
    EXPECT_EQ(g.Quest_Daily_Value, decltype(g.Quest_Daily_Value){});
    EXPECT_EQ(g.Quest_Daily_End, decltype(g.Quest_Daily_End){});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(g.INAPP[i], (i >= 5 && i <= 12) ? 0 : 1) << i;
    EXPECT_EQ(g.Cloud_Load_Today, 0);
    EXPECT_EQ(g.Oneday_Shop_Buyed, decltype(g.Oneday_Shop_Buyed){});

    // The 4711 comes from the random_int hook; the id is also stored under USERID.
    EXPECT_EQ(k->CheckID(), "4711Player");
    EXPECT_EQ(prefs->get_string("USERID"), "4711Player");
}

TEST_F(Keeper, DeleteAllLeavesAFreshNewGame) {
    auto k = keeper();
    k->start();
    k->gameData.playerLevel = 50;
    // A preference outside the save record, to show that the whole store is wiped and not just the
    // record.
    prefs->set_int("autooff", 1);
    k->DeleteAllData_Debug();
    EXPECT_FALSE(prefs->has("autooff"));
    EXPECT_EQ(k->gameData.playerLevel, 0);
    EXPECT_EQ(k->gameData.Skin_Ticket, 1);
    EXPECT_TRUE(k->gameData.playerName.has_value());
    auto stored = k->store().GetClass("gameData");
    ASSERT_TRUE(stored);
    // The new game is saved as part of the reset, so memory and store agree before the scene is
    // loaded again.
    EXPECT_TRUE(*stored == k->gameData);
    EXPECT_EQ(loads, std::vector<std::string>{"0_Logo"});
}

// Cloud save and load through the local stand-in.
struct Cloud : Keeper {
    // The folder that holds the cloud slots. Services with different profiles see the same slots
    // when they are given the same folder.
    std::filesystem::path shared;
    std::unique_ptr<plat::LocalGameServices> services;
    // Built on *services and declared after it, so it is destroyed first.
    std::unique_ptr<GPC_SaveLoad> gpc;
    int saved = 0, save_errors = 0, load_errors = 0;
    std::vector<std::string> loaded;

    // The base SetUp goes first, because the paths and services here are built on dir.
    void SetUp() override {
        Keeper::SetUp();
        shared = dir / "shared";
        make_services(false);
    }
    // The clock is fixed so that the saved-time text can be compared exactly.
    void make_services(bool fail_sign_in) {
        plat::LocalGameServices::Options o;
        o.profile_dir = dir;
        o.shared_dir = shared;
        o.sign_in_fails = fail_sign_in;
        o.now_unix = [] { return int64_t{1709622489}; };
        services = std::make_unique<plat::LocalGameServices>(o);
        gpc = std::make_unique<GPC_SaveLoad>(*services, "My_Saved_Game");
        GpcHooks& h = gpc->hooks();
        filled += h.saveend.fill([this] { ++saved; });
        filled += h.saveend_error.fill([this] { ++save_errors; });
        filled += h.loadend.fill([this](const std::string& s) { loaded.push_back(s); });
        filled += h.loadend_error.fill([this] { ++load_errors; });
        filled += h.debug.fill([](const std::string&) {});
    }
    // The keeper whose saves' answers a frame takes (as the game's does each frame).
    DataManager* playing = nullptr;
    // Polls first, so service answers are in before the keeper's save results are taken. With
    // playing unset, a save's result is not collected and the save hooks stay silent; set it
    // before counting on saved or save_errors.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            services->poll();
            if (playing) playing->collect_save_results();
        }
    }
    // A started keeper, signed in, with the cloud slot open.
    std::unique_ptr<DataManager> keeper_with_open_slot() {
        auto k = keeper();
        k->set_cloud(gpc.get());
        k->start();
        // Returning k moves the unique_ptr and not the manager, so this pointer stays good for as
        // long as the caller holds the result.
        playing = k.get();
        // Sign-in has to be answered before the slot can be opened, hence one frame after each
        // request.
        gpc->Init();
        frames(1);
        gpc->OpenSavedGame_Auto();
        frames(1);
        return k;
    }
};

TEST_F(Cloud, SaveThenAnotherProfileLoadsTheSameRecord) {
    auto k = keeper();
    k->set_cloud(gpc.get());
    k->start();
    playing = k.get();
    k->gameData.playerLevel = 10;
    k->gameData.gem = 777;

    // The index is stored even though nothing can be saved yet.
    k->SaveData_Cloud(1);  // not signed in: nothing
    EXPECT_EQ(prefs->get_int("SAVE_INDEX"), 1);
    gpc->Init();
    frames(1);
    ASSERT_TRUE(gpc->IsLogined());
    EXPECT_EQ(gpc->Get_String_Saved_Time(), "");
    // With no slot open, the call spends itself on opening one; the copy needs a second call after
    // the answer.
    k->SaveData_Cloud(1);  // no slot: only opens one
    EXPECT_FALSE(gpc->Check_Bool_Opend());
    frames(1);
    ASSERT_TRUE(gpc->Check_Bool_Opend());
    // The saved time is shown in local time, so the zone is pinned, and tzset makes the C library
    // take the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    // An open slot that has not been written has time 0, which shows as the epoch.
    EXPECT_EQ(gpc->Get_String_Saved_Time(), "[1970-01-01 00:00:00]");
    k->SaveData_Cloud(1);
    EXPECT_EQ(saved, 0);  // the answer comes on a later frame
    frames(1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(gpc->Get_String_Saved_Time(), "[2024-03-05 07:08:09]");

    // The slot holds exactly the local entry's text for the record.
    std::string slot_text;
    {
        std::ifstream in(shared / "My_Saved_Game.slot", std::ios::binary);
        slot_text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(slot_text, k->store().GetStringData("gameData", k->gameData));

    // A second profile, same shared folder.
    const auto other_dir = dir / "other";
    std::filesystem::create_directories(other_dir);
    std::string error;
    auto other_prefs = plat::PrefStore::open(other_dir / "prefs.db", error);
    ASSERT_TRUE(other_prefs) << error;
    // Same configuration as the first keeper but a separate prefs file, so what it ends up holding
    // can have come only through the shared slot. It is not started before the load.
    DataManager k2(*other_prefs, config());
    k2.creation();
    plat::LocalGameServices::Options o;
    o.profile_dir = other_dir;
    o.shared_dir = shared;
    plat::LocalGameServices services2(o);
    std::string text;
    GPC_SaveLoad gpc2(services2, "My_Saved_Game");
    const eng::HookHandle loaded2 = gpc2.hooks().loadend.fill([&](const std::string& s) { text = s; });
    gpc2.Init();
    services2.poll();
    // The first call only opens the slot, and the second reads it and fires loadend.
    gpc2.Load_Cloud();  // opens
    services2.poll();
    gpc2.Load_Cloud();
    services2.poll();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(k2.LoadData_Cloud(text), CloudLoadResult::Loaded);
    EXPECT_EQ(k2.gameData.gem, 777);
    // A load counts itself on top of the cloud's record and restarts the cloud delay.
    EXPECT_EQ(k2.gameData.Cloud_Load_Today, 1);
    EXPECT_EQ(k2.gameData.Infor_Cloud_Load_Total_Numb, 1);
    EXPECT_EQ(k2.gameData.Delay_Stream_Cloud, 0.0f);
    EXPECT_TRUE(k2.store().HasKey("gameData"));
}

TEST_F(Cloud, SilentCopyFailureCallsNothingAndShownOneReportsError) {
    auto k = keeper_with_open_slot();
    ASSERT_TRUE(gpc->Check_Bool_Opend());
    // Make writes fail: the shared folder becomes a file.
    std::filesystem::remove_all(shared);
    { std::ofstream(shared) << "x"; }
    // Argument 0 makes a silent copy, whose failure reaches no hook; argument 1 makes one whose
    // result is shown.
    k->SaveData_Cloud(0);
    frames(1);
    EXPECT_EQ(save_errors, 0);
    k->SaveData_Cloud(1);
    // SAVE_INDEX changing before the answer must not change what is shown.
    prefs->set_int("SAVE_INDEX", 0);
    frames(1);
    EXPECT_EQ(save_errors, 1);
    EXPECT_EQ(saved, 0);
}

// The stand-in, noting the thread that writes the slot.
struct ThreadNotingServices : plat::LocalGameServices {
    using LocalGameServices::LocalGameServices;
    // Guards writers, which is filled on the thread that writes the slot and read on the test's
    // thread.
    std::mutex lock;
    std::vector<std::thread::id> writers;
    SlotWriter saved_game_writer(const plat::SavedGameSlot& slot) override {
        SlotWriter write = LocalGameServices::saved_game_writer(slot);
        // An empty writer is passed on as it is; wrapping it would hand the caller something that
        // looks usable and fails when called.
        if (!write) return write;
        // The returned function keeps this, so the services object must outlive any copy still
        // waiting to be written. The lock is released before the write itself.
        return [this, write](const std::string& bytes, int64_t& modified, std::string& error) {
            {
                std::lock_guard<std::mutex> hold(lock);
                writers.push_back(std::this_thread::get_id());
            }
            return write(bytes, modified, error);
        };
    }
};

// A draw result's cloud copy costs its frame nothing of the copy: the
// save's text is made and the slot written on the store's writer, and the
// copy holds the save's own text; the answer comes on a later frame.
TEST_F(Cloud, ACopyIsMadeAndWrittenOnTheStoresWriterNotTheFrame) {
    plat::LocalGameServices::Options o;
    o.profile_dir = dir;
    o.shared_dir = shared;
    o.now_unix = [] { return int64_t{1709622489}; };
    ThreadNotingServices noting(o);
    GPC_SaveLoad cloud(noting, "My_Saved_Game");
    int shown = 0;
    const eng::HookHandle end = cloud.hooks().saveend.fill([&] { ++shown; });
    const eng::HookHandle quiet = cloud.hooks().debug.fill([](const std::string&) {});
    // Declared after the services and the GPC_SaveLoad it uses, so it is destroyed before them.
    auto k = keeper();
    k->set_cloud(&cloud);
    k->start();
    // From here on, saves go to the store's own thread, which is what the thread check below
    // relies on.
    prefs->start_writer();
    cloud.Init();
    noting.poll();
    cloud.OpenSavedGame_Auto();
    noting.poll();
    ASSERT_TRUE(cloud.Check_Bool_Opend());
    k->gameData.playerLevel = 55;
    k->gameData.gem = 4321;

    k->SaveData_Cloud(1);
    noting.poll();
    EXPECT_EQ(shown, 0) << "answered inside the call that asked";
    // Waits for the queued work, so the slot has been written by the time the files and thread ids
    // are read.
    ASSERT_TRUE(k->finish_saves());
    noting.poll();
    EXPECT_EQ(shown, 1);
    {
        std::lock_guard<std::mutex> hold(noting.lock);
        ASSERT_EQ(noting.writers.size(), 1u) << "the slot was not written through the store's writer";
        EXPECT_NE(noting.writers[0], std::this_thread::get_id()) << "the frame's thread wrote the slot";
    }
    std::string slot_text;
    {
        std::ifstream in(shared / "My_Saved_Game.slot", std::ios::binary);
        slot_text.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(slot_text, k->store().GetStringData("gameData", k->gameData));
    EXPECT_EQ(cloud.Get_String_Saved_Time().empty(), false);
}

TEST_F(Cloud, DrawCopyOnlyAboveLevelNine) {
    auto k = keeper_with_open_slot();
    k->gameData.playerLevel = 9;
    // A marker value: still 5 after the refused call, and 0 once a silent copy is made at level
    // 10.
    prefs->set_int("SAVE_INDEX", 5);
    k->SaveData_Cloud_Draw();
    frames(1);
    EXPECT_EQ(prefs->get_int("SAVE_INDEX"), 5);
    EXPECT_FALSE(std::filesystem::exists(shared / "My_Saved_Game.slot"));
    k->gameData.playerLevel = 10;
    k->SaveData_Cloud_Draw();
    frames(1);
    EXPECT_EQ(prefs->get_int("SAVE_INDEX"), 0);
    EXPECT_TRUE(std::filesystem::exists(shared / "My_Saved_Game.slot"));
    EXPECT_EQ(saved, 0);  // silent
}

TEST_F(Cloud, LoadResultsEmptyUnreadableAndTimersFromTheRunningGame) {
    auto k = keeper();
    k->start();
    // Neither an empty nor an unreadable text may alter the running record, so the two results are
    // checked against this copy.
    GameData before = k->gameData;
    EXPECT_EQ(k->LoadData_Cloud(""), CloudLoadResult::Empty);
    EXPECT_EQ(k->LoadData_Cloud("garbage!"), CloudLoadResult::Unreadable);
    EXPECT_TRUE(k->gameData == before);
    EXPECT_STREQ(DataManager::cloud_load_message(CloudLoadResult::Empty), "None_Data_Error");
    EXPECT_STREQ(DataManager::cloud_load_message(CloudLoadResult::Unreadable), "Load_Error");

    // An empty slot reads as the empty text.
    gpc->Init();
    frames(1);
    // Opens the slot on the first call and reads it on the second. One entry in loaded shows that
    // opening alone does not fire loadend.
    gpc->Load_Cloud();
    frames(1);
    gpc->Load_Cloud();
    frames(1);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "");

    DataStreamManager dsm(k->gameData, *prefs);
    k->set_stream(&dsm);
    dsm.start();
    // Running timers that differ from the cloud record's. After the load, 99 must win over the
    // cloud's 1 and Time_Dungeon_T[3]'s 12 over its EventTime of 500, while gem comes from the
    // cloud.
    dsm.TimeBuff[4] = 99.0f;
    dsm.Time_Dungeon_T[3] = 12.0f;
    GameData cloud;
    cloud.LastTime_Buff[4] = 1.0f;
    cloud.EventTime = 500.0f;
    cloud.gem = 31;
    EXPECT_EQ(k->LoadData_Cloud(k->store().GetStringData("gameData", cloud)), CloudLoadResult::Loaded);
    EXPECT_EQ(k->gameData.gem, 31);
    EXPECT_EQ(k->gameData.LastTime_Buff[4], 99.0f);
    EXPECT_EQ(k->gameData.EventTime, 12.0f);
    auto stored = k->store().GetClass("gameData");
    ASSERT_TRUE(stored);
    // The load also saves, with the running timers already put in.
    EXPECT_EQ(stored->LastTime_Buff[4], 99.0f);
}

// A cloud slot written by a newer version: its text is kept as a newer
// save's backup before the load's save cuts what this version does not read,
// told once, kept once however often it is loaded, and restore-backup reads it.
TEST_F(Cloud, ANewerVersionsCloudSaveIsKeptAsABackupAndToldOnce) {
    auto k = keeper();
    k->start();
    while (k->has_pending_notice()) k->take_pending_notice();
    GameData base;
    base.apply_new_game_values();
    base.gem = 4321;
    plat::Json json = gamedata::to_json(base);
    // A field this version does not know is what marks the text as coming from a newer one. It is
    // encrypted with the store's own secret so that it still loads.
    json["Cloud_Future_Field"] = 5;
    const std::string text = PlayerPrefsPro2::encrypt_text(k->store().secret(), json.dump());
    ASSERT_EQ(k->LoadData_Cloud(text), CloudLoadResult::Loaded);
    EXPECT_EQ(k->gameData.gem, 4321);
    const auto backups = k->backup_keys();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(backups[0].starts_with(pref_keys::kNewerSavePrefix)) << backups[0];
    // The backup is the cloud text byte for byte, unknown field included.
    EXPECT_EQ(prefs->get(backups[0]), plat::PrefValue(text));
    ASSERT_TRUE(k->has_pending_notice());
    const std::string told = k->take_pending_notice();
    EXPECT_NE(told.find("newer version"), std::string::npos) << told;
    EXPECT_NE(told.find(backups[0]), std::string::npos) << told;
    EXPECT_FALSE(k->has_pending_notice());

    ASSERT_EQ(k->LoadData_Cloud(text), CloudLoadResult::Loaded);
    EXPECT_EQ(k->backup_keys(), backups);
    EXPECT_FALSE(k->has_pending_notice());

    // Saves a different gem count first, so that 4321 afterwards can have come only from the
    // backup.
    k->gameData.gem = 1;
    ASSERT_TRUE(k->SaveData());
    std::string message;
    ASSERT_TRUE(k->Restore_Backup(message)) << message;
    EXPECT_EQ(k->gameData.gem, 4321);
}

TEST(GameServices, StandInKeepsScoresAndRejectsUnsafeSlotNames) {
    // The process id keeps parallel runs apart, and a leftover folder from an earlier run is
    // cleared.
    auto dir = std::filesystem::temp_directory_path() / ("idle_gs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        plat::LocalGameServices::Options o;
        o.profile_dir = dir;
        o.shared_dir = dir / "shared";
        plat::LocalGameServices gs(o);
        gs.report_score("best", 5);  // not signed in: ignored
        EXPECT_FALSE(gs.best_score("best"));
        bool ok = false;
        gs.sign_in([&](bool r) { ok = r; });
        EXPECT_FALSE(gs.is_signed_in());  // answers come from poll
        gs.poll();
        EXPECT_TRUE(ok);
        EXPECT_EQ(gs.user_name(), "Player");
        gs.report_score("best", 5);
        // A lower score does not replace the best one, which is still 5 when read below.
        gs.report_score("best", 3);
        gs.unlock_achievement("first");
        std::string error;
        // A name that would lead out of the shared folder yields a closed slot and an error text,
        // delivered from poll like other answers.
        gs.open_saved_game("../escape", [&](plat::SavedGameSlot s, std::string e) {
            EXPECT_FALSE(s.open);
            error = e;
        });
        gs.poll();
        EXPECT_FALSE(error.empty());
    }
    plat::LocalGameServices::Options o;
    o.profile_dir = dir;
    o.shared_dir = dir / "shared";
    o.sign_in_fails = true;
    // The first instance is gone by now, so the score and the achievement are read back from the
    // profile folder. They are available without a sign-in, which fails for this instance.
    plat::LocalGameServices gs(o);
    EXPECT_EQ(gs.best_score("best"), 5);
    EXPECT_TRUE(gs.is_unlocked("first"));
    gs.sign_in();
    gs.poll();
    EXPECT_FALSE(gs.is_signed_in());
    std::filesystem::remove_all(dir);
}

}  // namespace
