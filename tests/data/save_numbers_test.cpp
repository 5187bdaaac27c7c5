// A save member whose value its type cannot hold (a number past the type, a
// fraction in an integer, a text where a number belongs) is set right as
// the save loads, one log line per field, and the rest of the save is kept:
// loaded from the stored entry at the keeper's start and by restore-backup.
// A restore that finds no readable backup says why each one is unreadable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/GameData_Repair.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "platform/crypto.hpp"
#include "prefs_fixture.hpp"

namespace {

const DataTableManager& shipped_tables() {
    static const DataTableManager tables = [] {
        DataTableManager t;
        t.load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return t;
    }();
    return tables;
}

// A player well into the game: level, gold, gems and weapons to keep.
GameData progressed() {
    GameData gd;
    gd.apply_new_game_values();
    gd.playerLevel = 40;
    gd.Gold_New = 123456789.0;
    gd.gem = 500;
    gd.Saved_7_Day_Time_long = 1700000000;
    for (int w : {5, 12, 30}) gd.Unlock_Weapon[static_cast<std::size_t>(w)] = true;
    gd.Weapon_Inven[0] = 5;
    gd.Weapon_Inven[1] = 12;
    gd.Weapon_Inven[2] = 30;
    gd.Weapon_Inven_Plus[1] = 7;
    gd.Weapon_Equiped = {12, 5, 1};
    gd.Pro_Exp_Wp[2] = 40.5f;
    gd.Infor_KillMonster = 98765.0;
    gd.Delay_Stream_Cloud = 20.0f;
    return gd;
}

struct SaveNumbers : PrefsFixture {
    const std::string passphrase = "KODRAVELMU";
    eng::HookHandles filled;
    std::vector<std::string> warnings;
    eng::LogSink previous;

    void SetUp() override {
        PrefsFixture::SetUp();
        previous = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Warn) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        eng::set_log_sink(previous);
        PrefsFixture::TearDown();
    }
    std::unique_ptr<DataManager> keeper() {
        DataManagerConfig c;
        c.ThisScene = "0_Logo";
        c.passphrase = passphrase;
        c.device_id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
        auto k = std::make_unique<DataManager>(*prefs, c);
        filled += k->hooks().scene_name.fill([] { return std::string("0_Logo"); });
        k->creation();
        k->set_tables(&shipped_tables());
        return k;
    }
    std::string encrypted(const std::string& json) const {
        const auto d = plat::md5(passphrase);
        return PlayerPrefsPro2::encrypt_text(std::string(reinterpret_cast<const char*>(d.data()), d.size()), json);
    }
    std::string entry() const { return PlayerPrefsPro2::entry_name(pref_keys::kGameData); }
    // The warnings that name `member`.
    std::vector<std::string> lines_naming(const std::string& member) const {
        std::vector<std::string> out;
        for (const std::string& w : warnings)
            if (w.find(" " + member + " ") != std::string::npos || w.find(" " + member + "[") != std::string::npos)
                out.push_back(w);
        return out;
    }
};

struct Case {
    const char* member;
    int index;                              // the array entry, -1 for the member itself
    const char* value;                      // its JSON text in the save
    std::function<void(GameData&)> expect;  // the record as it must load, from progressed()
};

// Each member of each type with each value: the save loads (no backup, no
// new game) with that member set right, logged in one line, and everything
// else as saved; through the keeper's start and through restore-backup.
TEST_F(SaveNumbers, AValueItsTypeCannotHoldIsSetRightAndTheRestOfTheSaveLoads) {
    const GameData base = progressed();
    {
        GameData check = base;
        ASSERT_TRUE(gamedata_repair::repair(check, shipped_tables()).empty()) << "the base save needs no repair";
    }
    const auto none = [](GameData&) {};
    const std::vector<Case> cases = {
        // An int: the nearest int, then its rule's range (a count is never
        // negative); a fraction the nearest whole number, a half away from
        // zero; no nearest for a text: the constructor's 0.
        {"gem", -1, "2147483648", [](GameData& g) { g.gem = INT_MAX; }},
        {"gem", -1, "-2147483649", [](GameData& g) { g.gem = 0; }},
        {"gem", -1, "1.5", [](GameData& g) { g.gem = 2; }},
        {"gem", -1, "499.4", [](GameData& g) { g.gem = 499; }},
        {"gem", -1, "-0.5", [](GameData& g) { g.gem = 0; }},  // -1, then no count below 0
        {"playerLevel", -1, "20.5", [](GameData& g) { g.playerLevel = 21; }},
        {"gold", -1, "123456.5", [](GameData& g) { g.gold = 123457; }},
        {"gem", -1, "1e39", [](GameData& g) { g.gem = INT_MAX; }},
        {"gem", -1, "1e400", [](GameData& g) { g.gem = INT_MAX; }},  // past any double
        {"gem", -1, "\"many\"", [](GameData& g) { g.gem = 0; }},
        {"gem", -1, "2147483647", [](GameData& g) { g.gem = INT_MAX; }},  // its top: no damage
        {"gem", -1, "7.0", [](GameData& g) { g.gem = 7; }},               // a whole number: no damage
        // A long.
        {"Saved_7_Day_Time_long", -1, "9223372036854775808", [](GameData& g) { g.Saved_7_Day_Time_long = INT64_MAX; }},
        {"Saved_7_Day_Time_long", -1, "-1e19", [](GameData& g) { g.Saved_7_Day_Time_long = 0; }},
        {"Saved_7_Day_Time_long", -1, "1700000000.5", [](GameData& g) { g.Saved_7_Day_Time_long = 1700000001; }},
        {"Saved_7_Day_Time_long", -1, "1e39", [](GameData& g) { g.Saved_7_Day_Time_long = INT64_MAX; }},
        {"Saved_7_Day_Time_long", -1, "\"x\"", [](GameData& g) { g.Saved_7_Day_Time_long = 0; }},
        {"Saved_7_Day_Time_long", -1, "2147483648", [](GameData& g) { g.Saved_7_Day_Time_long = 2147483648LL; }},
        // Entries of an int array.
        {"Item_Material", 3, "2147483648", [](GameData& g) { g.Item_Material[3] = INT_MAX; }},
        {"Item_Material", 3, "-2147483649", [](GameData& g) { g.Item_Material[3] = 0; }},
        {"Item_Material", 3, "2.5", [](GameData& g) { g.Item_Material[3] = 3; }},
        {"Item_Material", 3, "1e39", [](GameData& g) { g.Item_Material[3] = INT_MAX; }},
        {"Item_Material", 3, "\"x\"", [](GameData& g) { g.Item_Material[3] = 0; }},
        // A float array's entry: the largest float of its sign.
        {"Pro_Exp_Wp", 2, "1e39", [](GameData& g) { g.Pro_Exp_Wp[2] = FLT_MAX; }},
        {"Pro_Exp_Wp", 2, "-1e39", [](GameData& g) { g.Pro_Exp_Wp[2] = -FLT_MAX; }},
        {"Pro_Exp_Wp", 2, "-1e400", [](GameData& g) { g.Pro_Exp_Wp[2] = -FLT_MAX; }},
        {"Pro_Exp_Wp", 2, "\"x\"", [](GameData& g) { g.Pro_Exp_Wp[2] = 0.0f; }},
        {"Pro_Exp_Wp", 2, "2147483648", [](GameData& g) { g.Pro_Exp_Wp[2] = 2147483648.0f; }},
        {"Pro_Exp_Wp", 2, "1.5", [](GameData& g) { g.Pro_Exp_Wp[2] = 1.5f; }},
        // A float timer: the largest float, then the timer's own range.
        {"Delay_Stream_Cloud", -1, "1e39", [](GameData& g) { g.Delay_Stream_Cloud = gamedata_repair::kTimerTop; }},
        {"Delay_Stream_Cloud", -1, "\"x\"", [](GameData& g) { g.Delay_Stream_Cloud = 0.0f; }},
        // A double, a bool, a bool array's entry, a text, a whole array.
        {"Infor_KillMonster", -1, "\"many\"", [](GameData& g) { g.Infor_KillMonster = 0.0; }},
        {"Infor_KillMonster", -1, "1e39", [](GameData& g) { g.Infor_KillMonster = 1e39; }},
        {"First_D7", -1, "1", none},
        {"Skin_Book", 7, "\"yes\"", none},
        {"UserName", -1, "5", none},
        {"Item_Material", -1, "7", [](GameData& g) { g.Item_Material = GameData{}.Item_Material; }},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(c.member) + (c.index >= 0 ? "[" + std::to_string(c.index) + "]" : "") + " = " + c.value;
        SCOPED_TRACE(what);
        plat::Json json = gamedata::to_json(base);
        plat::Json& slot = c.index >= 0 ? json[c.member][static_cast<std::size_t>(c.index)] : json[c.member];
        const plat::Json original = slot;
        // A number past any double has no JSON tree: written into the text.
        const std::optional<plat::Json> value = plat::json_parse(c.value);
        slot = value ? *value : plat::Json("PAST_ANY_DOUBLE");
        std::string plain = json.dump();
        if (!value) plain.replace(plain.find("\"PAST_ANY_DOUBLE\""), 17, c.value);
        const std::string text = encrypted(plain);
        GameData expected = base;
        c.expect(expected);
        const bool damaged = !value || !(gamedata::to_json(expected)[c.member] == json[c.member]);

        // The stored save, read at the keeper's start.
        ASSERT_TRUE(prefs->remove_all());
        ASSERT_TRUE(prefs->set_string(entry(), text));
        warnings.clear();
        auto k = keeper();
        k->start();
        EXPECT_TRUE(k->backup_key().empty()) << "kept as unreadable";
        EXPECT_EQ(k->gameData.playerLevel, expected.playerLevel);
        EXPECT_EQ(k->gameData.Gold_New, 123456789.0);
        EXPECT_EQ(k->gameData.Weapon_Inven[1], 12);
        EXPECT_EQ(k->gameData.Weapon_Inven_Plus[1], 7);
        EXPECT_EQ(k->gameData.Weapon_Equiped, base.Weapon_Equiped);
        EXPECT_TRUE(k->gameData == expected) << gamedata::to_json(k->gameData)[c.member].dump();
        const std::vector<std::string> lines = lines_naming(c.member);
        EXPECT_EQ(lines.size(), damaged ? 1u : 0u) << (lines.empty() ? "" : lines.front());
        if (value && damaged && !lines.empty()) {
            EXPECT_NE(lines[0].find(plat::json_dump(*value)), std::string::npos) << lines[0];
        }
        if (!value) {  // the number as stored, on the field's line alone
            EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                    [&](const std::string& w) { return w.find(c.value) != std::string::npos; }),
                      1);
            if (!lines.empty()) {
                EXPECT_NE(lines[0].find(c.value), std::string::npos) << lines[0];
            }
        }
        // A fraction in an integer says by which rule it was set right.
        const bool fraction = value && value->is_number_float() && original.is_number_integer() &&
                              std::trunc(value->get<double>()) != value->get<double>();
        if (fraction && !lines.empty()) {
            EXPECT_NE(lines[0].find("the nearest whole number, a half away from zero"), std::string::npos) << lines[0];
        }
        // The text as stored is kept before the set-right save replaces it.
        const std::vector<std::string> kept = k->backup_keys();
        ASSERT_EQ(kept.size(), damaged ? 1u : 0u);
        if (damaged) {
            EXPECT_TRUE(kept[0].starts_with(pref_keys::kSetRightSavePrefix)) << kept[0];
            EXPECT_EQ(prefs->get_string(kept[0]), text);
        }
        // Stored as set right, so the next start loads it without a word.
        const std::optional<GameData> stored = k->store().GetClass(pref_keys::kGameData);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(*stored == expected);

        // The same text as a backup, brought back by restore-backup.
        ASSERT_TRUE(prefs->remove_all());
        ASSERT_TRUE(prefs->set_string(std::string(pref_keys::kUnreadableSavePrefix) + "100", text));
        warnings.clear();
        auto r = keeper();
        r->start();  // no save: nothing loaded
        std::string message;
        ASSERT_TRUE(r->Restore_Backup(message)) << message;
        EXPECT_EQ(r->gameData.playerLevel, expected.playerLevel);
        EXPECT_EQ(r->gameData.Gold_New, 123456789.0);
        EXPECT_EQ(r->gameData.Weapon_Inven[2], 30);
        EXPECT_TRUE(r->gameData == expected);
        EXPECT_EQ(lines_naming(c.member).size(), damaged ? 1u : 0u);
        // A backup that needed setting right stays, as stored.
        EXPECT_EQ(prefs->has(std::string(pref_keys::kUnreadableSavePrefix) + "100"), damaged);
    }
}

// A set-right save keeps the stored text first, once however often the start
// is cut short before that save lands; restore-backup brings it back, here
// mended by hand (20.5 was meant as 20).
TEST_F(SaveNumbers, ASetRightIsKeptAsABackupThatRestoreBringsBack) {
    GameData base = progressed();
    plat::Json json = gamedata::to_json(base);
    json["playerLevel"] = 20.5;
    const std::string plain = json.dump(1);
    const std::string text = encrypted(plain);
    ASSERT_TRUE(prefs->set_string(entry(), text));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        auto k = keeper();
        k->start();
        EXPECT_EQ(k->gameData.playerLevel, 21);
        const std::vector<std::string> kept = k->backup_keys();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(prefs->get_string(kept[0]), text);
        EXPECT_EQ(k->store().GetClass(pref_keys::kGameData)->playerLevel, 21);
        // The set-right save did not land: the next start finds the same text.
        ASSERT_TRUE(prefs->set_string(entry(), text));
    }
    auto k = keeper();
    k->start();
    const std::string key = k->backup_keys().at(0);
    std::string mended = plain;
    mended.replace(mended.find("20.5"), 4, "20");
    ASSERT_TRUE(prefs->set_string(key, encrypted(mended)));
    std::string message;
    ASSERT_TRUE(k->Restore_Backup(message)) << message;
    EXPECT_EQ(k->gameData.playerLevel, 20);
    EXPECT_EQ(k->store().GetClass(pref_keys::kGameData)->playerLevel, 20);
    EXPECT_FALSE(prefs->has(key)) << "a backup that loads as stored leaves the list";
}

// Numbers past any double fill a whole array, and one member of a newer
// version's holds 100,000: one line for the field, naming it, and none for
// the rest.
TEST_F(SaveNumbers, ManyNumbersPastAnyDoubleGiveOneLinePerField) {
    plat::Json json = gamedata::to_json(progressed());
    const std::size_t n = json["Item_Material"].size();
    std::string plain = json.dump();
    std::string many = "[";
    for (std::size_t i = 0; i < n; ++i) many += (i ? ",1e400" : "1e400");
    many += "]";
    std::string unknown = "[";
    for (int i = 0; i < 100000; ++i) unknown += (i ? ",-1e400" : "-1e400");
    unknown += "]";
    const std::size_t at = plain.find("\"Item_Material\":") + 16;
    plain.replace(at, plain.find(']', at) + 1 - at, many);
    plain.insert(1, "\"Item_Material_Next\":" + unknown + ",");
    ASSERT_TRUE(prefs->set_string(entry(), encrypted(plain)));
    auto k = keeper();
    k->start();
    EXPECT_EQ(k->gameData.Item_Material[0], INT_MAX);
    EXPECT_EQ(k->gameData.Item_Material[n - 1], INT_MAX);
    EXPECT_EQ(k->gameData.playerLevel, 40);
    const auto naming = [&](std::string_view what) {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(what) != std::string::npos; });
    };
    EXPECT_EQ(naming("1e400"), 1) << warnings.size() << " warnings";
    const std::vector<std::string> lines = lines_naming("Item_Material");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Item_Material[0] 1e400 -> 2147483647"), std::string::npos) << lines[0];
    EXPECT_LT(warnings.size(), 10u);
}

// A save text that is no JSON is kept as a backup; the lobby's notice and
// restore-backup name the cause and where it stands (line and column), and
// the backup mended there by hand comes back.
TEST_F(SaveNumbers, AnUnreadableTextIsNamedWithItsPlaceAndMendedThere) {
    struct Bad {
        const char* what;
        std::string value;  // gem's value in the stored text
    };
    const std::vector<Bad> cases = {
        {"NaN", "NaN"},
        {"Infinity", "Infinity"},
        {"-Infinity", "-Infinity"},
        {"a plus sign", "+5"},
        {"a leading zero", "05"},
        {"hexadecimal", "0x10"},
        {"nested past 256 levels", std::string(300, '[') + "7" + std::string(300, ']')},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(prefs->remove_all());
        plat::Json json = gamedata::to_json(progressed());
        json["gem"] = "HERE";
        std::string plain = json.dump(1);  // one member a line
        const std::size_t start = plain.find("\"HERE\"");
        plain.replace(start, 6, c.value);
        ASSERT_TRUE(prefs->set_string(entry(), encrypted(plain)));

        auto k = keeper();
        k->start();
        const std::string key = k->backup_key();
        ASSERT_FALSE(key.empty()) << "kept as unreadable";
        const std::string notice = k->take_pending_notice();
        std::string message;
        ASSERT_FALSE(k->Restore_Backup(message));
        for (const std::string* said : {&notice, static_cast<const std::string*>(&message)}) {
            EXPECT_NE(said->find("\"" + key + "\": "), std::string::npos) << *said;
            EXPECT_NE(said->find(" at line "), std::string::npos) << *said;
        }
        // The place named: a line and a column within the bad value.
        const std::size_t line_at = message.find("line ");
        ASSERT_NE(line_at, std::string::npos) << message;
        const int line = std::stoi(message.substr(line_at + 5));
        const std::size_t col_at = message.find("column ", line_at);
        ASSERT_NE(col_at, std::string::npos) << message;
        const int column = std::stoi(message.substr(col_at + 7));
        std::size_t offset = 0;
        for (int l = 1; l < line; ++l) offset = plain.find('\n', offset) + 1;
        offset += static_cast<std::size_t>(column - 1);
        EXPECT_GE(offset, start) << message;
        EXPECT_LT(offset, start + c.value.size()) << message;
        EXPECT_NE(notice.find("line " + std::to_string(line) + ", column " + std::to_string(column)), std::string::npos)
            << notice;

        // Mended there, and brought back.
        std::string mended = plain;
        mended.replace(start, c.value.size(), "7");
        ASSERT_TRUE(prefs->set_string(key, encrypted(mended)));
        ASSERT_TRUE(k->Restore_Backup(message)) << message;
        EXPECT_EQ(k->gameData.gem, 7);
        EXPECT_EQ(k->gameData.playerLevel, 40);
    }
}

// A restore that cannot read any backup names why, backup by backup: the
// passphrase only where the cipher does not open.
TEST_F(SaveNumbers, ARestoreThatFailsNamesEachBackupsRealCause) {
    struct Unreadable {
        const char* what;
        std::string stored;
        const char* cause;  // a part of the message that says why
        bool passphrase;    // the message asks about the passphrase
    };
    const std::vector<Unreadable> cases = {
        {"no JSON", encrypted("{\"playerLevel\":40,"), "malformed JSON at line 1, column 19", false},
        {"a JSON array", encrypted("[1,2,3]"), "not a JSON object", false},
        {"no Base64", "not base64!", "not valid Base64", false},
        {"another passphrase's cipher", PlayerPrefsPro2::encrypt_text(std::string(16, 'k'), "{}"), "does not decrypt",
         true},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(prefs->remove_all());
        const std::string key = std::string(pref_keys::kUnreadableSavePrefix) + "100";
        ASSERT_TRUE(prefs->set_string(key, c.stored));
        auto k = keeper();
        std::string message;
        EXPECT_FALSE(k->Restore_Backup(message));
        EXPECT_NE(message.find(key), std::string::npos) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        EXPECT_EQ(message.find("passphrase") != std::string::npos, c.passphrase) << message;
        EXPECT_TRUE(prefs->has(key)) << "the backup stays";
    }
    // Several: each named with its own cause, newest first.
    ASSERT_TRUE(prefs->remove_all());
    ASSERT_TRUE(prefs->set_string(std::string(pref_keys::kUnreadableSavePrefix) + "100", cases[0].stored));
    ASSERT_TRUE(prefs->set_string(std::string(pref_keys::kUnreadableSavePrefix) + "200", cases[3].stored));
    std::string message;
    EXPECT_FALSE(keeper()->Restore_Backup(message));
    const std::size_t newest = message.find("_200\": the save does not decrypt");
    const std::size_t older = message.find("_100\": ");
    EXPECT_NE(newest, std::string::npos) << message;
    EXPECT_NE(older, std::string::npos) << message;
    EXPECT_LT(newest, older) << message;
    EXPECT_NE(message.find("none of the 2 backups can be read"), std::string::npos) << message;
}

}  // namespace
