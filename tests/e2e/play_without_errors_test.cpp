// An ordinary run of play from a prepared save, by the binary: each menu
// opened by its bottom button and one buy or upgrade of its rows, a draw, a
// claim and a battle, and back in the lobby. Such a run logs no error line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/json.hpp"
#include "prepared_save.hpp"
#include "run_binary.hpp"

namespace {

constexpr const char* kBar = "GameScript_UI/UI_0_NORMAL/Bottom_Bar/";
constexpr const char* kUi = "GameScript_UI";

// Rich enough that every buy and upgrade below can pay.
plat::Json prepare(const e2e::TempDir& profile) {
    plat::Json save = e2e::booted_save_json(profile);
    if (!save.is_object()) return save;
    save["playerLevel"] = 60;
    save["sp"] = 50;
    save["Gold_New"] = 1.0e9;
    save["gem"] = 100000;
    for (auto& m : save["Item_Material"]) m = 500;
    save["OccupationTicket"] = 3;
    save["Skin_Have"][1] = 20;  // the first skin's upgrade takes copies
    save["Zombie_Attract_Bool"][1] = true;
    save["Artipact_Unlock"][1] = true;
    save["Robot_Unlock"][0] = true;
    save["Robot_Lv"][0] = 1;
    save["Fast_Quest_Now_Value"][1] = 100000;  // the guide quest's kills are met
    save["Bool_Advanturer"][1] = true;         // adventurer rank 1 won
    e2e::store_save_json(profile, save);
    return save;
}

std::string bottom(int n) { return std::string("press ") + kBar + "BTN_BOT_" + std::to_string(n) + "\nframes 2\n"; }
std::string send(const std::string& to, const std::string& message) {
    return "send " + to + " " + message + "\nframes 2\n";
}

// The log's error lines.
std::vector<std::string> errors(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream in(err);
    for (std::string l; std::getline(in, l);) {
        if (l.find("[error]") != std::string::npos) out.push_back(l);
    }
    return out;
}

TEST(PlayWithoutErrors, EveryMenuARowBuyADrawAClaimAndABattleLogNoError) {
    e2e::TempDir profile;
    const plat::Json before = prepare(profile);
    ASSERT_TRUE(before.is_object());
    const std::string ui = kUi;
    const std::string shop = ui + "/Shop_Script";
    const std::string close = "frames 2\nsend " + ui + " toclose\n";
    std::string s = "wait 2\n";
    // Hero: an ability for stat points and for gold, a skill learned and raised, an adventurer rank worn.
    const std::string ranks = ui + "/GameScript_UI_Equipment/INVEN_UI_EQ_19";
    s += bottom(0) + send(ui, "toupgrade_ability_LV 1") + send(ui, "toupgrade_ability_Gold 9") +
         send(ui, "tolearn_skill 0") + send(ui, "toupgrade_skill 0") + send(ui, "totap_0_3 1") +
         send(ranks, "toselect_eq 1") + send(ranks, "toequip_eq") + close;
    // Weapons: the equipped one upgraded.
    s += bottom(1) + send(ui + "/GameScript_UI_Weapon", "toupgrade") +
         send(ui + "/GameScript_UI_Weapon", "toupgrade_end") + "wait 1\n" + close;
    // Skins: the first one upgraded with its copies.
    s += bottom(2) + send(ui + "/GameScript_UI_Skin", "select_skin 1") +
         send(ui + "/GameScript_UI_Skin", "toupgrade_skin") + close;
    // Base: a mercenary, a drone, a robot, a base and a lure.
    s += bottom(3) + send(ui, "tohire 0") + send(ui, "todrone_upgrade 1") + send(ui, "torobot_upgrade 0") +
         send(ui, "tobuy_base 1") + send(ui, "toupgrade_zombie 1") + close;
    // Shop: a ticket, the stat reset and a draw.
    s += bottom(4) + send(shop, "buy_ticket 0") + send(shop, "toreset_sp") + send(shop, "BUY_SKIN") +
         "wait 1\ntap 360 640\nwait 6\ntap 360 640\nwait 1\n" + close;
    // Battle modes, books, quests, options, craft.
    for (int n : {5, 6, 7, 8}) s += bottom(n) + close;
    s += bottom(9) + send(ui, "tocraft_material 0") + close;
    // The guide quest's claim.
    s += send(ui + "/UI_0_NORMAL/UI_ON_OFF_0/FastQuest", "toget_reward");
    // A battle: hunting stage 1, given up, and back to the lobby.
    s += send(ui, "play_hunting 1") + "wait 10\nscene\n" + send("GameScript_UI_Hunting", "togiveup") +
         "wait 6\npress \"UI Root/UI_REWARD/BTN_EXIT\"\nwait 8\nscene\nwait 2\ndump-save\n";
    const auto run = e2e::run_script(profile, s, {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    SCOPED_TRACE(run.err);
    // The run went where it was sent: into the battle and back.
    EXPECT_NE(run.out.find("scene GameHunting"), std::string::npos) << run.out;
    EXPECT_NE(run.out.rfind("scene GamePlay"), std::string::npos) << run.out;
    // Each buy and upgrade reached the save.
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_GT(after.at("Ability_Lv")[9].get<int>(), 0);
    // A hunting ticket bought; the given-up battle spent none.
    EXPECT_GT(after.at("OccupationTicket").get<int>(), before.at("OccupationTicket").get<int>());
    EXPECT_TRUE(after.at("Skill_Unlock")[0].get<bool>());
    EXPECT_GT(after.at("Skill_Lv")[0].get<int>(), 0);
    EXPECT_GT(after.at("Skin_Lv")[1].get<int>(), 0);
    EXPECT_TRUE(after.at("Friend_Unlock")[0].get<bool>());
    EXPECT_GT(after.at("Artipact_Lv")[1].get<int>(), before.at("Artipact_Lv")[1].get<int>());
    EXPECT_GT(after.at("Robot_Lv")[0].get<int>(), 1);
    EXPECT_TRUE(after.at("Map_Unlock")[1].get<bool>());
    EXPECT_GT(after.at("Zombie_Attract_Lv")[1].get<int>(), 0);
    EXPECT_TRUE(after.at("Fast_Quest")[1].get<bool>());
    EXPECT_EQ(after.at("Now_Advanturer").get<int>(), 1);
    EXPECT_GT(after.at("Infor_Draw").get<int>(), before.at("Infor_Draw").get<int>());
    std::string all;
    for (const std::string& e : errors(run.err)) all += e + "\n";
    EXPECT_TRUE(all.empty()) << all;
}

TEST(PlayWithoutErrors, ALobbyStartedDirectlyOnAnEmptyProfileKeepsTheGuideQuestsIndex) {
    e2e::TempDir profile;
    const auto run = e2e::run_script(profile, "frames 5\ndump-save\n", {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json dump = e2e::dumped_json(run.out);
    ASSERT_TRUE(dump.is_object()) << run.out;
    EXPECT_EQ(dump.at("Fast_Quest_Now_index").get<int>(), 1);
}

}  // namespace
