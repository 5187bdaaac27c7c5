// The wallet loaded from the record, the save road and its order, and the
// 15 s autosave.

#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;
using WalletSave = Lobby;

TEST_F(WalletSave, OpeningLoadsTheWalletAndRecomputesPower) {
    gd.Gold_New = 1234.5;
    gd.gem = 77;
    gd.HVIRUS = 3;
    gd.Infor_KillMonster = 12;
    gd.Infor_Used_Gold = 40;
    gd.Infor_Used_Gem = 41;
    gd.OccupationTicket = 1;
    gd.RaidTicket = 2;
    gd.DefenseTicket = 3;
    gd.EventTicket = 4;
    gd.playerLevel = 5;
    gd.playerExp = 6;
    gd.sp = 7;
    gd.Selected_Map_Number = 0;
    gd.Item_Material[99] = 8;
    gd.Power = -1;
    GameScript_GSM& g = make_gsm();
    EXPECT_EQ(g.Now_Gold(), 1234.5);
    EXPECT_EQ(g.Now_Gem(), 77);
    EXPECT_EQ(g.Now_HVIRUS(), 3);
    EXPECT_EQ(g.KILL_ENEMY, 12);
    EXPECT_EQ(g.USED_GOLD, 40);
    EXPECT_EQ(g.USED_GEM, 41);
    EXPECT_EQ(g.OCCUPATION_TICKET, 1);
    EXPECT_EQ(g.RAIDTICKET, 2);
    EXPECT_EQ(g.DEFENSE_TICKET, 3);
    EXPECT_EQ(g.EVENT_TICKET, 4);
    EXPECT_EQ(g.LV, 5);
    EXPECT_EQ(g.EXP, 6);
    EXPECT_EQ(g.Now_Sp(), 7);
    EXPECT_EQ(g.Now_Material(99), 8);
    EXPECT_EQ(g.POWER, db->Get_Total_Power());
    EXPECT_EQ(gd.Power, g.POWER);  // written back at once
    EXPECT_EQ(saves, 0);
}

TEST_F(WalletSave, TheSaveRoadRunsInItsOrderWithTheWalletAlreadyInTheRecord) {
    GameScript_GSM& g = make_gsm();
    g.GetGold(500);
    g.Plus_Material(7, 3);
    g.KILL_ENEMY = 9;
    g.LV = 4;
    g.EXP = 11;
    stream->TimeBuff[0] = 33.0f;
    stream->Time_Dungeon_T[0] = 120.0f;
    stream->Time_Dungeon_T[3] = 45.0f;
    log.clear();
    g.PlayerData_Save(false);

    const std::vector<std::string> expected = {"SaveData",       "red_dots",   "fast_quest",        "SetUI_Lv",
                                               "shop_draw_ui",   "quest_rows", "option_saved_time", "option_login",
                                               "accessories_ui", "dungeon_ui"};
    EXPECT_EQ(log, expected);
    // What the save entry received: wallet, buffs, countdowns.
    EXPECT_EQ(at_save.Gold_New, 500);
    EXPECT_EQ(at_save.Item_Material[7], 3);
    EXPECT_EQ(at_save.Infor_KillMonster, 9);
    EXPECT_EQ(at_save.playerLevel, 4);
    EXPECT_EQ(at_save.playerExp, 11);
    EXPECT_EQ(at_save.LastTime_Buff[0], 33.0f);
    EXPECT_EQ(at_save.OccupationTime, 120.0f);
    EXPECT_EQ(at_save.EventTime, 45.0f);
    EXPECT_EQ(at_save.Power, g.POWER);
    // The hero's skill charges went to the preferences before.
    EXPECT_EQ(prefs->get_float("SKILL_CT_1"), 1.5f);
    EXPECT_EQ(prefs->get_float("SKILL_CT_4"), 7.25f);
    EXPECT_EQ(g.AutoSaveTime_Stream, 0.0f);
}

// Each save stages the charges that differ from what the store holds (a
// missing entry, another value, another type) and leaves the rest alone.
TEST_F(WalletSave, TheSaveStagesOnlyTheSkillChargesTheStoreDoesNotHoldAlready) {
    GameScript_GSM& g = make_gsm();
    ASSERT_TRUE(prefs->set_float("SKILL_CT_1", 1.5f));  // as the last save left it
    ASSERT_TRUE(prefs->set_int("SKILL_CT_3", 0));       // an int, not the charge 0.0
    g.PlayerData_Save(false);
    EXPECT_EQ(prefs->unwritten_keys(), (std::vector<std::string>{"SKILL_CT_2", "SKILL_CT_3", "SKILL_CT_4"}));
    EXPECT_EQ(prefs->get_float("SKILL_CT_3", -1.0f), 0.0f);
    ASSERT_TRUE(prefs->flush());
    charges[1] = 3.0f;
    g.PlayerData_Save(false);
    EXPECT_EQ(prefs->unwritten_keys(), (std::vector<std::string>{"SKILL_CT_2"}));
    EXPECT_EQ(prefs->get_float("SKILL_CT_2"), 3.0f);
    ASSERT_TRUE(prefs->flush());
    g.PlayerData_Save(false);
    EXPECT_TRUE(prefs->unwritten_keys().empty());
    EXPECT_EQ(prefs->get_float("SKILL_CT_1"), 1.5f);
    EXPECT_EQ(prefs->get_float("SKILL_CT_4"), 7.25f);
}

TEST_F(WalletSave, PowerToastOnlyWithTheFlagAndAChange) {
    GameScript_GSM& g = make_gsm();
    const double power = g.POWER;
    gd.Power = power - 10.7;  // as if the last save had seen less power
    g.PlayerData_Save(false);
    EXPECT_EQ(count("power_popup 10"), 0);
    EXPECT_EQ(g.up_power, 10);
    gd.Power = power - 10.7;
    g.PlayerData_Save(true);
    EXPECT_EQ(count("power_popup 10"), 1);
    log.clear();
    g.PlayerData_Save(true);  // no change now
    EXPECT_EQ(g.up_power, 0);
    for (const auto& e : log) EXPECT_EQ(e.rfind("power_popup", 0), std::string::npos);
}

TEST_F(WalletSave, SaveAndChangeReArmsTheHeroAfterTheSave) {
    GameScript_GSM& g = make_gsm();
    filled += g.hooks().hero_set_player_data.fill([this] { log.push_back("SetPlayerData"); });
    log.clear();
    g.PlayerData_Save_and_Player_Data_Chanage(false);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "SaveData");
    EXPECT_EQ(log.back(), "SetPlayerData");
}

TEST_F(WalletSave, AutosaveEvery15SecondsAndAnySaveRestartsTheClock) {
    make_gsm();
    step_seconds(14.9f);
    EXPECT_EQ(saves, 0);
    step_seconds(0.2f);
    EXPECT_EQ(saves, 1);
    step_seconds(10.0f);
    gsm->GetGem(1);  // saves, clock back to 0
    EXPECT_EQ(saves, 2);
    step_seconds(14.9f);
    EXPECT_EQ(saves, 2);
    step_seconds(0.2f);
    EXPECT_EQ(saves, 3);
}

TEST_F(WalletSave, AGoldPickupReachesTheRecordOnlyWithTheNextAutosave) {
    make_gsm();
    world.step(1.0f / 60.0f);
    gsm->GetGold(25);
    EXPECT_EQ(gd.Gold_New, 0);
    step_seconds(15.0f);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(gd.Gold_New, 25);
}

// Refreshers join the save road by their step, whoever adds them first; the
// controller's own steps (autosave clock, header) keep their places between
// them, and a refresher whose filler went is not called.
TEST_F(WalletSave, RefreshersRunInTheirStepOrderAndLeaveWithTheirFiller) {
    GameScript_GSM& g = *world.create("GSM")->add<GameScript_GSM>(make_env());
    eng::HookHandles mine;
    auto rec = [&](const char* name) {
        return [this, &g, name] {
            log.push_back(std::string(name) + (g.AutoSaveTime_Stream == 0.0f ? " 0" : " running"));
        };
    };
    mine += g.hooks().ui_setui_lv.fill(rec("header"));
    const std::pair<int, const char*> steps[] = {
        {kSaveBattleModes, "battle_modes"}, {kSaveAccessories, "accessories"},
        {kSaveOptionLogin, "login"},        {kSaveOptionSavedTime, "saved_time"},
        {kSaveShopPrices, "shop"},          {kSaveGuideQuest, "guide_quest"},
        {kSaveRedDots, "red_dots"}};
    for (const auto& [step, name] : steps) mine += g.save_refreshers().add(step, rec(name));
    { const eng::HookHandle gone = g.save_refreshers().add(kSaveQuestRows, rec("quest_rows")); }
    g.AutoSaveTime_Stream = 5.0f;
    log.clear();
    g.PlayerData_Save(false);
    const std::vector<std::string> expected = {"SaveData", "red_dots running", "guide_quest 0",
                                               "header 0", "shop 0",           "saved_time 0",
                                               "login 0",  "accessories 0",    "battle_modes 0"};
    EXPECT_EQ(log, expected);

    mine.reset();
    log.clear();
    g.PlayerData_Save(false);
    EXPECT_EQ(log, std::vector<std::string>{"SaveData"});
}

TEST_F(WalletSave, ASaveWithoutALoadedWalletNeverWritesZerosOverTheRecord) {
    GSM_Env env = make_env();
    env.record = [] { return static_cast<GameData*>(nullptr); };
    eng::Node* n = world.create("GSM");
    auto* g = add_gsm(n, env);
    g->PlayerData_Save(false);
    EXPECT_EQ(saves, 0);
    step_seconds(16.0f);  // the autosave does not spin either
    EXPECT_EQ(saves, 0);
}

}  // namespace

namespace {

using WalletSaveLinks = wallet_fixture::Lobby;

TEST_F(WalletSaveLinks, RegeneratedTicketsGoThroughTheWalletWhileTheLobbyIsOpen) {
    filled += stream->hooks().in_lobby.fill([] { return true; });
    GameScript_GSM& g = make_gsm();
    g.RAIDTICKET = 1;
    stream->Plus_Ticket(1, 2);
    EXPECT_EQ(g.RAIDTICKET, 3);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(gd.RaidTicket, 3);  // and the save that followed kept them
    // The rules read gold from the wallet, not from the record.
    g.GetGold(900);
    EXPECT_EQ(db->env().now_gold(), 900);
    g.node().destroy();
    world.step(0.0f);
    // With the lobby gone the tickets land in the record; the rules see no wallet.
    stream->Plus_Ticket(1, 2);
    EXPECT_EQ(gd.RaidTicket, 5);
    EXPECT_EQ(db->env().now_gold(), 0);
}

}  // namespace

namespace {

using WalletSaveOrder = wallet_fixture::Lobby;

// The lobby as the first scene: the keeper loads the record only as the
// scene finishes loading, after the controller's creation step.
TEST_F(WalletSaveOrder, AWalletReadBeforeTheSaveWasLoadedIsReadAgainBeforeStart) {
    GameData saved = gd;
    saved.Gold_New = 777;
    saved.playerLevel = 9;
    saved.Infor_KillMonster = 40;
    gd = GameData{};  // what the keeper holds before its start step
    world.add_scene_loaded_listener([&](const std::string&) { gd = saved; });
    world.register_scene("GamePlay", [this](eng::World& w) { gsm = add_gsm(w.create("GameScript_GSM"), make_env()); });
    ASSERT_TRUE(world.load_scene_now("GamePlay"));
    EXPECT_EQ(gsm->Now_Gold(), 777);
    EXPECT_EQ(gsm->LV, 9);
    gsm->PlayerData_Save(false);
    EXPECT_EQ(gd.Gold_New, 777);
    EXPECT_EQ(gd.Infor_KillMonster, 40);
}

}  // namespace
