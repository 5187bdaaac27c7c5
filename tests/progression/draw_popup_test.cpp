// The draw result popups on the real lobby: each popup's fill, the gate
// cleared when it starts and set again by its one close (tap or wait), the
// tap's sound and menu, the cells that leave the gate and the timed close
// alone, the star summaries (a star above 5 counted in the top counter), and
// the item rows the feedback hub spawns.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "combat/Hub_Popups.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Draw_Blueprint.hpp"
#include "progression/Draw_Eq_10X.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Draw_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using namespace draw_templates;

// Spawns each draw popup from its template, fills it by message, and follows it through its start,
// its wait and its close. The order matters: the fill message sets the contents, the first frame
// starts the popup and closes the gate, and Desthis or the timer removes it and opens the gate
// again. Single popups, rows of cells and star summaries share that cycle but differ in wait,
// sound and the menu a tap opens. Cells inside a row use the same components as single popups, so
// tests also check that they leave the gate and the timer to the row.
struct DrawLobby : screen_test::Screens {
    DrawLobby() : screen_test::Screens({}) {
        // Templates are registered before the lobby opens, so every later make() can instantiate
        // them by name.
        register_draw_templates(*world);
        open();
        frames(2);
    }
    eng::Node* make(const char* name) { return world->instantiate(name, {}); }
    bool gate() const { return State_Manager::gate_open(); }
    // A NodeRef is looked up in the world each time and gives null once the node is gone, whereas
    // a raw pointer kept across a close would dangle.
    bool alive(const NodeRef& r) const { return r.get(*world) != nullptr; }
    // Rounds to whole frames at 60 a second: 9.8 seconds gives 588.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST(DrawPopup, OneSkinShowsItsStarAndClosesByWaitOrTap) {
    struct Case {
        const char* tmpl;
        float wait;
    };
    for (const Case c : {Case{kSkin, 4.0f}, Case{kSkinFast, 2.0f}}) {
        // Each template gets its own lobby, so gate, menu and sound log do not carry over between
        // cases.
        DrawLobby lobby;
        eng::Node* n = lobby.make(c.tmpl);
        ASSERT_NE(n, nullptr);
        const NodeRef ref = n;
        lobby.world->send(n, "SetWeapon", 14);  // a three-star skin, before the popup starts
        auto* d = n->get<Draw_Weapon>();
        EXPECT_EQ(d->SkinNumber, 14);
        eng::World& w = *lobby.world;
        EXPECT_EQ(d->Sprite_Item.get(w)->sprite_name(), "c_14");
        // Name and frame must both carry the colour of the skin's star count.
        const ui::Color three = DataBaseScript::instance->Get_Color_Star(3);
        EXPECT_EQ(d->Label_ItemName.get(w)->color(), three);
        EXPECT_EQ(d->Sprite_Flame.get(w)->color(), three);
        EXPECT_EQ(d->Label_ItemName.get(w)->text(),
                  DataTableManager::Instance->GetInfortextData(DataTableManager::Instance->refSkin.at(14).S_NAME));
        // Star sprites are counted from 0: for three stars index 2 is the last full one and index
        // 3 the first empty one.
        EXPECT_EQ(d->Sprite_Star[2].get(w)->sprite_name(), "star_full");
        EXPECT_EQ(d->Sprite_Star[3].get(w)->sprite_name(), "star_empty");
        EXPECT_TRUE(lobby.gate()) << "the gate closes when the popup starts, not at its fill";
        lobby.frames(1);
        EXPECT_FALSE(lobby.gate());
        EXPECT_FLOAT_EQ(d->WaitTime_, c.wait);
        // Marks the sound log, so plays_of counts only what is played from here on.
        const auto plays = lobby.plays();
        // The popup must live until 0.2 seconds before its wait and be gone 0.2 seconds after: 3.8
        // and 4.2 for the normal one, 1.8 and 2.2 for the fast one.
        lobby.seconds(c.wait - 0.2f);
        EXPECT_TRUE(lobby.alive(ref)) << c.tmpl;
        lobby.seconds(0.4f);
        EXPECT_FALSE(lobby.alive(ref)) << c.tmpl;
        EXPECT_TRUE(lobby.gate());
        EXPECT_EQ(lobby.plays_of("click_0", plays), 0) << "the timed close makes no sound";

        eng::Node* again = lobby.make(c.tmpl);
        lobby.world->send(again, "SetWeapon", 1);
        lobby.frames(1);
        const NodeRef again_ref = again;
        const auto before = lobby.plays();
        lobby.world->send(again, "Desthis");
        // Both messages arrive before a frame runs, so the second still reaches the closing popup;
        // the single click counted below shows it was ignored.
        lobby.world->send(again, "Desthis");  // only the first close counts
        lobby.frames(1);
        EXPECT_FALSE(lobby.alive(again_ref));
        EXPECT_TRUE(lobby.gate());
        EXPECT_EQ(lobby.plays_of("click_0", before), 1);
    }
}

TEST(DrawPopup, ACellNeverTouchesTheGateNorClosesByItself) {
    DrawLobby lobby;
    eng::Node* n = lobby.make(kSkin);
    // Set before the first frame, because the popup decides at its start whether to take the gate
    // and run its timer.
    n->get<Draw_Weapon>()->bool_10x = true;  // a cell inside a screen, whatever its template starts
    const NodeRef ref = n;
    State_Manager::set_gate(false);  // the screen it sits in keeps the gate closed
    lobby.frames(1);
    // Three times the 4 seconds after which the same template closes as a popup of its own.
    lobby.seconds(12.0f);
    EXPECT_TRUE(lobby.alive(ref));
    EXPECT_FALSE(lobby.gate());
    lobby.world->send(n, "Desthis");
    lobby.frames(1);
    EXPECT_FALSE(lobby.gate()) << "the cell's close leaves the screen's gate as it was";
    State_Manager::set_gate(true);
    // The opposite case, with another component: the gate starts open and must stay open when a
    // cell starts.
    eng::Node* open_cell = lobby.make(kBlueprint);
    open_cell->get<Draw_Blueprint>()->bool_10x = true;
    lobby.frames(1);
    EXPECT_TRUE(lobby.gate()) << "nor does it close an open gate";
}

TEST(DrawPopup, RowsFillEveryCellAndTheirTapOpensTheirMenu) {
    struct Case {
        const char* tmpl;
        const char* message;
        int cells;
        int menu;    // -1: none
        int clicks;  // of the popup itself (selectbot adds its own)
        bool great;
    };
    // The five- and eleven-cell mixed rows share one message, so the number of cells comes from
    // the template and the list, not from the message name.
    const Case cases[] = {
        {kSkin11, "SetWeapon_10x", 11, -1, 1, false}, {kSkin55, "SetWeapon_50x", 55, 4, 0, false},
        {kMix5, "SetWeapon_5x", 5, 2, 0, true},       {kMix11, "SetWeapon_5x", 11, 2, 0, true},
        {kMix55, "SetWeapon_50x", 55, 2, 0, false},
    };
    for (const Case& c : cases) {
        DrawLobby lobby;
        eng::Node* n = lobby.make(c.tmpl);
        ASSERT_NE(n, nullptr) << c.tmpl;
        std::vector<int> skins(static_cast<std::size_t>(c.cells));
        // Numbers run from 1 to 23 and then start over: cell 22 gets 23, cell 23 gets 1, and the
        // last of 55 gets 9. Neighbours differ, so a shifted fill would show.
        for (int i = 0; i < c.cells; ++i) skins[static_cast<std::size_t>(i)] = 1 + i % 23;
        lobby.world->send(n, c.message, skins);
        auto* row = n->get<Draw_Skin_Row>();
        ASSERT_EQ(row->WEAPONOB.size(), static_cast<std::size_t>(c.cells)) << c.tmpl;
        for (int i = 0; i < c.cells; ++i) {
            auto* cell = row->WEAPONOB[static_cast<std::size_t>(i)].get(*lobby.world)->get<Draw_Weapon>();
            EXPECT_EQ(cell->SkinNumber, skins[static_cast<std::size_t>(i)]) << c.tmpl << " cell " << i;
        }
        if (c.great) {
            std::vector<int> flags(static_cast<std::size_t>(c.cells), 0);
            // Marking only the second cell shows that the flags are applied by position: the first
            // mark stays off.
            flags[1] = 1;
            lobby.world->send(n, "Set_Skin_Great", flags);
            EXPECT_FALSE(lobby.active_self(row->GREAT_ELECT[0]));
            EXPECT_TRUE(lobby.active_self(row->GREAT_ELECT[1]));
        }
        lobby.frames(1);
        EXPECT_FALSE(lobby.gate()) << c.tmpl << ": the cells started too, and left the gate to the row";
        // Cleared so that a true value after the tap can only come from the popup's close.
        lobby.ui().UI_1_STATE_BOOL = false;
        const auto before = lobby.plays();
        lobby.world->send(n, "Desthis");
        lobby.frames(1);
        EXPECT_TRUE(lobby.gate()) << c.tmpl;
        EXPECT_EQ(lobby.ui().UI_1_STATE_BOOL, c.menu >= 0) << c.tmpl;
        // UI_1_STATE means nothing here when no menu was opened, so it is compared only for rows
        // that have one.
        if (c.menu >= 0) {
            EXPECT_EQ(lobby.ui().UI_1_STATE, c.menu) << c.tmpl;
        }
        // Either the row clicks or the menu change does, never both: the eleven-skin row gives 1 +
        // 0 and the others 0 + 1, one click in each case.
        EXPECT_EQ(lobby.plays_of("click_0", before), c.clicks + (c.menu >= 0 ? 1 : 0)) << c.tmpl;

        // The timed close opens no menu.
        eng::Node* timed = lobby.make(c.tmpl);
        lobby.world->send(timed, c.message, skins);
        const NodeRef ref = timed;
        // The tap above may have left the flag true, so it is cleared again before the timed close
        // is judged.
        lobby.ui().UI_1_STATE_BOOL = false;
        lobby.frames(1);
        // Rows wait about ten seconds: still there after 9.8 and gone after 10.2.
        lobby.seconds(9.8f);
        EXPECT_TRUE(lobby.alive(ref)) << c.tmpl;
        lobby.seconds(0.4f);
        EXPECT_FALSE(lobby.alive(ref)) << c.tmpl;
        EXPECT_TRUE(lobby.gate());
        EXPECT_FALSE(lobby.ui().UI_1_STATE_BOOL) << c.tmpl;
    }
}

TEST(DrawPopup, SummariesCountByStarAndAStarAboveFiveInTheTopCounter) {
    // The slot is the star count less one, held at 4 for anything above five stars; zero stars has
    // no slot and gives -1.
    EXPECT_EQ(summary_slot(0), -1);
    EXPECT_EQ(summary_slot(1), 0);
    EXPECT_EQ(summary_slot(5), 4);
    EXPECT_EQ(summary_slot(6), 4);
    EXPECT_EQ(summary_slot(7), 4);
    DrawLobby lobby;
    std::vector<int> skins;
    // Adds up to the 220 skins of the message: 150 + 60 + 10. The slots for four and five stars
    // stay at zero.
    skins.insert(skins.end(), 150, 1);  // one star
    skins.insert(skins.end(), 60, 8);   // two stars
    skins.insert(skins.end(), 10, 14);  // three stars
    eng::Node* n = lobby.make(kSkin220);
    lobby.world->send(n, "SetWeapon_220x", skins);
    auto* s = n->get<Draw_Star_Summary>();
    EXPECT_EQ(s->counts(), (std::array<int, 5>{150, 60, 10, 0, 0}));
    EXPECT_EQ(s->Label_GetNum[0].get(*lobby.world)->text(), "150");
    EXPECT_EQ(s->Label_GetNum[4].get(*lobby.world)->text(), "0");
    lobby.frames(1);
    lobby.ui().UI_1_STATE_BOOL = false;
    lobby.world->send(n, "Desthis");
    lobby.frames(1);
    EXPECT_EQ(lobby.ui().UI_1_STATE, 4);
    EXPECT_TRUE(lobby.gate());

    eng::Node* fast = lobby.make(kMix55Fast);
    // The summary counts whatever list it gets, here four skins. The four-star one goes to slot 3,
    // while the five-star and both six-star ones share slot 4, giving 1 and 3.
    lobby.world->send(fast, "SetWeapon_220x", std::vector<int>{22, 23, 23, 19});  // 5, 6, 6 and 4 stars
    EXPECT_EQ(fast->get<Draw_Star_Summary>()->counts(), (std::array<int, 5>{0, 0, 0, 1, 3}));
    lobby.frames(1);
    lobby.world->send(fast, "Desthis");
    lobby.frames(1);
    EXPECT_EQ(lobby.ui().UI_1_STATE, 2);

    eng::Node* stones = lobby.make(combat_templates::kPopupDrawStone220x);
    lobby.world->send(stones, "SetStone_220x", std::vector<int>{25, 25, 26, 28});  // rarities 1, 1, 2, 4
    auto* st = stones->get<Draw_Stone_220X>();
    // Two stones of rarity 1, one of 2 and one of 4 land in slots 0, 1 and 3.
    EXPECT_EQ(st->counts(), (std::array<int, 5>{2, 1, 0, 1, 0}));
    EXPECT_EQ(st->Label_GetNum[0].get(*lobby.world)->text(), "+2");
    EXPECT_EQ(st->Label_GetNum[2].get(*lobby.world)->text(), "+0");
    // An empty stone counter still shows "+0" but turns grey, unlike the filled ones.
    EXPECT_EQ(st->Label_GetNum[2].get(*lobby.world)->color(), screen_kit::kGrey);
    EXPECT_NE(st->Label_GetNum[0].get(*lobby.world)->color(), screen_kit::kGrey);
    lobby.frames(1);
    // The whole sound log is compared instead of click_0 alone, so a click from a menu change
    // would fail the check too.
    const auto before = lobby.plays();
    lobby.ui().UI_1_STATE_BOOL = false;
    lobby.world->send(stones, "Desthis");
    lobby.frames(1);
    EXPECT_EQ(lobby.plays(), before) << "the stone summary closes silently";
    EXPECT_FALSE(lobby.ui().UI_1_STATE_BOOL);
    EXPECT_TRUE(lobby.gate());
}

// Covers the single blueprint popup in its three readings, then the ten-cell one, whose data
// arrives as four separate lists.
TEST(DrawPopup, BlueprintsReadPaperOrWeaponAndTheTenFillInOrder) {
    DrawLobby lobby;
    eng::World& w = *lobby.world;
    const RefWeapons& weapon = DataTableManager::Instance->refWeapons.at(5);
    const int paper = DataBaseScript::instance->Get_Material_Index_Blueprint_Star(weapon.W_STAR);
    eng::Node* n = lobby.make(kBlueprint);
    // The first number tells whether the weapon was already unlocked and the second is the weapon:
    // 0 shows the weapon's name and the "_2" picture, 1 shows the plain paper.
    lobby.world->send(n, "SetWeapon", std::vector<int>{0, 5});
    auto* d = n->get<Draw_Blueprint>();
    EXPECT_EQ(d->Sprite_Item.get(w)->sprite_name(), "m_" + std::to_string(paper) + "_2");
    EXPECT_EQ(d->Label_ItemName.get(w)->text(), DataTableManager::Instance->GetInfortextData(weapon.W_NAME));
    EXPECT_TRUE(lobby.active_self(d->BP_TEXT_OB));
    lobby.world->send(n, "SetWeapon", std::vector<int>{1, 5});  // already unlocked: a paper came back
    EXPECT_EQ(d->Label_ItemName.get(w)->text(), "WHITE PAPER");
    EXPECT_EQ(d->Label_ItemName.get(w)->color(), DataBaseScript::instance->Get_Color_Star(weapon.W_STAR));
    EXPECT_EQ(d->Sprite_Item.get(w)->sprite_name(), "m_" + std::to_string(paper));
    EXPECT_FALSE(lobby.active_self(d->BP_TEXT_OB));
    // Fills the popup by star alone, without a weapon, so its name comes from the language table.
    lobby.world->send(n, "Set_W_Paper_by_star", 4);
    EXPECT_EQ(d->Label_ItemName.get(w)->text(), DataTableManager::Instance->GetLanguageData(338));
    EXPECT_EQ(d->Sprite_Item.get(w)->sprite_name(), "m_33");
    lobby.frames(1);
    EXPECT_FLOAT_EQ(d->WaitTime_, 5.0f);

    eng::Node* ten = lobby.make(kBlueprint10);
    auto* t = ten->get<Draw_Blueprint_10X>();
    lobby.world->send(ten, "GETDATA_STAR", std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
    for (int i = 0; i < 10; ++i) {
        auto* cell = t->WEAPONOB[static_cast<std::size_t>(i)].get(w)->get<Draw_Blueprint>();
        // Stars run 1 to 5 twice, so cells 2, 3, 4 and 7, 8, 9 hold three or more and show the
        // mark. The star list alone is enough for that.
        EXPECT_EQ(lobby.active_self(cell->GREAT_SUCCESS), i % 5 >= 2) << "a paper of more than 2 stars, cell " << i;
    }
    // Only the second cell is flagged, which is why it is the one checked for a paper below.
    lobby.world->send(ten, "GETDATA_FIRST_ON", std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    lobby.world->send(ten, "GETDATA_BP_INDEX", std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    auto* second = t->WEAPONOB[1].get(w)->get<Draw_Blueprint>();
    EXPECT_EQ(second->BP_Index, 0) << "the first two only store";
    // This last list triggers the fill, so it must come after the other two; cell 1 then combines
    // its flag 1 with weapon 5.
    lobby.world->send(ten, "GETDATA_GREAT_ON", std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(second->BP_Index, 5);
    EXPECT_EQ(second->Label_ItemName.get(w)->text(), "WHITE PAPER");
    lobby.frames(1);
    EXPECT_FALSE(lobby.gate());
    // Long enough for the single popup's 5 seconds and the ten-cell popup's wait to run out.
    lobby.seconds(10.2f);
    EXPECT_TRUE(lobby.gate()) << "both popups closed by their waits";
}

// In the ten-blueprint result two long names side by side keep apart, and a
// star-up mark sits clear of the caption above the picture.
TEST(DrawPopup, TheTenBlueprintsKeepTheirNamesApartAndTheStarUpMarkOffTheCaption) {
    DrawLobby lobby;
    eng::World& w = *lobby.world;
    eng::Node* ten = lobby.make(kBlueprint10);
    auto* t = ten->get<Draw_Blueprint_10X>();
    lobby.world->send(ten, "GETDATA_STAR", std::vector<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    // With every flag at 1 all cells show the same paper name, so each pair of neighbours is
    // compared with equal text.
    lobby.world->send(ten, "GETDATA_FIRST_ON", std::vector<int>(10, 1));
    lobby.world->send(ten, "GETDATA_BP_INDEX", std::vector<int>(10, 5));
    lobby.world->send(ten, "GETDATA_GREAT_ON", std::vector<int>(10, 0));
    lobby.frames(1);
    const auto cell = [&](int i) { return t->WEAPONOB[static_cast<std::size_t>(i)].get(w)->get<Draw_Blueprint>(); };
    for (int i = 0; i + 1 < Draw_Blueprint_10X::kCells; ++i) {
        // Cells sit five to a line, so 4 and 5 are not neighbours and their horizontal positions
        // say nothing about a gap.
        if (i % 5 == 4) continue;  // the end of a line
        ui::Label* a = cell(i)->Label_ItemName.get(w);
        ui::Label* b = cell(i + 1)->Label_ItemName.get(w);
        ASSERT_EQ(a->text(), "WHITE PAPER");
        // A name wraps at its width, so two names as wide as that still leave a gap.
        ASSERT_GT(a->max_width(), 0.0f);
        // Positions are label centres, so half the wrapping width on each side gives the widest
        // box a name can take.
        const float right = a->node().position().x + a->max_width() * 0.5f;
        const float left = b->node().position().x - b->max_width() * 0.5f;
        // Asks for more than 8 units between the two boxes, not merely that they do not overlap.
        EXPECT_LT(right + 8.0f, left) << "cells " << i << " and " << i + 1;
    }
    // The caption shows with a weapon; the mark's box stays below the caption's.
    lobby.world->send(ten, "GETDATA_FIRST_ON", std::vector<int>(10, 0));
    // Sent again because the flags alone do not redraw the cells. The stars and weapon numbers
    // from the earlier lists are kept.
    lobby.world->send(ten, "GETDATA_GREAT_ON", std::vector<int>(10, 0));
    Draw_Blueprint* first = cell(0);
    // The mark is on although the last list holds zeros, since it follows from the five stars sent
    // first. Without both nodes showing, the comparison below would prove nothing.
    ASSERT_TRUE(lobby.active_self(first->GREAT_SUCCESS));
    ASSERT_TRUE(lobby.active_self(first->BP_TEXT_OB));
    eng::Node* mark = first->GREAT_SUCCESS.get(w);
    auto* caption = first->BP_TEXT_OB.get(w)->get<ui::Label>();
    // Y grows upwards, so adding half the height gives the mark's top and subtracting it gives the
    // caption's bottom.
    const float mark_top = mark->position().y + mark->get<ui::Sprite>()->size().y * 0.5f;
    const float caption_bottom = caption->node().position().y - caption->text_size().y * 0.5f;
    EXPECT_LT(mark_top, caption_bottom);
}

// A name that wraps ("Police Officer") hangs under its stars, and the last
// line's names stay above the popup's hint, in every skin popup.
TEST(DrawPopup, ATwoLineSkinNameStaysBetweenItsStarsAndTheHint) {
    constexpr int kPolice = 4;
    struct Case {
        const char* tmpl;
        const char* message;  // nullptr: the one-skin popup
        int cells;
    };
    const Case cases[] = {{kSkin, nullptr, 1},        {kSkin11, "SetWeapon_10x", 11}, {kSkin55, "SetWeapon_50x", 55},
                          {kMix5, "SetWeapon_5x", 5}, {kMix11, "SetWeapon_5x", 11},   {kMix55, "SetWeapon_50x", 55}};
    for (const Case& c : cases) {
        DrawLobby lobby;
        eng::World& w = *lobby.world;
        eng::Node* n = lobby.make(c.tmpl);
        ASSERT_NE(n, nullptr) << c.tmpl;
        std::vector<Draw_Weapon*> views;
        if (c.message == nullptr) {
            // The one-skin popup takes a single number and is its own view; the rows take a list
            // and offer one view per cell, so the layout check below serves both.
            w.send(n, "SetWeapon", kPolice);
            views.push_back(n->get<Draw_Weapon>());
        } else {
            // Every cell gets the wrapping name, so the last line, nearest the hint, is tested as
            // well.
            w.send(n, c.message, std::vector<int>(static_cast<std::size_t>(c.cells), kPolice));
            for (const NodeRef& r : n->get<Draw_Skin_Row>()->WEAPONOB) views.push_back(r.get(w)->get<Draw_Weapon>());
        }
        lobby.frames(1);
        const ui::Label* hint = n->find_child("Label_Tap")->get<ui::Label>();
        const float hint_top = hint->node().position().y + hint->text_size().y * 0.5f;
        for (std::size_t i = 0; i < views.size(); ++i) {
            const ui::Label* name = views[i]->Label_ItemName.get(w);
            // Text taller than one and a half lines must have wrapped. With a one-line name the
            // layout checks would pass without testing anything.
            ASSERT_GT(name->text_size().y, name->line_height() * 1.5f) << c.tmpl << ": the name does not wrap";
            // Starts far above any sprite, so the first star replaces it and the loop ends with
            // the lowest star edge.
            float stars_bottom = 1e9f;
            for (const auto& star : views[i]->Sprite_Star) {
                const ui::Sprite* s = star.get(w);
                stars_bottom = std::min(stars_bottom, s->node().position().y - s->size().y * 0.5f);
            }
            const float top = name->node().position().y + name->text_size().y * 0.5f;
            const float bottom = name->node().position().y - name->text_size().y * 0.5f;
            EXPECT_LT(top, stars_bottom) << c.tmpl << " cell " << i;
            EXPECT_GT(bottom, hint_top) << c.tmpl << " cell " << i;
        }
    }
}

TEST(DrawPopup, ItemRowsFromTheHubStayUntilTapped) {
    DrawLobby lobby;
    EffectManager* fx = EffectManager::instance;
    ASSERT_NE(fx, nullptr);
    // The three lists run in parallel: entry 0 is kind 99, index 1, count 2000. Mixed kinds are
    // used because each decides whether a cell shows a number or stars.
    const std::vector<int> kinds = {99, 15, 0, 18, 99, 0, 0, 0, 0, 0, 0};
    const std::vector<int> index = {1, 2, 5, 3, 2, 6, 7, 8, 9, 10, 11};
    const std::vector<int> count = {2000, 1, 3, 1, 50, 1, 1, 1, 1, 1, 1};
    fx->Make_Popup_Eq_Draw_11x(kinds, index, count);
    lobby.frames(1);
    // The hub call's result is not used here, so the popup is found by its template name once a
    // frame has run.
    eng::Node* n = lobby.world->find(combat_templates::kPopupDraw11x);
    ASSERT_NE(n, nullptr);
    auto* row = n->get<Draw_Eq_10X>();
    ASSERT_EQ(row->Invens.size(), 11u);
    EXPECT_EQ(row->EQ_NUMB[0], 2000);
    eng::World& w = *lobby.world;
    UI_EQ* gems = row->Invens[0].get(w)->Cell.get(w)->get<UI_EQ>();
    EXPECT_EQ(gems->Label_Numb.get(w)->text(), "+2,000");
    // The first three cells show the kinds apart: 99 has neither number nor stars, 15 has stars
    // but no number, and 0 has a number but no stars.
    EXPECT_EQ(gems->Label_No.get(w)->text(), "");
    EXPECT_FALSE(lobby.active_self(gems->Star_Node));
    UI_EQ* accessory = row->Invens[1].get(w)->Cell.get(w)->get<UI_EQ>();
    EXPECT_EQ(accessory->Label_No.get(w)->text(), "");
    EXPECT_TRUE(lobby.active_self(accessory->Star_Node));
    UI_EQ* material = row->Invens[2].get(w)->Cell.get(w)->get<UI_EQ>();
    EXPECT_EQ(material->Label_No.get(w)->text(), "no.5");
    EXPECT_FALSE(lobby.active_self(material->Star_Node));
    EXPECT_FALSE(lobby.gate());
    const NodeRef ref = n;
    // Three times the ten-second wait of the skin rows, so a timer shared with them would show up
    // here.
    lobby.seconds(30.0f);
    EXPECT_TRUE(lobby.alive(ref)) << "no timed close";
    EXPECT_FALSE(lobby.gate()) << "the cells left the gate to their row";
    const auto before = lobby.plays();
    w.send(n, "Desthis");
    lobby.frames(1);
    EXPECT_FALSE(lobby.alive(ref));
    EXPECT_TRUE(lobby.gate());
    EXPECT_EQ(lobby.plays_of("click_0", before), 1);

    // A row given fewer entries than cells leaves the rest as the template shows them.
    fx->Make_Popup_Eq_Draw_55x({0, 0}, {1, 2}, {4, 5});
    lobby.frames(1);
    eng::Node* big = lobby.world->find(combat_templates::kPopupDraw55x);
    ASSERT_NE(big, nullptr);
    auto* r55 = big->get<Draw_Eq_10X>();
    ASSERT_EQ(r55->Invens.size(), 55u);
    EXPECT_EQ(r55->Invens[1].get(w)->Cell.get(w)->get<UI_EQ>()->Label_Numb.get(w)->text(), "+5");
    EXPECT_EQ(r55->Invens[2].get(w)->Cell.get(w)->get<UI_EQ>()->Label_Numb.get(w)->text(), "");
}

}  // namespace
