// The battle's result: what is gathered, the clear and failure saves per
// mode with their tickets, best stages and reports, the doubled reward once,
// scrolls, the found weapon, pickups left on the field, and the result
// screen's grid.

#include <gtest/gtest.h>

#include "combat/ItemManager.hpp"
#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "lobby/SocialManager.hpp"
#include "modes/Result_Cells.hpp"
#include "platform/game_services.hpp"
#include "rules/DataBaseScript.hpp"
#include "scene_fixture.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"

namespace {

using scene_test::Battle;
namespace b = battle;

struct Result : Battle {
    using Battle::Battle;
    int state() { return screen().State_Game_Hunting; }
    // Goes through the real end of a battle: GameClear starts it, and the save and the result
    // screen are ready to check once kEndWait has passed. The extra 0.05 s keeps the check off the
    // exact boundary and well short of the automatic doubling.
    void to_clear_end() {
        screen().GameClear();
        seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    }
    void to_over_end() {
        screen().GameOver();
        seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    }
    // The stored save, decoded: what a restart would find.
    GameData stored() {
        // Read through the store and not from the live record, so a change that was made in memory
        // but never saved is caught. If nothing is stored, the expectation fails and a default
        // GameData lets the test run on to its other checks.
        const std::optional<GameData> gd = DataManager::Instance()->store().GetClass(pref_keys::kGameData);
        EXPECT_TRUE(gd.has_value());
        return gd.value_or(GameData{});
    }
    std::string label(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    plat::LocalGameServices* services() {
        return dynamic_cast<plat::LocalGameServices*>(world->services().get<plat::GameServices>());
    }
    // The two frames give the sign-in time to take effect before the battle reports anything.
    void sign_in() {
        services()->sign_in();
        frames(2);
    }
    std::optional<int64_t> board(int n) {
        return services()->best_score(SocialManager::instance->A_Rank[static_cast<std::size_t>(n)]);
    }
    // Takes an index into A_Achieve, the achievements' counterpart of the A_Rank ids that board
    // uses.
    bool achievement(int n) {
        return services()->is_unlocked(SocialManager::instance->A_Achieve[static_cast<std::size_t>(n)]);
    }
};

TEST(Results, GoldStopsAtFiveHundredMillionAndShowsDoubled) {
    Result t;
    t.enter(b::M0, 1);
    t.play();
    t.results().GetGold(300000000);
    // 300,000,000 + 250,000,000 would be 550,000,000; the excess over the limit is dropped, not
    // carried anywhere.
    t.results().GetGold(250000000);
    EXPECT_EQ(t.results().GET_GOLD, 500000000);
    t.to_clear_end();
    EXPECT_EQ(t.label(t.screen().Label_GetGold), "+500,000,000");
    EXPECT_EQ(t.record().Gold_New, 500000000.0);
    // The limit holds for gathering only: doubling adds the same 500,000,000 to the record again,
    // and the label passes the limit to show 1,000,000,000.
    t.world->send(&t.screen().node(), "toreward2x");
    EXPECT_EQ(t.label(t.screen().Label_GetGold), "+1,000,000,000");
    EXPECT_EQ(t.record().Gold_New, 1000000000.0);
    EXPECT_FALSE(t.shown(t.screen().UI_REWARD2X));
    EXPECT_TRUE(t.shown(t.screen().UI_REWARD2X_END));
}

TEST(Results, ClearPerModeSpendsItsTicketAndRaisesItsBest) {
    struct Case {
        int mode, stage;
        int GameData::*ticket;
    };
    // A null ticket member means that the mode spends none, as in the adventure.
    const Case cases[] = {{b::M0, 3, &GameData::OccupationTicket},
                          {b::M1_BOSSRAID, 2, &GameData::RaidTicket},
                          {b::M3_EVENT, 1, &GameData::EventTicket},
                          {b::M4_ADV, 4, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Result t;
        GameData& gd = t.record();
        // Every kind starts at the same count, so a result that spends the wrong mode's ticket
        // shows up as a 2 in the wrong place.
        gd.OccupationTicket = gd.RaidTicket = gd.EventTicket = gd.DefenseTicket = 3;
        t.enter(c.mode, c.stage);
        t.play();
        // Set before the clear, because the save made at the end must already hold this count in
        // Clear_Event for stage 1.
        if (c.mode == b::M3_EVENT) t.results().BREAK_EGG = 4;
        t.to_clear_end();
        for (int GameData::*tk :
             {&GameData::OccupationTicket, &GameData::RaidTicket, &GameData::EventTicket, &GameData::DefenseTicket}) {
            // Only the mode's own ticket goes from 3 to 2. In the adventure c.ticket is null and
            // equals none of the four members, so all of them must stay at 3.
            EXPECT_EQ(gd.*tk, tk == c.ticket ? 2 : 3);
        }
        EXPECT_EQ(gd.Maxstageclear[static_cast<std::size_t>(c.mode)], c.stage);
        // The adventure marks the cleared stage in its own table as well; a clear of the same
        // stage number in another mode must leave that mark unset.
        EXPECT_EQ(gd.Bool_Advanturer[static_cast<std::size_t>(c.stage)], c.mode == b::M4_ADV);
        // Saved, with the event's best in it: leaving now loses nothing.
        const GameData s = t.stored();
        EXPECT_EQ(s.Maxstageclear[static_cast<std::size_t>(c.mode)], c.stage);
        EXPECT_EQ(s.Clear_Event[1], c.mode == b::M3_EVENT ? 4 : 0);
        if (c.ticket != nullptr) {
            EXPECT_EQ(s.*c.ticket, 2);
        }
    }
}

TEST(Results, AClearOfALowerStageSpendsATicketButKeepsTheBest) {
    Result t;
    t.record().OccupationTicket = 2;
    // The best is a maximum: clearing stage 4 with a best of 9 costs a ticket, 2 to 1, but must
    // not lower the 9.
    t.record().Maxstageclear[0] = 9;
    t.enter(b::M0, 4);
    t.play();
    t.to_clear_end();
    EXPECT_EQ(t.record().OccupationTicket, 1);
    EXPECT_EQ(t.record().Maxstageclear[0], 9);
}

TEST(Results, HuntingClearsReportTheirBoardAndTheStageAchievements) {
    // Stage 10 must unlock achievement 1 and no other of the first six, while stage 11 on a fresh
    // profile unlocks none of them. The achievement therefore belongs to clearing that very stage,
    // not to having reached it or passed it.
    for (int stage : {10, 11}) {
        SCOPED_TRACE(stage);
        Result t;
        t.enter(b::M0, stage);
        t.sign_in();
        t.play();
        t.to_clear_end();
        EXPECT_EQ(t.board(2), stage);
        for (int n = 0; n < 6; ++n) EXPECT_EQ(t.achievement(n), stage == 10 && n == 1) << n;
    }
}

TEST(Results, DefenceFailureSpendsItsTicketAndMarksOnlyANewBest) {
    // With 40 kills, an old best of 5 is beaten and becomes 40 with the new mark shown; an old
    // best of 500 stays and the mark is hidden.
    for (int best : {5, 500}) {
        SCOPED_TRACE(best);
        Result t;
        t.record().DefenseTicket = 2;
        t.record().Score_BaseDefense = best;
        t.enter(b::M2_DEFENSE, 0);
        t.sign_in();
        t.play();
        t.spawner().Killed_Enemy = 40;
        t.to_over_end();
        EXPECT_EQ(t.record().DefenseTicket, 1);
        EXPECT_EQ(t.record().Score_BaseDefense, std::max(best, 40));
        EXPECT_EQ(t.shown(t.screen().UI_SPRITE_NEW), best < 40);
        // The board gets this battle's 40 kills even when the record keeps its higher best of 500.
        EXPECT_EQ(t.board(3), 40);
        EXPECT_EQ(t.stored().DefenseTicket, 1);
    }
}

TEST(Results, GivingUpInHuntingKeepsTheGoldAndSpendsNoTicket) {
    Result t;
    t.record().OccupationTicket = 2;
    t.enter(b::M0, 1);
    t.play();
    t.results().GetGold(777);
    t.world->send(&t.screen().node(), "togiveup");
    t.seconds(4.1f);
    // Asserted first, because the checks below mean something only once the give-up has ended in
    // the failure result.
    ASSERT_EQ(t.state(), b::OVER_END);
    EXPECT_EQ(t.record().Gold_New, 777.0);
    EXPECT_EQ(t.record().OccupationTicket, 2);
    EXPECT_EQ(t.stored().Gold_New, 777.0);
}

// The button and the timer share one doubling: whichever comes first uses it up, and later presses
// or the timer running out add nothing.
TEST(Results, TheDoubledRewardComesOnceByButtonOrAfterTwoSeconds) {
    struct Case {
        const char* what;
        bool press_first;
    };
    for (const Case c : {Case{"automatic", false}, Case{"button then automatic", true}}) {
        SCOPED_TRACE(c.what);
        Result t;
        t.enter(b::M0, 1);
        t.play();
        t.results().GetGold(100);
        t.results().Get_Materials(3, 2);
        // Read after the two pieces were gathered but before the result: gathering fills only the
        // battle's own tally, and the record gets them at the save. The doubling brings two more,
        // hence m3 + 4 below.
        const int m3 = t.record().Item_Material[3];
        t.to_clear_end();
        EXPECT_EQ(t.record().Gold_New, 100.0);
        if (c.press_first) {
            t.world->send(&t.screen().node(), "toreward2x");
            // The second press must change nothing, so the gold is 200 and not 300 or 400.
            t.world->send(&t.screen().node(), "toreward2x");
        }
        // Still just short of the two seconds, so without a press the gold is 100; the 0.2 s that
        // follow carry it over the limit.
        t.seconds(1.9f);
        EXPECT_EQ(t.record().Gold_New, c.press_first ? 200.0 : 100.0);
        t.seconds(0.2f);
        EXPECT_EQ(t.record().Gold_New, 200.0);
        EXPECT_EQ(t.record().Item_Material[3], m3 + 4);
        // Three seconds more show that the timer fires once and does not repeat.
        t.seconds(3.0f);
        EXPECT_EQ(t.record().Gold_New, 200.0);
        EXPECT_EQ(t.results().GET_GOLD, 200);  // the screen's doubled amount
    }
}

TEST(Results, AFailureDoublesOnlyByItsButton) {
    Result t;
    t.enter(b::M0, 1);
    t.play();
    t.results().GetGold(100);
    t.to_over_end();
    // Well past the two seconds after which a clear would have doubled by itself.
    t.seconds(3.0f);
    EXPECT_EQ(t.record().Gold_New, 100.0);
    t.world->send(&t.screen().node(), "toreward2x");
    EXPECT_EQ(t.record().Gold_New, 200.0);
}

TEST(Results, ADefeatWithNothingGatheredShowsItsDoubleDimmedAndUntappable) {
    for (const int gold : {0, 100}) {
        SCOPED_TRACE(gold);
        Result t;
        t.enter(b::M0, 1);
        t.play();
        t.results().GetGold(gold);
        t.to_over_end();
        eng::Node* x2 = t.screen().UI_REWARD2X.get(*t.world);
        // The panel is shown in both cases; only the state of its button depends on whether there
        // is something to double.
        ASSERT_TRUE(t.shown(t.screen().UI_REWARD2X));
        const ui::Button* btn = x2->find_child("BTN_REWARD2X")->get<ui::Button>();
        const ui::Sprite* plate = x2->find_child("BTN_REWARD2X")->get<ui::Sprite>();
        EXPECT_EQ(btn->interactable(), gold > 0);
        // Drawn as what cannot be pressed now exactly when it takes no press.
        EXPECT_EQ(plate->shows_unavailable(), gold == 0);
    }
}

// The first scroll of a locked weapon unlocks it. At the save its second scroll brings no material
// yet; a scroll of a weapon already known is turned into material as soon as it is picked up.
TEST(Results, ScrollsUnlockOnceAndCountAsBlueprintMaterialWhenDoubledOrKnown) {
    Result t;
    GameData& gd = t.record();
    const int locked = 12;
    int known = 0;  // a weapon of rarity 3
    // Looks the weapon up in the shipped table instead of fixing an id. The first rarity 3 weapon
    // other than the locked one is taken, and 0 stands for none found.
    for (int id : DataTableManager::Instance->refWeapons.ids()) {
        if (known == 0 && id != locked && DataTableManager::Instance->refWeapons.at(id).W_STAR == 3) known = id;
    }
    ASSERT_NE(known, 0);
    gd.Unlock_Weapon[static_cast<std::size_t>(known)] = true;
    gd.Unlock_Weapon[static_cast<std::size_t>(locked)] = false;
    const int bp = DataBaseScript::instance->Get_Material_Index_Blueprint_Star(
        DataTableManager::Instance->refWeapons.at(locked).W_STAR);
    t.enter(b::M0, 1);
    t.play();
    t.results().GetWeapon_Scroll(locked);
    t.results().GetWeapon_Scroll(locked);
    t.results().GetWeapon_Scroll(known);
    EXPECT_EQ(t.results().GET_WEAPONSCROLL[locked], 2);
    // The known weapon's scroll is already counted as one piece of material 32, the one for rarity
    // 3, and not among the scrolls.
    EXPECT_EQ(t.results().GET_MATERIAL[32], 1);
    // Both counts are read before the end, since only the result's save moves the gathered
    // material into the record.
    const int bp_before = gd.Item_Material[static_cast<std::size_t>(bp)];
    const int m32_before = gd.Item_Material[32];
    t.to_clear_end();
    EXPECT_TRUE(gd.Unlock_Weapon[static_cast<std::size_t>(locked)]);
    EXPECT_EQ(gd.Item_Material[32], m32_before + (bp == 32 ? 0 : 1));
    EXPECT_EQ(gd.Item_Material[static_cast<std::size_t>(bp)], bp_before + (bp == 32 ? 1 : 0));
    t.world->send(&t.screen().node(), "toreward2x");
    // Doubled: the scrolls as material too, the known weapon's material once more.
    EXPECT_EQ(gd.Item_Material[static_cast<std::size_t>(bp)], bp_before + 2 + (bp == 32 ? 2 : 0));
}

// An entry of 0 in Weapon_Inven is an empty slot, and the search starts at slot 1. Slot 0 is never
// filled, which lets weapon_slot() return 0 to say that no place was found.
TEST(Results, AFoundWeaponTakesTheFirstFreeSlotCleanAndNeverSlotZero) {
    {
        Result t;
        GameData& gd = t.record();
        for (std::size_t i = 1; i <= 4; ++i) gd.Weapon_Inven[i] = 1;
        // Slots 1 to 4 are taken, so slot 5 is the first free one. Its old special value and lock
        // must be cleared, or the new weapon would inherit them.
        gd.Weapon_Inven_Sp[5] = 23;  // left behind in an emptied slot
        gd.Weapon_Inven_Locked[5] = true;
        t.enter(b::M0, 1);
        t.play();
        t.results().GetWeapon(7);
        t.to_clear_end();
        EXPECT_EQ(t.results().weapon_slot(), 5);
        EXPECT_EQ(gd.Weapon_Inven[5], 7);
        EXPECT_EQ(gd.Weapon_Inven_Plus[5], 0);
        EXPECT_EQ(gd.Weapon_Inven_Sp[5], 0);
        EXPECT_FALSE(gd.Weapon_Inven_Locked[5]);
        // Finding the weapon also enters it in the book, apart from its place in the inventory.
        EXPECT_TRUE(gd.Weapon_Book[7]);
    }
    {
        Result t;
        GameData& gd = t.record();
        // Fills every slot but 0, so the weapon has nowhere to go: slot 0 must stay empty and the
        // player is told by text 214.
        for (std::size_t i = 1; i < gd.Weapon_Inven.size(); ++i) gd.Weapon_Inven[i] = 1;
        t.enter(b::M0, 1);
        t.play();
        t.results().GetWeapon(7);
        t.to_clear_end();
        EXPECT_EQ(t.results().weapon_slot(), 0);
        EXPECT_EQ(gd.Weapon_Inven[0], 0);
        EXPECT_TRUE(t.shows_text(t.lang(214)));
    }
}

TEST(Results, PickupsOnTheFieldJoinTheResultAndLaterOnesDoNot) {
    Result t;
    t.enter(b::M0, 1);
    t.play();
    ItemManager* items = ItemManager::instance;
    ASSERT_NE(items, nullptr);
    items->Make_Gold_Drop(40, {0.0f, 0.0f}, false);
    items->Make_Drop_Item_Material(3, 2, {0.0f, 0.0f}, false);
    // Read while the drops are still on the field, so the two pieces can reach the record only
    // through the end of the battle.
    const int m3 = t.record().Item_Material[3];
    t.frames(1);
    EXPECT_EQ(t.results().GET_GOLD, 0);  // still lying there
    // The clear itself takes in what lies on the field, before the save: 40 gold and two pieces of
    // material 3.
    t.to_clear_end();
    EXPECT_EQ(t.results().GET_GOLD, 40);
    EXPECT_EQ(t.record().Gold_New, 40.0);
    EXPECT_EQ(t.record().Item_Material[3], m3 + 2);
    // Dropped after the save, so it belongs to no result. The doubling must give 2 x 40 = 80, not
    // 2 x (40 + 99) = 278.
    items->Make_Gold_Drop(99, {0.0f, 0.0f}, false);
    t.seconds(2.1f);  // the automatic doubling: of what the save held
    EXPECT_EQ(t.record().Gold_New, 80.0);
    // Gathering is closed once the battle has ended; the amount stays at the doubled 80.
    t.results().GetGold(1000);
    EXPECT_EQ(t.results().GET_GOLD, 80);
}

TEST(Results, TheGridPutsTheWeaponFirstThenMaterialZeroThenTheMaterialsInOrder) {
    Result t;
    t.enter(b::M0, 1);
    t.play();
    GameScript_Hunting& h = t.results();
    h.GetWeapon(7);
    // Given out of order on purpose, so the ascending order checked below must come from the
    // screen and not from the order of pickup.
    for (int m : {31, 3, 7, 0, 12, 20, 25, 26}) h.Get_Materials(m, 12345);
    t.to_clear_end();
    GameScript_UI_Hunting& s = t.screen();
    auto at = [&](const NodeRef& r) { return r.get(*t.world)->local_position(); };
    EXPECT_EQ(at(s.UI_GETWEAPON), GameScript_UI_Hunting::Grid_Slot(0));
    EXPECT_EQ(at(s.UI_OB_REWARD_MATERIAL_0), GameScript_UI_Hunting::Grid_Slot(1));
    EXPECT_FALSE(t.shown(s.UI_GET_ADV));
    // Material 0 is missing here because it has a cell of its own in slot 1. The other seven
    // follow from slot 2 on, which is why cell i sits in slot i + 2.
    const int expected[] = {3, 7, 12, 20, 25, 26, 31};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.mat_ins_in[static_cast<std::size_t>(i)], expected[i]);
        EXPECT_TRUE(t.shown(s.UI_OB_REWARD_MATERIAL[static_cast<std::size_t>(i)]));
        EXPECT_EQ(at(s.UI_OB_REWARD_MATERIAL[static_cast<std::size_t>(i)]), GameScript_UI_Hunting::Grid_Slot(i + 2));
    }
    // Eight materials less material 0 fill cells 0 to 6, so the next cell must be hidden.
    EXPECT_FALSE(t.shown(s.UI_OB_REWARD_MATERIAL[7]));
    EXPECT_EQ(GameScript_UI_Hunting::Grid_Slot(6), (eng::Vec2{0.0f, -105.0f}));  // a new row after six
    // Slot 8 is the third column of the second row: 8 - 6 = 2 columns of 105 give x = 210.
    EXPECT_EQ(GameScript_UI_Hunting::Grid_Slot(8), (eng::Vec2{210.0f, -105.0f}));
    Material_Loot* cell = s.UI_OB_REWARD_MATERIAL[0].get(*t.world)->get<Material_Loot>();
    EXPECT_EQ(cell->Material_Numb.get(*t.world)->text(), "+12,345");
    EXPECT_EQ(cell->Material_Icon.get(*t.world)->sprite_name(), "m_3");
}

TEST(Results, AnAdventureClearShowsItsRankFirstAndAFailureDoesNot) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        Result t;
        t.enter(b::M4_ADV, 3);
        t.play();
        if (clear) t.to_clear_end();
        else t.to_over_end();
        GameScript_UI_Hunting& s = t.screen();
        EXPECT_EQ(t.shown(s.UI_GET_ADV), clear);
        if (clear) {
            // The rank takes slot 0, the place that a found weapon has in a hunting result.
            EXPECT_EQ(s.UI_GET_ADV.get(*t.world)->local_position(), GameScript_UI_Hunting::Grid_Slot(0));
        }
    }
}

TEST(Results, TicketLineAndDimmedButtonsAfterTheLastTicket) {
    // The clear spends one ticket before the line is drawn: starting with 1 leaves 0 and dims the
    // buttons to half alpha, starting with 2 leaves 1 and keeps them whole.
    for (int tickets : {1, 2}) {
        SCOPED_TRACE(tickets);
        Result t;
        t.record().OccupationTicket = tickets;
        t.enter(b::M0, 1);
        t.play();
        t.to_clear_end();
        const int cap = DataBaseScript::instance->Get_Max_Ticket(0);
        EXPECT_EQ(t.label(t.results().Label_Ticket), std::to_string(tickets - 1) + " / " + std::to_string(cap));
        for (const auto& ref : t.results().Sprite_Btn_Alpha_Next_Restart) {
            EXPECT_EQ(ref.get(*t.world)->color().a, tickets == 1 ? 0.5f : 1.0f);
        }
        t.world->send(&t.screen().node(), "tonext");
        // With no ticket left the request is ignored and no scene is pending; otherwise the battle
        // loads again, on stage 1 + 1 = 2.
        EXPECT_EQ(t.world->pending_scene(), tickets == 1 ? "" : scenes::kToBattle);
        if (tickets == 2) {
            EXPECT_EQ(t.pref(pref_keys::kStage), 2);
        }
    }
}

TEST(Results, NextIsHiddenOnTheLastStageAndForDefenceAndTheEvent) {
    struct Case {
        int mode, stage;
        bool next, ticket_line;
    };
    const Case cases[] = {{b::M0, 1, true, true},
                          {b::M2_DEFENSE, 0, false, true},
                          {b::M3_EVENT, 1, false, true},
                          {b::M4_ADV, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Result t;
        t.record().Maxstageclear[static_cast<std::size_t>(c.mode)] = c.stage;  // the next stage is open
        t.enter(c.mode, c.stage);
        // Checked right after loading, without playing: these parts are already set for the mode
        // and stage when the battle starts. The result is not on screen yet, so each node's own
        // switch is read.
        EXPECT_EQ(t.active_self(t.screen().Btns_Next), c.next);
        EXPECT_EQ(t.active_self(t.screen().UI_Ticket_On), c.ticket_line);
        EXPECT_TRUE(t.active_self(t.screen().Btns_Restart_Next));
    }
    Result t;
    // Taken from the rules, so the test follows a change in the number of stages. Even with this
    // stage cleared there is none after it to offer.
    const int last_hunting = DataBaseScript::instance->MAX_STAGE_DUNGEON[0];
    t.record().Maxstageclear[0] = last_hunting;
    t.enter(b::M0, last_hunting);
    EXPECT_FALSE(t.active_self(t.screen().Btns_Next));
}

TEST(Results, NextIsOfferedOnlyWhenTheStageListOpensTheNextStage) {
    struct Case {
        const char* what;
        int mode, best, stage;
        bool clear;
        bool next;  // Next shows and starts the next stage
    };
    // Next needs a best that has reached the stage just played, counted after the result. A clear
    // of stage 1 raises the best from 0 to 1 and opens stage 2; a raid lost on stage 4 with a best
    // of 2 opens nothing.
    const Case cases[] = {
        {"a defeat on a stage never cleared", b::M0, 0, 1, false, false},
        {"the same stage cleared", b::M0, 0, 1, true, true},
        {"a defeat on a stage cleared before", b::M0, 1, 1, false, true},
        {"a raid defeat past the best", b::M1_BOSSRAID, 2, 4, false, false},
        {"an adventure defeat on the next stage", b::M4_ADV, 2, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result t;
        t.record().Maxstageclear[static_cast<std::size_t>(c.mode)] = c.best;
        // Tickets are plentiful in both modes that use them here, so a refused Next can come only
        // from the stage list.
        t.record().OccupationTicket = 3;
        t.record().RaidTicket = 3;
        t.enter(c.mode, c.stage);
        t.play();
        if (c.clear) t.to_clear_end();
        else t.to_over_end();
        EXPECT_EQ(t.active_self(t.screen().Btns_Next), c.next);
        // Asked by name while hidden, it starts nothing either.
        t.world->send(&t.screen().node(), "tonext");
        EXPECT_EQ(t.world->pending_scene(), c.next ? scenes::kToBattle : "");
    }
}

}  // namespace
