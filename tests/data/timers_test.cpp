#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/DataStreamManager.hpp"
#include "data/TimeStamp.hpp"
#include "engine/log.hpp"
#include "prefs_fixture.hpp"

namespace {

// The game's regeneration figures: caps 4, 3, 3, 3 and 300, 900, 300, 900 s.
constexpr int kCaps[4] = {4, 3, 3, 3};
constexpr int kTimes[4] = {300, 900, 300, 900};

struct Timers : PrefsFixture {
    GameData record;
    int64_t now = 1'700'000'000;
    int saves = 0;
    bool lobby = false;
    int refreshes = 0;
    std::vector<std::pair<int, int>> lobby_tickets;
    std::unique_ptr<DataStreamManager> dsm;
    eng::HookHandles filled;

    void SetUp() override {
        PrefsFixture::SetUp();
        dsm = std::make_unique<DataStreamManager>(record, *prefs);
        DataStreamHooks& h = dsm->hooks();
        filled += h.Get_Max_Ticket.fill([](int m) { return m >= 0 && m < 4 ? kCaps[m] : 9999; });
        filled += h.Get_Max_Dungeon_Time.fill([](int m) { return m >= 0 && m < 4 ? kTimes[m] : 0; });
        filled += h.now_unix.fill([this] { return now; });
        filled += h.save.fill([this] { ++saves; });
        filled += h.in_lobby.fill([this] { return lobby; });
        filled += h.Check_Video_Btn.fill([this] { ++refreshes; });
        filled += h.lobby_plus_ticket.fill([this](int m, int n) { lobby_tickets.emplace_back(m, n); });
    }
};

TEST_F(Timers, NewGameGainsOneTicketPerModeOnFirstFrameAndRestartsCountdown) {
    dsm->start();
    dsm->StreamTime(0.02f);
    EXPECT_EQ(record.OccupationTicket, 1);
    EXPECT_EQ(record.RaidTicket, 1);
    EXPECT_EQ(record.DefenseTicket, 1);
    EXPECT_EQ(record.EventTicket, 1);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], 300.0f);
    EXPECT_EQ(dsm->Time_Dungeon_T[1], 900.0f);
    dsm->StreamTime(0.5f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], 299.5f);
    EXPECT_EQ(record.OccupationTicket, 1);
    // In the lobby the tickets go to the wallet instead.
    lobby = true;
    dsm->Time_Dungeon_T[2] = 0.0f;
    dsm->StreamTime(0.02f);
    ASSERT_EQ(lobby_tickets.size(), 1u);
    EXPECT_EQ(lobby_tickets[0], std::make_pair(2, 1));
    EXPECT_EQ(record.DefenseTicket, 1);
}

TEST_F(Timers, CappedModeKeepsItsCountdownFrozen) {
    record.OccupationTicket = 4;
    record.OccupationTime = 123.0f;
    dsm->start();
    dsm->StreamTime(1.0f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], 123.0f);
    record.OccupationTicket = 3;  // one spent
    dsm->StreamTime(1.0f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], 122.0f);
}

TEST_F(Timers, BuffSlotEndsOneFrameAfterCrossingZero) {
    record.LastTime_Buff[5] = 0.01f;
    dsm->start();
    EXPECT_TRUE(dsm->BuffBool[5]);
    dsm->StreamTime(0.02f);
    EXPECT_TRUE(dsm->BuffBool[5]);
    EXPECT_LT(dsm->TimeBuff[5], 0.0f);
    dsm->StreamTime(0.02f);
    EXPECT_FALSE(dsm->BuffBool[5]);
    EXPECT_EQ(dsm->TimeBuff[5], 0.0f);
    EXPECT_EQ(refreshes, 0);  // outside the lobby no refresh
    lobby = true;
    dsm->TimeBuff[6] = 0.0f;
    dsm->BuffBool[6] = true;
    dsm->StreamTime(0.02f);
    EXPECT_EQ(refreshes, 1);
    // Paused battle: nothing advances.
    dsm->TimeBuff[7] = 10.0f;
    dsm->BuffBool[7] = true;
    float t0 = dsm->Time_Dungeon_T[0];
    dsm->StreamTime(0.0f);
    EXPECT_EQ(dsm->TimeBuff[7], 10.0f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], t0);
}

TEST_F(Timers, CatchUpCases) {
    struct Case {
        int T, countdown, s, now, cap;
        int gained;
        float after;
    };
    const Case cases[] = {
        {600, 100, 1000, 0, 3, 2, 300.0f},  // two tickets, the cap not reached
        {600, 100, 1000, 1, 3, 2, 600.0f},  // two tickets reach the cap: full countdown
        {600, 100, 1000, 2, 3, 1, 600.0f},  // room for one: clamped to 0, then full at the cap
        {600, 100, 40, 0, 3, 0, 60.0f},     // shorter than the countdown
        {600, 100, 100, 0, 3, 1, 600.0f},   // exactly the countdown: one ticket
        {600, 100, 5000, 3, 3, 0, 600.0f},  // already at the cap
        {0, 100, 5000, 0, 3, 0, 0.0f},      // no regeneration time
    };
    for (const Case& c : cases) {
        GameData r;
        r.OccupationTicket = c.now;
        DataStreamManager d(r, *prefs);
        const eng::HookHandle cap = d.hooks().Get_Max_Ticket.fill([&](int) { return c.cap; });
        const eng::HookHandle time = d.hooks().Get_Max_Dungeon_Time.fill([&](int m) { return m == 0 ? c.T : 0; });
        d.Time_Dungeon_T[0] = static_cast<float>(c.countdown) + 0.75f;  // the fraction is cut off
        d.Plus_Ticket_Time_Added(c.s);
        EXPECT_EQ(r.OccupationTicket, c.now + c.gained) << c.T << " " << c.s << " " << c.now;
        EXPECT_EQ(d.Time_Dungeon_T[0], c.after) << c.T << " " << c.s << " " << c.now;
    }
}

// A stored countdown outside the int range (a damaged save) is cut to the
// range, not wrapped: a huge one gains nothing from a short absence, NaN
// counts as due now.
TEST_F(Timers, CatchUpWithACountdownOutsideTheIntRange) {
    struct Case {
        float countdown;
        int gained;
        float after;
    };
    const Case cases[] = {
        {1e20f, 0, 600.0f},
        {std::numeric_limits<float>::infinity(), 0, 600.0f},
        {std::numeric_limits<float>::quiet_NaN(), 2, 200.0f},
    };
    for (const Case& c : cases) {
        GameData r;
        DataStreamManager d(r, *prefs);
        const eng::HookHandle cap = d.hooks().Get_Max_Ticket.fill([](int) { return 3; });
        const eng::HookHandle time = d.hooks().Get_Max_Dungeon_Time.fill([](int m) { return m == 0 ? 600 : 0; });
        d.Time_Dungeon_T[0] = c.countdown;
        d.Plus_Ticket_Time_Added(1000);
        EXPECT_EQ(r.OccupationTicket, c.gained) << c.countdown;
        EXPECT_EQ(d.Time_Dungeon_T[0], c.after) << c.countdown;
    }
}

TEST_F(Timers, PauseStampsAndResumeAppliesTimeAwayOnce) {
    record.LastTime_Buff[0] = 100.0f;
    record.OccupationTicket = 0;
    record.OccupationTime = 50.0f;
    dsm->start();
    dsm->on_app_pause(true);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), timestamp::format_utc(now));
    now += 400;
    dsm->on_app_pause(false);
    EXPECT_EQ(dsm->Time_Diffence, 400);
    EXPECT_EQ(dsm->TimeBuff[0], -300.0f);   // ends on the next frame
    EXPECT_EQ(record.OccupationTicket, 2);  // 50 - 400 = -350: 350 / 300 + 1
    EXPECT_EQ(dsm->Time_Dungeon_T[0], 250.0f);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), "");
    // The first frame after the resume does not carry the paused time.
    float before = dsm->Time_Dungeon_T[0];
    dsm->StreamTime(0.3f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], before);
    dsm->StreamTime(0.25f);
    EXPECT_EQ(dsm->Time_Dungeon_T[0], before - 0.25f);
}

TEST_F(Timers, ClockSetBackCountsAsNoTimeAway) {
    record.LastTime_Buff[1] = 100.0f;
    dsm->start();
    dsm->Save_Time_BR_Added();
    now -= 5000;
    dsm->GetTimeDiff();
    EXPECT_EQ(dsm->TimeBuff[1], 100.0f);
    EXPECT_EQ(dsm->Time_Diffence, 0);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), "");
}

TEST_F(Timers, UnreadableStampChangesNothing) {
    record.LastTime_Buff[1] = 100.0f;
    dsm->start();
    prefs->set_string("TIME_SAVE", "yesterday-ish");
    dsm->GetTimeDiff();
    EXPECT_EQ(dsm->TimeBuff[1], 100.0f);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), "yesterday-ish");
}

TEST_F(Timers, LegacyGoldMergeSavesButDoesNotSwallowTheCatchUp) {
    record.gold = 500;
    record.Added_Gold = 1.5e9;
    record.Gold_New = 10;
    record.LastTime_Buff[2] = 1000.0f;
    prefs->set_string("TIME_SAVE", timestamp::format_utc(now - 600));
    // The merge's save stamps the present time, as the keeper's save does.
    filled += dsm->hooks().save.fill([this] {
        ++saves;
        dsm->Save_Time_BR_Added();
    });
    dsm->start();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(record.Gold_New, 10 + 1.5e9 + 500);
    EXPECT_EQ(record.gold, 0);
    EXPECT_EQ(record.Added_Gold, 0);
    dsm->apply_start_catch_up();
    EXPECT_EQ(dsm->TimeBuff[2], 400.0f);
    EXPECT_EQ(saves, 2);  // the catch-up's own save
    // A second start with nothing to merge saves nothing.
    dsm->start();
    EXPECT_EQ(saves, 2);
}

// What the time away earned reaches the save when it is applied, at start
// and on resume alike: a run that ends before the next save keeps it.
TEST_F(Timers, AppliedTimeAwayIsSavedAtOnce) {
    GameData saved;
    filled += dsm->hooks().save.fill([this, &saved] {
        ++saves;
        dsm->Save_Time_Data_no_Save();
        saved = record;
    });
    record.LastTime_Buff[5] = 3000.0f;
    prefs->set_string("TIME_SAVE", timestamp::format_utc(now - 2000));
    dsm->start();
    EXPECT_EQ(saves, 0);
    dsm->apply_start_catch_up();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(saved.OccupationTicket, 4);  // 2000 s at 300 s a ticket, capped at 4
    EXPECT_EQ(saved.RaidTicket, 3);
    EXPECT_EQ(saved.LastTime_Buff[5], 1000.0f);
    EXPECT_EQ(prefs->get_string("TIME_SAVE"), "");

    saves = 0;
    dsm->on_app_pause(true);
    now += 100;
    dsm->on_app_pause(false);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(saved.LastTime_Buff[5], 900.0f);
}

TEST_F(Timers, SaveCopiesTheOwnedArraysIntoTheRecord) {
    dsm->start();
    dsm->TimeBuff[3] = 42.5f;
    dsm->Time_Dungeon_T[1] = 7.25f;
    // A cloud load replaces the record; the running timers stay.
    record = GameData{};
    dsm->Save_Time_Data_no_Save();
    EXPECT_EQ(record.LastTime_Buff[3], 42.5f);
    EXPECT_EQ(record.RaidTime, 7.25f);
}

TEST(TimeStamp, InvariantAndOlderForms) {
    EXPECT_EQ(timestamp::format_utc(1709622489), "2024-03-05T07:08:09Z");
    EXPECT_EQ(timestamp::parse("2024-03-05T07:08:09Z"), 1709622489);
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(timestamp::parse("3/5/2024 7:08:09 AM"), 1709622489);
    EXPECT_EQ(timestamp::parse("3/5/2024 7:08:09 PM"), 1709622489 + 12 * 3600);
    EXPECT_EQ(timestamp::parse("3/5/2024 12:08:09 AM"), 1709622489 - 7 * 3600);
    EXPECT_EQ(timestamp::parse("2024-03-05 07:08:09"), 1709622489);
    EXPECT_EQ(timestamp::parse("05.03.2024 07:08:09"), 1709622489);
    for (const char* bad : {"", "2024-13-05T07:08:09Z", "soon", "2024-03-05T07:08:09", "3/5/2024 13:08:09 PM"})
        EXPECT_FALSE(timestamp::parse(bad).has_value()) << bad;
}

// Older stamps in each culture's general form, read as the culture that
// wrote it (the stored "Language"); 1709622489 is 2024-03-05 07:08:09.
TEST(TimeStamp, CultureFormsReadInTheirCulture) {
    setenv("TZ", "UTC", 1);
    tzset();
    constexpr int64_t kBase = 1709622489;
    constexpr int64_t kHour = 3600;
    constexpr int64_t kDay = 86400;
    struct Case {
        int language;
        const char* text;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {-1, "03/05/2024 07:08:09", kBase},  // invariant: month first
        {7, "03/05/2024 07:08:09", kBase},   // German writes dots; a slash form is the invariant one
        {5, "05/03/2024 07:08:09", kBase},   // French
        {6, "5/3/2024 7:08:09", kBase},      // Spanish
        {8, "05/03/2024 07:08:09", kBase},   // Portuguese
        {0, "05/03/2024 07:08:09", kBase},   // English with a 24-hour clock: en-GB
        {0, "3/5/2024 7:08:09 AM", kBase},   // en-US stays month first
        {5, "3/5/2024 7:08:09 PM", kBase + 12 * kHour},
        {5, "25/03/2024 07:08:09", kBase + 20 * kDay},  // a day above 12 settles the order
        {7, "25/03/2024 07:08:09", kBase + 20 * kDay},
        {5, "03/25/2024 07:08:09", kBase + 20 * kDay},
        {9, "05.03.2024 07:08:09", kBase},
        {1, "2024-03-05 \xEC\x98\xA4\xED\x9B\x84 7:08:09", kBase + 12 * kHour},  // 오후
        {1, "2024-03-05 \xEC\x98\xA4\xEC\xA0\x84 7:08:09", kBase},               // 오전
        {1, "2024-03-05 \xEC\x98\xA4\xEC\xA0\x84 12:08:09", kBase - 7 * kHour},
        {1, "2024. 3. 5. \xEC\x98\xA4\xED\x9B\x84 7:08:09", kBase + 12 * kHour},
        // Forms that fit nothing count as no stamp.
        {5, "31/02/2024 07:08:09", std::nullopt},
        {5, "13/13/2024 07:08:09", std::nullopt},
        {0, "05/03/2024 07:08", std::nullopt},
        {1, "2024-03-05 \xEC\x98\xA4\xED\x9B\x84 13:08:09", std::nullopt},
        {1, "2024-03-05 \xEC\x98\xA4\xED\x9B\x84", std::nullopt},
        {0, "2023-02-29 07:08:09", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timestamp::parse(c.text, c.language), c.expected) << c.language << " " << c.text;
}

TEST_F(Timers, AnOlderStampIsReadInTheStoredLanguage) {
    setenv("TZ", "UTC", 1);
    tzset();
    now = 1709622489 + 600;
    record.LastTime_Buff[1] = 1000.0f;
    dsm->start();
    prefs->set_int("Language", 5);
    prefs->set_string("TIME_SAVE", "05/03/2024 07:08:09");
    dsm->GetTimeDiff();
    EXPECT_EQ(dsm->Time_Diffence, 600);
    EXPECT_EQ(dsm->TimeBuff[1], 400.0f);
}

TEST_F(Timers, AnUnreadableStampIsLoggedInOneShortLine) {
    std::vector<std::string> errors;
    eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    dsm->start();
    std::string stamp(5000, 'x');
    stamp[3] = '\n';
    stamp += "\xEC\x98\xA4";
    prefs->set_string("TIME_SAVE", stamp);
    dsm->GetTimeDiff();
    std::string korean;
    for (int i = 0; i < 70; ++i) korean += "\xEC\x98\xA4";  // cut on a character boundary
    prefs->set_string("TIME_SAVE", korean);
    dsm->GetTimeDiff();
    eng::set_log_sink(previous);
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& line : errors) {
        EXPECT_LE(line.size(), 200u);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_NE(line.find("TIME_SAVE"), std::string::npos);
    }
    const std::size_t quote = errors[1].find('"');
    ASSERT_NE(quote, std::string::npos);
    EXPECT_EQ((errors[1].size() - quote - 1 - 4) % 3, 0u) << errors[1];  // whole characters, then "..."
    EXPECT_EQ(dsm->Time_Diffence, 0);
}

// The stamp is the player's to edit: its bidirectional and format controls
// reach the log escaped, as every other outside text does, so they cannot
// reorder what a viewer shows after them.
TEST_F(Timers, AnUnreadableStampsInvisibleControlsAreEscapedInItsLogLine) {
    std::vector<std::string> errors;
    eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    dsm->start();
    const std::pair<const char*, const char*> controls[] = {
        {"\u202E", "\\u202e"},  // right-to-left override
        {"\u2066", "\\u2066"},  // left-to-right isolate
        {"\u200F", "\\u200f"},  // right-to-left mark
        {"\u061C", "\\u061c"},  // Arabic letter mark
        {"\u2028", "\\u2028"},  // line separator
    };
    for (const auto& [raw, escaped] : controls) {
        errors.clear();
        prefs->set_string("TIME_SAVE", std::string("2024-03-05") + raw + "T07:08:09Z");
        dsm->GetTimeDiff();
        ASSERT_EQ(errors.size(), 1u) << escaped;
        EXPECT_EQ(errors[0].find(raw), std::string::npos) << escaped;
        EXPECT_NE(errors[0].find(std::string("2024-03-05") + escaped + "T07:08:09Z"), std::string::npos) << errors[0];
    }
    // Long: escaped, still within the line's length, ended with "...".
    errors.clear();
    std::string many;
    for (int i = 0; i < 100; ++i) many += "\u202E";
    prefs->set_string("TIME_SAVE", many);
    dsm->GetTimeDiff();
    eng::set_log_sink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_LE(errors[0].size(), 200u);
    EXPECT_EQ(errors[0].find("\u202E"), std::string::npos);
    EXPECT_NE(errors[0].find("\\u202e\"..."), std::string::npos) << errors[0];
}

}  // namespace
