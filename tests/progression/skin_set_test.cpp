// Skin sets on the real lobby frame and the shipped tables: a set row's
// count, colours and icons by ownership, the bonus a complete set adds, two
// sets of one stat kind adding up in the summary, the summary's lines stacked
// without gaps and its completion bar, and the all-collections view.

#include <gtest/gtest.h>

#include <string>

#include "data/DataTableManager.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Lobby_Collection.hpp"
#include "progression/Skin_Collect.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

// Fixture that opens the real screens with the collection part built in. Lookups go through a
// page's content by node path and give null when the node is absent, so a test asserts the pointer
// before using it. The page itself must exist, since its result is dereferenced at once.
struct SetLobby : screen_test::Screens {
    SetLobby() : screen_test::Screens({progression::build_collection_part}) {}
    DataBaseScript& book() { return *DataBaseScript::instance; }
    eng::Node* in_page(const char* page, const std::string& path) {
        return ui().page(page)->content()->find_child(path);
    }
    BTN_SkinCollect* set_row(int n) {
        eng::Node* node = in_page(progression::kSkinSetPage, "Collection_List/Grid/Set_" + std::to_string(n));
        return node != nullptr ? node->get<BTN_SkinCollect>() : nullptr;
    }
    SkinCL_Infor* panel(const char* page, const char* name) {
        eng::Node* node = in_page(page, name);
        return node != nullptr ? node->get<SkinCL_Infor>() : nullptr;
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    // Rewrites ownership directly in the record: entries 1 upward are cleared, then the listed
    // skins are set, and entry 0 keeps its value. Nothing on screen is told, so a row already
    // shown needs SETUI before it is read.
    void own_only(std::initializer_list<int> skins) {
        for (std::size_t i = 1; i < record().Skin_Bool.size(); ++i) record().Skin_Bool[i] = false;
        for (int s : skins) record().Skin_Bool[static_cast<std::size_t>(s)] = true;
    }
};

// Takes set 8 from three skins of four to all four. The row is refreshed by hand at both points,
// while the bonus is read straight from the rule book.
TEST(SkinSets, RowFollowsOwnershipAndACompleteSetGivesItsBonus) {
    SetLobby lobby;
    GameScript_UI& ui = lobby.open();
    ui.selectbot(11);
    ui.select_tab(Tab_Group::UI_11_IN, 3);  // the icons hear the row's messages while shown
    lobby.frames(2);
    const RefSkinCollect& set8 = DataTableManager::Instance->refSkinCollect.at(8);
    // Pins the shipped row: four skins and two zeros for empty places. The "3/4" below therefore
    // counts the filled places, not all six.
    ASSERT_EQ(
        (std::array<int, 6>{set8.S_SCO_S1, set8.S_SCO_S2, set8.S_SCO_S3, set8.S_SCO_S4, set8.S_SCO_S5, set8.S_SCO_S6}),
        (std::array<int, 6>{1, 4, 7, 10, 0, 0}));
    lobby.own_only({1, 4, 7});
    const int stat = set8.S_SCO_SP_INDEX;
    // Taken while set 8 is one skin short, so the difference after skin 10 is set 8's share alone,
    // whatever else feeds this stat.
    const int without = lobby.book().GetData_Sp_3_SkinCL(stat);
    BTN_SkinCollect* r = lobby.set_row(8);
    ASSERT_NE(r, nullptr);
    r->SETUI();
    const std::string name = DataTableManager::Instance->Get_Name_Data(set8.S_SCO_NAME_INT);
    EXPECT_EQ(lobby.text(r->Label_Name), "8. " + name + " (3/4)");
    EXPECT_NE(r->Label_SP_INDEX_VALUE.get(*lobby.world)->color(), ui::Color::from_bytes(153, 255, 0));
    // The bonus text is the same for an incomplete set; the colour tells whether it counts.
    EXPECT_EQ(lobby.text(r->Label_SP_INDEX_VALUE),
              lobby.book().Get_String_Skin_Collection_Data(stat, set8.S_SCO_SP_VALUE));
    // Two empty places hidden; the missing skin black on a half-faded frame.
    auto icon = [&](int i) {
        // Places count from 0 here while the table's columns count from 1: icon(3) is S_SCO_S4,
        // skin 10, and icon(4) and icon(5) are the two zeros.
        return r->Ob_Skin[static_cast<std::size_t>(i)].get(*lobby.world)->get<SkinCollect_Icon>();
    };
    EXPECT_FALSE(lobby.active_self(icon(4)->Ob_Active));
    EXPECT_FALSE(lobby.active_self(icon(5)->Ob_Active));
    EXPECT_TRUE(lobby.active_self(icon(3)->Ob_Active));
    EXPECT_EQ(icon(3)->skin_num, 10);
    EXPECT_EQ(icon(3)->Sprite_Icon.get(*lobby.world)->color(), ui::Color::black());
    EXPECT_FLOAT_EQ(icon(3)->Sprite_Flame[0].get(*lobby.world)->alpha(), 0.5f);
    EXPECT_EQ(icon(0)->Sprite_Icon.get(*lobby.world)->color(), ui::Color::white());
    EXPECT_EQ(icon(0)->Sprite_Icon.get(*lobby.world)->sprite_name(), "c_1");
    EXPECT_FLOAT_EQ(icon(0)->Sprite_Flame[0].get(*lobby.world)->alpha(), 1.0f);
    // The fourth skin completes it: the line turns green and the bonus counts at once.
    lobby.record().Skin_Bool[10] = true;
    // Asked before SETUI: the bonus needs the changed record, not a refreshed row.
    EXPECT_EQ(lobby.book().GetData_Sp_3_SkinCL(stat) - without, set8.S_SCO_SP_VALUE);
    r->SETUI();
    EXPECT_EQ(lobby.text(r->Label_Name), "8. " + name + " (4/4)");
    EXPECT_EQ(r->Label_SP_INDEX_VALUE.get(*lobby.world)->color(), ui::Color::from_bytes(153, 255, 0));
    EXPECT_EQ(icon(3)->Sprite_Icon.get(*lobby.world)->color(), ui::Color::white());
}

TEST(SkinSets, SummaryStacksPositiveLinesAndShowsTheCompletionBar) {
    SetLobby lobby;
    GameScript_UI& ui = lobby.open();
    // Sets 1 (skins 1, 2, 3) and 8 (1, 4, 7, 10) raise stat kind 1; set 2 (4, 5, 6) kind 14.
    lobby.own_only({1, 2, 3, 4, 5, 6, 7, 10});
    const DataTableManager& tb = *DataTableManager::Instance;
    // The table has to put sets 1 and 8 on one kind and set 2 on another, or the sum and the
    // stacking below would test nothing.
    ASSERT_EQ(tb.refSkinCollect.at(1).S_SCO_SP_INDEX, 1);
    ASSERT_EQ(tb.refSkinCollect.at(8).S_SCO_SP_INDEX, 1);
    ASSERT_EQ(tb.refSkinCollect.at(2).S_SCO_SP_INDEX, 14);
    ASSERT_EQ(lobby.book().Check_Skin_Collection_Now_On(), 3);
    // Ownership is written before this page is opened, so the summary fills from it as the page
    // shows and no SETUI call is needed here.
    ui.selectbot(11);
    ui.select_tab(Tab_Group::UI_11_IN, 3);
    lobby.frames(2);
    EXPECT_TRUE(ui.page(progression::kSkinSetPage)->claimed());
    SkinCL_Infor* p = lobby.panel(progression::kSkinSetPage, "SkinCL_Infor");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Bool_Skin_Cl);
    const int both = tb.refSkinCollect.at(1).S_SCO_SP_VALUE + tb.refSkinCollect.at(8).S_SCO_SP_VALUE;
    EXPECT_EQ(lobby.text(p->Label_Datas[1]), lobby.book().Get_String_Skin_Collection_Data(1, both));
    EXPECT_EQ(lobby.text(p->Label_Datas[14]),
              lobby.book().Get_String_Skin_Collection_Data(14, tb.refSkinCollect.at(2).S_SCO_SP_VALUE));
    for (int k = 1; k <= 24; ++k) {
        eng::Node* holder = p->POS_VIEW[static_cast<std::size_t>(k)].get(*lobby.world);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->active_self(), k == 1 || k == 14) << "kind " << k;
    }
    // Positions follow the count of visible lines, not the kind: 14 is the second line shown, so
    // it sits one step of 20 below the first. Placed by kind it would be 13 steps down, at -260.
    EXPECT_EQ(p->POS_VIEW[1].get(*lobby.world)->local_position().y, 0.0f);
    EXPECT_EQ(p->POS_VIEW[14].get(*lobby.world)->local_position().y, -20.0f);
    // Three complete sets of 15 give 3 / 15 = 0.2, which the label shows as 20%.
    EXPECT_FLOAT_EQ(p->Float_Bar_Skincl, 0.2f) << "3 of 15 sets";
    EXPECT_EQ(lobby.text(p->Label_Skincl_Persent), "20%");
    EXPECT_FLOAT_EQ(p->Bar_Skincl.get(*lobby.world)->value(), 0.2f);
}

TEST(SkinSets, AllCollectionsViewAddsEveryKindAndCountsThreeKindsInItsBar) {
    SetLobby lobby;
    GameScript_UI& ui = lobby.open();
    lobby.own_only({});  // no skin set complete
    GameData& gd = lobby.record();
    const DataTableManager& tb = *DataTableManager::Instance;
    // One monster, one weapon-break entry enabled (the bar counts the first only).
    gd.MONSTER_COLLECTION[1] = true;
    gd.MONSTER_COLLECTION_LV[1] = 2;
    gd.WP_Break_COLLECTION[1] = true;
    const RefMonCollect& mon = tb.refMonCollect.at(1);
    const RefWpCollect& wp = tb.refWpCollect.at(1);
    ui.selectbot(11);
    ui.select_tab(Tab_Group::UI_11_IN, 0);
    lobby.frames(2);
    SkinCL_Infor* all = lobby.panel(progression::kCollectionSummaryPage, "SkinCL_Infor_All");
    SkinCL_Infor* monster = lobby.panel(progression::kCollectionSummaryPage, "SkinCL_Infor_Monster");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(monster, nullptr);
    // At level 2 the monster entry is expected at three times its table value; the weapon entry
    // enters once.
    const int mon_value = 3 * mon.S_SCO_SP_VALUE;
    // The table decides whether both entries raise the same kind. If so they share one line and
    // their values add; otherwise each has its own, and the monster panel must keep the weapon's
    // kind hidden.
    if (mon.S_SCO_SP_INDEX == wp.S_SCO_SP_INDEX) {
        EXPECT_EQ(lobby.text(all->Label_Datas[static_cast<std::size_t>(mon.S_SCO_SP_INDEX)]),
                  lobby.book().Get_String_Skin_Collection_Data(mon.S_SCO_SP_INDEX, mon_value + wp.S_SCO_SP_VALUE));
    } else {
        EXPECT_EQ(lobby.text(all->Label_Datas[static_cast<std::size_t>(mon.S_SCO_SP_INDEX)]),
                  lobby.book().Get_String_Skin_Collection_Data(mon.S_SCO_SP_INDEX, mon_value));
        EXPECT_EQ(lobby.text(all->Label_Datas[static_cast<std::size_t>(wp.S_SCO_SP_INDEX)]),
                  lobby.book().Get_String_Skin_Collection_Data(wp.S_SCO_SP_INDEX, wp.S_SCO_SP_VALUE));
        EXPECT_FALSE(lobby.active_self(monster->POS_VIEW[static_cast<std::size_t>(wp.S_SCO_SP_INDEX)]))
            << "the monster view shows monsters only";
    }
    // Were the weapon entry counted as well, this bar would read 2 / 75.
    EXPECT_FLOAT_EQ(all->Float_Bar_Skincl, 1.0f / 75.0f);
    EXPECT_FLOAT_EQ(monster->Float_Bar_Skincl, 1.0f / 30.0f);
}

}  // namespace
