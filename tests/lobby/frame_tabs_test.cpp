// The lobby frame's tab groups, locks, labels, header, review prompt, lure
// list, bad indices, and the way later screens plug into its pages.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "../engine/error_capture.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/animator.hpp"
#include "engine/sprite.hpp"
#include "frame_fixture.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace {

// The level that opens each of the frame's eleven locked tabs, by tab.
std::array<int, 11> tab_levels(const UnlockLevels& u) {
    // Entry i belongs to BTN_TAP_COLLIDER[i] and BTN_TAP_LOCKIMG[i], so the order here must follow
    // those arrays. Two levels occur twice: the boss level opens tabs 3 and 9, the base defence
    // level tabs 4 and 8, so changing either one moves two locks.
    return {u.LV_SKILL_TAP,
            u.LV_ZOMBIEATTRACT_TAP,
            u.LV_BASE_TAP,
            u.LV_HUNTING_2_TAP_BOSS,
            u.LV_HUNTING_3_TAP_BASEDEFENSE,
            u.LV_HUNTING_4_TAP_EVENT,
            u.LV_SUPPORT_TAP,
            u.LV_SHOP_BTN,
            u.LV_HUNTING_3_TAP_BASEDEFENSE,
            u.LV_HUNTING_2_TAP_BOSS,
            u.LV_TAP_SHELL};
}

using frame_test::Lobby;

// The selected page shows again (hidden by hand before) only after a redraw,
// so a handler that returns early on the selected tab leaves it hidden.
TEST(LobbyFrameTabs, EqualIndexReturnsEarlyExceptForTheAlwaysActingHandlers) {
    Lobby f;
    GameScript_UI& ui = f.open();
    int always = 0;
    for (const Tab_Def& d : tab_defs()) {
        if (d.handler == nullptr) continue;
        // The state is written straight into the group and then drawn, so tab 1 is selected
        // without running the handler under test.
        ui.tab_state(d.group) = 1;
        ui.SetUI_1();
        auto& pages = ui.tab_pages(d.group);
        auto& buttons = ui.tab_buttons(d.group);
        // Hiding page 1 and painting button 1 black leaves two marks that a redraw wipes out. Both
        // are set after SetUI_1, which would otherwise remove them before the handler runs.
        if (!pages.empty()) pages[1].get(*f.world)->set_active(false);
        buttons[1].get(*f.world)->set_color(ui::Color::black());
        f.world->send(&ui.node(), d.handler, 1);
        // Some groups have buttons but no pages. For those the black button is the only mark to
        // read: any other colour means that the group was drawn again.
        const bool redrawn = pages.empty() ? buttons[1].get(*f.world)->color() != ui::Color::black()
                                           : pages[1].get(*f.world)->active_self();
        EXPECT_EQ(redrawn, d.always_acts) << d.handler;
        always += d.always_acts ? 1 : 0;
        // Another index is taken by every handler.
        f.world->send(&ui.node(), d.handler, 0);
        // Index 0 differs from the selected 1, so the early return does not apply here, whatever
        // always_acts says.
        EXPECT_EQ(ui.tab_state(d.group), 0) << d.handler;
        if (!pages.empty()) {
            EXPECT_EQ(f.shown_page(d.group), 0) << d.handler;
        }
    }
    // Pins how many handlers are flagged always_acts in tab_defs(). The loop compares each handler
    // with its own flag, so it would still pass if a flag and its handler changed together; this
    // total would not.
    EXPECT_EQ(always, 13);

    // The weapon sub-panel handlers act on the open sub-panel too.
    ui.UI_2_IN_STATE_BREAK = 2;
    ui.SetUI_1();
    // The open sub-panel is hidden by hand, as in the loop above. SelectInven_2_Upgrade_on has to
    // bring page 2 back although the state is 2 already.
    ui.tab_pages(Tab_Group::UI_2_IN_STATE_BREAK)[2].get(*f.world)->set_active(false);
    ui.SelectInven_2_Upgrade_on();
    EXPECT_EQ(f.shown_page(Tab_Group::UI_2_IN_STATE_BREAK), 2);
    // Its close button acts even while a popup holds the gate; the close handler does not.
    State_Manager::set_gate(false);
    // With the gate shut this handler must leave the state at 2. Toclse_Break_Tap then takes the
    // same state to 0, which shows that it does not wait for the gate.
    ui.SelectInven_2_break_close();
    EXPECT_EQ(ui.UI_2_IN_STATE_BREAK, 2);
    ui.Toclse_Break_Tap();
    EXPECT_EQ(ui.UI_2_IN_STATE_BREAK, 0);
    ui.select_tab(Tab_Group::UI_4_IN, 1);
    EXPECT_EQ(ui.UI_4_IN_STATE, 0);  // tab handlers wait for the gate
    // The gate is set through the State_Manager class and not through this lobby, so it is opened
    // again before the test ends.
    State_Manager::set_gate(true);
}

TEST(LobbyFrameTabs, ChoosingTheFirstHeroOrShopTabResetsItsSubTab) {
    Lobby f;
    GameScript_UI& ui = f.open();
    // Starting from tab 1 makes the choice of tab 0 a real change. The sub-tab is put at 2 so that
    // a reset to 0 can be told from a value that was never touched.
    ui.UI_1_IN_STATE = 1;
    ui.UI_1_1_IN_STATE = 2;
    ui.select_tab(Tab_Group::UI_1_IN, 0);
    EXPECT_EQ(ui.UI_1_1_IN_STATE, 0);
    ui.UI_5_1_IN_STATE = 2;
    ui.select_tab(Tab_Group::UI_5_IN, 0);
    EXPECT_EQ(ui.UI_5_1_IN_STATE, 0);
    // The counter-case: the sub-tab is set to 2 again and tab 1 is chosen. It must stay 2, since
    // the reset belongs to tab 0.
    ui.UI_5_1_IN_STATE = 2;
    ui.select_tab(Tab_Group::UI_5_IN, 1);
    EXPECT_EQ(ui.UI_5_1_IN_STATE, 2);
}

TEST(LobbyFrameTabs, TheSelectedTabIsGreenAndTheOthersGreyInBothLooks) {
    Lobby f;
    GameScript_UI& ui = f.open();
    ui.selectbot(3);
    ui.select_tab(Tab_Group::UI_4_IN, 0);
    ui.select_tab(Tab_Group::UI_4_1_IN, 1);
    // The two groups mark their selection in different ways. UI_4_IN tints its buttons, while
    // UI_4_1_IN swaps the sprite name, so each is read through its own property.
    auto& colour = ui.tab_buttons(Tab_Group::UI_4_IN);
    EXPECT_EQ(colour[0].get(*f.world)->color(), (ui::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(colour[1].get(*f.world)->color(), (ui::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(colour[2].get(*f.world)->color(), (ui::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    auto& sprite = ui.tab_buttons(Tab_Group::UI_4_1_IN);
    EXPECT_EQ(sprite[0].get(*f.world)->sprite_name(), "Btn_Gray_Off");
    EXPECT_EQ(sprite[1].get(*f.world)->sprite_name(), "Btn_Green_On");
    EXPECT_EQ(sprite[2].get(*f.world)->sprite_name(), "Btn_Gray_Off");
    EXPECT_EQ(f.shown_page(Tab_Group::UI_4_IN), 0);
    EXPECT_EQ(f.shown_page(Tab_Group::UI_4_1_IN), 1);
}

TEST(LobbyFrameTabs, AnIndexWithNothingThereLogsAndShowsNothing) {
    Lobby f;
    GameScript_UI& ui = f.open();
    enginetest::ErrorCapture errors;
    // Three bad states are drawn in one pass: sub-tab 7, layer 9 and menu 14. UI_1_STATE_BOOL has
    // to be true as well, because it marks a menu as open; it is false after toclose and true
    // after to_Dungeon opens one.
    ui.UI_1_IN_STATE = 7;
    ui.UI_0_STATE = 9;
    ui.UI_1_STATE_BOOL = true;
    ui.UI_1_STATE = 14;  // no menu 14
    ui.SetUI_1();
    EXPECT_EQ(f.shown_page(Tab_Group::UI_1_IN), -1);
    EXPECT_EQ(f.shown_layer(), 0);  // an unknown layer leaves the layers as they are
    EXPECT_EQ(f.shown_menu(), -1);
    // The count must be an ASSERT, since the next lines index the first three messages. It is a
    // lower bound, so later messages are allowed, but the order is fixed: layer, then menu panel,
    // then tab page.
    ASSERT_GE(errors.errors.size(), 3u);
    EXPECT_NE(errors.errors[0].find("no layer 9"), std::string::npos) << errors.errors[0];
    EXPECT_NE(errors.errors[1].find("no menu panel 14"), std::string::npos) << errors.errors[1];
    EXPECT_NE(errors.errors[2].find("UI_1_IN_STATE = 7 has no page"), std::string::npos) << errors.errors[2];

    // A handler asked for a tab the group lacks changes nothing.
    ui.UI_1_IN_STATE = 0;
    // Valid states go back in and the captured errors are cleared, so the two messages counted
    // below can come only from the handler calls.
    ui.UI_1_STATE = 0;
    errors.errors.clear();
    f.world->send(&ui.node(), "SelectInven_4_in", 9);
    f.world->send(&ui.node(), "SelectInven_4_in", -1);
    // This test never writes UI_4_IN_STATE; 2 is the value it has held since the lobby opened. The
    // indices 9 and -1 lie on either side of the group's range, and each logs one message.
    EXPECT_EQ(ui.UI_4_IN_STATE, 2);
    EXPECT_EQ(errors.errors.size(), 2u);
}

// The battle-mode shortcut takes a mode's number from a message: one past
// the tabs or below 0 (the lowest int, which overflowed the tab's
// arithmetic) opens nothing and is logged; the edges of the range still open.
TEST(LobbyFrameTabs, AModeOutsideTheBattleModeTabsIsRefused) {
    Lobby f;
    GameScript_UI& ui = f.open();
    // Modes count from 1 while tabs count from 0, so mode m opens tab m - 1 and the last valid
    // mode equals the tab count. Mode 0 is accepted too and opens tab 0.
    const int tabs = tab_def(Tab_Group::UI_6_IN).count;
    enginetest::ErrorCapture errors;
    for (int mode : {std::numeric_limits<int>::min(), -1, tabs + 1, std::numeric_limits<int>::max()}) {
        // Each round starts with the menu closed and the tab at 2. A refused mode must leave both
        // as they are, so a half-done switch would show.
        ui.toclose();
        ui.UI_1_STATE = 0;
        ui.UI_6_IN_STATE = 2;
        errors.errors.clear();
        f.world->send(&ui.node(), "to_Dungeon", mode);
        EXPECT_FALSE(ui.UI_1_STATE_BOOL) << mode;
        EXPECT_EQ(ui.UI_6_IN_STATE, 2) << mode;
        ASSERT_EQ(errors.errors.size(), 1u) << mode;
        EXPECT_NE(errors.errors[0].find("to_Dungeon has no mode " + std::to_string(mode)), std::string::npos)
            << errors.errors[0];
    }
    errors.errors.clear();
    // The edges of the valid range: modes 0 and 1 both give tab 0, and mode tabs gives tab tabs -
    // 1. One step further, tabs + 1, is among the refused modes above.
    for (const auto& [mode, tab] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{tabs, tabs - 1}}) {
        ui.toclose();
        f.world->send(&ui.node(), "to_Dungeon", mode);
        EXPECT_TRUE(ui.UI_1_STATE_BOOL) << mode;
        EXPECT_EQ(ui.UI_6_IN_STATE, tab) << mode;
    }
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.errors.empty()) << errors.errors.front();
}

TEST(LobbyFrameTabs, LocksFollowThePlayersLevel) {
    Lobby f;
    for (int level : {0, 1, 3, 7, 12, 40}) {
        // The record is changed before open(), which is called again for each level on the same
        // lobby, so locks must be able to open as the level rises and not just start out right.
        f.record().playerLevel = level;
        GameScript_UI& ui = f.open();
        const UnlockLevels& u = GameScript_UI::unlock_levels();
        // Ordered by bottom button number, which is also the index into BTN_BOT_COLLIDER and
        // BTN_BOT_LOCKIMG. Craft comes last, at 9.
        const int bottom[10] = {u.LV_SURVIVOR_BTN, u.LV_WEAPON_BTN, u.LV_SKIN_BTN,  u.LV_BASE_BTN,   u.LV_SHOP_BTN,
                                u.LV_HUNTING_BTN,  u.LV_BOOK_BTN,   u.LV_QUEST_BTN, u.LV_OPTION_BTN, u.LV_CRAFT_BTN};
        for (std::size_t i = 0; i < 10; ++i) {
            // The level that unlocks a button already opens it, hence >= and not >. The lock image
            // is the exact opposite of the collider: one of the two is on at any level.
            const bool open = level >= bottom[i];
            EXPECT_EQ(ui.BTN_BOT_COLLIDER[i].get(*f.world)->interactable(), open) << level << " button " << i;
            EXPECT_EQ(f.active_self(ui.BTN_BOT_LOCKIMG[i]), !open) << level << " button " << i;
        }
        const std::array<int, 11> tabs = tab_levels(u);
        for (std::size_t i = 0; i < 11; ++i) {
            // For example, tab 10 uses LV_TAP_SHELL, which is 5 by default: it stays shut at
            // levels 0, 1 and 3 and answers at 7, 12 and 40.
            EXPECT_EQ(ui.BTN_TAP_COLLIDER[i].get(*f.world)->interactable(), level >= tabs[i]) << level << " tab " << i;
        }
        EXPECT_EQ(ui.BTN_TAP_COLLIDER_0_3_EQUIPMENT.get(*f.world)->interactable(), level >= u.LV_TAP_E18_TB);
        EXPECT_EQ(ui.BTN_TAP_COLLIDER_0_3_1_HUNTERRANK.get(*f.world)->interactable(), level >= u.LV_TAP_E19_ADV);
        EXPECT_EQ(ui.BTN_TAP_COLLIDER_5_4_RANKUP.get(*f.world)->interactable(), level >= u.LV_HUNTING_5_TAP_RANKUP);
        // Just the two ends of the gold draw list are checked, entries 0 and 6.
        EXPECT_EQ(ui.BTN_LOCK_COLLIDER_DRAWS_GOLD[0].get(*f.world)->interactable(), level >= u.LV_DRAW_SKIN_1);
        EXPECT_EQ(ui.BTN_LOCK_COLLIDER_DRAWS_GOLD[6].get(*f.world)->interactable(), level >= u.LV_DRAW_STONE_220);
        EXPECT_EQ(f.active_self(ui.UI_UNLOCK_BTN_SHOP_GEM), level >= u.LV_SHOP_BTN) << level;
        EXPECT_EQ(f.active_self(ui.TUTO_LV_0_CLICK), level == 0) << level;
    }
}

// Every save rechecks the locks; one that stays open is left alone, so a
// player's press on it goes on through the save.
TEST(LobbyFrameTabs, ARecheckOfTheLocksKeepsAHeldButtonPressed) {
    Lobby f;
    f.record().playerLevel = 40;
    GameScript_UI& ui = f.open();
    ui::Button* held = ui.BTN_BOT_COLLIDER[0].get(*f.world);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->interactable());
    // Presses without releasing, so the button is held in its Pressed state when the locks are
    // checked again.
    held->on_press(true);
    ASSERT_EQ(held->state(), ui::Button::State::Pressed);
    // Calls the recheck directly, without a save. At level 40 button 0 is open before and after,
    // so the recheck has nothing to change and must not reset the button's state.
    ui.Check_Btn_Unlock();
    EXPECT_EQ(held->state(), ui::Button::State::Pressed);
    EXPECT_FALSE(f.active_self(ui.BTN_BOT_LOCKIMG[0]));
}

TEST(LobbyFrameTabs, SupporterTabsAnswerOnlyForHiredSupporters) {
    Lobby f;
    // One supporter hired and the next one not, so both outcomes appear side by side in the same
    // menu. Index i of Friend_Unlock governs index i of the weapon and skin tabs.
    f.record().Friend_Unlock = {true, false, false};
    GameScript_UI& ui = f.open();
    ui.selectbot(1);
    EXPECT_TRUE(ui.BTN_COL_WEAPON_FRIEND[0].get(*f.world)->interactable());
    EXPECT_FALSE(f.active_self(ui.UI_LOCK_WEAPON_FRIEND[0]));
    EXPECT_FALSE(ui.BTN_COL_WEAPON_FRIEND[1].get(*f.world)->interactable());
    EXPECT_TRUE(f.active_self(ui.UI_LOCK_WEAPON_FRIEND[1]));
    ui.selectbot(2);
    EXPECT_TRUE(ui.BTN_COL_SKIN_FRIEND[0].get(*f.world)->interactable());
    EXPECT_FALSE(ui.BTN_COL_SKIN_FRIEND[1].get(*f.world)->interactable());
}

TEST(LobbyFrameTabs, LevelLabelsNameTheLevelThatUnlocksEachTab) {
    Lobby f;
    GameScript_UI& ui = f.open();
    const UnlockLevels& u = GameScript_UI::unlock_levels();
    // Pairs each label reference with the level it must name. The references are held by pointer
    // and resolved through the world inside the loop, after the lobby has been opened.
    const std::pair<ui::WidgetRef<ui::Label>*, int> labels[] = {
        {&ui.Label_LV_Shell_Tap, u.LV_TAP_SHELL},
        {&ui.Label_LV_Skill_Tap, u.LV_SKILL_TAP},
        {&ui.Label_LV_Acess_Tap, u.LV_SHOP_BTN},
        {&ui.Label_LV_Support, u.LV_SUPPORT_TAP},
        {&ui.Label_LV_InBase, u.LV_BASE_TAP},
        {&ui.Label_LV_LabSilver, u.LV_HUNTING_3_TAP_BASEDEFENSE},
        {&ui.Label_LV_AlienOrbs, u.LV_HUNTING_2_TAP_BOSS},
        {&ui.Label_Lock_Draw_Gold[0], u.LV_DRAW_SKIN_1},
        {&ui.Label_Lock_Draw_Gold[3], u.LV_DRAW_SKIN_220},
        {&ui.Label_Lock_Draw_Gold[6], u.LV_DRAW_STONE_220},
    };
    for (const auto& [label, level] : labels) {
        ASSERT_NE(label->get(*f.world), nullptr);
        EXPECT_EQ(label->get(*f.world)->text(), "Lv." + std::to_string(level));
    }
    // The loop takes its expected numbers from the same UnlockLevels the labels use, so it would
    // pass with any value. This line pins one of them to a literal.
    EXPECT_EQ(ui.Label_LV_Shell_Tap.get(*f.world)->text(), "Lv.5");  // the code default
}

// A locked tab shows the level that opens it, as a locked bottom button does:
// the battle modes' tabs as well as the ones with a level field of their own.
TEST(LobbyFrameTabs, EveryLockedTabShowsTheLevelThatOpensIt) {
    Lobby f;
    // Level 0 is below any positive threshold, so each tab with such a threshold must show its
    // lock in a single pass.
    f.record().playerLevel = 0;
    GameScript_UI& ui = f.open();
    const UnlockLevels& u = GameScript_UI::unlock_levels();
    const std::array<int, 11> tabs = tab_levels(u);
    std::vector<std::pair<NodeRef, int>> locks;
    for (std::size_t i = 0; i < 11; ++i) locks.emplace_back(ui.BTN_TAP_LOCKIMG[i], tabs[i]);
    locks.emplace_back(ui.BTN_TAP_LOCKIMG_0_3_EQUIPMENT, u.LV_TAP_E18_TB);
    locks.emplace_back(ui.BTN_TAP_LOCKIMG_0_3_1_HUNTERRANK, u.LV_TAP_E19_ADV);
    locks.emplace_back(ui.BTN_TAP_LOCKIMG_5_4_RANKUP, u.LV_HUNTING_5_TAP_RANKUP);
    // Counts the locks that were really checked. Tabs with a level of 0 or less are skipped, so
    // without the minimum at the end the test could pass having looked at none of the fourteen.
    int locked = 0;
    for (std::size_t i = 0; i < locks.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [lock, level] = locks[i];
        // Player level 0 already meets a threshold of 0 or less, so there is no lock image to look
        // for.
        if (level <= 0) continue;  // open from the start
        ++locked;
        ASSERT_TRUE(f.active_self(lock));
        // The label is looked up by name under the lock image, so renaming or moving that child
        // node breaks this check even if the text on screen is right.
        eng::Node* label = lock.get(*f.world)->find_child("Label_LV");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->get<ui::Label>(), nullptr);
        EXPECT_TRUE(label->active_self());
        EXPECT_EQ(label->get<ui::Label>()->text(), "Lv." + std::to_string(level));
    }
    // The boss raid, base defence, event and adventure tabs among them.
    EXPECT_GE(locked, 8);
}

TEST(LobbyFrameTabs, TheHeaderShowsLevelPowerExperienceAndTheRankOnceKnown) {
    Lobby f;
    f.record().playerLevel = 3;
    f.record().playerExp = 23;
    GameScript_UI& ui = f.open();
    ui.SetUI_Lv();
    const UI_Lobby_Header* header = ui.Header.get(*f.world);
    ASSERT_NE(header, nullptr);
    const DataBaseScript& book = *DataBaseScript::instance;
    // The level and power text before any rank is known. Later checks compare against this whole
    // string, so a rank shown too early would fail them.
    const std::string base = "LV.3 - " + DataTableManager::Instance->GetLanguageData(text_ids::lang::POWER) + ":" +
                             book.Get_String_Number_Gold(GameScript_GSM::instance->POWER);
    EXPECT_EQ(header->Label_LV.get(*f.world)->text(), base);
    EXPECT_EQ(ui.Need_Exp(), LV_Manager::Need_Exp(3));
    // The line above compares the frame with LV_Manager, and this one fixes the number itself.
    // Level 3 needs 92 experience, so the recorded 23 gives 23 / 92 = 25% in the bar's label.
    EXPECT_EQ(ui.Need_Exp(), 92);
    EXPECT_EQ(header->Label_Exp.get(*f.world)->text(), "25%");  // 23 of 92

    // Declared before the handles because the hook reads it by reference. Flipping it to true
    // later changes the hook's answer without filling it again.
    bool known = false;
    eng::HookHandles h;
    h += ui.screens().Bool_Get_Score_Rank.fill([&] { return known; });
    h += ui.screens().Get_String_Rank_Score.fill([] { return std::string("12"); });
    // The rank text "12" is already on offer here, but Bool_Get_Score_Rank still answers false, so
    // the header must stay without it.
    ui.SetUI_Lv();
    EXPECT_EQ(header->Label_LV.get(*f.world)->text(), base);
    known = true;
    ui.SetUI_Lv();
    EXPECT_EQ(header->Label_LV.get(*f.world)->text(), base + " [12]");
    // The controller's header redraw goes through the frame.
    GameScript_GSM::instance->SetUI_Power_Bot();
    EXPECT_EQ(header->Label_LV.get(*f.world)->text(), base + " [12]");
}

TEST(LobbyFrameTabs, TheReviewPromptAsksOnceAtItsLevelAfterABossRaidClear) {
    const struct {
        int level_offset, seen, raid_best;
        bool asks;
    } cases[] = {{0, 0, 1, true}, {5, 0, 3, true}, {-1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        Lobby f;
        f.record().playerLevel = GameScript_UI::unlock_levels().LV_REVIEW + c.level_offset;
        f.record().Maxstageclear[1] = c.raid_best;
        f.prefs->set_int("Review_View", c.seen);
        f.open();
        // The stored flag stands in for the prompt: asking sets it to 1, and not asking leaves it
        // as it was. The default of -1 keeps a missing flag from passing as 0.
        EXPECT_EQ(f.prefs->get_int("Review_View", -1), c.asks ? 1 : c.seen) << c.level_offset << c.seen << c.raid_best;
    }
}

TEST(LobbyFrameTabs, TheLureListShowsOwnedLuresTheNextOneAndTheFirstOfEachRow) {
    Lobby f;
    const struct {
        std::vector<int> owned;
        std::vector<int> shown;
    } cases[] = {
        {{}, {0, 1, 14, 29}},
        {{1}, {0, 1, 2, 14, 29}},
        {{5, 6}, {0, 1, 5, 6, 7, 14, 29}},
        {{44}, {0, 1, 14, 29, 44}},  // the last lure has no next one
    };
    for (const auto& c : cases) {
        // The lobby and its record are shared by the cases, so the lures of the case before must
        // be cleared first.
        f.record().Zombie_Attract_Bool.fill(false);
        for (int z : c.owned) f.record().Zombie_Attract_Bool[static_cast<std::size_t>(z)] = true;
        GameScript_UI& ui = f.open();
        ASSERT_EQ(ui.UI_1_ZOMBIE_INVEN_INDIVIDAL.size(), 45u);
        // With nothing owned, 0, 1, 14 and 29 show. Owning 5 and 6 adds both, and 7 as the one
        // after 6. Owning 44 adds just itself, since 45 is past the end of the 45 entries.
        std::vector<int> shown;
        for (std::size_t z = 0; z < ui.UI_1_ZOMBIE_INVEN_INDIVIDAL.size(); ++z) {
            if (f.active_self(ui.UI_1_ZOMBIE_INVEN_INDIVIDAL[z])) shown.push_back(static_cast<int>(z));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(LobbyFrameTabs, TheBuffTooltipShowsOnlyOverTheBattlefield) {
    Lobby f;
    GameScript_UI& ui = f.open();
    // No menu has been opened yet, so the battlefield is in view and the tooltip may show. Once
    // selectbot(0) opens a menu, the same call must leave it hidden.
    ui.skill_infor(2);
    EXPECT_TRUE(f.active_self(ui.OB_UI_BUFF_INFOR));
    const auto text = DataBaseScript::instance->Buff_Infor_Text(2);
    EXPECT_EQ(ui.Label_Buff_Infor_Name.get(*f.world)->text(), text[0]);
    EXPECT_EQ(ui.Label_Buff_Infor.get(*f.world)->text(), text[1]);
    ui.skill_infor_release(2);
    EXPECT_FALSE(f.active_self(ui.OB_UI_BUFF_INFOR));
    ui.selectbot(0);
    ui.skill_infor(2);
    EXPECT_FALSE(f.active_self(ui.OB_UI_BUFF_INFOR));
}

TEST(LobbyFrameTabs, SkillButtonsShowForLearnedSkills) {
    Lobby f;
    // Alternating values, so buttons shifted by one place or all switched together would fail.
    f.record().Skill_Unlock = {true, false, true, false};
    GameScript_UI& ui = f.open();
    ASSERT_EQ(ui.BTN_SKILL.size(), 4u);
    const bool want[4] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.active_self(ui.BTN_SKILL[i]), want[i]) << i;
}

// ---- how a later screen plugs in ----

// A weapon screen as a later subsystem writes one: its behaviour lives on a
// node that is always active, builds its widgets into its page, claims the
// page and fills the frame's refreshers; its button handlers sit on the
// frame's node.
class Sample_Weapon_Screen : public eng::Behaviour {
public:
    // Borrowed from the test, which sets it right after add() and keeps the list alive. The hooks
    // read it when they fire, not when they are filled.
    std::vector<std::string>* calls = nullptr;
    void start() override {
        GameScript_UI* ui = GameScript_UI::instance;
        UI_Page* page = ui->page("UI_1_1_Body");
        // Both the claim and the filled refreshers last as long as their handles. Dropping the
        // result of claim() or fill() instead of storing it would let the page go back to
        // unclaimed.
        handles_ += page->claim();
        handles_ += ui->screens().SetUI_Weapon.fill([this] { calls->push_back("SetUI_Weapon"); });
        handles_ += ui->screens().set_weapon_state.fill([this](int top, int inven) {
            calls->push_back("state " + std::to_string(top) + " " + std::to_string(inven));
        });
    }

private:
    // Destroyed together with the behaviour. That is what empties the refreshers and brings the
    // page's Not_Built notice back when the screen's node goes.
    eng::HookHandles handles_;
};

// Kept apart from the screen because messages are sent to the frame's own node, and a handler on
// the screen's child node is not on that target. Registering in the constructor makes it ready as
// soon as it is added.
class Sample_Weapon_Actions : public eng::Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    Sample_Weapon_Actions() {
        on_message("toupgrade_weapon", [this](const eng::MsgArg&) { calls->push_back("toupgrade_weapon"); });
    }
};

TEST(LobbyFrameTabs, ALaterScreenFillsItsPageAndHearsTheFrameInOrder) {
    std::vector<std::string> calls;
    Lobby f({[&calls](eng::World& w, GameScript_UI& ui) {
        // An ASSERT inside this lambda leaves only the lambda, not the test, so a missing page
        // skips the rest of the setup while the test body runs on.
        UI_Page* page = ui.page("UI_1_1_Body");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Screen, "GameScript_UI_Weapon");
        // The screen is a child of the frame and not of its page, so hiding the page does not
        // switch the behaviour off. Its widgets go into the page's content instead.
        eng::Node* screen = w.create("GameScript_UI_Weapon", &ui.node());
        screen->add<Sample_Weapon_Screen>()->calls = &calls;
        ui::Builder(w, page->content()).label("Label_Weapons", "weapons", {0.0f, 0.0f});
        ui.node().add<Sample_Weapon_Actions>()->calls = &calls;
    }});
    GameScript_UI& ui = f.open();
    UI_Page* page = ui.page("UI_1_1_Body");
    EXPECT_TRUE(page->claimed());
    EXPECT_FALSE(page->Not_Built.get(*f.world)->active_self());
    // A page nobody claimed says so.
    EXPECT_TRUE(ui.page("UI_2_BREAK_1")->Not_Built.get(*f.world)->active_self());

    ui.selectbot(1);
    ui.select_tab(Tab_Group::UI_2_IN, 1);
    // Opening the menu refreshes the weapon screen. Choosing tab 1 then passes on the new state
    // before it refreshes again, so the screen draws with the state already set.
    EXPECT_EQ(calls, (std::vector<std::string>{"SetUI_Weapon", "state 1 0", "SetUI_Weapon"}));
    f.world->send(&ui.node(), "toupgrade_weapon", {}, true);
    EXPECT_EQ(calls.back(), "toupgrade_weapon");

    // The screen goes: its refreshers are empty and the page says so again.
    f.world->find_path("GameScript_UI/GameScript_UI_Weapon")->destroy();
    f.frames(1);
    calls.clear();
    // Closing and opening the weapon menu repeats the step that called SetUI_Weapon before. The
    // list staying empty shows that the frame copes with a refresher nobody fills.
    ui.toclose();
    ui.selectbot(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(page->Not_Built.get(*f.world)->active_self());
}

TEST(LobbyFrameTabs, TheSkinMenuResetsItsScreenInOrder) {
    std::vector<std::string> calls;
    eng::HookHandles h;
    Lobby f;
    // All the skin numbers differ, so the second number in each "state" entry tells whose skin was
    // passed: 7 for tab 0, Friend_Equiped[0] = 4 for tab 1 and Friend_Equiped[1] = 5 for tab 2.
    f.record().Skin_Equiped = 7;
    f.record().Friend_Equiped = {4, 5, 0};
    GameScript_UI& ui = f.open();
    GameScript_UI_Screens& s = ui.screens();
    // Makes a hook that writes down its own name. The pointer is captured by value and points at a
    // string literal, so it stays valid after note() returns.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
    h += s.SetUI_ON_OFF_UI.fill(note("ON_OFF"));
    h += s.SetUI_Mix_Reset.fill(note("Mix"));
    h += s.SetUI_Mix_Reset_20.fill(note("Mix_20"));
    h += s.SetUI_Mix_Reset_55.fill(note("Mix_55"));
    h += s.SetUI_Mix_Reset_220.fill(note("Mix_220"));
    h += s.SetUI_Skin.fill(note("Skin"));
    h += s.set_skin_state.fill(
        [&calls](int top, int skin) { calls.push_back("state " + std::to_string(top) + " " + std::to_string(skin)); });
    ui.selectbot_Btn(2);
    // The equipped skin is handed over before the four mix resets. "Skin" is missing from the
    // list, so this path must not call SetUI_Skin.
    EXPECT_EQ(calls, (std::vector<std::string>{"ON_OFF", "state 0 7", "Mix", "Mix_20", "Mix_55", "Mix_220"}));
    calls.clear();
    ui.select_tab(Tab_Group::UI_3_IN, 2);
    ui.select_tab(Tab_Group::UI_3_IN, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"state 2 5", "Skin", "state 1 4", "Skin"}));
    calls.clear();
    // Set directly, so it adds nothing to the list. Choosing a tab in the group below it must then
    // reset the four mixes and neither pass on a skin state nor redraw the skin screen.
    ui.UI_3_1_IN_STATE = 1;
    ui.select_tab(Tab_Group::UI_3_1_2_IN, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Mix", "Mix_20", "Mix_55", "Mix_220"}));
}

}  // namespace

namespace {

// A list row: counts how often it is enabled (each enable refills a row).
class Counting_Row : public eng::Behaviour {
public:
    int enabled = 0;
    void on_enable() override { ++enabled; }
};

TEST(LobbyFrameTabs, RefillingTheOpenMenusListsLeavesAHiddenMenuGroupHidden) {
    Lobby f;
    GameScript_UI& ui = f.open();
    // The row sits in a page of menu 6, so it is enabled when that menu shows and again whenever
    // the menu's group is switched off and on.
    eng::Node* row = f.world->create("Row", ui.page("UI_7_IN_0")->content());
    auto* counter = row->add<Counting_Row>();
    ui.UI_ONOFF();  // no menu open: nothing shows, nothing refills
    EXPECT_FALSE(f.shown(ui.UI_ON_OFF[1]));
    EXPECT_EQ(counter->enabled, 0);
    ui.selectbot(6);
    // How often opening enables the row is not fixed beyond once, so the count is kept as a base.
    // UI_ONOFF must add exactly one to it.
    const int opened = counter->enabled;
    EXPECT_GE(opened, 1);
    ui.UI_ONOFF();
    EXPECT_EQ(counter->enabled, opened + 1);
    EXPECT_TRUE(f.shown(ui.UI_ON_OFF[1]));
    EXPECT_EQ(f.shown_menu(), 6);
    // The battle panel's rows refill the same way after a sweep.
    ui.SetUI_Onoff_Battle();
    // Menu 6 is open at this point, not the battle menu, so the refill must leave the battle panel
    // hidden. After selectbot(5) the same call has to end with the panel showing.
    EXPECT_FALSE(f.shown(ui.ONOFF_BATTLE_UI));
    ui.selectbot(5);
    ui.SetUI_Onoff_Battle();
    EXPECT_TRUE(f.shown(ui.ONOFF_BATTLE_UI));
}

}  // namespace

namespace {

TEST(LobbyFrameTabs, TheBackdropDarkensOnItsTriggerAndClearsAgain) {
    Lobby f;
    GameScript_UI& ui = f.open();
    eng::Node* veil = ui.MAP_ANI.get(*f.world);
    ASSERT_NE(veil, nullptr);
    auto* animator = veil->get<eng::Animator>();
    auto* sprite = veil->get<eng::Sprite>();
    ASSERT_NE(animator, nullptr);
    // The veil starts fully clear, so any alpha seen after the trigger comes from the animation.
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    animator->set_trigger("DARK");
    f.frames(15);  // 0.25 s
    EXPECT_TRUE(animator->in_state("Dark"));
    // A loose bound, so the check does not hang on the exact curve of the fade at this frame.
    EXPECT_GT(sprite->alpha(), 0.5f);
    // Brings the total to 45 frames, or 0.75 s. No second trigger is sent: the animator has to
    // return to Idle and clear the veil by itself.
    f.frames(30);
    EXPECT_TRUE(animator->in_state("Idle"));
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
}

}  // namespace
