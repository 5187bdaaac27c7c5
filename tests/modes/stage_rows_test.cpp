// The battle-modes menu's rows and panel in the real lobby: locks, glow,
// sweep buttons, numbers handed to the buttons, dimming and the scores.

#include <gtest/gtest.h>

#include "data/DataTableManager.hpp"
#include "dungeon_fixture.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "modes/Btn_Alpha_Dungeon.hpp"
#include "modes/Btn_Exploration.hpp"
#include "modes/Btn_M5_Adv.hpp"
#include "modes/Lobby_Dungeon_Manager.hpp"
#include "modes/Stage_Lock.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using dungeon_test::Dungeon;

// Each test writes best clears, tickets or scores into the record, opens the menu on a page, and
// checks what the rows, tabs or panel show for them. Two things are kept apart throughout:
// progress decides which buttons are on, while tickets only change how brightly they are drawn.
// The record is filled before the menu opens; a later change is shown to appear after a save.
// Presses are followed to a Launch_Recorder on the menu's node, which keeps the handler's name and
// the stage number it was sent.
TEST(StageLock, ClearedNextAndLocked) {
    // The arguments are the stage and the best one cleared: up to the best is Cleared, best + 1 is
    // Next, and anything beyond is Locked. With a best of 7, stage 8 is Next and 9 is Locked.
    EXPECT_EQ(stage_lock(1, 0), Stage_Lock::Next);
    EXPECT_EQ(stage_lock(2, 0), Stage_Lock::Locked);
    EXPECT_EQ(stage_lock(7, 7), Stage_Lock::Cleared);
    EXPECT_EQ(stage_lock(8, 7), Stage_Lock::Next);
    EXPECT_EQ(stage_lock(9, 7), Stage_Lock::Locked);
}

// Returns -1 when the node or its button is missing, which no stage number equals, so a broken
// reference fails the comparison instead of crashing the test.
int num_of(const NodeRef& r, const eng::World& w) {
    eng::Node* n = r.get(w);
    auto* b = n != nullptr ? n->get<BTN_MSG_INT>() : nullptr;
    return b != nullptr ? b->num : -1;
}

TEST(StageRows, NothingClearedOpensOnlyStageOne) {
    Dungeon d;
    d.record().OccupationTicket = 3;
    d.open_menu();
    auto* r1 = d.row<Btn_Exploration>("UI_6_1_IN_0", "Stage_1");
    auto* r2 = d.row<Btn_Exploration>("UI_6_1_IN_0", "Stage_2");
    ASSERT_NE(r1, nullptr);
    ASSERT_NE(r2, nullptr);
    EXPECT_TRUE(d.on(r1->BTN_ENTER));
    EXPECT_TRUE(d.on(r1->BTN_GLOW));
    // Sweeping needs a cleared stage, so the next stage can be entered but not swept.
    EXPECT_FALSE(d.on(r1->BTN_ENTER_Pass));
    EXPECT_FALSE(d.on(r1->BTN_LOCKED));
    EXPECT_EQ(num_of(r1->BTN_ENTER, *d.world), 1);
    EXPECT_FALSE(d.on(r2->BTN_ENTER));
    EXPECT_TRUE(d.on(r2->BTN_LOCKED));
    // A locked row does not give its bosses away: each picture is the question mark.
    for (const auto& s : r2->Sprite_Boss) EXPECT_EQ(s.get(*d.world)->sprite_name(), "z_question");
    // Row 1 shows its table row: name, level, the wave-3 boss's drops.
    EXPECT_EQ(r1->Label_Stage.get(*d.world)->text(), "Hunting 1");
    EXPECT_EQ(r1->Label_Lv.get(*d.world)->text(), "LV.0");
    EXPECT_EQ(r1->Sprite_Boss[2].get(*d.world)->sprite_name(), "z1");
    EXPECT_EQ(r1->Sprite_Map.get(*d.world)->sprite_name(), "MAP_1");
    // With tickets in hand the enter button is drawn at full strength; without one the rows use
    // 0.35.
    EXPECT_EQ(r1->Sprite_Enter[0].get(*d.world)->alpha(), 1.0f);
}

TEST(StageRows, BestSevenOpensSweepsUpToSevenAndTheNextWithGlow) {
    Dungeon d;
    d.record().Maxstageclear[0] = 7;
    d.record().OccupationTicket = 0;
    d.open_menu();
    // Nine rows cover all three states: 1 to 7 can be entered and swept, 8 can be entered and
    // glows, and 9 is locked.
    for (int n = 1; n <= 9; ++n) {
        auto* r = d.row<Btn_Exploration>("UI_6_1_IN_0", "Stage_" + std::to_string(n));
        ASSERT_NE(r, nullptr) << n;
        EXPECT_EQ(d.on(r->BTN_ENTER), n <= 8) << n;
        EXPECT_EQ(d.on(r->BTN_ENTER_Pass), n <= 7) << n;
        EXPECT_EQ(d.on(r->BTN_GLOW), n == 8) << n;
        EXPECT_EQ(d.on(r->BTN_LOCKED), n == 9) << n;
        if (n <= 7) {
            EXPECT_EQ(num_of(r->BTN_ENTER_Pass, *d.world), n);
        }
        // No ticket: dimmed, yet still bound.
        EXPECT_FLOAT_EQ(r->Sprite_Enter[0].get(*d.world)->alpha(), 0.35f);
    }
}

TEST(StageRows, PressingARowStartsItsStageThroughTheLauncher) {
    Dungeon d;
    // Best 12 makes hunting stage 13 the next one, and the raid's own best of 2 opens raid 3.
    d.record().Maxstageclear[0] = 12;
    d.record().Maxstageclear[1] = 2;
    auto* rec = d.open_menu().node().add<dungeon_test::Launch_Recorder>();
    // Switches to the second hunting page, where stage 13 has its row.
    d.world->send(&d.ui().node(), "SelectInven_6_1_in", 1);
    d.frames(1);
    auto* r = d.row<Btn_Exploration>("UI_6_1_IN_1", "Stage_13");
    ASSERT_NE(r, nullptr);
    r->BTN_ENTER.get(*d.world)->get<BTN_MSG_INT>()->press();
    d.world->send(&d.ui().node(), "SelectInven_6_in", 1);
    d.frames(1);
    auto* raid = d.row<Btn_Exploration>("UI_6_IN_1", "Raid_List/Grid/Stage_3");
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->Label_Stage.get(*d.world)->text(), "Boss Raid 3");
    // Raid 3 is open but not yet cleared, so it offers no sweep.
    EXPECT_FALSE(d.on(raid->BTN_ENTER_Pass));
    raid->BTN_ENTER.get(*d.world)->get<BTN_MSG_INT>()->press();
    EXPECT_EQ(rec->got, (std::vector<std::string>{"play_hunting 13", "play_boss 3"}));
}

TEST(StageRows, PagesHoldOnlyTheStagesTheTablesHold) {
    Dungeon d;
    d.open_menu();
    // The expected pages follow the table's size, so adding stages to the data does not break the
    // test.
    const int stages = static_cast<int>(DataTableManager::Instance->refStage.size());
    // A page the tables leave without stages says so, never "not built yet".
    for (int p = 0; p < GameScript_UI::kStagePages; ++p) {
        const std::string name = "UI_6_1_IN_" + std::to_string(p);
        UI_Page* page = d.ui().page(name);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->claimed()) << p;
        // A page has rows when the table goes past the pages before it. If the stages exactly fill
        // two pages, the third has none and shows the text instead.
        const bool rows = p * GameScript_UI::kStagesPerPage < stages;
        EXPECT_EQ(d.in_page(name, "Stage_" + std::to_string(p * GameScript_UI::kStagesPerPage + 1)) != nullptr, rows)
            << p;
        eng::Node* none = d.in_page(name, "No_Stages");
        ASSERT_EQ(none != nullptr, !rows) << p;
        if (none != nullptr) {
            EXPECT_EQ(none->get<ui::Label>()->text(), "No stages on this page yet.");
        }
    }
    // Even on a page with room left, no row is made past the last stage in the table.
    EXPECT_EQ(d.in_page("UI_6_1_IN_2", "Stage_" + std::to_string(stages + 1)), nullptr);
}

TEST(DungeonPanel, SweepsAndTheThousandStartFollowTheBestScores) {
    struct Case {
        int score;
        bool sweep, start_1000;
        const char* label;
    };
    // The cases sit on both limits: a sweep needs a score above 10, so 10 fails and 11 passes,
    // while the start from a thousand is open at exactly 1000.
    const Case cases[] = {{10, false, false, "10"},    {11, true, false, "11"},       {999, true, false, "999"},
                          {1000, true, true, "1,000"}, {12345, true, true, "12,345"}, {0, false, false, "0"}};
    for (const Case& c : cases) {
        Dungeon d;
        d.record().Score_BaseDefense = c.score;
        // Only event stage 2 has a best, so its sweep is on while stage 1 shows the lock.
        d.record().Clear_Event[2] = 3;
        d.open_menu(2);
        Lobby_Dungeon_Manager* m = Lobby_Dungeon_Manager::instance;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(d.on(m->BTN_PASS_M2), c.sweep) << c.score;
        // The lock picture is the exact opposite of the button, so one of the two is on for any
        // score.
        EXPECT_EQ(d.on(m->BTN_PASS_M2_LOCK), !c.sweep) << c.score;
        EXPECT_EQ(d.on(m->Ob_Basedefense_1000), c.start_1000) << c.score;
        EXPECT_EQ(d.on(m->Ob_Basedefense_1000_lock), !c.start_1000) << c.score;
        EXPECT_EQ(m->Label_Score_m2_def.get(*d.world)->text(), c.label);
        EXPECT_FALSE(d.on(m->BTN_PASS_M3_1));
        EXPECT_TRUE(d.on(m->BTN_PASS_M3_1_LOCK));
        EXPECT_TRUE(d.on(m->BTN_PASS_M3_2));
        EXPECT_EQ(m->Label_Score_m3_event[1].get(*d.world)->text(), "0");
        EXPECT_EQ(m->Label_Score_m3_event[2].get(*d.world)->text(), "3");
    }
}

TEST(DungeonPanel, StartsDimWithoutTicketsAndRedrawAfterASave) {
    Dungeon d;
    d.record().DefenseTicket = 0;
    d.record().EventTicket = 1;
    d.open_menu(2);
    Lobby_Dungeon_Manager* m = Lobby_Dungeon_Manager::instance;
    // The panel dims its start buttons to 0.5, not to the 0.35 of the stage rows.
    EXPECT_FLOAT_EQ(m->Sprite_Btn_Go_M2[0].get(*d.world)->alpha(), 0.5f);
    // Both event stages draw on the one event ticket, so they are bright together.
    EXPECT_FLOAT_EQ(m->Sprite_Btn_Go_M3[0].get(*d.world)->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(m->Sprite_Btn_Go_M3[1].get(*d.world)->alpha(), 1.0f);
    // Ticket kind 2 is defence. The menu is not opened again after this, so the new look checked
    // below has to come from the save.
    GameScript_GSM::instance->Plus_Ticket(2, 1);
    d.record().Score_BaseDefense = 50;
    GameScript_GSM::instance->PlayerData_Save(false);
    EXPECT_FLOAT_EQ(m->Sprite_Btn_Go_M2[0].get(*d.world)->alpha(), 1.0f);
    EXPECT_TRUE(d.on(m->BTN_PASS_M2));
}

TEST(DungeonEntries, ModeTabsDimTheirTicketMarkWithoutATicket) {
    Dungeon d;
    d.record().OccupationTicket = 1;
    d.record().RaidTicket = 0;
    d.record().DefenseTicket = 2;
    d.record().EventTicket = 0;
    GameScript_UI& ui = d.open_menu();
    // The tabs run hunting, raid, defence, event, and the tickets set above alternate between some
    // and none.
    const float want[4] = {1.0f, 0.35f, 1.0f, 0.35f};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* a = ui.tab_buttons(Tab_Group::UI_6_IN)[i].get(*d.world)->node().get<Btn_Alpha_Dungeon>();
        ASSERT_NE(a, nullptr);
        EXPECT_FLOAT_EQ(a->Sprite_Alpha.get(*d.world)->alpha(), want[i]) << i;
        // Ticket_On follows whether there is a ticket at all, so one and two tickets look the
        // same.
        EXPECT_EQ(a->Ticket_On, want[i] == 1.0f);
        // Without a ticket the tab is drawn as what cannot be pressed now.
        EXPECT_EQ(a->Sprite_Alpha.get(*d.world)->shows_unavailable(), want[i] != 1.0f) << i;
    }
}

TEST(AdventureRows, BestFourOpensFiveWithGlowAndLocksSix) {
    Dungeon d;
    // Adventure keeps its best in slot 4, apart from hunting's in slot 0.
    d.record().Maxstageclear[4] = 4;
    auto* rec = d.open_menu(4).node().add<dungeon_test::Launch_Recorder>();
    for (int s = 1; s <= 6; ++s) {
        auto* r = d.row<Btn_M5_Adv>("UI_INVEN_5_4_0", "Adv_" + std::to_string(s));
        ASSERT_NE(r, nullptr) << s;
        EXPECT_EQ(d.on(r->BTN_ENTER), s <= 5) << s;
        EXPECT_EQ(d.on(r->BTN_GLOW), s == 5) << s;
        EXPECT_EQ(d.on(r->BTN_LOCKED), s == 6) << s;
        // rfind from position 0 tests how the text begins: adventure writes Lv with no dot after
        // it, unlike the LV. of the hunting rows.
        EXPECT_EQ(r->Label_Lv.get(*d.world)->text().rfind("Lv", 0), 0u);
        EXPECT_NE(r->Label_Lv.get(*d.world)->text().rfind("Lv.", 0), 0u);
        EXPECT_NE(r->stage_string.find(" - "), std::string::npos);
        EXPECT_EQ(r->Sprite_DropItem.get(*d.world)->sprite_name(), "eq_19_" + std::to_string(s));
    }
    // Row 5 is the next stage after a best of 4, so this press shows that the glowing row starts
    // its own number.
    d.row<Btn_M5_Adv>("UI_INVEN_5_4_0", "Adv_5")->BTN_ENTER.get(*d.world)->get<ui::Button>()->press();
    EXPECT_EQ(rec->got, (std::vector<std::string>{"play_mode_4 5"}));
}

}  // namespace
