// The save record through the game binary: a new profile's first run shows
// a new game, and later runs on the profile show the same record with its
// play time. Play time reaches the stored entry only with a save: the
// catch-up for time away saves half a second in, the lobby's wallet every
// 15 s, and every end of a run (a script's end too) saves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

using plat::Json;

// The counters that move with play time (the ticket countdowns too, once a
// save has carried them); every other field must carry over.
bool is_play_time_counter(const std::string& key) {
    return key == "Infor_Total_Playtime" || key == "Delay_Stream_Cloud" || key == "Delay_Stream_7Day" ||
           key == "OccupationTime" || key == "RaidTime" || key == "DefenseTime" || key == "EventTime";
}

// Same record: every member equal except the play-time counters.
void expect_same_record(const Json& a, const Json& b) {
    ASSERT_EQ(a.size(), b.size());
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (is_play_time_counter(it.key())) continue;
        ASSERT_TRUE(b.contains(it.key())) << it.key();
        EXPECT_EQ(b[it.key()], it.value()) << it.key();
    }
}

TEST(E2eSave, NewGameOnTheFirstRunThenTheSameRecordWithItsPlayTime) {
    e2e::TempDir profile;
    const auto first = e2e::run_script(profile, "wait 2\ndump-save\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.err.find("Data Create"), std::string::npos) << first.err;
    const Json r1 = e2e::dumped_json(first.out);
    ASSERT_TRUE(r1.is_object()) << first.out;
    EXPECT_EQ(r1.size(), 169u);
    EXPECT_EQ(r1["playerLevel"], 0);
    EXPECT_EQ(r1["Skin_Equiped"], 1);
    EXPECT_EQ(r1["Skin_Ticket"], 1);
    EXPECT_EQ(r1["Friend_Equiped"], Json::array({2, 3, 0}));
    EXPECT_EQ(r1["Weapon_Equiped"], Json::array({1, 1, 1}));
    const std::vector<int> first_materials(r1["Item_Material"].begin(), r1["Item_Material"].begin() + 5);
    EXPECT_EQ(first_materials, (std::vector<int>{9, 0, 10, 16, 0}));
    ASSERT_TRUE(r1["playerName"].is_string());
    const std::string name = r1["playerName"];
    EXPECT_EQ(name.size(), 12u);
    for (char c : name) EXPECT_FALSE(c >= 'a' && c <= 'z') << name;
    EXPECT_NEAR(r1["Infor_Total_Playtime"].get<double>(), 2.0, 0.05);

    const auto second = e2e::run_script(profile, "wait 3\ndump-save\n");
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_NE(second.err.find("Data Load"), std::string::npos) << second.err;
    const Json r2 = e2e::dumped_json(second.out);
    ASSERT_TRUE(r2.is_object()) << second.out;
    expect_same_record(r1, r2);
    // The first run's 2 s (the end of a scripted run saves, as leaving does),
    // plus this run's 3 s.
    EXPECT_NEAR(r2["Infor_Total_Playtime"].get<double>(), 5.0, 0.05);
    EXPECT_NEAR(r2["Delay_Stream_7Day"].get<double>(), 5.0, 0.05);
}

TEST(E2eSave, TheLobbysAutosaveCarriesPlayTimeIntoTheNextRun) {
    e2e::TempDir profile;
    const auto boot = e2e::run_script(profile, "frames 5\n");  // the new game is made in the first scene
    ASSERT_EQ(boot.exit_code, 0) << boot.err;

    const auto lobby = e2e::run_script(profile, "wait 20\ndump-save\n", {"--scene", "GamePlay"});
    ASSERT_EQ(lobby.exit_code, 0) << lobby.err;
    const Json in_lobby = e2e::dumped_json(lobby.out);
    ASSERT_TRUE(in_lobby.is_object()) << lobby.out;
    EXPECT_NEAR(in_lobby["Infor_Total_Playtime"].get<double>(), 20.0, 0.2);

    const auto next = e2e::run_script(profile, "dump-save\n");
    ASSERT_EQ(next.exit_code, 0) << next.err;
    const Json stored = e2e::dumped_json(next.out);
    ASSERT_TRUE(stored.is_object()) << next.out;
    expect_same_record(in_lobby, stored);
    // The end of the script saved the lobby's whole 20 s, not only the
    // autosave's 15.
    EXPECT_NEAR(stored["Infor_Total_Playtime"].get<double>(), 20.0, 0.2);
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(E2eSave, OnlyADebugRunHasTheDeleteButtonAndItLeavesAFreshNewGame) {
    for (bool debug : {false, true}) {
        e2e::TempDir profile;
        // Delete: 100 x 50 with its left edge at half the screen width, top edge 0.
        std::vector<std::string> extra;
        if (debug) extra.push_back("--debug");
        const auto r = e2e::run_script(profile, "wait 1\ntap 410 25\nwait 1\ndump-save\n", extra);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(count_of(r.err, "Data Create"), debug ? 2 : 1) << r.err;
        EXPECT_EQ(count_of(r.err, "scene 0_Logo at"), debug ? 2 : 1) << r.err;
        const Json record = e2e::dumped_json(r.out);
        ASSERT_TRUE(record.is_object()) << r.out;
        EXPECT_EQ(record["Skin_Ticket"], 1);
        if (debug) {
            EXPECT_NEAR(record["Infor_Total_Playtime"].get<double>(), 1.0, 0.05);  // counted from the reset
        }
    }
}

}  // namespace
