// Experience, the level-up rule and its rewards, and the ticket refill.

#include "rules/LV_Manager.hpp"
#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;
using WalletLevel = Lobby;

TEST_F(WalletLevel, ExperienceBelowTheNeedOnlyRedraws) {
    gd.playerLevel = 2;  // needs 10 * 4 + 2 = 42
    // The controller loads level and experience from the record when it is created, so the record
    // has to be set before this call.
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
    // 1000 would pay for level 2 (42) and level 3 (92) together, yet only one level is gained and
    // the 958 left over are dropped.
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
    // A missing entry would give end(), which sorts after everything and would let the order
    // checks below pass, so both are ruled out first.
    ASSERT_NE(close, log.end());
    ASSERT_NE(popup, log.end());
    EXPECT_LT(save, close);
    EXPECT_LT(close, popup);
}

// Unlike an open menu, which keeps the experience for later, a closed gate discards it: 1000 is
// far above the 2 that level 0 needs, and nothing is added, redrawn or saved.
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
    // The total is now 20, past the need of 12, but the level test is skipped while the menu is
    // open.
    g.GetExp(10);
    EXPECT_EQ(g.EXP, 20);
    EXPECT_EQ(g.LV, 1);
    EXPECT_TRUE(log.empty());  // no level test, no redraw
    menu_open = false;
    g.GetExp(1);
    EXPECT_EQ(g.LV, 2);
    EXPECT_EQ(g.EXP, 0);  // 21 - 12 above the need is lost
}

// Each reward is in the record of the level-up's own save; the drone only
// carries its picture, so quitting before it lands loses nothing.
TEST_F(WalletLevel, RewardsByTheLevelLeftAreSavedWithTheLevelUp) {
    struct Case {
        int level_left;
        const char* drone;  // nullptr: none
        int weapon;         // the weapon saved with the level-up (0: none)
        int material, count;
    };
    const Case cases[] = {{1, nullptr, 0, 0, 0},
                          {2, nullptr, 0, 0, 0},
                          {3, "drone weapon 2 picture", 2, 0, 0},
                          {8, "drone weapon 7 picture", 7, 0, 0},
                          {9, "drone material 25 x 5 picture", 0, 25, 5},
                          {10, "drone weapon 10 picture", 10, 0, 0},
                          {11, nullptr, 0, 0, 0},
                          {14, "drone material 26 x 3 picture", 0, 26, 3},
                          {49, "drone weapon 46 picture", 46, 0, 0},
                          {59, "drone material 29 x 10 picture", 0, 29, 10},
                          {69, "drone material 29 x 20 picture", 0, 29, 20},
                          {70, nullptr, 0, 0, 0}};
    // The fixture lives through the whole loop, so record, log and save count are reset for each
    // case, and a new controller loads the new level.
    for (const Case& c : cases) {
        new_game();
        gd.playerLevel = c.level_left;
        // A stock that is not zero shows that the reward adds to it: leaving level 59 must save 4
        // + 10 = 14.
        gd.Item_Material[29] = 4;
        const GameData before = gd;
        log.clear();
        saves = 0;
        GameScript_GSM& g = make_gsm();
        // Exactly the need, so reaching it is enough to level up.
        g.GetExp(LV_Manager::Need_Exp(c.level_left));
        EXPECT_EQ(g.LV, c.level_left + 1);
        EXPECT_EQ(saves, 1) << c.level_left;
        int drones = 0;
        for (const auto& e : log) drones += e.rfind("drone", 0) == 0 ? 1 : 0;
        if (c.drone == nullptr) {
            EXPECT_EQ(drones, 0) << c.level_left;
        } else {
            EXPECT_EQ(drones, 1) << c.level_left;
            EXPECT_EQ(count(c.drone), 1) << c.level_left;
        }
        // The new-game record may already hold the weapon, so the slots holding it are counted
        // before and after instead of expecting exactly one.
        int slots_before = 0, slots_saved = 0;
        for (std::size_t s = 1; s < 100; ++s) {
            slots_before += before.Weapon_Inven[s] == c.weapon ? 1 : 0;
            slots_saved += at_save.Weapon_Inven[s] == c.weapon ? 1 : 0;
        }
        if (c.weapon > 0) {
            EXPECT_EQ(slots_saved, slots_before + 1) << c.level_left;
            EXPECT_TRUE(at_save.Weapon_Book[static_cast<std::size_t>(c.weapon)]) << c.level_left;
        }
        for (std::size_t m = 0; m < 100; ++m) {
            // Cases without a material have material 0 and count 0, so index 0 gains nothing and
            // every stock must stay as it was.
            const int gain = static_cast<int>(m) == c.material ? c.count : 0;
            EXPECT_EQ(at_save.Item_Material[m], before.Item_Material[m] + gain) << c.level_left << " material " << m;
        }
        // The first blueprints come only with leaving level 0, which no case here does.
        EXPECT_FALSE(gd.Unlock_Weapon[7]) << c.level_left;
        // The step lets the destroyed controller go before the next case creates its own.
        g.node().destroy();
        world.step(0.0f);
    }
}

TEST_F(WalletLevel, AWeaponRewardWithTheInventoryFullIsCreditedByItsPickupLater) {
    gd.playerLevel = 3;
    for (std::size_t s = 1; s < 100; ++s) gd.Weapon_Inven[s] = 1;
    GameScript_GSM& g = make_gsm();
    g.GetExp(LV_Manager::Need_Exp(3));
    EXPECT_EQ(g.LV, 4);
    // The entry has no "picture" suffix: the drone was sent as not credited, so its pickup still
    // has to grant the weapon.
    EXPECT_EQ(count("drone weapon 2"), 1) << "the pickup credits it once there is room";
    EXPECT_EQ(count("full_inventory"), 0) << "no refusal at the level-up itself";
    EXPECT_FALSE(at_save.Weapon_Book[2]);
}

TEST_F(WalletLevel, LeavingLevelZeroUnlocksTheFirstEightBlueprintsWithoutADrone) {
    // If the new-game record already had this blueprint, the checks below would prove nothing.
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
    // A marker value on all four timers: a timer is set back to its full time only where its
    // ticket was really refilled, here indexes 0 and 3, while the two already at or above the cap
    // keep their 7.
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
    // Read from the snapshot, so the refill has to come before the level-up's save and not after
    // it.
    EXPECT_EQ(at_save.EventTicket, db->Max_Event_Ticekt());
}

}  // namespace
