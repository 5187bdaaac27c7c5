// The four sweeps in the real lobby: their tests in order, the ticket spent,
// the reward in the wallet and the save, the popup, and the refusals that
// change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/UI_EQ.hpp"
#include "dungeon_fixture.hpp"
#include "engine/log.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Btn_Exploration.hpp"
#include "modes/Event_Main.hpp"
#include "ui/sprite.hpp"

namespace {

using dungeon_test::Dungeon;
using lobby::kPopupGetItem4;
using lobby::kPopupGetItem5;

// Each test fills the record, opens the menu and sends a sweep's handler to the menu's node by
// name, then compares the live counts, the saved record and the reward popup. Live counts and save
// are read separately, because a paid sweep has to move both. A refusal is proved by taking a
// Wallet before and after. The reward popup closes the gate that sweeps must pass, so a test that
// sweeps twice in a row has to open it again in between.
struct Sweep : Dungeon {
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    // The frame lets the popup and the rows settle before a test looks at them.
    void send(const char* handler, int stage) {
        world->send(&ui().node(), handler, stage);
        frames(1);
    }
    // What a refused sweep must leave alone.
    struct Wallet {
        double gold;
        int tickets[4];
        int mat35;
        // Compares the gold, each of the four tickets and the material at once, so one check
        // covers all that a refusal must leave alone.
        bool operator==(const Wallet&) const = default;
    };
    Wallet wallet() {
        GameScript_GSM& g = gsm();
        // The braces fill the fields by position, and the tickets go in as hunting, raid, defence,
        // event.
        return {
            g.Now_Gold(), {g.OCCUPATION_TICKET, g.RAIDTICKET, g.DEFENSE_TICKET, g.EVENT_TICKET}, g.Now_Material(35)};
    }
    std::vector<std::string> errors;
    eng::LogSink previous;
    void capture_log() {
        // The sink holds a pointer to this fixture, so it must not outlive it; the destructor puts
        // the earlier one back.
        previous = eng::set_log_sink([this](eng::LogLevel lv, std::string_view s) {
            // The text is copied into a string, as the view is only sure to be valid during the
            // call.
            if (lv == eng::LogLevel::Error) errors.emplace_back(s);
        });
    }
    ~Sweep() { eng::set_log_sink(previous); }
    bool popup_shown(const char* name) { return world->find(name) != nullptr; }
};

TEST(Sweeps, HuntingSpendsOneTicketAndPaysIntoTheSave) {
    Sweep s;
    s.record().Maxstageclear[0] = 3;
    // Two tickets allow the two sweeps below: the first leaves one, the second leaves none and
    // dims the row.
    s.record().OccupationTicket = 2;
    // Skin 1 is equipped so that the sweep's experience goes to entry 1, which is read before and
    // after.
    s.record().Skin_Equiped = 1;
    s.record().Friend_Equiped = {0, 0, 0};
    s.open_menu();
    const double gold = s.gsm().Now_Gold();
    const int daily = s.record().Quest_Daily_Value[5];
    const float skin_exp = s.record().Pro_Exp_Skin[1];
    s.send("play_hunting_pass", 2);
    EXPECT_EQ(s.gsm().OCCUPATION_TICKET, 1);
    EXPECT_EQ(s.record().OccupationTicket, 1) << "saved";
    // Only a rise is checked, not an amount; the next check ties the saved gold to the live gold.
    EXPECT_GT(s.gsm().Now_Gold(), gold);
    EXPECT_EQ(s.record().Gold_New, s.gsm().Now_Gold());
    EXPECT_EQ(s.record().Quest_Daily_Value[5], daily + 1) << "counts as a clear";
    EXPECT_EQ(s.record().Pro_Exp_Skin[1], skin_exp + 1.0f);
    ASSERT_TRUE(s.popup_shown(kPopupGetItem4));
    // Hunting never grants a weapon: its cell stays hidden.
    eng::Node* wp = s.world->find(kPopupGetItem4)->find_child("Invens/Cell_3");
    ASSERT_NE(wp, nullptr);
    EXPECT_FALSE(wp->get<UI_EQ>()->show_flag());
    // The menu was switched off and on: the rows read the new count, and the
    // last ticket's sweep leaves them dimmed.
    auto* row = s.row<Btn_Exploration>("UI_6_1_IN_0", "Stage_2");
    // The row is fetched once and read again after the second sweep, so its count has to be
    // refreshed in place.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NowTicket, 1);
    EXPECT_FALSE(State_Manager::gate_open()) << "the reward popup holds the gate";
    // Without this the second sweep would stop at the gate and the ticket would stay at 1.
    State_Manager::instance->UI_ACTIVE = true;  // as its closing does
    s.send("play_hunting_pass", 2);
    EXPECT_EQ(row->NowTicket, 0);
    EXPECT_FLOAT_EQ(row->Sprite_Enter[0].get(*s.world)->alpha(), 0.35f);
    // No event running: no third material either.
    eng::Node* added = s.world->find(kPopupGetItem4)->find_child("Invens_Added");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->active_self());
}

TEST(Sweeps, SilentAndSpokenRefusalsChangeNothing) {
    Sweep s;
    s.record().Maxstageclear[0] = 3;
    s.record().Maxstageclear[1] = 3;
    // Ten is the highest score that still refuses a defence sweep; the test below starts from 11.
    s.record().Score_BaseDefense = 10;
    s.record().OccupationTicket = 0;
    s.record().EventTicket = 0;
    // Raid and defence have tickets, so their refusals must come from the full inventory and the
    // low score.
    s.record().RaidTicket = 2;
    s.record().DefenseTicket = 2;
    s.record().Clear_Event[1] = 4;
    s.record().Weapon_Inven[99] = 1;  // the raid needs slot 99 empty
    s.open_menu();
    // Taken once and used for all the refusals, so a change made by any of them shows up.
    const Sweep::Wallet before = s.wallet();
    s.send("play_hunting_pass", 1);      // no ticket: silent
    s.send("play_event_pass", 1);        // no ticket: silent
    s.send("play_basedefense_pass", 0);  // best 10: silent
    s.send("play_boss_pass", 1);         // inventory full: the message
    EXPECT_EQ(s.wallet(), before);
    EXPECT_FALSE(s.popup_shown(kPopupGetItem4));
    EXPECT_FALSE(s.popup_shown(kPopupGetItem5));

    // A closed gate stops every sweep before any test.
    s.record().Weapon_Inven[99] = 0;
    State_Manager::instance->UI_ACTIVE = false;
    s.send("play_boss_pass", 1);
    EXPECT_EQ(s.wallet(), before);
    State_Manager::instance->UI_ACTIVE = true;
    // The same call now goes through, which shows that the gate alone had stopped it.
    s.send("play_boss_pass", 1);
    EXPECT_EQ(s.gsm().RAIDTICKET, 1);
    EXPECT_GT(s.record().Weapon_Inven[1], 0) << "a raid sweep always yields a weapon";
}

TEST(Sweeps, DefenceNeedsABestAboveTenAndATicket) {
    Sweep s;
    // The lowest best that may sweep, so the first refusal here can only come from the missing
    // ticket.
    s.record().Score_BaseDefense = 11;
    s.record().DefenseTicket = 0;
    s.open_menu(2);
    const int mat35 = s.gsm().Now_Material(35);
    s.send("play_basedefense_pass", 0);
    EXPECT_EQ(s.gsm().Now_Material(35), mat35) << "no ticket: the ticket message, nothing else";
    // Adds one defence ticket to the live count, and the sweep then spends that one.
    s.gsm().Plus_Ticket(2, 1);
    s.send("play_basedefense_pass", 0);
    EXPECT_EQ(s.gsm().DEFENSE_TICKET, 0);
    const int got = s.gsm().Now_Material(35) - mat35;
    // The reward is checked as a range of 34 to 44 and not as one number.
    EXPECT_GE(got, 34);
    EXPECT_LE(got, 44);
    EXPECT_EQ(s.record().DefenseTicket, 0);
}

TEST(Sweeps, EventPaysItsFourMaterialsInTheFiveCellPopup) {
    Sweep s;
    // Event stage 2 has been cleared, which its sweep needs.
    s.record().Clear_Event[2] = 5;
    s.record().EventTicket = 1;
    s.open_menu(3);
    int before[4];
    // The four event materials are numbered 40 to 43 in a row, so the loop reaches them by offset.
    for (int i = 0; i < 4; ++i) before[i] = s.gsm().Now_Material(40 + i);
    s.send("play_event_pass", 2);
    EXPECT_EQ(s.gsm().EVENT_TICKET, 0);
    for (int i = 0; i < 3; ++i) {
        const int got = s.gsm().Now_Material(40 + i) - before[i];
        EXPECT_GE(got, 40) << i;
        EXPECT_LE(got, 50) << i;
    }
    // The fourth material pays more than the others, and only its lower limit of 80 is checked.
    EXPECT_GE(s.gsm().Now_Material(43) - before[3], 80);
    EXPECT_TRUE(s.popup_shown(kPopupGetItem5));
}

TEST(Sweeps, EventMaterialJoinsTheHuntingRewardWhileTheEventRuns) {
    Sweep s;
    s.record().Maxstageclear[0] = 1;
    s.record().OccupationTicket = 1;
    s.open_menu();
    Event_Main* ev = Event_Main::instance;
    ASSERT_NE(ev, nullptr);
    ev->Set_Drop_Event_Material_Setting(12);   // material 64
    ev->Drop_Event_Material_Persent = 100.0f;  // every roll succeeds
    const int before = s.gsm().Now_Material(64);
    s.send("play_hunting_pass", 1);
    // With every roll won the amount no longer depends on chance, so it can be checked as exactly
    // 6.
    EXPECT_EQ(s.gsm().Now_Material(64), before + 6);
    eng::Node* added = s.world->find(kPopupGetItem4)->find_child("Invens_Added");
    ASSERT_NE(added, nullptr);
    // The extra cell appears only with an event material; in the first sweep test, with no event
    // running, it stays hidden.
    EXPECT_TRUE(added->active_self());
}

TEST(Sweeps, AStageTheTablesLackIsLoggedAndSpendsNothing) {
    Sweep s;
    // A best of 1000 makes stage 999 count as cleared, so the refusal has to come from the missing
    // table row and not from the lock.
    s.record().Maxstageclear[0] = 1000;
    s.record().OccupationTicket = 2;
    s.record().EventTicket = 2;
    s.open_menu();
    // Capture starts after the menu has opened, so only what the two sweeps log is counted.
    s.capture_log();
    const Sweep::Wallet before = s.wallet();
    s.send("play_hunting_pass", 999);
    s.send("play_event_pass", 77);  // beyond the save's best counts
    EXPECT_EQ(s.wallet(), before);
    // One error for each sweep; the count is asserted first because the next line reads the first
    // entry.
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_NE(s.errors[0].find("sweep of mode 0 stage 999 refused"), std::string::npos) << s.errors[0];
    EXPECT_FALSE(s.popup_shown(kPopupGetItem4));
}

}  // namespace
