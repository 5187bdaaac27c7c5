// The data managers on a real engine world with the shipped tables: a new
// game on the first run, the same record plus play time on the second, and
// the two script commands.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/DataSettings.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/ScriptCommands.hpp"
#include "engine/node.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "platform/json.hpp"
#include "platform/settings.hpp"
#include "prefs_fixture.hpp"
#include "tests/data/sheet_server.hpp"
#include "ui/button.hpp"

namespace {

// Plays one or more runs of the game's data layer against the same preference store. Each call of
// run builds a new world, loads the start scene, steps it, lets an optional callback look inside,
// runs a script and returns what the script printed. Tests set debug, start_scene and settings
// before the call and read quit after it. Only the store and these fields carry over between
// calls, so a second run shows what the first one really saved.
struct Boot : PrefsFixture {
    // Runs one process' worth: boot, `frames` frames of 0.02 s, then the script.
    std::string run(const std::string& script_text, int frames, std::filesystem::path content = {},
                    const std::function<void(eng::World&)>& before_script = {}) {
        // Local to the call: pointers that before_script takes from the world are dead once run
        // returns, so tests copy results into their own variables.
        eng::World world;
        world.launch().debug = debug;
        world.services().set<plat::PrefStore>(prefs.get());
        // With no settings given, the service is left unregistered and the managers run without
        // it.
        if (settings) world.services().set<plat::Settings>(settings);
        world.launch().content_dir = content.empty() ? std::filesystem::path(IDLE_SOURCE_DIR) / "content" : content;
        world.launch().profile_dir = dir;
        // Both scenes are registered empty, so either can be the start scene and any node a test
        // finds was not put there by a scene.
        world.register_scene("0_Logo", [](eng::World&) {});
        world.register_scene("GamePlay", [](eng::World&) {});
        world.launch().start_scene = start_scene;
        world.build(data_boot::create_data_managers);
        // A boot that asks to quit ends here with empty text; no scene is loaded, and neither the
        // callback nor the script runs.
        if (world.quit_requested()) {
            quit = true;
            return {};
        }
        world.load_scene_now(start_scene);
        for (int i = 0; i < frames; ++i) world.step(0.02f);
        if (before_script) before_script(world);
        std::ostringstream out;
        eng::ScriptRunner runner(world, out);
        data_commands::register_data_commands(runner);
        // EXPECT rather than ASSERT, because a fatal check can only be used in a function that
        // returns void.
        EXPECT_TRUE(runner.load_text(script_text)) << runner.error();
        while (runner.advance() == eng::ScriptRunner::Status::Running) world.step(0.02f);
        EXPECT_NE(runner.status(), eng::ScriptRunner::Status::Failed) << runner.error();
        quit = world.quit_requested();
        return out.str();
    }
    bool quit = false;
    bool debug = false;
    std::string start_scene = "0_Logo";
    plat::Settings* settings = nullptr;
};

TEST_F(Boot, NewGameThenSameRecordWithItsPlayTime) {
    // 50 frames of 0.02 s make the 1.0 s of play time checked below.
    std::string first = run("dump-save\n", 50);
    auto r1 = gamedata::from_json_text(first);
    ASSERT_TRUE(r1) << first;
    GameData expected;
    expected.apply_new_game_values();
    EXPECT_EQ(r1->Item_Material, expected.Item_Material);
    EXPECT_EQ(r1->Skin_Ticket, 1);
    ASSERT_TRUE(r1->playerName.has_value());
    EXPECT_EQ(r1->playerName->size(), 12u);
    EXPECT_NEAR(r1->Infor_Total_Playtime, 1.0, 1e-4);
    EXPECT_FALSE(quit);

    // Save what the first run holds, as the lobby's autosave would.
    {
        PlayerPrefsPro2 store(*prefs);
        // The same passphrase that a run without settings uses; with another one the second run
        // could not read this record.
        store.Init("KODRAVELMU");
        ASSERT_TRUE(store.SetClass("gameData", *r1));
    }
    std::string second = run("dump-save\n", 25);
    auto r2 = gamedata::from_json_text(second);
    ASSERT_TRUE(r2) << second;
    EXPECT_EQ(r2->playerName, r1->playerName);
    EXPECT_EQ(r2->Item_Material, r1->Item_Material);
    // 1.0 s from the stored record plus 25 frames of 0.02 s. A count that started over would give
    // 0.5.
    EXPECT_NEAR(r2->Infor_Total_Playtime, 1.5, 1e-4);
}

TEST_F(Boot, TestButtonsOnlyWithDebugDeleteToAFreshGameAndSave) {
    // Starts as true so that the test also fails if the callback is never called.
    bool any = true;
    run("", 1, {}, [&](eng::World& w) { any = w.find("Btn_Test_Delete") || w.find("Btn_Test_Save"); });
    EXPECT_FALSE(any);

    debug = true;
    run("", 1, {}, [&](eng::World& w) {
        eng::Node* del = w.find("Btn_Test_Delete");
        eng::Node* save = w.find("Btn_Test_Save");
        ASSERT_TRUE(del && save && del->get<ui::Button>() && save->get<ui::Button>());
        DataManager* keeper = w.services().get<DataManager>();
        ASSERT_TRUE(keeper);
        PlayerPrefsPro2 store(*prefs);
        store.Init("KODRAVELMU");

        // Changed in memory only, so finding 321 in the store proves that the click wrote it.
        keeper->gameData.gem = 321;
        save->get<ui::Button>()->click();
        auto saved = store.GetClass("gameData");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->gem, 321);

        // Level 33 is saved first, so the 0 read back later shows that the stored record was
        // replaced too. The autooff entry stands for preferences outside the record, which the
        // button must clear as well.
        keeper->gameData.playerLevel = 33;
        keeper->SaveData();
        prefs->set_int("autooff", 1);
        del->get<ui::Button>()->click();
        EXPECT_FALSE(prefs->has("autooff"));
        auto fresh = store.GetClass("gameData");
        ASSERT_TRUE(fresh);  // a new game in place, never an empty record
        EXPECT_EQ(fresh->playerLevel, 0);
        // Store and memory must agree, or the next save would bring the old game back.
        EXPECT_TRUE(*fresh == keeper->gameData);
        EXPECT_EQ(fresh->Skin_Ticket, 1);
        EXPECT_TRUE(fresh->playerName.has_value());
    });
}

TEST_F(Boot, PassphraseIsASecretSettingThatTheSaveUses) {
    plat::Settings s;
    settings = &s;
    // The settings object starts out empty; the run itself registers the passphrase key with its
    // default and marks it secret.
    run("", 1);
    EXPECT_TRUE(s.is_secret(data_settings::kPassphrase));
    EXPECT_EQ(s.get_string(data_settings::kPassphrase), "KODRAVELMU");
    PlayerPrefsPro2 shipped(*prefs);
    shipped.Init("KODRAVELMU");
    EXPECT_TRUE(shipped.GetClass("gameData").has_value());

    // Clears the first record, so that what is found afterwards can only come from the second run.
    prefs->remove_all();
    s.set(data_settings::kPassphrase, "ANOTHERPASS");
    run("", 1);
    EXPECT_EQ(s.describe().find("ANOTHERPASS"), std::string::npos);
    // Reading with the wrong passphrase gives no record at all, rather than a damaged one.
    EXPECT_FALSE(shipped.GetClass("gameData").has_value());
    PlayerPrefsPro2 other(*prefs);
    other.Init("ANOTHERPASS");
    EXPECT_TRUE(other.GetClass("gameData").has_value());
}

// The first lines of a shipped table: header and `rows` rows.
std::string head_of(const std::string& file, int rows) {
    std::ifstream in(std::filesystem::path(IDLE_SOURCE_DIR) / "content" / file);
    std::string out, line;
    for (int i = 0; i <= rows && std::getline(in, line); ++i) out += (i ? "\n" : "") + line;
    return out;
}

TEST_F(Boot, ServerDownTakesTheStageSheetsFromTheConfiguredAddress) {
    // The served sheets have 2 and 3 rows, fewer than the shipped tables, so the row count alone
    // tells which version is loaded.
    SheetServer server(head_of("Stage_M0.csv", 2), head_of("Stage_M1_BOSSRAID.csv", 3));
    plat::Settings s;
    settings = &s;
    data_settings::register_keys(s);
    s.set(data_settings::kSheetBaseUrl, server.url());
    s.set(data_settings::kSheetDocStage, "DOC_STAGE");
    s.set(data_settings::kSheetDocStageBr, "DOC_RAID");
    prefs->set_int("serverdown", 1);
    std::size_t stages = 0, raids = 0, adventure = 0;
    // Zero frames, so the callback sees the tables before the world has stepped.
    run("", 0, {}, [&](eng::World& w) {
        DataTableManager* t = w.services().get<DataTableManager>();
        ASSERT_TRUE(t);
        EXPECT_GT(t->refStage.size(), 2u);  // the shipped tables until the sheets arrive
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Keeps stepping the world while the sheets are on their way. The 10 s limit turns a
        // download that never arrives into failed size checks instead of a hang.
        while ((t->refStage.size() != 2 || t->refStage_B.size() != 3) && std::chrono::steady_clock::now() < until) {
            w.step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        stages = t->refStage.size();
        raids = t->refStage_B.size();
        adventure = t->refStage_M4.size();
    });
    EXPECT_EQ(stages, 2u);
    EXPECT_EQ(raids, 3u);
    EXPECT_GT(adventure, 3u);  // never downloaded
    // Sorted, since the two requests may come in either order. Comparing the whole list also shows
    // that nothing else was fetched.
    EXPECT_EQ(server.sorted_paths(),
              (std::vector<std::string>{"/spreadsheets/u/0/d/DOC_RAID/export?format=csv&id=DOC_RAID&gid=1775396860",
                                        "/spreadsheets/u/0/d/DOC_STAGE/export?format=csv&id=DOC_STAGE&gid=790451019"}));
}

TEST_F(Boot, TableCommandPrintsShippedRows) {
    // A table can be named by its member with a row id, or by its file name alone for the whole
    // table. Each command prints one line of JSON, which is why two getline calls split the
    // output.
    std::string out = run("table refWeapons 1\ntable Material.csv\n", 1);
    std::istringstream lines(out);
    std::string weapon, materials;
    std::getline(lines, weapon);
    std::getline(lines, materials);
    auto w = plat::json_parse(weapon);
    ASSERT_TRUE(w && w->is_object()) << weapon;
    EXPECT_TRUE(w->contains("W_STAR"));
    auto m = plat::json_parse(materials);
    ASSERT_TRUE(m && m->is_object());
    EXPECT_TRUE(m->contains("1"));
}

TEST_F(Boot, BrokenTablesStopTheGame) {
    auto broken = dir / "content";
    std::filesystem::create_directories(broken);
    // Every listed table is copied intact, so the change to Skin.csv is the only possible reason
    // for the stop.
    for (const auto& t : DataTableManager::table_infos())
        std::filesystem::copy_file(std::filesystem::path(IDLE_SOURCE_DIR) / "content" / t.file, broken / t.file);
    { std::ofstream(broken / "Skin.csv", std::ios::app) << "\n\n"; }  // an empty row inside
    run("", 1, broken);
    EXPECT_TRUE(quit);
    // Stopped before anything was written: an empty profile stays empty.
    const auto keys = prefs->keys();
    ASSERT_TRUE(keys);
    EXPECT_TRUE(keys->empty()) << keys->size() << " entries";
}

TEST_F(Boot, AFreshProfileStartedAtTheLobbyStoresANewGame) {
    start_scene = "GamePlay";
    std::string out = run("dump-save\n", 1);
    auto r = gamedata::from_json_text(out);
    ASSERT_TRUE(r) << out;
    EXPECT_EQ(r->Skin_Ticket, 1);
    EXPECT_TRUE(r->playerName.has_value());
    // The dump shows only the record in memory; reading through a separate store proves it was
    // written as well.
    PlayerPrefsPro2 store(*prefs);
    store.Init("KODRAVELMU");
    auto stored = store.GetClass("gameData");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Skin_Ticket, 1);
    EXPECT_EQ(stored->Item_Material, r->Item_Material);
}

}  // namespace
