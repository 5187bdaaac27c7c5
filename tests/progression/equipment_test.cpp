// Kind-18 pieces and kind-19 ranks on the real lobby frame: the panel's
// texts, prices, caps and buttons by rarity; wearing, upgrading, merging
// (all merges of one press, the last piece never) and breaking, each
// refused before it pays when the piece is not owned, at its cap or short;
// ranks by name and colour every 11, made current only when owned, and the
// way to the adventure tab.

#include <gtest/gtest.h>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Equipment_Frame.hpp"
#include "progression/INVEN_UI_EQ_18.hpp"
#include "progression/INVEN_UI_EQ_19.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

struct EquipmentLobby : screen_test::Screens {
    EquipmentLobby() : screen_test::Screens({progression::build_equipment_part}) {}
    INVEN_UI_EQ_18& tb() { return *INVEN_UI_EQ_18::instance; }
    INVEN_UI_EQ_19& adv() { return *INVEN_UI_EQ_19::instance; }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->plain_text(); }
    std::string raw(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    void own(int k, int have = 0, int plus = 0) {
        record().Eq_13_Tb_Bool[static_cast<std::size_t>(k)] = true;
        record().Eq_13_Tb_Have[static_cast<std::size_t>(k)] = have;
        record().Eq_13_Tb_Plus[static_cast<std::size_t>(k)] = plus;
    }
    static void set_gold(double g) {
        GameScript_GSM& gsm = *GameScript_GSM::instance;
        gsm.Minus_Gold(gsm.Now_Gold());
        gsm.GetGold_Double(g);
    }
    GameScript_UI& open_page(int eq_tab) {
        GameScript_UI& ui = open();
        frames(1);
        GameScript_GSM::instance->LV = 50;
        ui.selectbot(0);
        ui.select_tab(Tab_Group::UI_1_IN, 3);
        ui.select_tab(Tab_Group::UI_0_3_EQ_TAP, eq_tab);
        frames(2);
        return ui;
    }
};

TEST(Equipment18, PanelShowsPriceCapAndButtonsByRarity) {
    EquipmentLobby lobby;
    lobby.own(1, 0, 24);   // rarity 1: cap 25
    lobby.own(26, 3, 99);  // rarity 6: cap 100
    lobby.own(30, 7, 0);   // the last piece
    lobby.record().Gold_New = 0;
    lobby.open_page(0);
    INVEN_UI_EQ_18& p = lobby.tb();
    EXPECT_TRUE(lobby.ui().page(progression::kEquipment18Page)->claimed());
    ASSERT_EQ(p.INVEN_BTNS.size(), 30u);
    const DataBaseScript& book = *DataBaseScript::instance;
    struct Case {
        int k, level;
        bool upgrade;
    };
    for (const Case c : {Case{1, 24, true}, Case{1, 25, false}, Case{26, 99, true}, Case{26, 100, false}}) {
        lobby.record().Eq_13_Tb_Plus[static_cast<std::size_t>(c.k)] = c.level;
        p.toselect_18(c.k);
        EXPECT_EQ(lobby.active_self(p.BTN_UPGRADE), c.upgrade) << c.k << " at " << c.level;
    }
    p.toselect_18(1);
    lobby.record().Eq_13_Tb_Plus[1] = 10;
    p.SetUI_This();
    EXPECT_EQ(lobby.text(p.Label_Price_Upgrade), "151,000");
    EXPECT_EQ(lobby.text(p.Label_selected_3_helmet_Name), book.Get_String_Tb_Name(1));
    EXPECT_EQ(lobby.text(p.Label_selected_3_helmet_Plus), "+10");
    EXPECT_EQ(lobby.text(p.Label_Damup), "+2%");
    EXPECT_EQ(lobby.raw(p.Label_ATK), "+5([99FF66]+10[-])");
    EXPECT_EQ(lobby.text(p.Label_Have), "");
    EXPECT_EQ(lobby.raw(p.Label_Price_Merge), "[FF0000]0 / 5[-]");
    EXPECT_FLOAT_EQ(p.Sprite_Alpha_Upgrade.get(*lobby.world)->alpha(), 0.5f) << "the saved gold is short";
    EXPECT_FLOAT_EQ(p.Sprite_Alpha_Break.get(*lobby.world)->alpha(), 0.5f);
    EXPECT_TRUE(lobby.active_self(p.BTN_MERGE));
    p.toselect_18(30);
    EXPECT_FALSE(lobby.active_self(p.BTN_MERGE)) << "the last piece does not merge";
    EXPECT_EQ(lobby.raw(p.Label_Price_Merge), "[99FF66]7 / 5[-]");
    p.toselect_18(2);  // not owned
    EXPECT_TRUE(lobby.active_self(p.BTN_LOCKED));
    for (const NodeRef* b : {&p.BTN_EQUIP, &p.BTN_EQUIPED, &p.BTN_BREAK, &p.BTN_UPGRADE, &p.BTN_MERGE}) {
        EXPECT_FALSE(lobby.active_self(*b));
    }
    EXPECT_EQ(lobby.text(p.Label_selected_3_helmet_Plus), "");
    // Cells: owned ones show their level, the others their lock.
    BTN_18& one = *p.INVEN_BTNS[0].get(*lobby.world);
    BTN_18& two = *p.INVEN_BTNS[1].get(*lobby.world);
    EXPECT_EQ(lobby.text(one.Label_Lv), "+10");
    EXPECT_FALSE(lobby.active_self(one.UIOB_LOCK));
    EXPECT_TRUE(lobby.active_self(two.UIOB_LOCK));
    EXPECT_FLOAT_EQ(two.Sprite_Flame[0].get(*lobby.world)->alpha(), 0.7f);
    EXPECT_TRUE(lobby.active_self(two.UI_SELECT));
}

TEST(Equipment18, WearUpgradeMergeAndBreakPayOnlyWhatTheyMay) {
    EquipmentLobby lobby;
    lobby.own(3, 12, 0);
    lobby.own(16, 2, 0);  // rarity 4
    lobby.own(30, 9, 0);
    lobby.open_page(0);
    INVEN_UI_EQ_18& p = lobby.tb();
    GameData& gd = lobby.record();
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    // Wear.
    p.toselect_18(3);
    p.toequip_18();
    EXPECT_EQ(gd.Equiped_13_Tb, 3);
    EXPECT_TRUE(lobby.active_self(p.BTN_EQUIPED));
    p.toselect_18(5);  // not owned: refused
    p.toequip_18();
    EXPECT_EQ(gd.Equiped_13_Tb, 3);
    // Upgrade: 1,000 gold from level 0; short of gold nothing happens.
    p.toselect_18(3);
    lobby.set_gold(999);
    p.toupgrade_18();
    EXPECT_EQ(gd.Eq_13_Tb_Plus[3], 0);
    lobby.set_gold(1500);
    p.toupgrade_18();
    EXPECT_EQ(gd.Eq_13_Tb_Plus[3], 1);
    EXPECT_DOUBLE_EQ(gsm.Now_Gold(), 500.0);
    gd.Eq_13_Tb_Plus[3] = 25;  // at the rarity-1 cap
    lobby.set_gold(1e9);
    p.toupgrade_18();
    EXPECT_EQ(gd.Eq_13_Tb_Plus[3], 25);
    EXPECT_DOUBLE_EQ(gsm.Now_Gold(), 1e9);
    p.toselect_18(7);  // not owned
    p.toupgrade_18();
    EXPECT_EQ(gd.Eq_13_Tb_Plus[7], 0);
    EXPECT_DOUBLE_EQ(gsm.Now_Gold(), 1e9);
    // Merge: 12 copies merge twice, the first unlocks piece 4, the second adds a copy.
    p.toselect_18(3);
    p.tomerge_18();
    EXPECT_EQ(gd.Eq_13_Tb_Have[3], 2);
    EXPECT_TRUE(gd.Eq_13_Tb_Bool[4]);
    EXPECT_EQ(gd.Eq_13_Tb_Have[4], 1);
    p.tomerge_18();  // 2 left: nothing
    EXPECT_EQ(gd.Eq_13_Tb_Have[3], 2);
    p.toselect_18(30);  // the last piece keeps its copies
    p.tomerge_18();
    EXPECT_EQ(gd.Eq_13_Tb_Have[30], 9);
    EXPECT_FALSE(gd.Eq_13_Tb_Bool[31]);
    // Break: a rarity-4 piece gives 4 of one of materials 1 to 5 and one copy less.
    p.toselect_18(16);
    std::array<int, 6> before{};
    for (int m = 1; m <= 5; ++m) before[static_cast<std::size_t>(m)] = gsm.Now_Material(m);
    p.tobreak_18();
    EXPECT_EQ(gd.Eq_13_Tb_Have[16], 1);
    int gained = 0;
    for (int m = 1; m <= 5; ++m) gained += gsm.Now_Material(m) - before[static_cast<std::size_t>(m)];
    EXPECT_EQ(gained, 4);
    p.tobreak_18();
    p.tobreak_18();  // no spare copy left: the owned piece stays
    EXPECT_EQ(gd.Eq_13_Tb_Have[16], 0);
    EXPECT_TRUE(gd.Eq_13_Tb_Bool[16]);
    // The actions wait for the gate; out-of-range picks are refused.
    State_Manager::set_gate(false);
    p.toselect_18(3);
    p.toequip_18();
    EXPECT_EQ(gd.Equiped_13_Tb, 3);
    EXPECT_EQ(p.Selected_18_TB, 16);
    State_Manager::set_gate(true);
    p.toselect_18(0);
    p.toselect_18(31);
    EXPECT_EQ(p.Selected_18_TB, 16);
}

TEST(Equipment19, RanksCycleNamesAndColoursEveryElevenAndOnlyOwnedOnesBecomeCurrent) {
    const DataBaseScript* book = nullptr;
    EquipmentLobby lobby;
    lobby.record().Bool_Advanturer[2] = true;
    lobby.record().Bool_Advanturer[5] = true;
    GameScript_UI& ui = lobby.open_page(1);
    book = DataBaseScript::instance;
    INVEN_UI_EQ_19& p = lobby.adv();
    EXPECT_TRUE(ui.page(progression::kEquipment19Page)->claimed());
    EXPECT_EQ(p.DIV_INVENS.size(), DataTableManager::Instance->ref19Adv.ids().size());
    struct Case {
        int rank;
        int text;
        int colour_of;  // the rank whose colour it shares (g)
        int suffix;     // 0: none
    };
    const DataTableManager& t = *DataTableManager::Instance;
    for (const Case c : {Case{1, 1020, 1, 0}, Case{9, 424, 9, 0}, Case{11, 709, 11, 0}, Case{13, 1021, 2, 99},
                         Case{22, 709, 11, 99}, Case{23, 1020, 1, 116}}) {
        std::string name = t.GetLanguageData(c.text);
        if (c.suffix != 0) name += "(" + t.GetLanguageData(c.suffix) + ")";
        EXPECT_EQ(book->Get_String_Advanturer_Grade(c.rank), name) << c.rank;
        EXPECT_EQ(book->Get_Color_Advanturer_Grade(c.rank), book->Get_Color_Advanturer_Grade(c.colour_of)) << c.rank;
    }
    EXPECT_EQ(book->Get_Color_Advanturer_Grade(11), book->Get_Color_Star(7));
    p.toselect_eq(2);
    const Ref19Adv& two = t.ref19Adv.at(2);
    EXPECT_EQ(lobby.text(p.Label_selected_eq_Name), "(no.2)" + book->Get_String_Advanturer_Grade(2));
    EXPECT_EQ(p.Label_selected_eq_Name.get(*lobby.world)->color(), book->Get_Color_Advanturer_Grade(2));
    EXPECT_EQ(lobby.text(p.Label_Damup), "+" + std::to_string(two.EQ_DAM_UP) + "%");
    EXPECT_EQ(lobby.text(p.Label_Hpup), "+" + std::to_string(two.EQ_DIV_DAM_UP));
    EXPECT_EQ(lobby.text(p.Label_Potionup), "+" + std::to_string(two.EQ_BULLET_UP));
    EXPECT_TRUE(lobby.active_self(p.BTN_EQUIP));
    p.toequip_eq();
    EXPECT_EQ(lobby.record().Now_Advanturer, 2);
    EXPECT_TRUE(lobby.active_self(p.BTN_EQUIPED));
    EXPECT_TRUE(lobby.active_self(p.DIV_INVENS[1].get(*lobby.world)->UI_EQUIP_Eq));
    p.toselect_eq(3);  // not owned
    EXPECT_TRUE(lobby.active_self(p.BTN_LOCKED));
    p.toequip_eq();
    EXPECT_EQ(lobby.record().Now_Advanturer, 2);
    p.toselect_eq(5);
    p.toequip_eq();  // a lower or higher owned rank may be made current again
    EXPECT_EQ(lobby.record().Now_Advanturer, 5);
    p.toselect_eq(100);
    p.toselect_eq(0);
    EXPECT_EQ(p.Selected_19_ADV, 5) << "ranks within 1 to 99";
    // The way to the adventure tab.
    ui.UI_1_STATE_BOOL = false;
    p.togo_dungeon();
    EXPECT_TRUE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(ui.UI_1_STATE, 5);
    EXPECT_EQ(ui.UI_6_IN_STATE, 4);
}

}  // namespace
