// A stored save whose lure, base, skin, weapons, equipment, levels and
// skills no table or rule accepts (tests/combat/damaged_save.json over a new
// game) is repaired as it loads, logged once per field and stored repaired; the lobby
// battle then runs and pays as usual.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/GameData_Repair.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/json.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"

namespace {

// The new game with the fixture's members written over it.
GameData damaged_record() {
    std::ifstream in(std::filesystem::path(IDLE_SOURCE_DIR) / "tests/combat/damaged_save.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const std::optional<plat::Json> fixture = plat::json_parse(text, &error);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return void and cannot stand in a
    // function with a result. On a failed parse the test is marked failed and the plain new game
    // goes on.
    EXPECT_TRUE(fixture) << error;
    GameData gd;
    gd.apply_new_game_values();
    plat::Json merged = gamedata::to_json(gd);
    if (fixture) {
        for (auto it = fixture->begin(); it != fixture->end(); ++it) {
            // An array is laid over the record's entry by entry from index 0, so a shorter one
            // changes only the leading entries: [9] over [1, 1, 1] gives [9, 1, 1]. Any other
            // value replaces the whole member.
            if (!it->is_array()) {
                merged[it.key()] = *it;
                continue;
            }
            for (std::size_t i = 0; i < it->size(); ++i) merged[it.key()][i] = (*it)[i];
        }
    }
    std::optional<GameData> out = gamedata::from_json(merged, &error);
    EXPECT_TRUE(out) << error;
    return out ? *out : gd;
}

// The process id keeps test processes running at once apart; two tests in one process need
// different prefixes. Ids come round again, so a directory left under the same name is emptied
// first.
std::filesystem::path fresh_profile(const std::string& prefix) {
    const auto dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The profile's store with the tutorial and the data notice behind the player.
std::unique_ptr<plat::PrefStore> lobby_prefs(const std::filesystem::path& dir) {
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
    EXPECT_TRUE(prefs) << error;
    // A store that did not open goes back as null, and the caller's ASSERT_TRUE ends the test
    // there.
    if (!prefs) return prefs;
    prefs->set_int("GDPR_COUNTY_AGREE", 1);
    prefs->set_int("Tutorial", 1);
    prefs->set_int("autooff", 1);
    return prefs;
}

TEST(DamagedSave, RepairedOnLoadStoredSoAndTheLobbyBattleStillPays) {
    const std::filesystem::path dir = fresh_profile("damaged_save_");
    std::unique_ptr<plat::PrefStore> prefs = lobby_prefs(dir);
    ASSERT_TRUE(prefs);

    // The sink below captures both vectors by reference, so they are declared before it and
    // outlive the world that logs into them.
    std::vector<std::string> repaired_lines;
    std::vector<std::string> errors;
    eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Warn && text.find("repaired") != std::string_view::npos)
            repaired_lines.emplace_back(text);
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    {
        // The inner block destroys the world before the store it refers to is closed and before
        // its directory is removed.
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        DataManager* keeper = world.services().get<DataManager>();
        ASSERT_NE(keeper, nullptr);
        // Written to the store and not to keeper->gameData, and before the first scene is entered,
        // so the values checked below have come through the load.
        ASSERT_TRUE(keeper->store().SetClass(pref_keys::kGameData, damaged_record()));
        ASSERT_TRUE(game.enter_first_scene());

        const GameData& gd = keeper->gameData;
        EXPECT_EQ(gd.playerLevel, 0);
        EXPECT_EQ(gd.Selected_Zombie_Attract, 44);
        EXPECT_EQ(gd.Selected_Map_Number, 1);
        EXPECT_EQ(gd.Skin_Equiped, 23);  // MAX_SKIN_INDEX: the table's last rows are not the game's
        EXPECT_EQ(gd.Weapon_Equiped, (std::array<int32_t, 3>{61, 1, 1}));
        EXPECT_EQ(gd.Weapon_Equiped_Plus[0], 0);
        EXPECT_EQ(gd.Weapon_Friend_Equiped, (std::array<int32_t, 3>{1, 61, 1}));
        EXPECT_EQ(gd.Equiped_13_Tb, 30);  // MAX_TB_INDEX
        EXPECT_EQ(gd.Now_Advanturer, 0);
        // One array can end with different values: entries 0 and 7 hold 100, entry 1 holds 0.
        EXPECT_EQ(gd.Skill_Lv[0], 100);
        EXPECT_EQ(gd.Skill_Lv[1], 0);
        EXPECT_EQ(gd.Skill_Lv[7], 100);
        EXPECT_EQ(gd.Pro_Level_Wp[1], 10);
        EXPECT_EQ(gd.Ability_Lv[1], 0);
        EXPECT_EQ(gd.Zombie_Attract_Lv[1], 0);
        // The count goes by field, not by array entry: the fields checked above are thirteen, with
        // the three Skill_Lv entries sharing one line.
        EXPECT_EQ(repaired_lines.size(), 13u);  // one per field the file damages
        // Stored repaired; the buff the save carried still runs.
        const std::optional<GameData> stored = keeper->store().GetClass(pref_keys::kGameData);
        // Read back from the store, which shows that the repair reached it and did not stay in the
        // keeper's memory.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Skin_Equiped, 23);
        EXPECT_EQ(stored->Selected_Zombie_Attract, 44);
        const DataStreamManager* timers = world.services().get<DataStreamManager>();
        ASSERT_NE(timers, nullptr);
        EXPECT_TRUE(timers->BuffBool[0]);

        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        GameScript_GSM* gsm = GameScript_GSM::instance;
        ASSERT_NE(gsm, nullptr);
        // Taken before the first step, so the rise checked below can only come from the battle.
        const double gold_before = gsm->Now_Gold();
        // 720 steps of 1/60 s make 12 seconds of game time, whatever the real time taken.
        for (int frame = 0; frame < 12 * 60; ++frame) world.step(1.0f / 60.0f);
        EXPECT_GE(gsm->KILL_ENEMY, 2);
        EXPECT_GT(gsm->Now_Gold(), gold_before);
    }
    // The world is already gone, so lines logged during its teardown were still collected.
    eng::set_log_sink(previous);
    // Still thirteen: the scene change, the battle and the teardown found nothing more to repair.
    EXPECT_EQ(repaired_lines.size(), 13u);
    // gtest evaluates the streamed message only on failure, so front() is not reached while the
    // vector is empty.
    EXPECT_TRUE(errors.empty()) << "first error: " << errors.front();
    prefs.reset();
    std::filesystem::remove_all(dir);
}

// A real new game and a save played in the lobby hold nothing to repair:
// no value changes and no line is logged, at the load or after it.
TEST(DamagedSave, ANewGameAndAPlayedSaveRepairNothing) {
    const std::filesystem::path dir = fresh_profile("played_save_");
    std::unique_ptr<plat::PrefStore> prefs = lobby_prefs(dir);
    ASSERT_TRUE(prefs);
    std::vector<std::string> repaired_lines;
    eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Warn && text.find("repaired") != std::string_view::npos)
            repaired_lines.emplace_back(text);
    });
    // Both runs share one store. The first finds a fresh profile and starts as a new game; the
    // second loads what the first one saved with SaveAll.
    for (int run = 0; run < 2; ++run) {
        game_world_test::GameWorld game(*prefs, dir);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        DataManager* keeper = world.services().get<DataManager>();
        ASSERT_NE(keeper, nullptr);
        const DataTableManager* tables = DataTableManager::Instance;
        ASSERT_NE(tables, nullptr);
        // repair writes into the record it is given, so it works on a copy and the live record
        // stays as the load left it. An empty result means that nothing was changed.
        GameData copy = keeper->gameData;
        EXPECT_TRUE(gamedata_repair::repair(copy, *tables).empty()) << "run " << run;
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        GameScript_GSM* gsm = GameScript_GSM::instance;
        ASSERT_NE(gsm, nullptr);
        for (int frame = 0; frame < 20 * 60; ++frame) world.step(1.0f / 60.0f);
        EXPECT_GE(gsm->KILL_ENEMY, 2);
        // The save must come before the world is destroyed at the end of the run, as it is what
        // gives the next run a played record to load.
        ASSERT_TRUE(keeper->SaveAll());
        // Copied anew, because the battle has changed the live record since the first check.
        copy = keeper->gameData;
        EXPECT_TRUE(gamedata_repair::repair(copy, *tables).empty()) << "run " << run;
    }
    eng::set_log_sink(previous);
    // Checked once for both runs, covering their loads, battles and teardowns.
    EXPECT_TRUE(repaired_lines.empty()) << repaired_lines.front();
    prefs.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
