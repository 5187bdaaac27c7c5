// A loaded save whose indices or levels no table or rule accepts is set
// right as it loads, logged once, and stored so; the timers and the time-away
// stamp of the last run are left as they were.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData_Repair.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "prefs_fixture.hpp"

namespace {

// The tables are read from the content folder on the first call and shared by every later one.
// They are const, so no test can change what the next one checks against.
const DataTableManager& shipped_tables() {
    static const DataTableManager tables = [] {
        DataTableManager t;
        t.load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return t;
    }();
    return tables;
}

// The starting point for each damage. The cases expect exactly one repair each, so a new game must
// itself need none.
GameData new_game() {
    GameData gd;
    gd.apply_new_game_values();
    return gd;
}

// A damage done to a new game, and the value it must read after the repair.
struct RepairCase {
    // Printed when a check fails, since the cases share the same two EXPECT lines.
    const char* what;
    std::function<void(GameData&)> damage;
    // Returns a double so one table can hold int, float and double members alike; a double holds
    // every int exactly, INT_MAX included.
    std::function<double(const GameData&)> read;
    double expected;
};

// Each case alone: repaired to its value, as one repaired field.
void expect_each_repaired_once(const std::vector<RepairCase>& cases) {
    // A fresh record for each case, so one damage cannot add to the repairs counted for the next.
    for (const RepairCase& c : cases) {
        GameData gd = new_game();
        c.damage(gd);
        // The record is changed in place; the returned list has one text per repaired field and is
        // empty when nothing was wrong.
        const std::vector<std::string> repairs = gamedata_repair::repair(gd, shipped_tables());
        EXPECT_EQ(c.read(gd), c.expected) << c.what;
        // Exactly one also shows that setting this field right did not disturb another.
        EXPECT_EQ(repairs.size(), 1u) << c.what;
    }
}

// The shipped tables: zombies 0..44, bases 1..8, skins 1..29, weapons 1..61,
// kind-18 items 1..31, adventurer ranks 1..11; the game uses skins up to 23
// and kind-18 items up to 30 (the rule book's limits, SaveCaps' defaults).
TEST(SaveRepair, ValuesNoTableOrRuleAcceptsGoToTheNearestValidOne) {
    // A value too high goes to the upper limit and one too low to the lower: lure 77 becomes 44
    // and lure -3 becomes 0. Where both a table and a rule limit a value the lower limit wins, so
    // item 40 becomes 30 although the table goes on to 31. The lower end depends on the field: a
    // weapon in hand goes to 1, the first real weapon, while an inventory slot goes to 0, which
    // stands for empty.
    const std::vector<RepairCase> cases = {
        {"lure above the table", [](GameData& g) { g.Selected_Zombie_Attract = 77; },
         [](const GameData& g) { return g.Selected_Zombie_Attract; }, 44},
        {"negative lure", [](GameData& g) { g.Selected_Zombie_Attract = -3; },
         [](const GameData& g) { return g.Selected_Zombie_Attract; }, 0},
        {"base 0", [](GameData& g) { g.Selected_Map_Number = 0; },
         [](const GameData& g) { return g.Selected_Map_Number; }, 1},
        {"base past the array", [](GameData& g) { g.Selected_Map_Number = INT_MAX; },
         [](const GameData& g) { return g.Selected_Map_Number; }, 8},
        {"skin", [](GameData& g) { g.Skin_Equiped = 500; }, [](const GameData& g) { return g.Skin_Equiped; }, 23},
        {"hero weapon", [](GameData& g) { g.Weapon_Equiped[0] = -7; },
         [](const GameData& g) { return g.Weapon_Equiped[0]; }, 1},
        {"mercenary weapon", [](GameData& g) { g.Weapon_Friend_Equiped[2] = 62; },
         [](const GameData& g) { return g.Weapon_Friend_Equiped[2]; }, 61},
        {"inventory weapon", [](GameData& g) { g.Weapon_Inven[5] = 300; },
         [](const GameData& g) { return g.Weapon_Inven[5]; }, 61},
        {"inventory slot below empty", [](GameData& g) { g.Weapon_Inven[6] = -1; },
         [](const GameData& g) { return g.Weapon_Inven[6]; }, 0},
        {"kind-18 item", [](GameData& g) { g.Equiped_13_Tb = 40; }, [](const GameData& g) { return g.Equiped_13_Tb; },
         30},
        {"adventurer rank below none", [](GameData& g) { g.Now_Advanturer = INT_MIN; },
         [](const GameData& g) { return g.Now_Advanturer; }, 0},
        {"player level", [](GameData& g) { g.playerLevel = -5; }, [](const GameData& g) { return g.playerLevel; }, 0},
        {"skill above the cap", [](GameData& g) { g.Skill_Lv[3] = 101; },
         [](const GameData& g) { return g.Skill_Lv[3]; }, 100},
        {"negative skill", [](GameData& g) { g.Skill_Lv[4] = INT_MIN; },
         [](const GameData& g) { return g.Skill_Lv[4]; }, 0},
        {"proficiency above the cap", [](GameData& g) { g.Pro_Level_Wp[2] = INT_MAX; },
         [](const GameData& g) { return g.Pro_Level_Wp[2]; }, 10},
        {"negative proficiency", [](GameData& g) { g.Pro_Level_Zombie[1] = -1; },
         [](const GameData& g) { return g.Pro_Level_Zombie[1]; }, 0},
        {"negative ability", [](GameData& g) { g.Ability_Lv[1] = -9; },
         [](const GameData& g) { return g.Ability_Lv[1]; }, 0},
        {"negative collection level", [](GameData& g) { g.MATERIAL_COLLECTION_LV[7] = -2; },
         [](const GameData& g) { return g.MATERIAL_COLLECTION_LV[7]; }, 0},
    };
    // The calls inside use the default caps: 100 for a skill, 10 for a proficiency.
    expect_each_repaired_once(cases);

    // Valid values, "none" included, stay; so does a lure the table holds.
    GameData valid = new_game();
    // Each value sits exactly on its upper limit, so a check that wrongly excluded the limit
    // itself would show here.
    valid.Selected_Zombie_Attract = 44;
    valid.Skill_Lv[0] = 100;
    valid.Pro_Level_Skin[3] = 10;
    // Compared afterwards as a whole record, because an empty list alone would not reveal a change
    // made without a text.
    const GameData before = valid;
    EXPECT_TRUE(gamedata_repair::repair(valid, shipped_tables()).empty());
    EXPECT_TRUE(valid == before);

    // Caps come from the rule book.
    GameData capped = new_game();
    // 60 is below the default cap of 100, so only the caps passed in can bring it down to 50.
    capped.Skill_Lv[0] = 60;
    SaveCaps caps;
    caps.skill_level = 50;
    gamedata_repair::repair(capped, shipped_tables(), caps);
    EXPECT_EQ(capped.Skill_Lv[0], 50);
}

// Every field is bounded: currencies and counts at 0 (an int's top is its
// own bound, and a ticket count may pass its regeneration cap), positions
// into their arrays, the check-in's day into the week, the player's level at
// the highest whose experience need fits an int.
TEST(SaveRepair, EveryCurrencyCountPositionAndLevelIsBounded) {
    // Here too a value goes to the nearer end of its range. The day counts from 0, so 7 is already
    // past the week and becomes 6, and guide quest 99999 becomes 100. A NaN has no nearest value,
    // as it compares false with everything, and is expected to become 0. The claim stamp is cast
    // because it is a long integer and the table reads doubles; its expected 0 is exact either
    // way.
    const std::vector<RepairCase> cases = {
        {"gold", [](GameData& g) { g.Gold_New = -999999999880.0; }, [](const GameData& g) { return g.Gold_New; }, 0},
        {"gems", [](GameData& g) { g.gem = -5; }, [](const GameData& g) { return g.gem; }, 0},
        {"honor", [](GameData& g) { g.honor = INT_MIN; }, [](const GameData& g) { return g.honor; }, 0},
        {"alien", [](GameData& g) { g.alien = -1; }, [](const GameData& g) { return g.alien; }, 0},
        {"skin tickets", [](GameData& g) { g.Skin_Ticket = -2; }, [](const GameData& g) { return g.Skin_Ticket; }, 0},
        {"raid tickets", [](GameData& g) { g.RaidTicket = -3; }, [](const GameData& g) { return g.RaidTicket; }, 0},
        {"skin copies", [](GameData& g) { g.Skin_Have[4] = -2; }, [](const GameData& g) { return g.Skin_Have[4]; }, 0},
        {"materials", [](GameData& g) { g.Item_Material[1] = -7; },
         [](const GameData& g) { return g.Item_Material[1]; }, 0},
        {"kind-18 copies", [](GameData& g) { g.Eq_13_Tb_Have[0] = -1; },
         [](const GameData& g) { return g.Eq_13_Tb_Have[0]; }, 0},
        {"sword souls", [](GameData& g) { g.Eq_17_Swordsoul_Have[3] = -9; },
         [](const GameData& g) { return g.Eq_17_Swordsoul_Have[3]; }, 0},
        {"guide quest past the list", [](GameData& g) { g.Fast_Quest_Now_index = 99999; },
         [](const GameData& g) { return g.Fast_Quest_Now_index; }, 100},
        {"guide quest below", [](GameData& g) { g.Fast_Quest_Now_index = -1; },
         [](const GameData& g) { return g.Fast_Quest_Now_index; }, 0},
        {"sword soul worn", [](GameData& g) { g.Equiped_17_Swordsoul = -4; },
         [](const GameData& g) { return g.Equiped_17_Swordsoul; }, 0},
        {"check-in day below", [](GameData& g) { g.Now_Day = -3; }, [](const GameData& g) { return g.Now_Day; }, 0},
        {"check-in day past the week", [](GameData& g) { g.Now_Day = 7; }, [](const GameData& g) { return g.Now_Day; },
         6},
        {"check-in claims", [](GameData& g) { g.DAY7_GET_NUM = -1; }, [](const GameData& g) { return g.DAY7_GET_NUM; },
         0},
        {"player level", [](GameData& g) { g.playerLevel = 2000000000; },
         [](const GameData& g) { return g.playerLevel; }, gamedata_repair::kHighestPlayerLevel},
        {"player experience", [](GameData& g) { g.playerExp = INT_MIN; }, [](const GameData& g) { return g.playerExp; },
         0},
        {"random pool position", [](GameData& g) { g.Random_Numb_Num = 500; },
         [](const GameData& g) { return g.Random_Numb_Num; }, 100},
        {"mercenary look", [](GameData& g) { g.Friend_Equiped[0] = 999; },
         [](const GameData& g) { return g.Friend_Equiped[0]; }, 23},
        {"kills", [](GameData& g) { g.KILL_MONSTER[3] = -1.0; }, [](const GameData& g) { return g.KILL_MONSTER[3]; },
         0},
        {"claim stamp", [](GameData& g) { g.Saved_7_Day_Time_long = -5; },
         [](const GameData& g) { return static_cast<double>(g.Saved_7_Day_Time_long); }, 0},
        {"timer that is no number", [](GameData& g) { g.LastTime_Buff[2] = std::nanf(""); },
         [](const GameData& g) { return g.LastTime_Buff[2]; }, 0},
    };
    // The level case expects the constant from the repair code instead of a number written here,
    // so the two cannot drift apart.
    expect_each_repaired_once(cases);

    // At their bounds they stay: a ticket count past its regeneration cap,
    // the highest level, full counts, the last guide quest, a timer just
    // under 0 as it runs out, a long count of check-in claims.
    GameData edge = new_game();
    edge.OccupationTicket = 500;
    edge.RaidTicket = INT_MAX;
    edge.playerLevel = gamedata_repair::kHighestPlayerLevel;
    edge.playerExp = INT_MAX;
    // Far above any int: gold is a double and has no upper limit at this size.
    edge.Gold_New = 1.0e300;
    edge.Skin_Have[1] = INT_MAX;
    edge.Fast_Quest_Now_index = 100;
    edge.Now_Day = 6;
    edge.DAY7_GET_NUM = 9999;
    // A slightly negative timer is valid, unlike a negative count, so the repair must not treat
    // every field with the same lower limit of 0.
    edge.LastTime_Buff[0] = -0.01f;
    const GameData before = edge;
    EXPECT_TRUE(gamedata_repair::repair(edge, shipped_tables()).empty());
    EXPECT_TRUE(edge == before);

    // Several values of one field are one text.
    GameData many = new_game();
    // Three bad values in two fields: two entries of one array and one single member.
    many.Skin_Have[3] = -5;
    many.Skin_Have[7] = -1;
    many.gem = -1;
    const std::vector<std::string> lines = gamedata_repair::repair(many, shipped_tables());
    ASSERT_EQ(lines.size(), 2u);
    // The gems were damaged last, yet the skins' text comes second: the list follows the repair's
    // own order of fields, not the order of the damage. Within a field the entries stand by rising
    // index, joined by a comma.
    EXPECT_EQ(lines[1], "Skin_Have[3] -5 -> 0, Skin_Have[7] -1 -> 0");
}

// Without tables there is no upper end to measure an index against, and forcing it to some value
// would destroy a good save whenever the content fails to load. So skin 500 stays, while the
// level, whose lower limit needs no table, still goes from -1 to 0.
TEST(SaveRepair, TablesThatDidNotLoadCheckNoIndex) {
    const DataTableManager empty;
    GameData gd = new_game();
    gd.Skin_Equiped = 500;
    gd.playerLevel = -1;
    gamedata_repair::repair(gd, empty);
    EXPECT_EQ(gd.Skin_Equiped, 500);
    EXPECT_EQ(gd.playerLevel, 0);
}

// Of 20 texts the first eight, 0 to 7, are written out and the other 12 only counted, which keeps
// the line short for a badly damaged save.
TEST(SaveRepair, TheSummaryNamesAFewAndCountsTheRest) {
    std::vector<std::string> many;
    for (int i = 0; i < 20; ++i) many.push_back("QuestLv[" + std::to_string(i) + "] -1 -> 0");
    const std::string line = gamedata_repair::summary(many);
    EXPECT_NE(line.find("QuestLv[0] -1 -> 0"), std::string::npos);
    // The search text includes the opening bracket, so entry 18 could not be mistaken for entry 8.
    EXPECT_EQ(line.find("QuestLv[8]"), std::string::npos);
    EXPECT_NE(line.find("and 12 more"), std::string::npos);
}

// Runs the repair through a real keeper on the fixture's store and collects the log lines it
// causes. Keepers made in one test share that store, so a second one behaves like the next start
// of the game.
struct KeeperRepair : PrefsFixture {
    // Holds the handles of the hooks filled by keeper() for as long as the fixture lives.
    eng::HookHandles filled;
    std::vector<std::string> warnings;
    eng::LogSink previous;

    void SetUp() override {
        // The base opens the store first, as keeper() needs it.
        PrefsFixture::SetUp();
        previous = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            // Only warnings that speak of a repair are kept, so other log lines cannot upset the
            // counts. The text arrives as a view and is copied into a string.
            if (level == eng::LogLevel::Warn && text.find("repaired") != std::string_view::npos)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed;
        // a later log line would otherwise write into a dead vector.
        eng::set_log_sink(previous);
        PrefsFixture::TearDown();
    }
    // Returns a keeper that is created but not started, so the caller can store a save or attach
    // timers first. Each one gets the same passphrase and device id, which lets it read what an
    // earlier one wrote.
    std::unique_ptr<DataManager> keeper() {
        DataManagerConfig c;
        c.ThisScene = "0_Logo";
        c.passphrase = "KODRAVELMU";
        c.device_id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
        auto k = std::make_unique<DataManager>(*prefs, c);
        filled += k->hooks().scene_name.fill([] { return std::string("0_Logo"); });
        k->creation();
        // Set before any load, since the index checks need loaded tables.
        k->set_tables(&shipped_tables());
        return k;
    }
};

TEST_F(KeeperRepair, ADamagedSaveIsRepairedOnLoadLoggedOnceAndStoredAsRepaired) {
    // Three fields are out of range; the two timers set below are valid and serve to show that the
    // repair's save keeps them.
    GameData damaged = new_game();
    damaged.Skin_Equiped = 500;
    damaged.Selected_Map_Number = -2;
    damaged.Skill_Lv[1] = INT_MAX;
    damaged.LastTime_Buff[0] = 500.0f;
    damaged.OccupationTime = 42.0f;
    {
        // This keeper is never started, so the damaged record is stored just as it is. It is gone
        // before the next one is made.
        auto writer = keeper();
        ASSERT_TRUE(writer->store().SetClass(pref_keys::kGameData, damaged));
    }
    // A fixed past time, so a save that wrote a new stamp during the start would be noticed.
    prefs->set_string("TIME_SAVE", "2024-03-05T07:08:09Z");

    auto k = keeper();
    // The timers exist but have not read the record yet, as at a real start.
    DataStreamManager timers(k->gameData, *prefs);
    // Attached before start(), because the repaired record is saved during it and that save must
    // not take values from timers that are still unread.
    k->set_stream(&timers);
    k->start();
    EXPECT_EQ(k->gameData.Skin_Equiped, 23);
    EXPECT_EQ(k->gameData.Selected_Map_Number, 1);
    EXPECT_EQ(k->gameData.Skill_Lv[1], 100);
    // One line per repaired field.
    ASSERT_EQ(warnings.size(), 3u);
    // The lines come in the repair's order: the base first, although the skin was damaged before
    // it.
    EXPECT_NE(warnings[0].find("Selected_Map_Number -2 -> 1"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("Skin_Equiped 500 -> 23"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("Skill_Lv[1] 2147483647 -> 100"), std::string::npos) << warnings[2];

    // Stored as repaired, with the record's timers and the last run's stamp.
    const std::optional<GameData> stored = k->store().GetClass(pref_keys::kGameData);
    ASSERT_TRUE(stored);
    // Equality with the keeper's record is not enough: had both lost the timers they would still
    // match, so the next lines compare the timers with the numbers set at the top.
    EXPECT_TRUE(*stored == k->gameData);
    EXPECT_EQ(stored->LastTime_Buff[0], 500.0f);
    EXPECT_EQ(stored->OccupationTime, 42.0f);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), "2024-03-05T07:08:09Z");

    // A valid save loads as it is: nothing logged, nothing written.
    const std::string raw = k->store().raw_value(pref_keys::kGameData);
    auto again = keeper();
    again->start();
    // Still the three lines from the first load, as the list is not cleared in between.
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_EQ(again->store().raw_value(pref_keys::kGameData), raw);
}

// The cloud path does not go through start(), so it has to repair the record by itself.
TEST_F(KeeperRepair, ACloudCopyIsRepairedBeforeItIsSaved) {
    auto k = keeper();
    GameData damaged = new_game();
    damaged.Weapon_Equiped[0] = 999;
    damaged.Pro_Level_Skin[2] = -4;
    // The damaged record is turned into the store's text form and handed over as a cloud copy.
    // Values out of range do not make the load fail: the result is still Loaded.
    ASSERT_EQ(k->LoadData_Cloud(k->store().GetStringData(pref_keys::kGameData, damaged)), CloudLoadResult::Loaded);
    EXPECT_EQ(k->gameData.Weapon_Equiped[0], 61);
    EXPECT_EQ(k->gameData.Pro_Level_Skin[2], 0);
    // Read back from the store, not from memory, to show that the repaired values were the ones
    // saved: weapon 999 as 61.
    const std::optional<GameData> stored = k->store().GetClass(pref_keys::kGameData);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Weapon_Equiped[0], 61);
    // Two damaged fields give two lines; the save that follows the repair adds none.
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
