// Experience, the level-up rule and its rewards, and the ticket refill.

#include "rules/LV_Manager.hpp"
#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;
using WalletLevel = Lobby;

TEST_F(WalletLevel, ExperienceBelowTheNeedOnlyRedraws) {
    gd.playerLevel = 2;  // needs 10 * 4 + 2 = 42
    GameScript_GSM& g = make_gsm();
    g.GetExp(41);
    EXPECT_EQ(g.LV, 2);
    EXPECT_EQ(g.EXP, 41);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(count("SetUI_Lv"), 1);
}

TEST_F(WalletLevel, OneLevelPerCallTheExcessIsDroppedAndTheLevelUpSavesAtOnce) {
    gd.playerLevel = 2;
    gd.sp = 1;
    GameScript_GSM& g = make_gsm();
    g.GetExp(1000);
    EXPECT_EQ(g.LV, 3);
    EXPECT_EQ(g.EXP, 0);
    EXPECT_EQ(g.Now_Sp(), 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(at_save.playerLevel, 3);
    EXPECT_EQ(at_save.sp, 2);
    // After the save: the menu closes, then the level-up popup with the old level.
    const auto save = std::find(log.begin(), log.end(), "SaveData");
    const auto close = std::find(log.begin(), log.end(), "toclose");
    const auto popup = std::find(log.begin(), log.end(), "lvup 2");
    ASSERT_NE(close, log.end());
    ASSERT_NE(popup, log.end());
    EXPECT_LT(save, close);
    EXPECT_LT(close, popup);
}

TEST_F(WalletLevel, AClosedGateLosesTheExperience) {
    GameScript_GSM& g = make_gsm();
    gate_open = false;
    g.GetExp(1000);
    EXPECT_EQ(g.EXP, 0);
    EXPECT_EQ(g.LV, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(WalletLevel, WithAMenuOpenExperienceWaitsForTheNextKillOutside) {
    gd.playerLevel = 1;  // needs 12
    GameScript_GSM& g = make_gsm();
    menu_open = true;
    g.GetExp(10);
    g.GetExp(10);
    EXPECT_EQ(g.EXP, 20);
    EXPECT_EQ(g.LV, 1);
    EXPECT_TRUE(log.empty());  // no level test, no redraw
    menu_open = false;
    g.GetExp(1);
    EXPECT_EQ(g.LV, 2);
    EXPECT_EQ(g.EXP, 0);  // 21 - 12 above the need is lost
}

TEST_F(WalletLevel, RewardsByTheLevelLeft) {
    struct Case {
        int level_left;
        const char* drone;  // nullptr: none
    };
    const Case cases[] = {{1, nullptr},
                          {2, nullptr},
                          {3, "drone weapon 2"},
                          {8, "drone weapon 7"},
                          {9, "drone material 25 x 5"},
                          {10, "drone weapon 10"},
                          {11, nullptr},
                          {14, "drone material 26 x 3"},
                          {49, "drone weapon 46"},
                          {59, "drone material 29 x 10"},
                          {69, "drone material 29 x 20"},
                          {70, nullptr}};
    for (const Case& c : cases) {
        new_game();
        gd.playerLevel = c.level_left;
        log.clear();
        GameScript_GSM& g = make_gsm();
        g.GetExp(LV_Manager::Need_Exp(c.level_left));
        EXPECT_EQ(g.LV, c.level_left + 1);
        int drones = 0;
        for (const auto& e : log) drones += e.rfind("drone", 0) == 0 ? 1 : 0;
        if (c.drone == nullptr) {
            EXPECT_EQ(drones, 0) << c.level_left;
        } else {
            EXPECT_EQ(drones, 1) << c.level_left;
            EXPECT_EQ(count(c.drone), 1) << c.level_left;
        }
        EXPECT_FALSE(gd.Unlock_Weapon[7]) << c.level_left;
        g.node().destroy();
        world.step(0.0f);
    }
}

TEST_F(WalletLevel, LeavingLevelZeroUnlocksTheFirstEightBlueprintsWithoutADrone) {
    ASSERT_FALSE(gd.Unlock_Weapon[7]);
    GameScript_GSM& g = make_gsm();
    g.GetExp(2);
    EXPECT_EQ(g.LV, 1);
    for (int w = 0; w <= 7; ++w) EXPECT_TRUE(gd.Unlock_Weapon[static_cast<std::size_t>(w)]) << w;
    EXPECT_FALSE(gd.Unlock_Weapon[8]);
    for (const auto& e : log) EXPECT_NE(e.rfind("drone", 0), 0u) << e;
}

TEST_F(WalletLevel, ChargeAllTicketFillsBelowTheCapAndKeepsAbove) {
    GameScript_GSM& g = make_gsm();
    const int cap0 = db->Max_Occupation_Ticekt();
    const int cap1 = db->Max_Raid_Ticekt();
    const int cap2 = db->Max_Defense_Ticekt();
    const int cap3 = db->Max_Event_Ticekt();
    g.OCCUPATION_TICKET = 0;
    g.RAIDTICKET = cap1 + 5;  // above the cap from Plus_Ticket, which has none
    g.DEFENSE_TICKET = cap2;
    g.EVENT_TICKET = cap3 - 1;
    for (auto& t : stream->Time_Dungeon_T) t = 7.0f;
    g.Charge_All_Ticket();
    EXPECT_EQ(g.OCCUPATION_TICKET, cap0);
    EXPECT_EQ(g.RAIDTICKET, cap1 + 5);
    EXPECT_EQ(g.DEFENSE_TICKET, cap2);
    EXPECT_EQ(g.EVENT_TICKET, cap3);
    EXPECT_EQ(stream->Time_Dungeon_T[0], static_cast<float>(db->Max_Occupation_Time()));
    EXPECT_EQ(stream->Time_Dungeon_T[1], 7.0f);
    EXPECT_EQ(stream->Time_Dungeon_T[2], 7.0f);
    EXPECT_EQ(stream->Time_Dungeon_T[3], static_cast<float>(db->Max_Event_Time()));
}

TEST_F(WalletLevel, ALevelUpFillsTheTickets) {
    GameScript_GSM& g = make_gsm();
    g.GetExp(2);
    EXPECT_EQ(g.OCCUPATION_TICKET, db->Max_Occupation_Ticekt());
    EXPECT_EQ(at_save.EventTicket, db->Max_Event_Ticekt());
}

}  // namespace
