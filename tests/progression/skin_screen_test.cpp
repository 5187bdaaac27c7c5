// The skin screen on the real lobby frame: the grid's places with and
// without "ONOFF_SKIN", the detail of owned and unowned skins, equipping
// with the owners' swap, upgrading with spare copies up to the cap, and the
// refusals that keep a shown-in-error button from paying; the shop's
// skin-ticket counter.

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Skin_Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "screen_fixture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// Drives the skin page through its public calls and checks both sides of each action: what the
// save record holds and what the widgets show. A test fills the record through own(), opens the
// page, then acts as a player would, selecting a skin before equipping or upgrading it, because
// those two calls take no skin number and work on the current selection. The refusal checks call
// the action directly, whatever the button looks like, so the action itself has to judge
// ownership, cost and cap. The ticket test at the end needs no skin page: it builds its counter by
// hand in the lobby's world.
struct SkinLobby : screen_test::Screens {
    SkinLobby() : screen_test::Screens({progression::build_skin_part}) {}
    GameScript_UI_Skin& screen() { return *GameScript_UI_Skin::instance; }
    // Indexed by skin number, not by place in the grid: cell(9) is skin 9 even when it stands
    // third in the row.
    BTN_Skin_& cell(int n) { return *screen().UI_Invens_Skin[static_cast<std::size_t>(n)].get(*world); }
    // Writes the record and redraws nothing. The defaults also overwrite: own(s) on a skin with
    // copies or levels sets both back to 0.
    void own(int s, int have = 0, int lv = 0) {
        record().Skin_Bool[static_cast<std::size_t>(s)] = true;
        record().Skin_Have[static_cast<std::size_t>(s)] = have;
        record().Skin_Lv[static_cast<std::size_t>(s)] = lv;
    }
    // Call own() first when a test checks what the page shows on opening; a record changed
    // afterwards needs a redraw, such as SetUI_Skin().
    GameScript_UI& open_skins() {
        GameScript_UI& ui = open();
        frames(1);
        ui.selectbot_Btn(2);
        frames(2);
        return ui;
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
};

TEST(SkinScreen, TheGridPlacesOwnedSkinsFiveARowAndEverySkinWithTheSwitch) {
    SkinLobby lobby;
    // A new game owns skins 1 to 3; start from none so the gaps show.
    std::fill(lobby.record().Skin_Bool.begin(), lobby.record().Skin_Bool.end(), false);
    for (int s : {1, 4, 9}) lobby.own(s);
    lobby.open_skins();
    GameScript_UI_Skin& s = lobby.screen();
    EXPECT_TRUE(lobby.ui().page(progression::kSkinPage)->claimed());
    const int last = s.last_skin();
    // Fatal on purpose, since the loops below use this number to index the cells.
    ASSERT_EQ(last, DataBaseScript::instance->MAX_SKIN_INDEX);
    // Owned skins close up without gaps, 130 apart from -260: the third owned skin, 9, lands at
    // -260 + 2 x 130 = 0, still in the first row.
    const std::pair<int, float> shown[] = {{1, -260.0f}, {4, -130.0f}, {9, 0.0f}};
    for (auto [skin, x] : shown) {
        eng::Node& n = lobby.cell(skin).node();
        EXPECT_TRUE(n.active_self()) << skin;
        EXPECT_FLOAT_EQ(n.local_position().x, x) << skin;
        EXPECT_FLOAT_EQ(n.local_position().y, 0.0f) << skin;
    }
    for (int i = 1; i <= last; ++i) {
        if (i != 1 && i != 4 && i != 9) {
            EXPECT_FALSE(lobby.cell(i).node().active_self()) << i;
        }
    }
    EXPECT_TRUE(lobby.active_self(s.ONOFF_OWNED[0]));
    EXPECT_FALSE(lobby.active_self(s.ONOFF_OWNED[1]));
    s.to_onoff_items();
    // The fallback of -1 makes a switch that was not stored fail here instead of passing for a
    // real value.
    EXPECT_EQ(lobby.prefs->get_int(pref_keys::kOnOffSkin, -1), 1);
    EXPECT_TRUE(lobby.active_self(s.ONOFF_OWNED[1]));
    // With every skin shown the place follows from the number, five to a row. Skin 7: (6 % 5) x
    // 130 - 260 = -130 across, and 6 / 5 = 1 row down, so y is -130.
    for (int i = 1; i <= last; ++i) {
        eng::Node& n = lobby.cell(i).node();
        EXPECT_TRUE(n.active_self()) << i;
        EXPECT_FLOAT_EQ(n.local_position().x, static_cast<float>(((i - 1) % 5) * 130 - 260)) << i;
        EXPECT_FLOAT_EQ(n.local_position().y, -static_cast<float>(((i - 1) / 5) * 130)) << i;
    }
    // An unowned cell is locked and shows the question mark in grey frames.
    BTN_Skin_& two = lobby.cell(2);
    EXPECT_TRUE(lobby.active_self(two.UIOB_LOCK));
    EXPECT_EQ(two.Sprite_Item.get(*lobby.world)->sprite_name(), "c_question");
    lobby.prefs->set_int(pref_keys::kOnOffSkin, 7);  // any other value stays as it is
    s.to_onoff_items();
    EXPECT_EQ(lobby.prefs->get_int(pref_keys::kOnOffSkin, -1), 7);
}

TEST(SkinScreen, ACellsStarsShowItsSkinsRarity) {
    SkinLobby lobby;
    lobby.own(4);
    lobby.open_skins();
    BTN_Skin_& cell = lobby.cell(4);
    eng::Node* stars = cell.StarOb.get(*lobby.world);
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->get<Set_Star_Grade>(), nullptr) << "the cell's star row";
    // The expected sprites come from the skin's own table row, so a change of rarity in the table
    // does not break the test, while a cell showing another skin's stars can.
    const auto expected = Set_Star_Grade::star_sprites(DataTableManager::Instance->refSkin.at(4).S_STAR);
    for (int i = 0; i < 5; ++i) {
        eng::Node* star = stars->find_child("Star_" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->get<ui::Sprite>()->sprite_name(), expected[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(SkinScreen, EquippingSwapsWithTheOwnerWhoWoreTheSkin) {
    SkinLobby lobby;
    lobby.own(1);
    lobby.own(5);
    lobby.own(6);
    // The screen's Equiped_Skin joins these in one array: place 0 is the hero, and places 1 and 2
    // are Friend_Equiped[0] and [1]. An index into one is therefore off by one in the other.
    lobby.record().Skin_Equiped = 1;
    lobby.record().Friend_Equiped[0] = 5;
    lobby.record().Friend_Equiped[1] = 6;
    GameScript_UI& ui = lobby.open_skins();
    GameScript_UI_Skin& s = lobby.screen();
    EXPECT_EQ(s.Equiped_Skin, (std::array<int, 3>{1, 5, 6}));
    // On the hero's tab the skin mercenary 1 wears shows the other-owner mark.
    EXPECT_TRUE(lobby.active_self(lobby.cell(5).UIOB_EQUIPED_Other));
    EXPECT_TRUE(lobby.active_self(lobby.cell(1).UIOB_EQUIPED));
    s.select_skin(5);
    EXPECT_TRUE(lobby.active_self(s.BTN_EQUIP));
    // Hero 1, mercenary 5 becomes hero 5, mercenary 1. The swap leaves no skin worn twice and no
    // owner without one, and the second mercenary's 6 is untouched.
    s.toequip_skin();
    EXPECT_EQ(s.Equiped_Skin, (std::array<int, 3>{5, 1, 6}));
    EXPECT_EQ(lobby.record().Skin_Equiped, 5);
    EXPECT_EQ(lobby.record().Friend_Equiped[0], 1);
    EXPECT_TRUE(lobby.active_self(s.BTN_EQUIPPED));
    EXPECT_TRUE(lobby.active_self(lobby.cell(5).UIOB_EQUIPED));
    EXPECT_TRUE(lobby.active_self(lobby.cell(1).UIOB_EQUIPED_Other));
    // On mercenary 1's tab its skin is the worn one.
    ui.select_tab(Tab_Group::UI_3_IN, 1);
    // Changing the tab changes the owner that equipping acts for and also moves the selection to
    // the skin that owner wears, here 1.
    EXPECT_EQ(s.State_Skin_Top, 1);
    EXPECT_EQ(s.State_Skin_Inven_Number, 1);
    EXPECT_TRUE(lobby.active_self(lobby.cell(1).UIOB_EQUIPED));
    EXPECT_FALSE(lobby.active_self(lobby.cell(1).UIOB_EQUIPED_Other));
    // Refused: a skin not owned, and the one this owner wears already.
    s.select_skin(2);
    s.toequip_skin();
    s.select_skin(1);
    s.toequip_skin();
    EXPECT_EQ(s.Equiped_Skin, (std::array<int, 3>{5, 1, 6}));
    // The saved array has a third entry that the screen's three owners do not reach; it stays 0.
    EXPECT_EQ(lobby.record().Friend_Equiped, (std::array<int32_t, 3>{1, 6, 0}));
    // Out of range: nothing is selected.
    s.select_skin(0);
    s.select_skin(s.last_skin() + 1);
    // Still 1 from the last valid select_skin(1): a number outside the range keeps the old
    // selection rather than clearing it.
    EXPECT_EQ(s.State_Skin_Inven_Number, 1);
}

TEST(SkinScreen, UpgradeSpendsCopiesUpToTheCapAndRefusesWhatItCannotPay) {
    SkinLobby lobby;
    lobby.own(8, 73, 6);  // two stars: cap 7; level 6 costs 2 x 36 + 1 = 73 copies
    // One copy short of the price, to pin the boundary against skin 8, which has exactly enough.
    lobby.own(9, 72, 6);
    lobby.own(10, 500, 7);  // at the cap
    lobby.open_skins();
    GameScript_UI_Skin& s = lobby.screen();
    GameData& gd = lobby.record();
    s.select_skin(8);
    EXPECT_EQ(lobby.text(s.Label_selected_skin_upgrade), "73 / 73");
    EXPECT_FLOAT_EQ(s.Sprite_selected_skin_upgrade_btn.get(*lobby.world)->alpha(), 1.0f);
    s.toupgrade_skin();
    // The whole price is taken, 73 - 73 = 0, and the level rises by one to 7. That is the cap, so
    // the maximum mark replaces the upgrade button at once.
    EXPECT_EQ(gd.Skin_Have[8], 0);
    EXPECT_EQ(gd.Skin_Lv[8], 7);
    EXPECT_TRUE(lobby.active_self(s.BTN_SKIN_MAXLV));
    EXPECT_FALSE(lobby.active_self(s.BTN_SKIN_UPGRADE));
    EXPECT_EQ(lobby.text(s.Label_Skin_Lv), "+7");
    s.select_skin(9);
    // Too few copies dims the button but does not hide it, so the call below must refuse by itself
    // and leave both copies and level alone.
    EXPECT_FLOAT_EQ(s.Sprite_selected_skin_upgrade_btn.get(*lobby.world)->alpha(), 0.6f);
    s.toupgrade_skin();
    EXPECT_EQ(gd.Skin_Have[9], 72);
    EXPECT_EQ(gd.Skin_Lv[9], 6);
    s.select_skin(10);
    s.toupgrade_skin();
    EXPECT_EQ(gd.Skin_Have[10], 500) << "at the cap nothing is spent";
    EXPECT_EQ(gd.Skin_Lv[10], 7);
    gd.Skin_Have[11] = 100;  // copies of a skin not owned
    s.select_skin(11);
    s.toupgrade_skin();
    EXPECT_EQ(gd.Skin_Have[11], 100);
    EXPECT_EQ(gd.Skin_Lv[11], 0);
}

TEST(SkinScreen, AnUnownedSkinShowsLockedAndBlackButStillItsBonuses) {
    SkinLobby lobby;
    lobby.open_skins();
    GameScript_UI_Skin& s = lobby.screen();
    s.select_skin(22);
    EXPECT_TRUE(lobby.active_self(s.BTN_LOCKED));
    EXPECT_FALSE(lobby.active_self(s.BTN_EQUIP));
    EXPECT_FALSE(lobby.active_self(s.BTN_SKIN_UPGRADE));
    EXPECT_FALSE(lobby.active_self(s.BTN_SKIN_MAXLV));
    EXPECT_EQ(s.Sprite_Skins[3].get(*lobby.world)->color(), ui::Color::black());
    const RefSkin& row = DataTableManager::Instance->refSkin.at(22);
    EXPECT_EQ(lobby.text(s.Label_Skin_Name), "(no.22) " + DataTableManager::Instance->GetInfortextData(row.S_NAME));
    EXPECT_EQ(s.Label_Skin_Name.get(*lobby.world)->color(), DataBaseScript::instance->Get_Color_Star(row.S_STAR));
    // The three labels run attack speed, bullets, reload. Reload carries a minus because the bonus
    // shortens it, and bullets are a plain count without a percent sign. A zero bonus is written
    // without a sign, so these lines need a skin whose bonuses are above zero.
    EXPECT_EQ(lobby.text(s.Label_Data_Skin[0]), "+" + std::to_string(row.S_ATTACK_SPEED) + "%");
    EXPECT_EQ(lobby.text(s.Label_Data_Skin[2]), "-" + std::to_string(row.S_RELOAD) + "%");
    EXPECT_EQ(lobby.text(s.Label_Data_Skin[1]), "+" + std::to_string(row.S_BULLET));
    EXPECT_EQ(lobby.active_self(s.OB_Data_Skins[0]), row.S_ATTACK_SPEED > 0);
    EXPECT_EQ(lobby.text(s.Label_selected_skin_passive_data), "+" + std::to_string(row.S_PASSIVE_DAM));
    // Owned with a level: the level bonus in green brackets (five stars: three a level).
    lobby.own(22, 0, 2);
    // own() changed the record behind the open page, so it must be redrawn before the labels are
    // read. Level 2 at three a level gives the +6, kept apart from the table's base value.
    s.SetUI_Skin();
    EXPECT_EQ(lobby.text(s.Label_selected_skin_passive_data),
              "+" + std::to_string(row.S_PASSIVE_DAM) + "([99FF66]+6[-])");
    EXPECT_EQ(s.Sprite_Skins[3].get(*lobby.world)->color(), ui::Color::white());
}

TEST(SkinScreen, ABonusOfNothingReadsZeroWithoutASign) {
    SkinLobby lobby;
    lobby.open_skins();
    GameScript_UI_Skin& s = lobby.screen();
    s.select_skin(1);
    const RefSkin& row = DataTableManager::Instance->refSkin.at(1);
    // These guard the test's premise: if the table gives skin 1 such a bonus, the test stops here
    // instead of failing on the texts below.
    ASSERT_EQ(row.S_RELOAD, 0);
    ASSERT_EQ(row.S_BULLET, 0);
    EXPECT_EQ(lobby.text(s.Label_Data_Skin[2]), "0%") << "never -0%";
    EXPECT_EQ(lobby.text(s.Label_Data_Skin[1]), "0");
    EXPECT_EQ(s.Label_Data_Skin[2].get(*lobby.world)->color(), ui::Color::white());
}

TEST(SkinTicket, TheCounterDimsWhatTheTicketsDoNotPayFor) {
    SkinLobby lobby;
    lobby.open();
    eng::World& w = *lobby.world;
    eng::Node* n = w.create("Ticket_Counter");
    ui::Builder b(w, n);
    auto* t = n->add<BTN_Skin_Ticket>();
    // SETUI() writes to all six widgets, so each is attached before the first call.
    t->Label_Number = &b.label("One", "", {}, 20);
    t->Label_Number_11x = &b.label("Eleven", "", {}, 20);
    t->Label_Number_55x = &b.label("FiftyFive", "", {}, 20);
    t->Sprite_Alpha = &b.sprite("A1", "btn_ok", {}, {10.0f, 10.0f});
    t->Sprite_Alpha_11x = &b.sprite("A11", "btn_ok", {}, {10.0f, 10.0f});
    t->Sprite_Alpha_55x = &b.sprite("A55", "btn_ok", {}, {10.0f, 10.0f});
    struct Case {
        int tickets;
        float one, eleven, fiftyfive;
    };
    // The counts sit on the price edges: 10 pays for one pull but not eleven, while 11 and 55 are
    // exactly enough, so the comparison must include equality.
    for (const Case c : {Case{0, 0.5f, 0.5f, 0.5f}, Case{10, 1.0f, 0.5f, 0.5f}, Case{11, 1.0f, 1.0f, 0.5f},
                         Case{55, 1.0f, 1.0f, 1.0f}}) {
        lobby.record().Skin_Ticket = c.tickets;
        t->SETUI();
        EXPECT_EQ(t->Label_Number.get(w)->text(), std::to_string(c.tickets) + " / 1");
        EXPECT_EQ(t->Label_Number_11x.get(w)->text(), std::to_string(c.tickets) + " / 11");
        EXPECT_EQ(t->Label_Number_55x.get(w)->text(), std::to_string(c.tickets) + " / 55");
        EXPECT_FLOAT_EQ(t->Sprite_Alpha.get(w)->alpha(), c.one) << c.tickets;
        EXPECT_FLOAT_EQ(t->Sprite_Alpha_11x.get(w)->alpha(), c.eleven) << c.tickets;
        EXPECT_FLOAT_EQ(t->Sprite_Alpha_55x.get(w)->alpha(), c.fiftyfive) << c.tickets;
    }
}

}  // namespace
