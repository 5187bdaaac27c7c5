// The lobby's launchers: the order of their checks, their refusals and what a
// launch hands over to the battle scene.

#include <gtest/gtest.h>

#include "data/DataManager.hpp"
#include "lobby/State_Manager.hpp"
#include "scene_fixture.hpp"

namespace {

using scene_test::Battle;

struct Launch : Battle {
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    void send(const std::string& handler, std::optional<int> arg = std::nullopt) {
        if (arg) world->send(&ui().node(), handler, *arg);
        else world->send(&ui().node(), handler);
    }
    void tickets(int n) { gsm().OCCUPATION_TICKET = gsm().RAIDTICKET = gsm().DEFENSE_TICKET = gsm().EVENT_TICKET = n; }
};

struct Case {
    const char* handler;
    std::optional<int> arg;
    int mode, stage;
    bool defence;
    int def_lv, def_num;
    bool gated;
    bool message_without_ticket;  // hunting refuses silently
    bool needs_ticket;
};

const Case kCases[] = {
    {"play_hunting", 3, 0, 3, false, 0, 0, true, false, true},
    {"play_boss", 2, 1, 2, false, 0, 0, true, true, true},
    {"play_event", 2, 3, 2, false, 0, 0, true, true, true},
    {"play_basedefense", std::nullopt, 2, 0, true, 0, 0, true, true, true},
    {"play_basedefense_1000", std::nullopt, 2, 0, true, 50, 1000, false, true, true},
    {"play_mode_4", 5, 4, 5, false, 0, 0, true, false, false},
};

TEST(Launchers, EachHandsOverItsModeAndStageAfterSavingTheLobby) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.handler);
        Launch t;
        t.open();
        t.tickets(1);
        t.set_pref(pref_keys::kDefLv, 7);
        t.set_pref(pref_keys::kDefMonNum, 7);
        t.gsm().GetGold(1234);  // only in the working copy until a save
        t.send(c.handler, c.arg);
        EXPECT_EQ(t.world->pending_scene(), scenes::kToBattle);
        EXPECT_EQ(t.pref(pref_keys::kMode), c.mode);
        EXPECT_EQ(t.pref(pref_keys::kStage), c.stage);
        EXPECT_EQ(t.pref(pref_keys::kDefLv), c.defence ? c.def_lv : 7);
        EXPECT_EQ(t.pref(pref_keys::kDefMonNum), c.defence ? c.def_num : 7);
        // Saved before leaving; no ticket spent.
        EXPECT_EQ(t.record().Gold_New, t.gsm().Now_Gold());
        EXPECT_EQ(t.record().OccupationTicket, 1);
        EXPECT_EQ(t.record().RaidTicket, 1);
    }
}

TEST(Launchers, WithoutATicketTheLobbyStaysWithTheTicketMessageExceptHunting) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.handler);
        Launch t;
        t.open();
        t.tickets(0);
        t.set_pref(pref_keys::kMode, 9);
        t.send(c.handler, c.arg);
        t.frames(1);
        if (!c.needs_ticket) {
            EXPECT_EQ(t.world->pending_scene(), "");  // loaded at the end of the frame
            EXPECT_EQ(t.world->scene_name(), scenes::kToBattle);
            continue;
        }
        EXPECT_EQ(t.world->scene_name(), "GamePlay");
        EXPECT_EQ(t.pref(pref_keys::kMode), 9);
        EXPECT_EQ(t.shows_text(t.info(195)), c.message_without_ticket);
    }
}

TEST(Launchers, AClosedGateStopsAllButTheThousandKillDefence) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.handler);
        Launch t;
        t.open();
        t.tickets(1);
        State_Manager::instance->UI_ACTIVE = false;
        t.send(c.handler, c.arg);
        EXPECT_EQ(t.world->pending_scene(), c.gated ? "" : scenes::kToBattle);
    }
}

TEST(Launchers, BossRaidNeedsWeaponSlot99EmptyEvenWithTickets) {
    Launch t;
    t.open();
    t.tickets(1);
    t.record().Weapon_Inven[99] = 4;
    t.gsm().GetGold(1234);
    const double saved = t.record().Gold_New;
    t.send("play_boss", 1);
    t.frames(1);
    EXPECT_EQ(t.world->scene_name(), "GamePlay");
    EXPECT_TRUE(t.shows_text(t.lang(214)));
    EXPECT_FALSE(t.shows_text(t.info(195)));
    EXPECT_EQ(t.record().Gold_New, saved);  // nothing saved
}

TEST(Launchers, TheLoadingSceneLeadsIntoTheBattleAtSpeed1X) {
    Launch t;
    t.open();
    t.tickets(1);
    t.set_pref(pref_keys::kFastMove, 3);  // the last battle ended at 5X
    t.send("play_hunting", 1);
    t.run_until_scene_change(0.5f);
    ASSERT_EQ(t.world->scene_name(), scenes::kToBattle);
    EXPECT_GT(t.run_until_scene_change(5.0f), 0.0);
    ASSERT_EQ(t.world->scene_name(), modes::kBattleScene);
    EXPECT_EQ(t.pref(pref_keys::kFastMove), 0);
    EXPECT_EQ(t.screen().GAME_MODE, 0);
    EXPECT_EQ(t.screen().GAME_STATE, 1);
    EXPECT_EQ(t.spawner().STAGE_NUMBER, 1);
    EXPECT_EQ(t.results().STAGE, 1);
    EXPECT_EQ(State_Manager::instance->State_Scene_This, STATE_SCENE::GAME_BATTLE);
}

}  // namespace
