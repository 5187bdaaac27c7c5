// The seven-day check-in on the real lobby frame, with network time from a
// responder on 127.0.0.1: the start's arithmetic on stamps, the panel's
// buttons before and after the answer, the claim road and its refusals, the
// seventh claim's wrap, and the coupon's timer reset.

#include <gtest/gtest.h>

#include "combat/GameScript_GSM.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "frame_fixture.hpp"
#include "lobby/Check_7.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/Time_Manager_Main.hpp"
#include "lobby/Time_Ticks.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/game_services.hpp"
#include "platform/settings.hpp"
#include "rules/DataBaseScript.hpp"
#include "tests/platform/time_responder.hpp"
#include "ui/label.hpp"

namespace {

using time_ticks::Civil;
using time_ticks::from_civil;

TEST(CheckInStart, DaysAndTimeLeftFromTheLastClaim) {
    struct Case {
        const char* what;
        int64_t last;  // 0: never claimed
        Civil now;
        bool ready;
        const char* time_left;
    };
    const Case cases[] = {
        // An open claim shows no countdown; a locked one the time to local midnight.
        {"first start ever", 0, {2024, 3, 5, 10, 0, 0}, true, ""},
        {"23:59, then 00:01 the next day", from_civil({2024, 3, 4, 23, 59, 0}), {2024, 3, 5, 0, 1, 0}, true, ""},
        {"5 h 10 min 20 s later, same day",
         from_civil({2024, 3, 5, 8, 0, 0}),
         {2024, 3, 5, 13, 10, 20},
         false,
         "10:49:40"},
        {"a clock set back before the claim",
         from_civil({2024, 3, 5, 8, 0, 0}),
         {2024, 3, 4, 9, 0, 0},
         false,
         "15:00:00"},
        {"one second before midnight", from_civil({2024, 3, 5, 8, 0, 0}), {2024, 3, 5, 23, 59, 59}, false, "00:00:01"},
        {"a week later", from_civil({2024, 3, 5, 8, 0, 0}), {2024, 3, 12, 7, 0, 0}, true, ""},
    };
    for (const Case& c : cases) {
        Check_7 panel;
        panel.GetString_Time_Long = c.last;
        panel.Day_7 = 3;
        panel.Apply_Now_Time(from_civil(c.now));
        EXPECT_TRUE(panel.Connected_Internet) << c.what;
        EXPECT_TRUE(panel.firstConnect) << c.what;
        EXPECT_EQ(panel.Ready_Get_Reward, c.ready) << c.what;
        EXPECT_EQ(panel.Time_Left, c.time_left) << c.what;
        EXPECT_EQ(panel.Nowed_Time_Long, from_civil(c.now)) << c.what;
        EXPECT_EQ(panel.Day_7, c.last == 0 ? 0 : 3) << c.what;
    }
    Check_7 none;
    none.Apply_Now_Time(Time_Manager_Main::ticks_1900());
    EXPECT_FALSE(none.Connected_Internet);
    EXPECT_FALSE(none.firstConnect);  // asked again at the next start
}

TEST(CheckInTicks, NetworkSecondsDecodeToTheirDate) {
    // S = 3,913,056,000 with F = 2^31, as the SNTP decoding reads it.
    const int64_t ms = 3913056000LL * 1000 + ((2147483648ULL * 1000) >> 32) - 2208988800LL * 1000;
    EXPECT_EQ(time_ticks::format(time_ticks::from_unix_ms_utc(ms), true), "2024-01-01 00:00:00.500");
    EXPECT_EQ(time_ticks::to_civil(from_civil({2036, 2, 8, 6, 28, 16, 250})), (Civil{2036, 2, 8, 6, 28, 16, 250}));
    EXPECT_EQ(from_civil({1970, 1, 1}), time_ticks::kUnixEpoch);
    EXPECT_EQ(time_ticks::days_between(from_civil({2024, 3, 1, 0, 0, 1}), from_civil({2024, 2, 28, 23, 59, 59})), 2);
}

// The lobby with its services part; network time from a local responder
// read in UTC.
struct CheckIn : ::testing::Test {
    std::unique_ptr<sntp_test::TimeResponder> server;
    frame_test::Lobby f{{lobby::build_services_part}};

    void serve(std::vector<uint8_t> reply) {
        server = std::make_unique<sntp_test::TimeResponder>(std::move(reply));
        auto* s = f.world->services().get<plat::Settings>();
        ASSERT_NE(s, nullptr);
        s->set("sntp_host", "127.0.0.1");
        s->set("sntp_port", std::to_string(server->port()));
    }
    // 2024-01-01 00:00:00.500 UTC.
    void serve_2024() { serve(sntp_test::packet(sntp_test::kServer, 2, sntp_test::kNtp2024, 0x80000000u)); }

    // Loads the lobby; the start has asked for the time, which comes with the first frame.
    Check_7& open_scene() {
        f.world->load_scene_now("GamePlay");
        Time_Manager_Main::instance->to_local = time_ticks::from_unix_ms_utc;
        return *Check_7::instance;
    }
    Check_7& open() {
        Check_7& c = open_scene();
        f.frames(1);
        return c;
    }
    std::string buttons(Check_7& c) {
        std::string s;
        if (f.active_self(c.BTN_GET)) s += "get ";
        if (f.active_self(c.BTN_LOCK)) s += "lock ";
        if (f.active_self(c.BTN_NOTCONNECT)) s += "not-connected ";
        return s;
    }
    void sign_in() { SocialManager::instance->TestMode = true; }
    int64_t t2024() const { return from_civil({2024, 1, 1, 0, 0, 0, 500}); }
};

TEST_F(CheckIn, ThePanelClaimsItsPageAndShowsNotConnectedUntilTheAnswerComes) {
    serve_2024();
    Check_7& c = open_scene();
    UI_Page* page = f.ui().page(lobby::kCheckInPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->claimed());
    EXPECT_FALSE(c.Connected_Internet);
    EXPECT_EQ(buttons(c), "not-connected ");
    f.frames(1);
    EXPECT_TRUE(server->saw_valid_request());
    EXPECT_EQ(buttons(c), "get ");  // a new game: day 0 at once
    EXPECT_TRUE(c.Bool_Redon_Event);
    EXPECT_TRUE(f.active_self(c.RedIcon_Event));
    EXPECT_EQ(c.Nowed_Time_Long, t2024());
    // Each day's cell shows the rule book's reward.
    const std::vector<int> r = DataBaseScript::instance->GetData_D7_Reward_Item(0);
    UI_EQ* cell = c.Invens_Reward_Items[0].get(*f.world);
    ASSERT_NE(cell, nullptr);
    ui::Label* numb = cell->Label_Numb.get(*f.world);
    ASSERT_NE(numb, nullptr);
    EXPECT_EQ(numb->text(), "+" + std::to_string(r[2]));
}

TEST_F(CheckIn, EveryRejectedReplyLeavesNoConnectionAndNoReplyFallsBackToTheDeviceClock) {
    using sntp_test::kNtp2024;
    using sntp_test::kServer;
    using sntp_test::packet;
    for (auto bad : {packet(kServer, 2, kNtp2024, 0, 40), packet(0x23, 2, kNtp2024, 0), packet(0x25, 2, kNtp2024, 0),
                     packet(kServer, 0, kNtp2024, 0), packet(kServer, 16, kNtp2024, 0), packet(kServer, 2, 0, 0)}) {
        serve(bad);
        Check_7& c = open();
        EXPECT_FALSE(c.Connected_Internet);
        EXPECT_EQ(buttons(c), "not-connected ");
        EXPECT_FALSE(c.Bool_Redon_Event);
    }
    // Nothing listens on the port: the device clock stands in.
    int port = 0;
    {
        sntp_test::TimeResponder gone({});
        port = gone.port();
    }
    f.world->services().get<plat::Settings>()->set("sntp_port", std::to_string(port));
    f.world->load_scene_now("GamePlay");
    Time_Manager_Main::instance->to_local = time_ticks::from_unix_ms_utc;
    Time_Manager_Main::instance->device_clock = [] { return int64_t{1709631000000}; };  // 2024-03-05 09:30 UTC
    f.frames(1);
    Check_7& c = *Check_7::instance;
    EXPECT_TRUE(c.Connected_Internet);
    EXPECT_EQ(c.Nowed_Time_Long, from_civil({2024, 3, 5, 9, 30, 0}));
    EXPECT_EQ(buttons(c), "get ");
}

TEST_F(CheckIn, OfflineRewardUsesTheDeviceClockAndSendsNothing) {
    serve_2024();
    f.world->load_scene_now("GamePlay");
    // Set before any answer: the start's request is already out, so ask again on a fresh panel.
    Time_Manager_Main& tm = *Time_Manager_Main::instance;
    tm.OFFLINE_REWARD = true;
    tm.to_local = time_ticks::from_unix_ms_utc;
    tm.device_clock = [] { return int64_t{1709631000000}; };
    int64_t got = 0;
    tm.GetNetworkTime([&](int64_t t) { got = t; });
    EXPECT_EQ(got, from_civil({2024, 3, 5, 9, 30, 0}));
}

TEST_F(CheckIn, ClaimsGoInOrderTheSeventhEndsTheRowAndLaterClaimsResetTheDailyQuests) {
    serve_2024();
    GameData& g = f.record();
    g.Saved_7_Day_Time_long = from_civil({2023, 12, 31, 12, 0, 0});
    g.Now_Day = 6;
    g.Get_Reward_7_Day = {true, true, true, true, true, true, false};
    g.First_D7 = true;
    g.DAY7_GET_NUM = 6;
    g.Delay_Stream_7Day = 100.0f;
    g.Quest_Daily_Value[1] = 40;
    Check_7& c = open();
    sign_in();
    EXPECT_EQ(buttons(c), "get ");
    EXPECT_EQ(c.Time_Left, "");  // a claim is open
    f.world->send(&c.node(), "toGetReward");
    f.frames(1);
    EXPECT_EQ(g.Now_Day, 0);
    EXPECT_EQ(g.Get_Reward_7_Day, (std::array<bool, 7>{}));  // the row starts again
    EXPECT_EQ(g.DAY7_GET_NUM, 7);
    EXPECT_EQ(g.Saved_7_Day_Time_long, t2024());
    EXPECT_EQ(g.Quest_Daily_Value[1], 0);
    EXPECT_LT(g.Delay_Stream_7Day, 1.0f);  // the grant restarted the count
    EXPECT_EQ(buttons(c), "lock ");
    EXPECT_FALSE(c.Bool_Redon_Event);
    // Called by name while locked: no second reward.
    g.Delay_Stream_7Day = 100.0f;
    f.world->send(&c.node(), "toGetReward");
    EXPECT_EQ(g.DAY7_GET_NUM, 7);
}

TEST_F(CheckIn, TheCountdownTicksEachSecondToMidnightWhereTheNextClaimOpens) {
    serve_2024();
    Check_7& c = open();
    sign_in();
    ui::Label* left = c.Label_LastTime.get(*f.world);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->text(), "");  // the claim is open
    f.world->send(&c.node(), "toGetReward");
    f.frames(1);
    EXPECT_EQ(buttons(c), "lock ");
    EXPECT_EQ(left->text(), "23:59:59");  // claimed at 00:00:00.5
    f.frames(60);
    EXPECT_EQ(left->text(), "23:59:58");
    // Close to midnight (the time read moved on, as after hours of play).
    c.Nowed_Time_Long = from_civil({2024, 1, 1, 23, 59, 56});
    f.frames(1);
    EXPECT_EQ(left->text(), "00:00:02");
    f.frames(60);
    EXPECT_EQ(left->text(), "00:00:01");
    f.frames(130);
    EXPECT_EQ(buttons(c), "get ");
    EXPECT_EQ(left->text(), "");
    EXPECT_TRUE(c.Bool_Redon_Event);
    // The next claim is stamped on the new day.
    EXPECT_EQ(time_ticks::to_civil(c.Nowed_Time_Long).day, 2);
}

TEST_F(CheckIn, TheFirstClaimEverKeepsTheDailyQuestsAndMarksDayZero) {
    serve_2024();
    f.record().Quest_Daily_Value[1] = 40;
    Check_7& c = open();
    sign_in();
    const std::vector<int> r = DataBaseScript::instance->GetData_D7_Reward_Item(0);
    ASSERT_EQ(r, (std::vector<int>{99, 1, 100}));  // day 0: 100 gems
    const int gems = GameScript_GSM::instance->Now_Gem();
    f.world->send(&c.node(), "toGetReward");
    GameData& g = f.record();
    EXPECT_EQ(GameScript_GSM::instance->Now_Gem(), gems + 100);
    EXPECT_EQ(g.gem, gems + 100);  // saved with the grant
    EXPECT_EQ(g.Quest_Daily_Value[1], 40);
    EXPECT_TRUE(g.First_D7);
    EXPECT_EQ(g.Get_Reward_7_Day[0], true);
    EXPECT_EQ(g.Now_Day, 1);
    EXPECT_EQ(g.DAY7_GET_NUM, 1);
}

TEST_F(CheckIn, RefusalsSignedOutGateClosedAndWithinAMinuteOfAGrant) {
    serve_2024();
    Check_7& c = open();
    auto* services = f.world->services().get<plat::GameServices>();
    ASSERT_NE(services, nullptr);
    f.frames(2);  // the auto sign-in's answer
    services->sign_out();
    f.world->send(&c.node(), "toGetReward");
    EXPECT_EQ(f.record().DAY7_GET_NUM, 0);
    EXPECT_EQ(f.message(10), DataTableManager::Instance->GetLanguageData(923));  // "sign in first"
    f.frames(1);
    EXPECT_TRUE(services->is_signed_in());  // the claim started the sign-in

    State_Manager::set_gate(false);
    f.world->send(&c.node(), "toGetReward");
    EXPECT_EQ(f.record().DAY7_GET_NUM, 0);
    State_Manager::set_gate(true);

    f.record().First_D7 = true;
    f.record().Delay_Stream_7Day = 30.0f;
    f.world->send(&c.node(), "toGetReward");
    EXPECT_EQ(f.record().DAY7_GET_NUM, 0);
    EXPECT_EQ(f.message(10), DataTableManager::Instance->GetLanguageData(912));  // "wait"
    EXPECT_TRUE(c.Ready_Get_Reward);
    f.record().Delay_Stream_7Day = 61.0f;
    f.world->send(&c.node(), "toGetReward");
    EXPECT_EQ(f.record().DAY7_GET_NUM, 1);
}

TEST_F(CheckIn, AStoredDayOutsideTheRowStartsAtDayZero) {
    serve_2024();
    f.record().Now_Day = 9;
    f.record().Saved_7_Day_Time_long = from_civil({2023, 12, 30});
    Check_7& c = open();
    sign_in();
    EXPECT_EQ(c.Day_7, 0);
    f.world->send(&c.node(), "toGetReward");
    EXPECT_TRUE(f.record().Get_Reward_7_Day[0]);
}

TEST_F(CheckIn, TheCouponResetCutsNoTimeAndLeavesTheClaimOpen) {
    serve_2024();
    Check_7& c = open();
    DataStreamManager& s = *f.world->services().get<DataStreamManager>();
    s.TimeBuff[0] = 500.0f;
    s.BuffBool[0] = true;  // a buff with more than 20 s left
    s.TimeBuff[1] = 5.0f;
    s.BuffBool[1] = true;  // a buff about to end
    s.TimeBuff[2] = 0.0f;
    s.BuffBool[2] = false;  // no buff
    s.TimeBuff[3] = 900.0f;
    s.BuffBool[3] = true;  // a long cool-down
    s.TimeBuff[4] = 8.0f;
    s.BuffBool[4] = true;  // a short cool-down
    s.TimeBuff[5] = 0.0f;
    s.BuffBool[5] = false;  // a gift ready now
    s.Time_Dungeon_T[0] = 600.0f;
    s.Time_Dungeon_T[1] = 7.0f;
    const int64_t claim = c.GetString_Time_Long;
    c.GetReward_Reset();
    EXPECT_FLOAT_EQ(s.TimeBuff[0], 500.0f);
    EXPECT_FLOAT_EQ(s.TimeBuff[1], 20.0f);
    EXPECT_FLOAT_EQ(s.TimeBuff[2], 20.0f);
    EXPECT_TRUE(s.BuffBool[2]);
    EXPECT_FLOAT_EQ(s.TimeBuff[3], 20.0f);
    EXPECT_FLOAT_EQ(s.TimeBuff[4], 8.0f);
    EXPECT_FALSE(s.BuffBool[5]);  // no cool-down where there was none
    EXPECT_FLOAT_EQ(s.Time_Dungeon_T[0], 20.0f);
    EXPECT_FLOAT_EQ(s.Time_Dungeon_T[1], 7.0f);
    EXPECT_EQ(c.GetString_Time_Long, claim);
    EXPECT_EQ(buttons(c), "get ");
    EXPECT_FLOAT_EQ(f.record().LastTime_Buff[0], 500.0f);
}

}  // namespace
